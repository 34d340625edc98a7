#pragma once
// VorelValidationExtension: the validation walk over an object's attributed
// members and, recursively, their values.

#include "core/common/GamePlatform.hpp"
#include "engine/os/RuntimePlatform.hpp"
#include "framework/validation/ValidationResult.hpp"
#include "framework/validation/VorelValidationAttribute.hpp"

namespace vorel {

// Walks a ValidationObject and collects the messages of failed rules by owner.
class VorelValidationExtension {
public:
    struct Options {
        // The settings validator skips members that matter only on iOS.
        bool SkipIOSOnly = false;
        engine::RuntimePlatform Platform = GamePlatform();
    };

    // A null object gives the single error "Object is null." under "Object Validation".
    static ValidationResult VorelValidate(const ValidationObject* obj, const Options& options);
    static ValidationResult VorelValidate(const ValidationObject* obj) { return VorelValidate(obj, Options{}); }
};

}  // namespace vorel
