#pragma once
// LevelBase: one level as authored (a data asset shared by every load of the game scene): its id,
// whether it is replayed once the set is exhausted, a header text, its mini-games in play order.
// Each load of the game scene injects that scene's services into it (InjectFrom) before it is
// loaded, and the level service releases them when the scene goes (Release), so a level never
// reaches into a scene that is gone. The handler that registered for it is kept as a Ref.
//
// The kinds: PrefabLevel (a template under the level container) and SceneLevel (a scene in slot 1);
// one frame after a load starts, both report whether a handler registered.

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/scene/Ref.hpp"
#include "engine/task/Task.hpp"
#include "gameplay/levels/MiniGameBase.hpp"

namespace engine {
class Transform;
namespace di {
class Container;
class SignalBus;
}  // namespace di
}  // namespace engine

namespace vorel {

class ILevelHandler;
class LevelService;

class LevelBase : public std::enable_shared_from_this<LevelBase> {
public:
    // Told how far a load has come, from 0 to 1; may be empty.
    using Progress = std::function<void(float)>;
    // The id the level container is bound under in the game scene.
    static constexpr const char* kLevelContainerId = "LevelContainer";

    virtual ~LevelBase() = default;

    std::string id;
    bool canRepeat = false;
    std::string headerText;
    std::vector<std::shared_ptr<MiniGameBase>> miniGames;

    const std::string& ID() const { return id; }
    bool CanRepeat() const { return canRepeat; }
    const std::string& HeaderText() const { return headerText; }
    const std::vector<std::shared_ptr<MiniGameBase>>& MiniGames() const { return miniGames; }
    // A progress value a concrete level may keep; 0 otherwise.
    virtual float ProgressPercentage() const { return 0; }
    void SetID(std::string newID) { id = std::move(newID); }

    virtual std::string DynamicID() const { return id; }
    virtual engine::Task<bool> LoadLevel(Progress progress) = 0;
    virtual engine::Task<bool> UnloadLevel() = 0;

    // The services of the game scene whose container this is; a kind that needs more takes them here.
    virtual void InjectFrom(engine::di::Container& container);
    void Construct(LevelService& levelService, engine::di::SignalBus& signalBus, engine::di::Container& container,
                   engine::Transform& levelContainer);
    // Forgets the scene's services when owner gave them (that scene is going); a later scene's stay.
    virtual void Release(const LevelService& owner);

    // The handler that registered for this level.
    void Init(ILevelHandler& levelHandler);
    ILevelHandler* LevelHandler() const { return levelHandler_.Get(); }

protected:
    LevelService* levelService_ = nullptr;
    engine::di::SignalBus* signalBus_ = nullptr;
    engine::di::Container* container_ = nullptr;
    engine::Ref<engine::Transform> levelContainer_;

    // One frame after a load began: whether a handler has registered.
    engine::Task<bool> HandlerRegisteredAfterAFrame();
    // Waits a frame; true only when no handler had registered before the unload.
    static engine::Task<bool> UnloadedAfterAFrame(bool hadHandler);

private:
    engine::Ref<ILevelHandler> levelHandler_;
};

}  // namespace vorel
