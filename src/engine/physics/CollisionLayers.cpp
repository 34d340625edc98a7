/*
 * Stores each layer's collisions as one 32-bit row, with bit b of row a set when a and b collide.
 * Setters ignore layers outside 0 to 31.
 */
#include "engine/physics/CollisionLayers.hpp"

#include <utility>

namespace engine {

CollisionLayers::CollisionLayers() {
    matrix_.fill(kAllLayers);
    names_[0] = "Default";
}

void CollisionLayers::SetName(int layer, std::string name) {
    if (IsValid(layer)) names_[layer] = std::move(name);
}

const std::string& CollisionLayers::Name(int layer) const {
    // Gives the returned reference something lasting to refer to.
    static const std::string kNone;
    return IsValid(layer) ? names_[layer] : kNone;
}

int CollisionLayers::NameToLayer(std::string_view name) const {
    // Unnamed layers hold empty names, so an empty search would match one of them.
    if (name.empty()) return -1;
    for (int i = 0; i < kCount; ++i) {
        if (names_[i] == name) return i;
    }
    return -1;
}

LayerMask CollisionLayers::GetMask(std::initializer_list<std::string_view> names) const {
    LayerMask mask = 0;
    for (std::string_view n : names) {
        int layer = NameToLayer(n);
        // For layers 0 and 3 this gives 1 | 8 = 9.
        if (layer >= 0) mask |= LayerMask{1} << layer;
    }
    return mask;
}

// Writes both rows, which keeps the matrix symmetric.
void CollisionLayers::SetCollision(int a, int b, bool collide) {
    if (!IsValid(a) || !IsValid(b)) return;
    if (collide) {
        matrix_[a] |= LayerMask{1} << b;
        matrix_[b] |= LayerMask{1} << a;
    } else {
        matrix_[a] &= ~(LayerMask{1} << b);
        matrix_[b] &= ~(LayerMask{1} << a);
    }
}

bool CollisionLayers::Collides(int a, int b) const {
    if (!IsValid(a) || !IsValid(b)) return false;
    return (matrix_[a] >> b) & 1u;
}

LayerMask CollisionLayers::CollisionMask(int layer) const {
    return IsValid(layer) ? matrix_[layer] : 0;
}

}  // namespace engine
