#pragma once
// The game settings records parsed from the framework settings' JSON texts.
// Fields carry their JSON key names; none has a default of its own (a missing
// key leaves zero). Each record's listing gives the keys (and second names)
// once, for the reader and the writer of SettingsReader.hpp.

#include <vector>

#include "engine/json/Record.hpp"
#include "gameplay/contracts/GameEnums.hpp"

namespace vorel {

// General game tuning.
struct GameSettingsData {
    float ItemDropSpeedFactor = 0;
    bool DropLineIndicator = false;
    float SwipeSpeedFactor = 0;
    float TapSpeedFactor = 0;
    bool IsOffsetMovement = false;
    bool PositionDirectSet = false;
    float ScaleFactor = 0;
    float GravityFactor = 0;
    std::vector<int> Probabilities;
    float SoftBodyBounciness = 0;
    bool PausePhysics = false;
    float PowerUpExpirationDuration = 0;
    float PowerUpCooldownDuration = 0;
    int freePowerUpRight = 0;
    bool IsExperienceSystemActive = false;
    float comboMultiplierFactor = 0;
    int powerUpRefillAmount = 0;
    int shopStatus = 0;
    bool giftThemeStatus = false;
    int themeGiftInterval = 0;
};
ENGINE_JSON_RECORD(GameSettingsData, ItemDropSpeedFactor, DropLineIndicator, SwipeSpeedFactor, TapSpeedFactor,
                   IsOffsetMovement, PositionDirectSet, ScaleFactor, GravityFactor, Probabilities, SoftBodyBounciness,
                   PausePhysics, PowerUpExpirationDuration, PowerUpCooldownDuration, freePowerUpRight,
                   IsExperienceSystemActive, comboMultiplierFactor, powerUpRefillAmount, shopStatus, giftThemeStatus,
                   themeGiftInterval)

// Physics of pieces.
struct RigidbodyData {
    bool IsSoftBody = false;
    float RigidbodyGravity = 0;
    float RigidbodyAngularDrag = 0;
    float RigidbodyLinearDrag = 0;
    float RigidbodyMass = 0;
    float ShrinkAndExpandDuration = 0;
};
ENGINE_JSON_RECORD(RigidbodyData, IsSoftBody, RigidbodyGravity, RigidbodyAngularDrag, RigidbodyLinearDrag,
                   RigidbodyMass, ShrinkAndExpandDuration)

// The theme in play.
struct ThemeData {
    GamePieceCollectionType collectionType = GamePieceCollectionType::Emoji;
};
ENGINE_JSON_RECORD(ThemeData, collectionType)

// The shake power-up.
struct ShakeData {
    float SoftBodyForce = 0, SoftBodyAngle = 0, SoftBodyDuration = 0;
    float RigidBodyForce = 0, RigidBodyAngle = 0, RigidBodyDuration = 0;
    bool IsTornado = false;
};
ENGINE_JSON_RECORD(ShakeData, SoftBodyForce, SoftBodyAngle, SoftBodyDuration, RigidBodyForce, RigidBodyAngle,
                   RigidBodyDuration, IsTornado)

// The inner bodies and springs of a soft-body piece.
struct JointSettingsData {
    float mass = 0, linearDrag = 0, angularDrag = 0, gravityScale = 0;
    float dampingRatio = 0;
};
ENGINE_JSON_RECORD(JointSettingsData, mass, linearDrag, angularDrag, gravityScale, dampingRatio)

// One simulated-opponent profile.
struct EnemyData {
    vorel::EnemyDifficulty EnemyDifficulty = vorel::EnemyDifficulty::Easy;
    float MoveCooldown = 0, MoveCooldownRandomnessFactor = 0;
    float ProgressValue = 0, ProgressRandomnessFactor = 0;
    float ScoreValue = 0, ScoreRandomnessFactor = 0;
};
ENGINE_JSON_RECORD(EnemyData, EnemyDifficulty, MoveCooldown, MoveCooldownRandomnessFactor, ProgressValue,
                   ProgressRandomnessFactor, ScoreValue, ScoreRandomnessFactor)

// PvP against the simulated opponent.
struct PvpData {
    std::vector<vorel::EnemyData> EnemyData;
    vorel::PvpType PvpType = vorel::PvpType::Score;
    vorel::EnemyDifficulty EnemyDifficulty = vorel::EnemyDifficulty::Easy;
    float Duration = 0;
    bool PvpActive = false;
    int TargetScoreForObstacle = 0;
    bool IsRewarded = false;
    bool SetInitialSceneAsPvp = false;
    int MinObstacleDuration = 0;
    int MaxObstacleDuration = 0;
};
ENGINE_JSON_RECORD(PvpData, EnemyData, PvpType, EnemyDifficulty, Duration, PvpActive, TargetScoreForObstacle,
                   IsRewarded, SetInitialSceneAsPvp, (MinObstacleDuration, "minLockDuration"),
                   (MaxObstacleDuration, "maxLockDuration"))

// Obstacles in Classic.
struct SpecialData {
    int ActiveObstacleType = 0;
    float ObstacleProbability = 0;
    int ExactObstacleAfterMove = 0;
    int StopObstacle = 0;
    int MinLock = 0;
    int MaxLock = 0;
    int SpawnType = 0;
    bool MoreThanOneObstacle = false;
    int MinimumMoveCountBeforeSpawn = 0;
    int MinimumLockableTypeIndex = 0;
};
ENGINE_JSON_RECORD(SpecialData, ActiveObstacleType, ObstacleProbability, ExactObstacleAfterMove, StopObstacle,
                   (MinLock, "minLife"), (MaxLock, "maxLife"), SpawnType, MoreThanOneObstacle,
                   MinimumMoveCountBeforeSpawn, MinimumLockableTypeIndex)

// Experience needed per level.
struct ExperienceData {
    std::vector<int> ExperienceRequiredForLevels;

    // The entry at levelIndex clamped into the table; 0 for an empty table.
    int GetRequiredExperience(int levelIndex) const;
};
ENGINE_JSON_RECORD(ExperienceData, ExperienceRequiredForLevels)

// The head-start power-up.
struct HeadStartData {
    bool IsActive = false;
    int MinTypeIndex = 0;
    int MaxTypeIndex = 0;
    int Count = 0;
    float SpawnDelay = 0;
};
ENGINE_JSON_RECORD(HeadStartData, IsActive, MinTypeIndex, MaxTypeIndex, Count, (SpawnDelay, "spawnDuration"))

}  // namespace vorel
