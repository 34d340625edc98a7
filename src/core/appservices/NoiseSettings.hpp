#pragma once
// NoiseSettings: a camera-shake profile: how far the view strays (world units)
// and how fast it wanders (cycles per second) at gains of 1.

namespace vorel {

struct NoiseSettings {
    float Amplitude = 0.15f;
    float Frequency = 12.0f;
};

}  // namespace vorel
