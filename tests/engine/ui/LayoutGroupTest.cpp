/*
 * Builds small UI hierarchies, runs LayoutRebuilder over them and compares where the children land
 * with boxes worked out by hand. A test makes a parent through the test kit, adds a layout group
 * and gives it children, mostly with a LayoutElement carrying the sizes they ask for. Settings and
 * children come first, then the rebuild, and then LayoutBox reads the result in top-down
 * coordinates. Some tests check cost as well as placement: once a layout has settled, further
 * rebuilds must leave the RectTransform versions and the controller's run count as they were.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "UiTestKit.hpp"
#include "engine/ui/Text.hpp"
#include "engine/ui/layout/ContentSizeFitter.hpp"
#include "engine/ui/layout/GridLayoutGroup.hpp"
#include "engine/ui/layout/HorizontalLayoutGroup.hpp"
#include "engine/ui/layout/LayoutElement.hpp"
#include "engine/ui/layout/LayoutRebuilder.hpp"
#include "engine/ui/layout/VerticalLayoutGroup.hpp"

namespace {

using engine::Rect;
using engine::Vector2;
using engine::ui::ContentSizeFitter;
using engine::ui::GridLayoutGroup;
using engine::ui::HorizontalLayoutGroup;
using engine::ui::LayoutElement;
using engine::ui::LayoutRebuilder;
using engine::ui::RectOffset;
using engine::ui::RectTransform;
using engine::ui::TextAnchor;
using engine::ui::VerticalLayoutGroup;

// A child's box in its parent's layout coordinates: left, top (down from the
// parent's top edge), width, height.
Rect LayoutBox(const RectTransform& child) {
    // The child must sit under another RectTransform, because the parent is dereferenced without a
    // test.
    const RectTransform& parent = *child.ParentRect();
    Rect pr = parent.GetRect();
    Rect r = child.GetRect();
    engine::Vector3 at = child.GetTransform().LocalPosition();
    // Rects are measured from their own pivot with y pointing up, and the local position joins the
    // two pivots. The left edge is therefore a plain difference, while the top is the parent's top
    // edge minus the child's top edge, which flips y to point down. Scale and rotation do not
    // enter the sum, so the result holds for unscaled, unrotated children.
    return {at.x + r.x - pr.x, (pr.y + pr.height) - (at.y + r.y + r.height), r.width, r.height};
}

// Failure text for a box, in the same order as LayoutBox: left, top, width, height.
std::string Show(Rect r) {
    return "{" + std::to_string(r.x) + ", " + std::to_string(r.y) + ", " + std::to_string(r.width) + ", " +
           std::to_string(r.height) + "}";
}

// Sizes a child asks for through a LayoutElement; -1 leaves one unset.
struct Wish {
    // Designated initialisers must name these members in declaration order, so a new field placed
    // between them limits how the cases below can be written.
    float minW = -1, minH = -1, prefW = -1, prefH = -1, flexW = -1, flexH = -1;
    Vector2 sizeDelta{100, 100};  // what it has when the group does not size it
};

// All six values are passed on, including the -1 of an unset one, so each child has a
// LayoutElement even when it asks for nothing. The box starts at the parent's origin with
// w.sizeDelta, which is what a group that does not control sizes has to work with.
RectTransform& Child(engine::Transform& parent, const std::string& name, const Wish& w) {
    RectTransform& rt = uitest::Box(parent, name, {0, 0}, w.sizeDelta);
    auto& e = rt.GetGameObject().AddComponent<LayoutElement>();
    e.SetMinWidth(w.minW);
    e.SetMinHeight(w.minH);
    e.SetPreferredWidth(w.prefW);
    e.SetPreferredHeight(w.prefH);
    e.SetFlexibleWidth(w.flexW);
    e.SetFlexibleHeight(w.flexH);
    return rt;
}

class LayoutTest : public ::testing::Test {
protected:
    // Each call adds another box named "group" under the shared canvas, so a test can have several
    // independent layouts side by side.
    RectTransform& Parent(Vector2 size) { return uitest::Box(canvas.GetTransform(), "group", {0, 0}, size); }

    uitest::World world;
    // Built from world, so it has to stay declared after it: members are initialised in
    // declaration order.
    engine::ui::Canvas& canvas = world.MakeCanvas("Main", 0);
};

struct ColumnCase {
    const char* name;
    Vector2 parentSize;
    TextAnchor alignment;
    // Control lets the group set a child's size from its wishes; expand hands surplus room even to
    // children without a flexible weight. With control off the child keeps its sizeDelta, which is
    // why the last case can ask for 999 and still expect 80 x 60.
    bool controlWidth, controlHeight, expandWidth, expandHeight;
    Wish a, b;
    // Expected boxes as LayoutBox reports them, so y counts down from the parent's top edge and
    // includes the top padding.
    Rect wantA, wantB;
};

// Padding left 10, right 20, top 30, bottom 40; spacing 10.
TEST_F(LayoutTest, VerticalGroupPlacesByPaddingSpacingAlignmentAndExpand) {
    // A 300 x 500 parent leaves 270 x 430 inside the padding. Heights of 100 and 50 plus one gap
    // need 160, so 270 is left over: centring puts half above a, at 30 + 135 = 165; force expand
    // gives each child 135; weights 1 : 3 give 67.5 and 202.5. At 150 high only 70 remains after
    // padding and gap. The minimums take 30 of it, and the other 40 is a third of the 120 between
    // minimum and preferred, so each child gets a third of its own range.
    const ColumnCase cases[] = {
        {"preferred sizes, upper left",
         {300, 500},
         TextAnchor::UpperLeft,
         true,
         true,
         false,
         false,
         {.prefW = 100, .prefH = 100},
         {.prefW = 400, .prefH = 50},
         {10, 30, 100, 100},
         {10, 140, 270, 50}},  // wider than the inner width: clamped to it
        {"middle centre leaves the surplus around",
         {300, 500},
         TextAnchor::MiddleCenter,
         true,
         true,
         false,
         false,
         {.prefW = 100, .prefH = 100},
         {.prefW = 400, .prefH = 50},
         {95, 165, 100, 100},
         {10, 275, 270, 50}},
        {"force expand shares the surplus",
         {300, 500},
         TextAnchor::UpperLeft,
         true,
         true,
         true,
         true,
         {.prefW = 100, .prefH = 100},
         {.prefW = 400, .prefH = 50},
         {10, 30, 270, 235},
         {10, 275, 270, 185}},
        {"flexible weights share it 1 : 3",
         {300, 500},
         TextAnchor::UpperLeft,
         true,
         true,
         false,
         false,
         {.prefW = 100, .prefH = 100, .flexH = 1},
         {.prefW = 100, .prefH = 50, .flexH = 3},
         {10, 30, 100, 167.5f},
         {10, 207.5f, 100, 252.5f}},
        {"too little room: min to preferred by the same fraction",
         {300, 150},
         TextAnchor::UpperLeft,
         true,
         true,
         false,
         false,
         {.minH = 20, .prefW = 100, .prefH = 100},
         {.minH = 10, .prefW = 100, .prefH = 50},
         {10, 30, 100, 20 + 80.0f / 3},
         {10, 30 + 20 + 80.0f / 3 + 10, 100, 10 + 40.0f / 3}},
        {"sizes not controlled: moved only, aligned right",
         {300, 500},
         TextAnchor::UpperRight,
         false,
         false,
         false,
         false,
         {.prefW = 999, .prefH = 999, .sizeDelta = {80, 60}},
         {.prefW = 999, .prefH = 999, .sizeDelta = {40, 40}},
         {200, 30, 80, 60},
         {240, 100, 40, 40}},
    };
    for (const auto& c : cases) {
        // A world per case keeps one case's children and settings out of the next; the fixture's
        // own world is not used here.
        uitest::World w;
        auto& cv = w.MakeCanvas("Main", 0);
        RectTransform& parent = uitest::Box(cv.GetTransform(), "column", {0, 0}, c.parentSize);
        auto& g = parent.GetGameObject().AddComponent<VerticalLayoutGroup>();
        g.SetPadding(RectOffset{10, 20, 30, 40});
        g.SetSpacing(10);
        g.SetChildAlignment(c.alignment);
        g.SetChildControlWidth(c.controlWidth);
        g.SetChildControlHeight(c.controlHeight);
        g.SetChildForceExpandWidth(c.expandWidth);
        g.SetChildForceExpandHeight(c.expandHeight);
        RectTransform& a = Child(parent.GetTransform(), "a", c.a);
        RectTransform& b = Child(parent.GetTransform(), "b", c.b);
        // One rebuild has to be enough to reach the final boxes, since nothing is run again before
        // they are read.
        LayoutRebuilder::RebuildLayouts(w.Scenes());
        EXPECT_TRUE(uitest::NearRect(LayoutBox(a), c.wantA)) << c.name << ": a at " << Show(LayoutBox(a));
        EXPECT_TRUE(uitest::NearRect(LayoutBox(b), c.wantB)) << c.name << ": b at " << Show(LayoutBox(b));
    }
}

// A hidden child and one that ignores layout must take neither room nor spacing. Both sit between
// a and b, so counting either would shift b and change the shares of the surplus.
TEST_F(LayoutTest, HorizontalGroupSkipsIgnoredAndInactiveChildren) {
    RectTransform& parent = Parent({500, 200});
    auto& g = parent.GetGameObject().AddComponent<HorizontalLayoutGroup>();
    g.SetPadding(RectOffset{10, 20, 30, 40});
    g.SetSpacing(10);
    g.SetChildAlignment(TextAnchor::LowerCenter);
    // Only the vertical expand is switched off. The horizontal one keeps its default, and the
    // widths expected below show that it is on.
    g.SetChildForceExpandHeight(false);
    RectTransform& a = Child(parent.GetTransform(), "a", {.prefW = 100, .prefH = 40});
    RectTransform& hidden = Child(parent.GetTransform(), "hidden", {.prefW = 100, .prefH = 40});
    hidden.GetGameObject().SetActive(false);
    RectTransform& ignored = Child(parent.GetTransform(), "ignored", {.prefW = 100, .prefH = 40});
    ignored.GetComponent<LayoutElement>()->SetIgnoreLayout(true);
    // An odd position that the group would not choose, so any write to this child shows up.
    ignored.SetAnchoredPosition({7, 7});
    RectTransform& b = Child(parent.GetTransform(), "b", {.prefW = 50, .prefH = 200});
    LayoutRebuilder::RebuildLayouts(world.Scenes());

    // The inner box is 470 x 130. Widths 100 and 50 plus a gap use 160, and the remaining 310 is
    // split evenly, giving 100 + 155 = 255 and 50 + 155 = 205. Lower alignment puts a's top at 200
    // - 40 - 40 = 120.
    EXPECT_TRUE(uitest::NearRect(LayoutBox(a), {10, 120, 255, 40})) << Show(LayoutBox(a));
    // b asks for 200 in height but is cut to the inner 130, so it fills from the top padding down
    // and alignment has no room to act.
    EXPECT_TRUE(uitest::NearRect(LayoutBox(b), {275, 30, 205, 130})) << Show(LayoutBox(b));
    EXPECT_EQ(ignored.AnchoredPosition(), (Vector2{7, 7}));
    // The preferred size is what the group asks for, not what it received: the 200 of b counts in
    // full in the height although b was placed at 130.
    EXPECT_FLOAT_EQ(g.PreferredWidth(), 10 + 100 + 10 + 50 + 20);
    EXPECT_FLOAT_EQ(g.PreferredHeight(), 30 + 200 + 40);

    // Showing the hidden child is picked up by the next frame's rebuild.
    hidden.GetGameObject().SetActive(true);
    LayoutRebuilder::RebuildLayouts(world.Scenes());
    // The shown child takes its place by sibling order, directly after a. The ignored one still
    // adds no gap between it and b.
    EXPECT_FLOAT_EQ(LayoutBox(hidden).x, LayoutBox(a).x + LayoutBox(a).width + 10);
    EXPECT_FLOAT_EQ(g.PreferredWidth(), 10 + 100 + 10 + 100 + 10 + 50 + 20);
}

// Guards against a rebuild that rewrites equal values or drifts by rounding, either of which would
// keep bumping versions frame after frame.
TEST_F(LayoutTest, SettledLayoutWritesNothing) {
    RectTransform& parent = Parent({300, 300});
    parent.GetGameObject().AddComponent<VerticalLayoutGroup>().SetSpacing(4);
    // 33.3 has no exact binary form, so the heights and offsets derived from it are rounded. A
    // pass that worked from its own previous output could creep by a tiny amount each time.
    RectTransform& a = Child(parent.GetTransform(), "a", {.prefW = 50, .prefH = 33.3f});
    RectTransform& b = Child(parent.GetTransform(), "b", {.prefW = 50, .prefH = 10});
    LayoutRebuilder::RebuildLayouts(world.Scenes());
    // Taken after the first rebuild, which is allowed to write. The two that follow must leave
    // both versions equal.
    auto va = a.Version(), vb = b.Version();
    LayoutRebuilder::RebuildLayouts(world.Scenes());
    LayoutRebuilder::RebuildLayouts(world.Scenes());
    EXPECT_EQ(a.Version(), va);
    EXPECT_EQ(b.Version(), vb);
}

// Counts the horizontal passes it is given: a controller that shows when its layout runs.
class RunCounter final : public engine::Component, public engine::ui::ILayoutController {
public:
    int runs = 0;
    // Counting one axis is enough, as the vertical override does nothing and a run would otherwise
    // count twice.
    void SetLayoutHorizontal() override { ++runs; }
    void SetLayoutVertical() override {}
};

// A layout runs when something in it changed, until a run writes nothing, and never otherwise; a layout
// beside it is left alone.
TEST_F(LayoutTest, ALayoutRunsOnlyWhenSomethingInItChanged) {
    RectTransform& holder = Parent({400, 600});
    RectTransform& column = uitest::Place(holder.GetTransform(), "column", {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0},
                                          {0, 0});  // stretched over its holder
    auto& group = column.GetGameObject().AddComponent<VerticalLayoutGroup>();
    group.SetChildForceExpandHeight(false);
    // Sits on the same object as the group, so it is driven whenever the column's layout runs.
    auto& counter = column.GetGameObject().AddComponent<RunCounter>();
    RectTransform& a = Child(column.GetTransform(), "a", {.prefW = 50, .prefH = 40});
    RectTransform& b = Child(column.GetTransform(), "b", {.prefW = 50, .prefH = 40});
    RectTransform& hidden = Child(column.GetTransform(), "hidden", {.prefW = 50, .prefH = 40});
    hidden.GetGameObject().SetActive(false);
    auto& label =
        uitest::Box(column.GetTransform(), "label", {0, 0}, {10, 10}).GetGameObject().AddComponent<engine::ui::Text>();
    RectTransform& grandchild = uitest::Box(a.GetTransform(), "grandchild", {0, 0}, {10, 10});
    RectTransform& beside = Parent({100, 100});
    // Belongs to a separate layout under the same canvas, which serves as the unrelated neighbour
    // for the last change.
    auto& besideCounter = beside.GetGameObject().AddComponent<RunCounter>();
    Child(beside.GetTransform(), "x", {.prefW = 5, .prefH = 5});

    auto settle = [&] {
        // A run that writes may call for another one, so a single rebuild need not leave the
        // layout at rest. Four passes are taken as enough for this hierarchy.
        for (int i = 0; i < 4; ++i) LayoutRebuilder::RebuildLayouts(world.Scenes());
    };
    settle();
    // Checks the starting state before any counting: a is 40 high with no spacing, so b begins at
    // 40. If this fails, the steps below mean nothing and the test stops.
    ASSERT_FLOAT_EQ(LayoutBox(b).y, 40);

    struct Change {
        const char* name;
        std::function<void()> make;
        bool runs;
    };
    // The order matters, as each step acts on what the earlier ones left. The "same again" steps
    // need the value set earlier, and the hidden child is activated before it is destroyed. Its
    // reference is dangling after that, so no later step may use it. The lambdas capture by
    // reference and run only inside the loop.
    const Change changes[] = {
        {"nothing", [] {}, false},
        {"a child's preferred height", [&] { a.GetComponent<LayoutElement>()->SetPreferredHeight(70); }, true},
        {"the same value again", [&] { a.GetComponent<LayoutElement>()->SetPreferredHeight(70); }, false},
        {"a child activated", [&] { hidden.GetGameObject().SetActive(true); }, true},
        {"a child made", [&] { Child(column.GetTransform(), "late", {.prefW = 5, .prefH = 5}); }, true},
        {"a child destroyed", [&] { engine::DestroyImmediate(hidden.GetGameObject()); }, true},
        {"children re-ordered", [&] { b.GetTransform().SetAsFirstSibling(); }, true},
        {"a child moved by hand",
         [&] {
             a.SetAnchoredPosition({300, 300});
         },
         true},
        {"a grandchild resized",
         [&] {
             grandchild.SetSizeDelta({20, 20});
         },
         true},
        {"a text set", [&] { label.SetText("longer words"); }, true},
        {"the same text again", [&] { label.SetText("longer words"); }, false},
        {"a text's colour", [&] { label.SetColor(engine::Color::Black()); }, false},
        {"the group's spacing", [&] { group.SetSpacing(6); }, true},
        {"the holder resized",
         [&] {
             holder.SetSizeDelta({420, 600});
         },
         true},
        {"a layout beside it changed", [&] { beside.GetTransform().GetChild(0).GetGameObject().SetActive(false); },
         false},
    };
    for (const Change& c : changes) {
        SCOPED_TRACE(c.name);
        // Compared with > instead of an exact count, because one change may take more than one run
        // to settle.
        const int before = counter.runs;
        c.make();
        LayoutRebuilder::RebuildLayouts(world.Scenes());
        EXPECT_EQ(counter.runs > before, c.runs);
        settle();
        const int settled = counter.runs;
        // After settling, one more rebuild must not run the column at all, whether or not the
        // change had made it run.
        LayoutRebuilder::RebuildLayouts(world.Scenes());
        EXPECT_EQ(counter.runs, settled) << "a settled layout ran again";
    }
    // What the runs did is what a full rebuild would do: b first, then a (70 high), spacing 6.
    EXPECT_FLOAT_EQ(LayoutBox(b).y, 0);
    // This also shows that the position of 300, 300 set by hand was overridden by the group.
    EXPECT_FLOAT_EQ(LayoutBox(a).y, 40 + 6);
    EXPECT_FLOAT_EQ(LayoutBox(a).x, 0);
    // The column is stretched over its holder, so it takes on the holder's new width of 420 with
    // no size of its own.
    EXPECT_FLOAT_EQ(column.Size().x, 420);
    // The neighbour's layout did run at some point, so the rebuilds were reaching it and the
    // unchanged column count was not for lack of any layout work.
    EXPECT_GT(besideCounter.runs, 0);
}

struct GridCase {
    const char* name;
    Vector2 parentSize;
    GridLayoutGroup::Constraint constraint;
    // Number of columns or rows, depending on the constraint. The flexible case passes 1 and still
    // gets three columns, so the count has no effect there.
    int constraintCount;
    GridLayoutGroup::Corner corner;
    GridLayoutGroup::StartAxis axis;
    TextAnchor alignment;
    int children;
    // One entry per child in sibling order, so its length must be at least children. Sizes are
    // left out because each cell must come out as 100 x 50.
    std::vector<Vector2> want;  // left, top of each child
};

// Cells 100 x 50, spacing 10 x 5.
TEST_F(LayoutTest, GridFillsCellsByConstraintCornerAndAxis) {
    using C = GridLayoutGroup::Constraint;
    using K = GridLayoutGroup::Corner;
    using A = GridLayoutGroup::StartAxis;
    // A step is 110 across and 55 down. With three columns, child 6 opens the third row at 0, 110;
    // with two rows filled column by column, child 4 opens the third column at 220, 0. In the
    // flexible case three columns take 320 of the 350 and two rows 105 of the 400, so centring
    // adds 15 and 147.5. Starting from the lower right, child 0 is at 15 + 220 = 235 and 147.5 +
    // 55 = 202.5.
    const GridCase cases[] = {
        {"three fixed columns, row by row",
         {400, 400},
         C::FixedColumnCount,
         3,
         K::UpperLeft,
         A::Horizontal,
         TextAnchor::UpperLeft,
         7,
         {{0, 0}, {110, 0}, {220, 0}, {0, 55}, {110, 55}, {220, 55}, {0, 110}}},
        {"two fixed rows, column by column",
         {400, 400},
         C::FixedRowCount,
         2,
         K::UpperLeft,
         A::Vertical,
         TextAnchor::UpperLeft,
         5,
         {{0, 0}, {0, 55}, {110, 0}, {110, 55}, {220, 0}}},
        {"flexible: as many columns as fit, from the lower right, centred",
         {350, 400},
         C::Flexible,
         1,
         K::LowerRight,
         A::Horizontal,
         TextAnchor::MiddleCenter,
         5,
         {{235, 202.5f}, {125, 202.5f}, {15, 202.5f}, {235, 147.5f}, {125, 147.5f}}},
    };
    for (const auto& c : cases) {
        uitest::World w;
        auto& cv = w.MakeCanvas("Main", 0);
        RectTransform& parent = uitest::Box(cv.GetTransform(), "grid", {0, 0}, c.parentSize);
        auto& g = parent.GetGameObject().AddComponent<GridLayoutGroup>();
        g.SetCellSize({100, 50});
        g.SetSpacing({10, 5});
        g.SetConstraint(c.constraint);
        g.SetConstraintCount(c.constraintCount);
        g.SetStartCorner(c.corner);
        g.SetStartAxis(c.axis);
        g.SetChildAlignment(c.alignment);
        std::vector<RectTransform*> kids;
        for (int i = 0; i < c.children; ++i) {
            // Starts at 1 x 1, so the expected 100 x 50 can only come from the grid.
            kids.push_back(&uitest::Box(parent.GetTransform(), "cell" + std::to_string(i), {0, 0}, {1, 1}));
        }
        LayoutRebuilder::RebuildLayouts(w.Scenes());
        for (int i = 0; i < c.children; ++i) {
            Rect want{c.want[static_cast<size_t>(i)].x, c.want[static_cast<size_t>(i)].y, 100, 50};
            Rect got = LayoutBox(*kids[static_cast<size_t>(i)]);
            EXPECT_TRUE(uitest::NearRect(got, want)) << c.name << ": cell " << i << " at " << Show(got);
        }
    }
}

TEST_F(LayoutTest, GridAsksForItsRowsAndColumns) {
    RectTransform& parent = Parent({400, 400});
    auto& g = parent.GetGameObject().AddComponent<GridLayoutGroup>();
    g.SetPadding(RectOffset{5, 5, 8, 8});
    g.SetCellSize({100, 50});
    g.SetSpacing({10, 5});
    g.SetConstraint(GridLayoutGroup::Constraint::FixedColumnCount);
    g.SetConstraintCount(3);
    auto& fitter = parent.GetGameObject().AddComponent<ContentSizeFitter>();
    fitter.SetHorizontalFit(ContentSizeFitter::FitMode::PreferredSize);
    fitter.SetVerticalFit(ContentSizeFitter::FitMode::PreferredSize);
    for (int i = 0; i < 7; ++i) uitest::Box(parent.GetTransform(), "cell", {0, 0}, {1, 1});
    LayoutRebuilder::RebuildLayouts(world.Scenes());
    // Seven cells in three columns need three rows. The n steps of cell plus spacing count one
    // spacing too many, hence the -10 and -5: 10 + 320 = 330 wide and 16 + 160 = 176 high, with
    // padding summed over both sides.
    EXPECT_EQ(parent.Size(), (Vector2{10 + 3 * 110 - 10, 16 + 3 * 55 - 5}));
}

TEST_F(LayoutTest, FitterTakesMinOrPreferredOfNestedGroups) {
    // column (fitted) > row > two leaves: the row's height is its tallest
    // leaf, the column's its padding plus the row and a fixed leaf.
    RectTransform& column = Parent({300, 10});
    auto& v = column.GetGameObject().AddComponent<VerticalLayoutGroup>();
    v.SetPadding(RectOffset{0, 0, 5, 5});
    v.SetSpacing(10);
    // Off so that the children keep the heights they ask for.
    v.SetChildForceExpandHeight(false);
    auto& fitter = column.GetGameObject().AddComponent<ContentSizeFitter>();
    fitter.SetVerticalFit(ContentSizeFitter::FitMode::PreferredSize);

    RectTransform& row = uitest::Box(column.GetTransform(), "row", {0, 0}, {10, 10});
    auto& h = row.GetGameObject().AddComponent<HorizontalLayoutGroup>();
    h.SetChildForceExpandWidth(false);
    h.SetChildForceExpandHeight(false);
    RectTransform& tall = Child(row.GetTransform(), "tall", {.minH = 20, .prefW = 40, .prefH = 70});
    Child(row.GetTransform(), "short", {.minH = 5, .prefW = 40, .prefH = 30});
    Child(column.GetTransform(), "leaf", {.minH = 8, .prefW = 10, .prefH = 25});

    LayoutRebuilder::RebuildLayouts(world.Scenes());
    // The row has no LayoutElement, so its 70 has to come up from its own group before the column
    // can add up its height. The column's initial 10 plays no part.
    EXPECT_FLOAT_EQ(column.Size().y, 5 + 70 + 10 + 25 + 5);
    EXPECT_FLOAT_EQ(row.Size().y, 70);
    EXPECT_FLOAT_EQ(row.Size().x, 300);  // across the column: fills the inner width
    // With expand off in the row, the leaf keeps its preferred 40 although the row is 300 wide.
    EXPECT_TRUE(uitest::NearRect(LayoutBox(tall), {0, 0, 40, 70})) << Show(LayoutBox(tall));

    fitter.SetVerticalFit(ContentSizeFitter::FitMode::MinSize);
    LayoutRebuilder::RebuildLayouts(world.Scenes());
    // The minimum follows the same path as the preferred size: the row reports the larger minimum
    // of its leaves, 20 rather than 5, and the column adds its padding, the gap and the leaf's 8.
    EXPECT_FLOAT_EQ(column.Size().y, 5 + 20 + 10 + 8 + 5);
}

// Two sibling layouts are both put out of place and just one is rebuilt by hand, with no
// scene-wide rebuild anywhere in the test.
TEST_F(LayoutTest, ForcedRebuildReachesOnlyTheSubtree) {
    RectTransform& a = Parent({200, 200});
    a.GetGameObject().AddComponent<VerticalLayoutGroup>();
    RectTransform& inA = Child(a.GetTransform(), "inA", {.prefW = 10, .prefH = 10});
    RectTransform& b = uitest::Box(canvas.GetTransform(), "other", {0, 0}, {200, 200});
    b.GetGameObject().AddComponent<VerticalLayoutGroup>();
    RectTransform& inB = Child(b.GetTransform(), "inB", {.prefW = 10, .prefH = 10});
    inA.SetAnchoredPosition({1234, 0});
    inB.SetAnchoredPosition({1234, 0});
    LayoutRebuilder::ForceRebuildLayoutImmediate(a);
    EXPECT_FLOAT_EQ(LayoutBox(inA).x, 0);
    // Reads the raw anchored position, because no layout has touched this child and it must still
    // hold exactly what was set.
    EXPECT_FLOAT_EQ(inB.AnchoredPosition().x, 1234);
}

}  // namespace
