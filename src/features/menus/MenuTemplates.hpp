#pragma once
// MenuTemplates: the templates of the standard screens (the home, game-play and
// won menus; the pause, settings and transition popups), drawn in the board's
// style, and their registration with the panel service.

#include <string_view>

namespace engine {
class Renderer2D;
class SceneManager;
}  // namespace engine

namespace vorel {

class PanelService;
struct SpriteDatabase;

struct MenuTemplates {
    static constexpr std::string_view kHomeMenu = "Menus/HomeMenu";
    static constexpr std::string_view kGamePlayMenu = "Menus/GamePlayMenu";
    static constexpr std::string_view kGameWonMenu = "Menus/GameWonMenu";
    static constexpr std::string_view kPausePopup = "Popups/PausePopup";
    static constexpr std::string_view kSettingsPopup = "Popups/SettingsPopup";
    static constexpr std::string_view kTransitionPopup = "Popups/TransitionPopup";

    // Registers the templates (once per scene manager, their art drawn with renderer), names them
    // to the panel service and draws the logo's fruit icon into the sprite database.
    static void Register(engine::SceneManager& scenes, PanelService& panels, engine::Renderer2D& renderer,
                         SpriteDatabase& sprites);
};

// The composition root's one call: MenuTemplates::Register.
void RegisterMenus(engine::SceneManager& scenes, PanelService& panels, engine::Renderer2D& renderer,
                   SpriteDatabase& sprites);

}  // namespace vorel
