/*
 * Turns finger events into calls on UI handlers. The constructor hooks OnDown, OnUpdate and OnUp
 * to the input, and they find what lies under the finger by walking the root canvases. The state
 * of a gesture lives in pointers_, one entry per finger index, made by OnDown and removed by OnUp;
 * moves and releases without an entry are ignored.
 */
#include "engine/ui/EventSystem.hpp"

#include <algorithm>

#include "engine/input/Input.hpp"
#include "engine/scene/SceneManager.hpp"
#include "engine/ui/Canvas.hpp"
#include "engine/ui/Graphic.hpp"
#include "engine/ui/detail/UiWalk.hpp"

namespace engine::ui {

namespace {

class RaycastVisitor final : public detail::UiVisitor {
public:
    RaycastVisitor(Vector2 point, int sortOrder, std::vector<RaycastResult>& out)
        : point_(point), sortOrder_(sortOrder), out_(out) {}
    void OnGraphic(Graphic& g, const detail::UiWalkState& state) override {
        // Counted before the tests, so depth stays the draw index even when earlier graphics are
        // not hit.
        int depth = depth_++;
        if (!g.RaycastTarget() || !state.blocksRaycasts) return;
        if (state.clipped && !state.clip.Contains(point_)) return;
        if (!g.Raycast(point_)) return;
        out_.push_back({&g, &g.GetGameObject(), sortOrder_, depth});
    }

private:
    Vector2 point_;
    int sortOrder_;
    int depth_ = 0;
    std::vector<RaycastResult>& out_;
};

// The first object from start up to the root with an enabled T handler.
template <class T>
GameObject* HandlerObject(GameObject* start) {
    for (GameObject* o = start; o != nullptr;) {
        for (T* h : o->GetComponents<T>()) {
            // The enabled flag belongs to Component, not to the handler interface, so it is
            // reached by a cast; a handler that is no Component is passed over.
            auto* c = dynamic_cast<Component*>(h);
            if (c != nullptr && c->Enabled() && o->ActiveInHierarchy()) return o;
        }
        Transform* parent = o->GetTransform().Parent();
        o = parent ? &parent->GetGameObject() : nullptr;
    }
    return nullptr;
}

GameObject* ClickTargetOf(GameObject* hit) {
    return hit ? HandlerObject<IPointerClickHandler>(hit) : nullptr;
}

// Calls fn on every enabled T handler of the object; the object may go meanwhile.
template <class T, class F>
void Execute(const Ref<GameObject>& target, F&& fn) {
    GameObject* o = target.Get();
    if (o == nullptr) return;
    // The refs are collected before the first call because a handler may destroy or disable the
    // others; each is checked again just before its turn.
    std::vector<Ref<Component>> handlers;
    for (T* h : o->GetComponents<T>()) {
        if (auto* c = dynamic_cast<Component*>(h); c && c->Enabled()) handlers.emplace_back(c);
    }
    for (auto& ref : handlers) {
        Component* c = ref.Get();
        if (c == nullptr || !c->Enabled()) continue;
        fn(*dynamic_cast<T*>(c));
    }
}

}  // namespace

EventSystem::EventSystem(SceneManager& scenes, Input& input) : scenes_(scenes) {
    // The lambdas capture this, so the handles are kept in hooks_ and go away together with this
    // object.
    hooks_.push_back(input.SetOverGuiTest([this](Vector2 p) { return IsPointerOverGui(p); }));
    hooks_.push_back(input.OnFingerDown([this](const Finger& f) { OnDown(f); }, Input::kGuiOrder));
    hooks_.push_back(input.OnFingerUpdate([this](const Finger& f) { OnUpdate(f); }, Input::kGuiOrder));
    hooks_.push_back(input.OnFingerUp([this](const Finger& f) { OnUp(f); }, Input::kGuiOrder));
}

EventSystem::~EventSystem() = default;

// Each canvas's hits are reversed and put in front of the earlier ones: if order 0 draws a, b and
// order 5 draws c, d, the result is d, c, b, a.
std::vector<RaycastResult> EventSystem::RaycastAll(Vector2 screenPoint) const {
    std::vector<RaycastResult> hits;
    auto canvases = Canvas::RootCanvases(scenes_);
    for (size_t i = 0; i < canvases.size(); ++i) {
        std::vector<RaycastResult> mine;
        RaycastVisitor visitor(screenPoint, canvases[i]->SortOrder(), mine);
        detail::WalkCanvas(*canvases[i], visitor);
        // Later in the walk is drawn later, so on top.
        std::reverse(mine.begin(), mine.end());
        // Canvases come in ascending order; those drawn later go first.
        hits.insert(hits.begin(), mine.begin(), mine.end());
    }
    return hits;
}

bool EventSystem::IsPointerOverGui(Vector2 screenPoint) const {
    return TopTarget(screenPoint) != nullptr;
}

GameObject* EventSystem::TopTarget(Vector2 screenPoint) const {
    auto hits = RaycastAll(screenPoint);
    return hits.empty() ? nullptr : hits.front().gameObject;
}

GameObject* EventSystem::ClickTargetAt(Vector2 screenPoint) const {
    return ClickTargetOf(TopTarget(screenPoint));
}

void EventSystem::OnDown(const Finger& finger) {
    PointerEventData& e = pointers_[finger.Index];
    // Clears whatever an earlier gesture with the same index left behind.
    e = PointerEventData{};
    e.pointerId = finger.Index;
    e.position = e.pressPosition = finger.ScreenPosition;
    GameObject* hit = TopTarget(finger.ScreenPosition);
    e.pointerCurrentRaycast = hit;
    e.pointerPressRaycast = hit;
    // The entry stays without a hit, but with no press or drag object the later events of this
    // gesture call no handler.
    if (hit == nullptr) return;
    e.eligibleForClick = true;
    // The nearest pointer-down handler takes the press. Only without one does the click handler's
    // object take it, and then no pointer-down is sent.
    GameObject* press = HandlerObject<IPointerDownHandler>(hit);
    e.pointerPress = press ? press : HandlerObject<IPointerClickHandler>(hit);
    e.pointerDrag = HandlerObject<IDragHandler>(hit);
    if (press != nullptr) Execute<IPointerDownHandler>(e.pointerPress, [&](auto& h) { h.OnPointerDown(e); });
}

void EventSystem::OnUpdate(const Finger& finger) {
    auto it = pointers_.find(finger.Index);
    if (it == pointers_.end()) return;
    PointerEventData& e = it->second;
    // Must be taken before position is overwritten, as it is the movement since the last event.
    e.delta = finger.ScreenPosition - e.position;
    e.position = finger.ScreenPosition;
    if (!e.pointerDrag) return;
    if (!e.dragging) {
        // Compares squares, which needs no root: at a threshold of 10 a move of (6, 8) gives 100
        // and starts the drag.
        if ((e.position - e.pressPosition).SqrMagnitude() < dragThreshold_ * dragThreshold_) return;
        e.pointerCurrentRaycast = TopTarget(e.position);
        Execute<IBeginDragHandler>(e.pointerDrag, [&](auto& h) { h.OnBeginDrag(e); });
        e.dragging = true;
        // When one object takes both press and drag, the press lives on and can still end in a
        // click.
        if (e.pointerPress && !(e.pointerPress == e.pointerDrag)) {
            Execute<IPointerUpHandler>(e.pointerPress, [&](auto& h) { h.OnPointerUp(e); });
            e.eligibleForClick = false;
            // Cleared so that OnUp does not send a second pointer-up.
            e.pointerPress = nullptr;
        }
    }
    // The move that starts a drag also falls through to here, so its begin-drag is followed at
    // once by a drag.
    if (e.delta.SqrMagnitude() > 0) {
        e.pointerCurrentRaycast = TopTarget(e.position);
        Execute<IDragHandler>(e.pointerDrag, [&](auto& h) { h.OnDrag(e); });
    }
}

void EventSystem::OnUp(const Finger& finger) {
    auto it = pointers_.find(finger.Index);
    if (it == pointers_.end()) return;
    PointerEventData e = it->second;  // handlers may start a new gesture with this index
    pointers_.erase(it);
    e.delta = finger.ScreenPosition - e.position;
    e.position = finger.ScreenPosition;
    GameObject* hit = TopTarget(e.position);
    e.pointerCurrentRaycast = hit;
    // Movement that arrives only with the release still reaches the drag handler, ahead of the
    // end-drag.
    if (e.dragging && e.delta.SqrMagnitude() > 0) {
        Execute<IDragHandler>(e.pointerDrag, [&](auto& h) { h.OnDrag(e); });
    }
    if (e.pointerPress) {
        Ref<GameObject> press = e.pointerPress;
        Execute<IPointerUpHandler>(press, [&](auto& h) { h.OnPointerUp(e); });
        GameObject* clickTarget = ClickTargetOf(hit);
        // The release must lead to the very object that took the press. A pointer-down handler on
        // a child of the click handler's object therefore keeps the click from being sent.
        if (e.eligibleForClick && clickTarget != nullptr && clickTarget == press.Get()) {
            Execute<IPointerClickHandler>(press, [&](auto& h) { h.OnPointerClick(e); });
        }
    }
    // Sent last, so an object that handles them all sees pointer-up, click, then end-drag.
    if (e.dragging) Execute<IEndDragHandler>(e.pointerDrag, [&](auto& h) { h.OnEndDrag(e); });
}

}  // namespace engine::ui
