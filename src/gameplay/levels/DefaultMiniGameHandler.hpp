#pragma once
// DefaultMiniGameHandler: plays a plain mini-game; nothing but its log lines.

#include "core/common/FlatUIColors.hpp"
#include "gameplay/levels/MiniGameHandlerBase.hpp"

namespace vorel {

class DefaultMiniGameHandler final : public MiniGameHandlerBase<DefaultMiniGame> {
protected:
    void Init() override { LogStep("Init", {}, FlatUIColors::PeterRiver); }
    void MiniGameStarted() override { LogStep("MiniGameStarted", {}, FlatUIColors::PeterRiver); }
    void MiniGameCompleted(bool isFail) override {
        LogStep("MiniGameCompleted(isFail)", isFail, FlatUIColors::PeterRiver);
    }
};

}  // namespace vorel
