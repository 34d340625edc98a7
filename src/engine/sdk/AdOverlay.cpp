/*
 * Draws the ads as ordinary UI objects on one canvas in the persistent scene. The first show
 * builds the whole tree with both views inactive; after that, showing and hiding switch the views
 * and change texts, colours and sizes. The canvas root is active while at least one view is.
 * Presses are passed to the owner's two callbacks and change nothing here: the owner answers a
 * close by calling HideFullScreen, and feeds the running countdown through SetCountdown.
 */
#include "engine/sdk/AdOverlay.hpp"

// Index: art - building blocks - building - showing.

#include <cairo.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <functional>
#include <string>
#include <utility>

#include "engine/app/Event.hpp"
#include "engine/render/CairoTexture.hpp"
#include "engine/render/Renderer2D.hpp"
#include "engine/scene/SceneManager.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/Canvas.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/PointerEventData.hpp"
#include "engine/ui/RectTransform.hpp"
#include "engine/ui/Sprite.hpp"
#include "engine/ui/Text.hpp"
#include "engine/ui/UiFactory.hpp"

namespace engine {

namespace {

// ---- art ----------------------------------------------------------------------
// Drawn white where the views tint them, so one texture serves several colours.

constexpr Color kBackdrop{0.05f, 0.06f, 0.09f, 0.86f};
constexpr Color kCard = Color::FromHex(0xF7F8FB);
constexpr Color kInk = Color::FromHex(0x1E2230);
constexpr Color kMuted = Color::FromHex(0x5A6072);
constexpr Color kBadge = Color::FromHex(0xFFC83D);
constexpr Color kBadgeInk = Color::FromHex(0x3A2A00);
constexpr Color kAction = Color::FromHex(0x1FA971);
constexpr Color kRule = Color::FromHex(0xD9DCE3);

// The border reaches 4 pixels past the corner's curve, so the stretched middle of the sprite
// starts on a straight edge.
constexpr int kCardRadius = 44, kCardBorder = kCardRadius + 4, kCardShadow = 18;
constexpr int kPillRadius = 52;

// Drawn once a process, when first shown, and shared through the renderer's cache under the name; draw owns what
// it reads.
Texture Art(Renderer2D& renderer, const char* name, int width, int height, std::function<void(cairo_t*)> draw) {
    // Later calls with the same name get the first drawing, so each drawing needs a name of its
    // own.
    return CachedCairoTexture(renderer, std::string("engine/ads/") + name, width, height, std::move(draw));
}

ui::Sprite CardSprite(Renderer2D& renderer) {
    // The body is 2 * 48 + 8 = 104 pixels and the whole texture 104 + 2 * 18 = 140, which leaves
    // 18 around the body for the shadow.
    const int body = 2 * kCardBorder + 8;
    const int size = body + 2 * kCardShadow;
    Texture t = Art(renderer, "card", size, size, [body](cairo_t* cr) {
        // Stacked faint rounded rects: a cheap soft shadow, a little lower than the card.
        for (int i = kCardShadow - 1; i >= 0; --i) {
            // The outermost layer, i = 17, covers 1 to 139 across and 7 to 139 down, just inside
            // the 140 pixels. The layers overlap, so the shadow is darkest beside the card and
            // fades outward. Starting 6 lower and being 6 shorter trims the top and leaves the
            // bottom as it is.
            RoundedRectPath(cr, kCardShadow - i, kCardShadow - i + 6, body + 2 * i, body + 2 * i - 6, kCardRadius + i);
            cairo_set_source_rgba(cr, 0, 0, 0, 0.03);
            cairo_fill(cr);
        }
        RoundedRectPath(cr, kCardShadow, kCardShadow, body, body, kCardRadius);
        cairo_set_source_rgb(cr, 1, 1, 1);
        cairo_fill(cr);
    });
    // Each border spans shadow and corner, 48 + 18 = 66 pixels, which leaves 140 - 132 = 8 in the
    // middle to stretch.
    const float b = kCardBorder + kCardShadow, o = kCardShadow;
    return ui::Sprite(NineSlice{t, {b, b, b, b}, {o, o, o, o}});
}

ui::Sprite PillSprite(Renderer2D& renderer) {
    // 112 pixels with borders of 54 leave 4 in the middle to stretch.
    const int size = 2 * kPillRadius + 8;
    Texture t = Art(renderer, "pill", size, size, [size](cairo_t* cr) {
        RoundedRectPath(cr, 0, 0, size, size, kPillRadius);
        cairo_set_source_rgb(cr, 1, 1, 1);
        cairo_fill(cr);
    });
    const float b = kPillRadius + 2;
    return ui::Sprite(NineSlice{t, {b, b, b, b}, {}});
}

// The video placeholder: a violet-to-blue field, the aspect of the card's creative area.
Texture CreativeTexture(Renderer2D& renderer) {
    // Half the size at which Build places it, 800 by 720.
    return Art(renderer, "creative", 400, 360, [](cairo_t* cr) {
        cairo_pattern_t* fill = cairo_pattern_create_linear(0, 0, 400, 360);
        cairo_pattern_add_color_stop_rgb(fill, 0, 0.36, 0.42, 1.0);
        cairo_pattern_add_color_stop_rgb(fill, 1, 0.64, 0.36, 1.0);
        RoundedRectPath(cr, 0, 0, 400, 360, 18);
        cairo_set_source(cr, fill);
        cairo_fill(cr);
        // The context holds its own reference to its source; this gives up the one from the create
        // call.
        cairo_pattern_destroy(fill);
        // Soft light discs: depth, so the field reads as a picture rather than a flat box.
        for (auto [x, y, r] : {std::array<double, 3>{80, 70, 120}, {330, 300, 150}}) {
            cairo_arc(cr, x, y, r, 0, 2 * M_PI);
            cairo_set_source_rgba(cr, 1, 1, 1, 0.08);
            cairo_fill(cr);
        }
    });
}

Texture PlayTexture(Renderer2D& renderer) {
    return Art(renderer, "play", 160, 160, [](cairo_t* cr) {
        cairo_arc(cr, 80, 80, 76, 0, 2 * M_PI);
        cairo_set_source_rgba(cr, 1, 1, 1, 0.92);
        cairo_fill(cr);
        // The corners average to x = (64 + 64 + 114) / 3, about 80.7, so the triangle looks
        // centred in the disc although its box sits to the right.
        cairo_move_to(cr, 64, 50);
        cairo_line_to(cr, 64, 110);
        cairo_line_to(cr, 114, 80);
        cairo_close_path(cr);
        cairo_set_source_rgb(cr, 0.42, 0.36, 1.0);
        cairo_fill(cr);
    });
}

Texture RingTexture(Renderer2D& renderer) {
    return Art(renderer, "ring", 128, 128, [](cairo_t* cr) {
        // The stroke is 10 wide around a radius of 58, so it reaches 63 and stays inside the half
        // width of 64.
        cairo_arc(cr, 64, 64, 58, 0, 2 * M_PI);
        cairo_set_line_width(cr, 10);
        cairo_set_source_rgb(cr, 1, 1, 1);
        cairo_stroke(cr);
    });
}

Texture CloseTexture(Renderer2D& renderer) {
    return Art(renderer, "close", 128, 128, [](cairo_t* cr) {
        cairo_arc(cr, 64, 64, 62, 0, 2 * M_PI);
        // Drawn in its final colours, unlike the ring: the view tints it white, which leaves them
        // as they are.
        SetSource(cr, kInk.WithAlpha(0.9f));
        cairo_fill(cr);
        cairo_set_line_width(cr, 11);
        cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
        cairo_move_to(cr, 44, 44);
        cairo_line_to(cr, 84, 84);
        cairo_move_to(cr, 84, 44);
        cairo_line_to(cr, 44, 84);
        cairo_set_source_rgb(cr, 1, 1, 1);
        cairo_stroke(cr);
    });
}

// ---- building blocks ----------------------------------------------------------

// Raises its event when the object it is on is clicked (the ad itself).
class AdPressArea final : public Component, public ui::IPointerClickHandler {
public:
    Event<>& OnPress() { return onPress_; }
    // Both objects that carry this also have an image that takes hits, so there is something for
    // the pointer to find.
    void OnPointerClick(ui::PointerEventData&) override { onPress_.Invoke(); }

private:
    Event<> onPress_;
};

// Where a UI object sits in its parent: anchored at one point, pivot, offset and size in canvas units.
struct Placement {
    Vector2 anchor;
    Vector2 position;
    Vector2 size;
    Vector2 pivot{0.5f, 0.5f};
};

ui::RectTransform& Place(GameObject& object, const Placement& at) {
    // The object must already have a RectTransform; those made by Child do.
    auto& rect = *object.GetComponent<ui::RectTransform>();
    // With both anchors on one point, the size delta below is the object's own size rather than a
    // difference from its parent's.
    rect.SetAnchors(at.anchor, at.anchor);
    rect.SetPivot(at.pivot);
    rect.SetAnchoredPosition(at.position);
    rect.SetSizeDelta(at.size);
    return rect;
}

GameObject& Child(const char* name, GameObject& parent) {
    return ui::CreateUiObject(name, parent.GetTransform());
}

ui::Image& AddImage(GameObject& object, ui::Sprite sprite, Color color, bool hits = false) {
    auto& image = object.AddComponent<ui::Image>();
    // An empty sprite is left unset, which callers use for plain areas of colour such as the
    // backdrop and the rule.
    if (sprite.IsValid()) {
        image.SetSprite(std::move(sprite));
        // Asks the image for its sprite, since the local one has been moved from. Slicing keeps
        // the rounded corners of cards and pills from being stretched.
        if (image.GetSprite().HasBorder()) image.SetType(ui::ImageType::Sliced);
    }
    image.SetColor(color);
    // Off unless asked for, so decoration does not catch a finger meant for what lies under it.
    image.SetRaycastTarget(hits);
    return image;
}

ui::Text& AddText(GameObject& object, std::string text, int size, Color color, bool bold,
                  ui::TextAnchor alignment = ui::TextAnchor::MiddleCenter) {
    auto& label = object.AddComponent<ui::Text>();
    label.SetText(std::move(text));
    label.SetFontSize(size);
    label.SetColor(color);
    label.SetBold(bold);
    label.SetAlignment(alignment);
    // A label wider than its box runs on instead of breaking into a second line.
    label.SetHorizontalOverflow(ui::HorizontalWrapMode::Overflow);
    label.SetRaycastTarget(false);
    return label;
}

void Stretch(GameObject& object, float inset = 0) {
    auto& rect = *object.GetComponent<ui::RectTransform>();
    rect.Stretch();
    // With the anchors spread over the parent, the size delta is the difference from the parent's
    // size. An inset of 14 takes 28 off each dimension, so the close button in its 112 box is 84
    // across.
    rect.SetSizeDelta({-2 * inset, -2 * inset});
}

// A rounded pill of colour with a bold label across it (badges and action buttons).
GameObject& Pill(Renderer2D& renderer, const char* name, GameObject& parent, const Placement& at, Color color,
                 const char* label, int fontSize, Color labelColor) {
    GameObject& pill = Child(name, parent);
    Place(pill, at);
    // The pill takes the finger and the label on it does not, so a press on the text lands on the
    // pill.
    AddImage(pill, PillSprite(renderer), color, true);
    GameObject& text = Child("Label", pill);
    Stretch(text);
    AddText(text, label, fontSize, labelColor, true);
    return pill;
}

}  // namespace

// ---- building ---------------------------------------------------------------------

AdOverlay::AdOverlay(SceneManager& scenes, Renderer2D& renderer, std::function<void()> onClose,
                     std::function<void(bool banner)> onClick)
    : scenes_(scenes), renderer_(renderer), onClose_(std::move(onClose)), onClick_(std::move(onClick)) {}

AdOverlay::~AdOverlay() {
    // The listeners capture this, so they go before the objects that could still raise them. The
    // root lives in the persistent scene, not in this object, and has to be destroyed explicitly.
    listeners_.clear();
    if (GameObject* root = root_.Get()) DestroyImmediate(*root);
}

void AdOverlay::Build() {
    // Both show calls come through here, so the tree is made on the first one and reused while its
    // root exists.
    if (root_) return;
    // Handles from an earlier tree are dropped before those of the new one are collected.
    listeners_.clear();
    // Matching the reference width, as every canvas does by default: a banner's height in pixels
    // maps to canvas units by the game area's width alone.
    ui::Canvas& canvas = ui::CreateCanvas(scenes_.PersistentScene(), "AdOverlay", kSortOrder);
    GameObject& root = canvas.GetGameObject();
    root_ = &root;
    // Makes a click listener for one of the two views: press(true) reports the banner and
    // press(false) the full-screen ad.
    auto press = [this](bool banner) { return [this, banner] { onClick_(banner); }; };

    // Banner first: the full-screen ad draws over it.
    GameObject& banner = Child("AdBanner", root);
    auto& strip = *banner.GetComponent<ui::RectTransform>();
    // Anchored along the whole bottom edge, so the width follows the canvas and the height is left
    // to ShowBanner.
    strip.SetAnchors({0, 0}, {1, 0});
    strip.SetPivot({0.5f, 0});
    strip.SetAnchoredPosition({0, 0});
    bannerBackground_ = &AddImage(banner, {}, Color::White(), true);
    listeners_.push_back(banner.AddComponent<AdPressArea>().OnPress().AddListener(press(true)));
    GameObject& rule = Child("Rule", banner);
    auto& ruleRect = *rule.GetComponent<ui::RectTransform>();
    ruleRect.SetAnchors({0, 1}, {1, 1});
    ruleRect.SetPivot({0.5f, 1});
    ruleRect.SetSizeDelta({0, 3});
    AddImage(rule, {}, kRule);
    // Anchored at the left middle: the badge runs from 28 to 28 + 96 = 124, and the label beside
    // it starts at 150.
    Pill(renderer_, "Badge", banner, {{0, 0.5f}, {28, 0}, {96, 54}, {0, 0.5f}}, kBadge, "Ad", 30, kBadgeInk);
    AddText(Place(Child("Label", banner), {{0, 0.5f}, {150, 0}, {560, 80}, {0, 0.5f}}).GetGameObject(),
            "Sample banner ad", 40, kInk, false, ui::TextAnchor::MiddleLeft);
    // Anchored and pivoted at the right middle, so -28 is the gap to the right edge.
    GameObject& open = Pill(renderer_, "Open", banner, {{1, 0.5f}, {-28, 0}, {210, 84}, {1, 0.5f}}, kAction, "Open", 36,
                            Color::White());
    listeners_.push_back(open.AddComponent<ui::Button>().OnClick().AddListener(press(true)));
    banner_ = &banner;
    // Built inactive; ShowBanner sets size and colour before turning it on.
    banner.SetActive(false);

    GameObject& full = Child("AdFullScreen", root);
    Stretch(full);
    AddImage(full, {}, kBackdrop, true);  // takes every finger that misses the card

    GameObject& card = Child("Card", full);
    Place(card, {{0.5f, 0.5f}, {0, 30}, {880, 1180}});
    AddImage(card, CardSprite(renderer_), kCard, true);
    listeners_.push_back(card.AddComponent<AdPressArea>().OnPress().AddListener(press(false)));

    GameObject& creative = Child("Creative", card);
    // Rows on the 1180 high card are placed by their centres, measured down from its top: the
    // creative covers 60 to 780, the title 810 to 890, the caption 900 to 960 and the button 1005
    // to 1115. Changing one height means shifting the rows below it.
    Place(creative, {{0.5f, 1}, {0, -420}, {800, 720}});
    AddImage(creative, CreativeTexture(renderer_), Color::White());
    AddImage(Place(Child("Play", creative), {{0.5f, 0.5f}, {0, 0}, {220, 220}}).GetGameObject(), PlayTexture(renderer_),
             Color::White());
    Pill(renderer_, "Badge", creative, {{0, 1}, {24, -24}, {110, 62}, {0, 1}}, kBadge, "Ad", 36, kBadgeInk);

    GameObject& corner = Child("Countdown", creative);
    // The 112 box is centred 74 in from the top right corner, which leaves a gap of 74 - 56 = 18.
    // Ring, seconds and close button share this box, and SetCountdown chooses which of the last
    // two shows.
    Place(corner, {{1, 1}, {-74, -74}, {112, 112}});
    GameObject& track = Child("Track", corner);
    Stretch(track);
    // The same ring texture twice: a faint full circle here, and over it the bright one that fills
    // up.
    AddImage(track, RingTexture(renderer_), Color::White().WithAlpha(0.35f));
    GameObject& fill = Child("Ring", corner);
    Stretch(fill);
    ui::Image& ring = AddImage(fill, RingTexture(renderer_), Color::White());
    // The fill starts at the top and grows clockwise as SetCountdown raises the amount from 0 to
    // 1.
    ring.SetType(ui::ImageType::Filled);
    ring.SetFillMethod(ui::FillMethod::Radial360);
    ring.SetFillOrigin(ui::Origin360::Top);
    ring.SetFillClockwise(true);
    ring_ = &ring;
    GameObject& seconds = Child("Seconds", corner);
    Stretch(seconds);
    seconds_ = &AddText(seconds, "", 44, Color::White(), true);
    GameObject& close = Child("Close", corner);
    Stretch(close, 14);
    AddImage(close, CloseTexture(renderer_), Color::White(), true);
    // Asks the owner and hides nothing itself, so the owner can refuse a close.
    listeners_.push_back(close.AddComponent<ui::Button>().OnClick().AddListener([this] { onClose_(); }));
    close_ = &close;

    title_ =
        &AddText(Place(Child("Title", card), {{0.5f, 1}, {0, -850}, {800, 80}}).GetGameObject(), "", 56, kInk, true);
    caption_ = &AddText(Place(Child("Caption", card), {{0.5f, 1}, {0, -930}, {800, 60}}).GetGameObject(), "", 38,
                        kMuted, false);
    GameObject& action = Pill(renderer_, "LearnMore", card, {{0.5f, 1}, {0, -1060}, {520, 110}}, kAction, "Learn more",
                              44, Color::White());
    listeners_.push_back(action.AddComponent<ui::Button>().OnClick().AddListener(press(false)));

    fullScreen_ = &full;
    // Inactive until ShowFullScreen, so showing a banner first does not bring up the backdrop.
    full.SetActive(false);
}

// ---- showing ----------------------------------------------------------------------

void AdOverlay::UpdateActive() {
    GameObject* root = root_.Get();
    // Nothing to switch before the first build; hiding is allowed then too.
    if (!root) return;
    // Reads each view's own flag, which does not depend on the root, so the answer is right while
    // the root is still inactive.
    const bool any = IsFullScreenShowing() || IsBannerShowing();
    // Inactive, the canvas is neither drawn nor hit, and costs the frame nothing.
    if (root->ActiveSelf() != any) root->SetActive(any);
}

void AdOverlay::ShowFullScreen(bool rewarded, double seconds) {
    Build();
    // Has to be set before SetCountdown, which picks the caption and the close button by it.
    rewarded_ = rewarded;
    title_->SetText(rewarded ? "Rewarded video" : "Advertisement");
    fullScreen_->SetActive(true);
    // Starts at the full time, so the first frame does not show the texts, ring or close button
    // left from the previous ad.
    SetCountdown(seconds, seconds);
    UpdateActive();
}

void AdOverlay::SetCountdown(double secondsLeft, double seconds) {
    if (!fullScreen_) return;
    const bool running = secondsLeft > 0;
    // Rounded up: 4.2 seconds left reads 5, and the number stays at 1 until the time is really
    // over.
    const int whole = static_cast<int>(std::ceil(secondsLeft));
    // With 4.2 of 5 seconds left the ring is filled to 1 - 0.84 = 0.16. Time past the end counts
    // as 0, and a length of 0 gives a full ring instead of a division by zero.
    ring_->SetFillAmount(seconds > 0 ? static_cast<float>(1 - std::max(0.0, secondsLeft) / seconds) : 1);
    // An interstitial counts down in the corner, then the close button takes the number's place. A
    // rewarded video has the button there from the start, so its seconds go into the caption
    // instead.
    seconds_->GetGameObject().SetActive(running && !rewarded_);
    seconds_->SetText(std::to_string(whole));
    close_->SetActive(rewarded_ || !running);
    if (rewarded_) {
        caption_->SetText(running ? "Reward in " + std::to_string(whole) + " s" : "Reward earned");
    } else {
        caption_->SetText("Tap to learn more");
    }
}

namespace {

bool IsUp(const Ref<GameObject>& view) {
    const GameObject* object = view.Get();
    // The view's own flag decides, and a view that does not exist counts as down.
    return object && object->ActiveSelf();
}

}  // namespace

void AdOverlay::Hide(const Ref<GameObject>& view) {
    // Does nothing for a view not built yet, so the owner may hide without having shown. The root
    // is then switched off if the other view is down too.
    if (GameObject* object = view.Get()) object->SetActive(false);
    UpdateActive();
}

void AdOverlay::HideFullScreen() {
    Hide(fullScreen_);
}

bool AdOverlay::IsFullScreenShowing() const {
    return IsUp(fullScreen_);
}

void AdOverlay::ShowBanner(float heightUnits, Color background) {
    Build();
    // The anchors already span the width, so 0 means exactly as wide as the canvas.
    banner_->GetComponent<ui::RectTransform>()->SetSizeDelta({0, heightUnits});
    bannerBackground_->SetColor(background);
    // Calling this while the strip is up just applies the new height and colour, which is how a
    // colour change reaches the screen.
    banner_->SetActive(true);
    UpdateActive();
}

void AdOverlay::HideBanner() {
    Hide(banner_);
}

bool AdOverlay::IsBannerShowing() const {
    return IsUp(banner_);
}

}  // namespace engine
