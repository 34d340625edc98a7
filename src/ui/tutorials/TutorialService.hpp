#pragma once
// TutorialService: makes hand tutorials from the settings' templates under a canvas. Create<T>
// takes the given template, else the first of the settings' list whose root is a T (subclasses
// count); it places the new tutorial under the given canvas (else the service's) without keeping
// its world placement, as the last child, and returns it unshown. The caller sets its positions,
// text and timings and calls Appear().

#include <optional>
#include <string>

#include "core/settings/TutorialServiceSettings.hpp"
#include "engine/scene/Ref.hpp"
#include "ui/tutorials/BaseHandTutorial.hpp"

namespace engine::ui {
class Canvas;
}

namespace vorel {

class TutorialService final {
public:
    using Settings = TutorialServiceSettings;
    static constexpr const char* kMissingPrefab =
        "Hand tutorial prefab can not be found on handTutorialPrefabs List. Please add prefab to list on "
        "TutorialService!";

    TutorialService(engine::ui::Canvas* canvas, const Settings& settings, BaseHandTutorial::Factory& factory);

    // Null (and the error line) when no template serves T; null too when the template's root is no T.
    template <class T>
    T* Create(engine::ui::Canvas* canvas = nullptr, std::optional<std::string> templateName = std::nullopt) {
        if (!templateName) templateName = FirstTemplateOf<T>();
        BaseHandTutorial* made = CreateFrom(canvas, templateName);
        T* typed = dynamic_cast<T*>(made);
        if (made && !typed) Discard(*made);  // nobody would ever show or end it
        return typed;
    }

    engine::ui::Canvas* Canvas() const { return canvas_.Get(); }

private:
    template <class T>
    std::optional<std::string> FirstTemplateOf() const {
        for (const ClassTemplate& entry : settings_.HandTutorialPrefabs) {
            if (entry.IsA<T>()) return entry.templateName;
        }
        return std::nullopt;
    }
    BaseHandTutorial* CreateFrom(engine::ui::Canvas* canvas, const std::optional<std::string>& templateName);
    static void Discard(BaseHandTutorial& tutorial);

    engine::Ref<engine::ui::Canvas> canvas_;
    const Settings& settings_;
    BaseHandTutorial::Factory& factory_;
};

}  // namespace vorel
