#pragma once
// PoolableFeedbackScoreText: the floating score text as an item of the game
// scene's memory pool. The pool's items are scene objects under one canvas of
// the game scene; the pool's handle to each destroys the object when the pool
// lets it go, and reads as dead (IsAlive) once the scene took the object first.

#include <memory>
#include <string>
#include <string_view>

#include "engine/di/MemoryPool.hpp"
#include "engine/scene/Ref.hpp"
#include "gameplay/scores/FeedbackScoreText.hpp"

namespace engine {
class GameObject;
}

namespace vorel {

// A floating score text that goes back to its pool when its animation ends.
class PoolableFeedbackScoreText final : public FeedbackScoreText {
public:
    using Pool = engine::di::MemoryPool<PoolableFeedbackScoreText>;

    // The template made when the game data names none.
    static constexpr std::string_view kTemplateName = "UI/FeedbackScoreText";
    // The canvas the texts float on: over the board and its score panel, under every panel.
    static constexpr std::string_view kCanvasName = "ScoreTextCanvas";
    static constexpr int kCanvasSortOrder = -5;

    // The pool's hooks: each new item is built from templateName (kTemplateName, registered on first
    // use, when empty) on a canvas in the scene of owner, made on first use; despawns reset the item.
    static Pool::Hooks PoolHooks(engine::GameObject& owner, std::string templateName);
    // False once the item's object is gone (its scene unloaded): such an item must not be touched.
    static bool IsAlive(const std::shared_ptr<PoolableFeedbackScoreText>& item);

    void OnSpawned(Pool& pool);
    void OnDespawned();
    // Back to the pool (when spawned from one), then hidden.
    void Dispose() override;

    bool IsSpawned() const { return pool_ != nullptr; }

protected:
    void OnDestroy() override;

private:
    Pool* pool_ = nullptr;
};

}  // namespace vorel
