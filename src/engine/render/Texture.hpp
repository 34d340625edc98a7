#pragma once
// A GPU (or software) texture handle: shared, freed with its last copy, and
// safe to outlive the renderer that made it (it then frees nothing).
//
// A texture may be deferred: its size is known at once, its pixels are made by
// a function on its first use (Raw, which the renderer calls when it draws it).
// A renderer that never draws it (headless, without a screenshot) never pays
// for it. Copies share what is made, so it is made once for all of them.

#include <cstddef>
#include <functional>
#include <memory>
#include <utility>

struct SDL_Texture;

namespace engine {

class Texture {
public:
    // Makes the texture when it is first used; an invalid result leaves Raw() null.
    using Make = std::function<Texture()>;

    Texture() = default;
    Texture(std::shared_ptr<SDL_Texture> handle, int width, int height)
        : handle_(std::move(handle)), width_(width), height_(height) {}

    static Texture Deferred(int width, int height, Make make) {
        Texture t;
        t.pending_ = std::make_shared<Pending>(Pending{std::move(make), nullptr});
        t.width_ = width;
        t.height_ = height;
        return t;
    }

    bool IsValid() const { return handle_ != nullptr || pending_ != nullptr; }
    explicit operator bool() const { return IsValid(); }
    int Width() const { return width_; }
    int Height() const { return height_; }
    // The SDL texture; a deferred one is made here on first use.
    SDL_Texture* Raw() const {
        if (handle_ || !pending_) return handle_.get();
        if (pending_->make) {
            const Make make = std::exchange(pending_->make, nullptr);
            Texture made = make();
            made.Raw();
            pending_->made = made.handle_ ? made.handle_ : made.pending_ ? made.pending_->made : nullptr;
        }
        return pending_->made.get();
    }
    // Whether its pixels exist (always, but for a deferred texture not used yet).
    bool IsMade() const { return handle_ != nullptr || (pending_ && !pending_->make); }
    bool operator==(const Texture& o) const { return handle_ == o.handle_ && pending_ == o.pending_; }
    // How many Texture values share this one's handle (0 for an invalid one); a deferred one's copies share it
    // whether or not it is made.
    long ShareCount() const { return pending_ ? pending_.use_count() : handle_.use_count(); }
    // Pixel bytes at four bytes a pixel; none for a deferred texture not made yet.
    std::size_t Bytes() const {
        return IsMade() ? static_cast<std::size_t>(width_) * static_cast<std::size_t>(height_) * 4 : 0;
    }

private:
    struct Pending {
        Make make;  // null once it ran
        std::shared_ptr<SDL_Texture> made;
    };

    std::shared_ptr<SDL_Texture> handle_;
    std::shared_ptr<Pending> pending_;
    int width_ = 0, height_ = 0;
};

}  // namespace engine
