/*
 * Merges panel settings field by field and writes them as JSON for the log. An unset optional, an
 * empty string or a null canvas means "not given" and leaves the base value standing.
 */
#include "ui/panels/PanelData.hpp"

#include <nlohmann/json.hpp>

#include "engine/core/Log.hpp"
#include "engine/ui/Canvas.hpp"

namespace vorel {

namespace {

template <class T>
void TakeIfSet(std::optional<T>& field, const std::optional<T>& other) {
    // Presence decides, not the value: a Delay of 0 in the override replaces a base Delay of 2.
    if (other.has_value()) field = other;
}

template <class T>
nlohmann::json OptionalJson(const std::optional<T>& value) {
    if (!value) return nullptr;
    // Enums are written as their numbers, so the log shows PanelType and PanelBehavior as
    // integers.
    if constexpr (std::is_enum_v<T>) {
        return static_cast<std::int32_t>(*value);
    } else {
        return *value;
    }
}

}  // namespace

// Works on a copy and leaves both inputs unchanged. A popup's defaults overridden with only Delay
// 0.5 keep "PopupCanvas", Popup and Additive and gain the delay.
PanelData PanelData::OverrideWith(const std::optional<PanelData>& other) const {
    PanelData merged = *this;
    if (!other) return merged;
    if (!other->Prefab.empty()) merged.Prefab = other->Prefab;
    if (other->Canvas) merged.Canvas = other->Canvas;
    if (!other->CanvasID.empty()) merged.CanvasID = other->CanvasID;
    TakeIfSet(merged.PanelType, other->PanelType);
    TakeIfSet(merged.PanelBehavior, other->PanelBehavior);
    TakeIfSet(merged.Priority, other->Priority);
    TakeIfSet(merged.Delay, other->Delay);
    TakeIfSet(merged.Duration, other->Duration);
    return merged;
}

std::string PanelData::ToJson() const {
    nlohmann::json j;
    j["Prefab"] = Prefab.empty() ? nlohmann::json(nullptr) : nlohmann::json(Prefab);
    j["Canvas"] = Canvas ? nlohmann::json(Canvas->Identifier()) : nlohmann::json(nullptr);
    // Written as it is, so an empty identifier shows as "" where an empty Prefab shows as null.
    j["CanvasID"] = CanvasID;
    j["PanelType"] = OptionalJson(PanelType);
    j["PanelBehavior"] = OptionalJson(PanelBehavior);
    j["Priority"] = OptionalJson(Priority);
    j["Delay"] = OptionalJson(Delay);
    j["Duration"] = OptionalJson(Duration);
    return j.dump();
}

void PanelData::PrintConsole() const {
    engine::Log::Info(ToJson());
}

}  // namespace vorel
