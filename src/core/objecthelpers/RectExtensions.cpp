/*
 * Tests two rectangles for overlap by comparing their edges on each axis.
 */
#include "core/objecthelpers/RectExtensions.hpp"

namespace vorel {

bool RectExtensions::CollidesWith(engine::Rect r1, engine::Rect r2) {
    const float left1 = r1.x - r1.width / 2, right1 = r1.x + r1.width / 2;
    const float bottom1 = r1.y - r1.height / 2, top1 = r1.y + r1.height / 2;
    const float left2 = r2.x - r2.width / 2, right2 = r2.x + r2.width / 2;
    const float bottom2 = r2.y - r2.height / 2, top2 = r2.y + r2.height / 2;
    // A gap on either axis separates them. The strict comparisons let touching count: centres 0
    // and 2 with widths of 2 meet at 1.
    return !(right1 < left2 || right2 < left1 || top1 < bottom2 || top2 < bottom1);
}

}  // namespace vorel
