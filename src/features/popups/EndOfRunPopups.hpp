#pragma once
// EndOfRunPopups: the templates of the popups that end a Classic run (the fail
// popup and the result popup) and their registration with the panel service.

#include <string_view>

namespace engine {
class SceneManager;
}

namespace vorel {

class PanelService;

struct EndOfRunPopups {
    static constexpr std::string_view kFailPopupClassicTemplate = "Popups/FailPopupClassic";
    static constexpr std::string_view kWinPopupTemplate = "Popups/WinPopup";

    // Registers both templates (once per scene manager) and names them to the panel service.
    static void Register(engine::SceneManager& scenes, PanelService& panels);
};

// The composition root's one call: EndOfRunPopups::Register.
void RegisterEndOfRunPopups(engine::SceneManager& scenes, PanelService& panels);

}  // namespace vorel
