#pragma once
// The game settings records parsed from the framework settings' JSON texts.
// Fields carry their JSON key names; none has a default of its own (a missing
// key leaves zero). Each record's listing gives the keys (and second names)
// once, for the reader and the writer of SettingsReader.hpp, and the range of
// each physical tuning value with the built-in value that stands in for one
// outside it (SettingRange.hpp; the built-in values are the shipped ones).

#include <vector>

#include "engine/json/Record.hpp"
#include "gameplay/contracts/GameEnums.hpp"
#include "gameplay/data/SettingRange.hpp"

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
// The largest ScaleFactor still lets the largest piece that spawns fall into the box.
ENGINE_JSON_RECORD(GameSettingsData, (ItemDropSpeedFactor, SettingRange{0, 100, 1.5}), DropLineIndicator,
                   (SwipeSpeedFactor, SettingRange{0, 100, 0.01}), (TapSpeedFactor, SettingRange{0, 100, 1}),
                   IsOffsetMovement, PositionDirectSet, (ScaleFactor, SettingRange{0.1, 4, 1}),
                   (GravityFactor, SettingRange{-10, 10, 1.2}), Probabilities,
                   (SoftBodyBounciness, SettingRange{0, 1, 0.1}), PausePhysics,
                   (PowerUpExpirationDuration, SettingRange{0, 3600, 10}),
                   (PowerUpCooldownDuration, SettingRange{0, 3600, 30}), freePowerUpRight, IsExperienceSystemActive,
                   (comboMultiplierFactor, SettingRange{0, 100, 0.5}), powerUpRefillAmount, shopStatus, giftThemeStatus,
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
ENGINE_JSON_RECORD(RigidbodyData, IsSoftBody, (RigidbodyGravity, SettingRange{-100, 100, -12}),
                   (RigidbodyAngularDrag, SettingRange{0, 100, 0.05}), (RigidbodyLinearDrag, SettingRange{0, 100, 0.1}),
                   (RigidbodyMass, SettingRange{0.001, 1000, 1}), (ShrinkAndExpandDuration, SettingRange{0, 10, 0.15}))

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
ENGINE_JSON_RECORD(ShakeData, (SoftBodyForce, SettingRange{0, 1000, 6}), (SoftBodyAngle, SettingRange{-360, 360, 30}),
                   (SoftBodyDuration, SettingRange{0, 60, 0.6}), (RigidBodyForce, SettingRange{0, 1000, 8}),
                   (RigidBodyAngle, SettingRange{-360, 360, 30}), (RigidBodyDuration, SettingRange{0, 60, 0.6}),
                   IsTornado)

// The inner bodies and springs of a soft-body piece.
struct JointSettingsData {
    float mass = 0, linearDrag = 0, angularDrag = 0, gravityScale = 0;
    float dampingRatio = 0;
};
ENGINE_JSON_RECORD(JointSettingsData, (mass, SettingRange{0.001, 1000, 0.1}), (linearDrag, SettingRange{0, 100, 0}),
                   (angularDrag, SettingRange{0, 100, 0.05}), (gravityScale, SettingRange{-10, 10, 1}),
                   (dampingRatio, SettingRange{0, 10, 0.3}))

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
ENGINE_JSON_RECORD(PvpData, EnemyData, PvpType, EnemyDifficulty, (Duration, SettingRange{1, 3600, 120}), PvpActive,
                   TargetScoreForObstacle, IsRewarded, SetInitialSceneAsPvp, (MinObstacleDuration, "minLockDuration"),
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
ENGINE_JSON_RECORD(HeadStartData, IsActive, MinTypeIndex, MaxTypeIndex, Count,
                   (SpawnDelay, "spawnDuration", SettingRange{0, 10, 0.3}))

}  // namespace vorel
