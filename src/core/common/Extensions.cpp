/*
 * Converts heights between screen and canvas, stacks two images into a third that the caller has
 * sized, and forwards text to a clipboard. CombineTextures does the size checks before it calls
 * CopyInto, which writes without bounds checks of its own.
 */
#include "core/common/Extensions.hpp"

#include <algorithm>

#include "engine/os/Clipboard.hpp"

namespace vorel {
namespace {

void CopyInto(PixelImage& target, const PixelImage& source, int atX, int atY) {
    for (int y = 0; y < source.height; ++y) {
        for (int x = 0; x < source.width; ++x) {
            target.pixels[static_cast<std::size_t>((atY + y) * target.width + atX + x)] = source.At(x, y);
        }
    }
}

}  // namespace

float Extensions::HeightForCanvas(float canvasHeight, float screenHeight, float height) {
    // Written as a negated comparison so that NaN takes this exit along with zero and negative
    // heights.
    if (!(screenHeight > 0)) return height;
    return canvasHeight / screenHeight * height;
}

bool Extensions::CombineTextures(PixelImage& combined, const PixelImage& first, const PixelImage& second) {
    if (first.width <= 0 || first.height <= 0 || second.width <= 0 || second.height <= 0) return false;
    const int neededWidth = std::max(first.width, second.width);
    // One row is shared: heights 10 and 5 need 14 rows, with second in rows 0 to 4 and first in
    // rows 4 to 13.
    const int neededHeight = first.height + second.height - 1;
    // Writing past the end of a smaller image would corrupt memory.
    if (combined.width < neededWidth || combined.height < neededHeight ||
        combined.pixels.size() < static_cast<std::size_t>(combined.width) * static_cast<std::size_t>(combined.height)) {
        return false;
    }
    // An odd difference rounds down: widths 4 and 7 give an offset of 1.
    const int x1 = second.width > first.width ? static_cast<int>((second.width - first.width) * 0.5) : 0;
    const int x2 = first.width > second.width ? static_cast<int>((first.width - second.width) * 0.5) : 0;
    CopyInto(combined, first, x1, second.height - 1);
    // Must come after first, because the later copy wins the shared row.
    CopyInto(combined, second, x2, 0);
    return true;
}

void Extensions::CopyToClipboard(engine::Clipboard& clipboard, std::string_view text) {
    clipboard.SetText(text);
}

}  // namespace vorel
