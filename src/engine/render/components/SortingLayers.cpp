/*
 * Holds the layers in one table where a layer's id is its position. Layers are only appended, so
 * an id keeps its meaning until Reset, and Default stays in slot 0 as the fallback for unknown
 * ids.
 */
#include "engine/render/components/SortingLayers.hpp"

#include <vector>

namespace engine {

namespace {

struct Layer {
    std::string name;
    int order = 0;
};

std::vector<Layer>& Table() {
    static std::vector<Layer> table{{std::string(SortingLayers::kDefaultName), 0}};
    return table;
}

}  // namespace

int SortingLayers::Add(std::string name, int order) {
    auto& table = Table();
    // Re-adding a name keeps its id, so renderers already holding it follow the new order.
    if (int id = NameToId(name); id >= 0) {
        table[static_cast<size_t>(id)].order = order;
        return id;
    }
    table.push_back({std::move(name), order});
    return static_cast<int>(table.size()) - 1;
}

int SortingLayers::NameToId(std::string_view name) {
    const auto& table = Table();
    for (size_t i = 0; i < table.size(); ++i) {
        if (table[i].name == name) return static_cast<int>(i);
    }
    return -1;
}

int SortingLayers::Order(int id) {
    const auto& table = Table();
    if (id < 0 || static_cast<size_t>(id) >= table.size()) return table[kDefaultId].order;
    return table[static_cast<size_t>(id)].order;
}

// The reference points into the table, so it should not be held across a later Add or Reset.
const std::string& SortingLayers::Name(int id) {
    const auto& table = Table();
    if (id < 0 || static_cast<size_t>(id) >= table.size()) return table[kDefaultId].name;
    return table[static_cast<size_t>(id)].name;
}

void SortingLayers::Reset() {
    auto& table = Table();
    table.resize(1);
    // Add can give Default another order, so its 0 has to be restored too.
    table[0].order = 0;
}

}  // namespace engine
