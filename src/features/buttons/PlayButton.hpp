#pragma once
// PlayButton: the home screen's Classic play button. It reads "Continue" when a
// stored Classic board has pieces, else "Play"; a click reports which it was and
// starts the Classic run.

#include <memory>

#include "engine/scene/Ref.hpp"
#include "features/buttons/GameFlowButton.hpp"

namespace vorel {

class DataService;
class TextController;

class PlayButton final : public GameFlowButton {
public:
    static constexpr std::string_view kPlayText = "Play";
    static constexpr std::string_view kContinueText = "Continue";
    static constexpr std::string_view kPlayId = "mainmenu_play";
    static constexpr std::string_view kContinueId = "mainmenu_continue";

    // ---- set on the template ---------------------------------------------------------------
    engine::Ref<TextController> textButton;

    PlayButton() : GameFlowButton(Attach::AtCreation) {}
    void InjectFrom(engine::di::Container& container) override;
    // Reports "button_clicked" with the label's id, then starts Classic (not awaited).
    void OnAction() override;

protected:
    void OnEnable() override;

private:
    bool HasProgress() const;

    std::weak_ptr<DataService> dataService_;
};

}  // namespace vorel
