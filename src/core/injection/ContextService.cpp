/*
 * Keeps the containers in the order they were added and hands out the newest; the pointers are not
 * owned, so a container must be removed before it is destroyed.
 */
#include "core/injection/ContextService.hpp"

#include <algorithm>

#include "engine/core/Log.hpp"

namespace vorel {

void ContextService::AddContainer(engine::di::Container& container) {
    if (std::find(containers_.begin(), containers_.end(), &container) != containers_.end()) {
        engine::Log::Warning("Container already exists!");
        return;
    }
    containers_.push_back(&container);
}

void ContextService::RemoveContainer(engine::di::Container& container) {
    auto at = std::find(containers_.begin(), containers_.end(), &container);
    if (at == containers_.end()) {
        engine::Log::Warning("Container does not exist!");
        return;
    }
    // Erasing keeps the order of the rest: removing B from A, B, C leaves C on top.
    containers_.erase(at);
}

engine::di::Container* ContextService::GetContainer() const {
    return containers_.empty() ? nullptr : containers_.back();
}

}  // namespace vorel
