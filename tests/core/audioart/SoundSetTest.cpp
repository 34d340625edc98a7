// The game's sound design: every effect is clean and distinct, every loop seamless.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <set>
#include <span>
#include <string>

#include "core/audioart/SoundSet.hpp"
#include "engine/audio/AudioTestSupport.hpp"
#include "engine/audio/Synth.hpp"

namespace {

using namespace audio_test;
using engine::Synth;

// Making the set takes a moment; both tests read the same one.
const vorel::SoundSet& TheSet() {
    static const auto set = vorel::SoundSet::Make();
    return set;
}

TEST(SoundSet, EffectsAreDistinctCleanAndStartAndEndInSilence) {
    const auto& set = TheSet();
    std::set<std::string> names;
    std::set<std::size_t> lengths;
    for (const char* name : {"merge", "drop", "pop", "click", "coin", "win", "fail", "swoosh", "tick"}) {
        SCOPED_TRACE(name);
        auto clip = set.Effect(name);
        ASSERT_NE(clip, nullptr);
        EXPECT_EQ(clip->Name(), name);
        auto s = clip->Samples();
        ASSERT_GT(s.size(), 100u);
        EXPECT_LE(Peak(s), Synth::kPeak + 1e-4f);
        EXPECT_GT(Peak(s), 0.05f);  // audible
        // A clip that starts or stops away from zero clicks.
        EXPECT_LT(std::abs(s.front()), 0.02f);
        EXPECT_LT(std::abs(s.back()), 0.02f);
        EXPECT_LT(clip->Length(), 1.5f);  // effects are short
        lengths.insert(s.size());
    }
    EXPECT_EQ(set.Effects().size(), 9u);
    EXPECT_GE(lengths.size(), 8u);  // not one sound under many names
    EXPECT_EQ(set.Effect("nothing"), nullptr);
}

TEST(SoundSet, MusicLoopsRepeatWithoutASeam) {
    const auto& set = TheSet();
    ASSERT_EQ(set.MusicLoops().size(), 3u);
    std::set<std::size_t> lengths;
    for (const auto& loop : set.MusicLoops()) {
        SCOPED_TRACE(loop->Name());
        auto s = loop->Samples();
        EXPECT_GT(loop->Length(), 8.0f);
        EXPECT_LE(Peak(s), 0.7f + 1e-4f);
        EXPECT_GT(Rms(s), 0.02f);
        // The jump from the last sample to the first is no bigger than steps inside the loop.
        float largestStep = 0;
        for (std::size_t i = 1; i < s.size(); ++i) largestStep = std::max(largestStep, std::abs(s[i] - s[i - 1]));
        EXPECT_LE(std::abs(s.front() - s.back()), largestStep);
        EXPECT_LT(std::abs(s.front() - s.back()), 0.05f);
        lengths.insert(s.size());
    }
    EXPECT_EQ(lengths.size(), 3u);
}

}  // namespace
