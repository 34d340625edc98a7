#pragma once
// The game settings records parsed from the framework settings' JSON texts.
// Fields carry their JSON key names; none has a default of its own (a missing
// key leaves zero). VisitFields lists the keys (and second names) once for the
// reader and the writer of SettingsReader.hpp.

#include <vector>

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

    template <class Self, class V>
    static void VisitFields(Self& s, V&& v) {
        v("ItemDropSpeedFactor", s.ItemDropSpeedFactor);
        v("DropLineIndicator", s.DropLineIndicator);
        v("SwipeSpeedFactor", s.SwipeSpeedFactor);
        v("TapSpeedFactor", s.TapSpeedFactor);
        v("IsOffsetMovement", s.IsOffsetMovement);
        v("PositionDirectSet", s.PositionDirectSet);
        v("ScaleFactor", s.ScaleFactor);
        v("GravityFactor", s.GravityFactor);
        v("Probabilities", s.Probabilities);
        v("SoftBodyBounciness", s.SoftBodyBounciness);
        v("PausePhysics", s.PausePhysics);
        v("PowerUpExpirationDuration", s.PowerUpExpirationDuration);
        v("PowerUpCooldownDuration", s.PowerUpCooldownDuration);
        v("freePowerUpRight", s.freePowerUpRight);
        v("IsExperienceSystemActive", s.IsExperienceSystemActive);
        v("comboMultiplierFactor", s.comboMultiplierFactor);
        v("powerUpRefillAmount", s.powerUpRefillAmount);
        v("shopStatus", s.shopStatus);
        v("giftThemeStatus", s.giftThemeStatus);
        v("themeGiftInterval", s.themeGiftInterval);
    }
};

// Physics of pieces.
struct RigidbodyData {
    bool IsSoftBody = false;
    float RigidbodyGravity = 0;
    float RigidbodyAngularDrag = 0;
    float RigidbodyLinearDrag = 0;
    float RigidbodyMass = 0;
    float ShrinkAndExpandDuration = 0;

    template <class Self, class V>
    static void VisitFields(Self& s, V&& v) {
        v("IsSoftBody", s.IsSoftBody);
        v("RigidbodyGravity", s.RigidbodyGravity);
        v("RigidbodyAngularDrag", s.RigidbodyAngularDrag);
        v("RigidbodyLinearDrag", s.RigidbodyLinearDrag);
        v("RigidbodyMass", s.RigidbodyMass);
        v("ShrinkAndExpandDuration", s.ShrinkAndExpandDuration);
    }
};

// The theme in play.
struct ThemeData {
    GamePieceCollectionType collectionType = GamePieceCollectionType::Emoji;

    template <class Self, class V>
    static void VisitFields(Self& s, V&& v) {
        v("collectionType", s.collectionType);
    }
};

// The shake power-up.
struct ShakeData {
    float SoftBodyForce = 0, SoftBodyAngle = 0, SoftBodyDuration = 0;
    float RigidBodyForce = 0, RigidBodyAngle = 0, RigidBodyDuration = 0;
    bool IsTornado = false;

    template <class Self, class V>
    static void VisitFields(Self& s, V&& v) {
        v("SoftBodyForce", s.SoftBodyForce);
        v("SoftBodyAngle", s.SoftBodyAngle);
        v("SoftBodyDuration", s.SoftBodyDuration);
        v("RigidBodyForce", s.RigidBodyForce);
        v("RigidBodyAngle", s.RigidBodyAngle);
        v("RigidBodyDuration", s.RigidBodyDuration);
        v("IsTornado", s.IsTornado);
    }
};

// The inner bodies and springs of a soft-body piece.
struct JointSettingsData {
    float mass = 0, linearDrag = 0, angularDrag = 0, gravityScale = 0;
    float dampingRatio = 0;

    template <class Self, class V>
    static void VisitFields(Self& s, V&& v) {
        v("mass", s.mass);
        v("linearDrag", s.linearDrag);
        v("angularDrag", s.angularDrag);
        v("gravityScale", s.gravityScale);
        v("dampingRatio", s.dampingRatio);
    }
};

// One simulated-opponent profile.
struct EnemyData {
    vorel::EnemyDifficulty EnemyDifficulty = vorel::EnemyDifficulty::Easy;
    float MoveCooldown = 0, MoveCooldownRandomnessFactor = 0;
    float ProgressValue = 0, ProgressRandomnessFactor = 0;
    float ScoreValue = 0, ScoreRandomnessFactor = 0;

    template <class Self, class V>
    static void VisitFields(Self& s, V&& v) {
        v("EnemyDifficulty", s.EnemyDifficulty);
        v("MoveCooldown", s.MoveCooldown);
        v("MoveCooldownRandomnessFactor", s.MoveCooldownRandomnessFactor);
        v("ProgressValue", s.ProgressValue);
        v("ProgressRandomnessFactor", s.ProgressRandomnessFactor);
        v("ScoreValue", s.ScoreValue);
        v("ScoreRandomnessFactor", s.ScoreRandomnessFactor);
    }
};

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

    template <class Self, class V>
    static void VisitFields(Self& s, V&& v) {
        v("EnemyData", s.EnemyData);
        v("PvpType", s.PvpType);
        v("EnemyDifficulty", s.EnemyDifficulty);
        v("Duration", s.Duration);
        v("PvpActive", s.PvpActive);
        v("TargetScoreForObstacle", s.TargetScoreForObstacle);
        v("IsRewarded", s.IsRewarded);
        v("SetInitialSceneAsPvp", s.SetInitialSceneAsPvp);
        v("MinObstacleDuration", s.MinObstacleDuration, "minLockDuration");
        v("MaxObstacleDuration", s.MaxObstacleDuration, "maxLockDuration");
    }
};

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

    template <class Self, class V>
    static void VisitFields(Self& s, V&& v) {
        v("ActiveObstacleType", s.ActiveObstacleType);
        v("ObstacleProbability", s.ObstacleProbability);
        v("ExactObstacleAfterMove", s.ExactObstacleAfterMove);
        v("StopObstacle", s.StopObstacle);
        v("MinLock", s.MinLock, "minLife");
        v("MaxLock", s.MaxLock, "maxLife");
        v("SpawnType", s.SpawnType);
        v("MoreThanOneObstacle", s.MoreThanOneObstacle);
        v("MinimumMoveCountBeforeSpawn", s.MinimumMoveCountBeforeSpawn);
        v("MinimumLockableTypeIndex", s.MinimumLockableTypeIndex);
    }
};

// Experience needed per level.
struct ExperienceData {
    std::vector<int> ExperienceRequiredForLevels;

    // The entry at levelIndex clamped into the table; 0 for an empty table.
    int GetRequiredExperience(int levelIndex) const;

    template <class Self, class V>
    static void VisitFields(Self& s, V&& v) {
        v("ExperienceRequiredForLevels", s.ExperienceRequiredForLevels);
    }
};

// The head-start power-up.
struct HeadStartData {
    bool IsActive = false;
    int MinTypeIndex = 0;
    int MaxTypeIndex = 0;
    int Count = 0;
    float SpawnDelay = 0;

    template <class Self, class V>
    static void VisitFields(Self& s, V&& v) {
        v("IsActive", s.IsActive);
        v("MinTypeIndex", s.MinTypeIndex);
        v("MaxTypeIndex", s.MaxTypeIndex);
        v("Count", s.Count);
        v("SpawnDelay", s.SpawnDelay, "spawnDuration");
    }
};

}  // namespace vorel
