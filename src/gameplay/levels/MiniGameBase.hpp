#pragma once
// MiniGameBase: one mini-game of a level, as authored: the id its handler is matched by, whether
// its handler starts active when the level is initialised (past the first) and stays active once
// it completes, and the header text shown as it starts. DefaultMiniGame adds nothing.

#include <memory>
#include <string>

namespace vorel {

class MiniGameBase : public std::enable_shared_from_this<MiniGameBase> {
public:
    virtual ~MiniGameBase() = default;

    std::string miniGameID;
    bool isActiveOnInit = false;
    bool isActiveOnComplete = false;
    std::string headerText;

    const std::string& MiniGameID() const { return miniGameID; }
    bool IsActiveOnInit() const { return isActiveOnInit; }
    bool IsActiveOnComplete() const { return isActiveOnComplete; }
    const std::string& HeaderText() const { return headerText; }
    void SetID(std::string newID) { miniGameID = std::move(newID); }
};

class DefaultMiniGame final : public MiniGameBase {};

}  // namespace vorel
