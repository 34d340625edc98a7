#pragma once
// Single<T>: binds T as the single instance of the installer's scope; the caller adds how it is made.

#include "engine/di/Container.hpp"

namespace vorel {

template <class T>
auto Single(engine::di::Container& c) {
    auto binding = c.Bind<T>();
    binding.AsSingle();
    return binding;
}

}  // namespace vorel
