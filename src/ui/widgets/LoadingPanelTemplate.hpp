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

    // Registers the template (once per scene manager, its art drawn with renderer) and names it to
    // the panel service.
    static void Register(engine::SceneManager& scenes, PanelService& panels, engine::Renderer2D& renderer);
};

}  // namespace vorel
