#pragma once
// FocusArea: the hole of a tutorial's dimmed screen (see FocusOverlay), over the one thing the
// player is asked to tap. Its button is heard only from one second of game time after the area
// is made, and only its first click counts: OnFocusAreaClickEvent is raised once in the area's
// life. How the hole is drawn is one of two materials: the default stencil (a clear hole) or
// the over-mask one (the hole drawn over the dim, as a highlight).

#include "engine/app/Event.hpp"
#include "engine/app/HookHandle.hpp"
#include "engine/core/Math.hpp"
#include "engine/scene/Component.hpp"
#include "engine/scene/Ref.hpp"
#include "engine/task/CancellationToken.hpp"
#include "engine/task/Task.hpp"
#include "engine/ui/Sprite.hpp"

namespace engine::ui {
class Button;
class Image;
}  // namespace engine::ui

namespace vorel {

// How the area's image draws the hole.
struct FocusAreaMaterial {
    engine::Color color = engine::Color(1, 1, 1, 0);
    engine::ui::Sprite sprite;
};

class FocusArea final : public engine::Component {
public:
    // Seconds of game time after creation before a click is heard.
    static constexpr double kListenDelaySeconds = 1.0;

    // ---- set on the template ---------------------------------------------------------------
    bool useDefaultMaterial = true;
    FocusAreaMaterial defaultStencilMaterial;
    FocusAreaMaterial overMaskMaterial;
    engine::Ref<engine::ui::Button> button;

    // Stores the flag and applies the material.
    void Init(bool useDefault);
    // Stores the flag only.
    void SetUseDefault(bool useDefault) { useDefaultMaterial = useDefault; }
    // The image takes the default stencil material when useDefaultMaterial, else the over-mask one.
    void SetMaterial();
    engine::ui::Image* Image() const { return image_.Get(); }

    engine::Event<>& OnFocusAreaClickEvent() { return onFocusAreaClickEvent_; }
    // The first click raises OnFocusAreaClickEvent; later ones do nothing.
    void OnClick();

protected:
    void Awake() override;

private:
    static engine::Task<> ListenAfterDelay(engine::Ref<FocusArea> self, engine::CancellationToken ct);

    engine::Ref<engine::ui::Image> image_;
    engine::Event<> onFocusAreaClickEvent_;
    engine::HookHandle clickListener_;
    bool clicked_ = false;
};

}  // namespace vorel
