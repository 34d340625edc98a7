#pragma once
// ComboText: the combo feedback panel. It shows "NX COMBO!" in one of three
// colour styles with the style's particle burst; as every feedback message it
// pops in, wobbles and removes itself.

#include <string>
#include <string_view>

#include "engine/core/Math.hpp"
#include "engine/scene/Ref.hpp"
#include "engine/task/Task.hpp"
#include "ui/panels/BaseFeedback.hpp"
#include "ui/widgets/TextOutlineCreator.hpp"

namespace engine {
class Renderer2D;
class SceneManager;
}  // namespace engine

namespace vorel {

class PanelService;
class TextController;

// One colour style of the combo text.
struct ComboTextData {
    std::string text;
    engine::Color textColor = engine::Color::White();
    // What the outline copy of the text is drawn with.
    TextOutlineMaterial outlineMaterial;
};

// The combo feedback panel; see the top of this file.
class ComboText final : public BaseFeedback {
public:
    static constexpr std::string_view kTemplateName = "UI/ComboText";
    static constexpr std::string_view kParticleRed = "Effects/ComboParticleRed";
    static constexpr std::string_view kParticleOrange = "Effects/ComboParticleOrange";
    static constexpr std::string_view kParticleGreen = "Effects/ComboParticleGreen";

    // Registers the panel with the panel service and its three particle templates, once per scene manager.
    static void RegisterTemplates(engine::SceneManager& scenes, PanelService& panels);

    // ---- set on the template ---------------------------------------------------------------
    ComboTextData level1{"GOOD!", {1.0f, 0.25f, 0.25f, 1.0f}, {8.0f, {0.35f, 0.0f, 0.0f, 1.0f}}};
    ComboTextData level2{"GREAT!", {1.0f, 0.6f, 0.1f, 1.0f}, {8.0f, {0.4f, 0.15f, 0.0f, 1.0f}}};
    ComboTextData level3{"AMAZING!", {0.35f, 0.9f, 0.3f, 1.0f}, {8.0f, {0.0f, 0.3f, 0.05f, 1.0f}}};
    std::string comboParticleRed{kParticleRed};
    std::string comboParticleOrange{kParticleOrange};
    std::string comboParticleGreen{kParticleGreen};
    engine::Ref<TextController> textMesh;

    // A random style (1 to 3) with the given text.
    void SetText(const std::string& text);
    // The style of the level (1, 2, any other 3) with that style's own text.
    void SetText(int level);
    const ComboTextData& GetData(int level) const;
    const std::string& GetParticle(int level) const;

    // The combo's pop: quicker and shorter than a plain message's, shrinking away rather than fading.
    void SetDefaults() override;

    // Completes once the panel has appeared (at once when it is gone or already shown); ct ends only the wait.
    engine::Task<> AppearAsync(engine::CancellationToken ct = {});

    const std::string& CurrentText() const { return shownText_; }
    int CurrentStyle() const { return style_; }

private:
    void Apply(int style, const std::string& text);

    std::string shownText_;
    int style_ = 0;
};

}  // namespace vorel
