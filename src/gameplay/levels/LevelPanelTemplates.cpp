/*
 * Builds two pieces of level UI in code: a header, registered as a scene template, and a canvas
 * layer put straight under a level's root. They meet only through the template's name: the layer's
 * handler is given kHeaderText, so Register has to run on the scene manager before a header can be
 * made by that name. The frame sprite is drawn once and shared by the headers made from the
 * template.
 */
#include "gameplay/levels/LevelPanelTemplates.hpp"

#include <memory>
#include <optional>
#include <string>

#include "core/art/Palette.hpp"
#include "core/art/ProceduralArt.hpp"
#include "engine/scene/GameObject.hpp"
#include "engine/scene/Scene.hpp"
#include "engine/scene/SceneManager.hpp"
#include "engine/ui/Canvas.hpp"
#include "engine/ui/CanvasGroup.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/RectTransform.hpp"
#include "engine/ui/Text.hpp"
#include "engine/ui/UiFactory.hpp"
#include "gameplay/levels/LevelCanvasHandler.hpp"
#include "gameplay/levels/LevelHeaderText.hpp"
#include "ui/animations/HoldPanelExtension.hpp"
#include "ui/tutorials/HandTutorialTemplates.hpp"

namespace vorel {

namespace {

constexpr int kHeaderFontSize = 64;
constexpr float kHeaderOutline = 6.0f;

engine::GameObject& BuildHeader(const engine::ui::Sprite& frame, engine::Scene& scene, engine::Transform* parent) {
    engine::GameObject& root = scene.CreateGameObject("LevelHeaderText", parent);
    auto& rect = root.AddComponent<engine::ui::RectTransform>();
    // Placed from the top of the safe area: a header stands above the board.
    rect.SetAnchors({0.5f, 1.0f}, {0.5f, 1.0f});
    // With both anchors on one point the size delta is the size itself, so the root is a bare
    // point; the frame and the text come from the bubble under it.
    rect.SetSizeDelta({0.0f, 0.0f});
    rect.SetLocalScale({0.0f, 0.0f, 0.0f});  // popped in from nothing
    root.AddComponent<engine::ui::CanvasGroup>();
    root.AddComponent<HoldPanelExtension>();
    const auto bubble = HandTutorialTemplates::BuildTextBubble(root.GetTransform(), frame, engine::Color::White(),
                                                               kHeaderOutline, kHeaderFontSize);
    auto& header = root.AddComponent<LevelHeaderText>();
    header.textArea = *bubble.area;
    header.textMesh = *bubble.text;
    return root;
}

}  // namespace

void LevelPanelTemplates::Register(engine::SceneManager& scenes, engine::Renderer2D& renderer) {
    // A repeated call keeps the first template, together with the renderer it captured.
    if (scenes.HasTemplate(kHeaderText)) return;
    // Held by shared pointer, so copies of the factory use the same sprite; an empty optional
    // means it is not drawn yet.
    auto frame = std::make_shared<std::optional<engine::ui::Sprite>>();
    // The factory keeps this raw pointer and uses it when the first header is made, so the
    // renderer must live at least until then.
    engine::Renderer2D* r = &renderer;
    scenes.RegisterTemplate(std::string(kHeaderText),
                            [frame, r](engine::Scene& scene, engine::Transform* parent) -> engine::GameObject& {
                                if (!*frame)
                                    *frame = engine::ui::Sprite(ProceduralArt(*r).Panel(PanelStyle::OrangeButton()));
                                return BuildHeader(**frame, scene, parent);
                            });
}

void LevelPanelTemplates::AddLevelCanvas(engine::GameObject& levelRoot) {
    engine::Scene& scene = levelRoot.GetScene();
    engine::GameObject& layer = scene.CreateGameObject("LevelCanvas", &levelRoot.GetTransform());
    layer.AddComponent<engine::ui::RectTransform>();
    auto& canvas = layer.AddComponent<engine::ui::Canvas>();
    canvas.SetIdentifier("LevelCanvas");
    canvas.SetSortOrder(kCanvasSortOrder);
    auto& group = layer.AddComponent<engine::ui::CanvasGroup>();
    // A layer of texts: the board under it keeps the fingers.
    group.SetBlocksRaycasts(false);
    engine::GameObject& safeArea = engine::ui::CreateUiObject("SafeArea", layer.GetTransform());
    safeArea.GetComponent<engine::ui::RectTransform>()->Stretch();
    // Added last, so the canvas, the group and the safe area already exist when the handler is
    // created.
    layer.AddComponent<LevelCanvasHandler>().textHeadPrefab = std::string(kHeaderText);
}

}  // namespace vorel
