#pragma once
// Object: the base of GameObject and Component; gives a stable instance id, a
// class name for logs and the liveness block that engine::Ref handles read.

#include <cstdint>
#include <string>

namespace engine {

template <class T>
class Ref;

namespace detail {

// Shared by an object and every Ref to it; outlives the object while Refs
// remain. The count is plain (not atomic): all game code runs on one thread.
struct RefBlock {
    std::uint32_t count = 1;
    bool alive = true;

    static RefBlock* Create() { return new RefBlock(); }
    void Acquire() { ++count; }
    void Release() {
        if (--count == 0) delete this;
    }
};

}  // namespace detail

// Base of every scene object: instance id, class name, liveness for Refs.
class Object {
public:
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;

    // Unique for the whole run, never reused.
    int GetInstanceID() const { return instanceId_; }
    // The demangled dynamic type, for logs ("game::Player").
    std::string ClassName() const;
    // True once destroyed: Refs read null from then on. The memory of a
    // destroyed object is kept until the end of the frame, so this may be
    // asked by code that still holds a plain reference within that frame.
    bool IsDestroyed() const { return !refBlock_->alive; }

protected:
    Object();
    virtual ~Object();

private:
    friend class SceneManager;
    friend class GameObject;
    template <class>
    friend class Ref;

    void MarkDestroyed() { refBlock_->alive = false; }

    detail::RefBlock* refBlock_;
    int instanceId_;
};

}  // namespace engine
