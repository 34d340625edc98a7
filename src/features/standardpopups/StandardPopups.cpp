/*
 * Builds the popups, the wheel's slice and the feedback messages in code, drawing their art with
 * the renderer, and registers them. Each builder makes an object tree under the given parent,
 * stores the addresses of the parts its component needs in that component's fields, and returns
 * the root object. Register hands the builders to the scene manager under their template names,
 * then ties each panel type to its name. Positions are offsets from the parent's top, so y values
 * are negative.
 */
#include "features/standardpopups/StandardPopups.hpp"

// Index: shared pieces; the four popups; the wheel's slice; the three feedbacks; registration.

#include <string>

#include "core/art/EmojiType.hpp"
#include "core/art/Palette.hpp"
#include "core/art/ProceduralArt.hpp"
#include "core/luckyspin/LuckySpinSetting.hpp"
#include "engine/render/CairoTexture.hpp"
#include "engine/render/Renderer2D.hpp"
#include "engine/scene/GameObject.hpp"
#include "engine/scene/Scene.hpp"
#include "engine/scene/Transform.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/CanvasGroup.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/InputField.hpp"
#include "engine/ui/RectTransform.hpp"
#include "engine/ui/Text.hpp"
#include "engine/ui/UiFactory.hpp"
#include "features/standardpopups/ChangeNamePopup.hpp"
#include "features/standardpopups/DailyRewardPopup.hpp"
#include "ui/buttons/DefaultButton.hpp"
#include "ui/buttons/PanelCloseButton.hpp"
#include "ui/feedbacks/EmojiFeedback.hpp"
#include "ui/feedbacks/TextFeedback.hpp"
#include "ui/feedbacks/ToastFeedback.hpp"
#include "ui/panels/PanelService.hpp"
#include "ui/standardpopups/LuckySpinPiece.hpp"
#include "ui/standardpopups/LuckySpinPopup.hpp"
#include "ui/standardpopups/NoInternetPopup.hpp"
#include "ui/widgets/ScreenKit.hpp"
#include "ui/widgets/TextController.hpp"

namespace vorel {

namespace {

using namespace screenkit;

// ---- shared pieces -------------------------------------------------------------------------------

constexpr int kArtPixels = 256;
// Names the player can type: long enough for a nickname, short enough for a leaderboard row.
constexpr int kNameCharacterLimit = 16;

// A button the popup turns off now and then: it fades while it cannot be pressed.
template <class B>
B& FadingButton(engine::Renderer2D& renderer, const std::string& name, engine::Transform& window, float fromTop,
                const std::string& label) {
    B& button = MakeButton<B>(renderer, name, window, {0, fromTop}, {kButtonWidth, kButtonHeight},
                              PanelStyle::OrangeButton(), label, 70);
    // B depends on the template parameter, so the call needs the template keyword to parse. The
    // Button component sits on the same object as B and is expected to exist, as the result is
    // used unchecked.
    button.template GetComponent<engine::ui::Button>()->SetTransition(engine::ui::Transition::ColorTintAndScale);
    return button;
}

// Taps on the dim close the popup (BasePopup's background tap).
template <class P>
void CloseOnBackground(const screenkit::Card<P>& card) {
    // The dim has no press behaviour of its own, so it gets a Button here. Without a transition a
    // tap neither tints nor scales the whole backdrop.
    auto& button = card.dim->template AddComponent<engine::ui::Button>();
    button.SetTransition(engine::ui::Transition::None);
    card.popup->backgroundButton = &button;
}

// Adds a wrapped text block to a window, 60 units narrower than the card on either side. The box
// is 150 high whatever the text, so longer messages need a check against what stands below.
TextController& Message(engine::Transform& window, float fromTop, const std::string& text) {
    TextController& message =
        Label("Message", window, {0, fromTop}, {kCardWidth - 120, 150}, 50, palette::kTextBrown, 0);
    // The controller can hold more than one text, and each must wrap alike or their lines would
    // break at different places.
    for (auto& label : message.Texts()) label->SetHorizontalOverflow(engine::ui::HorizontalWrapMode::Wrap);
    message.SetText(text);
    return message;
}

// ---- the four popups ------------------------------------------------------------------------------

engine::GameObject& BuildChangeNamePopup(engine::Renderer2D& renderer, engine::Scene& scene,
                                         engine::Transform* parent) {
    const auto card = BuildCard<ChangeNamePopup>(renderer, scene, parent, "ChangeNamePopup", "YOUR NAME", 640.0f);
    ChangeNamePopup& popup = *card.popup;
    CloseOnBackground(card);
    CloseCross<PanelCloseButton>(renderer, *card.window);
    Message(*card.window, -220, "How should the leaderboard call you?");

    engine::ui::InputField& field =
        engine::ui::CreateInputField("NameField", *card.window, {kCardWidth - 160, 130}, "Your name");
    engine::ui::RectTransform& fieldRect = *field.GetComponent<engine::ui::RectTransform>();
    // With both anchors at the top centre, the -350 below counts from the window's top edge, in
    // line with the other offsets of this card.
    fieldRect.SetAnchors({0.5f, 1.0f}, {0.5f, 1.0f});
    fieldRect.SetAnchoredPosition({0, -350});
    SetPanelArt(renderer, *field.GetComponent<engine::ui::Image>(), CreamInset());
    // The field may have no text component; it then just keeps its own text style.
    if (engine::ui::Text* text = field.TextComponent()) {
        text->SetColor(palette::kTextBrown);
        text->SetBold(true);
    }
    field.SetCharacterLimit(kNameCharacterLimit);
    // The popup reads its field and button through these two references and skips whatever is not
    // set, so a control left out here would fail silently.
    popup.inputField = &field;
    popup.buttonDone = &FadingButton<DefaultButton>(renderer, "DoneButton", *card.window, -530, "DONE");
    return popup.GetGameObject();
}

engine::GameObject& BuildDailyRewardPopup(engine::Renderer2D& renderer, engine::Scene& scene,
                                          engine::Transform* parent) {
    const auto card = BuildCard<DailyRewardPopup>(renderer, scene, parent, "DailyRewardPopup", "DAILY GIFT", 850.0f);
    DailyRewardPopup& popup = *card.popup;
    CloseOnBackground(card);
    CloseCross<PanelCloseButton>(renderer, *card.window);

    // The gift on a golden glow in an inset.
    engine::GameObject& inset =
        PanelImage(renderer, "Gift", *card.window, {0, -360}, {420, 300}, CreamInset()).GetGameObject();
    ProceduralArt art(renderer);
    // Centred in the inset: -150 is half of its height of 300. The 280 glow leaves 10 units above
    // and below, and the coin, made after it, lies on top.
    auto& glow = Place("Glow", inset.GetTransform(), {0, -150}, {280, 280}).AddComponent<engine::ui::Image>();
    glow.SetSprite(art.Ring(palette::kGold, kArtPixels, 0.5f));
    // Decoration stays out of raycasts, so it cannot catch a press meant for something else.
    glow.SetRaycastTarget(false);
    Icon(renderer, "Coin", inset.GetTransform(), {0, -150}, 190, IconKind::Coin);
    Message(*card.window, -565, "A gift every day you play.");
    popup.buttonClaim = &FadingButton<DefaultButton>(renderer, "ClaimButton", *card.window, -735, "CLAIM");
    return popup.GetGameObject();
}

// Side of the wheel's square, shared by the popup and the slice so that the label's place follows
// it. The card's height and the frame's distance from the top are fixed numbers and have to be
// adjusted by hand.
constexpr float kWheelSide = 760.0f;

engine::GameObject& BuildLuckySpinPopup(engine::Renderer2D& renderer, engine::Scene& scene, engine::Transform* parent) {
    const auto card = BuildCard<LuckySpinPopup>(renderer, scene, parent, "LuckySpinPopup", "LUCKY WHEEL", 1240.0f);
    LuckySpinPopup& popup = *card.popup;
    CloseOnBackground(card);
    CloseCross<PanelCloseButton>(renderer, *card.window);
    ProceduralArt art(renderer);

    // The wooden rim behind the slices, the slices (which turn), then the hub and the pointer.
    engine::GameObject& frame = Place("WheelFrame", *card.window, {0, -620}, {kWheelSide + 60, kWheelSide + 60});
    auto& rim = frame.AddComponent<engine::ui::Image>();
    // The large circles are drawn at 512 pixels, twice the base size, since they are shown several
    // times wider than the hub, which makes do with 256.
    rim.SetSprite(art.ShadedCircle(palette::kBoardWood, kArtPixels * 2));
    rim.SetRaycastTarget(false);
    // An empty holder, centred in the frame at -410, half of 820. It is the part the popup turns;
    // the ring, hub and pointer are its siblings rather than its children, so they stand still
    // meanwhile.
    engine::GameObject& wheel =
        Place("Wheel", frame.GetTransform(), {0, -(kWheelSide + 60) / 2}, {kWheelSide, kWheelSide});
    popup.wheel = &Rect(wheel);
    auto& ring = Place("Ring", frame.GetTransform(), {0, -(kWheelSide + 60) / 2}, {kWheelSide, kWheelSide})
                     .AddComponent<engine::ui::Image>();
    ring.SetSprite(art.Ring(palette::kCream, kArtPixels * 2, 0.05f));
    ring.SetRaycastTarget(false);
    // Made after the wheel and the ring, so it covers the middle where the slices' tips meet.
    auto& hub =
        Place("Hub", frame.GetTransform(), {0, -(kWheelSide + 60) / 2}, {150, 150}).AddComponent<engine::ui::Image>();
    hub.SetSprite(art.ShadedCircle(palette::kGold, kArtPixels));
    hub.SetRaycastTarget(false);
    Icon(renderer, "Star", hub.GetTransform(), {0, -75}, 90, IconKind::Star);
    // The pointer: an arrow over the rim at the top, pointing in.
    engine::ui::Image& pointer = Icon(renderer, "Pointer", frame.GetTransform(), {0, -20}, 110, IconKind::Arrow);
    pointer.SetColor(palette::kRed);
    Rect(pointer.GetGameObject()).SetLocalRotationZ(-90);

    popup.spinButton = &FadingButton<DefaultButton>(renderer, "SpinButton", *card.window, -1120, "SPIN");
    return popup.GetGameObject();
}

// Unlike the other popups, this one gets neither a close cross nor the background tap, so the OK
// button is the one closing control built here. It is never faded, hence the plain MakeButton.
engine::GameObject& BuildNoInternetPopup(engine::Renderer2D& renderer, engine::Scene& scene,
                                         engine::Transform* parent) {
    const auto card = BuildCard<NoInternetPopup>(renderer, scene, parent, "NoInternetPopup", "NO INTERNET", 620.0f);
    NoInternetPopup& popup = *card.popup;
    Message(*card.window, -260, "Check your connection.\nThe game goes on as soon as it is back.");
    popup.closeButton = &MakeButton<DefaultButton>(renderer, "OkButton", *card.window, {0, -480},
                                                   {kButtonWidth, kButtonHeight}, PanelStyle::TealButton(), "OK", 70);
    return popup.GetGameObject();
}

// ---- the wheel's slice ----------------------------------------------------------------------------

engine::GameObject& BuildLuckySpinPiece(engine::Renderer2D& renderer, engine::Scene& scene, engine::Transform* parent) {
    engine::GameObject& root = scene.CreateGameObject("LuckySpinPiece", parent);
    // Each slice fills its whole parent, so the slices of a wheel lie over one another and differ
    // by how much of the disc they show and how far they are turned.
    root.AddComponent<engine::ui::RectTransform>().Stretch();
    auto& wedge = root.AddComponent<engine::ui::Image>();
    // The sprite is a full disc and the radial fill cuts the wedge out of it, clockwise from the
    // top. A fill of 0.125, for example, shows the 45 degrees to the right of twelve o'clock.
    wedge.SetSprite(ProceduralArt(renderer).Disc(kArtPixels * 2));
    wedge.SetType(engine::ui::ImageType::Filled);
    wedge.SetFillMethod(engine::ui::FillMethod::Radial360);
    wedge.SetFillOrigin(engine::ui::Origin360::Top);
    wedge.SetFillClockwise(true);
    wedge.SetRaycastTarget(false);

    // The label hangs on an arm of its own so that it can be turned apart from the wedge. The
    // wedge starts at the top while its middle lies half its angle further on: 22.5 degrees for a
    // 45 degree slice.
    engine::GameObject& arm = engine::ui::CreateUiObject("LabelArm", root.GetTransform());
    Rect(arm).Stretch();
    // Along the radius, reading outwards, in the outer part of the wedge.
    TextController& label = Label("Reward", arm.GetTransform(), {0, -kWheelSide * 0.21f}, {kWheelSide * 0.34f, 60}, 36,
                                  engine::Color::White(), 5);
    // Turned upright, the 258 long label is centred about 160 below the rim and covers roughly 30
    // to 289. The hub begins at 305 (radius 380 less 75), so the text stays clear of it.
    Rect(label.GetGameObject()).SetLocalRotationZ(90);

    // The fill amount, colour, text and arm angle are not chosen here; the piece receives the
    // parts through these pointers.
    auto& piece = root.AddComponent<LuckySpinPiece>();
    piece.image = &wedge;
    piece.text = &label;
    piece.labelArm = &Rect(arm);
    return root;
}

// ---- the three feedbacks --------------------------------------------------------------------------

engine::GameObject& BuildEmojiFeedback(engine::Renderer2D& renderer, engine::Scene& scene, engine::Transform* parent) {
    // FeedbackFrame fills this pointer through its last argument, and the lines below use it
    // unchecked.
    engine::GameObject* content = nullptr;
    auto& feedback = FeedbackFrame<EmojiFeedback>(scene, parent, "EmojiFeedback", {300, 300}, content);
    engine::GameObject& picture = engine::ui::CreateUiObject("Emoji", content->GetTransform());
    Rect(picture).Stretch();
    auto& image = picture.AddComponent<engine::ui::Image>();
    // Keeps a picture that is not square from being stretched to the 300 by 300 box.
    image.SetPreserveAspect(true);
    image.SetRaycastTarget(false);
    feedback.image = &image;
    ProceduralArt art(renderer);
    // Relies on the emoji types being numbered from 0 without gaps up to the count. Every picture
    // is drawn when the template is built, and each is stored beside its type.
    for (int i = 0; i < kEmojiTypeCount; ++i) {
        const auto type = static_cast<EmojiType>(i);
        feedback.emojiSprites.push_back({art.Emoji(type, kArtPixels), type});
    }
    return feedback.GetGameObject();
}

// The renderer is unnamed because no art is drawn here, but the parameter stays so that the
// signature matches the other builders.
engine::GameObject& BuildTextFeedback(engine::Renderer2D&, engine::Scene& scene, engine::Transform* parent) {
    engine::GameObject* content = nullptr;
    auto& feedback = FeedbackFrame<TextFeedback>(scene, parent, "TextFeedback", {900, 200}, content);
    feedback.textMesh = &Label("Text", content->GetTransform(), {0, -100}, {900, 180}, 110, palette::kGold, 10);
    return feedback.GetGameObject();
}

engine::GameObject& BuildToastFeedback(engine::Renderer2D& renderer, engine::Scene& scene, engine::Transform* parent) {
    engine::GameObject* content = nullptr;
    auto& feedback = FeedbackFrame<ToastFeedback>(scene, parent, "ToastFeedback", {820, 150}, content);
    auto& pill = content->AddComponent<engine::ui::Image>();
    // A copy of the cream preset: what is not set below keeps the preset's value, and other users
    // of the preset are unaffected. Fill, lip and rim derive from one palette colour, so they
    // change together.
    PanelStyle style = PanelStyle::CreamPanel();
    style.fill = palette::kTextBrown;
    style.lip = engine::Darken(palette::kTextBrown, 0.35f);
    style.rim = engine::Darken(palette::kTextBrown, 0.5f);
    style.radius = 60;
    SetPanelArt(renderer, pill, style);
    // White leaves the art's colours as drawn; only the alpha counts, making the pill slightly
    // see-through.
    pill.SetColor(engine::Color(1, 1, 1, 0.92f));
    pill.SetRaycastTarget(false);
    // The pill's middle would be -75, half of 150, so the text sits 5 units above it.
    feedback.notificationTMP =
        &Label("Notice", content->GetTransform(), {0, -70}, {760, 110}, 54, engine::Color::White(), 0);
    return feedback.GetGameObject();
}

}  // namespace

// ---- registration ---------------------------------------------------------------------------------

void StandardPopups::Register(engine::SceneManager& scenes, PanelService& panels, engine::Renderer2D& renderer) {
    using screenkit::RegisterTemplateOnce;
    RegisterTemplateOnce(scenes, kChangeNamePopupTemplate, renderer, BuildChangeNamePopup);
    RegisterTemplateOnce(scenes, kDailyRewardPopupTemplate, renderer, BuildDailyRewardPopup);
    RegisterTemplateOnce(scenes, kLuckySpinPopupTemplate, renderer, BuildLuckySpinPopup);
    // The slice is a template only: it has no RegisterPanel line below, because it is a part of
    // the wheel and not a panel of its own.
    RegisterTemplateOnce(scenes, LuckySpinPiece::kTemplateName, renderer, BuildLuckySpinPiece);
    RegisterTemplateOnce(scenes, kNoInternetPopupTemplate, renderer, BuildNoInternetPopup);
    RegisterTemplateOnce(scenes, kEmojiFeedbackTemplate, renderer, BuildEmojiFeedback);
    RegisterTemplateOnce(scenes, kTextFeedbackTemplate, renderer, BuildTextFeedback);
    RegisterTemplateOnce(scenes, kToastFeedbackTemplate, renderer, BuildToastFeedback);
    // A string_view does not turn into a std::string implicitly, hence the explicit construction.
    panels.RegisterPanel<ChangeNamePopup>(std::string(kChangeNamePopupTemplate));
    panels.RegisterPanel<DailyRewardPopup>(std::string(kDailyRewardPopupTemplate));
    panels.RegisterPanel<LuckySpinPopup>(std::string(kLuckySpinPopupTemplate));
    panels.RegisterPanel<NoInternetPopup>(std::string(kNoInternetPopupTemplate));
    panels.RegisterPanel<EmojiFeedback>(std::string(kEmojiFeedbackTemplate));
    panels.RegisterPanel<TextFeedback>(std::string(kTextFeedbackTemplate));
    panels.RegisterPanel<ToastFeedback>(std::string(kToastFeedbackTemplate));
}

void RegisterStandardPopups(engine::SceneManager& scenes, PanelService& panels, engine::Renderer2D& renderer) {
    StandardPopups::Register(scenes, panels, renderer);
}

}  // namespace vorel
