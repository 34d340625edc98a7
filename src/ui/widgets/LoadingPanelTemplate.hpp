#pragma once
// LoadingPanelTemplate: the look of the loading panel, a finished game's splash: a warm backdrop
// that takes every finger, two rings that burst outwards when it goes (the loading mask), and in
// their middle the game's logo (a smiling fruit that breathes) under its title.

#include <string_view>

namespace engine {
class Renderer2D;
class SceneManager;
}  // namespace engine

namespace vorel {

class PanelService;

struct LoadingPanelTemplate {
    static constexpr std::string_view kTemplateName = "Panels/LoadingPanel";
    // The logo at rest; its pulse goes down to LoadingPanel::kLogoPulseScale and back.
    static constexpr float kLogoScale = 0.6f;
    // Where the title, the logo and the caption sit (centres, canvas units below the top of the
    // 1080 x 1920 reference screen) and how large they are. The loading scene's splash puts its
    // own there, so its fade into this panel moves nothing the two show alike.
    static constexpr float kTitleFromTop = 420.0f;
    static constexpr int kTitleFontSize = 132;
    static constexpr float kLogoFromTop = 900.0f;
    static constexpr float kLogoSide = 760.0f;  // before kLogoScale
    static constexpr float kCaptionFromTop = 1330.0f;
    static constexpr int kCaptionFontSize = 58;

    // Registers the template (once per scene manager, its art drawn with renderer) and names it to
    // the panel service.
    static void Register(engine::SceneManager& scenes, PanelService& panels, engine::Renderer2D& renderer);
};

}  // namespace vorel
