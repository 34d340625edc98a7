/*
 * Turns the enabled layout controllers into one node per UI object, splits the nodes into layouts,
 * and runs the sizing and placing passes on those whose versions moved. RebuildLayouts compares
 * the versions stored in each layout's first controller, while ForceRebuildLayoutImmediate runs
 * the passes at once, neither comparing nor storing them. The nodes must stay in hierarchy order,
 * parents before children, because Run measures backwards and places forwards through the same
 * list. MarkLayoutForRebuild lays nothing out itself: it counts a change that a later
 * RebuildLayouts notices.
 */
#include "engine/ui/layout/LayoutRebuilder.hpp"

#include <span>
#include <vector>

#include "engine/scene/SceneManager.hpp"
#include "engine/ui/RectTransform.hpp"
#include "engine/ui/layout/ContentSizeFitter.hpp"
#include "engine/ui/layout/LayoutGroup.hpp"

namespace engine::ui {

namespace {

// One object's controllers, fitters first.
struct Node {
    GameObject* object = nullptr;
    RectTransform* rect = nullptr;
    std::vector<ContentSizeFitter*> fitters;
    std::vector<LayoutGroup*> groups;
    std::vector<ILayoutController*> others;

    // On a layout's head node this controller carries the seen versions. Collect adds a node only
    // together with a controller, so others has an entry when the first two lists are empty.
    ILayoutController& First() const {
        if (!fitters.empty()) return *fitters.front();
        if (!groups.empty()) return *groups.front();
        return *others.front();
    }
};

std::vector<Node> Collect(const std::vector<ILayoutController*>& controllers) {
    std::vector<Node> nodes;
    const GameObject* last = nullptr;
    for (ILayoutController* c : controllers) {
        auto* component = dynamic_cast<Component*>(c);
        if (component == nullptr || !component->Enabled()) continue;
        auto* rect = component->GetComponent<RectTransform>();
        if (rect == nullptr) continue;
        // Only the last object is compared, so one object's controllers must arrive next to each
        // other to share a node.
        if (&component->GetGameObject() != last) {
            nodes.emplace_back();
            nodes.back().object = &component->GetGameObject();
            nodes.back().rect = rect;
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

void Run(std::span<const Node> nodes) {
    for (int axis = 0; axis < 2; ++axis) {
        // Backwards, so a parent's group works from children already measured. For A, its child B
        // and B's child C, sizes are taken C, B, A and rectangles set A, B, C; heights start only
        // after the widths are set.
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
    // The registry gives hierarchy order, which the passes rely on; in it a layout's nodes follow its head.
    const std::vector<Node> nodes = Collect(scenes.FindEnabledObjectsOfType<ILayoutController>());
    for (size_t begin = 0; begin < nodes.size();) {
        const Transform& head = nodes[begin].object->GetTransform();
        // With nodes A, A/B, A/B/C and D, the first layout takes indices 0 to 2, end stops at 3,
        // and D begins the next.
        size_t end = begin + 1;
        while (end < nodes.size() && nodes[end].object->GetTransform().IsChildOf(head)) ++end;
        // Read before the run: what the run itself writes makes the next frame run it once more, until a
        // run writes nothing.
        ILayoutController& seen = nodes[begin].First();
        const std::uint64_t rect = nodes[begin].rect->Version();  // first: bringing it up to date may count a change
        const std::uint64_t subtree = head.SubtreeVersion();
        if (seen.seenSubtree_ != subtree || seen.seenRect_ != rect) {
            seen.seenSubtree_ = subtree;
            seen.seenRect_ = rect;
            Run(std::span<const Node>(nodes).subspan(begin, end - begin));
        }
        begin = end;
    }
}

void LayoutRebuilder::ForceRebuildLayoutImmediate(RectTransform& root) {
    Run(Collect(root.GetComponentsInChildren<ILayoutController>()));
}

void LayoutRebuilder::MarkLayoutForRebuild(const Component& changed) {
    changed.GetTransform().MarkSubtreeChanged();
}

}  // namespace engine::ui
