#pragma once
// PanelType and PanelBehavior: the kind of a panel (the panel service's registry
// key) and what showing it does to the other panels of its kind.

#include <cstdint>

namespace vorel {

// The kind of a panel.
enum class PanelType : std::int32_t { None = 0, Popup = 1, Menu = 2, Feedback = 3 };

// Additive leaves the other panels of the type alone; Only makes the visible ones disappear.
enum class PanelBehavior : std::int32_t { Additive = 0, Only = 1 };

}  // namespace vorel
