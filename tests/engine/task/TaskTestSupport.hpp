#pragma once
// A bare frame loop around a Scheduler (no Application), and a log recorder.

#include <string>
#include <vector>

#include "engine/core/Log.hpp"
#include "engine/task/Scheduler.hpp"

namespace tasktest {

// Feeds the scheduler 1/60 s frames, running the points in frame order.
class Loop {
public:
    static constexpr double kFrame = 1.0 / 60.0;

    Loop() { engine::Scheduler::SetCurrent(&scheduler); }
    ~Loop() { engine::Scheduler::SetCurrent(nullptr); }

    void Frame() {
        ++time.FrameCount;
        time.ScaledTime += kFrame * timeScale;
        time.UnscaledTime += kFrame;
        time.Realtime += kFrame;
        scheduler.SetTime(time);
        for (auto point : {engine::FramePoint::FixedUpdate, engine::FramePoint::Update, engine::FramePoint::LateUpdate,
                           engine::FramePoint::EndOfFrame}) {
            scheduler.Run(point);
        }
    }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) Frame();
    }

    engine::Scheduler scheduler;
    engine::SchedulerTime time;
    double timeScale = 1.0;
};

// Records error lines for the life of the object.
class ErrorLog {
public:
    ErrorLog() {
        engine::Log::SetStderr(false);
        engine::Log::SetSink([this](engine::LogLevel level, std::string_view line) {
            if (level == engine::LogLevel::Error) errors.emplace_back(line);
        });
    }
    ~ErrorLog() {
        engine::Log::SetSink(nullptr);
        engine::Log::SetStderr(true);
    }
    std::vector<std::string> errors;
};

}  // namespace tasktest
