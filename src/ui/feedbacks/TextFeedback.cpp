/*
 * Stores the message until PreAppear writes it to the label; SetDefaults restores the default, so
 * a reused message does not repeat its last text.
 */
#include "ui/feedbacks/TextFeedback.hpp"

#include "ui/widgets/TextController.hpp"

namespace vorel {

void TextFeedback::SetDefaults() {
    BaseFeedback::SetDefaults();
    text_ = kDefaultText;
}

void TextFeedback::PreAppear() {
    BaseFeedback::PreAppear();
    if (TextController* label = textMesh.Get()) label->SetText(text_);
}

}  // namespace vorel
