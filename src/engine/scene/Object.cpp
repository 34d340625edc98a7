/*
 * Ties an object's lifetime to its id and the liveness block shared with Refs, and makes its
 * dynamic type readable.
 */
#include "engine/scene/Object.hpp"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>
#include <typeinfo>

namespace engine {

namespace {
int nextInstanceId = 1;
}

Object::Object() : refBlock_(detail::RefBlock::Create()), instanceId_(nextInstanceId++) {}

Object::~Object() {
    // Must come before Release, which deletes the block when no Ref remains.
    refBlock_->alive = false;
    refBlock_->Release();
}

std::string Object::ClassName() const {
    const char* raw = typeid(*this).name();
    int status = 0;
    // The demangler allocates its result with malloc, hence std::free.
    std::unique_ptr<char, void (*)(void*)> demangled(abi::__cxa_demangle(raw, nullptr, nullptr, &status), std::free);
    return status == 0 && demangled ? std::string(demangled.get()) : std::string(raw);
}

}  // namespace engine
