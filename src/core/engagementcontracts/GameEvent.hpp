#pragma once
// The analytics records of a level: how it started and ended, the progression record the
// analytics back-ends receive, and the level's own GameEvent.

#include <cstdint>
#include <optional>
#include <string>

#include "core/engagementcontracts/AnalyticsParameters.hpp"

namespace vorel {

enum class StartType : std::int32_t { First = 0, Retry = 1, Continue = 2 };
enum class EndType : std::int32_t { Success = 0, Fail = 1, Quit = 2, Skip = 3 };
// The progression back-end's kinds of progression event.
enum class ProgressionType : std::int32_t { Undefined = 0, Start = 1, Complete = 2, Fail = 3 };

// One progression event as the progression analytics back-end takes it.
struct ProgressionEvent {
    std::string Progression01;
    std::string Progression02;
    vorel::ProgressionType ProgressionType = vorel::ProgressionType::Undefined;
    std::optional<double> Duration;  // seconds
    std::optional<int> Attempt;
    AnalyticsParameters EventParams;
};

// A progression event of one level.
struct GameEvent : ProgressionEvent {
    int LevelIndex = 0;
    std::string LevelId;
};

}  // namespace vorel
