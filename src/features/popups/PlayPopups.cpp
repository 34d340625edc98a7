/*
 * Lays out three popups of a run as templates and ties each popup type to its template's name. A
 * builder makes a card with the popup class on it, fills the card's window with widgets, points
 * the popup's fields at those that change later and returns the popup's object. Register hands the
 * builders over as plain functions, which is why they share one parameter list. It then gives the
 * panel service the same name constants, and the two calls for a popup must agree on the name for
 * the type to find its template.
 */
#include <string>

#include "engine/render/Renderer2D.hpp"
#include "engine/scene/GameObject.hpp"
#include "engine/scene/Scene.hpp"
#include "engine/scene/SceneManager.hpp"
#include "engine/scene/Transform.hpp"
#include "engine/ui/Image.hpp"
#include "features/popups/EndOfRunPopups.hpp"
#include "gameplay/discovery/NewFruitPopup.hpp"
#include "gameplay/discovery/ReachedWatermelonPopup.hpp"
#include "gameplay/interruptions/AdBreakPopup.hpp"
#include "ui/buttons/PanelCloseButton.hpp"
#include "ui/panels/PanelService.hpp"
#include "ui/widgets/ScreenKit.hpp"
#include "ui/widgets/TextController.hpp"

namespace vorel {

namespace {

using namespace screenkit;

// A countdown the player only waits through: no button, and the dim takes every tap.
engine::GameObject& BuildAdBreakPopup(engine::Renderer2D& renderer, engine::Scene& scene, engine::Transform* parent) {
    // The last argument has to leave room for the lowest element: 520 here for a label at -370,
    // and 900 in the next builder for a button at -790.
    const auto card = BuildCard<AdBreakPopup>(renderer, scene, parent, "AdBreakPopup", "AD BREAK", 520.0f);
    AdBreakPopup& popup = *card.popup;
    Icon(renderer, "Clock", *card.window, {0, -210}, 120, IconKind::Clock);
    popup.textAdBreakIn = &Label("AdBreakIn", *card.window, {0, -370}, {780, 120}, 76, engine::Color::White(), 7);
    // The first text comes from the popup's own CountdownText, so the template starts in the same
    // wording that function gives for any later step.
    popup.textAdBreakIn->SetText(AdBreakPopup::CountdownText(AdBreakPopup::kStep));
    return popup.GetGameObject();
}

engine::GameObject& BuildNewFruitPopup(engine::Renderer2D& renderer, engine::Scene& scene, engine::Transform* parent) {
    const auto card = BuildCard<NewFruitPopup>(renderer, scene, parent, "NewFruitPopup", "NEW FRUIT!", 900.0f);
    // The icon gets no sprite and the name label no text here; the popup reaches both through its
    // fields.
    NewFruitPopup& popup = *card.popup;
    // The piece's own picture comes in when the discovery fills the popup.
    auto& icon = Place("Icon", *card.window, {0, -360}, {340, 340}).AddComponent<engine::ui::Image>();
    // The picture is not known yet, so one that is not square keeps its proportions inside the 340
    // by 340 box.
    icon.SetPreserveAspect(true);
    icon.SetRaycastTarget(false);
    popup.icon = &icon;
    popup.textController = &Label("PieceName", *card.window, {0, -600}, {780, 120}, 84, engine::Color::White(), 8);
    MakeButton<PanelCloseButton>(renderer, "NewFruitOkButton", *card.window, {0, -790}, {kButtonWidth, kButtonHeight},
                                 PanelStyle::OrangeButton(), "NICE!", 70);
    return popup.GetGameObject();
}

engine::GameObject& BuildReachedWatermelonPopup(engine::Renderer2D& renderer, engine::Scene& scene,
                                                engine::Transform* parent) {
    const auto card =
        BuildCard<ReachedWatermelonPopup>(renderer, scene, parent, "ReachedWatermelonPopup", "AMAZING!", 860.0f);
    ReachedWatermelonPopup& popup = *card.popup;
    Icon(renderer, "Crown", *card.window, {0, -300}, 220, IconKind::Crown);
    // This text is fixed, so the popup keeps no field for the label.
    Label("Message", *card.window, {0, -500}, {780, 160}, 60, palette::kTextBrown, 0)
        .SetText("You made the biggest fruit!");
    MakeButton<PanelCloseButton>(renderer, "ReachedWatermelonOkButton", *card.window, {0, -720},
                                 {kButtonWidth, kButtonHeight}, PanelStyle::OrangeButton(), "HOORAY!", 70);
    return popup.GetGameObject();
}

}  // namespace

void PlayPopups::Register(engine::SceneManager& scenes, PanelService& panels, engine::Renderer2D& renderer) {
    RegisterTemplateOnce(scenes, kAdBreakPopupTemplate, renderer, BuildAdBreakPopup);
    RegisterTemplateOnce(scenes, kNewFruitPopupTemplate, renderer, BuildNewFruitPopup);
    RegisterTemplateOnce(scenes, kReachedWatermelonPopupTemplate, renderer, BuildReachedWatermelonPopup);
    panels.RegisterPanel<AdBreakPopup>(std::string(kAdBreakPopupTemplate));
    panels.RegisterPanel<NewFruitPopup>(std::string(kNewFruitPopupTemplate));
    panels.RegisterPanel<ReachedWatermelonPopup>(std::string(kReachedWatermelonPopupTemplate));
}

}  // namespace vorel
