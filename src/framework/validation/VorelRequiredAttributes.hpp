#pragma once
// The three validation rules: present, non-empty text, integer within bounds.

#include <cstdint>
#include <optional>

#include "framework/validation/VorelValidationAttribute.hpp"

namespace vorel {

// Valid when the value is present.
class VorelRequiredAttribute final : public VorelValidationAttribute {
public:
    bool IsValid(const ValidationValue& value, engine::RuntimePlatform platform) const override;
    std::string FormatErrorMessage(std::string_view name) const override;
};

// Valid for a non-empty text, or a platform pair whose value for the platform is non-empty.
class VorelRequiredStringAttribute final : public VorelValidationAttribute {
public:
    bool IsValid(const ValidationValue& value, engine::RuntimePlatform platform) const override;
    std::string FormatErrorMessage(std::string_view name) const override;
};

// Valid for a 32-bit integer within the bounds that are set, and not 0 unless CanBeZero.
class VorelRequiredIntAttribute final : public VorelValidationAttribute {
public:
    void SetMin(std::int32_t min) { min_ = min; }
    void SetMax(std::int32_t max) { max_ = max; }
    void SetCanBeZero(bool canBeZero) { canBeZero_ = canBeZero; }
    std::optional<std::int32_t> Min() const { return min_; }
    std::optional<std::int32_t> Max() const { return max_; }
    bool CanBeZero() const { return canBeZero_; }

    bool IsValid(const ValidationValue& value, engine::RuntimePlatform platform) const override;
    std::string FormatErrorMessage(std::string_view name) const override;

private:
    std::optional<std::int32_t> min_;
    std::optional<std::int32_t> max_;
    bool canBeZero_ = false;
};

}  // namespace vorel
