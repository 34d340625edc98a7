#pragma once
// TextTutorial: a text that pops in and out, with no hand (see PopInTextPanel).

#include "ui/tutorials/BaseHandTutorial.hpp"
#include "ui/tutorials/PopInTextPanel.hpp"

namespace vorel {

class TextTutorial : public PopInTextPanel<BaseHandTutorial> {};

}  // namespace vorel
