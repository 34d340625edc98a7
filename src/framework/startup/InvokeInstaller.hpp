#pragma once
// InvokeInstaller<T>: runs an installer type's static Install(container), the form every
// framework service installer has. A type without one is reported ("Method of X is missing")
// and installs nothing, so a start-up goes on without that service's bindings.

#include <string>

#include "engine/core/Log.hpp"
#include "engine/di/Container.hpp"
#include "engine/di/TypeName.hpp"

namespace vorel {

template <class T>
void InvokeInstaller(engine::di::Container& container) {
    if constexpr (requires { T::Install(container); }) {
        T::Install(container);
    } else {
        engine::Log::Error("Method of " + engine::di::TypeName<T>() + " is missing");
    }
}

}  // namespace vorel
