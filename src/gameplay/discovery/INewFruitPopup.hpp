#pragma once
// INewFruitPopup: what the discovery asks of the popup that presents a new piece (NewFruitPopup,
// whose template the composition root registers), so the discovery can fill whatever popup the
// panel service hands back under that name.

namespace vorel {

class GamePiece;

class INewFruitPopup {
public:
    virtual ~INewFruitPopup() = default;
    // Shows the piece's picture and name.
    virtual void Set(const GamePiece& piece) = 0;
};

}  // namespace vorel
