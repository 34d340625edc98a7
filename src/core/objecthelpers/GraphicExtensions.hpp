#pragma once
// GraphicExtensions: alpha, value and saturation edits of a UI graphic's colour.

namespace engine::ui {
class Graphic;
}

namespace vorel {

class GraphicExtensions {
public:
    // Red, green and blue stay.
    static void SetAlpha(engine::ui::Graphic& graphic, float a);
    // The colour's HSV value (or saturation) replaced, converted back with values above 1 allowed; alpha stays.
    static void SetColorV(engine::ui::Graphic& graphic, float v);
    static void SetColorS(engine::ui::Graphic& graphic, float s);
};

}  // namespace vorel
