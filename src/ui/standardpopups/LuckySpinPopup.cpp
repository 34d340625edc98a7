/*
 * Builds a wheel of slices from the spin setting as the popup is about to appear, and turns it
 * towards a random slice on a click. Injection must come first, as Spawn needs the scene manager;
 * Initialize connects the button. A click runs SpinAsync, which picks an index and waits for
 * PlayAnimation, while spinning_ and the disabled button hold off a second spin.
 */
#include "ui/standardpopups/LuckySpinPopup.hpp"

#include <algorithm>
#include <cstddef>

#include "core/art/Palette.hpp"
#include "core/luckyspin/LuckySpinSetting.hpp"
#include "core/settings/VorelSettings.hpp"
#include "engine/app/Random.hpp"
#include "engine/core/Log.hpp"
#include "engine/di/Container.hpp"
#include "engine/scene/GameObject.hpp"
#include "engine/scene/SceneManager.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/RectTransform.hpp"
#include "engine/ui/UiTweens.hpp"
#include "ui/buttons/DefaultButton.hpp"
#include "ui/standardpopups/LuckySpinPiece.hpp"
#include "ui/widgets/TextController.hpp"

namespace vorel {

void LuckySpinPopup::InjectFrom(engine::di::Container& container) {
    BasePopup::InjectFrom(container);
    std::shared_ptr<engine::SceneManager> scenes = container.TryResolve<engine::SceneManager>();
    if (scenes) Construct(container.TryResolve<VorelSettings>(), *scenes);
}

void LuckySpinPopup::Construct(std::shared_ptr<VorelSettings> settings, engine::SceneManager& scenes) {
    settings_ = std::move(settings);
    // Kept without ownership: the manager must stay alive as long as the popup uses it.
    scenes_ = &scenes;
}

void LuckySpinPopup::Initialize() {
    BasePopup::Initialize();
    if (DefaultButton* button = spinButton.Get()) {
        // The listener holds a reference instead of this, so a click after the popup is gone does
        // nothing.
        engine::Ref<LuckySpinPopup> self(*this);
        spinListener_ = button->OnPointerClickEvent().AddListener([self] {
            if (LuckySpinPopup* popup = self.Get()) popup->OnClickSpinButton();
        });
    }
}

void LuckySpinPopup::PreAppear() {
    BasePopup::PreAppear();
    static const LuckySpinSetting kNoWheel;
    Spawn(settings_ ? settings_->LuckySpinServiceSettings().spinSetting : kNoWheel);
}

void LuckySpinPopup::SetSpinInteractable(bool interactable) {
    if (DefaultButton* button = spinButton.Get()) button->SetInteractable(interactable);
}

void LuckySpinPopup::Spawn(const LuckySpinSetting& setting) {
    const std::size_t n = setting.ListData().size();
    engine::ui::RectTransform* parent = wheel.Get();
    const bool canMake = parent && scenes_ && scenes_->HasTemplate(setting.piecePrefab);
    // An empty reward list is not an error; it only leaves the button disabled.
    if (n > 0 && !canMake) engine::Log::Error("LuckySpinPopup: no slice template \"" + setting.piecePrefab + "\"");
    if (n == 0 || !canMake) {
        // Nothing to land on: a spin would pick among no slices.
        SetSpinInteractable(false);
        return;
    }
    // With a CircleAngle of 360, eight rewards give slices of 45 degrees and a fill of 0.125 each.
    const float slice = CircleAngle / static_cast<float>(n);
    engine::Random& random = engine::Random::Global();
    int previousColour = -1;
    int firstColour = -1;
    for (std::size_t i = 0; i < n; ++i) {
        engine::GameObject& object = scenes_->Instantiate(setting.piecePrefab, &parent->GetTransform());
        auto* piece = object.GetComponent<LuckySpinPiece>();
        if (!piece) continue;
        pieces_.emplace_back(*piece);
        piece->SetFillAmount(slice / CircleAngle);
        // Slices follow each other clockwise: of eight, slice 2 is turned by -90. GetTargetAngle
        // counts on this layout.
        object.GetTransform().SetLocalRotationZ(-slice * static_cast<float>(i));
        // A random colour of the game's palette, never that of a neighbour (the last slice meets the first).
        const int count = static_cast<int>(palette::kFruit.size());
        int colour = random.Range(0, count);
        // Steps on to the next colour until it fits. The last of three or more slices can have two
        // different neighbours, so the palette needs at least three colours for this to end.
        while (colour == previousColour || (i + 1 == n && n > 2 && colour == firstColour))
            colour = (colour + 1) % count;
        if (i == 0) firstColour = colour;
        previousColour = colour;
        if (engine::ui::Image* image = piece->CurrentImage())
            image->SetColor(palette::kFruit[static_cast<std::size_t>(colour)]);
        if (TextController* label = piece->Text()) label->SetText(setting.ListData()[i].rewardName);
    }
    // Stays disabled when no instance held a LuckySpinPiece.
    SetSpinInteractable(!pieces_.empty());
}

float LuckySpinPopup::GetTargetAngle(int index) {
    // At least one slice is assumed, which avoids a division by zero.
    const float slice = CircleAngle / static_cast<float>(std::max(1, SliceCount()));
    const float start = slice * static_cast<float>(index);
    // A random point within the slice: index 2 of eight gives 90 to 135.
    return engine::Random::Global().Range(start, start + slice);
}

engine::Task<> LuckySpinPopup::PlayAnimation(int sectionIndex) {
    engine::ui::RectTransform* rect = wheel.Get();
    if (!rect) co_return;
    const float target = GetTargetAngle(sectionIndex);
    const float turns =
        MinRotateDensity + (MaxRotateDensity - MinRotateDensity) * std::clamp(rotateDensity, 0.0f, 1.0f);
    const float spin = turns * CircleAngle;
    // Taking a full circle off keeps the clockwise end negative. For target 100 and three turns
    // the ends are -1340 clockwise and 1180 otherwise, both the same heading as 100.
    const float final = clockWise ? (target - CircleAngle) - spin : target + spin;
    // Ends an earlier turn first, so two tweens never drive the same rotation.
    spin_.Kill();
    // A UI animation: it runs on the unscaled clock, so a paused game does not stop the wheel.
    spin_ = engine::ui::DOLocalRotateZ(*rect, final, spinDuration, engine::tween::RotateMode::Beyond360)
                .SetEase(curve)
                .SetUpdate(true);
    co_await spin_.AwaitCompletion(DestroyToken());
}

void LuckySpinPopup::OnClickSpinButton() {
    if (spinning_ || SliceCount() == 0) return;
    SpinAsync(engine::Ref<LuckySpinPopup>(*this), DestroyToken()).Forget();
}

engine::Task<> LuckySpinPopup::SpinAsync(engine::Ref<LuckySpinPopup> self, engine::CancellationToken ct) {
    // Not checked for null because OnClickSpinButton has just made the reference from this.
    LuckySpinPopup* popup = self.Get();
    popup->spinning_ = true;
    popup->SetSpinInteractable(false);
    const int index = engine::Random::Global().Range(0, popup->SliceCount());
    co_await popup->PlayAnimation(index);
    // The popup may have been destroyed during the wait, so the token is checked and the pointer
    // fetched again before members are touched.
    if (ct.IsCancellationRequested()) co_return;
    if ((popup = self.Get())) {
        popup->spinning_ = false;
        popup->SetSpinInteractable(true);
    }
}

void LuckySpinPopup::OnDestroy() {
    spin_.Kill();
    BasePopup::OnDestroy();
}

}  // namespace vorel
