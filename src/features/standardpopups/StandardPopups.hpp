#pragma once
// StandardPopups: the templates of the standard popups (the name change, the daily reward, the
// lucky wheel and its slice, the no-internet notice) and of the three feedback messages (emoji,
// text, toast), and their registration with the scene manager and the panel service.

#include <string_view>

namespace engine {
class Renderer2D;
class SceneManager;
}  // namespace engine

namespace vorel {

class PanelService;

struct StandardPopups {
    static constexpr std::string_view kChangeNamePopupTemplate = "Popups/ChangeNamePopup";
    static constexpr std::string_view kDailyRewardPopupTemplate = "Popups/DailyRewardPopup";
    static constexpr std::string_view kLuckySpinPopupTemplate = "Popups/LuckySpinPopup";
    static constexpr std::string_view kNoInternetPopupTemplate = "Popups/NoInternetPopup";
    static constexpr std::string_view kEmojiFeedbackTemplate = "Feedbacks/EmojiFeedback";
    static constexpr std::string_view kTextFeedbackTemplate = "Feedbacks/TextFeedback";
    static constexpr std::string_view kToastFeedbackTemplate = "Feedbacks/ToastFeedback";

    // Registers every template (once per scene manager, the art drawn with renderer) and names
    // the panels to the panel service.
    static void Register(engine::SceneManager& scenes, PanelService& panels, engine::Renderer2D& renderer);
};

// The composition root's one call: StandardPopups::Register.
void RegisterStandardPopups(engine::SceneManager& scenes, PanelService& panels, engine::Renderer2D& renderer);

}  // namespace vorel
