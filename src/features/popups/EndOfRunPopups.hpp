#pragma once
// EndOfRunPopups: the templates of the popups that end a Classic run (the fail
// popup and the result popup) and their registration with the panel service.

#include <string_view>

namespace engine {
class Renderer2D;
class SceneManager;
}  // namespace engine

namespace vorel {

class PanelService;

struct EndOfRunPopups {
    static constexpr std::string_view kFailPopupClassicTemplate = "Popups/FailPopupClassic";
    static constexpr std::string_view kWinPopupTemplate = "Popups/WinPopup";

    // Registers both templates (once per scene manager, their art drawn with renderer) and names
    // them to the panel service.
    static void Register(engine::SceneManager& scenes, PanelService& panels, engine::Renderer2D& renderer);
};

// The composition root's one call: EndOfRunPopups::Register.
void RegisterEndOfRunPopups(engine::SceneManager& scenes, PanelService& panels, engine::Renderer2D& renderer);

}  // namespace vorel
