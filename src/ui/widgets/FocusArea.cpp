/*
 * Passes on a single click from a tutorial's highlighted spot, after a pause. Awake caches the
 * image and starts a detached wait; once that ends, the button's clicks go to OnClick, which
 * raises the event the first time. SetMaterial restyles the image apart from all this.
 */
#include "ui/widgets/FocusArea.hpp"

#include "engine/task/Waits.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/Image.hpp"

namespace vorel {

void FocusArea::Awake() {
    image_ = GetComponent<engine::ui::Image>();
    ListenAfterDelay(engine::Ref<FocusArea>(*this), DestroyToken()).Forget();
}

engine::Task<> FocusArea::ListenAfterDelay(engine::Ref<FocusArea> self, engine::CancellationToken ct) {
    // A tap that closed the screen before this one must not land on the hole at once.
    co_await engine::Delay(kListenDelaySeconds, engine::Clock::Scaled, ct);
    // The area may have been destroyed during the wait, so it is looked up again.
    FocusArea* area = self.Get();
    if (!area) co_return;
    if (engine::ui::Button* b = area->button.Get()) {
        area->clickListener_ = b->OnClick().AddListener([self] {
            if (FocusArea* a = self.Get()) a->OnClick();
        });
    }
}

void FocusArea::Init(bool useDefault) {
    useDefaultMaterial = useDefault;
    SetMaterial();
}

void FocusArea::SetMaterial() {
    engine::ui::Image* image = image_.Get();
    if (!image) return;
    const FocusAreaMaterial& material = useDefaultMaterial ? defaultStencilMaterial : overMaskMaterial;
    image->SetColor(material.color);
    image->SetSprite(material.sprite);
}

void FocusArea::OnClick() {
    if (clicked_) return;
    // Set before the event goes out, so a listener that causes another click cannot raise it
    // twice.
    clicked_ = true;
    onFocusAreaClickEvent_.Invoke();
}

}  // namespace vorel
