/*
 * Checks layout when the sizes come from measured text instead of fixed wishes. The fixture sets
 * up a headless renderer, fonts and a UI renderer first, then the tests put labels under size
 * fitters and a vertical group and rebuild. Expected sizes are read back from the labels' own
 * preferred sizes, so no font metrics are written into the tests. The wrapped case matters most,
 * since a label's height depends on the width the column gives it.
 */
#include <gtest/gtest.h>

#include <memory>

#include "UiTestKit.hpp"
#include "engine/render/Renderer2D.hpp"
#include "engine/render/TextRenderer.hpp"
#include "engine/ui/Text.hpp"
#include "engine/ui/UiRenderer.hpp"
#include "engine/ui/layout/ContentSizeFitter.hpp"
#include "engine/ui/layout/LayoutRebuilder.hpp"
#include "engine/ui/layout/VerticalLayoutGroup.hpp"

namespace {

using engine::ui::ContentSizeFitter;
using engine::ui::LayoutRebuilder;
using engine::ui::RectOffset;
using engine::ui::RectTransform;
using engine::ui::Text;
using engine::ui::VerticalLayoutGroup;

// Fonts come from the UI renderer, which needs a (headless) renderer.
class LayoutTextTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::RendererOptions o;
        o.headless = true;
        renderer_ = engine::Renderer2D::Create(o);
        // A failed assert leaves SetUp before the null renderer is dereferenced below, and the
        // test body is then not run.
        ASSERT_TRUE(renderer_);
        fonts_ = std::make_unique<engine::TextRenderer>(*renderer_);
        ui_ = std::make_unique<engine::ui::UiRenderer>(world_.Scenes(), *fonts_);
    }

    Text& Label(engine::Transform& parent, const char* name, const char* text) {
        // The 10 x 10 start is far smaller than the text at size 40, so a label that layout did
        // not resize fails the size checks.
        RectTransform& rt = uitest::Box(parent, name, {0, 0}, {10, 10});
        Text& t = rt.GetGameObject().AddComponent<Text>();
        t.SetFontSize(40);
        t.SetText(text);
        return t;
    }

    std::unique_ptr<engine::Renderer2D> renderer_;
    std::unique_ptr<engine::TextRenderer> fonts_;
    uitest::World world_;
    // Members are destroyed in reverse order, so this goes before the world and the fonts it was
    // built from, and the renderer goes last. Keep that order when adding members.
    std::unique_ptr<engine::ui::UiRenderer> ui_;
};

TEST_F(LayoutTextTest, FittedLabelTakesItsTextsPreferredSize) {
    auto& canvas = world_.MakeCanvas("Main", 0);
    Text& label = Label(canvas.GetTransform(), "label", "Score 1234");
    auto& fitter = label.GetGameObject().AddComponent<ContentSizeFitter>();
    fitter.SetHorizontalFit(ContentSizeFitter::FitMode::PreferredSize);
    fitter.SetVerticalFit(ContentSizeFitter::FitMode::PreferredSize);
    LayoutRebuilder::RebuildLayouts(world_.Scenes());
    RectTransform& rt = *label.GetRectTransform();
    // Without this, a label that measured as nothing could pass the comparisons below with zero on
    // both sides.
    ASSERT_GT(label.PreferredWidth(), 100);
    EXPECT_FLOAT_EQ(rt.Size().x, label.PreferredWidth());
    EXPECT_FLOAT_EQ(rt.Size().y, label.PreferredHeight());

    // Changing the text alone must be enough for the next rebuild to fit the label again.
    label.SetText("Score 1234567");
    LayoutRebuilder::RebuildLayouts(world_.Scenes());
    EXPECT_FLOAT_EQ(rt.Size().x, label.PreferredWidth());
}

TEST_F(LayoutTextTest, ColumnFitsWrappedLabelsAtTheWidthItGivesThem) {
    auto& canvas = world_.MakeCanvas("Main", 0);
    RectTransform& column = uitest::Box(canvas.GetTransform(), "column", {0, 0}, {300, 10});
    auto& group = column.GetGameObject().AddComponent<VerticalLayoutGroup>();
    group.SetPadding(RectOffset{10, 10, 20, 20});
    group.SetSpacing(6);
    group.SetChildForceExpandHeight(false);
    // Only the height is fitted. The width stays at 300 and is what the labels wrap to.
    column.GetGameObject().AddComponent<ContentSizeFitter>().SetVerticalFit(ContentSizeFitter::FitMode::PreferredSize);
    Text& title = Label(column.GetTransform(), "title", "Daily");
    Text& body = Label(column.GetTransform(), "body", "Merge two equal pieces to make a bigger one, again and again");

    LayoutRebuilder::RebuildLayouts(world_.Scenes());
    const float width = body.GetRectTransform()->Size().x;
    EXPECT_FLOAT_EQ(width, 280);  // the column's inner width
    // "Daily" fits on one line at either column width, so its height serves as the line height and
    // stays valid after the column is widened.
    const float oneLine = title.PreferredHeight();
    ASSERT_GT(oneLine, 0);
    // Wrapped at 280 units the body takes several lines.
    EXPECT_GT(body.PreferredHeight(), 2.5f * oneLine);
    EXPECT_FLOAT_EQ(body.GetRectTransform()->Size().y, body.PreferredHeight());
    // Padding of 20 above and below, both labels and one gap of 6. This holds only if the body was
    // measured after its width was set, since its height at any other width could differ.
    EXPECT_FLOAT_EQ(column.Size().y, 20 + oneLine + 6 + body.PreferredHeight() + 20);

    // A wider column wraps into fewer lines and shrinks to them in the same rebuild.
    const float before = column.Size().y;
    // Keeps the fitted height and changes just the width, so the smaller height afterwards is the
    // fitter's doing.
    column.SetSizeDelta({900, column.SizeDelta().y});
    LayoutRebuilder::RebuildLayouts(world_.Scenes());
    EXPECT_LT(column.Size().y, before);
    EXPECT_FLOAT_EQ(column.Size().y, 20 + oneLine + 6 + body.PreferredHeight() + 20);
}

}  // namespace
