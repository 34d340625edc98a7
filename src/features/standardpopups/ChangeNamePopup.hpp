#pragma once
// ChangeNamePopup: the player's name. It opens with the stored name in its field; Done renames
// the player (the leaderboard in the background, the stored name at once, then OnChangeName)
// unless the field is empty or holds the stored name, and closes the popup either way.

#include <memory>

#include "engine/app/HookHandle.hpp"
#include "engine/scene/Ref.hpp"
#include "ui/panels/BasePopup.hpp"

namespace engine::ui {
class InputField;
}

namespace vorel {

class BaseButton;
class DataService;
class ILeaderboardService;

class ChangeNamePopup final : public BasePopup {
public:
    static constexpr const char* kUnchangedLog = "Same Name or Null Name";

    // ---- set on the template ---------------------------------------------------------------
    engine::Ref<BaseButton> buttonDone;
    engine::Ref<engine::ui::InputField> inputField;

    void InjectFrom(engine::di::Container& container) override;

    void OnClickDone();

protected:
    void PreAppear() override;

private:
    // Weak: the popup sits on the main scene's canvas; so do these services, but a popup never
    // keeps a service alive.
    std::weak_ptr<ILeaderboardService> leaderboardService_;
    std::weak_ptr<DataService> dataService_;
    engine::HookHandle doneListener_;
};

}  // namespace vorel
