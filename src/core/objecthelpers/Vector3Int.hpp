#pragma once
// Vector3Int: a vector of three integers (grid cells, rounded positions).

namespace vorel {

struct Vector3Int {
    int x = 0, y = 0, z = 0;
    constexpr bool operator==(const Vector3Int&) const = default;
};

}  // namespace vorel
