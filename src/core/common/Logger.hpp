#pragma once
// Logger: the standard game setup's logger; lines read "[QMT/{tag}]: {message}".

#include "core/common/LogChannel.hpp"

namespace vorel {

using LogLevel = LogChannelLevel;

struct LoggerPrefix {
    static constexpr const char* kTag = "QMT";
};
using Logger = PrefixedLog<LoggerPrefix>;

}  // namespace vorel
