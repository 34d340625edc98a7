#pragma once
// VorelConfigValue: one remote configuration value, as text, with typed readings
// in the invariant culture.

#include <cstdint>
#include <optional>
#include <string>

namespace vorel {

class VorelConfigValue {
public:
    explicit VorelConfigValue(std::string value) : value_(std::move(value)) {}

    const std::string& StringValue() const { return value_; }
    // Nothing when the text is not a whole 64-bit number.
    std::optional<std::int64_t> LongValue() const;
    // Nothing when the text is not a finite number.
    std::optional<double> DoubleValue() const;
    // The binder's boolean words (1/true/t/yes/y/on, 0/false/f/no/n/off/empty, any
    // letter case); nothing for any other text.
    std::optional<bool> BooleanValue() const;

private:
    std::string value_;
};

}  // namespace vorel
