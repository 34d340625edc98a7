#pragma once
// The four lifecycle roles a service may take; the container calls them on the
// singletons it makes (never on instances it was handed, never on transients).

namespace engine::di {

// Called once, in binding order, after every installer of the container ran.
class IInitializable {
public:
    virtual ~IInitializable() = default;
    virtual void Initialize() = 0;
};

// Called once per frame, in binding order, from Container::Tick.
class ITickable {
public:
    virtual ~ITickable() = default;
    virtual void Tick() = 0;
};

// Called once per frame, in binding order, from Container::LateTick.
class ILateTickable {
public:
    virtual ~ILateTickable() = default;
    virtual void LateTick() = 0;
};

// Called once, in reverse binding order, when the container is disposed.
class IDisposable {
public:
    virtual ~IDisposable() = default;
    virtual void Dispose() = 0;
};

}  // namespace engine::di
