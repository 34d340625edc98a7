#include "framework/validation/VorelValidationExtension.hpp"

namespace vorel {

namespace {

// What walking into a member's value gives: an absent value is itself an error,
// a record is walked, a plain value has no members of its own.
ValidationResult ValidateValue(const ValidationValue& value, const VorelValidationExtension::Options& options) {
    if (std::holds_alternative<std::monostate>(value)) {
        return VorelValidationExtension::VorelValidate(nullptr, options);
    }
    if (const auto* nested = std::get_if<std::shared_ptr<const ValidationObject>>(&value)) {
        return VorelValidationExtension::VorelValidate(nested->get(), options);
    }
    return {};
}

}  // namespace

ValidationResult VorelValidationExtension::VorelValidate(const ValidationObject* obj, const Options& options) {
    ValidationResult result;
    if (obj == nullptr) {
        result.AddError("Object Validation", "Object is null.");
        return result;
    }
    for (const auto& member : obj->Members) {
        if (member.Attributes.empty()) continue;
        for (const auto& attribute : member.Attributes) {
            if (member.IsIOSOnly && options.SkipIOSOnly) continue;
            if (!attribute->IsValid(member.Value, options.Platform)) {
                result.AddError(obj->TypeName, attribute->FormatErrorMessage(member.Name));
            }
        }
        result.Merge(ValidateValue(member.Value, options));
    }
    return result;
}

}  // namespace vorel
