#pragma once
// PlayPopups: the templates of the popups that come up during a run (the ad break's countdown,
// a new piece presented, the congratulation for the first largest piece) and their
// registration with the panel service.

#include <string_view>

namespace engine {
class Renderer2D;
class SceneManager;
}  // namespace engine

namespace vorel {

class PanelService;

struct PlayPopups {
    static constexpr std::string_view kAdBreakPopupTemplate = "Popups/AdBreakPopup";
    static constexpr std::string_view kNewFruitPopupTemplate = "Popups/NewFruitPopup";
    static constexpr std::string_view kReachedWatermelonPopupTemplate = "Popups/ReachedWatermelonPopup";

    // Registers the three templates (once per scene manager, their art drawn with renderer) and
    // names them to the panel service.
    static void Register(engine::SceneManager& scenes, PanelService& panels, engine::Renderer2D& renderer);
};

}  // namespace vorel
