/*
 * Puts the database's fruit icon on this object's own image. InjectFrom has to run before
 * OnEnable, or the image gets an empty sprite.
 */
#include "features/menus/Logo.hpp"

#include "engine/di/Container.hpp"
#include "engine/ui/Image.hpp"
#include "gameplay/data/GameDatabases.hpp"

namespace vorel {

void Logo::InjectFrom(engine::di::Container& container) {
    spriteDatabase_ = container.TryResolve<SpriteDatabase>();
}

engine::ui::Image* Logo::ImageLogo() {
    if (!cashedImage_) cashedImage_ = GetComponent<engine::ui::Image>();
    return cashedImage_.Get();
}

engine::ui::Sprite Logo::GetCurrentSprite() const {
    return spriteDatabase_ ? spriteDatabase_->fruitIcon : engine::ui::Sprite{};
}

void Logo::OnEnable() {
    engine::ui::Image* image = ImageLogo();
    if (!image) return;
    image->SetSprite(GetCurrentSprite());
    // Comes after SetSprite, because the native size is that of the current sprite.
    image->SetNativeSize();
}

}  // namespace vorel
