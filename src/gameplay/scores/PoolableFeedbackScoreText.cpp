/*
 * Supplies the pool with text objects and takes each one back when its animation ends. PoolHooks
 * builds an item from a template under a shared canvas; the taker calls OnSpawned, which links the
 * item to its pool, and Dispose follows that link back through Despawn to OnDespawned. Scene and
 * pool can end in either order, so object references are checked before use and OnDestroy cuts the
 * link.
 */
#include "gameplay/scores/PoolableFeedbackScoreText.hpp"

#include "core/art/Palette.hpp"
#include "engine/scene/GameObject.hpp"
#include "engine/scene/Scene.hpp"
#include "engine/scene/SceneManager.hpp"
#include "engine/scene/Transform.hpp"
#include "engine/ui/Canvas.hpp"
#include "engine/ui/RectTransform.hpp"
#include "engine/ui/Text.hpp"
#include "engine/ui/UiFactory.hpp"

namespace vorel {

namespace {

// Sized to read on a phone beside the HUD's 104-unit score.
constexpr int kFontSize = 84;
constexpr float kOutlineWidth = 6.0f;
constexpr engine::Vector2 kSize{420, 140};

// The pool's hold on one item: the item is the scene's to free, so letting it go destroys its
// object instead of deleting it, and an object the scene took first is left alone.
struct ObjectLease {
    engine::Ref<engine::GameObject> object;
    void operator()(PoolableFeedbackScoreText*) const {
        if (auto* o = object.Get()) engine::Destroy(*o);
    }
};

// Builds the default template's object, centred on its parent, with the label disabled until
// PlayAsync enables it.
engine::GameObject& BuildText(engine::Transform& parent) {
    engine::GameObject& object = engine::ui::CreateUiObject("FeedbackScoreText", parent);
    auto& rect = *object.GetComponent<engine::ui::RectTransform>();
    rect.SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
    rect.SetPivot({0.5f, 0.5f});
    rect.SetSizeDelta(kSize);
    auto& text = object.AddComponent<engine::ui::Text>();
    text.SetFontSize(kFontSize);
    text.SetBold(true);
    text.SetAlignment(engine::ui::TextAnchor::MiddleCenter);
    text.SetHorizontalOverflow(engine::ui::HorizontalWrapMode::Overflow);
    text.SetOutlineWidth(kOutlineWidth);
    text.SetOutlineColor(palette::kTextBrown);
    text.SetRaycastTarget(false);
    text.SetEnabled(false);
    // The label is wired here because PlayAsync gives up at once when _text is empty.
    object.AddComponent<PoolableFeedbackScoreText>()._text = text;
    // Idle items wait at scale zero, so a new one looks like a returned one.
    rect.SetLocalScale({0, 0, 1});
    return object;
}

}  // namespace

PoolableFeedbackScoreText::Pool::Hooks PoolableFeedbackScoreText::PoolHooks(engine::GameObject& owner,
                                                                            std::string templateName) {
    // Held through a shared pointer so that copies of the Create hook see the same canvas instead
    // of each making its own.
    struct Shared {
        engine::Ref<engine::GameObject> owner;
        engine::Ref<engine::ui::Canvas> canvas;
        std::string templateName;
    };
    auto shared = std::make_shared<Shared>();
    shared->owner = owner;
    shared->templateName = templateName.empty() ? std::string(kTemplateName) : std::move(templateName);

    Pool::Hooks hooks;
    hooks.Create = [shared]() -> std::shared_ptr<PoolableFeedbackScoreText> {
        engine::GameObject* anchor = shared->owner.Get();
        if (!anchor) throw std::logic_error("PoolableFeedbackScoreText: the pool outlived its scene");
        engine::SceneManager& scenes = anchor->GetSceneManager();
        // Only the default template is registered here, and once per scene manager; a name from
        // the caller is instantiated as it stands.
        if (shared->templateName == kTemplateName && !scenes.HasTemplate(kTemplateName)) {
            scenes.RegisterTemplate(std::string(kTemplateName),
                                    [](engine::Scene&, engine::Transform* parent) -> engine::GameObject& {
                                        if (!parent)
                                            throw std::logic_error("FeedbackScoreText: needs a canvas as parent");
                                        return BuildText(*parent);
                                    });
        }
        // Made with the first item and reused after that; a canvas that has since been destroyed
        // is replaced.
        if (!shared->canvas) {
            engine::ui::Canvas& canvas =
                engine::ui::CreateCanvas(anchor->GetScene(), std::string(kCanvasName), kCanvasSortOrder);
            canvas.GetGameObject().SetName(std::string(kCanvasName));
            shared->canvas = canvas;
        }
        engine::GameObject& object = scenes.Instantiate(shared->templateName, &shared->canvas->GetTransform());
        auto* item = object.GetComponent<PoolableFeedbackScoreText>();
        if (!item) throw std::logic_error("PoolableFeedbackScoreText: template " + shared->templateName + " has none");
        // The lease travels as the pointer's deleter, which is where IsAlive finds it again.
        return std::shared_ptr<PoolableFeedbackScoreText>(item, ObjectLease{object});
    };
    // No spawn hook is set, so whoever takes an item has to call OnSpawned; without it Dispose
    // would hide the text but never return it.
    hooks.OnDespawned = [](PoolableFeedbackScoreText& item) { item.OnDespawned(); };
    return hooks;
}

bool PoolableFeedbackScoreText::IsAlive(const std::shared_ptr<PoolableFeedbackScoreText>& item) {
    if (!item) return false;
    // The lease answers without touching the item, whose memory may already be freed. A pointer
    // made without a lease has no such record, so the item itself is asked and must still exist.
    const auto* lease = std::get_deleter<ObjectLease>(item);
    return lease ? static_cast<bool>(lease->object) : !item->IsDestroyed();
}

void PoolableFeedbackScoreText::OnSpawned(Pool& pool) {
    pool_ = &pool;
}

void PoolableFeedbackScoreText::OnDespawned() {
    // Tweens stop before the scale is reset, or a running pop-in would enlarge the idle item
    // again.
    KillTweens();
    pool_ = nullptr;
    if (auto* rect = GetComponent<engine::ui::RectTransform>()) rect->SetLocalScale({0, 0, 1});
}

void PoolableFeedbackScoreText::Dispose() {
    // Despawning calls OnDespawned, which forgets the pool.
    if (Pool* pool = pool_) pool->Despawn(*this);
    // Runs for pooled and unpooled texts alike and disables the label; a second Dispose finds no
    // pool and does only this.
    FeedbackScoreText::Dispose();
}

void PoolableFeedbackScoreText::OnDestroy() {
    // The scene is taking the text (and maybe the pool with it): never reach the pool from here.
    pool_ = nullptr;
}

}  // namespace vorel
