/*
 * Parses the stored text afresh on each call, so "1" reads as the number 1 and as true, while " 1"
 * reads only as a number.
 */
#include "framework/settings/VorelConfigValue.hpp"

#include "framework/settings/ConfigText.hpp"

namespace vorel {

std::optional<std::int64_t> VorelConfigValue::LongValue() const {
    return config_text::ParseInt64(value_);
}

std::optional<double> VorelConfigValue::DoubleValue() const {
    return config_text::ParseDouble(value_);
}

std::optional<bool> VorelConfigValue::BooleanValue() const {
    return config_text::ParseBool(value_);
}

}  // namespace vorel
