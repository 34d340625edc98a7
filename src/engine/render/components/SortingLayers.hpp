#pragma once
// SortingLayers: the named layers renderers sort by, each with an order;
// lower orders draw first. "Default" (order 0) always exists.

#include <string>
#include <string_view>

namespace engine {

// Process-wide table of sorting layers (one thread runs all game code).
class SortingLayers {
public:
    static constexpr int kDefaultId = 0;
    static constexpr std::string_view kDefaultName = "Default";

    // Adds a layer, or gives an existing one a new order; returns its id.
    static int Add(std::string name, int order);
    // The id of a layer, or -1 when there is none of that name.
    static int NameToId(std::string_view name);
    // Order and name of a layer id; an unknown id reads as Default.
    static int Order(int id);
    static const std::string& Name(int id);
    // Back to Default alone (tests).
    static void Reset();
};

}  // namespace engine
