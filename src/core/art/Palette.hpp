#pragma once
// The colours of the procedural art: the fruit theme's pieces, smallest to
// largest, and the warm UI palette.

#include <array>
#include <cstddef>

#include "engine/core/Math.hpp"

namespace vorel::palette {

// Fruit pieces by size index: cherry, strawberry, grape, lemon, orange,
// apple, pear, peach, pineapple, melon, watermelon.
inline constexpr std::size_t kFruitCount = 11;
inline constexpr std::array<engine::Color, kFruitCount> kFruit = {
    engine::Color::FromHex(0xB3122E),  // cherry: deep red
    engine::Color::FromHex(0xFF3D5E),  // strawberry: pink red
    engine::Color::FromHex(0x8A3FC0),  // grape: purple
    engine::Color::FromHex(0xFFD83A),  // lemon: yellow
    engine::Color::FromHex(0xFF8A1C),  // orange
    engine::Color::FromHex(0xE8402A),  // apple: bright red
    engine::Color::FromHex(0xBCD63A),  // pear: yellow green
    engine::Color::FromHex(0xFFA48C),  // peach: salmon pink
    engine::Color::FromHex(0xF2B32A),  // pineapple: gold
    engine::Color::FromHex(0x9FDA6A),  // melon: pale green
    engine::Color::FromHex(0x2F9444),  // watermelon: deep green
};
inline constexpr std::array<const char*, kFruitCount> kFruitNames = {
    "Cherry", "Strawberry", "Grape", "Lemon", "Orange", "Apple", "Pear", "Peach", "Pineapple", "Melon", "Watermelon"};

// UI.
inline constexpr engine::Color kCream = engine::Color::FromHex(0xFFF3D6);     // panel face
inline constexpr engine::Color kCreamRim = engine::Color::FromHex(0xD9A867);  // panel outline
inline constexpr engine::Color kCreamLip = engine::Color::FromHex(0xEBCB94);  // panel lower edge
inline constexpr engine::Color kOrange = engine::Color::FromHex(0xFF9226);    // primary button
inline constexpr engine::Color kOrangeDark = engine::Color::FromHex(0xC95A0C);
inline constexpr engine::Color kTeal = engine::Color::FromHex(0x25BFB0);  // secondary button
inline constexpr engine::Color kTealDark = engine::Color::FromHex(0x12807A);
inline constexpr engine::Color kTextBrown = engine::Color::FromHex(0x5B3820);  // body text, text outlines
inline constexpr engine::Color kGold = engine::Color::FromHex(0xFFC93A);
inline constexpr engine::Color kRed = engine::Color::FromHex(0xF0524C);
inline constexpr engine::Color kGreen = engine::Color::FromHex(0x63C23C);
inline constexpr engine::Color kSkyTop = engine::Color::FromHex(0x8ED8F8);  // background
inline constexpr engine::Color kSkyBottom = engine::Color::FromHex(0xD9F3FF);
inline constexpr engine::Color kBoardWood = engine::Color::FromHex(0xE9B872);  // the box the pieces fall in

}  // namespace vorel::palette
