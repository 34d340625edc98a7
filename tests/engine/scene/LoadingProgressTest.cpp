#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engine/scene/LoadingProgress.hpp"

namespace {

using engine::HookHandle;
using engine::LoadingProgress;

// A loading screen's bar: listens while it lives.
struct Bar {
    explicit Bar(LoadingProgress& progress)
        : listening(progress.AddListener([this](float value) { seen.push_back(value); })) {}
    std::vector<float> seen;
    HookHandle listening;
};

TEST(LoadingProgress, ReportsReachListenersAtOnceAsGiven) {
    LoadingProgress progress;
    EXPECT_EQ(progress.Value(), 0.0f);
    std::vector<int> order;
    HookHandle a = progress.AddListener([&](float) { order.push_back(1); });
    Bar bar(progress);
    HookHandle b = progress.AddListener([&](float) { order.push_back(2); });

    engine::IProgress<float>& reporter = progress;
    for (float value : {0.3f, 0.6f, 1.5f, -0.25f}) reporter.Report(value);
    // Out-of-range values are the listener's to clamp: a bar maps 1.5 to its own top.
    EXPECT_EQ(bar.seen, (std::vector<float>{0.3f, 0.6f, 1.5f, -0.25f}));
    EXPECT_EQ(progress.Value(), -0.25f);
    EXPECT_EQ(order, (std::vector<int>{1, 2, 1, 2, 1, 2, 1, 2}));
}

TEST(LoadingProgress, AGoneListenerIsNeverCalled) {
    LoadingProgress progress;
    auto bar = std::make_unique<Bar>(progress);
    std::vector<float> other;
    HookHandle removedDuringReport;
    HookHandle first = progress.AddListener([&](float) { removedDuringReport.Reset(); });
    removedDuringReport = progress.AddListener([&](float v) { other.push_back(v); });

    progress.Report(0.4f);
    EXPECT_TRUE(other.empty());  // removed by an earlier listener of the same report
    EXPECT_EQ(bar->seen, (std::vector<float>{0.4f}));
    bar.reset();
    progress.Report(0.5f);  // would write into the freed bar if it were still listening
    EXPECT_EQ(progress.ListenerCount(), 1);

    // The reporter may go first (a restarted handler): the handle then ends nothing.
    HookHandle outlives;
    {
        LoadingProgress shortLived;
        outlives = shortLived.AddListener([](float) {});
    }
    EXPECT_FALSE(outlives.IsActive());
    outlives.Reset();
}

}  // namespace
