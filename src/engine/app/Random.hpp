#pragma once
// Random: a seeded generator with its own range mapping (not the standard
// library's distributions, whose results differ between implementations), so
// one seed gives one sequence everywhere.

#include <cstdint>

namespace engine {

class Random {
public:
    explicit Random(std::uint64_t seed = 0) { Seed(seed); }

    void Seed(std::uint64_t seed);
    std::uint64_t GetSeed() const { return seed_; }

    // An integer in [a, b): b is excluded. Returns a when b <= a.
    int Range(int a, int b);
    // A float in [a, b]: both ends included.
    float Range(float a, float b);
    // A double in [0, 1], both ends included.
    double Value();
    std::uint64_t NextU64();

    // The game's generator; the Application seeds it from --seed.
    static Random& Global();

private:
    std::uint64_t seed_ = 0;
    std::uint64_t state_[4] = {};
};

}  // namespace engine
