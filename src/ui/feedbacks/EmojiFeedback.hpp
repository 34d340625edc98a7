#pragma once
// EmojiFeedback: a feedback message that shows one emoji. The type is chosen before the
// appearance (SetEmoji; CryingFace by default); the picture is the first of the template's
// emoji of that type, and the image stays empty when the template has none.

#include <vector>

#include "core/art/EmojiType.hpp"
#include "engine/scene/Ref.hpp"
#include "engine/ui/Sprite.hpp"
#include "ui/panels/BaseFeedback.hpp"

namespace engine::ui {
class Image;
}

namespace vorel {

class EmojiFeedback final : public BaseFeedback {
public:
    struct EmojiDetail {
        engine::ui::Sprite emojiSprite;
        EmojiType type = EmojiType::BeamingFace;
    };

    // ---- set on the template ---------------------------------------------------------------
    engine::Ref<engine::ui::Image> image;
    std::vector<EmojiDetail> emojiSprites;

    const std::vector<EmojiDetail>& EmojiSprites() const { return emojiSprites; }
    EmojiType Emoji() const { return emojiType_; }
    void SetEmoji(EmojiType type) { emojiType_ = type; }

    void SetDefaults() override;

protected:
    void PreAppear() override;

private:
    EmojiType emojiType_ = EmojiType::CryingFace;
};

}  // namespace vorel
