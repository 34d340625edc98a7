#pragma once
// ContextService: the stack of dependency-injection containers. Each scene's
// installer pushes its container while installing and removes it when the scene
// goes, so the top is the innermost loaded scene; objects made after start-up
// (panels, pieces, pooled objects) are injected from it.

#include <vector>

namespace engine::di {
class Container;
}

namespace vorel {

class ContextService final {
public:
    // Pushes the container unless it is already in the stack ("Container already exists!").
    void AddContainer(engine::di::Container& container);
    // Removes that container wherever it stands ("Container does not exist!" when absent). Removing
    // exactly it, not whatever is on top, keeps a scene that goes first from taking another's container.
    void RemoveContainer(engine::di::Container& container);
    // The top container, or null when the stack is empty.
    engine::di::Container* GetContainer() const;
    int Count() const { return static_cast<int>(containers_.size()); }

private:
    std::vector<engine::di::Container*> containers_;
};

}  // namespace vorel
