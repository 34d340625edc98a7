// The framework's popups: shown by exact class, appearing inside the call or after a delay of
// scaled time, scaling in past their size and back, fading their background in, and closing one
// by one, all at once or from their own button inside its click.

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "engine/app/Time.hpp"
#include "engine/core/Log.hpp"
#include "engine/di/Container.hpp"
#include "engine/input/Input.hpp"
#include "engine/runtime/Engine.hpp"
#include "engine/scene/GameObject.hpp"
#include "engine/scene/Scene.hpp"
#include "engine/scene/SceneManager.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/RectTransform.hpp"
#include "engine/ui/UiFactory.hpp"
#include "framework/popups/VorelPopup.hpp"
#include "framework/popups/VorelPopupHandler.hpp"
#include "framework/popups/VorelPopupHandlerInstaller.hpp"
#include "framework/popups/VorelPopupOnCloseSignal.hpp"
#include "support/HeadlessEngine.hpp"

namespace vorel {
namespace {

// Builds small popup templates in code and drives the popup handler over them in a headless
// engine. The fixture registers the templates, lists them in the installer's settings, installs
// and initializes a container, and keeps the handler resolved from it. A subscription on the
// container's bus gathers the names of popups that report their close. The tests show popups, move
// time on by frames or seconds, and compare scale, alpha and activity with the handler's active
// list and with what the scene still holds.
constexpr float kBackgroundAlpha = 0.6f;

// Left open to subclassing because the lookup tests need a popup that is a PopupA without being
// exactly one. The counter shows in which frame Init() ran.
class PopupA : public VorelPopup {
public:
    int inits = 0;

protected:
    void Init() override { ++inits; }
};
// A match by cast would accept this class as a PopupA; only a comparison of exact types tells the
// two apart.
class PopupAChild final : public PopupA {};
class PopupB final : public VorelPopup {
protected:
    void Init() override {}
};
// Closes itself from its button; a second listener of the same click must not run after that.
class ClosingPopup final : public VorelPopup {
public:
    engine::Ref<engine::ui::Button> closeButton;
    // Static, because the popup is already destroyed when the test reads the count. It also
    // outlives a test, so it has to be set to 0 before use.
    static inline int heardAfterClose = 0;

protected:
    void Init() override {
        // The closing listener is added before the counting one, so with listeners called in the
        // order they were added the count could rise only after the popup has closed.
        OnClick(*closeButton, [this] { Close(); });
        OnClick(*closeButton, [this] { ++heardAfterClose; });
    }
};

// The defaults give an active popup with a background; a registration overrides just the field it
// cares about, and {} keeps both.
struct Shape {
    bool background = true;
    bool inactive = false;  // saved inactive
};

// A popup template: a full-screen root with the popup, a dimming background and a content box.
template <class P>
P& BuildPopup(engine::Scene& scene, engine::Transform* parent, Shape shape) {
    // The class name becomes the object's name, which the tests compare with Name() and with the
    // gathered close names. Two templates of one class therefore produce popups of the same name.
    engine::GameObject& root = scene.CreateGameObject(engine::di::TypeName<P>(), parent);
    root.AddComponent<engine::ui::RectTransform>().Stretch();
    P& popup = root.AddComponent<P>();
    if (shape.background) {
        engine::GameObject& dim = engine::ui::CreateUiObject("Background", root.GetTransform());
        dim.GetComponent<engine::ui::RectTransform>()->Stretch();
        auto& image = dim.AddComponent<engine::ui::Image>();
        image.SetColor({0, 0, 0, kBackgroundAlpha});
        // Set only on this branch. Without a background the reference stays unset, and the handler
        // and popup have to cope with that.
        popup.background = image;
    }
    engine::GameObject& content = engine::ui::CreateFromTop("Content", root.GetTransform(), {0, -960}, {600, 400});
    popup.popupContent = content;
    // Switched off last, once the whole tree is built. ActiveSelf() on the shown copy then tells
    // whether its delay has run out.
    if (shape.inactive) root.SetActive(false);
    return popup;
}

class VorelPopups : public ::testing::Test {
protected:
    void SetUp() override {
        engine_ = &headless_.Engine();
        engine::Scene& scene = engine_->Scenes().CreateScene("Framework");
        Register<PopupA>("Popups/A", {});
        Register<PopupA>("Popups/ASecond", {});
        Register<PopupAChild>("Popups/AChild", {});
        Register<PopupB>("Popups/B", {.background = false});
        Register<PopupA>("Popups/AHidden", {.inactive = true});
        // Written out instead of going through Register() because the button has to exist and be
        // assigned to closeButton before Init() adds listeners to it.
        engine_->Scenes().RegisterTemplate(
            "Popups/Closing", [](engine::Scene & s, engine::Transform * parent) -> auto& {
                auto& popup = BuildPopup<ClosingPopup>(s, parent, {});
                engine::GameObject& button =
                    engine::ui::CreateFromTop("Close", popup.popupContent->GetTransform(), {0, -200}, {300, 150});
                button.AddComponent<engine::ui::Image>();
                popup.closeButton = button.AddComponent<engine::ui::Button>();
                return popup.GetGameObject();
            });

        // The container is given the engine's own time and scenes, the same ones the tests scale
        // and search.
        container_.Bind<engine::Time>().FromInstance(engine_->GetTime());
        container_.Bind<engine::SceneManager>().FromInstance(engine_->Scenes());
        auto& installer = scene.CreateGameObject("Installer").AddComponent<VorelPopupHandlerInstaller>();
        // The order matters: a lookup for PopupA has to pass an empty entry and the subclass
        // before it meets an exact match, and a second PopupA follows. Popups/AHidden is
        // registered but not listed, so tests show it by passing its template directly.
        installer.popupHandlerSettings.popupTemplates = {
            {},
            VorelPopupTemplate::Of<PopupAChild>("Popups/AChild"),
            VorelPopupTemplate::Of<PopupA>("Popups/A"),
            VorelPopupTemplate::Of<PopupA>("Popups/ASecond"),
            VorelPopupTemplate::Of<PopupB>("Popups/B"),
            VorelPopupTemplate::Of<ClosingPopup>("Popups/Closing"),
        };
        container_.Install(installer);
        container_.Initialize();
        // A borrowed pointer: the container is the one that gave it out, so it must not be used
        // after Dispose().
        handler_ = container_.Resolve<VorelPopupHandler>().get();
        // The name is copied while the signal is being handled, since the popup may be gone by the
        // time a test reads the list.
        closes_ = container_.Bus().Subscribe<VorelPopupOnCloseSignal>(
            [this](const VorelPopupOnCloseSignal& s) { closedNames_.push_back(s.VorelPopup->Name()); });
    }
    void TearDown() override {
        // The subscription ends before the container whose bus it sits on, and the engine stops
        // last. One test has already made the first two calls itself, so both have to bear being
        // repeated.
        closes_.End();
        container_.Dispose();
        headless_.Stop();
    }

    template <class P>
    void Register(std::string name, Shape shape) {
        // The lambda keeps its own copy of shape, because it runs when the template is used, long
        // after this call has returned.
        engine_->Scenes().RegisterTemplate(
            std::move(name), [shape](engine::Scene & s, engine::Transform * parent) -> auto& {
                return BuildPopup<P>(s, parent, shape).GetGameObject();
            });
    }
    template <class P>
    P* Only() {
        // The true argument brings in inactive objects too, and subclasses count as P. Null means
        // none or more than one, so a stray second popup also fails the test.
        auto all = engine_->Scenes().FindObjectsOfType<P>(true);
        return all.size() == 1 ? all.front() : nullptr;
    }
    engine::Transform& Content(VorelPopup& popup) { return popup.popupContent->GetTransform(); }
    // Only for popups built with a background; PopupB has none.
    float Alpha(VorelPopup& popup) { return popup.background->GetColor().a; }
    void RunFrames(int frames) { engine_->RunFrames(frames); }
    void RunFor(double seconds) { engine_->App().RunFor(seconds); }
    double Now() const { return engine_->App().GetTime().CurrentTime(); }

    testing::HeadlessEngine headless_;
    engine::Engine* engine_ = nullptr;
    engine::di::Container container_;
    VorelPopupHandler* handler_ = nullptr;
    engine::di::Subscription closes_;
    std::vector<std::string> closedNames_;
};

TEST_F(VorelPopups, ShowWithoutDelayAppearsInsideTheCallUnderThePopupCanvas) {
    RunFrames(1);  // a frame's time to count, as a show inside the game's frame has
    handler_->Show<PopupA>(0);
    PopupA* popup = Only<PopupA>();
    ASSERT_NE(popup, nullptr);
    EXPECT_TRUE(popup->GetGameObject().ActiveInHierarchy());
    EXPECT_EQ(handler_->ActivePopups().size(), 1u);
    // The first step already counts a frame's time: neither the hidden scale nor 0.
    EXPECT_GT(Content(*popup).LocalScale().x, VorelPopup::kHiddenScale);
    // Strictly between the two ends: the fade has begun inside the call, but a single frame is not
    // enough to finish it.
    EXPECT_GT(Alpha(*popup), 0.0f);
    EXPECT_LT(Alpha(*popup), kBackgroundAlpha);
    engine::Transform* canvas = popup->GetTransform().Parent();
    ASSERT_NE(canvas, nullptr);
    EXPECT_EQ(canvas->GetGameObject().Name(), VorelPopupHandlerInstaller::kCanvasId);
    EXPECT_EQ(popup->GetTransform().LocalPosition(), (engine::Vector3{0, 0, 0}));
    EXPECT_EQ(popup->inits, 0) << "its start comes with the next frame";
    RunFrames(1);
    EXPECT_EQ(popup->inits, 1);
}

TEST_F(VorelPopups, ContentOvershootsToAboutATenthAndSettlesAtOneWhileTheBackgroundFadesToItsAlpha) {
    handler_->Show<PopupA>(0);
    PopupA& popup = *Only<PopupA>();
    float peak = 0, lastScale = 0, lastAlpha = 0;
    bool alphaRose = true;
    // Sampled after each frame, because the scale is above 1 only for a moment and the end value
    // alone would not show it.
    for (int frame = 0; frame < 30; ++frame) {
        RunFrames(1);
        const float scale = Content(popup).LocalScale().x;
        peak = std::max(peak, scale);
        lastScale = scale;
        if (Alpha(popup) < lastAlpha) alphaRose = false;
        lastAlpha = Alpha(popup);
    }
    // The tolerance is there because no sampled frame need fall exactly on the peak of the curve.
    EXPECT_NEAR(peak, 1.1f, 0.01f);
    // Compared exactly: the last step has to land on 1 itself, not on a value close to it.
    EXPECT_EQ(lastScale, 1.0f);
    EXPECT_EQ(Content(popup).LocalScale(), (engine::Vector3{1, 1, 1}));
    EXPECT_TRUE(alphaRose) << "the fade never steps back";
    EXPECT_EQ(lastAlpha, kBackgroundAlpha);
}

TEST_F(VorelPopups, APopupWithoutBackgroundOnlyScales) {
    handler_->Show<PopupB>(0);
    PopupB& popup = *Only<PopupB>();
    RunFor(0.5);
    EXPECT_EQ(Content(popup).LocalScale(), (engine::Vector3{1, 1, 1}));
}

TEST_F(VorelPopups, EasingCurvesKeepTheirConstants) {
    EXPECT_FLOAT_EQ(VorelPopup::EaseOutSine(0, 1, 1), 1.0f);
    // The second argument is the end value, not the span: from 2 to 4 at 0.5 gives 2 + (4 - 2) *
    // sin(pi / 4), about 3.41.
    EXPECT_FLOAT_EQ(VorelPopup::EaseOutSine(2, 4, 0.5f), 2 + 2 * std::sin(0.5f * 1.5707964f));
    EXPECT_FLOAT_EQ(VorelPopup::EaseOutBack(0, 1, 0), 0.0f);
    EXPECT_FLOAT_EQ(VorelPopup::EaseOutBack(0, 1, 1), 1.0f);
    // The overshoot's peak: v^2 (2.70158 v + 1.70158) + 1 at v = -1.70158 * 2 / (3 * 2.70158).
    const float v = -2 * 1.70158f / (3 * 2.70158f);
    // v is the time minus 1, here about -0.42, so the peak comes at 0.58: 0.1763 * 0.5672 + 1 is
    // about 1.1.
    EXPECT_NEAR(VorelPopup::EaseOutBack(0, 1, v + 1), 1.1f, 1e-4f);
}

TEST_F(VorelPopups, ADelayedShowWaitsItsScaledSecondsAndATimeScaleOfZeroHoldsItBack) {
    // A template saved inactive stays hidden until its delay has run out.
    handler_->Show(VorelPopupTemplate::Of<PopupA>("Popups/AHidden"), 1.5f);
    PopupA* popup = engine_->Scenes().FindObjectOfType<PopupA>(true);
    ASSERT_NE(popup, nullptr);
    EXPECT_FALSE(popup->GetGameObject().ActiveSelf());
    EXPECT_EQ(handler_->ActivePopups().size(), 1u) << "listed from its creation";

    // Three seconds at scale 0 are twice the delay, so a wait that ignored the time scale would
    // have ended here.
    engine_->GetTime().SetTimeScale(0);
    RunFor(3.0);
    EXPECT_FALSE(popup->GetGameObject().ActiveSelf()) << "no scaled time passed";

    engine_->GetTime().SetTimeScale(1);
    const double resumed = Now();
    ASSERT_TRUE(engine_->RunUntil([&] { return popup->GetGameObject().ActiveSelf(); }, 3.0));
    // The full 1.5 seconds are still due after the pause. The margin is two and a half frames at
    // sixty a second, about 0.04 s.
    EXPECT_NEAR(Now() - resumed, 1.5, 2.5 / 60);
}

TEST_F(VorelPopups, TheExactClassIsShownFirstInTheListAndAMissingOneOnlyLogs) {
    handler_->Show<PopupA>(0);
    auto shown = engine_->Scenes().FindObjectsOfType<VorelPopup>(true);
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(typeid(*shown.front()), typeid(PopupA)) << "the subclass listed before it is skipped";
    EXPECT_EQ(shown.front()->Name(), engine::di::TypeName<PopupA>());
    EXPECT_EQ(handler_->ActivePopups().front().Get(), shown.front());

    std::vector<std::string> errors;
    engine::Log::SetSink([&](engine::LogLevel level, std::string_view line) {
        if (level == engine::LogLevel::Error) errors.emplace_back(line);
    });
    class Unlisted final : public VorelPopup {
        void Init() override {}
    };
    handler_->Show<Unlisted>(0);
    // The sink refers to the local errors vector, so it is removed before the assertion below,
    // which can leave the test early.
    engine::Log::SetSink(nullptr);
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find(VorelPopupHandler::kTemplateNotFound), std::string::npos);
    EXPECT_EQ(handler_->ActivePopups().size(), 1u);
}

TEST_F(VorelPopups, HideClosesTheFirstOfItsExactClassAndCloseAllGoesFromTheLast) {
    handler_->Show(VorelPopupTemplate::Of<PopupA>("Popups/A"), 0);
    handler_->Show(VorelPopupTemplate::Of<PopupAChild>("Popups/AChild"), 0);
    handler_->Show(VorelPopupTemplate::Of<PopupA>("Popups/ASecond"), 0);
    handler_->Show<PopupB>(0);
    EXPECT_FALSE(handler_->Hide<ClosingPopup>());

    EXPECT_TRUE(handler_->Hide<PopupA>());
    EXPECT_EQ(closedNames_, (std::vector<std::string>{engine::di::TypeName<PopupA>()}));
    // The search counts subclasses, so the two found are the second PopupA and the PopupAChild.
    EXPECT_EQ(engine_->Scenes().FindObjectsOfType<PopupA>(true).size(), 2u) << "the other A and the child stay";
    ASSERT_EQ(handler_->ActivePopups().size(), 3u);
    EXPECT_EQ(typeid(*handler_->ActivePopups()[0].Get()), typeid(PopupAChild));

    closedNames_.clear();
    handler_->CloseAllPopups();
    // The list was child, A, B after the first was hidden, so closing from the back gives B, A,
    // child.
    EXPECT_EQ(closedNames_, (std::vector<std::string>{engine::di::TypeName<PopupB>(), engine::di::TypeName<PopupA>(),
                                                      engine::di::TypeName<PopupAChild>()}));
    EXPECT_TRUE(handler_->ActivePopups().empty());
    EXPECT_TRUE(engine_->Scenes().FindObjectsOfType<VorelPopup>(true).empty()) << "destroyed at once";
    EXPECT_EQ(container_.Bus().SubscriptionCount<VorelPopupOnCloseSignal>(), 1u) << "only this test still listens";
    handler_->CloseAllPopups();  // an empty list does nothing
}

TEST_F(VorelPopups, ClosingFromItsOwnButtonInsideTheClickDestroysItAtOnceAndHearsNoMore) {
    ClosingPopup::heardAfterClose = 0;
    handler_->Show<ClosingPopup>(0);
    // A Ref turns false once its popup is destroyed, where a plain pointer would dangle and could
    // not be tested.
    engine::Ref<ClosingPopup> popup = Only<ClosingPopup>();
    ASSERT_TRUE(popup);
    RunFor(0.5);  // started, grown, and the canvas fitted to the screen
    // Taken as a value before the click, since the button can no longer be asked once the finger
    // is up.
    const engine::Vector2 at = popup->closeButton->GetComponent<engine::ui::RectTransform>()->ScreenRect().Center();
    engine_->Input().InjectFingerDown(0, at);
    RunFrames(1);
    EXPECT_TRUE(popup) << "not before the finger is lifted";
    // No frame runs between this call and the checks, so the click and the close have to happen
    // inside it.
    engine_->Input().InjectFingerUp(0, at);
    EXPECT_FALSE(popup) << "gone within the click";
    EXPECT_EQ(ClosingPopup::heardAfterClose, 0) << "its own listeners end with it";
    EXPECT_EQ(closedNames_.size(), 1u);
    EXPECT_TRUE(handler_->ActivePopups().empty());
    RunFrames(2);  // the frame's end frees it; nothing of it is reached afterwards
}

TEST_F(VorelPopups, APopupClosedBeforeItsDelayEndsNeverAppearsAndTheHandlersEndEndsTheWait) {
    handler_->Show(VorelPopupTemplate::Of<PopupA>("Popups/AHidden"), 1.0f);
    // Hide() can find a popup that is still waiting because it is listed from its creation. The
    // 1.5 seconds that follow go past its delay of 1.
    EXPECT_TRUE(handler_->Hide<PopupA>());
    RunFor(1.5);
    EXPECT_EQ(engine_->Scenes().FindObjectOfType<PopupA>(true), nullptr);

    // A wait still running when the framework scope goes ends with it.
    handler_->Show(VorelPopupTemplate::Of<PopupA>("Popups/AHidden"), 1.0f);
    closes_.End();
    container_.Dispose();
    RunFor(1.5);
    // Disposing ends the wait but does not remove the popup: it stays in the scene, still inactive
    // after its delay would have passed.
    PopupA* left = engine_->Scenes().FindObjectOfType<PopupA>(true);
    ASSERT_NE(left, nullptr);
    EXPECT_FALSE(left->GetGameObject().ActiveSelf());
}

}  // namespace
}  // namespace vorel
