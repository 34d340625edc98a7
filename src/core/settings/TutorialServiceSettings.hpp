#pragma once
// TutorialServiceSettings: the tutorial service's settings, held by VorelSettings: its hand
// tutorial templates, each the name of a registered template (SceneManager::RegisterTemplate) with
// a probe of the class at its root. The probe lets the service pick "the first template that is a
// T" (subclasses count) without naming the tutorial classes here, below the module that has them.

#include <string>
#include <utility>
#include <vector>

namespace vorel {

// A template whose root carries a component of a known class.
struct ClassTemplate {
    std::string templateName;
    // Throws a null pointer of the root's class: a handler of T* catches it exactly when the class
    // is a T, which is how a class tells its bases without either side naming the other.
    void (*throwRootPointer)() = nullptr;

    template <class Root>
    static ClassTemplate Of(std::string templateName) {
        return {std::move(templateName), [] { throw static_cast<Root*>(nullptr); }};
    }

    // The root's class is T or derives from it publicly.
    template <class T>
    bool IsA() const {
        if (!throwRootPointer || templateName.empty()) return false;
        try {
            throwRootPointer();
        } catch (T*) {
            return true;
        } catch (...) {
        }
        return false;
    }
};

struct TutorialServiceSettings {
    std::vector<ClassTemplate> HandTutorialPrefabs;
};

}  // namespace vorel
