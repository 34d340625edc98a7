/*
 * Draws pictures with cairo on the CPU and turns them into renderer textures. DrawPixels runs the
 * caller's drawing code and converts the result to straight alpha, and Upload passes it on.
 * DrawCairoTexture does both at once, while CachedCairoTexture puts them off until the texture is
 * first needed and keeps a packed copy in a map that outlives any one renderer. The path and paint
 * helpers below only act on the cairo context they are given.
 */
#include "engine/render/CairoTexture.hpp"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/core/Log.hpp"
#include "engine/render/Renderer2D.hpp"

namespace engine {

namespace {

// Straight (not premultiplied) ARGB8888 pixels, rows of width pixels; empty on failure.
std::vector<uint32_t> DrawPixels(int width, int height, const std::function<void(cairo_t*)>& draw) {
    if (width <= 0 || height <= 0) return {};
    cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height);
    // Cairo reports failure through an error surface, not a null pointer, so the surface is
    // destroyed on this path too.
    if (cairo_surface_status(surface) != CAIRO_STATUS_SUCCESS) {
        Log::Error("CairoTexture: image surface failed");
        cairo_surface_destroy(surface);
        return {};
    }
    cairo_t* cr = cairo_create(surface);
    cairo_set_antialias(cr, CAIRO_ANTIALIAS_BEST);
    draw(cr);
    cairo_destroy(cr);
    // Cairo may still hold pending drawing; the pixels may be read directly only after a flush.
    cairo_surface_flush(surface);

    // Cairo keeps premultiplied native-endian ARGB; SDL blends straight alpha,
    // so each pixel is divided back by its alpha before upload.
    const int stride = cairo_image_surface_get_stride(surface);
    const unsigned char* data = cairo_image_surface_get_data(surface);
    std::vector<uint32_t> pixels(static_cast<size_t>(width) * height);
    for (int y = 0; y < height; ++y) {
        // Cairo chooses the stride, in bytes, so rows are found by it and not by width.
        const auto* row = reinterpret_cast<const uint32_t*>(data + static_cast<size_t>(y) * stride);
        for (int x = 0; x < width; ++x) {
            uint32_t p = row[x];
            uint32_t a = p >> 24;
            // A clear pixel has no colour to recover, and dividing by its alpha would divide by
            // zero.
            if (a == 0) {
                pixels[static_cast<size_t>(y) * width + x] = 0;
                continue;
            }
            // Adding a / 2 rounds to nearest: c = 64 at a = 128 gives (16320 + 64) / 128 = 128.
            // The cap holds a channel larger than its alpha within 8 bits.
            auto un = [a](uint32_t c) { return std::min<uint32_t>(255, (c * 255 + a / 2) / a); };
            uint32_t r = un((p >> 16) & 0xFF), g = un((p >> 8) & 0xFF), b = un(p & 0xFF);
            pixels[static_cast<size_t>(y) * width + x] = (a << 24) | (r << 16) | (g << 8) | b;
        }
    }
    cairo_surface_destroy(surface);
    return pixels;
}

Texture Upload(Renderer2D& renderer, int width, int height, const std::vector<uint32_t>& pixels) {
    return renderer.CreateTexture(width, height, pixels.data(), width * 4);
}

// A picture kept for later renderers, run-length packed: the art is mostly clear pixels around a
// round body (a face is nearly all clear), so kept whole every picture would cost its size again
// beside the renderer's own copy. Words: a header, then either one pixel repeated (kRun set) or
// that many pixels as they are.
struct KeptPicture {
    static constexpr uint32_t kRun = 0x80000000u;
    int width = 0, height = 0;
    std::vector<uint32_t> words;

    // Pixels A A A A B C become five words: kRun | 4, A, 2, B, C.
    static KeptPicture Pack(int width, int height, const std::vector<uint32_t>& pixels) {
        KeptPicture kept{width, height, {}};
        // An index rather than a pointer, because words may move as it grows.
        std::size_t literalAt = 0;  // where the open header of literal pixels is, when one is open
        bool literalOpen = false;
        for (std::size_t i = 0; i < pixels.size();) {
            std::size_t same = 1;
            while (i + same < pixels.size() && pixels[i + same] == pixels[i] && same < kRun - 1) ++same;
            // A run costs two words, so a pair would save nothing, and it would close the open
            // literal and cost the next one a new header.
            if (same >= 3) {
                kept.words.push_back(kRun | static_cast<uint32_t>(same));
                kept.words.push_back(pixels[i]);
                literalOpen = false;
                i += same;
                continue;
            }
            // A full literal starts a new header; one more count would carry into the kRun bit and
            // turn it into a run.
            if (!literalOpen || kept.words[literalAt] == kRun - 1) {
                literalAt = kept.words.size();
                kept.words.push_back(0);
                literalOpen = true;
            }
            ++kept.words[literalAt];
            kept.words.push_back(pixels[i]);
            ++i;
        }
        kept.words.shrink_to_fit();
        return kept;
    }

    // Steps from header to header, two words for a run and 1 + count for a literal, so it depends
    // on the exact layout that Pack writes.
    std::vector<uint32_t> Unpack() const {
        std::vector<uint32_t> pixels;
        pixels.reserve(static_cast<size_t>(width) * height);
        for (std::size_t i = 0; i < words.size();) {
            const uint32_t count = words[i] & ~kRun;
            if (words[i] & kRun) {
                pixels.insert(pixels.end(), count, words[i + 1]);
                i += 2;
            } else {
                pixels.insert(pixels.end(), words.begin() + static_cast<std::ptrdiff_t>(i + 1),
                              words.begin() + static_cast<std::ptrdiff_t>(i + 1 + count));
                i += 1 + count;
            }
        }
        return pixels;
    }
};

// Every picture drawn under a key in this process. Only the game's thread draws.
std::unordered_map<std::string, KeptPicture>& KeptPictures() {
    // Built on first use and kept until the process ends; nothing here removes an entry.
    static std::unordered_map<std::string, KeptPicture> pictures;
    return pictures;
}

}  // namespace

Texture DrawCairoTexture(Renderer2D& renderer, int width, int height, const std::function<void(cairo_t*)>& draw) {
    const std::vector<uint32_t> pixels = DrawPixels(width, height, draw);
    return pixels.empty() ? Texture{} : Upload(renderer, width, height, pixels);
}

Texture CachedCairoTexture(Renderer2D& renderer, const std::string& key, int width, int height,
                           std::function<void(cairo_t*)> draw) {
    if (width <= 0 || height <= 0) return {};
    // This lambda borrows the arguments, so it has to run before GetOrCreate returns. The inner
    // one runs later and owns its key, sizes and draw.
    return renderer.Textures().GetOrCreate(key, [&]() -> Texture {
        return renderer.CreateTextureLater(width, height, [key, width, height, draw = std::move(draw)] {
            auto& kept = KeptPictures();
            if (auto found = kept.find(key); found != kept.end()) {
                // A kept picture of another size is passed over, then replaced below by the new
                // drawing under the same key.
                if (found->second.width == width && found->second.height == height) return found->second.Unpack();
            }
            std::vector<uint32_t> pixels = DrawPixels(width, height, draw);
            // A failed drawing is not kept, so a later request can try again.
            if (!pixels.empty()) kept.insert_or_assign(key, KeptPicture::Pack(width, height, pixels));
            return pixels;
        });
    });
}

void RoundedRectPath(cairo_t* cr, double x, double y, double width, double height, double radius) {
    // The cap keeps opposite corners from overlapping: a 100 x 40 rect with radius 30 gets r = 20,
    // which makes its short ends half circles.
    double r = std::min(radius, std::min(width, height) / 2);
    // Without a new sub-path, the first arc would be joined by a line to wherever the path last
    // ended. The arcs below rely on that joining for the four straight sides.
    cairo_new_sub_path(cr);
    cairo_arc(cr, x + width - r, y + r, r, -M_PI / 2, 0);
    cairo_arc(cr, x + width - r, y + height - r, r, 0, M_PI / 2);
    cairo_arc(cr, x + r, y + height - r, r, M_PI / 2, M_PI);
    cairo_arc(cr, x + r, y + r, r, M_PI, 3 * M_PI / 2);
    cairo_close_path(cr);
}

void CirclePath(cairo_t* cr, double x, double y, double radius) {
    cairo_new_sub_path(cr);
    cairo_arc(cr, x, y, radius, 0, 2 * M_PI);
}

// Adds a unit circle through a moved, turned and scaled matrix. Neither radius may be zero, since
// cairo rejects a matrix that cannot be inverted.
void EllipsePath(cairo_t* cr, double x, double y, double radiusX, double radiusY, double angle) {
    cairo_save(cr);
    cairo_translate(cr, x, y);
    cairo_rotate(cr, angle);
    cairo_scale(cr, radiusX, radiusY);
    cairo_new_sub_path(cr);
    cairo_arc(cr, 0, 0, 1, 0, 2 * M_PI);
    // The path keeps its shape after the restore, and a later stroke gets an even line width
    // instead of one stretched by the radii.
    cairo_restore(cr);
}

void StarPath(cairo_t* cr, double x, double y, double outerRadius, double innerRadius) {
    cairo_new_sub_path(cr);
    for (int i = 0; i < 10; ++i) {
        // Ten corners, 36 degrees apart, alternate between outer and inner radius. The first is at
        // -90 degrees, which is up because y grows downwards.
        const double a = -M_PI / 2 + i * M_PI / 5, r = (i % 2) ? innerRadius : outerRadius;
        cairo_line_to(cr, x + r * std::cos(a), y + r * std::sin(a));
    }
    cairo_close_path(cr);
}

void StrokeWith(cairo_t* cr, Color color, double width) {
    SetSource(cr, color);
    cairo_set_line_width(cr, width);
    cairo_stroke(cr);
}

void FillAndStroke(cairo_t* cr, Color fill, Color line, double width) {
    SetSource(cr, fill);
    // The path must survive the fill, because StrokeWith still needs it and then clears it.
    cairo_fill_preserve(cr);
    StrokeWith(cr, line, width);
}

}  // namespace engine
