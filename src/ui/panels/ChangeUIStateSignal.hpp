#pragma once
// ChangeUIStateSignal: fired by a panel at every change of its state, also when
// the value does not change.

#include "ui/panels/UIState.hpp"

namespace vorel {

class BasePanel;

// A panel's new state and the panel itself (valid while the subscriber runs).
struct ChangeUIStateSignal {
    UIState State = UIState::IsInvisible;
    BasePanel* Panel = nullptr;
};

}  // namespace vorel
