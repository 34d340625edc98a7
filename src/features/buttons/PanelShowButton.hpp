#pragma once
// PanelShowButton: a standard button whose click shows one panel, by its class
// name, through the panel service with the panel's default data, without
// waiting for it to appear.

#include <memory>
#include <string_view>

#include "features/buttons/ActionButton.hpp"

namespace vorel {

class PanelService;

class PanelShowButton : public ActionButton {
public:
    void InjectFrom(engine::di::Container& container) override;
    // Shows the panel; nothing without a panel service.
    void OnAction() override;

    std::string_view PanelClass() const { return panelClass_; }

protected:
    PanelShowButton(Attach attach, std::string_view panelClass) : ActionButton(attach), panelClass_(panelClass) {}

private:
    std::string_view panelClass_;
    std::weak_ptr<PanelService> panelService_;
};

}  // namespace vorel
