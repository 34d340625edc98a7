#pragma once
// Named collision layers and the matrix of which layers collide.

#include <array>
#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>

namespace engine {

// One bit per layer: bit n stands for layer n.
using LayerMask = std::uint32_t;
inline constexpr LayerMask kAllLayers = 0xFFFFFFFFu;

// 32 layers with optional names (layer 0 is "Default") and a symmetric collision matrix, all pairs colliding at first.
class CollisionLayers {
public:
    static constexpr int kCount = 32;

    CollisionLayers();

    // Names a layer; an out-of-range layer is ignored.
    void SetName(int layer, std::string name);
    // Empty for an unnamed or out-of-range layer.
    const std::string& Name(int layer) const;
    // The layer of that name, or -1.
    int NameToLayer(std::string_view name) const;
    // Mask of the named layers; unknown names add nothing.
    LayerMask GetMask(std::initializer_list<std::string_view> names) const;

    // Sets both (a, b) and (b, a).
    void SetCollision(int a, int b, bool collide);
    bool Collides(int a, int b) const;
    // Layers that a shape on this layer collides with.
    LayerMask CollisionMask(int layer) const;

    static constexpr bool IsValid(int layer) { return layer >= 0 && layer < kCount; }

private:
    std::array<std::string, kCount> names_;
    std::array<LayerMask, kCount> matrix_;
};

}  // namespace engine
