/*
 * Reads the markers' world positions on each call, so a moved marker counts at once; the returned
 * vectors are ranges, x one end and y the other, not points.
 */
#include "gameplay/board/GameArea.hpp"

#include "engine/scene/Transform.hpp"
#include "gameplay/board/GameAreaBound.hpp"

namespace vorel {

GameArea::GameArea(GameAreaBound& boundBottom, GameAreaBound& boundLeft, GameAreaBound& boundRight,
                   engine::Transform& failLine)
    : boundBottom_(boundBottom), boundLeft_(boundLeft), boundRight_(boundRight), failLine_(failLine) {}

engine::Vector2 GameArea::GetHorizontalArea() const {
    const float left = boundLeft_ ? boundLeft_->GetPosition().x : 0.0f;
    const float right = boundRight_ ? boundRight_->GetPosition().x : 0.0f;
    return {left, right};
}

engine::Vector2 GameArea::GetVerticalArea() const {
    const float bottom = boundBottom_ ? boundBottom_->GetPosition().y : 0.0f;
    // The Ref reads null once the fail line is gone; the height is then 0.
    const float fail = failLine_ ? failLine_->Position().y : 0.0f;
    return {bottom, fail};
}

}  // namespace vorel
