#pragma once
// ComboText: the combo feedback panel. It shows "NX COMBO!" in one of three
// colour styles with the style's particle burst, pops in, holds, fades and
// removes itself.

#include <string>
#include <string_view>

#include "engine/core/Math.hpp"
#include "engine/scene/Component.hpp"
#include "engine/scene/Ref.hpp"
#include "engine/task/CompletionSource.hpp"
#include "engine/task/Task.hpp"

namespace engine {
class SceneManager;
class Time;
namespace ui {
class Text;
}
}  // namespace engine

namespace vorel {

// One colour style of the combo text.
struct ComboTextData {
    std::string text;
    engine::Color textColor = engine::Color::White();
    // Stands for the outline font material: the outline's colour.
    engine::Color outlineColor = engine::Color::Black();
};

// The combo feedback panel; see the top of this file.
class ComboText final : public engine::Component {
public:
    static constexpr std::string_view kTemplateName = "UI/ComboText";
    static constexpr std::string_view kParticleRed = "Effects/ComboParticleRed";
    static constexpr std::string_view kParticleOrange = "Effects/ComboParticleOrange";
    static constexpr std::string_view kParticleGreen = "Effects/ComboParticleGreen";
    // The feedback panels' canvas; the panel draws above the menus.
    static constexpr std::string_view kCanvasIdentifier = "FeedbackCanvas";
    static constexpr double kAppearSeconds = 0.25;
    static constexpr double kHoldSeconds = 0.6;
    static constexpr double kDisappearSeconds = 0.25;

    // Registers the panel and its three particle templates once per scene manager; the panel's pop
    // counts time, the engine's frame clock, which outlives every template.
    static void RegisterTemplates(engine::SceneManager& scenes, const engine::Time& time);

    explicit ComboText(const engine::Time& time) : time_(time) {}

    ComboTextData level1{"GOOD!", {1.0f, 0.25f, 0.25f, 1.0f}, {0.35f, 0.0f, 0.0f, 1.0f}};
    ComboTextData level2{"GREAT!", {1.0f, 0.6f, 0.1f, 1.0f}, {0.4f, 0.15f, 0.0f, 1.0f}};
    ComboTextData level3{"AMAZING!", {0.35f, 0.9f, 0.3f, 1.0f}, {0.0f, 0.3f, 0.05f, 1.0f}};
    std::string comboParticleRed{kParticleRed};
    std::string comboParticleOrange{kParticleOrange};
    std::string comboParticleGreen{kParticleGreen};

    // A random style (1 to 3) with the given text.
    void SetText(const std::string& text);
    // The style of the level (1, 2, any other 3) with that style's own text.
    void SetText(int level);
    const ComboTextData& GetData(int level) const;
    const std::string& GetParticle(int level) const;

    // Completes once the panel has popped in (at once when it is gone); ct ends only the wait.
    engine::Task<> AppearAsync(engine::CancellationToken ct = {});

    const std::string& CurrentText() const { return shownText_; }
    int CurrentStyle() const { return style_; }
    bool HasAppeared() const { return appeared_; }

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    const engine::Time& time_;
    void Apply(int style, const std::string& text);
    engine::Task<> LifeAsync(engine::CancellationToken ct);
    void SetScale(float s);

    engine::Ref<engine::ui::Text> label_;
    std::string shownText_;
    int style_ = 0;
    bool appeared_ = false;
    engine::CompletionSource<> appearedSource_;
};

}  // namespace vorel
