#pragma once
// FigureEightAnimation: the figure-eight path an eight-slide tutorial's hand follows, standing in
// a template for an authored animation: its object's anchored position traces a lemniscate around
// where it stood when the path was first played, one loop a second at speed 1, looping by itself.

#include "engine/core/Math.hpp"
#include "engine/scene/Component.hpp"
#include "engine/tween/TweenHandle.hpp"

namespace vorel {

class FigureEightAnimation final : public engine::Component {
public:
    // Half the width and half the height of the eight, canvas units.
    engine::Vector2 extent{160.0f, 80.0f};

    // Plays from the path's current phase at speed loops a second; a new call restarts the phase.
    void Play(float speed);
    void Stop();
    bool IsPlaying() const { return loop_.IsPlaying(); }
    // The point of the path at phase t (0..1), relative to its centre.
    engine::Vector2 PointAt(float t) const;

protected:
    void OnDestroy() override { Stop(); }

private:
    engine::tween::TweenHandle loop_;
    engine::Vector2 centre_{};
    bool hasCentre_ = false;
    float phase_ = 0.0f;
};

}  // namespace vorel
