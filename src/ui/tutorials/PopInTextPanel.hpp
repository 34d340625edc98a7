#pragma once
// PopInTextPanel<Base>: a text panel (a BaseTextPanel kind) that pops in by scaling from 0 to its
// scale with its ease and shrinks away with in-back before destroying itself, with no fade; it may
// stand on an anchor whose local position gives its appear position. The text tutorials and the
// level header text are this over their own bases. A blank text logs "Text is null!" as it appears
// and leaves the frame without its bubble.

#include <string>

#include "engine/core/Log.hpp"
#include "engine/scene/GameObject.hpp"
#include "engine/scene/Ref.hpp"
#include "engine/tween/Ease.hpp"
#include "engine/tween/TweenHandle.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/RectTransform.hpp"
#include "engine/ui/UiTweens.hpp"

namespace vorel {

template <class Base>
class PopInTextPanel : public Base {
public:
    static constexpr const char* kTextIsNull = "Text is null!";

    // ---- set on the template ---------------------------------------------------------------
    engine::Ref<engine::ui::RectTransform> anchorRT;

    // Stands on anchor: its local position becomes the appear position. Nothing without one.
    void SetAnchor(engine::ui::RectTransform* anchor) {
        if (!anchor) return;
        anchorRT = *anchor;
        this->SetAppearPosition(LocalPosition(*anchor));
    }
    // Back on the anchor's current place at once; nothing without an anchor.
    void Reposition() {
        engine::ui::RectTransform* anchor = anchorRT.Get();
        if (!anchor) return;
        const engine::Vector2 position = LocalPosition(*anchor);
        this->SetAppearPosition(position);
        if (auto* rect = this->GetRectTransform()) rect->SetAnchoredPosition(position);
    }

    // Not the base's: the pop's own values; the loop delay and the order stay as they are.
    void SetDefaults() override {
        this->rotation_ = 0.0f;
        this->duration_ = 0.15f;
        this->scale_ = 1.0f;
        this->text_.clear();
        this->ease_ = engine::tween::Ease::OutBack;
        this->textOffset_ = {0.0f, 0.0f};
        this->appearPositions_ = {{0.0f, 0.0f}};
    }
    void PlayHandAnimation(bool /*isFirst*/) override {}

protected:
    void PreAppear() override {
        BasePanel::PreAppear();
        if (auto* area = this->textArea.Get() ? this->textArea->GetRectTransform() : nullptr) {
            area->SetLocalRotationZ(this->rotation_);
        }
        engine::ui::RectTransform* rect = this->GetRectTransform();
        if (rect) rect->SetAnchoredPosition(this->AppearPosition());
        pop_.Kill();
        if (rect) {
            rect->SetLocalScale({0.0f, 0.0f, 0.0f});
            pop_ = engine::ui::DOScale(*rect, this->scale_, this->duration_).SetEase(this->ease_);
        }
        if (!this->textArea.Get()) return;
        if (!Base::IsBlank(this->text_)) {
            this->SetText(this->text_, false);
        } else {
            engine::Log::Info(kTextIsNull);
            this->SetTextAreaActive(false);
        }
    }

    void PreDisappear() override {
        BasePanel::PreDisappear();
        pop_.Kill();
        engine::ui::RectTransform* rect = this->GetRectTransform();
        if (!rect) {
            this->ResetAndDestroy();
            return;
        }
        engine::Ref<PopInTextPanel> self(*this);
        // The panel's own disappearance may have destroyed the object first: then this does nothing.
        pop_ =
            engine::ui::DOScale(*rect, 0.0f, this->duration_).SetEase(engine::tween::Ease::InBack).OnComplete([self] {
                if (PopInTextPanel* panel = self.Get()) panel->ResetAndDestroy();
            });
    }

    void StopOwnAnimations() override {
        Base::StopOwnAnimations();
        pop_.Kill();
    }

private:
    static engine::Vector2 LocalPosition(const engine::ui::RectTransform& anchor) {
        const engine::Vector3 local = anchor.GetTransform().LocalPosition();
        return {local.x, local.y};
    }

    engine::tween::TweenHandle pop_;
};

}  // namespace vorel
