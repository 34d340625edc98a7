/*
 * Builds in code the objects the framework needs in a scene: templates registered by name, the
 * injector object with its installers, and the loading screen. The templates are builder functions
 * that the scene manager keeps and runs later, while the other two are built at once in the scene
 * given. The injector's components know the templates by name alone, so registration must come
 * before anything instantiates them. Pictures are drawn by the procedural art classes at the pixel
 * sizes asked for here, and the loading screen takes its logo, title and caption measures from
 * LoadingPanelTemplate.
 */
#include "app/FrameworkScenes.hpp"

#include <string>

#include "app/FrameworkEngineInstaller.hpp"
#include "app/FrameworkNeighbours.hpp"
#include "core/art/FruitPieceTheme.hpp"
#include "core/art/Palette.hpp"
#include "core/art/ProceduralArt.hpp"
#include "core/art/SplashArt.hpp"
#include "engine/runtime/Engine.hpp"
#include "engine/scene/GameObject.hpp"
#include "engine/scene/Scene.hpp"
#include "engine/scene/SceneManager.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/Canvas.hpp"
#include "engine/ui/CanvasGroup.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/RectMask2D.hpp"
#include "engine/ui/RectTransform.hpp"
#include "engine/ui/Text.hpp"
#include "engine/ui/UiFactory.hpp"
#include "framework/loading/LoadingSceneHandler.hpp"
#include "framework/loading/ProgressBar.hpp"
#include "framework/loading/ProgressBarShineEffect.hpp"
#include "framework/popups/VorelPopupHandlerInstaller.hpp"
#include "framework/popups/VorelPopupTemplate.hpp"
#include "framework/startup/SdkObjectCreator.hpp"
#include "framework/startup/UpdatePopup.hpp"
#include "framework/startup/VorelFrameworkHandler.hpp"
#include "framework/startup/VorelFrameworkInjector.hpp"
#include "framework/startup/VorelFrameworkInjectorInstaller.hpp"
#include "framework/startup/VorelFrameworkInstaller.hpp"
#include "ui/widgets/LoadingPanelTemplate.hpp"

namespace vorel {

namespace {

// Canvas units of the 1080 x 1920 reference screen.
constexpr float kBarWidth = 700.0f;
constexpr float kBarHeight = 76.0f;
constexpr float kShineWidth = 120.0f;
// Already negative, so it is used as it stands: 1480 of 1920 units down leaves 440 to the bottom
// of the reference screen.
constexpr float kBarFromTop = -1480.0f;  // y up: below the top
// The splash's logo is the size of the loading panel's at rest, at the same place.
constexpr int kLogoPixels = static_cast<int>(LoadingPanelTemplate::kLogoSide * LoadingPanelTemplate::kLogoScale);
// A positive distance, unlike kBarFromTop: each use negates it, because y grows upwards.
constexpr float kLogoFromTop = LoadingPanelTemplate::kLogoFromTop;
constexpr engine::Color kDim{0.12f, 0.07f, 0.03f, 0.7f};

// The object must already have a RectTransform, as those from CreateUiObject do; the pointer is
// dereferenced without a test.
engine::ui::RectTransform& Rect(engine::GameObject& o) {
    return *o.GetComponent<engine::ui::RectTransform>();
}

// For pictures that are only looked at: with the raycast target off, they do not catch touches
// meant for something else.
engine::ui::Image& Picture(engine::GameObject& object, engine::Texture texture) {
    auto& image = object.AddComponent<engine::ui::Image>();
    image.SetSprite(engine::ui::Sprite(std::move(texture)));
    image.SetRaycastTarget(false);
    return image;
}

// Has the shape of a template builder: makes its root under the given parent and returns it, so it
// can be registered directly.
engine::GameObject& BuildHandler(engine::Scene& scene, engine::Transform* parent) {
    engine::GameObject& root = scene.CreateGameObject("VorelFrameworkHandler", parent);
    root.AddComponent<VorelFrameworkHandler>();
    return root;
}

engine::GameObject& BuildProgressionSdk(engine::Scene& scene, engine::Transform* parent) {
    engine::GameObject& root = scene.CreateGameObject("ProgressionAnalyticsSdk", parent);
    root.AddComponent<SdkObjectCreator>();
    return root;
}

// A dimmed screen, a cream card with the message and an orange update button.
engine::GameObject& BuildUpdatePopup(engine::Renderer2D& renderer, engine::Scene& scene, engine::Transform* parent) {
    engine::GameObject& root = scene.CreateGameObject("UpdatePopup", parent);
    // A plain scene object gets its RectTransform here, before it is stretched; the children below
    // come from the UI factory, which gives them one.
    root.AddComponent<engine::ui::RectTransform>().Stretch();
    auto& popup = root.AddComponent<UpdatePopup>();
    engine::GameObject& dim = engine::ui::CreateUiObject("Background", root.GetTransform());
    Rect(dim).Stretch();
    auto& shade = dim.AddComponent<engine::ui::Image>();
    shade.SetColor(kDim);
    shade.SetRaycastTarget(true);  // nothing under the popup takes a finger
    // The popup finds its parts through its fields, not by name. Each is set as soon as the part
    // exists, and a part left out here would leave its field unset.
    popup.background = shade;

    ProceduralArt art(renderer);
    // 960 is half the reference height of 1920, which places the card in the middle of the screen.
    engine::GameObject& card = engine::ui::CreateFromTop("Content", root.GetTransform(), {0, -960}, {880, 760});
    auto& face = card.AddComponent<engine::ui::Image>();
    face.SetSprite(art.Panel(PanelStyle::CreamPanel()));
    // Sliced keeps the rounded corners at their drawn size while the middle stretches to 880 x
    // 760.
    face.SetType(engine::ui::ImageType::Sliced);
    popup.popupContent = card;
    engine::ui::CreateLabel("Title", card.GetTransform(), {0, -110}, {800, 120}, 80, engine::Color::White(), 6,
                            palette::kTextBrown)
        .SetText("UPDATE");
    auto& message = engine::ui::CreateLabel("Message", card.GetTransform(), {0, -330}, {760, 260}, 46,
                                            palette::kTextBrown, 0, palette::kTextBrown);
    // The label is left with its placeholders in it. The popup receives the label as content and
    // the store's name for this platform as storeText.
    message.SetText("A new version of {0} ({1}) is out.\nUpdate it from {2} to keep playing.");
    popup.content = message;
    popup.storeText = VorelPlatformSpecificString("the App Store", "Google Play");

    engine::GameObject& buttonObject =
        engine::ui::CreateFromTop("UpdateButton", card.GetTransform(), {0, -600}, {560, 160});
    auto& buttonFace = buttonObject.AddComponent<engine::ui::Image>();
    buttonFace.SetSprite(art.Panel(PanelStyle::OrangeButton()));
    buttonFace.SetType(engine::ui::ImageType::Sliced);
    auto& button = buttonObject.AddComponent<engine::ui::Button>();
    // The button reacts through its own face: the Scale transition needs no second picture for the
    // pressed state.
    button.SetTargetGraphic(&buttonFace);
    button.SetTransition(engine::ui::Transition::Scale);
    engine::ui::CreateLabel("Label", buttonObject.GetTransform(), {0, -70}, {520, 110}, 64, engine::Color::White(), 6,
                            palette::kTextBrown)
        .SetText("UPDATE NOW");
    popup.updateButton = button;
    return root;
}

}  // namespace

void RegisterFrameworkTemplates(engine::Engine& engine) {
    engine::SceneManager& scenes = engine.Scenes();
    // The three are registered together, so finding the first one stands for all. A new template
    // belongs below this test, with the others.
    if (scenes.HasTemplate(kFrameworkHandlerTemplate)) return;
    // The popup's builder runs long after this call, so it keeps a pointer to the renderer, which
    // must live as long as the template is used.
    engine::Renderer2D* renderer = &engine.Renderer();
    scenes.RegisterTemplate(std::string(kFrameworkHandlerTemplate), BuildHandler);
    scenes.RegisterTemplate(std::string(kProgressionSdkTemplate), BuildProgressionSdk);
    scenes.RegisterTemplate(std::string(kUpdatePopupTemplate),
                            [renderer](engine::Scene& scene, engine::Transform* parent) -> engine::GameObject& {
                                // The wrapper adds the renderer that BuildUpdatePopup needs beyond
                                // the scene and parent a template builder is given.
                                return BuildUpdatePopup(*renderer, scene, parent);
                            });
}

void AddFrameworkInjector(engine::Scene& scene, engine::Engine& engine, const std::filesystem::path& settingsFile,
                          VorelFrameworkInstaller::Neighbours neighbours) {
    engine::GameObject& object = scene.CreateGameObject("VorelFrameworkInjector");
    object.AddComponent<VorelFrameworkInjector>();
    object.AddComponent<FrameworkEngineInstaller>(engine, settingsFile);
    object.AddComponent<VorelFrameworkInjectorInstaller>(std::string(kFrameworkHandlerTemplate),
                                                         std::string(kProgressionSdkTemplate));
    object.AddComponent<VorelFrameworkInstaller>(ServerRequestHandler{}, std::move(neighbours));
    auto& popups = object.AddComponent<VorelPopupHandlerInstaller>();
    // Ties the popup's type to its template name; the name must match the one used in
    // RegisterFrameworkTemplates.
    popups.popupHandlerSettings.popupTemplates.push_back(
        VorelPopupTemplate::Of<UpdatePopup>(std::string(kUpdatePopupTemplate)));
}

void BuildLoadingScreen(engine::Scene& scene, engine::Engine& engine, std::string_view sceneToLoad) {
    engine::Renderer2D& renderer = engine.Renderer();
    SplashArt splash(renderer);
    ProceduralArt art(renderer);

    engine::ui::Canvas& canvas = engine::ui::CreateCanvas(scene, "LoadingCanvas", kLoadingCanvasSortOrder);
    engine::GameObject& screen = engine::ui::CreateUiObject("LoadingScreen", canvas.GetTransform());
    Rect(screen).Stretch();
    // The group sits on the screen object, and everything below is created under that object, so
    // one alpha value covers the backdrop, texts and bar together.
    screen.AddComponent<engine::ui::CanvasGroup>();
    // The name is copied into a string of its own, because the view passed in may not outlive this
    // call.
    screen.AddComponent<LoadingSceneHandler>(engine.GetTime(), std::string(sceneToLoad));

    engine::GameObject& backdrop = engine::ui::CreateUiObject("Backdrop", screen.GetTransform());
    Rect(backdrop).Stretch();
    // Drawn at half the reference size in each direction, a quarter of the pixels, and stretched
    // over the screen.
    Picture(backdrop, splash.Backdrop(540, 960));
    // The title over the logo (the largest fruit with two small ones at its sides), and the caption
    // over the bar, where the loading panel that follows has its own: the fade from one to the
    // other keeps the title and the caption still and gives the fruit its face.
    const FruitPieceTheme& fruit = FruitPieceTheme::Instance();
    // Pieces are counted from zero, so with 11 pieces the largest is number 10. The side fruits
    // below use the fixed numbers 1 and 3, so the theme needs at least four pieces.
    const int largest = fruit.PieceCount() - 1;
    engine::ui::CreateLabel("Title", screen.GetTransform(), {0, -LoadingPanelTemplate::kTitleFromTop}, {1000, 170},
                            LoadingPanelTemplate::kTitleFontSize, engine::Color::White(), 10, palette::kTextBrown)
        .SetText(engine.Options().Product.Name);
    // The texture is drawn at the same size as its rectangle, so at the reference resolution one
    // pixel covers one canvas unit.
    Picture(engine::ui::CreateFromTop("Logo", screen.GetTransform(), {0, -kLogoFromTop}, {kLogoPixels, kLogoPixels}),
            art.Piece(fruit, largest, kLogoPixels));
    // The side fruits hang 140 and 160 units lower than the logo and differ in size, so the group
    // is not symmetric.
    Picture(engine::ui::CreateFromTop("LogoLeft", screen.GetTransform(), {-300, -(kLogoFromTop + 140)}, {190, 190}),
            art.Piece(fruit, 1, 190));
    Picture(engine::ui::CreateFromTop("LogoRight", screen.GetTransform(), {300, -(kLogoFromTop + 160)}, {170, 170}),
            art.Piece(fruit, 3, 170));

    engine::GameObject& bar =
        engine::ui::CreateFromTop("ProgressBar", screen.GetTransform(), {0, kBarFromTop}, {kBarWidth, kBarHeight});
    Picture(bar, splash.BarTrack(static_cast<int>(kBarWidth), static_cast<int>(kBarHeight)));
    auto& progress = bar.AddComponent<ProgressBar>(engine.GetTime());
    engine::GameObject& fill = engine::ui::CreateUiObject("Fill", bar.GetTransform());
    Rect(fill).Stretch();
    auto& filler = Picture(fill, splash.BarFill(static_cast<int>(kBarWidth), static_cast<int>(kBarHeight)));
    // A filled image shows a part of its texture without squeezing it: growing from the left, an
    // amount of 0.25 shows the first 175 of the 700 units.
    filler.SetType(engine::ui::ImageType::Filled);
    filler.SetFillMethod(engine::ui::FillMethod::Horizontal);
    filler.SetFillOrigin(engine::ui::OriginHorizontal::Left);
    // Starts empty, so that no full bar shows before the first progress arrives.
    filler.SetFillAmount(0);
    progress.filler = filler;
    // The highlight sweeps inside the bar only.
    engine::GameObject& mask = engine::ui::CreateUiObject("ShineMask", bar.GetTransform());
    Rect(mask).Stretch();
    // The mask is an object of its own inside the bar, so it clips the highlight and leaves the
    // track, the fill and their edges alone.
    mask.AddComponent<engine::ui::RectMask2D>();
    // Half the bar's height down, 38 of 76 units, centres the highlight vertically in the mask.
    engine::GameObject& shine =
        engine::ui::CreateFromTop("Shine", mask.GetTransform(), {0, -kBarHeight / 2}, {kShineWidth, kBarHeight});
    Picture(shine, splash.BarShine(static_cast<int>(kShineWidth), static_cast<int>(kBarHeight)));
    shine.AddComponent<ProgressBarShineEffect>(engine.GetTime());
    engine::ui::CreateLabel("Loading", screen.GetTransform(), {0, -LoadingPanelTemplate::kCaptionFromTop}, {800, 90},
                            LoadingPanelTemplate::kCaptionFontSize, engine::Color::White(), 5, palette::kTextBrown)
        .SetText("Loading...");
}

}  // namespace vorel
