/*
 * Builds the loading panel's object tree in code and registers it as a template. Register hands
 * the builder to the scene manager and ties the LoadingPanel type to the same name in the panel
 * service. When the builder runs, it makes the root with its mask, then the backdrop, the two
 * rings and a content group holding logo, title and caption. The panel component comes last,
 * because it is given the logo and the content's fade. The mask drives the backdrop and rings,
 * while the content fades separately.
 */
#include "ui/widgets/LoadingPanelTemplate.hpp"

#include <string>

#include "core/art/FruitPieceTheme.hpp"
#include "core/art/Palette.hpp"
#include "core/art/ProceduralArt.hpp"
#include "core/common/VorelProduct.hpp"
#include "engine/render/Renderer2D.hpp"
#include "engine/scene/GameObject.hpp"
#include "engine/scene/Scene.hpp"
#include "engine/scene/SceneManager.hpp"
#include "engine/ui/CanvasGroup.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/RectTransform.hpp"
#include "engine/ui/Text.hpp"
#include "engine/ui/UiFactory.hpp"
#include "ui/animations/FadePanelExtension.hpp"
#include "ui/animations/MaskFadePanelExtension.hpp"
#include "ui/panels/LoadingPanel.hpp"
#include "ui/panels/PanelService.hpp"
#include "ui/widgets/ScreenKit.hpp"
#include "ui/widgets/TextController.hpp"

namespace vorel {

namespace {

// Canvas units of the 1080 x 1920 reference screen.
constexpr float kRingSide = 640.0f;
// Texture pixels: sharp on a 1080-wide screen at the rings' and the logo's size.
constexpr int kArtPixels = 512;
// The rings share the logo's centre, so moving the logo in the header moves them with it.
constexpr float kRingCentreFromTop = LoadingPanelTemplate::kLogoFromTop;
constexpr engine::Color kBackdropTop = engine::Color::FromHex(0xFFC46B);
constexpr engine::Color kBackdropBottom = engine::Color::FromHex(0xFF8A3D);
// The biggest fruit: the one every run aims for.
constexpr int kLogoPiece = 10;

using screenkit::Rect;
using screenkit::Stretched;

// Makes a square image whose centre is fromTop units below the parent's top centre; the sign is
// flipped because y points up. The image ignores taps, which leaves them to the backdrop.
engine::ui::Image& Centred(const char* name, engine::Transform& parent, float fromTop, float side,
                           engine::Texture texture) {
    engine::GameObject& object = engine::ui::CreateFromTop(name, parent, {0, -fromTop}, {side, side});
    auto& image = object.AddComponent<engine::ui::Image>();
    image.SetSprite(std::move(texture));
    image.SetPreserveAspect(true);
    image.SetRaycastTarget(false);
    return image;
}

// Matches screenkit::TemplateBuilder, so it can be registered as a plain function pointer. It
// returns the root, which belongs to the scene.
engine::GameObject& BuildLoadingPanel(engine::Renderer2D& renderer, engine::Scene& scene, engine::Transform* parent) {
    ProceduralArt art(renderer);
    engine::GameObject& root = scene.CreateGameObject("LoadingPanel", parent);
    root.AddComponent<engine::ui::RectTransform>().Stretch();
    root.AddComponent<engine::ui::CanvasGroup>();
    auto& mask = root.AddComponent<MaskFadePanelExtension>();

    // The backdrop fades in over whatever is there and takes every finger while it does.
    engine::ui::Image& backdrop = Stretched("Background", root.GetTransform());
    backdrop.SetSprite(art.VerticalGradient(kBackdropTop, kBackdropBottom, 256));
    // Starts fully transparent; the gradient's own colours show as the alpha rises, since the tint
    // is white.
    backdrop.SetColor(engine::Color::White().WithAlpha(0));
    backdrop.SetRaycastTarget(true);

    engine::ui::Image& ring = Centred("LoadingImage", root.GetTransform(), kRingCentreFromTop, kRingSide,
                                      art.Ring(palette::kCream, kArtPixels, 0.18f));
    engine::ui::Image& coloredRing = Centred("ColoredLoadingImage", root.GetTransform(), kRingCentreFromTop, kRingSide,
                                             art.Ring(palette::kOrangeDark, kArtPixels, 0.08f));
    // The coloured ring starts invisible over the cream one, which is visible from the start.
    coloredRing.SetColor(engine::Color::White().WithAlpha(0));
    auto& settings = mask.GetSettings();
    // The mask animates just the images it is given here, so a replaced ring or backdrop must be
    // handed over again.
    settings.loadingImage = ring;
    settings.coloredLoadingImage = coloredRing;
    settings.backgroundImage = backdrop;

    // The logo and the words come and go with a fade of their own, inside the mask's timeline.
    engine::GameObject& content = engine::ui::CreateUiObject("Content", root.GetTransform());
    Rect(content).Stretch();
    // A second canvas group under the root's lets the content fade without touching the rings or
    // the backdrop.
    content.AddComponent<engine::ui::CanvasGroup>();
    auto& fade = content.AddComponent<FadePanelExtension>();
    fade.GetSettings().appearDuration = 0.3f;
    // The content waits 0.2 s and then fades for 0.3 s, so it is gone 0.5 s after the panel starts
    // to leave.
    fade.GetSettings().disappearDelay = 0.2f;
    fade.GetSettings().disappearDuration = 0.3f;

    engine::ui::Image& logo =
        Centred("Logo", content.GetTransform(), LoadingPanelTemplate::kLogoFromTop, LoadingPanelTemplate::kLogoSide,
                art.Piece(FruitPieceTheme::Instance(), kLogoPiece, kArtPixels));
    // At rest the 760 unit logo shows at 760 x 0.6 = 456 units, which fits within the 640 unit
    // rings around it.
    Rect(logo.GetGameObject()).SetLocalScale({LoadingPanelTemplate::kLogoScale, LoadingPanelTemplate::kLogoScale, 1});
    // The face is a stretched child of the logo, so it follows the logo's scale and needs no
    // animation of its own.
    engine::GameObject& face = engine::ui::CreateUiObject("Face", logo.GetGameObject().GetTransform());
    Rect(face).Stretch();
    auto& faceImage = face.AddComponent<engine::ui::Image>();
    faceImage.SetSprite(art.Face(FaceExpression::Happy, kArtPixels));
    faceImage.SetRaycastTarget(false);

    // Title and caption hang under the content, so they fade together with the logo.
    screenkit::Label("Title", content.GetTransform(), {0, -LoadingPanelTemplate::kTitleFromTop}, {1000, 170},
                     LoadingPanelTemplate::kTitleFontSize, engine::Color::White(), 10)
        .SetText(VorelProduct().Name);
    screenkit::Label("Caption", content.GetTransform(), {0, -LoadingPanelTemplate::kCaptionFromTop}, {800, 90},
                     LoadingPanelTemplate::kCaptionFontSize, engine::Color::White(), 5)
        .SetText("Loading...");

    auto& panel = root.AddComponent<LoadingPanel>();
    panel.hasLogo = true;
    // The panel keeps a pointer to the logo's rectangle, which is in the same tree under the root.
    panel.logo = &Rect(logo.GetGameObject());
    // Lets the panel run the content's fade, which sits on a child object and not on the root.
    panel.extensions.emplace_back(&fade);
    return root;
}

}  // namespace

void LoadingPanelTemplate::Register(engine::SceneManager& scenes, PanelService& panels, engine::Renderer2D& renderer) {
    screenkit::RegisterTemplateOnce(scenes, kTemplateName, renderer, BuildLoadingPanel);
    // The name must be the one registered above, as it is what links the panel type to its
    // template.
    panels.RegisterPanel<LoadingPanel>(std::string(kTemplateName));
}

}  // namespace vorel
