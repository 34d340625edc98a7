#include "ui/widgets/ScreenKit.hpp"

#include "engine/render/Renderer2D.hpp"
#include "ui/widgets/TextController.hpp"

namespace vorel::screenkit {

engine::ui::RectTransform& Rect(engine::GameObject& object) {
    return *object.GetComponent<engine::ui::RectTransform>();
}

engine::GameObject& Place(const char* name, engine::Transform& parent, engine::Vector2 fromTop, engine::Vector2 size) {
    return engine::ui::CreateFromTop(name, parent, fromTop, size);
}

engine::ui::Text& Label(const char* name, engine::Transform& parent, engine::Vector2 fromTop, engine::Vector2 size,
                        int fontSize, engine::Color color, float outline) {
    return engine::ui::CreateLabel(name, parent, fromTop, size, fontSize, color, outline, palette::kTextBrown);
}

TextController& ControlledLabel(const char* name, engine::Transform& parent, engine::Vector2 fromTop,
                                engine::Vector2 size, int fontSize, engine::Color color, float outline) {
    engine::ui::Text& text = Label(name, parent, fromTop, size, fontSize, color, outline);
    return text.GetGameObject().AddComponent<TextController>();
}

void SetPanelArt(engine::Renderer2D& renderer, engine::ui::Image& image, const PanelStyle& style) {
    ProceduralArt art(renderer);
    image.SetSprite(art.Panel(style));
    image.SetType(engine::ui::ImageType::Sliced);
}

engine::ui::Image& PanelImage(engine::Renderer2D& renderer, const char* name, engine::Transform& parent,
                              engine::Vector2 fromTop, engine::Vector2 size, const PanelStyle& style) {
    auto& image = Place(name, parent, fromTop, size).AddComponent<engine::ui::Image>();
    SetPanelArt(renderer, image, style);
    image.SetRaycastTarget(false);
    return image;
}

engine::ui::Image& Icon(engine::Renderer2D& renderer, const char* name, engine::Transform& parent,
                        engine::Vector2 fromTop, float side, IconKind kind, engine::Color tint) {
    auto& image = Place(name, parent, fromTop, {side, side}).AddComponent<engine::ui::Image>();
    ProceduralArt art(renderer);
    image.SetSprite(art.Icon(kind, static_cast<int>(side)));
    image.SetPreserveAspect(true);
    image.SetRaycastTarget(false);
    image.SetColor(tint);
    return image;
}

engine::ui::Image& Stretched(const char* name, engine::Transform& parent) {
    engine::GameObject& object = engine::ui::CreateUiObject(name, parent);
    Rect(object).Stretch();
    return object.AddComponent<engine::ui::Image>();
}

engine::GameObject& FadingRoot(engine::Scene& scene, engine::Transform* parent, const char* name) {
    engine::GameObject& root = scene.CreateGameObject(name, parent);
    root.AddComponent<engine::ui::RectTransform>().Stretch();
    root.AddComponent<engine::ui::CanvasGroup>();
    auto& fade = root.AddComponent<FadePanelExtension>();
    fade.GetSettings().appearDuration = kAppearSeconds;
    fade.GetSettings().disappearDuration = kDisappearSeconds;
    return root;
}

PanelStyle InsetStyle() {
    PanelStyle inset = PanelStyle::CreamPanel();
    inset.fill = palette::kCreamLip;
    inset.lip = palette::kCreamRim;
    inset.dropShadow = false;
    return inset;
}

}  // namespace vorel::screenkit
