// bench-deps: engine_task
// Cost of one frame in which 10,000 waiting routines are each resumed once and
// wait again (as 10,000 per-object routines doing `co_await NextFrame()`).

#include "engine/task/Tasks.hpp"

#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

namespace {

constexpr int kTasks = 10000;

engine::Task<> EveryFrame(std::shared_ptr<long> counter) {
    for (;;) {
        co_await engine::NextFrame();
        ++*counter;
    }
}

engine::Task<> EveryYield(std::shared_ptr<long> counter) {
    for (;;) {
        co_await engine::Yield(engine::FramePoint::Update);
        ++*counter;
    }
}

template <engine::Task<> (*Routine)(std::shared_ptr<long>)>
void ResumeWaitingTasks(benchmark::State& state) {
    engine::Scheduler scheduler;
    engine::Scheduler::SetCurrent(&scheduler);
    engine::SchedulerTime time;
    auto counter = std::make_shared<long>(0);
    std::vector<engine::Task<>> tasks;
    tasks.reserve(kTasks);
    for (int i = 0; i < kTasks; ++i) tasks.push_back(Routine(counter));
    for (auto _ : state) {
        ++time.FrameCount;
        time.ScaledTime += 1.0 / 60.0;
        scheduler.SetTime(time);
        scheduler.Run(engine::FramePoint::Update);
    }
    benchmark::DoNotOptimize(*counter);
    state.SetItemsProcessed(state.iterations() * kTasks);
    tasks.clear();
    engine::Scheduler::SetCurrent(nullptr);
}

// NextFrame is itself a task (one frame allocated per wait); Yield likewise.
BENCHMARK(ResumeWaitingTasks<EveryFrame>)->Name("Resume10kTasks/NextFrame")->Unit(benchmark::kMicrosecond);
BENCHMARK(ResumeWaitingTasks<EveryYield>)->Name("Resume10kTasks/Yield")->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
