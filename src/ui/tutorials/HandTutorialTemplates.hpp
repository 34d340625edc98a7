#pragma once
// HandTutorialTemplates: the templates of the hand and text tutorials, in the game's style: a
// cartoon hand with its soft shadow, a rounded cream bubble for the text, a ring that grows under
// a held finger. Every template starts transparent and carries a HoldPanelExtension of the fade's
// length, so a disappearance shows the whole fade-out (or pop-out) before the panel goes.

#include <string>
#include <string_view>
#include <vector>

#include "core/settings/TutorialServiceSettings.hpp"
#include "engine/core/Math.hpp"
#include "engine/ui/Sprite.hpp"

namespace engine {
class GameObject;
class Renderer2D;
class SceneManager;
class Transform;
namespace ui {
class Image;
class Text;
}  // namespace ui
}  // namespace engine

namespace vorel {

struct HandTutorialTemplates {
    static constexpr std::string_view kTap = "Tutorials/TapHandTutorial";
    static constexpr std::string_view kTapAndHold = "Tutorials/TapAndHoldHandTutorial";
    static constexpr std::string_view kSlide = "Tutorials/SlideHandTutorial";
    static constexpr std::string_view kEightSlide = "Tutorials/EightSlideHandTutorial";
    static constexpr std::string_view kText = "Tutorials/TextTutorial";
    static constexpr std::string_view kHeaderText = "Tutorials/HeaderTextTutorial";

    // Registers the six templates once per scene manager, their art drawn with renderer on first use.
    static void Register(engine::SceneManager& scenes, engine::Renderer2D& renderer);
    // The six as the tutorial service's list, in the order above.
    static std::vector<ClassTemplate> Prefabs();

    // A text bubble under parent: a nine-sliced frame (its sprite) with a centred label that sizes
    // itself to its text; the bubble is sized around the label by its panel. Inactive until a text
    // shows it.
    struct TextBubble {
        engine::ui::Image* area = nullptr;
        engine::ui::Text* text = nullptr;
    };
    static TextBubble BuildTextBubble(engine::Transform& parent, const engine::ui::Sprite& frame,
                                      engine::Color textColor, float outline, int fontSize);
};

}  // namespace vorel
