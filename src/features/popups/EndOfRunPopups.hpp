#pragma once
// The popups' templates and their registration with the panel service:
// EndOfRunPopups, those that end a Classic run (the fail popup and the result
// popup); PlayPopups, those that come up during a run (the ad break's countdown,
// a new piece presented, the congratulation for the first largest piece).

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

struct PlayPopups {
    static constexpr std::string_view kAdBreakPopupTemplate = "Popups/AdBreakPopup";
    static constexpr std::string_view kNewFruitPopupTemplate = "Popups/NewFruitPopup";
    static constexpr std::string_view kReachedWatermelonPopupTemplate = "Popups/ReachedWatermelonPopup";

    // Registers the three templates (once per scene manager) and names them to the panel service.
    static void Register(engine::SceneManager& scenes, PanelService& panels, engine::Renderer2D& renderer);
};

// The composition root's one call: EndOfRunPopups::Register.
void RegisterEndOfRunPopups(engine::SceneManager& scenes, PanelService& panels, engine::Renderer2D& renderer);

}  // namespace vorel
