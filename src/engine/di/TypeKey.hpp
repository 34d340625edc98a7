#pragma once
// TypeKey: a type's identity for the container's and the signal bus's lookups.
// It is the address of a variable made for that type alone (one per type in
// the program), so lookups hash and compare a pointer rather than a type
// name; the type_info beside it gives the readable name that only a failure
// message needs.

#include <cstddef>
#include <functional>
#include <string>
#include <type_traits>
#include <typeinfo>

#include "engine/di/TypeName.hpp"

namespace engine::di {

struct TypeKey {
    const void* id = nullptr;
    const std::type_info* info = nullptr;

    bool operator==(const TypeKey& other) const { return id == other.id; }
    // The demangled name ("engine::di::SignalBus"), built when asked: for messages; empty for no type.
    std::string Name() const { return info ? DemangledName(*info) : std::string(); }
};

namespace detail {
template <class T>
struct TypeTag {
    static constexpr char kId = 0;
};
}  // namespace detail

// Like typeid, blind to const and volatile.
template <class T>
TypeKey TypeKeyOf() {
    return {&detail::TypeTag<std::remove_cv_t<T>>::kId, &typeid(T)};
}

struct TypeKeyHash {
    std::size_t operator()(const TypeKey& key) const { return std::hash<const void*>{}(key.id); }
};

}  // namespace engine::di
