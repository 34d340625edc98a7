#pragma once
// HeaderTextTutorial: a header text that pops in and out, with no hand (see PopInTextPanel); it
// behaves as TextTutorial does.

#include "ui/tutorials/BaseHandTutorial.hpp"
#include "ui/tutorials/PopInTextPanel.hpp"

namespace vorel {

class HeaderTextTutorial : public PopInTextPanel<BaseHandTutorial> {};

}  // namespace vorel
