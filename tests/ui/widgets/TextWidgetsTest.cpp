/*
 * Exercises the text widgets and the fading tool on UI objects built in a fresh UiWorld for each
 * test. The text tests put a TextController on the root of an outlined label, call it directly or
 * through a timer or date component on the same object, then read the result back from the label's
 * texts. Activation matters here: it is when the controller collects its texts and when the date
 * components write. The fade test moves time forward with world.Run and compares the group's alpha
 * between steps.
 */
#include <gtest/gtest.h>

#include <chrono>

#include "engine/app/Time.hpp"
#include "engine/app/WallClock.hpp"
#include "engine/di/Container.hpp"
#include "engine/di/SignalBus.hpp"
#include "engine/ui/CanvasGroup.hpp"
#include "engine/ui/Text.hpp"
#include "ui/buttons/UiTestWorld.hpp"
#include "ui/widgets/DayOfMouthText.hpp"
#include "ui/widgets/HideTool.hpp"
#include "ui/widgets/MonthName.hpp"
#include "ui/widgets/MonthText.hpp"
#include "ui/widgets/TextController.hpp"
#include "ui/widgets/TimerText.hpp"

namespace {

using namespace std::chrono;

TEST(TextController, WritesTextAndSizeToEveryTextOfTheOutlinedPair) {
    uitest::UiWorld world;
    auto label = uitest::MakeLabel(world, "Score");
    auto& controller = label.root->AddComponent<vorel::TextController>();
    controller.SetText("1,250");
    // The size is rounded, not cut: 63.6 must arrive as 64, where truncation would give 63.
    controller.SetSize(63.6f);
    for (auto* t : {label.outline, label.label}) {
        EXPECT_EQ(t->GetText(), "1,250");
        EXPECT_EQ(t->FontSize(), 64);
    }
    EXPECT_EQ(controller.GetOutlineText(), label.outline);
    EXPECT_EQ(controller.GetChildText(), label.label);

    // A text added later is seen only after the controller is activated again; inactive ones never.
    auto& extra = world.MakeUi("Extra", &label.root->GetTransform()).AddComponent<engine::ui::Text>();
    auto& hidden = world.MakeUi("Hidden", &label.root->GetTransform());
    hidden.AddComponent<engine::ui::Text>();
    // Switched off before the next activation of the root, so this text must stay out of the list
    // collected then.
    hidden.SetActive(false);
    controller.SetText("A");
    EXPECT_EQ(extra.GetText(), "");
    label.root->SetActive(false);
    label.root->SetActive(true);
    controller.SetText("B");
    EXPECT_EQ(extra.GetText(), "B");
    // Outline, label and the extra text make three; a fourth would mean the hidden one was
    // collected.
    EXPECT_EQ(controller.Texts().size(), 3u);

    // Without texts the accessors answer none instead of failing.
    auto& empty = world.MakeUi("Empty").AddComponent<vorel::TextController>();
    EXPECT_EQ(empty.GetOutlineText(), nullptr);
    EXPECT_EQ(empty.GetChildText(), nullptr);
    empty.SetText("ignored");
}

TEST(TimerText, FormatsHoursFromAnHourOnAndMinutesBelow) {
    struct Case {
        std::optional<float> seconds;
        const char* expected;
    };
    // 3599 is 59 * 60 + 59, the last value in minutes and seconds; 3600 switches to hours and
    // minutes. 90061 is 25 * 3600 + 60 + 1, so hours run past 24 instead of wrapping and the odd
    // second is dropped. No value leaves the prefix and its space.
    const Case cases[] = {
        {3599.f, "Ends in 59m:59s"}, {3600.f, "Ends in 01h:00m"}, {5400.f, "Ends in 01h:30m"},
        {0.f, "Ends in 00m:00s"},    {65.f, "Ends in 01m:05s"},   {90061.f, "Ends in 25h:01m"},
        {std::nullopt, "Ends in "},
    };
    uitest::UiWorld world;
    auto label = uitest::MakeLabel(world, "Timer");
    label.root->AddComponent<vorel::TextController>();
    auto& timer = label.root->AddComponent<vorel::TimerText>();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.expected);
        timer.SetText("Ends in", c.seconds);
        EXPECT_EQ(label.outline->GetText(), c.expected);
        EXPECT_EQ(label.label->GetText(), c.expected);
    }
}

TEST(DateTexts, ShowTheDayAndTheUpperCaseMonth) {
    struct Case {
        year_month_day date;
        const char* day;
        const char* month;
    };
    // The day carries no leading zero, and 29 February needs a leap year to be a valid date.
    const Case cases[] = {
        {2024y / January / 7d, "7", "JAN"},
        {2023y / December / 23d, "23", "DEC"},
        {2024y / February / 29d, "29", "FEB"},
        {2025y / May / 1d, "1", "MAY"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.month);
        EXPECT_EQ(vorel::DayOfMouthText::Format(c.date), c.day);
        EXPECT_EQ(vorel::MonthText::Format(c.date), c.month);
    }
    EXPECT_EQ(vorel::MonthName::GetMonthShortName(1), "Jan");
    EXPECT_EQ(vorel::MonthName::GetMonthShortName(12), "Dec");
    // Months count from 1, so 0 and 13 lie just outside the range and give an empty name.
    EXPECT_EQ(vorel::MonthName::GetMonthShortName(0), "");
    EXPECT_EQ(vorel::MonthName::GetMonthShortName(13), "");

    // On activation each writes today's UTC date from the engine's wall clock through its controller.
    uitest::UiWorld world;
    engine::Time time;
    engine::WallClock clock(time, /*headless*/ true, std::nullopt);
    engine::di::Container container;
    container.Bind<engine::WallClock>().FromInstance(clock);
    auto dayLabel = uitest::MakeLabel(world, "Day");
    // The root is off while components are added, so that activation, which reads the clock, comes
    // after Inject and clock.Set.
    dayLabel.root->SetActive(false);
    dayLabel.root->AddComponent<vorel::TextController>();
    container.Inject(dayLabel.root->AddComponent<vorel::DayOfMouthText>());
    auto monthLabel = uitest::MakeLabel(world, "Month");
    monthLabel.root->SetActive(false);
    monthLabel.root->AddComponent<vorel::TextController>();
    container.Inject(monthLabel.root->AddComponent<vorel::MonthText>());
    // An hour before midnight UTC: a conversion to a zone ahead of UTC would already show the
    // 10th.
    clock.Set(sys_days{year{2026} / 7 / 9} + hours{23});
    dayLabel.root->SetActive(true);
    monthLabel.root->SetActive(true);
    EXPECT_EQ(dayLabel.label->GetText(), "9");
    EXPECT_EQ(monthLabel.label->GetText(), "JUL");
}

TEST(HideTool, PressFadesOutAndReleaseFadesBackFromWhereItIs) {
    uitest::UiWorld world;
    auto& go = world.MakeUi("Board");
    auto& group = go.AddComponent<engine::ui::CanvasGroup>();
    auto& tool = go.AddComponent<vorel::HideTool>();
    tool.SetCanvasGroup(&group);
    engine::ui::PointerEventData pointer;
    tool.OnPointerDown(pointer);
    world.Run(0.4);
    EXPECT_FLOAT_EQ(group.Alpha(), 0);
    tool.OnPointerUp(pointer);
    // Half the time of the other runs, to stop the fade-in while alpha is still strictly between 0
    // and 1.
    world.Run(0.2);
    const float midway = group.Alpha();
    EXPECT_GT(midway, 0);
    EXPECT_LT(midway, 1);
    tool.OnPointerDown(pointer);  // pressed again: the fade-in stops, the fade-out starts from here
    // The step is tiny on purpose: a fade-out that restarted from full alpha, or a fade-in still
    // running, would leave alpha above midway.
    world.Run(0.01);
    EXPECT_LT(group.Alpha(), midway);
    world.Run(0.4);
    EXPECT_FLOAT_EQ(group.Alpha(), 0);
}

}  // namespace
