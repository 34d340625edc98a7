/*
 * Builds the object trees of the two popups that end a run and registers them under their template
 * names. Each builder makes a card, lets BuildScores add the shared score block to its window,
 * adds its own buttons and returns the popup's object. Along the way it stores the texts and
 * buttons in the popup's fields, so the popup reaches them without a search.
 */
#include "features/popups/EndOfRunPopups.hpp"

#include <string>

#include "core/art/Palette.hpp"
#include "core/art/ProceduralArt.hpp"
#include "engine/render/Renderer2D.hpp"
#include "engine/scene/GameObject.hpp"
#include "engine/scene/SceneManager.hpp"
#include "engine/scene/Transform.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/RectTransform.hpp"
#include "engine/ui/Text.hpp"
#include "features/popups/DelayedButton.hpp"
#include "features/popups/FailPopupClassic.hpp"
#include "features/popups/WinPopup.hpp"
#include "ui/buttons/DefaultButton.hpp"
#include "ui/panels/PanelService.hpp"
#include "ui/widgets/ScreenKit.hpp"
#include "ui/widgets/TextController.hpp"

namespace vorel {

namespace {

using namespace screenkit;

// The score block: "SCORE", the run's score large, and the best beside a trophy.
void BuildScores(engine::Renderer2D& renderer, engine::Transform& window, engine::Ref<TextController>& score,
                 engine::Ref<TextController>& best) {
    // The block takes up the window from y -170 down to the row at -440, and both builders put
    // their first button at -640. A taller block needs those buttons moved too.
    Label("ScoreTitle", window, {0, -170}, {500, 70}, 50, palette::kTextBrown, 0).SetText("SCORE");
    score = &Label("Score", window, {0, -290}, {760, 160}, 136, engine::Color::White(), 9);
    // A darker inset behind the best score, as the score panel's trophy corner reads.
    engine::ui::Image& rowImage = PanelImage(renderer, "BestRow", window, {0, -440}, {520, 100}, CreamInset());
    rowImage.SetColor(engine::Color::White());
    engine::GameObject& bestRow = rowImage.GetGameObject();
    // The row's children share y -50, half of its height of 100; a new height needs a new offset
    // in each.
    Icon(renderer, "Trophy", bestRow.GetTransform(), {-190, -50}, 76, IconKind::Trophy);
    Label("BestTitle", bestRow.GetTransform(), {-60, -50}, {160, 70}, 44, palette::kTextBrown, 0).SetText("BEST");
    auto& bestText = Label("Best", bestRow.GetTransform(), {110, -50}, {220, 80}, 56, engine::Color::White(), 5);
    // Left alignment keeps the first digit in place, so a longer number grows away from the BEST
    // title. It is set on each text the controller holds, so none is left aligned differently from
    // the rest.
    for (auto& text : bestText.Texts()) text->SetAlignment(engine::ui::TextAnchor::MiddleLeft);
    Rect(bestText.GetGameObject()).SetAnchoredPosition({130, -50});
    best = &bestText;
}

engine::GameObject& BuildFailPopupClassic(engine::Renderer2D& renderer, engine::Scene& scene,
                                          engine::Transform* parent) {
    const auto card = BuildCard<FailPopupClassic>(renderer, scene, parent, "FailPopupClassic", "GAME OVER", 780.0f);
    FailPopupClassic& popup = *card.popup;
    BuildScores(renderer, *card.window, popup.textScore, popup.textHighScore);
    // A DelayedButton hides itself on Awake, so this popup's only button stays out of reach until
    // OpenAsync has run to its end.
    popup.buttonGiveUp =
        &MakeButton<DelayedButton>(renderer, "GiveUpButton", *card.window, {0, -640}, {kButtonWidth, kButtonHeight},
                                   PanelStyle::OrangeButton(), "CONTINUE", 70);
    return popup.GetGameObject();
}

engine::GameObject& BuildWinPopup(engine::Renderer2D& renderer, engine::Scene& scene, engine::Transform* parent) {
    const auto card = BuildCard<WinPopup>(renderer, scene, parent, "WinPopup", "WELL PLAYED", 940.0f);
    WinPopup& popup = *card.popup;
    BuildScores(renderer, *card.window, popup.textScore, popup.textHighScore);
    // Playing again is a plain button without the delay; only the refusal below it has to be
    // opened first.
    popup.buttonPlayAgain =
        &MakeButton<DefaultButton>(renderer, "PlayAgainButton", *card.window, {0, -640}, {kButtonWidth, kButtonHeight},
                                   PanelStyle::OrangeButton(), "PLAY AGAIN", 70);
    // It sits 190 below the first button, which goes with the 940 passed to this card against the
    // fail popup's 780.
    popup.buttonNoThanks = &MakeButton<DelayedButton>(renderer, "NoThanksButton", *card.window, {0, -830}, {420, 120},
                                                      PanelStyle::TealButton(), "No thanks", 50);
    return popup.GetGameObject();
}

}  // namespace

void EndOfRunPopups::Register(engine::SceneManager& scenes, PanelService& panels, engine::Renderer2D& renderer) {
    screenkit::RegisterTemplateOnce(scenes, kFailPopupClassicTemplate, renderer, BuildFailPopupClassic);
    screenkit::RegisterTemplateOnce(scenes, kWinPopupTemplate, renderer, BuildWinPopup);
    // Each name must be the same constant the template was registered under above, since the name
    // is what ties the panel type to its template.
    panels.RegisterPanel<FailPopupClassic>(std::string(kFailPopupClassicTemplate));
    panels.RegisterPanel<WinPopup>(std::string(kWinPopupTemplate));
}

void RegisterEndOfRunPopups(engine::SceneManager& scenes, PanelService& panels, engine::Renderer2D& renderer) {
    EndOfRunPopups::Register(scenes, panels, renderer);
}

}  // namespace vorel
