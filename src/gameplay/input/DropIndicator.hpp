#pragma once
// DropIndicator: the aim line from the held piece straight down to the pile,
// shown 0.05 s after a finger goes down (or always, by a setting), following the
// held piece, hidden when the finger lifts; tinted in the held piece's colour
// and drawn only while the run is Playing.

#include "core/injection/Injectable.hpp"
#include "engine/app/HookHandle.hpp"
#include "engine/di/Subscription.hpp"
#include "engine/physics/CollisionLayers.hpp"
#include "engine/scene/Component.hpp"
#include "engine/scene/Ref.hpp"
#include "engine/task/CancellationToken.hpp"
#include "engine/task/Task.hpp"

namespace engine {
class Input;
class LineRenderer;
class Physics2D;
struct Finger;
namespace di {
class SignalBus;
}
}  // namespace engine

namespace vorel {

class GameArea;
class GameDataSO;
class GameManager;
struct GameStateSignal;
struct PieceSpawnedForPlayerSignal;

enum class DropIndicatorState { Hidden = 0, Shown = 1, Cooldown = 2 };

class DropIndicator final : public engine::Component, public Injectable<DropIndicator> {
public:
    static constexpr float kHoldCooldown = 0.05f;
    static constexpr float kRayLength = 100.0f;

    void Construct(GameManager& gameManager, GameDataSO& gameData, engine::di::SignalBus& signalBus, GameArea& gameArea,
                   engine::Input& input, engine::Physics2D& physics);

    DropIndicatorState State = DropIndicatorState::Hidden;
    engine::LayerMask LayerMask = engine::kAllLayers;

    void StartCooldown();
    void ShowIndicator();
    void HideIndicator();
    void ShowIndicatorWithoutCooldown();
    void UpdateIndicatorColor(const PieceSpawnedForPlayerSignal& signal);
    void OnGameStateChange(const GameStateSignal& signal);

protected:
    void Start() override;
    void OnDestroy() override;

private:
    engine::Task<> CooldownAsync(engine::CancellationToken ct);
    engine::Task<> UpdateIndicatorAsync(engine::CancellationToken ct);
    engine::LineRenderer* Line() const;

    engine::Ref<GameManager> gameManager_;
    GameDataSO* gameData_ = nullptr;
    engine::di::SignalBus* signalBus_ = nullptr;
    GameArea* gameArea_ = nullptr;
    engine::Input* input_ = nullptr;
    engine::Physics2D* physics_ = nullptr;
    engine::CancellationTokenSource ctxSource_;
    engine::CancellationTokenSource ctxSourceUpdateIndicator_;
    engine::HookHandle onDown_, onUpdate_, onUp_;
    engine::di::Subscription onSpawned_, onState_;
};

}  // namespace vorel

VOREL_INJECTABLE_EXTERN(vorel::DropIndicator)
