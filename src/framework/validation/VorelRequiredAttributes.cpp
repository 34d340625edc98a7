/*
 * Each rule looks at which kind of value the variant holds before judging its content, so a value
 * of the wrong kind fails the text and integer rules instead of throwing. Only the text rule uses
 * the platform.
 */
#include "framework/validation/VorelRequiredAttributes.hpp"

namespace vorel {

bool VorelRequiredAttribute::IsValid(const ValidationValue& value, engine::RuntimePlatform) const {
    // An empty text or a 0 passes, since only monostate counts as absent.
    return !std::holds_alternative<std::monostate>(value);
}

std::string VorelRequiredAttribute::FormatErrorMessage(std::string_view name) const {
    return "The " + std::string(name) + " is null.";
}

bool VorelRequiredStringAttribute::IsValid(const ValidationValue& value, engine::RuntimePlatform platform) const {
    if (const auto* text = std::get_if<std::string>(&value)) return !text->empty();
    if (const auto* pair = std::get_if<VorelPlatformSpecificString>(&value)) return !pair->ValueFor(platform).empty();
    return false;
}

std::string VorelRequiredStringAttribute::FormatErrorMessage(std::string_view name) const {
    return "The " + std::string(name) + " is empty or null.";
}

bool VorelRequiredIntAttribute::IsValid(const ValidationValue& value, engine::RuntimePlatform) const {
    // Only a 32-bit integer qualifies: a 64-bit one or a numeric text is a different kind of value.
    const auto* number = std::get_if<std::int32_t>(&value);
    if (number == nullptr) return false;
    if (min_ && *number < *min_) return false;
    if (max_ && *number > *max_) return false;
    // Reached only within the bounds. With a minimum of -5, 0 still fails unless canBeZero_ is
    // set; with a minimum of 1, canBeZero_ cannot let 0 through.
    return canBeZero_ || *number != 0;
}

std::string VorelRequiredIntAttribute::FormatErrorMessage(std::string_view name) const {
    return "The " + std::string(name) + " does not fit given conditions";
}

}  // namespace vorel
