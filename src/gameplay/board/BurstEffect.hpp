#pragma once
// BurstEffect: one burst of a merge or pop effect. Its particle settings are
// made for scale 1; when it starts it scales their speeds and sizes by its
// transform's world scale (the board sizes merge bursts by the merged pieces),
// and it removes its object once the last particle is gone.

#include "engine/core/Math.hpp"
#include "engine/scene/Component.hpp"

namespace vorel {

class BurstEffect final : public engine::Component {
public:
    // Colours the burst's particles (their fade-out keeps the colour); before it starts.
    void Tint(engine::Color color);

protected:
    void Start() override;
    void Update() override;
};

}  // namespace vorel
