#pragma once
// JointConfigSetter: applies the remote joint settings to a piece's soft body.

#include "core/injection/Injectable.hpp"
#include "engine/app/HookHandle.hpp"
#include "engine/scene/Component.hpp"
#include "engine/scene/Ref.hpp"
#include "gameplay/data/GameDataSO.hpp"
#include "gameplay/data/SettingsData.hpp"

namespace vorel {

class SoftObject;

class JointConfigSetter final : public engine::Component, public Injectable<JointConfigSetter> {
public:
    JointConfigSetter() = default;
    // Ready before its Awake: for a setter added to a live object.
    explicit JointConfigSetter(GameDataSO& gameData) : gameData_(&gameData) {}

    void Construct(GameDataSO& gameData);
    // Mass, drags and gravity scale of every ring body, damping of every spring.
    void SetConfig(const JointSettingsData& data);
    // The same with the template's own settings.
    void SetConfig() { SetConfig(settings); }

    JointSettingsData settings;

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    GameDataSO* gameData_ = nullptr;
    engine::Ref<SoftObject> softObject_;
    engine::HookHandle subscription_;
};

}  // namespace vorel
