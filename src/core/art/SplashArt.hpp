#pragma once
// SplashArt: the loading screen's art, drawn with cairo and cached like the rest: a warm sky
// backdrop with soft fruit-coloured bubbles, and the loading bar's rounded track, fill and the
// highlight that sweeps across it.

#include "engine/render/Renderer2D.hpp"
#include "engine/render/Texture.hpp"

namespace vorel {

class SplashArt {
public:
    explicit SplashArt(engine::Renderer2D& renderer) : renderer_(renderer) {}

    engine::Texture Backdrop(int width, int height);
    // The bar's sunken groove and its fill, both rounded at the ends.
    engine::Texture BarTrack(int width, int height);
    engine::Texture BarFill(int width, int height);
    // A soft slanted band of white, brightest in the middle and clear at both sides.
    engine::Texture BarShine(int width, int height);

private:
    engine::Renderer2D& renderer_;
};

}  // namespace vorel
