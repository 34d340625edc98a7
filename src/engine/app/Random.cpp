#include "engine/app/Random.hpp"

namespace engine {

namespace {

// SplitMix64 spreads a seed over the xoshiro256** state (its authors' advice).
std::uint64_t SplitMix64(std::uint64_t& x) {
    std::uint64_t z = (x += 0x9e3779b97f4a7c15ULL);
    z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ULL;
    z = (z ^ (z >> 27)) * 0x94d049bb133111ebULL;
    return z ^ (z >> 31);
}

std::uint64_t Rotl(std::uint64_t x, int k) {
    return (x << k) | (x >> (64 - k));
}

}  // namespace

void Random::Seed(std::uint64_t seed) {
    seed_ = seed;
    std::uint64_t x = seed;
    for (auto& s : state_) s = SplitMix64(x);
}

std::uint64_t Random::NextU64() {
    const std::uint64_t result = Rotl(state_[1] * 5, 7) * 9;
    const std::uint64_t t = state_[1] << 17;
    state_[2] ^= state_[0];
    state_[3] ^= state_[1];
    state_[1] ^= state_[2];
    state_[0] ^= state_[3];
    state_[2] ^= t;
    state_[3] = Rotl(state_[3], 45);
    return result;
}

int Random::Range(int a, int b) {
    if (b <= a) return a;
    const std::uint64_t span = static_cast<std::uint64_t>(static_cast<std::int64_t>(b) - a);
    // Reject the top partial block so every value is equally likely.
    const std::uint64_t limit = UINT64_MAX - UINT64_MAX % span;
    std::uint64_t draw;
    do {
        draw = NextU64();
    } while (draw >= limit);
    return static_cast<int>(static_cast<std::int64_t>(a) + static_cast<std::int64_t>(draw % span));
}

double Random::Value() {
    // 53 bits over 2^53 - 1 steps, so both 0 and 1 can come out.
    constexpr double kMax = static_cast<double>((1ULL << 53) - 1);
    return static_cast<double>(NextU64() >> 11) / kMax;
}

float Random::Range(float a, float b) {
    // 24 bits (a float's precision) over 2^24 - 1 steps: both ends included.
    constexpr float kMax = static_cast<float>((1U << 24) - 1);
    const float unit = static_cast<float>(NextU64() >> 40) / kMax;
    if (unit >= 1.0f) return b;
    const float value = a + (b - a) * unit;
    // Rounding of a + (b - a) * 1 may step past b; keep the promise of [a, b].
    if (a <= b) return value < a ? a : (value > b ? b : value);
    return value > a ? a : (value < b ? b : value);
}

Random& Random::Global() {
    static Random global;
    return global;
}

}  // namespace engine
