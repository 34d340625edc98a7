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

Renderer::Renderer() : serial_(nextSerial++), index_(Registry().size()) {
    Registry().push_back(this);
}

Renderer::~Renderer() {
    // Swap-and-pop keeps removal cheap; the pass sorts by serial, so list order does not matter.
    auto& all = Registry();
    Renderer* last = all.back();
    all[index_] = last;
    last->index_ = index_;
    all.pop_back();
}

const std::vector<Renderer*>& Renderer::All() {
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
