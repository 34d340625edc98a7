#include "ui/feedbacks/EmojiFeedback.hpp"

#include <algorithm>

#include "engine/ui/Image.hpp"

namespace vorel {

void EmojiFeedback::SetDefaults() {
    BaseFeedback::SetDefaults();
    emojiType_ = EmojiType::CryingFace;
}

void EmojiFeedback::PreAppear() {
    BaseFeedback::PreAppear();
    engine::ui::Image* picture = image.Get();
    if (!picture) return;
    const auto found = std::find_if(emojiSprites.begin(), emojiSprites.end(),
                                    [this](const EmojiDetail& detail) { return detail.type == emojiType_; });
    // Without a picture an image would draw a plain rectangle: an empty one draws nothing.
    picture->SetSprite(found != emojiSprites.end() ? found->emojiSprite : engine::ui::Sprite{});
    picture->SetEnabled(found != emojiSprites.end() && found->emojiSprite.IsValid());
}

}  // namespace vorel
