#pragma once
// The gameplay enumerations shared by the board, settings and features, with
// their stored numbers, and the names the settings texts may use for them.

#include <array>
#include <string_view>

namespace vorel {

// The themed piece collections.
enum class GamePieceCollectionType { Emoji = 0, Fruit = 1, FruitOld = 2, Pizza = 3, FruitAdditional = 4, MilkyWay = 5 };
// Obstacles of the board and of PvP.
enum class ObstacleType { Crate = 0, Lock = 1, Seesaw = 2, Bomb = 3, Worm = 4, Clock = 5 };
// PvP win rule.
enum class PvpType { Score = 0, Watermelon = 1 };
// Simulated opponent strength.
enum class EnemyDifficulty { Easy = 0, Medium = 1, Hard = 2 };

// Names of an enumeration's values, index = number (settings read either form).
template <class E>
struct EnumNames;
template <>
struct EnumNames<GamePieceCollectionType> {
    static constexpr std::array<std::string_view, 6> kNames = {"Emoji", "Fruit",           "FruitOld",
                                                               "Pizza", "FruitAdditional", "MilkyWay"};
};
template <>
struct EnumNames<ObstacleType> {
    static constexpr std::array<std::string_view, 6> kNames = {"Crate", "Lock", "Seesaw", "Bomb", "Worm", "Clock"};
};
template <>
struct EnumNames<PvpType> {
    static constexpr std::array<std::string_view, 2> kNames = {"Score", "Watermelon"};
};
template <>
struct EnumNames<EnemyDifficulty> {
    static constexpr std::array<std::string_view, 3> kNames = {"Easy", "Medium", "Hard"};
};

}  // namespace vorel
