/*
 * Builds the hand and text tutorials in code and registers them with the scene manager by name.
 * Register stores one builder per name; running a builder draws the shared pictures if no earlier
 * one has, then calls BuildHand or BuildText. Those make a transparent root, its children and the
 * tutorial component, and hand the component its references. Prefabs pairs the tutorial classes
 * with the same names, so the two lists have to stay in step.
 */
#include "ui/tutorials/HandTutorialTemplates.hpp"

#include <memory>
#include <optional>
#include <type_traits>

#include "core/art/Palette.hpp"
#include "core/art/ProceduralArt.hpp"
#include "core/art/TutorialArt.hpp"
#include "engine/render/Renderer2D.hpp"
#include "engine/scene/GameObject.hpp"
#include "engine/scene/Scene.hpp"
#include "engine/scene/SceneManager.hpp"
#include "engine/ui/CanvasGroup.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/RectTransform.hpp"
#include "engine/ui/Text.hpp"
#include "engine/ui/UiFactory.hpp"
#include "engine/ui/layout/ContentSizeFitter.hpp"
#include "ui/animations/HoldPanelExtension.hpp"
#include "ui/tutorials/EightSlideHandTutorial.hpp"
#include "ui/tutorials/FigureEightAnimation.hpp"
#include "ui/tutorials/HeaderTextTutorial.hpp"
#include "ui/tutorials/SlideHandTutorial.hpp"
#include "ui/tutorials/TapAndHoldHandTutorial.hpp"
#include "ui/tutorials/TapHandTutorial.hpp"
#include "ui/tutorials/TextTutorial.hpp"

namespace vorel {

namespace {

constexpr int kRingPixels = 128;
constexpr engine::Color kRingColor = engine::Color::FromHex(0xFFFFFF);
constexpr int kBubbleFontSize = 48;

// Drawn once, on the first template built.
struct Art {
    engine::Texture hand, shadow, ring;
    engine::NineSlice bubble;
};

// The object must have a RectTransform, as the pointer is dereferenced untested; here it is called
// on objects from Root and CreateUiObject.
engine::ui::RectTransform& Rect(engine::GameObject& o) {
    return *o.GetComponent<engine::ui::RectTransform>();
}

engine::GameObject& Root(engine::Scene& scene, engine::Transform* parent, std::string name) {
    engine::GameObject& root = scene.CreateGameObject(std::move(name), parent);
    // The root is a point without size. Hand and bubble both hang from it, so placing the panel
    // moves them together.
    root.AddComponent<engine::ui::RectTransform>().SetSizeDelta({0.0f, 0.0f});
    // Transparent until the appearance fades it in.
    root.AddComponent<engine::ui::CanvasGroup>().SetAlpha(0.0f);
    // Holds the panel's own disappearance open, so that the object isn't destroyed before the
    // fade-out has been seen.
    root.AddComponent<HoldPanelExtension>();
    return root;
}

engine::ui::Image& Picture(engine::Transform& parent, const char* name, const engine::Texture& texture) {
    engine::GameObject& object = engine::ui::CreateUiObject(name, parent);
    auto& image = object.AddComponent<engine::ui::Image>();
    engine::ui::Sprite sprite(texture);
    // The pivot travels with the sprite: UpdateImage later copies it from the hand's sprite to the
    // rects of hand and shadow.
    sprite.pivot = TutorialArt::kFingertip;
    image.SetSprite(sprite);
    // The pictures lie over the controls they point at, so they must not catch the touches meant
    // for those.
    image.SetRaycastTarget(false);
    return image;
}

// The hand, its shadow (behind it) and the ring of a hold (behind both) under a container; the
// tutorial's SetDefaults sizes and pivots the pictures.
template <class T>
T& BuildHand(engine::Scene& scene, engine::Transform* parent, const char* name, const Art& art, bool withRing) {
    engine::GameObject& root = Root(scene, parent, name);
    engine::GameObject& container = engine::ui::CreateUiObject("HandContainer", root.GetTransform());
    Rect(container).SetSizeDelta({0.0f, 0.0f});
    engine::ui::Image* ring = nullptr;
    if (withRing) {
        // Siblings are drawn in the order they are made, so moving these blocks around would
        // change which picture covers which.
        ring = &Picture(container.GetTransform(), "Circle", art.ring);
        // With no size the ring is invisible until something enlarges it, although its colour is
        // already nearly opaque.
        Rect(ring->GetGameObject()).SetSizeDelta({0.0f, 0.0f});
        ring->SetColor(kRingColor.WithAlpha(0.9f));
    }
    engine::ui::Image& shadow = Picture(container.GetTransform(), "Shadow", art.shadow);
    // Opacity and offset start at the resting values, the same opacity that ShowHand restores.
    shadow.SetColor(engine::Color::Black().WithAlpha(BaseHandTutorial::kShadowAlpha));
    Rect(shadow.GetGameObject()).SetAnchoredPosition(BaseHandTutorial::kShadowRestOffset);
    engine::ui::Image& hand = Picture(container.GetTransform(), "Hand", art.hand);
    // The bubble hangs from the root and not from the container, so scaling or moving the hand
    // leaves the text alone.
    const auto bubble = HandTutorialTemplates::BuildTextBubble(root.GetTransform(), art.bubble, palette::kTextBrown,
                                                               0.0f, kBubbleFontSize);
    T& tutorial = root.AddComponent<T>();
    // Both images have to be set before UpdateImage can do its work: if SetDefaults runs without
    // them, the pictures keep their size and pivot.
    tutorial.handImage = hand;
    tutorial.shadowImage = shadow;
    tutorial.handContainer = Rect(container);
    tutorial.textArea = *bubble.area;
    tutorial.textMesh = *bubble.text;
    // The ring is dereferenced here, so this class must be built with withRing true. The test has
    // to be if constexpr, because a class such as EightSlideHandTutorial has no circleImage and a
    // plain if would not compile.
    if constexpr (std::is_same_v<T, TapAndHoldHandTutorial>) tutorial.circleImage = *ring;
    // Placed on the container, the path carries hand and shadow together while the root and its
    // bubble stay put. EightSlideHandTutorial finds it there by searching its children.
    if constexpr (std::is_same_v<T, EightSlideHandTutorial>) container.AddComponent<FigureEightAnimation>();
    return tutorial;
}

template <class T>
T& BuildText(engine::Scene& scene, engine::Transform* parent, const char* name, const Art& art) {
    engine::GameObject& root = Root(scene, parent, name);
    const auto bubble = HandTutorialTemplates::BuildTextBubble(root.GetTransform(), art.bubble, palette::kTextBrown,
                                                               0.0f, kBubbleFontSize);
    // Popped in from nothing.
    Rect(root).SetLocalScale({0.0f, 0.0f, 0.0f});
    // There is no hand here, so T needs no more than the textArea and textMesh members that it
    // gets from BaseTextPanel.
    T& tutorial = root.AddComponent<T>();
    tutorial.textArea = *bubble.area;
    tutorial.textMesh = *bubble.text;
    return tutorial;
}

}  // namespace

HandTutorialTemplates::TextBubble HandTutorialTemplates::BuildTextBubble(engine::Transform& parent,
                                                                         const engine::ui::Sprite& frame,
                                                                         engine::Color textColor, float outline,
                                                                         int fontSize) {
    engine::GameObject& areaObject = engine::ui::CreateUiObject("TextArea", parent);
    auto& area = areaObject.AddComponent<engine::ui::Image>();
    area.SetSprite(frame);
    // Slicing keeps the frame's corners at their own size however large the bubble grows.
    area.SetType(engine::ui::ImageType::Sliced);
    area.SetRaycastTarget(false);
    // The text is a child of the area, yet sizes flow the other way: the fitter sizes the text to
    // its content, and BaseTextPanel then sizes the area from the text.
    engine::GameObject& textObject = engine::ui::CreateUiObject("Text", areaObject.GetTransform());
    auto& text = textObject.AddComponent<engine::ui::Text>();
    text.SetFontSize(fontSize);
    text.SetBold(true);
    text.SetColor(textColor);
    // A width of 0, as the hand and text tutorials pass, leaves the outline colour without effect.
    text.SetOutlineWidth(outline);
    text.SetOutlineColor(palette::kTextBrown);
    // Lines don't wrap, so the preferred width grows with the longest line; a long text needs its
    // own line breaks.
    text.SetHorizontalOverflow(engine::ui::HorizontalWrapMode::Overflow);
    text.SetAlignment(engine::ui::TextAnchor::MiddleCenter);
    text.SetRaycastTarget(false);
    auto& fitter = textObject.AddComponent<engine::ui::ContentSizeFitter>();
    fitter.SetHorizontalFit(engine::ui::ContentSizeFitter::FitMode::PreferredSize);
    fitter.SetVerticalFit(engine::ui::ContentSizeFitter::FitMode::PreferredSize);
    // Hidden until a text that isn't blank is set, so a panel without text never shows an empty
    // bubble.
    areaObject.SetActive(false);
    // The scene objects own both components; the pointers hold only as long as the area object
    // lives.
    return {&area, &text};
}

void HandTutorialTemplates::Register(engine::SceneManager& scenes, engine::Renderer2D& renderer) {
    // The tap template stands for all six, since they are registered together. A second call
    // therefore changes nothing, and the builders keep the renderer of the first.
    if (scenes.HasTemplate(kTap)) return;
    // Templates belong to the scene manager, which the renderer outlives.
    auto art = std::make_shared<std::optional<Art>>();
    engine::Renderer2D* r = &renderer;
    // Each stored builder holds its own copy of this lambda, but the copies share one optional
    // through the shared pointer. Whichever template is built first draws the art for all; holding
    // the optional by value would draw it again for each name. Registering alone draws nothing.
    auto draw = [art, r]() -> const Art& {
        if (!*art) {
            ProceduralArt shapes(*r);
            TutorialArt hands(*r);
            *art = Art{hands.Hand(), hands.HandShadow(), shapes.Ring(kRingColor, kRingPixels, 0.22f),
                       shapes.Panel(PanelStyle::CreamPanel())};
        }
        return **art;
    };
    // Registers the text templates as well as the hands. The stored builder captures draw and
    // build but not scenes, which is used during this call alone, and the name is copied into a
    // string.
    const auto hand = [&scenes, draw](std::string_view name, auto build) {
        scenes.RegisterTemplate(std::string(name),
                                [draw, build](engine::Scene& scene, engine::Transform* parent) -> engine::GameObject& {
                                    return build(scene, parent, draw()).GetGameObject();
                                });
    };
    // The auto& return type matters in these builders: a plain auto would return the tutorial by
    // value instead of the component in the scene.
    hand(
        kTap, [](engine::Scene & s, engine::Transform * p, const Art& a) -> auto& {
            return BuildHand<TapHandTutorial>(s, p, "TapHandTutorial", a, false);
        });
    hand(
        kTapAndHold, [](engine::Scene & s, engine::Transform * p, const Art& a) -> auto& {
            return BuildHand<TapAndHoldHandTutorial>(s, p, "TapAndHoldHandTutorial", a, true);
        });
    hand(
        kSlide, [](engine::Scene & s, engine::Transform * p, const Art& a) -> auto& {
            return BuildHand<SlideHandTutorial>(s, p, "SlideHandTutorial", a, false);
        });
    hand(
        kEightSlide, [](engine::Scene & s, engine::Transform * p, const Art& a) -> auto& {
            return BuildHand<EightSlideHandTutorial>(s, p, "EightSlideHandTutorial", a, false);
        });
    hand(
        kText, [](engine::Scene & s, engine::Transform * p, const Art& a) -> auto& {
            return BuildText<TextTutorial>(s, p, "TextTutorial", a);
        });
    hand(
        kHeaderText, [](engine::Scene & s, engine::Transform * p, const Art& a) -> auto& {
            return BuildText<HeaderTextTutorial>(s, p, "HeaderTextTutorial", a);
        });
}

// A new tutorial needs an entry here as well as a builder in Register, both under the same name
// constant.
std::vector<ClassTemplate> HandTutorialTemplates::Prefabs() {
    return {ClassTemplate::Of<TapHandTutorial>(std::string(kTap)),
            ClassTemplate::Of<TapAndHoldHandTutorial>(std::string(kTapAndHold)),
            ClassTemplate::Of<SlideHandTutorial>(std::string(kSlide)),
            ClassTemplate::Of<EightSlideHandTutorial>(std::string(kEightSlide)),
            ClassTemplate::Of<TextTutorial>(std::string(kText)),
            ClassTemplate::Of<HeaderTextTutorial>(std::string(kHeaderText))};
}

}  // namespace vorel
