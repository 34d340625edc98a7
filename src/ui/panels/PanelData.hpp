#pragma once
// PanelData: where and how a panel is shown. A class's defaults are overridden
// field by field by the data given when the panel is made.

#include <cstdint>
#include <optional>
#include <string>

#include "engine/scene/Ref.hpp"
#include "ui/panels/PanelType.hpp"

namespace engine::ui {
class Canvas;
}

namespace vorel {

// Placement and timing of a panel; an absent optional differs from zero.
struct PanelData {
    // Name of the panel's template (engine::SceneManager::RegisterTemplate); empty for none.
    std::string Prefab;
    // The canvas to place the panel under; wins over CanvasID.
    engine::Ref<engine::ui::Canvas> Canvas;
    // The identifier (engine::ui::Canvas::Identifier()) of the canvas to place the panel under.
    std::string CanvasID;
    std::optional<vorel::PanelType> PanelType;
    std::optional<vorel::PanelBehavior> PanelBehavior;
    // Carried along; nothing reads it.
    std::optional<std::int32_t> Priority;
    // Seconds before the panel's animations start.
    std::optional<float> Delay;
    // Seconds each of the panel's animations lasts.
    std::optional<float> Duration;

    // This record with every set field of other taken over (non-empty references, optionals with a value).
    PanelData OverrideWith(const std::optional<PanelData>& other) const;
    // The record as JSON text.
    std::string ToJson() const;
    // Writes ToJson() to the engine's log.
    void PrintConsole() const;
};

}  // namespace vorel
