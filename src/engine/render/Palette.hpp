#pragma once
// The colours of the procedural art: the fruit theme's pieces, smallest to
// largest, and the warm UI palette.

#include <array>
#include <cstddef>

#include "engine/core/Math.hpp"

namespace engine::palette {

// Fruit pieces by size index: cherry, strawberry, grape, lemon, orange,
// apple, pear, peach, pineapple, melon, watermelon.
inline constexpr std::size_t kFruitCount = 11;
inline constexpr std::array<Color, kFruitCount> kFruit = {
    Color::FromHex(0xB3122E),  // cherry: deep red
    Color::FromHex(0xFF3D5E),  // strawberry: pink red
    Color::FromHex(0x8A3FC0),  // grape: purple
    Color::FromHex(0xFFD83A),  // lemon: yellow
    Color::FromHex(0xFF8A1C),  // orange
    Color::FromHex(0xE8402A),  // apple: bright red
    Color::FromHex(0xBCD63A),  // pear: yellow green
    Color::FromHex(0xFFA48C),  // peach: salmon pink
    Color::FromHex(0xF2B32A),  // pineapple: gold
    Color::FromHex(0x9FDA6A),  // melon: pale green
    Color::FromHex(0x2F9444),  // watermelon: deep green
};
inline constexpr std::array<const char*, kFruitCount> kFruitNames = {
    "Cherry", "Strawberry", "Grape", "Lemon", "Orange", "Apple", "Pear", "Peach", "Pineapple", "Melon", "Watermelon"};

// UI.
inline constexpr Color kCream = Color::FromHex(0xFFF3D6);     // panel face
inline constexpr Color kCreamRim = Color::FromHex(0xD9A867);  // panel outline
inline constexpr Color kCreamLip = Color::FromHex(0xEBCB94);  // panel lower edge
inline constexpr Color kOrange = Color::FromHex(0xFF9226);    // primary button
inline constexpr Color kOrangeDark = Color::FromHex(0xC95A0C);
inline constexpr Color kTeal = Color::FromHex(0x25BFB0);  // secondary button
inline constexpr Color kTealDark = Color::FromHex(0x12807A);
inline constexpr Color kTextBrown = Color::FromHex(0x5B3820);  // body text, text outlines
inline constexpr Color kGold = Color::FromHex(0xFFC93A);
inline constexpr Color kRed = Color::FromHex(0xF0524C);
inline constexpr Color kGreen = Color::FromHex(0x63C23C);
inline constexpr Color kSkyTop = Color::FromHex(0x8ED8F8);  // background
inline constexpr Color kSkyBottom = Color::FromHex(0xD9F3FF);
inline constexpr Color kBoardWood = Color::FromHex(0xE9B872);  // the box the pieces fall in

}  // namespace engine::palette
