// The three feedback messages from their templates: each closes itself on the feedback
// timeline, the text and the emoji are what was set before the appearance, and a toast's wait
// is its one still leg.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "core/art/EmojiType.hpp"
#include "engine/scene/Ref.hpp"
#include "engine/ui/CanvasGroup.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/RectTransform.hpp"
#include "engine/ui/Text.hpp"
#include "ui/feedbacks/EmojiFeedback.hpp"
#include "ui/feedbacks/TextFeedback.hpp"
#include "ui/feedbacks/ToastFeedback.hpp"
#include "ui/standardpopups/PopupWorld.hpp"
#include "ui/widgets/TextController.hpp"

namespace vorel {
namespace {

using testing::PopupWorld;

// Reads the last of the controller's texts. A null controller or an empty list gives a marker
// instead, so a comparison fails with a readable message and back() is not called on an empty
// list.
std::string Shown(const engine::Ref<TextController>& controller) {
    return controller && !controller->Texts().empty() ? controller->Texts().back()->GetText() : "<none>";
}

// Seconds from the appearance to the start of the disappearance, sampling `during` each frame.
double TimeToDisappear(PopupWorld& world, BaseFeedback& feedback, const std::function<void(double)>& during = {}) {
    // A panel is destroyed once it has disappeared, so the predicate tests this reference before
    // it touches the feedback.
    engine::Ref<BaseFeedback> ref(feedback);
    const double start = world.Now();
    feedback.Appear().Forget();
    // Stays -1 if the feedback vanishes or the 10 s limit passes before a disappearance is seen,
    // which fails the callers' time checks.
    double at = -1;
    world.RunUntil(
        [&] {
            if (!ref) return true;
            // Runs before the state check, so the sampler also sees the frame in which the
            // disappearance starts. An empty function is skipped.
            if (during) during(world.Now() - start);
            if (ref->State() == UIState::IsDisappearing) at = world.Now() - start;
            return at >= 0;
        },
        10.0);
    return at;
}

TEST(Feedbacks, EachClosesItselfOnTheFeedbackTimeline) {
    constexpr double kFrame = 1.0 / 60.0;
    {
        SCOPED_TRACE("a text with the defaults");
        PopupWorld world;
        TextFeedback* text = world.panels->Create<TextFeedback>();
        ASSERT_NE(text, nullptr);
        EXPECT_EQ(text->Text(), "Feedback");
        // 0.6 s and then five legs of 1 s make 5.6 s. The state is sampled once per frame, hence
        // the tolerance of two frames.
        EXPECT_NEAR(TimeToDisappear(world, *text), 5.6, 2 * kFrame);
        EXPECT_EQ(Shown(text->textMesh), "Feedback");
    }
    {
        SCOPED_TRACE("an emoji that turns back and shrinks rather than fading");
        PopupWorld world;
        EmojiFeedback* emoji = world.panels->Create<EmojiFeedback>();
        ASSERT_NE(emoji, nullptr);
        emoji->SetHasFadeOnDisappear(false);
        emoji->SetEmoji(EmojiType::PartyFace);
        // Keeps the lowest alpha of all sampled frames, so even a brief fade would show up as a
        // value below 1.
        float alphaSeen = 1;
        // Without the fade, turning back takes 0.5 s and shrinking 0.25 s after the five legs: 5.6
        // + 0.5 + 0.25 = 6.35 s.
        EXPECT_NEAR(TimeToDisappear(world, *emoji,
                                    [&](double) { alphaSeen = std::min(alphaSeen, emoji->GetCanvasGroup()->Alpha()); }),
                    6.35, 2 * kFrame);
        EXPECT_EQ(alphaSeen, 1.0f) << "no fade";
        // The content can still be read here because the run stopped at the start of the
        // disappearance, before the panel is destroyed.
        EXPECT_NEAR(emoji->content->LocalScale().x, 0.0f, 1e-3f) << "shrunk to nothing";
    }
    {
        SCOPED_TRACE("a toast waiting 3 s");
        PopupWorld world;
        ToastFeedback* toast = world.panels->Create<ToastFeedback>();
        ASSERT_NE(toast, nullptr);
        // The setters return the toast itself, so the chain changes this object and not a copy.
        // This must come before the appearance.
        ToastFeedback& same = toast->SetText("Board saved").SetWaitDuration(3);
        EXPECT_EQ(&same, toast) << "chained";
        EXPECT_EQ(Shown(toast->notificationTMP), "Board saved") << "written at once";
        // -1 marks a sample not taken yet, which no real alpha can equal. A toast that closed too
        // early would leave it in place and fail the checks.
        float alphaAt155 = -1, alphaAt215 = -1, angleSeen = 0;
        const double at = TimeToDisappear(world, *toast, [&](double t) {
            // Takes the first frame at or after 1.55 s and then keeps it, as the value is no
            // longer negative.
            if (alphaAt155 < 0 && t >= 1.55) alphaAt155 = toast->GetCanvasGroup()->Alpha();
            if (alphaAt215 < 0 && t >= 2.15) alphaAt215 = toast->GetCanvasGroup()->Alpha();
            // The largest absolute angle catches a tilt in either direction, where a final reading
            // could miss a wobble that had returned to zero.
            angleSeen = std::max(angleSeen, std::abs(toast->content->LocalRotationZ()));
        });
        // The float away starts at 1.6 s and the single leg lasts the 3 s set above, which gives
        // 4.6 s.
        EXPECT_NEAR(at, 4.6, 2 * kFrame);
        EXPECT_FLOAT_EQ(alphaAt155, 1.0f) << "still there before it floats away at 1.6 s";
        EXPECT_NEAR(alphaAt215, 0.0f, 1e-3f) << "faded out by 2.1 s";
        EXPECT_EQ(angleSeen, 0.0f) << "a toast neither tilts nor wobbles";
    }
}

TEST(EmojiFeedback, ShowsThePictureOfItsTypeAndNothingForATypeTheTemplateLacks) {
    PopupWorld world;
    EmojiFeedback* emoji = world.panels->Create<EmojiFeedback>();
    ASSERT_NE(emoji, nullptr);
    ASSERT_EQ(emoji->EmojiSprites().size(), 9u) << "the nine emoji are drawn";
    EXPECT_EQ(emoji->Emoji(), EmojiType::CryingFace) << "the default";
    emoji->SetEmoji(EmojiType::HeartEyes);
    emoji->Appear().Forget();
    world.RunFrames(1);
    // Index 1 is where the template keeps HeartEyes, so reordering its sprite list breaks this
    // line although the lookup goes by type.
    EXPECT_EQ(emoji->image->GetSprite(), emoji->EmojiSprites()[1].emojiSprite);
    EXPECT_TRUE(emoji->image->Enabled());

    EmojiFeedback* lacking = world.panels->Create<EmojiFeedback>();
    ASSERT_NE(lacking, nullptr);
    // The entry is removed before the type is set and the panel appears, so the search for
    // WearyFace finds nothing.
    std::erase_if(lacking->emojiSprites, [](const auto& d) { return d.type == EmojiType::WearyFace; });
    lacking->SetEmoji(EmojiType::WearyFace);
    lacking->Appear().Forget();
    world.RunFrames(1);
    EXPECT_FALSE(lacking->image->GetSprite().IsValid());
    EXPECT_FALSE(lacking->image->Enabled()) << "an empty image, not a blank rectangle";
}

}  // namespace
}  // namespace vorel
