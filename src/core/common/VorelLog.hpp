#pragma once
// VorelLog: the framework's logger; lines read "[Vorel/{tag}]: {message}".

#include "core/common/LogChannel.hpp"

namespace vorel {

using VorelLogLevel = LogChannelLevel;

struct VorelLogPrefix {
    static constexpr const char* kTag = "Vorel";
};
using VorelLog = PrefixedLog<VorelLogPrefix>;

}  // namespace vorel
