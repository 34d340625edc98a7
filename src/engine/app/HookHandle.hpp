#pragma once
// HookHandle: RAII handle of a frame hook or listener; destroying it removes
// what it registered (also safe after the Application is gone).

#include <memory>

namespace engine {

class HookHandle {
public:
    HookHandle() = default;
    explicit HookHandle(std::weak_ptr<bool> alive) : alive_(std::move(alive)) {}
    HookHandle(HookHandle&&) noexcept = default;
    HookHandle& operator=(HookHandle&& other) noexcept {
        if (this != &other) {
            Reset();
            alive_ = std::move(other.alive_);
        }
        return *this;
    }
    HookHandle(const HookHandle&) = delete;
    HookHandle& operator=(const HookHandle&) = delete;
    ~HookHandle() { Reset(); }

    void Reset() {
        if (auto alive = alive_.lock()) *alive = false;
        alive_.reset();
    }
    bool IsActive() const {
        auto alive = alive_.lock();
        return alive && *alive;
    }

private:
    std::weak_ptr<bool> alive_;
};

}  // namespace engine
