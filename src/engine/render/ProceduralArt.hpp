#pragma once
// The game's art, drawn with cairo at start and cached in the renderer's
// texture cache: shaded pieces with fruit marks, faces, panels and icons.

#include "engine/core/Math.hpp"
#include "engine/render/Renderer2D.hpp"
#include "engine/render/Texture.hpp"

namespace engine {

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

enum class FaceExpression { Idle = 0, Blink = 1, Happy = 2, Angry = 3 };

// Look of a nine-slice panel or button.
struct PanelStyle {
    Color fill;       // face
    Color lip;        // the lower edge that makes it read as raised
    Color rim;        // outline
    int radius = 26;  // corner radius, texture pixels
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
    static constexpr float kPieceBodyFraction = 0.84f;

    explicit ProceduralArt(Renderer2D& renderer) : renderer_(renderer) {}

    // A fruit piece (index 0..10, see palette::kFruit) on a sizePx square.
    Texture FruitPiece(int index, int sizePx);
    // A plain shaded piece body of any colour (other themes, obstacles).
    Texture ShadedCircle(Color color, int sizePx);
    // Eyes and mouth, drawn over a piece of the same size and centre.
    Texture Face(FaceExpression expression, int sizePx);
    // Glyph icons (play, pause, ...) are white, for tinting; item icons
    // (star, coin, trophy, crown, lock, bomb, crate, clock, heart) carry their colours.
    Texture Icon(IconKind icon, int sizePx);
    static bool IsTintableIcon(IconKind icon);
    // A panel or button with bevel and soft drop shadow, as a nine-slice.
    NineSlice Panel(const PanelStyle& style);

private:
    Renderer2D& renderer_;
};

}  // namespace engine
