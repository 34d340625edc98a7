#pragma once
// Internal: a tween of one value of type T through a getter and a setter.

#include <functional>

#include "engine/core/Math.hpp"
#include "engine/tween/detail/TweenCore.hpp"

namespace engine::tween::detail {

template <class T>
class Tweener final : public TweenCore {
public:
    Tweener(TweenManager& manager, std::function<T()> getter, std::function<void(T)> setter, T endValue,
            double duration);

    // Adjusts the end once the start is known (a rotation taking the short way).
    std::function<T(T start, T end)> fixEnd;
    // When set, the value is start + offset(eased progress) instead of a
    // blend to the end (punches and shakes).
    std::function<T(float t)> offset;

    void Startup() override;
    void GotoPosition(double p) override;
    bool MakeFrom(bool fromRelative) override;

private:
    std::function<T()> getter_;
    std::function<void(T)> setter_;
    T given_;
    T start_{};
    T end_{};
    bool fromSet_ = false;
};

extern template class Tweener<float>;
extern template class Tweener<Vector2>;
extern template class Tweener<Vector3>;
extern template class Tweener<Color>;

}  // namespace engine::tween::detail
