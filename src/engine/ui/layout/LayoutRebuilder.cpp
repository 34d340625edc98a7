#include "engine/ui/layout/LayoutRebuilder.hpp"

#include <vector>

#include "engine/scene/SceneManager.hpp"
#include "engine/ui/RectTransform.hpp"
#include "engine/ui/layout/ContentSizeFitter.hpp"
#include "engine/ui/layout/LayoutGroup.hpp"

namespace engine::ui {

namespace {

// One object's controllers, fitters first.
struct Node {
    std::vector<ContentSizeFitter*> fitters;
    std::vector<LayoutGroup*> groups;
    std::vector<ILayoutController*> others;
};

std::vector<Node> Collect(const std::vector<ILayoutController*>& controllers) {
    std::vector<Node> nodes;
    const GameObject* last = nullptr;
    for (ILayoutController* c : controllers) {
        auto* component = dynamic_cast<Component*>(c);
        if (component == nullptr || !component->Enabled()) continue;
        if (component->GetComponent<RectTransform>() == nullptr) continue;
        if (&component->GetGameObject() != last) {
            nodes.emplace_back();
            last = &component->GetGameObject();
        }
        if (auto* f = dynamic_cast<ContentSizeFitter*>(c)) {
            nodes.back().fitters.push_back(f);
        } else if (auto* g = dynamic_cast<LayoutGroup*>(c)) {
            nodes.back().groups.push_back(g);
        } else {
            nodes.back().others.push_back(c);
        }
    }
    return nodes;
}

void Run(const std::vector<Node>& nodes) {
    for (int axis = 0; axis < 2; ++axis) {
        for (auto it = nodes.rbegin(); it != nodes.rend(); ++it) {
            for (LayoutGroup* g : it->groups) {
                if (axis == 0)
                    g->CalculateLayoutInputHorizontal();
                else
                    g->CalculateLayoutInputVertical();
            }
        }
        for (const Node& node : nodes) {
            auto set = [axis](ILayoutController* c) {
                if (axis == 0)
                    c->SetLayoutHorizontal();
                else
                    c->SetLayoutVertical();
            };
            for (auto* f : node.fitters) set(f);
            for (auto* g : node.groups) set(g);
            for (auto* o : node.others) set(o);
        }
    }
}

}  // namespace

void LayoutRebuilder::RebuildLayouts(const SceneManager& scenes) {
    // Lookups come in hierarchy order, which the passes rely on.
    Run(Collect(scenes.FindObjectsOfType<ILayoutController>()));
}

void LayoutRebuilder::ForceRebuildLayoutImmediate(RectTransform& root) {
    Run(Collect(root.GetComponentsInChildren<ILayoutController>()));
}

}  // namespace engine::ui
