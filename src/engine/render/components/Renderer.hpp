#pragma once
// Renderer: the base of the scene components the render pass draws (sprites,
// lines, particles): a sorting layer, an order in that layer, and a draw call
// given the camera's view. The renderers that are active and enabled are listed
// as they come and go, so the pass never walks the many that are switched off
// (a piece's unused faces).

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

    // Every renderer that is active and enabled, in no particular order.
    static const std::vector<Renderer*>& ActiveAndEnabled();

protected:
    Renderer();

private:
    int sortingLayerId_ = 0;
    int sortingOrder_ = 0;
    std::uint64_t serial_ = 0;
    static constexpr std::size_t kUnlisted = static_cast<std::size_t>(-1);
    std::size_t index_ = kUnlisted;  // place in ActiveAndEnabled()

    void ActiveAndEnabledChanged(bool activeAndEnabled) final;
    void Unlist();
};

}  // namespace engine
