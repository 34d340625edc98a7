#include "engine/di/TypeName.hpp"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>
#include <string>

namespace engine::di {

std::string DemangledName(const std::type_info& type) {
    int status = 0;
    std::unique_ptr<char, void (*)(void*)> name(abi::__cxa_demangle(type.name(), nullptr, nullptr, &status), std::free);
    if (status != 0 || !name) return type.name();
    // Messages are read by people; the marker of a file-local type only adds noise.
    std::string text = name.get();
    const std::string marker = "(anonymous namespace)::";
    for (auto at = text.find(marker); at != std::string::npos; at = text.find(marker, at))
        text.erase(at, marker.size());
    return text;
}

}  // namespace engine::di
