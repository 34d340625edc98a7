#pragma once
// GameAreaBound and GamePieceSpawnPoint: markers whose world positions give the
// bounds of the play field and the place the held piece appears.

#include "engine/core/Math.hpp"
#include "engine/scene/Component.hpp"
#include "engine/scene/Transform.hpp"

namespace vorel {

// One bound of the play field (bottom, left or right).
class GameAreaBound final : public engine::Component {
public:
    engine::Vector3 GetPosition() const { return GetTransform().Position(); }
};

// Where the held piece is spawned.
class GamePieceSpawnPoint final : public engine::Component {
public:
    engine::Vector3 GetPosition() const { return GetTransform().Position(); }
};

}  // namespace vorel
