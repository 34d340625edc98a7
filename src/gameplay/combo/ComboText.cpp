#include "gameplay/combo/ComboText.hpp"

#include <algorithm>

#include "engine/app/Random.hpp"
#include "engine/app/Time.hpp"
#include "engine/render/components/ParticleSystem.hpp"
#include "engine/scene/GameObject.hpp"
#include "engine/scene/Scene.hpp"
#include "engine/scene/SceneManager.hpp"
#include "engine/scene/Transform.hpp"
#include "engine/task/Waits.hpp"
#include "engine/ui/Canvas.hpp"
#include "engine/ui/RectTransform.hpp"
#include "engine/ui/Text.hpp"
#include "engine/ui/UiFactory.hpp"

namespace vorel {

namespace {

// Above the popups' canvases, so a combo is never hidden by a menu.
constexpr int kFeedbackSortOrder = 300;
constexpr int kFontSize = 120;
constexpr float kOutlineWidth = 6.0f;
// The pop overshoots to this scale before it settles at 1.
constexpr float kPopOvershoot = 1.2f;
constexpr float kParticleLifetime = 0.8f;

engine::GameObject& BuildPanel(engine::Scene& scene, const engine::Time& time) {
    engine::ui::Canvas& canvas =
        engine::ui::CreateCanvas(scene, std::string(ComboText::kCanvasIdentifier), kFeedbackSortOrder);
    engine::GameObject& root = canvas.GetGameObject();
    root.SetName("ComboText");
    engine::GameObject& labelObject = engine::ui::CreateUiObject("Label", root.GetTransform());
    auto* rect = labelObject.GetComponent<engine::ui::RectTransform>();
    rect->SetAnchors({0.5f, 0.6f}, {0.5f, 0.6f});
    rect->SetSizeDelta({1000, 200});
    auto& label = labelObject.AddComponent<engine::ui::Text>();
    label.SetFontSize(kFontSize);
    label.SetBold(true);
    label.SetAlignment(engine::ui::TextAnchor::MiddleCenter);
    label.SetHorizontalOverflow(engine::ui::HorizontalWrapMode::Overflow);
    label.SetOutlineWidth(kOutlineWidth);
    root.AddComponent<ComboText>(time);
    return root;
}

engine::GameObject& BuildParticle(engine::Scene& scene, engine::Transform* parent, engine::Color color) {
    engine::GameObject& object = scene.CreateGameObject("ComboParticle", parent);
    engine::ParticleSettings settings;
    settings.lifetime = kParticleLifetime;
    settings.startSpeedMin = 2.0f;
    settings.startSpeedMax = 5.0f;
    settings.startSize = 0.25f;
    settings.startColor = color;
    settings.endColor = color.WithAlpha(0);
    settings.bursts = {{0.0f, 30}};
    object.AddComponent<engine::ParticleSystem>(settings);
    // The burst removes itself once its particles have played out.
    engine::Destroy(object, kParticleLifetime + 0.1f);
    return object;
}

}  // namespace

void ComboText::RegisterTemplates(engine::SceneManager& scenes, const engine::Time& time) {
    if (!scenes.HasTemplate(kTemplateName)) {
        const engine::Time* clock = &time;
        scenes.RegisterTemplate(std::string(kTemplateName),
                                [clock](engine::Scene& scene, engine::Transform*) -> engine::GameObject& {
                                    // A panel is a root of its own canvas, whatever parent is asked.
                                    return BuildPanel(scene, *clock);
                                });
    }
    const struct {
        std::string_view name;
        engine::Color color;
    } particles[] = {{kParticleRed, {1.0f, 0.25f, 0.25f, 1.0f}},
                     {kParticleOrange, {1.0f, 0.6f, 0.1f, 1.0f}},
                     {kParticleGreen, {0.35f, 0.9f, 0.3f, 1.0f}}};
    for (const auto& p : particles) {
        if (scenes.HasTemplate(p.name)) continue;
        const engine::Color color = p.color;
        scenes.RegisterTemplate(std::string(p.name),
                                [color](engine::Scene& scene, engine::Transform* parent) -> engine::GameObject& {
                                    return BuildParticle(scene, parent, color);
                                });
    }
}

void ComboText::Awake() {
    label_ = GetComponentInChildren<engine::ui::Text>(true);
    SetScale(0.0f);
}

void ComboText::Start() {
    LifeAsync(DestroyToken()).Forget();
}

void ComboText::OnDestroy() {
    // Whoever waits for the pop goes on when the panel goes first.
    appearedSource_.TrySetResult();
}

const ComboTextData& ComboText::GetData(int level) const {
    switch (level) {
        case 1:
            return level1;
        case 2:
            return level2;
        default:
            return level3;
    }
}

const std::string& ComboText::GetParticle(int level) const {
    switch (level) {
        case 1:
            return comboParticleRed;
        case 2:
            return comboParticleOrange;
        default:
            return comboParticleGreen;
    }
}

void ComboText::SetText(const std::string& text) {
    // 1 to 3: the integer range excludes its upper end.
    Apply(engine::Random::Global().Range(1, 4), text);
}

void ComboText::SetText(int level) {
    Apply(level, GetData(level).text);
}

void ComboText::Apply(int style, const std::string& text) {
    const ComboTextData& data = GetData(style);
    style_ = (style == 1 || style == 2) ? style : 3;
    shownText_ = text;
    if (auto* label = label_.Get()) {
        label->SetOutlineColor(data.outlineColor);
        label->SetColor(data.textColor);
        label->SetText(text);
    }
    const std::string& particle = GetParticle(style);
    engine::SceneManager& scenes = GetSceneManager();
    if (!particle.empty() && scenes.HasTemplate(particle)) scenes.Instantiate(particle, engine::Vector3{}, 0.0f);
}

engine::Task<> ComboText::AppearAsync(engine::CancellationToken ct) {
    if (appeared_ || IsDestroyed()) co_return;
    co_await appearedSource_.AsTask(ct);
}

void ComboText::SetScale(float s) {
    if (auto* label = label_.Get()) label->GetTransform().SetLocalScale({s, s, 1.0f});
}

engine::Task<> ComboText::LifeAsync(engine::CancellationToken ct) {
    // Pop: 0 to the overshoot in the first two thirds, back to 1 in the last third.
    double t = 0.0;
    while (t < kAppearSeconds) {
        co_await engine::NextFrame(engine::FramePoint::Update, ct);
        t += time_.DeltaTime();
        const float k = static_cast<float>(std::min(1.0, t / kAppearSeconds));
        SetScale(k < 2.0f / 3.0f ? kPopOvershoot * k * 1.5f
                                 : kPopOvershoot + (1.0f - kPopOvershoot) * (k * 3.0f - 2.0f));
    }
    SetScale(1.0f);
    appeared_ = true;
    appearedSource_.TrySetResult();
    co_await engine::Delay(kHoldSeconds, engine::Clock::Scaled, ct);
    t = 0.0;
    while (t < kDisappearSeconds) {
        co_await engine::NextFrame(engine::FramePoint::Update, ct);
        t += time_.DeltaTime();
        const float k = static_cast<float>(std::min(1.0, t / kDisappearSeconds));
        SetScale(1.0f - k);
    }
    engine::Destroy(GetGameObject());
}

}  // namespace vorel
