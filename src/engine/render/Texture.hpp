#pragma once
// A GPU (or software) texture handle: shared, freed with its last copy, and
// safe to outlive the renderer that made it (it then frees nothing).

#include <cstddef>
#include <memory>

struct SDL_Texture;

namespace engine {

class Texture {
public:
    Texture() = default;
    Texture(std::shared_ptr<SDL_Texture> handle, int width, int height)
        : handle_(std::move(handle)), width_(width), height_(height) {}

    bool IsValid() const { return handle_ != nullptr; }
    explicit operator bool() const { return IsValid(); }
    int Width() const { return width_; }
    int Height() const { return height_; }
    SDL_Texture* Raw() const { return handle_.get(); }
    bool operator==(const Texture& o) const { return handle_ == o.handle_; }
    // How many Texture values share this one's handle (0 for an invalid one).
    long ShareCount() const { return handle_.use_count(); }
    // Pixel bytes at four bytes a pixel.
    std::size_t Bytes() const { return static_cast<std::size_t>(width_) * static_cast<std::size_t>(height_) * 4; }

private:
    std::shared_ptr<SDL_Texture> handle_;
    int width_ = 0, height_ = 0;
};

}  // namespace engine
