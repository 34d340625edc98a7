#pragma once
// The game's art, drawn with cairo at start and cached in the renderer's
// texture cache: shaded pieces with their theme's marks, faces, panels and icons.

#include "core/art/EmojiType.hpp"
#include "core/art/PieceTheme.hpp"
#include "engine/core/Math.hpp"
#include "engine/render/Renderer2D.hpp"
#include "engine/render/Texture.hpp"

namespace vorel {

enum class IconKind {
    Play = 0,
    Pause,
    Home,
    Settings,
    Retry,
    SoundOn,
    SoundOff,
    MusicOn,
    MusicOff,
    Vibration,
    Star,
    Coin,
    Trophy,
    Crown,
    Lock,
    Bomb,
    Crate,
    Clock,
    Heart,
    Close,
    Plus,
    Arrow
};
inline constexpr int kIconKindCount = 22;

enum class FaceExpression { Idle = 0, Blink = 1, Happy = 2, Angry = 3, Boring = 4, Scary = 5, Sad = 6, Shock = 7 };

// Look of a nine-slice panel or button.
struct PanelStyle {
    engine::Color fill;  // face
    engine::Color lip;   // the lower edge that makes it read as raised
    engine::Color rim;   // outline
    int radius = 26;     // corner radius, texture pixels
    int rimWidth = 4;
    int lipHeight = 6;
    bool dropShadow = true;
    static PanelStyle CreamPanel();
    static PanelStyle OrangeButton();
    static PanelStyle TealButton();
};

class ProceduralArt {
public:
    // Piece and face textures put the body (a circle) in this fraction of
    // their side, centred; the rest is room for stems, leaves and the shadow.
    static constexpr float kPieceBodyFraction = vorel::kPieceBodyFraction;

    explicit ProceduralArt(engine::Renderer2D& renderer) : renderer_(renderer) {}

    // Piece index of the theme on a sizePx square; invalid for an index the theme has not.
    engine::Texture Piece(const PieceTheme& theme, int index, int sizePx);
    // A plain shaded piece body of any colour (obstacles, pieces without marks).
    engine::Texture ShadedCircle(engine::Color color, int sizePx);
    // Eyes and mouth, drawn over a piece of the same size and centre.
    engine::Texture Face(FaceExpression expression, int sizePx);
    // An emoji: a golden piece pulling the type's face, on a sizePx square; invalid for a type
    // that is not one of the nine.
    engine::Texture Emoji(EmojiType type, int sizePx);
    // Glyph icons (play, pause, ...) are white, for tinting; item icons
    // (star, coin, trophy, crown, lock, bomb, crate, clock, heart) carry their colours.
    engine::Texture Icon(IconKind icon, int sizePx);
    static bool IsTintableIcon(IconKind icon);
    // A panel or button with bevel and soft drop shadow, as a nine-slice.
    engine::NineSlice Panel(const PanelStyle& style);
    // A ring of the colour on a sizePx square, its band `band` of the radius wide, with a soft
    // light edge inside; the middle stays clear.
    engine::Texture Ring(engine::Color color, int sizePx, float band);
    // A white disc filling a sizePx square, for an image to tint (a wheel's slices).
    engine::Texture Disc(int sizePx);
    // A strip 4 pixels wide from top to bottom colour, heightPx tall, for an image to stretch.
    engine::Texture VerticalGradient(engine::Color top, engine::Color bottom, int heightPx);

private:
    engine::Renderer2D& renderer_;
};

}  // namespace vorel
