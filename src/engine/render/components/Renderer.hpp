#pragma once
// Renderer: the base of the scene components the render pass draws (sprites,
// lines, particles): a sorting layer, an order in that layer, and a draw call
// given the camera's view. Every live renderer is listed from construction to
// destruction; the pass draws those that are active and enabled.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/render/OrthoCamera.hpp"
#include "engine/scene/Component.hpp"

namespace engine {

class Renderer2D;

// Base of scene renderers; sorted by (sorting layer order, order in layer, creation).
class Renderer : public Component {
public:
    ~Renderer() override;

    // An unknown layer name is logged and the renderer stays where it was.
    void SetSortingLayerName(std::string_view name);
    const std::string& SortingLayerName() const;
    int SortingLayerId() const { return sortingLayerId_; }
    int SortingOrder() const { return sortingOrder_; }
    void SetSortingOrder(int order) { sortingOrder_ = order; }
    // Grows with every renderer made: the last tie-break of the sort.
    std::uint64_t CreationSerial() const { return serial_; }

    // Draws into the frame with view mapping world units to output pixels.
    virtual void Draw(Renderer2D& renderer, const OrthoCamera& view) = 0;

    // Every renderer that exists, in no particular order.
    static const std::vector<Renderer*>& All();

protected:
    Renderer();

private:
    int sortingLayerId_ = 0;
    int sortingOrder_ = 0;
    std::uint64_t serial_ = 0;
    std::size_t index_ = 0;  // place in All()
};

}  // namespace engine
