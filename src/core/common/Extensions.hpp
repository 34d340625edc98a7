#pragma once
// Extensions: first-match index, screen-to-canvas heights and image stacking.

#include <cstdint>
#include <string_view>
#include <vector>

namespace engine {
class Clipboard;
}

namespace vorel {

// RGBA pixels, row 0 at the bottom (as textures are addressed).
struct PixelImage {
    int width = 0;
    int height = 0;
    std::vector<std::uint32_t> pixels;  // width * height, row by row

    PixelImage() = default;
    PixelImage(int w, int h, std::uint32_t fill = 0)
        : width(w), height(h), pixels(static_cast<std::size_t>(w > 0 && h > 0 ? w * h : 0), fill) {}
    std::uint32_t At(int x, int y) const { return pixels[static_cast<std::size_t>(y * width + x)]; }
};

class Extensions {
public:
    // 0-based index of the first element satisfying predicate, or -1.
    template <class Range, class Pred>
    static int FindIndex(const Range& sequence, Pred predicate) {
        int index = 0;
        for (const auto& e : sequence) {
            if (predicate(e)) return index;
            ++index;
        }
        return -1;
    }

    // A height in screen pixels in the canvas's units: canvasHeight / screenHeight * height
    // (height unchanged when the screen height is not known yet).
    static float HeightForCanvas(float canvasHeight, float screenHeight, float height);

    // first above second, both centred, overlapping by one row (second's top row
    // wins). False, with combined untouched, when combined is smaller than
    // max width x (first.height + second.height - 1).
    static bool CombineTextures(PixelImage& combined, const PixelImage& first, const PixelImage& second);

    // Puts the text on the clipboard the caller was given (the system one in a window).
    static void CopyToClipboard(engine::Clipboard& clipboard, std::string_view text);
};

}  // namespace vorel
