// A piece's body in each mode, and the contact stays it asks the physics for: a rigid piece carries
// its trigger and one solid circle and nothing of a soft body; a soft piece a ring of jointed
// bodies with the joint settings on them. Stays are asked for only inside the refresh window.

#include <gtest/gtest.h>

#include <vector>

#include "engine/physics/components/CircleCollider2D.hpp"
#include "engine/physics/components/Rigidbody2D.hpp"
#include "engine/scene/GameObject.hpp"
#include "gameplay/data/GameDataSO.hpp"
#include "gameplay/pieces/JointConfigSetter.hpp"
#include "gameplay/pieces/SoftObject.hpp"
#include "support/HeadlessGame.hpp"

namespace vorel {
namespace {

using testing::HeadlessGame;

TEST(PieceBody, RigidPiecesCarryNoSoftBodyAndSoftPiecesTheirRing) {
    HeadlessGame game{14};
    GameDataSO& data = game.Resolve<GameDataSO>();
    data.GetJointSettings().Data().mass = 0.25f;
    float x = -40.0f;
    for (bool soft : {false, true}) {
        SCOPED_TRACE(soft ? "soft-body mode" : "rigid-body mode");
        data.RigidbodySettings().Data().IsSoftBody = soft;
        GamePiece* piece = game.Board().SpawnNewGamePiece(2, {x, 40.0f}, true);
        x += 10.0f;
        ASSERT_NE(piece, nullptr);
        piece->TogglePhysics(true);
        game.RunFrames(2);  // the ring is made at the soft body's Start

        int triggers = 0, solids = 0;
        for (auto* circle : piece->GetComponents<engine::CircleCollider2D>()) {
            (circle->IsTrigger() ? triggers : solids) += 1;
        }
        EXPECT_EQ(triggers, 1);
        EXPECT_EQ(solids, soft ? 0 : 1);
        auto* ring = piece->GetComponent<SoftObject>();
        EXPECT_EQ(ring != nullptr, soft);
        EXPECT_EQ(piece->GetComponent<JointConfigSetter>() != nullptr, soft);
        if (!ring) continue;
        ASSERT_EQ(static_cast<int>(ring->Joints.size()), ring->JointsCount);
        for (const SoftObjectJoint& joint : ring->Joints) {
            ASSERT_TRUE(joint.Body);
            EXPECT_FLOAT_EQ(joint.Body->Mass(), 0.25f) << "the joint settings reach the ring";
        }
    }
}

TEST(PieceBody, StaysAreAskedForOnlyInsideTheRefreshWindow) {
    HeadlessGame game{15};
    GamePiece* piece = game.Board().SpawnNewGamePiece(1, {-40.0f, 40.0f}, true);
    ASSERT_NE(piece, nullptr);
    piece->TogglePhysics(true);
    game.RunFrames(3);
    EXPECT_FALSE(piece->GetGameObject().ReceivesContactStays());
    piece->RefreshTriggerAsync().Forget();
    EXPECT_TRUE(piece->GetGameObject().ReceivesContactStays());
    // Two physics steps later the window is closed (a frame holds at most one step of 0.02 s).
    game.RunFrames(3);
    EXPECT_FALSE(piece->GetGameObject().ReceivesContactStays());
}

}  // namespace
}  // namespace vorel
