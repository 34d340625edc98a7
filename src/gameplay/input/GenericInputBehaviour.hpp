#pragma once
// GenericInputBehaviour: turns finger down, move and up into the board's move
// and drop calls, in the movement mode the game settings choose. A finger over
// the UI, a board without a held piece and any state but Playing are ignored.

#include "core/injection/Injectable.hpp"
#include "engine/app/HookHandle.hpp"
#include "engine/core/Math.hpp"
#include "engine/scene/Component.hpp"
#include "engine/scene/Ref.hpp"

namespace engine {
class Camera;
class Input;
struct Finger;
namespace di {
class SignalBus;
}
}  // namespace engine

namespace vorel {

class GameDataSO;
class GameManager;
class GameStateHandler;

class GenericInputBehaviour final : public engine::Component, public Injectable<GenericInputBehaviour> {
public:
    // A finger's world point is its screen point this far in front of the camera.
    static constexpr float kFingerDepth = 10.0f;

    void Construct(engine::di::SignalBus& signalBus, GameManager& gameManager, GameStateHandler& gameStateHandler,
                   GameDataSO& gameData, engine::Input& input);

    void Touch(const engine::Finger& finger);
    void Drag(const engine::Finger& finger);
    void Release(const engine::Finger& finger);

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    bool Accepts(const engine::Finger& finger) const;
    engine::Vector3 WorldPosition(const engine::Finger& finger) const;

    engine::di::SignalBus* signalBus_ = nullptr;
    engine::Ref<GameManager> gameManager_;
    GameStateHandler* gameStateHandler_ = nullptr;
    GameDataSO* gameData_ = nullptr;
    engine::Input* input_ = nullptr;
    engine::Ref<engine::Camera> mainCamera_;
    engine::HookHandle onDown_;
    engine::HookHandle onUpdate_;
    engine::HookHandle onUp_;
};

}  // namespace vorel

VOREL_INJECTABLE_EXTERN(vorel::GenericInputBehaviour)
