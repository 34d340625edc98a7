#pragma once
// TutorialArt: the pictures of the hand tutorials: a cartoon hand pointing up with its index
// finger, and its soft shadow (the same outline, black and blurred, for the image to fade).

#include "engine/core/Math.hpp"
#include "engine/render/Renderer2D.hpp"
#include "engine/render/Texture.hpp"

namespace vorel {

class TutorialArt {
public:
    // Texture pixels of the hand's pictures.
    static constexpr int kHandWidth = 180;
    static constexpr int kHandHeight = 220;
    // The fingertip, as a fraction of the picture from its lower left: what the hand points with.
    static constexpr engine::Vector2 kFingertip{0.39f, 0.95f};
    static constexpr engine::Color kSkin = engine::Color::FromHex(0xFFE1C4);
    static constexpr engine::Color kCuff = engine::Color::FromHex(0x25BFB0);

    explicit TutorialArt(engine::Renderer2D& renderer) : renderer_(renderer) {}

    engine::Texture Hand();
    engine::Texture HandShadow();

private:
    engine::Renderer2D& renderer_;
};

}  // namespace vorel
