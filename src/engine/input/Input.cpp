/*
 * Turns raw pointer events into a list of fingers and calls the listeners registered for them.
 * FeedPointer adds a finger on a press and marks it Up on release, dispatching at once; Update
 * dispatches for those still held; BeginFrame erases the released ones, which stay listed until
 * then. Listeners and point tests each carry a shared alive flag, also given to their HookHandle,
 * and are skipped once it is false.
 */
#include "engine/input/Input.hpp"

#include <algorithm>

namespace engine {

void Input::BeginFrame(double unscaledDeltaTime) {
    std::erase_if(fingers_, [](const std::unique_ptr<Finger>& f) { return f->Up; });
    for (auto& f : fingers_) {
        f->Down = false;
        // ScreenDelta restarts at zero here, and the moves fed during a frame add up: x going 10,
        // 14, 19 gives 9.
        f->LastScreenPosition = f->ScreenPosition;
        f->Age += static_cast<float>(unscaledDeltaTime);
    }
}

void Input::FeedPointer(int index, PointerPhase phase, Vector2 screenPosYUp) {
    Finger* held = FindHeld(index);
    switch (phase) {
        case PointerPhase::Down: {
            // A lost up (focus change mid-press) must not leave a finger held forever.
            if (held != nullptr) Release(*held, held->ScreenPosition);
            // Its moves and up then find no held finger of this index, and are dropped as strays are.
            if (capture_.Holds(screenPosYUp)) break;
            auto finger = std::make_unique<Finger>();
            finger->Index = index;
            finger->ScreenPosition = finger->LastScreenPosition = finger->StartScreenPosition = screenPosYUp;
            finger->Down = true;
            finger->IsOverGui = overGui_.Holds(screenPosYUp);
            // The Finger lives on the heap, so this reference holds even if a listener feeds
            // another press and fingers_ reallocates.
            Finger& ref = *finger;
            fingers_.push_back(std::move(finger));
            Dispatch(down_, ref);
            break;
        }
        case PointerPhase::Move:
            if (held != nullptr) held->ScreenPosition = screenPosYUp;
            break;
        case PointerPhase::Up:
        case PointerPhase::Cancel:
            if (held != nullptr) Release(*held, screenPosYUp);
            break;
    }
}

void Input::Release(Finger& finger, Vector2 position) {
    finger.ScreenPosition = position;
    // Set before the dispatch, so a listener that calls FindFinger or HeldCount no longer meets
    // this finger.
    finger.Up = true;
    Dispatch(up_, finger);
}

void Input::Update() {
    // Listeners may feed events; index-based iteration survives fingers added meanwhile.
    for (size_t i = 0; i < fingers_.size(); ++i) {
        // Checked at each step, because a listener called earlier in this loop may have released
        // the finger.
        if (fingers_[i]->IsHeld()) Dispatch(update_, *fingers_[i]);
    }
}

HookHandle Input::OnFingerDown(FingerListener listener, int order) {
    return Add(down_, std::move(listener), order);
}
HookHandle Input::OnFingerUpdate(FingerListener listener, int order) {
    return Add(update_, std::move(listener), order);
}
HookHandle Input::OnFingerUp(FingerListener listener, int order) {
    return Add(up_, std::move(listener), order);
}

HookHandle Input::PointTest::Set(std::function<bool(Vector2)> next) {
    if (alive) *alive = false;
    fn = std::move(next);
    // A fresh flag per test: the replaced test's handle still holds the old one and cannot end the
    // new test.
    alive = std::make_shared<bool>(true);
    return HookHandle(alive);
}

HookHandle Input::SetOverGuiTest(OverGuiTest test) {
    return overGui_.Set(std::move(test));
}

HookHandle Input::SetPressCapture(PressCapture capture) {
    return capture_.Set(std::move(capture));
}

HookHandle Input::Add(SlotList& list, FingerListener listener, int order) {
    auto slot = std::make_shared<Slot>();
    slot->fn = std::move(listener);
    slot->order = order;
    slot->serial = nextSerial_++;
    slot->alive = std::make_shared<bool>(true);
    HookHandle handle(slot->alive);
    // Keeps the list sorted by order, then serial: adding order 0 to -1000, 0, 5 lands between 0
    // and 5.
    auto at = std::upper_bound(list.begin(), list.end(), slot, [](const auto& a, const auto& b) {
        return a->order != b->order ? a->order < b->order : a->serial < b->serial;
    });
    list.insert(at, std::move(slot));
    return handle;
}

void Input::Dispatch(SlotList& list, const Finger& finger) {
    // Ended slots leave the list only here. The snapshot's shared pointers keep each slot alive
    // while its function runs, even if a nested dispatch erases it.
    std::erase_if(list, [](const std::shared_ptr<Slot>& s) { return !*s->alive; });
    SlotList snapshot = list;  // listeners may add or remove listeners
    for (const auto& slot : snapshot) {
        if (*slot->alive) slot->fn(finger);
    }
}

Finger* Input::FindHeld(int index) {
    for (auto& f : fingers_) {
        // An index released and pressed again within one frame is listed twice; the held check
        // passes over the released entry.
        if (f->Index == index && f->IsHeld()) return f.get();
    }
    return nullptr;
}

const Finger* Input::FindFinger(int index) const {
    for (const auto& f : fingers_) {
        if (f->Index == index && f->IsHeld()) return f.get();
    }
    return nullptr;
}

int Input::HeldCount() const {
    return static_cast<int>(std::count_if(fingers_.begin(), fingers_.end(), [](const auto& f) { return f->IsHeld(); }));
}

}  // namespace engine
