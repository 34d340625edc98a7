/*
 * Builds the combo panel and its particle bursts in code and dresses the panel for each combo.
 * RegisterTemplates has to run first, since Apply starts a burst only when its template is known.
 * Either SetText ends in Apply, which colours the label, sets its text and starts the burst of the
 * same style. AppearAsync then lets the caller wait until the pop-in is over.
 */
#include "gameplay/combo/ComboText.hpp"

#include "engine/app/Random.hpp"
#include "engine/render/components/ParticleSystem.hpp"
#include "engine/scene/GameObject.hpp"
#include "engine/scene/Scene.hpp"
#include "engine/scene/SceneManager.hpp"
#include "engine/task/Waits.hpp"
#include "engine/ui/RectTransform.hpp"
#include "engine/ui/Text.hpp"
#include "ui/panels/PanelService.hpp"
#include "ui/widgets/ScreenKit.hpp"
#include "ui/widgets/TextController.hpp"

namespace vorel {

namespace {

constexpr int kFontSize = 120;
// Also times the removal of the burst object: 0.8 + 0.1 = 0.9 seconds after it is built.
constexpr float kParticleLifetime = 0.8f;

engine::GameObject& BuildPanel(engine::Scene& scene, engine::Transform* parent) {
    engine::GameObject* content = nullptr;
    auto& panel = screenkit::FeedbackFrame<ComboText>(scene, parent, "ComboText", {1000, 220}, content);
    // The outline pair takes the first style's outline; each combo sets its own.
    panel.textMesh = &TextOutlineCreator::CreateLabel("Label", content->GetTransform(), {0, -110}, {1000, 200},
                                                      kFontSize, panel.level1.textColor, panel.level1.outlineMaterial);
    return panel.GetGameObject();
}

engine::GameObject& BuildParticle(engine::Scene& scene, engine::Transform* parent, engine::Color color) {
    engine::GameObject& object = scene.CreateGameObject("ComboParticle", parent);
    engine::ParticleSettings settings;
    settings.lifetime = kParticleLifetime;
    settings.startSpeedMin = 2.0f;
    settings.startSpeedMax = 5.0f;
    settings.startSize = 0.25f;
    settings.startColor = color;
    // The same colour at alpha 0, so the particles fade out without changing hue.
    settings.endColor = color.WithAlpha(0);
    settings.bursts = {{0.0f, 30}};
    object.AddComponent<engine::ParticleSystem>(settings);
    // The burst removes itself once its particles have played out.
    engine::Destroy(object, kParticleLifetime + 0.1f);
    return object;
}

}  // namespace

void ComboText::RegisterTemplates(engine::SceneManager& scenes, PanelService& panels) {
    if (!scenes.HasTemplate(kTemplateName)) scenes.RegisterTemplate(std::string(kTemplateName), BuildPanel);
    panels.RegisterPanel<ComboText>(std::string(kTemplateName));
    const struct {
        std::string_view name;
        engine::Color color;
    } particles[] = {{kParticleRed, {1.0f, 0.25f, 0.25f, 1.0f}},
                     {kParticleOrange, {1.0f, 0.6f, 0.1f, 1.0f}},
                     {kParticleGreen, {0.35f, 0.9f, 0.3f, 1.0f}}};
    for (const auto& p : particles) {
        // Skipping known names lets the loop run again for the same scene manager.
        if (scenes.HasTemplate(p.name)) continue;
        // Copied for the lambda to capture by value: the particles array is local and ends with
        // this call, while the template is used later.
        const engine::Color color = p.color;
        scenes.RegisterTemplate(std::string(p.name),
                                [color](engine::Scene& scene, engine::Transform* parent) -> engine::GameObject& {
                                    return BuildParticle(scene, parent, color);
                                });
    }
}

void ComboText::SetDefaults() {
    // The base goes first, so its defaults cannot overwrite the values set below.
    BaseFeedback::SetDefaults();
    SetDuration(0.4f);
    SetRotationAngle(12.0f);
    SetRotationRepeat(2);
    SetHasFadeOnDisappear(false);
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

// Maps levels just as GetData does, so that text colour and burst agree; change the two together.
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
    // Keeps the style really shown: a level of 5 draws with level3 and is stored as 3.
    style_ = (style == 1 || style == 2) ? style : 3;
    shownText_ = text;
    // If the label is gone, the text and style are still recorded and the burst can still play.
    if (TextController* label = textMesh.Get()) {
        if (engine::ui::Text* outline = label->GetOutlineText()) {
            outline->SetOutlineWidth(data.outlineMaterial.width);
            outline->SetOutlineColor(data.outlineMaterial.color);
        }
        if (engine::ui::Text* face = label->GetChildText()) face->SetColor(data.textColor);
        label->SetText(text);
    }
    const std::string& particle = GetParticle(style);
    engine::SceneManager& scenes = GetSceneManager();
    // An empty or unregistered name means no burst; the text is set all the same.
    if (!particle.empty() && scenes.HasTemplate(particle)) scenes.Instantiate(particle, engine::Vector3{}, 0.0f);
}

engine::Task<> ComboText::AppearAsync(engine::CancellationToken ct) {
    // A Ref, not this, is tested after each frame, because the panel can be destroyed during the
    // wait; the loop then ends without touching it.
    engine::Ref<ComboText> self(*this);
    while (self && self->State() == UIState::IsAppearing) co_await engine::NextFrame(engine::FramePoint::Update, ct);
}

}  // namespace vorel
