#pragma once
// UIState: where a panel or a panel extension stands in its appear/disappear cycle.

#include <cstdint>

namespace vorel {

// State of a panel or panel extension; the numbers are stored by nobody but kept stable.
enum class UIState : std::int32_t { IsAppearing = 0, IsVisible = 1, IsDisappearing = 2, IsInvisible = 3 };

}  // namespace vorel
