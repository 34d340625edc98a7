#pragma once
// UiEvent: the listener list of a widget event (a button's click, a toggle's
// value): an engine::Event (see engine/app/Event.hpp for what adding or
// removing a listener while the event runs does).

#include "engine/app/Event.hpp"

namespace engine::ui {

template <class... Args>
using UiEvent = engine::Event<Args...>;

}  // namespace engine::ui
