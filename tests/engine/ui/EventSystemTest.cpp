/*
 * Feeds injected finger events through Input into the EventSystem and checks which UI object is
 * hit, what its handlers receive and what the game's own listeners are told. Tests build canvases
 * in a scene, place images by their offset from the parent's centre and press at screen pixels.
 * Injected downs and ups take effect at once, so results can be checked before the next Update.
 * Ray queries through RaycastAll need no input and are used alone where only the hit order
 * matters.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "UiTestKit.hpp"
#include "engine/input/Input.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/CanvasGroup.hpp"
#include "engine/ui/EventSystem.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/RectMask2D.hpp"
#include "engine/ui/Toggle.hpp"
#include "engine/ui/ToggleGroup.hpp"

namespace {

using engine::Finger;
using engine::GameObject;
using engine::Input;
using engine::Vector2;
using engine::ui::Button;
using engine::ui::Canvas;
using engine::ui::CanvasGroup;
using engine::ui::EventSystem;
using engine::ui::Image;
using engine::ui::PointerEventData;
using engine::ui::Toggle;

// The canvases here fill a 1080 x 1920 screen at scale 1: canvas units are pixels, centre (540, 960).
class EventSystemTest : public testing::Test {
protected:
    // Events are raised by input_ and resolved against the scenes of world_, so both must exist
    // before events_ is built; the order of the members below guarantees it.
    EventSystemTest() : events_(world_.Scenes(), input_) {}

    Canvas& MakeCanvas(const std::string& id, int order) { return world_.MakeCanvas(id, order, {0, 0, 1080, 1920}); }
    // The position is an offset from the parent's centre with y pointing up. On a canvas of this
    // size {300, 0} lies at pixel (840, 960), and {0, -400} at (540, 560).
    Image& ImageAt(engine::Transform& parent, const std::string& name, Vector2 pos, Vector2 size) {
        auto& rt = uitest::Box(parent, name, pos, size);
        return rt.GetGameObject().AddComponent<Image>();
    }
    // Hits come sorted with the topmost first, so the front one is the object a finger would
    // press.
    std::string TopName(Vector2 screen) {
        auto hits = events_.RaycastAll(screen);
        return hits.empty() ? "none" : hits.front().gameObject->Name();
    }
    void Frame() {
        input_.BeginFrame(1.0 / 60);
        input_.Update();
    }
    // Press and release fall in two separate frames, each opened by BeginFrame and closed by
    // Update, as with a real short tap.
    void Tap(Vector2 p) {
        input_.BeginFrame(1.0 / 60);
        input_.InjectFingerDown(0, p);
        input_.Update();
        input_.BeginFrame(1.0 / 60);
        input_.InjectFingerUp(0, p);
        input_.Update();
    }

    // The order of these members matters: events_ refers to the other two, so it is built last and
    // destroyed first.
    uitest::World world_;
    Input input_;
    EventSystem events_;
};

TEST_F(EventSystemTest, TopMostTargetByCanvasOrderThenDrawOrder) {
    // The popup canvas is made first but sorts above the menu canvas.
    auto& popup = MakeCanvas("PopupCanvas", 10);
    auto& menu = MakeCanvas("MenuCanvas", 0);
    // MenuBack spans 40..1040 by 460..1460 pixels, MenuFront 440..640 by 860..1060 and Dialog
    // 740..940 by 860..1060. The points tested below are picked to lie in one overlap or another:
    // (540, 1300), for instance, is above MenuFront but still on MenuBack.
    ImageAt(menu.GetTransform(), "MenuBack", {0, 0}, {1000, 1000});
    ImageAt(menu.GetTransform(), "MenuFront", {0, 0}, {200, 200});
    ImageAt(popup.GetTransform(), "Dialog", {300, 0}, {200, 200});

    EXPECT_EQ(TopName({540, 960}), "MenuFront");  // the later sibling draws on top
    EXPECT_EQ(TopName({840, 960}), "Dialog");
    EXPECT_EQ(TopName({540, 1300}), "MenuBack");
    EXPECT_EQ(TopName({5, 5}), "none");
    EXPECT_EQ(events_.RaycastAll({840, 960}).size(), 2u);  // the dialog, then the menu's back

    // Below the menu's order of 0, the popup no longer covers it. The change must show in the very
    // next ray query, without a frame in between.
    popup.SetSortOrder(-1);
    EXPECT_EQ(TopName({840, 960}), "MenuBack");
}

TEST_F(EventSystemTest, HitsHonourGroupsInactiveObjectsDisabledCanvasesAndMasks) {
    auto& canvas = MakeCanvas("Main", 0);
    ImageAt(canvas.GetTransform(), "Back", {0, 0}, {1080, 1920});
    Image& front = ImageAt(canvas.GetTransform(), "Front", {0, 0}, {400, 400});
    const Vector2 centre{540, 960};
    ASSERT_EQ(TopName(centre), "Front");

    struct Case {
        const char* name;
        std::function<void()> change, undo;
    };
    // Group and nested canvas sit on Front itself, so that each case can switch off one reason for
    // Front to be hit and leave the rest alone.
    GameObject& f = front.GetGameObject();
    CanvasGroup& group = f.AddComponent<CanvasGroup>();
    Canvas& nested = f.AddComponent<Canvas>();
    const Case cases[] = {
        {"not a raycast target", [&] { front.SetRaycastTarget(false); }, [&] { front.SetRaycastTarget(true); }},
        {"group lets rays through", [&] { group.SetBlocksRaycasts(false); }, [&] { group.SetBlocksRaycasts(true); }},
        {"object inactive", [&] { f.SetActive(false); }, [&] { f.SetActive(true); }},
        {"nested canvas disabled", [&] { nested.SetEnabled(false); }, [&] { nested.SetEnabled(true); }},
        {"graphic disabled", [&] { front.SetEnabled(false); }, [&] { front.SetEnabled(true); }},
    };
    // A case must uncover Back and then give Front back. Checking after the undo keeps one case
    // from leaking into the next and shows that re-enabling works too.
    for (const auto& c : cases) {
        c.change();
        EXPECT_EQ(TopName(centre), "Back") << c.name;
        c.undo();
        EXPECT_EQ(TopName(centre), "Front") << c.name;
    }
    // A group that ignores its parents blocks again below one that does not.
    group.SetBlocksRaycasts(false);
    auto& child = ImageAt(f.GetTransform(), "Child", {0, 0}, {100, 100});
    child.GetGameObject().AddComponent<CanvasGroup>().SetIgnoreParentGroups(true);
    EXPECT_EQ(TopName(centre), "Child");
    // Front spans 340..740 and Child 490..590, so x = 690 is on Front but beside Child. Front's
    // group lets rays through, which leaves Back.
    EXPECT_EQ(TopName(centre + Vector2{150, 0}), "Back");
    // An interactable-off group still takes the hit (it only locks widgets).
    group.SetBlocksRaycasts(true);
    group.SetInteractable(false);
    EXPECT_EQ(TopName(centre + Vector2{150, 0}), "Front");
}

TEST_F(EventSystemTest, MaskClipsHitsToItsRectangle) {
    auto& canvas = MakeCanvas("Main", 0);
    auto& viewport = uitest::Box(canvas.GetTransform(), "Viewport", {0, 0}, {200, 200});
    viewport.GetGameObject().AddComponent<engine::ui::RectMask2D>();
    // Content spans 240..840 in x and the viewport only 440..640. A hit at 590 lies in both, while
    // 740 lies in the content alone and is clipped.
    ImageAt(viewport.GetTransform(), "Content", {0, 0}, {600, 200});
    EXPECT_EQ(TopName({540 + 50, 960}), "Content");
    EXPECT_EQ(TopName({540 + 200, 960}), "none");  // content is there, but outside the viewport
}

TEST_F(EventSystemTest, AButtonPressNeverReachesTheGame) {
    auto& canvas = MakeCanvas("Main", 0);
    Image& image = ImageAt(canvas.GetTransform(), "Play", {0, -400}, {300, 120});
    Button& button = image.GetGameObject().AddComponent<Button>();
    int clicks = 0;
    // The returned handle is kept in a variable because the listener lasts only as long as its
    // handle. The finger listeners below are held for the same reason.
    auto onClick = button.OnClick().AddListener([&] { ++clicks; });

    // The board's listener, as game code writes it: fingers over the UI are not its business.
    std::vector<std::string> game;
    // Input still reports presses over the UI to the game; it marks them with IsOverGui and leaves
    // it to the listener to skip them. Recording both kinds shows that the mark is already set
    // when the down event arrives.
    auto down = input_.OnFingerDown([&](const Finger& f) { game.push_back(f.IsOverGui ? "gui-down" : "down"); });
    auto up = input_.OnFingerUp([&](const Finger& f) { game.push_back(f.IsOverGui ? "gui-up" : "up"); });

    Tap({540, 560});
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(game, (std::vector<std::string>{"gui-down", "gui-up"}));

    game.clear();
    Tap({540, 1500});  // the board
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(game, (std::vector<std::string>{"down", "up"}));

    // A finger that goes down on the board and is lifted over the button stays the game's.
    game.clear();
    input_.BeginFrame(1.0 / 60);
    input_.InjectFingerDown(0, {540, 1500});
    // The finger moves onto the button before it is lifted. IsOverGui is decided by where the
    // finger went down, so the release still reads "up", and the button, not having been pressed,
    // does not click.
    input_.InjectFingerMove(0, {540, 560});
    input_.Update();
    input_.InjectFingerUp(0, {540, 560});
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(game, (std::vector<std::string>{"down", "up"}));
}

TEST_F(EventSystemTest, ClickNeedsReleaseOverThePressedInteractableButton) {
    auto& canvas = MakeCanvas("Main", 0);
    Image& image = ImageAt(canvas.GetTransform(), "Button", {0, 0}, {300, 120});
    Button& button = image.GetGameObject().AddComponent<Button>();
    int clicks = 0;
    auto onClick = button.OnClick().AddListener([&] { ++clicks; });

    input_.BeginFrame(1.0 / 60);
    // No Update follows before the checks: the press is handled inside the inject call, so
    // IsPressed, the tint and the scale are already changed.
    input_.InjectFingerDown(0, {540, 960});
    EXPECT_TRUE(button.IsPressed());
    EXPECT_NE(image.TransitionTint(), engine::Color::White());  // the press tint
    EXPECT_LT(image.GetTransform().LocalScale().x, 1.0f);       // and the press scale
    input_.InjectFingerUp(0, {540, 1500});                      // slid off before lifting
    EXPECT_EQ(clicks, 0);
    EXPECT_FALSE(button.IsPressed());
    EXPECT_EQ(image.GetTransform().LocalScale().x, 1.0f);

    // Locked by a group above: the press looks disabled and clicks do nothing,
    // but the finger is still the UI's.
    auto& group = canvas.GetGameObject().AddComponent<CanvasGroup>();
    // The group is on the canvas, an ancestor of the button, so the lock is inherited. It stops
    // the click but not the hit, which is why overGui still turns true.
    group.SetInteractable(false);
    bool overGui = false;
    auto down = input_.OnFingerDown([&](const Finger& f) { overGui = f.IsOverGui; });
    Tap({540, 960});
    EXPECT_EQ(clicks, 0);
    EXPECT_TRUE(overGui);

    group.SetInteractable(true);
    Tap({540, 960});
    EXPECT_EQ(clicks, 1);

    // A handle that goes ends its listener; a persistent one lives with the button.
    int persistent = 0;
    button.OnClick().AddPersistentListener([&] { ++persistent; });
    // Dropping the handle unsubscribes the first listener, so its count stays at 1 while the
    // persistent one, which has no handle, counts the same tap.
    onClick.Reset();
    Tap({540, 960});
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(persistent, 1);
}

// Logs the press events it gets as "name:event".
class PressRecorder : public engine::Component,
                      public engine::ui::IPointerDownHandler,
                      public engine::ui::IPointerUpHandler,
                      public engine::ui::IPointerClickHandler {
public:
    // The log is held by reference and shared between recorders, so one vector shows the order of
    // events across objects. It must outlive the last event they receive.
    PressRecorder(std::string name, std::vector<std::string>& log) : name_(std::move(name)), log_(log) {}
    void OnPointerDown(PointerEventData&) override { Note("down"); }
    void OnPointerUp(PointerEventData&) override { Note("up"); }
    void OnPointerClick(PointerEventData&) override { Note("click"); }

protected:
    void Note(const std::string& what) { log_.push_back(name_ + ":" + what); }

private:
    std::string name_;
    std::vector<std::string>& log_;
};

// And the drag events, as a scroll view would take them.
class DragRecorder final : public PressRecorder,
                           public engine::ui::IBeginDragHandler,
                           public engine::ui::IDragHandler,
                           public engine::ui::IEndDragHandler {
public:
    using PressRecorder::PressRecorder;
    void OnBeginDrag(PointerEventData&) override { Note("begin"); }
    // The delta is cut to a whole number, so 25 pixels upwards since the last move reads "drag25".
    void OnDrag(PointerEventData& e) override { Note("drag" + std::to_string(static_cast<int>(e.delta.y))); }
    void OnEndDrag(PointerEventData&) override { Note("end"); }
};

TEST_F(EventSystemTest, DragSequenceAndAParentDragTakesThePressFromItsChild) {
    auto& canvas = MakeCanvas("Main", 0);
    std::vector<std::string> log;
    Image& list = ImageAt(canvas.GetTransform(), "List", {0, 0}, {600, 800});
    list.GetGameObject().AddComponent<DragRecorder>("list", log);
    Image& item = ImageAt(list.GetTransform(), "Item", {0, 0}, {400, 100});
    item.GetGameObject().AddComponent<PressRecorder>("item", log);  // no drag handler: the drag bubbles to the list

    // One frame with one finger move. Passing the same point twice gives a frame without movement.
    auto step = [&](Vector2 p) {
        input_.BeginFrame(1.0 / 60);
        input_.InjectFingerMove(0, p);
        input_.Update();
    };
    input_.BeginFrame(1.0 / 60);
    input_.InjectFingerDown(0, {540, 960});
    input_.Update();
    step({540, 965});  // under the threshold: nothing yet
    // The list begins its drag, and the item is released without a click since the gesture is no
    // longer its own. The first drag reports 25, counted from the last position, 990 - 965, and
    // not the 30 from the press point.
    step({540, 990});  // past it: the list takes the gesture
    step({540, 990});  // no movement: no drag event
    step({540, 1010});
    input_.BeginFrame(1.0 / 60);
    // The release point is 10 pixels beyond the last move, so that remaining movement is delivered
    // as a final drag before the end.
    input_.InjectFingerUp(0, {540, 1020});
    EXPECT_EQ(log, (std::vector<std::string>{"item:down", "list:begin", "item:up", "list:drag25", "list:drag20",
                                             "list:drag10", "list:end"}));

    // On the list itself, press and drag are the same object: the click survives the drag.
    log.clear();
    input_.BeginFrame(1.0 / 60);
    // The item spans 910..1010 in y and the list 560..1360, so y = 1300 presses the list directly.
    // Moving 40 pixels starts the drag, but no other object has to give up the press, so up and
    // click still arrive, ahead of the end of the drag.
    input_.InjectFingerDown(0, {540, 1300});
    step({540, 1340});
    input_.InjectFingerUp(0, {540, 1340});
    EXPECT_EQ(
        log, (std::vector<std::string>{"list:down", "list:begin", "list:drag40", "list:up", "list:click", "list:end"}));
}

TEST_F(EventSystemTest, ToggleFlipsAndAGroupKeepsOneOn) {
    auto& canvas = MakeCanvas("Main", 0);
    auto makeToggle = [&](const std::string& name, Vector2 pos) -> Toggle& {
        Image& back = ImageAt(canvas.GetTransform(), name, pos, {100, 100});
        Toggle& t = back.GetGameObject().AddComponent<Toggle>();
        Image& check = ImageAt(back.GetTransform(), name + "Check", {0, 0}, {60, 60});
        // The check mark lies over the middle of its toggle. Without this it would be the topmost
        // target there in place of the image that carries the Toggle.
        check.SetRaycastTarget(false);
        t.SetCheckGraphic(&check);
        return t;
    };
    Toggle& sound = makeToggle("Sound", {-300, 0});
    std::vector<bool> values;
    auto listen = sound.OnValueChanged().AddListener([&](bool on) { values.push_back(on); });
    EXPECT_FALSE(sound.CheckGraphic()->Enabled());
    Tap({240, 960});
    EXPECT_TRUE(sound.IsOn());
    EXPECT_TRUE(sound.CheckGraphic()->Enabled());
    Tap({240, 960});
    EXPECT_EQ(values, (std::vector<bool>{true, false}));
    // Sets the state silently: the list of values stays at the two entries from the taps.
    sound.SetIsOnWithoutNotify(true);
    EXPECT_EQ(values.size(), 2u);
    sound.SetInteractable(false);
    // The toggle is on and locked, so a tap that got through would show as off.
    Tap({240, 960});
    EXPECT_TRUE(sound.IsOn());

    auto& groupObject = world_.Scene().CreateGameObject("Tabs");
    auto& group = groupObject.AddComponent<engine::ui::ToggleGroup>();
    Toggle& a = makeToggle("A", {0, 0});
    Toggle& b = makeToggle("B", {200, 0});
    // A is centred at pixel 540 and B at 740, both 100 wide, so the taps cannot hit the wrong one.
    // Turning B on makes the group turn A off.
    a.SetGroup(&group);
    b.SetGroup(&group);
    Tap({540, 960});
    EXPECT_TRUE(a.IsOn());
    Tap({740, 960});
    EXPECT_TRUE(b.IsOn());
    EXPECT_FALSE(a.IsOn());
    Tap({740, 960});  // the one that is on stays on
    EXPECT_TRUE(b.IsOn());
    EXPECT_EQ(group.ActiveToggle(), &b);
    // Until now a tap on the active toggle was ignored to keep one on. With switching off allowed,
    // the same tap leaves the group with none.
    group.SetAllowSwitchOff(true);
    Tap({740, 960});
    EXPECT_FALSE(group.AnyTogglesOn());
}

TEST_F(EventSystemTest, ObjectDestroyedDuringItsPressIsSafe) {
    auto& canvas = MakeCanvas("Main", 0);
    Image& image = ImageAt(canvas.GetTransform(), "Button", {0, 0}, {300, 120});
    Button& button = image.GetGameObject().AddComponent<Button>();
    int clicks = 0;
    auto onClick = button.OnClick().AddListener([&] { ++clicks; });
    input_.BeginFrame(1.0 / 60);
    input_.InjectFingerDown(0, {540, 960});
    // The pressed object goes away at once, between down and up, so the event system must not
    // follow what it remembered from the press. The image and button references are dead from here
    // on, and only the counter is read. The listener's handle outlives the button as well and is
    // released when the test ends.
    engine::DestroyImmediate(image.GetGameObject());
    input_.InjectFingerUp(0, {540, 960});
    EXPECT_EQ(clicks, 0);
}

}  // namespace
