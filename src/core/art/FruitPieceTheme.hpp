#pragma once
// FruitPieceTheme: the fruit pieces, cherry to watermelon, with their leaves,
// seeds and stripes.

#include "core/art/PieceTheme.hpp"

namespace vorel {

class FruitPieceTheme final : public PieceTheme {
public:
    static const FruitPieceTheme& Instance();

    std::string_view Key() const override { return "fruit"; }
    int PieceCount() const override;
    std::string_view PieceName(int index) const override;
    engine::Color PieceColor(int index) const override;
    void PaintBodyMarks(cairo_t* cr, int index) const override;
    void PaintTopMarks(cairo_t* cr, int index) const override;
};

}  // namespace vorel
