#pragma once
// Readable C++ type names for the container's and the signal bus's error messages.

#include <string>
#include <typeinfo>

namespace engine::di {

// Demangled name of a type ("engine::di::SignalBus"), file-local namespaces left out.
std::string DemangledName(const std::type_info& type);

template <class T>
std::string TypeName() {
    return DemangledName(typeid(T));
}

}  // namespace engine::di
