#pragma once
// GameArea: the bounds of the play field from the scene's markers: x of the
// side bounds, y of the bottom bound and of the fail line.

#include "engine/core/Math.hpp"
#include "engine/scene/Ref.hpp"

namespace engine {
class Transform;
}

namespace vorel {

class GameAreaBound;

class GameArea {
public:
    // failLine is the transform of the scene's fail line object (its y is the fail height).
    GameArea(GameAreaBound& boundBottom, GameAreaBound& boundLeft, GameAreaBound& boundRight,
             engine::Transform& failLine);

    // (x of the left bound, x of the right bound); zeros for a marker that is gone.
    engine::Vector2 GetHorizontalArea() const;
    // (y of the bottom bound, y of the fail line).
    engine::Vector2 GetVerticalArea() const;

private:
    engine::Ref<GameAreaBound> boundBottom_;
    engine::Ref<GameAreaBound> boundLeft_;
    engine::Ref<GameAreaBound> boundRight_;
    engine::Ref<engine::Transform> failLine_;
};

}  // namespace vorel
