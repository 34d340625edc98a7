/*
 * Maintains the shared list of active and enabled renderers as their state changes. Each renderer
 * remembers its own slot in index_, so it can be removed without a search, and kUnlisted marks one
 * that is not in the list.
 */
#include "engine/render/components/Renderer.hpp"

#include "engine/core/Log.hpp"
#include "engine/render/components/SortingLayers.hpp"

namespace engine {

namespace {

std::vector<Renderer*>& Registry() {
    static std::vector<Renderer*> all;
    return all;
}

std::uint64_t nextSerial = 1;

}  // namespace

Renderer::Renderer() : serial_(nextSerial++) {}

Renderer::~Renderer() {
    // Covers a renderer destroyed while still listed, which would leave a dangling pointer for the
    // pass.
    Unlist();
}

void Renderer::ActiveAndEnabledChanged(bool activeAndEnabled) {
    if (!activeAndEnabled) {
        Unlist();
    } else if (index_ == kUnlisted) {
        index_ = Registry().size();
        Registry().push_back(this);
    }
}

void Renderer::Unlist() {
    if (index_ == kUnlisted) return;
    // Swap-and-pop keeps removal cheap; the pass sorts by serial, so list order does not matter.
    auto& listed = Registry();
    Renderer* last = listed.back();
    listed[index_] = last;
    // Removing slot 1 of [A, B, C] gives [A, C] with C's index_ now 1. If this renderer is itself
    // last, this writes its own index_, so kUnlisted must be set afterwards.
    last->index_ = index_;
    listed.pop_back();
    index_ = kUnlisted;
}

const std::vector<Renderer*>& Renderer::ActiveAndEnabled() {
    return Registry();
}

void Renderer::SetSortingLayerName(std::string_view name) {
    int id = SortingLayers::NameToId(name);
    if (id < 0) {
        Log::Warning("Renderer: unknown sorting layer '" + std::string(name) + "'");
        return;
    }
    sortingLayerId_ = id;
}

const std::string& Renderer::SortingLayerName() const {
    return SortingLayers::Name(sortingLayerId_);
}

}  // namespace engine
