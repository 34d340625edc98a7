#pragma once
// The generic tweens: any float, 2D or 3D vector or colour through a getter
// and a setter, an alpha of a colour, and sequences. They are made in the
// current TweenManager and begin at its next Update.
//
//   auto h = engine::tween::To([&] { return volume; }, [&](float v) { volume = v; }, 0.0f, 0.5f)
//                .SetEase(engine::tween::Ease::InSine)
//                .SetTarget(&source)
//                .OnComplete([&] { source.Stop(); });

#include <concepts>
#include <functional>
#include <type_traits>
#include <utility>

#include "engine/core/Math.hpp"
#include "engine/tween/SequenceHandle.hpp"
#include "engine/tween/TweenHandle.hpp"
#include "engine/tween/TweenManager.hpp"

namespace engine::tween {

// The value types a tween can carry.
template <class T>
concept TweenValue =
    std::same_as<T, float> || std::same_as<T, Vector2> || std::same_as<T, Vector3> || std::same_as<T, Color>;

namespace detail {
template <class T>
TweenHandle MakeTween(TweenManager& manager, std::function<T()> getter, std::function<void(T)> setter, T endValue,
                      float duration);
}  // namespace detail

// Tweens from the getter's value when the tween starts (after its delay) to
// endValue over duration seconds, calling setter each step. Give the tween a
// target (SetTarget) when the getter and setter reach into an object that may
// be destroyed first.
template <TweenValue T, class Getter, class Setter>
requires std::convertible_to<std::invoke_result_t<Getter&>, T> && std::invocable<Setter&, T> TweenHandle
To(Getter getter, Setter setter, T endValue, float duration) {
    return detail::MakeTween<T>(TweenManager::RequireCurrent(), std::function<T()>(std::move(getter)),
                                std::function<void(T)>(std::move(setter)), endValue, duration);
}

// Tweens only the alpha of a colour; its other channels are read back each
// step, so whatever else changes the colour keeps its say.
TweenHandle ToAlpha(std::function<Color()> getter, std::function<void(Color)> setter, float endAlpha, float duration);

// An empty sequence in the current manager.
SequenceHandle Sequence();

}  // namespace engine::tween
