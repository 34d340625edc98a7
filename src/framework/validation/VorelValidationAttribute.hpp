#pragma once
// VorelValidationAttribute: a rule a validated member must satisfy, and the
// value form the rules see (C++ has no reflection, so a validated type lists its
// members as ValidationObject below).

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "core/common/VorelPlatformSpecific.hpp"
#include "engine/os/RuntimePlatform.hpp"

namespace vorel {

struct ValidationObject;

// A member's current value; monostate stands for an absent (null) value, and a
// record appears as its own member list.
using ValidationValue = std::variant<std::monostate, bool, std::int32_t, std::int64_t, double, std::string,
                                     VorelPlatformSpecificString, std::shared_ptr<const ValidationObject>>;

// Base of the validation rules.
class VorelValidationAttribute {
public:
    virtual ~VorelValidationAttribute() = default;
    // `platform` decides which half of a platform-specific value counts.
    virtual bool IsValid(const ValidationValue& value, engine::RuntimePlatform platform) const = 0;
    virtual std::string FormatErrorMessage(std::string_view name) const = 0;
};

using ValidationAttributePtr = std::shared_ptr<const VorelValidationAttribute>;

// One public member of a validated object: its name, value, rules and markers.
struct ValidationMember {
    std::string Name;
    ValidationValue Value;
    std::vector<ValidationAttributePtr> Attributes;
    // Matters only on iOS; the settings validator does not check it.
    bool IsIOSOnly = false;
};

// A validated object: its short type name (the owner of its messages) and members.
struct ValidationObject {
    std::string TypeName;
    std::vector<ValidationMember> Members;
};

}  // namespace vorel
