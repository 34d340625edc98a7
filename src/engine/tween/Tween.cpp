/*
 * Makes the cores behind the generic tweens, here rather than in the public header so that users
 * of that header need not see the core types. Value tweens and sequences are each built as a
 * shared core, registered with a manager and returned as a handle. The alpha tween is a float
 * tween with adapted access functions.
 */
#include "engine/tween/Tween.hpp"

#include <memory>

#include "engine/tween/detail/SequenceCore.hpp"
#include "engine/tween/detail/Tweener.hpp"

namespace engine::tween {

namespace detail {

template <class T>
TweenHandle MakeTween(TweenManager& manager, std::function<T()> getter, std::function<void(T)> setter, T endValue,
                      float duration) {
    return manager.Add(std::make_shared<Tweener<T>>(manager, std::move(getter), std::move(setter), endValue, duration));
}

// These must cover each type the TweenValue concept admits; a type added there without a line here
// compiles but fails to link.
template TweenHandle MakeTween<float>(TweenManager&, std::function<float()>, std::function<void(float)>, float, float);
template TweenHandle MakeTween<Vector2>(TweenManager&, std::function<Vector2()>, std::function<void(Vector2)>, Vector2,
                                        float);
template TweenHandle MakeTween<Vector3>(TweenManager&, std::function<Vector3()>, std::function<void(Vector3)>, Vector3,
                                        float);
template TweenHandle MakeTween<Color>(TweenManager&, std::function<Color()>, std::function<void(Color)>, Color, float);

}  // namespace detail

TweenHandle ToAlpha(std::function<Color()> getter, std::function<void(Color)> setter, float endAlpha, float duration) {
    // Copies the getter, since the setter below needs one too; a getter with state of its own
    // therefore exists twice.
    auto get = [getter] { return getter().a; };
    auto set = [getter, setter = std::move(setter)](float alpha) { setter(getter().WithAlpha(alpha)); };
    return To(std::move(get), std::move(set), endAlpha, duration);
}

SequenceHandle Sequence() {
    auto& manager = TweenManager::RequireCurrent();
    std::shared_ptr<detail::TweenCore> core = std::make_shared<detail::SequenceCore>(manager);
    // Add returns a plain TweenHandle, so the sequence handle is built by hand, and before the
    // move that empties core.
    SequenceHandle handle{std::weak_ptr<detail::TweenCore>(core)};
    manager.Add(std::move(core));
    return handle;
}

}  // namespace engine::tween
