#pragma once
// Ref<T>: a handle to a scene object (GameObject, a component, or an interface
// a component implements) that reads as null once the object is destroyed.
// Keep Refs, never raw pointers, across frames.

#include <concepts>
#include <cstddef>
#include <type_traits>
#include <utility>

#include "engine/scene/Object.hpp"

namespace engine {

// Nullable handle that knows when its object is gone; cheap to copy.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}            // NOLINT: a Ref reads like a pointer
    Ref(T& object) : Ref(&object) {}  // NOLINT
    // For an interface type the owning object is found by a cross-cast, so T
    // must then be polymorphic; a pointer to something that is no Object
    // gives an empty Ref.
    Ref(T* object) {  // NOLINT
        if (!object) return;
        const Object* owner = nullptr;
        if constexpr (std::is_base_of_v<Object, T>) {
            owner = object;
        } else {
            owner = dynamic_cast<const Object*>(object);
        }
        if (owner) Bind(object, owner->refBlock_);
    }
    template <class U>
    requires(std::convertible_to<U*, T*> && !std::same_as<U, T>) Ref(const Ref<U>& other) {  // NOLINT
        if (other.block_) Bind(other.ptr_, other.block_);
    }

    Ref(const Ref& other) {
        if (other.block_) Bind(other.ptr_, other.block_);
    }
    Ref(Ref&& other) noexcept
        : ptr_(std::exchange(other.ptr_, nullptr)), block_(std::exchange(other.block_, nullptr)) {}
    Ref& operator=(const Ref& other) {
        if (this != &other) {
            Reset();
            if (other.block_) Bind(other.ptr_, other.block_);
        }
        return *this;
    }
    Ref& operator=(Ref&& other) noexcept {
        if (this != &other) {
            Reset();
            ptr_ = std::exchange(other.ptr_, nullptr);
            block_ = std::exchange(other.block_, nullptr);
        }
        return *this;
    }
    ~Ref() { Reset(); }

    // The object, or nullptr once it is destroyed (or if the Ref is empty).
    T* Get() const { return block_ && block_->alive ? ptr_ : nullptr; }
    T* operator->() const { return Get(); }
    T& operator*() const { return *Get(); }
    explicit operator bool() const { return Get() != nullptr; }

    void Reset() {
        if (block_) block_->Release();
        block_ = nullptr;
        ptr_ = nullptr;
    }

    friend bool operator==(const Ref& a, std::nullptr_t) { return a.Get() == nullptr; }
    template <class U>
    bool operator==(const Ref<U>& other) const {
        return Get() == other.Get();
    }

private:
    template <class>
    friend class Ref;
    template <class U, class V>
    friend Ref<U> RefCast(const Ref<V>& ref);

    void Bind(T* ptr, detail::RefBlock* block) {
        ptr_ = ptr;
        block_ = block;
        block_->Acquire();
    }

    T* ptr_ = nullptr;
    detail::RefBlock* block_ = nullptr;
};

// Ref<U> to the same object when it is (still) alive and a U, else empty.
template <class U, class V>
Ref<U> RefCast(const Ref<V>& ref) {
    Ref<U> result;
    if (V* p = ref.Get()) {
        if (U* u = dynamic_cast<U*>(p)) result.Bind(u, ref.block_);
    }
    return result;
}

}  // namespace engine
