#pragma once
// Base of installers: one place that states every binding of a scope.

namespace engine::di {

class Container;

// An installer binds services, signals, factories and pools into a container.
class Installer {
public:
    virtual ~Installer() = default;
    virtual void InstallBindings(Container& container) = 0;
};

}  // namespace engine::di
