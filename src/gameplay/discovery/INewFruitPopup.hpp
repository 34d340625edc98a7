#pragma once
// INewFruitPopup: what the discovery asks of the popup that presents a new piece. The popup's
// class belongs to a feature module above this one; it implements this so the discovery can
// fill it once the panel service has handed it back.

namespace vorel {

class GamePiece;

class INewFruitPopup {
public:
    virtual ~INewFruitPopup() = default;
    // Shows the piece's picture and name.
    virtual void Set(const GamePiece& piece) = 0;
};

}  // namespace vorel
