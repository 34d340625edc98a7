#pragma once
// Factory<T, Args...>: what game code asks the container for when it needs to make
// objects at run time; the binding decides whether they are new or pooled.

#include <functional>
#include <memory>
#include <stdexcept>
#include <utility>

#include "engine/di/TypeName.hpp"

namespace engine::di {

// Makes a T from Args; bound with Container::BindFactory<T, Args...>().
template <class T, class... Args>
class Factory {
public:
    using Method = std::function<std::shared_ptr<T>(Args...)>;

    explicit Factory(Method method) : method_(std::move(method)) {}

    // Never null: a method that yields nothing is a broken binding, not a result.
    std::shared_ptr<T> Create(Args... args) const {
        std::shared_ptr<T> made = method_(std::forward<Args>(args)...);
        if (!made) throw std::logic_error("engine::di: factory of " + TypeName<T>() + " made nothing");
        return made;
    }

private:
    Method method_;
};

}  // namespace engine::di
