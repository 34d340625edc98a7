/*
 * Turns 2D draw calls, given in output pixels with y up, into SDL rendering. BeginFrame decides
 * whether the frame is drawn at all and EndFrame finishes it; the drawing methods do nothing
 * outside that span. Triangles gather in one batch that shares a texture, and a new texture, a new
 * clip or a direct copy flushes it first, so things appear in call order. Quads join the batch on
 * the accelerated backend only. Circles and rounded rects are white cached pictures, tinted when
 * drawn. Texture handles watch alive_, so they may outlive the renderer.
 */
#include "engine/render/Renderer2D.hpp"

#include <SDL2/SDL_image.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/core/Files.hpp"
#include "engine/core/Log.hpp"
#include "engine/render/CairoTexture.hpp"
#include "engine/render/OrthoCamera.hpp"

namespace engine {

// ---------------------------------------------------------------------------
// Helpers
// ---------------------------------------------------------------------------
SDL_Color ToSdlColor(Color c) {
    // Values outside 0..1 are clamped first, since the cast to a byte would wrap them. The rest
    // round to nearest: 0.5 gives 127.5, stored as 128.
    const auto byte = [](float v) { return static_cast<Uint8>(std::lround(math::Clamp01(v) * 255.0f)); };
    return {byte(c.r), byte(c.g), byte(c.b), byte(c.a)};
}

namespace {

void FreeSurface(SDL_Surface* s) {
    SDL_FreeSurface(s);
}

// An SDL stream that collects what is written to it in memory. The PNG is
// encoded here and then written to its file by WriteWholeFile, because SDL's
// file streams drop the result of the final flush and close: a full disk
// would pass as a written (empty) screenshot.
struct MemoryStream {
    std::string bytes;
    std::size_t at = 0;

    static MemoryStream& Of(SDL_RWops* rw) { return *static_cast<MemoryStream*>(rw->hidden.unknown.data1); }

    // The SDL stream only points at the MemoryStream, which must stay in place until the stream is
    // closed.
    static SDL_RWops* Open(MemoryStream& stream) {
        SDL_RWops* rw = SDL_AllocRW();
        if (rw == nullptr) return nullptr;
        rw->type = SDL_RWOPS_UNKNOWN;
        rw->hidden.unknown.data1 = &stream;
        rw->size = [](SDL_RWops* self) -> Sint64 { return static_cast<Sint64>(Of(self).bytes.size()); };
        rw->seek = [](SDL_RWops* self, Sint64 offset, int whence) -> Sint64 {
            MemoryStream& s = Of(self);
            const Sint64 base = whence == RW_SEEK_SET   ? 0
                                : whence == RW_SEEK_CUR ? static_cast<Sint64>(s.at)
                                                        : static_cast<Sint64>(s.bytes.size());
            // SDL_SetError returns -1, which is also the failure result of a seek. Seeking past
            // the end is allowed; a later write fills the gap with zeros.
            if (base + offset < 0) return SDL_SetError("seek before the start of a memory stream");
            s.at = static_cast<std::size_t>(base + offset);
            return static_cast<Sint64>(s.at);
        };
        // The stream is for writing only, so a read reports that nothing was read.
        rw->read = [](SDL_RWops*, void*, std::size_t, std::size_t) -> std::size_t { return 0; };
        rw->write = [](SDL_RWops* self, const void* data, std::size_t size, std::size_t count) -> std::size_t {
            MemoryStream& s = Of(self);
            const std::size_t length = size * count;
            // Grows only for the part past the end and overwrites the rest: with 10 bytes held and
            // at = 4, writing 8 bytes leaves 12 bytes and at = 12.
            if (s.bytes.size() < s.at + length) s.bytes.resize(s.at + length);
            std::copy_n(static_cast<const char*>(data), length, s.bytes.begin() + static_cast<std::ptrdiff_t>(s.at));
            s.at += length;
            return count;
        };
        rw->close = [](SDL_RWops* self) -> int {
            // Frees the SDL side alone; the collected bytes stay with the MemoryStream for the
            // caller to use.
            SDL_FreeRW(self);
            return 0;
        };
        return rw;
    }
};

// Texture keys hold sizes at half-pixel steps: finer steps would only fill the cache.
int HalfPixels(float v) {
    // A length of 10.3 becomes 21 half pixels, that is 10.5. The floor of 1 keeps tiny shapes from
    // getting a size of zero.
    return std::max(1, static_cast<int>(std::lround(v * 2)));
}

}  // namespace

// ---------------------------------------------------------------------------
// Life cycle
// ---------------------------------------------------------------------------
std::unique_ptr<Renderer2D> Renderer2D::Create(const RendererOptions& options) {
    std::unique_ptr<Renderer2D> r(new Renderer2D(options));
    // Init may stop halfway; the destructor then releases whichever parts were already made.
    if (!r->Init()) return nullptr;
    return r;
}

Renderer2D::Renderer2D(RendererOptions options) : options_(std::move(options)) {}

bool Renderer2D::Init() {
    if (options_.width <= 0 || options_.height <= 0) {
        Log::Error("Renderer2D: output size must be positive");
        return false;
    }
    if (options_.headless) {
        backend_ = RenderBackend::Headless;
        target_ = SDL_CreateRGBSurfaceWithFormat(0, options_.width, options_.height, 32, SDL_PIXELFORMAT_ARGB8888);
        // The software renderer draws straight into target_, so the surface has to live as long as
        // the renderer. A failed surface leaves renderer_ null and is reported by the same check.
        if (target_ != nullptr) renderer_ = SDL_CreateSoftwareRenderer(target_);
        if (renderer_ == nullptr) {
            Log::Error(std::string("Renderer2D: off-screen renderer failed: ") + SDL_GetError());
            return false;
        }
    } else {
        if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
            Log::Error(std::string("Renderer2D: no video: ") + SDL_GetError());
            return false;
        }
        // Set only after success, so the destructor gives back the video subsystem exactly when
        // this renderer took it.
        videoInit_ = true;
        window_ = SDL_CreateWindow(options_.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                   options_.width, options_.height, SDL_WINDOW_RESIZABLE);
        if (window_ == nullptr) {
            Log::Error(std::string("Renderer2D: window failed: ") + SDL_GetError());
            return false;
        }
        SDL_SetWindowMinimumSize(window_, 135, 240);
        if (options_.allowAccelerated) {
            Uint32 flags = SDL_RENDERER_ACCELERATED | (options_.vsync ? SDL_RENDERER_PRESENTVSYNC : 0);
            renderer_ = SDL_CreateRenderer(window_, -1, flags);
        }
        SDL_RendererInfo info{};
        // What counts is what SDL reports about the renderer, not what was asked for. Anything
        // that is missing or not accelerated is replaced by a software renderer, and backend_ then
        // decides how DrawQuad works.
        if (renderer_ != nullptr && SDL_GetRendererInfo(renderer_, &info) == 0 &&
            (info.flags & SDL_RENDERER_ACCELERATED) != 0) {
            backend_ = RenderBackend::Accelerated;
        } else {
            if (renderer_ != nullptr) SDL_DestroyRenderer(renderer_);
            renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_SOFTWARE);
            backend_ = RenderBackend::Software;
        }
        if (renderer_ == nullptr) {
            Log::Error(std::string("Renderer2D: renderer failed: ") + SDL_GetError());
            return false;
        }
    }
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
    UpdateOutputSize();
    // Computed here as well as in BeginFrame, so the letterbox is usable before the first frame.
    letterbox_ = ComputeLetterbox(outputW_, outputH_, options_.aspect);
    return true;
}

Renderer2D::~Renderer2D() {
    // Cached textures go first; handles held elsewhere see alive_ expire and
    // leave their texture to SDL_DestroyRenderer, which frees every texture.
    cache_.Clear();
    alive_.reset();
    // The renderer goes before the surface or window it draws on.
    if (renderer_ != nullptr) SDL_DestroyRenderer(renderer_);
    if (target_ != nullptr) SDL_FreeSurface(target_);
    if (window_ != nullptr) SDL_DestroyWindow(window_);
    if (videoInit_) SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

void Renderer2D::UpdateOutputSize() {
    // The window can be resized, so the real size is asked for each drawn frame; the requested
    // size is only a fallback.
    if (SDL_GetRendererOutputSize(renderer_, &outputW_, &outputH_) != 0) {
        outputW_ = options_.width;
        outputH_ = options_.height;
    }
}

// ---------------------------------------------------------------------------
// Frame
// ---------------------------------------------------------------------------
bool Renderer2D::BeginFrame(Color clear, Color bars) {
    // Leftovers of the previous frame are dropped even when this one is not drawn, including clips
    // that were pushed and not popped.
    drawCalls_ = 0;
    clips_.clear();
    batchVertices_.clear();
    batchIndices_.clear();
    batchTexture_ = nullptr;
    // A headless frame is skipped unless drawing was asked for or a screenshot is waiting. The
    // drawing methods test this flag, so callers may issue their calls either way.
    drawing_ = !IsHeadless() || options_.drawHeadless || HasPendingScreenshot();
    if (!drawing_) return false;
    UpdateOutputSize();
    letterbox_ = ComputeLetterbox(outputW_, outputH_, options_.aspect);
    // A clip left from the last frame would cut the fill of the content box below.
    SDL_RenderSetClipRect(renderer_, nullptr);
    SDL_Color b = ToSdlColor(bars);
    SDL_SetRenderDrawColor(renderer_, b.r, b.g, b.b, 255);
    SDL_RenderClear(renderer_);
    SDL_Color c = ToSdlColor(clear);
    // Full alpha matters because blending is on; a see-through clear colour would let the bars'
    // colour show in the content.
    SDL_SetRenderDrawColor(renderer_, c.r, c.g, c.b, 255);
    // SDL counts y from the top, so the box starts at the output height minus its upper edge. For
    // a 540 x 1001 output at aspect 0.5625, the letterbox has y = 20 and height 960, which puts
    // the top at 1001 - 980 = 21.
    SDL_Rect box{static_cast<int>(letterbox_.x), outputH_ - static_cast<int>(letterbox_.y + letterbox_.height),
                 static_cast<int>(letterbox_.width), static_cast<int>(letterbox_.height)};
    SDL_RenderFillRect(renderer_, &box);
    // Nothing of the game spills into the bars.
    ApplyClip();
    return true;
}

void Renderer2D::EndFrame() {
    if (!drawing_) return;
    Flush();
    if (HasPendingScreenshot()) {
        // Read before presenting, because the back buffer's contents are not defined afterwards.
        // The request is cleared even when saving fails, so it is not repeated every frame.
        SaveScreenshot(pendingShot_);
        pendingShot_.clear();
    }
    // A headless renderer has no window, and its picture stays in target_.
    if (window_ != nullptr) SDL_RenderPresent(renderer_);
    drawing_ = false;
}

std::unique_ptr<SDL_Surface, void (*)(SDL_Surface*)> Renderer2D::ReadPixels() {
    // Triangles still in the batch belong to the picture, so they are drawn before the pixels are
    // read.
    Flush();
    std::unique_ptr<SDL_Surface, void (*)(SDL_Surface*)> shot(
        SDL_CreateRGBSurfaceWithFormat(0, outputW_, outputH_, 32, SDL_PIXELFORMAT_ARGB8888), FreeSurface);
    if (!shot) return shot;
    if (SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_ARGB8888, shot->pixels, shot->pitch) != 0) {
        Log::Error(std::string("Renderer2D: reading pixels failed: ") + SDL_GetError());
        shot.reset();
    }
    return shot;
}

bool Renderer2D::SaveScreenshot(const std::string& path) {
    auto shot = ReadPixels();
    if (!shot) return false;
    // The frame is opaque; stray alpha from blending must not make a see-through PNG.
    SDL_SetSurfaceBlendMode(shot.get(), SDL_BLENDMODE_NONE);
    auto* px = static_cast<Uint8*>(shot->pixels);
    for (int y = 0; y < shot->h; ++y) {
        // Rows are stepped by pitch in bytes, since a surface may pad them.
        auto* row = reinterpret_cast<Uint32*>(px + y * shot->pitch);
        for (int x = 0; x < shot->w; ++x) row[x] |= 0xFF000000u;
    }
    MemoryStream png;
    SDL_RWops* stream = MemoryStream::Open(png);
    // With freedst set, SDL_image closes the stream itself, so it is not freed here; png keeps the
    // encoded bytes.
    if (stream == nullptr || IMG_SavePNG_RW(shot.get(), stream, /*freedst=*/1) != 0) {
        Log::Error("Renderer2D: screenshot to " + path + " failed: " + IMG_GetError());
        return false;
    }
    if (std::string error; !WriteWholeFile(path, png.bytes, error)) {
        Log::Error("Renderer2D: screenshot failed: " + error);
        return false;
    }
    Log::Info("Renderer2D: screenshot written to " + path);
    return true;
}

// ---------------------------------------------------------------------------
// Textures
// ---------------------------------------------------------------------------
Texture Renderer2D::CreateTexture(int width, int height, const void* argbPixels, int pitch) {
    if (width <= 0 || height <= 0 || argbPixels == nullptr) return {};
    SDL_Texture* raw = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, width, height);
    if (raw == nullptr) {
        Log::Error(std::string("Renderer2D: texture failed: ") + SDL_GetError());
        return {};
    }
    // SDL copies the pixels, so the caller may free its buffer once this returns.
    SDL_UpdateTexture(raw, nullptr, argbPixels, pitch);
    SDL_SetTextureBlendMode(raw, SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(raw, SDL_ScaleModeLinear);
    std::weak_ptr<int> alive = alive_;
    // The deleter runs when the last handle goes, possibly after the renderer. By then SDL has
    // freed the texture with its renderer, so an expired alive means there is nothing left to
    // destroy.
    std::shared_ptr<SDL_Texture> handle(raw, [alive](SDL_Texture* t) {
        if (!alive.expired()) SDL_DestroyTexture(t);
    });
    return Texture(std::move(handle), width, height);
}

Texture Renderer2D::CreateTextureLater(int width, int height, std::function<std::vector<uint32_t>()> pixels) {
    if (width <= 0 || height <= 0 || !pixels) return {};
    std::weak_ptr<int> alive = alive_;
    return Texture::Deferred(width, height, [this, alive, width, height, pixels = std::move(pixels)]() -> Texture {
        // This must come before anything touches the captured this, which dangles once the
        // renderer is gone.
        if (alive.expired()) return {};
        const std::vector<uint32_t> argb = pixels();
        // An empty result means the drawing failed. Any other size that does not match would make
        // the upload read past the end of the vector.
        if (argb.size() != static_cast<size_t>(width) * static_cast<size_t>(height)) return {};
        return CreateTexture(width, height, argb.data(), width * 4);
    });
}

Texture Renderer2D::CreateTexture(SDL_Surface* surface) {
    if (surface == nullptr) return {};
    // Only a surface in another format is converted. The copy made for that is freed below, while
    // the caller keeps its own surface in both cases.
    SDL_Surface* argb = surface->format->format == SDL_PIXELFORMAT_ARGB8888
                            ? surface
                            : SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_ARGB8888, 0);
    if (argb == nullptr) return {};
    // Some surfaces, such as RLE-encoded ones, have valid pixels only while locked.
    SDL_LockSurface(argb);
    Texture t = CreateTexture(argb->w, argb->h, argb->pixels, argb->pitch);
    SDL_UnlockSurface(argb);
    if (argb != surface) SDL_FreeSurface(argb);
    return t;
}

// ---------------------------------------------------------------------------
// Batching
// ---------------------------------------------------------------------------
void Renderer2D::QueueTriangles(SDL_Texture* texture, const SDL_Vertex* vertices, int count, const int* indices,
                                int indexCount) {
    // One SDL call takes one texture, so a change draws the earlier triangles first, which keeps
    // them underneath. A null texture stands for plain colour and batches like the others.
    if (texture != batchTexture_ && !batchVertices_.empty()) Flush();
    batchTexture_ = texture;
    // Indices arrive counted from the shape's own first vertex and are shifted to its place in the
    // batch: a second quad's 0, 1, 2, 0, 2, 3 become 4, 5, 6, 4, 6, 7.
    int base = static_cast<int>(batchVertices_.size());
    batchVertices_.insert(batchVertices_.end(), vertices, vertices + count);
    for (int i = 0; i < indexCount; ++i) batchIndices_.push_back(base + indices[i]);
}

void Renderer2D::Flush() {
    // Flushing an empty batch costs nothing and is not counted as a draw call, so callers flush
    // freely.
    if (batchVertices_.empty()) return;
    SDL_RenderGeometry(renderer_, batchTexture_, batchVertices_.data(), static_cast<int>(batchVertices_.size()),
                       batchIndices_.data(), static_cast<int>(batchIndices_.size()));
    ++drawCalls_;
    batchVertices_.clear();
    batchIndices_.clear();
    batchTexture_ = nullptr;
}

// ---------------------------------------------------------------------------
// Quads
// ---------------------------------------------------------------------------
void Renderer2D::DrawQuad(const Texture& texture, const Quad& quad) {
    if (!drawing_ || !texture || quad.size.x <= 0 || quad.size.y <= 0 || quad.tint.a <= 0) return;
    // A deferred texture is made here; one that could not be made draws nothing.
    if (!texture.Raw()) return;
    if (backend_ != RenderBackend::Accelerated) {
        // The software renderer rotates and scales blits smoothly but fills
        // triangles with nearest sampling, so quads go through RenderCopy there.
        CopyQuad(texture, quad);
        return;
    }
    SDL_Rect src = quad.source;
    // An empty source rect means the whole texture.
    if (src.w <= 0 || src.h <= 0) src = {0, 0, texture.Width(), texture.Height()};
    float u0 = static_cast<float>(src.x) / texture.Width(), u1 = static_cast<float>(src.x + src.w) / texture.Width();
    float v0 = static_cast<float>(src.y) / texture.Height(), v1 = static_cast<float>(src.y + src.h) / texture.Height();
    // Mirroring swaps texture coordinates and leaves the corners alone, so it happens in the
    // quad's own frame, before the rotation.
    if (quad.flipX) std::swap(u0, u1);
    if (quad.flipY) std::swap(v0, v1);
    float rad = quad.rotation * math::kDeg2Rad;
    float c = std::cos(rad), s = std::sin(rad);
    float hx = quad.size.x / 2, hy = quad.size.y / 2;
    SDL_Color col = ToSdlColor(quad.tint);
    auto corner = [&](float lx, float ly, float u, float v) {
        // Turns the corner counterclockwise with y up, then ToSdl converts it. At 90 degrees, the
        // upper-left corner (-10, 10) of a 20 x 20 quad lands at (-10, -10).
        Vector2 p{quad.center.x + lx * c - ly * s, quad.center.y + lx * s + ly * c};
        return SDL_Vertex{ToSdl(p), col, SDL_FPoint{u, v}};
    };
    // The upper corners take v0 because texture rows run downwards while ly grows upwards.
    SDL_Vertex verts[4] = {corner(-hx, hy, u0, v0), corner(hx, hy, u1, v0), corner(hx, -hy, u1, v1),
                           corner(-hx, -hy, u0, v1)};
    static constexpr int kIndices[6] = {0, 1, 2, 0, 2, 3};
    QueueTriangles(texture.Raw(), verts, 4, kIndices, 6);
}

void Renderer2D::CopyQuad(const Texture& texture, const Quad& quad) {
    // The copy below is drawn at once, so the queued triangles must go first or they would cover
    // it.
    Flush();
    SDL_Color col = ToSdlColor(quad.tint);
    // These settings stay on the texture after the copy, so every copy sets both, even for a white
    // tint.
    SDL_SetTextureColorMod(texture.Raw(), col.r, col.g, col.b);
    SDL_SetTextureAlphaMod(texture.Raw(), col.a);
    SDL_Rect src = quad.source;
    const SDL_Rect* srcPtr = (src.w > 0 && src.h > 0) ? &src : nullptr;
    SDL_FPoint p = ToSdl(quad.center);
    SDL_FRect dst{p.x - quad.size.x / 2, p.y - quad.size.y / 2, quad.size.x, quad.size.y};
    int flip = (quad.flipX ? SDL_FLIP_HORIZONTAL : 0) | (quad.flipY ? SDL_FLIP_VERTICAL : 0);
    if (quad.rotation == 0 && flip == 0) {
        SDL_RenderCopyF(renderer_, texture.Raw(), srcPtr, &dst);
    } else {
        // SDL turns clockwise on screen and a quad's angle runs counterclockwise, hence the minus
        // sign. The null pivot means the middle of dst.
        SDL_RenderCopyExF(renderer_, texture.Raw(), srcPtr, &dst, -quad.rotation, nullptr,
                          static_cast<SDL_RendererFlip>(flip));
    }
    ++drawCalls_;
}

void Renderer2D::DrawSprite(const Texture& texture, Vector2 center, Vector2 size, float rotation, Color tint,
                            bool flipX, bool flipY) {
    Quad q;
    q.center = center;
    q.size = size;
    q.rotation = rotation;
    q.tint = tint;
    q.flipX = flipX;
    q.flipY = flipY;
    DrawQuad(texture, q);
}

void Renderer2D::DrawNineSlice(const NineSlice& slice, Rect dest, Color tint, float borderScale) {
    if (!drawing_ || !slice.texture) return;
    const float s = borderScale;
    const Borders& o = slice.outset;
    // The outset is art outside the body, such as a drop shadow. Growing the rect by it makes the
    // body itself, not the shadow, fill dest.
    Rect full{dest.x - o.left * s, dest.y - o.bottom * s, dest.width + (o.left + o.right) * s,
              dest.height + (o.top + o.bottom) * s};
    float l = slice.border.left * s, r = slice.border.right * s;
    float t = slice.border.top * s, b = slice.border.bottom * s;
    // A rect smaller than its corners shrinks them evenly rather than overlapping.
    if (l + r > full.width && l + r > 0) {
        // Left and right borders of 20 each in a width of 30 give k = 0.75, so both become 15 and
        // the middle column vanishes.
        float k = full.width / (l + r);
        l *= k;
        r *= k;
    }
    if (t + b > full.height && t + b > 0) {
        float k = full.height / (t + b);
        t *= k;
        b *= k;
    }
    // Whole-pixel cuts: cells that meet at fractions leave seams.
    float xs[4] = {std::round(full.x), std::round(full.x + l), std::round(full.x + full.width - r),
                   std::round(full.x + full.width)};
    float top = full.y + full.height;
    // Ordered from the top down to match vs, although y grows upwards; the height of a row is
    // therefore ys[row] - ys[row + 1].
    float ys[4] = {std::round(top), std::round(top - t), std::round(full.y + b), std::round(full.y)};  // top down
    const int tw = slice.texture.Width(), th = slice.texture.Height();
    // Source cuts stay in texture pixels: borderScale and the shrinking above change only where
    // the cells land.
    int us[4] = {0, static_cast<int>(slice.border.left), tw - static_cast<int>(slice.border.right), tw};
    int vs[4] = {0, static_cast<int>(slice.border.top), th - static_cast<int>(slice.border.bottom), th};
    for (int row = 0; row < 3; ++row) {
        for (int col = 0; col < 3; ++col) {
            float w = xs[col + 1] - xs[col], h = ys[row] - ys[row + 1];
            int sw = us[col + 1] - us[col], sh = vs[row + 1] - vs[row];
            // Skips cells that rounding, shrinking or a zero border left empty. An empty source
            // must not get through, since DrawQuad would take it for the whole texture.
            if (w <= 0 || h <= 0 || sw <= 0 || sh <= 0) continue;
            Quad q;
            q.center = {xs[col] + w / 2, ys[row + 1] + h / 2};
            q.size = {w, h};
            q.tint = tint;
            q.source = {us[col], vs[row], sw, sh};
            DrawQuad(slice.texture, q);
        }
    }
}

// ---------------------------------------------------------------------------
// Geometry and primitives
// ---------------------------------------------------------------------------
void Renderer2D::DrawGeometry(const Texture& texture, const std::vector<SDL_Vertex>& vertices,
                              const std::vector<int>& indices) {
    if (!drawing_ || vertices.empty() || indices.empty()) return;
    if (texture && !texture.Raw()) return;  // a deferred texture that could not be made
    std::vector<SDL_Vertex> converted = vertices;
    // Vertices come in with y up, so a copy is flipped for SDL and the caller's list stays as it
    // was. Texture coordinates are passed on unchanged.
    for (auto& v : converted) v.position.y = static_cast<float>(outputH_) - v.position.y;
    QueueTriangles(texture.Raw(), converted.data(), static_cast<int>(converted.size()), indices.data(),
                   static_cast<int>(indices.size()));
}

void Renderer2D::FillRect(Rect rect, Color color) {
    if (!drawing_ || rect.width <= 0 || rect.height <= 0) return;
    SDL_Color c = ToSdlColor(color);
    SDL_Vertex v[4] = {{ToSdl({rect.x, rect.y + rect.height}), c, {0, 0}},
                       {ToSdl({rect.x + rect.width, rect.y + rect.height}), c, {0, 0}},
                       {ToSdl({rect.x + rect.width, rect.y}), c, {0, 0}},
                       {ToSdl({rect.x, rect.y}), c, {0, 0}}};
    static constexpr int kIndices[6] = {0, 1, 2, 0, 2, 3};
    // Without a texture, neighbouring rects and thin lines share one batch.
    QueueTriangles(nullptr, v, 4, kIndices, 6);
}

void Renderer2D::DrawLine(Vector2 from, Vector2 to, float width, Color color) {
    if (!drawing_ || width <= 0) return;
    Vector2 d = to - from;
    float len = d.Magnitude();
    // A line of no length has no direction to build its sides from, so it draws nothing, caps
    // included.
    if (len <= 0) return;
    // The normal is scaled to half the width: from (0, 0) to (10, 0) with width 4, n is (0, 2) and
    // the sides lie at y = 2 and y = -2.
    Vector2 n = Vector2{-d.y, d.x} / len * (width / 2);
    SDL_Color c = ToSdlColor(color);
    SDL_Vertex v[4] = {{ToSdl(from + n), c, {0, 0}},
                       {ToSdl(to + n), c, {0, 0}},
                       {ToSdl(to - n), c, {0, 0}},
                       {ToSdl(from - n), c, {0, 0}}};
    static constexpr int kIndices[6] = {0, 1, 2, 0, 2, 3};
    QueueTriangles(nullptr, v, 4, kIndices, 6);
    // Round caps keep joined segments of a polyline free of notches.
    if (width >= 3) {
        // The caps are textured, so they end the untextured batch; thin lines avoid that cost.
        FillCircle(from, width / 2, color);
        FillCircle(to, width / 2, color);
    }
}

void Renderer2D::FillCircle(Vector2 center, float radius, Color color) {
    if (!drawing_ || radius <= 0) return;
    // The diameter is rounded, not the radius: 5.1 gives 10.2, then a key of 20 and d = 10.
    int key = HalfPixels(radius * 2);
    const float d = key / 2.0f;
    // The two extra pixels leave a clear edge around the circle for its antialiasing, so 10 gives
    // a 12 pixel texture.
    const int size = static_cast<int>(std::ceil(d)) + 2;
    // The size follows from the key, so equal keys always mean equal pictures. Drawn in white, one
    // picture serves every colour through the tint.
    Texture t = CachedCairoTexture(*this, "prim/circle/" + std::to_string(key), size, size, [size, d](cairo_t* cr) {
        cairo_arc(cr, size / 2.0, size / 2.0, d / 2.0, 0, 2 * M_PI);
        cairo_set_source_rgb(cr, 1, 1, 1);
        cairo_fill(cr);
    });
    // Drawn at the texture's own size, so the circle is not rescaled and may differ slightly from
    // the radius asked for.
    DrawSprite(t, center, {static_cast<float>(t.Width()), static_cast<float>(t.Height())}, 0, color);
}

void Renderer2D::DrawCircle(Vector2 center, float radius, float lineWidth, Color color) {
    if (!drawing_ || radius <= 0 || lineWidth <= 0) return;
    int key = HalfPixels(radius * 2), wKey = HalfPixels(lineWidth);
    const float d = key / 2.0f, w = wKey / 2.0f;
    // Half of the line lies outside the circle on each side, so the texture has to hold d + w.
    // Radius 10 with line width 3 gives 20 + 3 + 2 = 25 pixels.
    const int size = static_cast<int>(std::ceil(d + w)) + 2;
    Texture t = CachedCairoTexture(*this, "prim/ring/" + std::to_string(key) + "/" + std::to_string(wKey), size, size,
                                   [size, d, w](cairo_t* cr) {
                                       cairo_arc(cr, size / 2.0, size / 2.0, d / 2.0, 0, 2 * M_PI);
                                       cairo_set_line_width(cr, w);
                                       cairo_set_source_rgb(cr, 1, 1, 1);
                                       cairo_stroke(cr);
                                   });
    DrawSprite(t, center, {static_cast<float>(t.Width()), static_cast<float>(t.Height())}, 0, color);
}

void Renderer2D::FillRoundedRect(Rect rect, float radius, Color color) {
    // A line width of 0 selects the filled form.
    DrawRoundedRect(rect, radius, 0, color);
}

void Renderer2D::DrawRoundedRect(Rect rect, float radius, float lineWidth, Color color) {
    if (!drawing_ || rect.width <= 0 || rect.height <= 0) return;
    // The radius is held to half the shorter side, then to whole pixels, so that few different
    // textures are needed.
    int r = std::max(1, static_cast<int>(std::lround(std::min(radius, std::min(rect.width, rect.height) / 2))));
    int w = lineWidth > 0 ? std::max(1, static_cast<int>(std::lround(lineWidth))) : 0;
    // The fixed border must contain the whole corner and the line's thickness, or stretching the
    // middle would distort them. Radius 8 with line width 2 gives a border of 9 and a texture of
    // 20, whose middle 2 pixels stretch. The rect's size is thus not part of the key.
    int border = std::max(r, w) + 1;
    int size = border * 2 + 2;
    Texture t = CachedCairoTexture(
        *this, "prim/rrect/" + std::to_string(r) + "/" + std::to_string(w), size, size, [size, r, w](cairo_t* cr) {
            // Cairo centres a stroke on its path, so the path moves in by half the line width to
            // keep the outline within the rect. The radius shrinks by the same amount, so the
            // outer edge keeps radius r.
            double inset = w > 0 ? w / 2.0 : 0.0;
            RoundedRectPath(cr, inset, inset, size - 2 * inset, size - 2 * inset, std::max(0.5, r - inset));
            cairo_set_source_rgb(cr, 1, 1, 1);
            if (w > 0) {
                cairo_set_line_width(cr, w);
                cairo_stroke(cr);
            } else {
                cairo_fill(cr);
            }
        });
    float b = static_cast<float>(border);
    DrawNineSlice(NineSlice{t, {b, b, b, b}, {}}, rect, color);
}

// ---------------------------------------------------------------------------
// Clipping
// ---------------------------------------------------------------------------
void Renderer2D::PushClip(Rect rect) {
    // A new clip can only narrow the current one, and the outermost limit is the letterbox.
    Rect cur = clips_.empty() ? letterbox_ : clips_.back();
    float x0 = std::max(cur.x, rect.x), y0 = std::max(cur.y, rect.y);
    float x1 = std::min(cur.x + cur.width, rect.x + rect.width),
          y1 = std::min(cur.y + cur.height, rect.y + rect.height);
    // Clips that do not overlap are kept with a size of zero, never a negative one, so that deeper
    // clips and PopClip still work.
    clips_.push_back({x0, y0, std::max(0.0f, x1 - x0), std::max(0.0f, y1 - y0)});
    ApplyClip();
}

void Renderer2D::PopClip() {
    // One pop too many changes nothing; with no clip left, drawing is limited to the letterbox
    // again.
    if (!clips_.empty()) clips_.pop_back();
    ApplyClip();
}

void Renderer2D::ApplyClip() {
    if (!drawing_) return;
    // Queued triangles were meant for the old clip, so they are drawn before it changes.
    Flush();
    Rect r = clips_.empty() ? letterbox_ : clips_.back();
    // Rounds outwards so that partly covered edge pixels stay visible: x = 10.4 with width 5.2
    // covers columns 10 to 16, a width of 6.
    int x0 = static_cast<int>(std::floor(r.x)), x1 = static_cast<int>(std::ceil(r.x + r.width));
    int top = static_cast<int>(std::ceil(r.y + r.height)), bottom = static_cast<int>(std::floor(r.y));
    SDL_Rect sdl{x0, outputH_ - top, x1 - x0, top - bottom};
    if (sdl.w <= 0 || sdl.h <= 0) {
        // SDL takes an empty clip rect as "no clipping"; a one-pixel rect off the output clips everything.
        sdl = {-2, -2, 1, 1};
    }
    SDL_RenderSetClipRect(renderer_, &sdl);
}

}  // namespace engine
