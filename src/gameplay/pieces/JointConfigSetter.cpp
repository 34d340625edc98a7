/*
 * Copies the joint settings from the game data onto the ring bodies and springs of the SoftObject
 * beside it, on waking and again whenever that object reports its setup complete.
 */
#include "gameplay/pieces/JointConfigSetter.hpp"

#include "engine/physics/components/Rigidbody2D.hpp"
#include "engine/physics/components/SpringJoint2D.hpp"
#include "gameplay/data/GameDataSO.hpp"
#include "gameplay/pieces/SoftObject.hpp"

namespace vorel {

void JointConfigSetter::Construct(GameDataSO& gameData) {
    gameData_ = &gameData;
}

void JointConfigSetter::Awake() {
    // Looked up only here, so the SoftObject must be present before this component wakes.
    softObject_ = GetComponent<SoftObject>();
    auto* soft = softObject_.Get();
    if (!soft || !gameData_) return;
    // The ring is made at the soft body's Start; apply then too.
    subscription_ =
        soft->OnInitializeCompleted.AddListener([this] { SetConfig(gameData_->GetJointSettings().Data()); });
    SetConfig(gameData_->GetJointSettings().Data());
}

void JointConfigSetter::OnDestroy() {
    // The listener captures this component, so it must not stay subscribed once the component is
    // gone.
    subscription_.Reset();
}

void JointConfigSetter::SetConfig(const JointSettingsData& data) {
    auto* soft = softObject_.Get();
    if (!soft) return;
    for (auto& joint : soft->Joints) {
        if (auto* body = joint.Body.Get()) {
            body->SetMass(data.mass);
            body->SetLinearDrag(data.linearDrag);
            body->SetAngularDrag(data.angularDrag);
            body->SetGravityScale(data.gravityScale);
        }
        if (auto* spring = joint.Joint.Get()) spring->SetDampingRatio(data.dampingRatio);
    }
}

}  // namespace vorel
