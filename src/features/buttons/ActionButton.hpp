#pragma once
// ActionButton: the base of the standard buttons, each of which adds one action
// to its engine button's click event, either when the component is created or
// when it first runs (the first frame after it becomes active).

#include "engine/app/HookHandle.hpp"
#include "ui/buttons/BaseButton.hpp"

namespace vorel {

class ActionButton : public BaseButton {
public:
    enum class Attach { AtCreation, AtFirstRun };

    // The action the click runs.
    virtual void OnAction() = 0;

protected:
    explicit ActionButton(Attach attach) : attach_(attach) {}

    void Awake() override;
    void Start() override;

private:
    void AttachAction();

    Attach attach_;
    engine::HookHandle listener_;
};

}  // namespace vorel
