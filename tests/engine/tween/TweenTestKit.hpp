#pragma once
// Shared by the tween tests: a current manager for the test's life, a warning
// recorder, and a value the tweens drive.

#include <string>
#include <vector>

#include "engine/core/Log.hpp"
#include "engine/tween/Tween.hpp"
#include "engine/tween/TweenManager.hpp"

namespace tweentest {

// A manager made current for the test; Step advances both clocks alike.
class Tweens {
public:
    Tweens() { engine::tween::TweenManager::SetCurrent(&manager); }
    ~Tweens() { engine::tween::TweenManager::SetCurrent(nullptr); }

    void Step(float dt) { manager.Update(dt, dt); }
    void Steps(int n, float dt) {
        for (int i = 0; i < n; ++i) Step(dt);
    }

    engine::tween::TweenManager manager{/*seed*/ 1};
};

// Lines logged at warning level or above while it lives.
class Warnings {
public:
    Warnings() {
        engine::Log::SetStderr(false);
        engine::Log::SetSink([this](engine::LogLevel level, std::string_view line) {
            if (level >= engine::LogLevel::Warning) lines.emplace_back(line);
        });
    }
    ~Warnings() {
        engine::Log::SetSink(nullptr);
        engine::Log::SetStderr(true);
    }
    std::vector<std::string> lines;
};

// A float tween on a plain variable.
inline engine::tween::TweenHandle TweenFloat(float& value, float end, float duration) {
    return engine::tween::To([&value] { return value; }, [&value](float v) { value = v; }, end, duration);
}

}  // namespace tweentest
