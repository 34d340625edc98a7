#pragma once
// ReachedWatermelonPopup: the congratulation for the first largest piece made in Classic, once
// per installation. Its content is the template's; like every popup it pauses a Playing run
// while shown.

#include "ui/panels/BasePopup.hpp"

namespace vorel {

class ReachedWatermelonPopup final : public BasePopup {};

}  // namespace vorel
