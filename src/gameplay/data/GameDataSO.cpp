/*
 * Hands out the game's tuning and turns piece type indices into template names. Each settings
 * accessor goes through one helper that creates the holder on the first call and returns the same
 * object afterwards. Template lookups find the theme's collection first, then a slot in it; the
 * overloads without a collection type take it from the theme settings. The weighted draw takes its
 * chances from the game settings, so these need to be parsed before pieces are drawn.
 */
#include "gameplay/data/GameDataSO.hpp"

#include <stdexcept>

#include "engine/app/Random.hpp"
#include "engine/core/Log.hpp"
#include "gameplay/contracts/TypeIndexConstants.hpp"

namespace vorel {

namespace {

template <class H>
H& Holder(std::unique_ptr<H>& slot) {
    // A holder is never replaced once made, so a reference handed out earlier stays valid as long
    // as the GameDataSO lives.
    if (!slot) slot = std::make_unique<H>();
    return *slot;
}

}  // namespace

vorel::RigidbodySettings& GameDataSO::RigidbodySettings() {
    return Holder(rigidbody_);
}
vorel::ThemeSettings& GameDataSO::GetThemeSettings() {
    return Holder(theme_);
}
vorel::ShakeSettings& GameDataSO::ShakeSettings() {
    return Holder(shake_);
}
vorel::GameSettings& GameDataSO::GameSettings() {
    return Holder(game_);
}
vorel::JointSettings& GameDataSO::GetJointSettings() {
    return Holder(joint_);
}
vorel::PvpSettings& GameDataSO::PvpSettings() {
    return Holder(pvp_);
}
vorel::SpecialSettings& GameDataSO::SpecialSettings() {
    return Holder(special_);
}
vorel::ExperienceSettings& GameDataSO::ExperienceSettings() {
    return Holder(experience_);
}
vorel::HeadStartSettings& GameDataSO::HeadStartSettings() {
    return Holder(headStart_);
}

const GamePieceCollectionDataSO* GameDataSO::FindCollection(GamePieceCollectionType type) const {
    // The first match wins when two entries share a type. The result points into the vector, so
    // adding or removing entries can leave it dangling.
    for (const auto& c : GamePieceCollection) {
        if (c.CollectionType == type) return &c;
    }
    return nullptr;
}

const std::vector<std::string>* GameDataSO::GetGamePiecePrefabList(GamePieceCollectionType type) const {
    const auto* collection = FindCollection(type);
    if (!collection) {
        engine::Log::Error("Game Piece Collection not found!");
        return nullptr;
    }
    return &collection->GamePiecePrefabs;
}

std::string GameDataSO::GetGamePiecePrefab(int typeIndex, GamePieceCollectionType type) const {
    const auto* collection = FindCollection(type);
    if (!collection) {
        engine::Log::Error("Game Piece Collection not found!");
        return {};
    }
    const std::string* slot = nullptr;
    switch (typeIndex) {
        case TypeIndexConstants::Rainbow:
            slot = &collection->RainbowGamePiecePrefab;
            break;
        case TypeIndexConstants::Lock:
            slot = &collection->LockGamePiecePrefab;
            break;
        case TypeIndexConstants::Crate:
            slot = &collection->ObstacleGamePiecePrefab;
            break;
        case TypeIndexConstants::Seesaw:
            slot = &collection->SeesawGamePiecePrefab;
            break;
        case TypeIndexConstants::Clock:
            slot = &collection->ClockGamePiecePrefab;
            break;
        default:
            // Every index without a case above lands here. The check must precede the cast, which
            // would turn -1 into a huge position; with 11 templates, 0 to 10 pass and 11 throws.
            if (typeIndex < 0 || typeIndex >= static_cast<int>(collection->GamePiecePrefabs.size()))
                throw std::out_of_range("typeIndex");
            slot = &collection->GamePiecePrefabs[static_cast<std::size_t>(typeIndex)];
            break;
    }
    if (slot->empty()) {
        engine::Log::Error("Game Piece not found!");
        return {};
    }
    return *slot;
}

std::string GameDataSO::GetGamePiecePrefab(int typeIndex) {
    return GetGamePiecePrefab(typeIndex, GetThemeSettings().themeData.collectionType);
}

int GameDataSO::GetPieceCount() {
    const auto* list = GetGamePiecePrefabList(GetThemeSettings().themeData.collectionType);
    return list ? static_cast<int>(list->size()) : 0;
}

int GameDataSO::GetRandomTypeIndex() {
    return GetRandomTypeIndex(engine::Random::Global());
}

int GameDataSO::GetRandomTypeIndex(engine::Random& random) {
    const std::vector<int>& weights = GameSettings().Data().Probabilities;
    long long sum = 0;
    for (int w : weights) sum += w;
    // Range(0, W) returns 0 when W <= 0, as the rule for an empty sum asks.
    const int clampedSum = sum > 0x7FFFFFFF ? 0x7FFFFFFF : static_cast<int>(sum);
    const int r = random.Range(0, clampedSum);
    long long running = 0;
    // Walks the running total until it passes r. With weights 5, 0, 3 the sum is 8: r from 0 to 4
    // gives index 0 and r from 5 to 7 gives index 2; the strict comparison keeps the zero weight
    // from being chosen.
    for (std::size_t i = 0; i < weights.size(); ++i) {
        running += weights[i];
        if (r < running) return static_cast<int>(i);
    }
    const int count = static_cast<int>(weights.size());
    // Reached, for example, when all weights are zero: r is 0 and the total never exceeds it. The
    // draw then ignores the weights, and an empty list gives 0.
    engine::Log::Error("Error on random game piece Type Index selection. | Prob. Sum = " + std::to_string(sum) +
                       " | randomWeight = " + std::to_string(r) + " | Prob. Count = " + std::to_string(count) + " |");
    return random.Range(0, count);
}

}  // namespace vorel
