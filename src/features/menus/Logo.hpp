#pragma once
// Logo: the game's logo image, set to the sprite database's fruit icon at its
// own size every time it becomes active.

#include <memory>

#include "core/injection/Injectable.hpp"
#include "engine/scene/Component.hpp"
#include "engine/scene/Ref.hpp"
#include "engine/ui/Sprite.hpp"

namespace engine::ui {
class Image;
}

namespace vorel {

struct SpriteDatabase;

class Logo final : public engine::Component, public IInjectable {
public:
    void InjectFrom(engine::di::Container& container) override;

    // The image on this object, found on first use.
    engine::ui::Image* ImageLogo();
    // The database's fruit icon (an empty sprite without a database).
    engine::ui::Sprite GetCurrentSprite() const;

protected:
    void OnEnable() override;

private:
    engine::Ref<engine::ui::Image> cashedImage_;
    // The main scene's, which outlives every menu (and is served without an owner: no weak handle).
    std::shared_ptr<SpriteDatabase> spriteDatabase_;
};

}  // namespace vorel
