#pragma once
// DayOfMouthText: shows the day of the month of today's UTC date, as a plain number (7, 23)
// through the TextController on its object, each time it becomes active.

#include <chrono>
#include <string>

#include "core/injection/Injectable.hpp"
#include "engine/scene/Component.hpp"
#include "engine/scene/Ref.hpp"

namespace engine {
class WallClock;
}

namespace vorel {

class TextController;

// A date label.
class DayOfMouthText final : public engine::Component, public Injectable<DayOfMouthText> {
public:
    // The date comes from the engine's wall clock, so a set clock (tests, --now) moves the label.
    void Construct(engine::WallClock& clock) { clock_ = &clock; }
    // The label for a date.
    static std::string Format(std::chrono::year_month_day date);
    // The TextController on this object, looked up on first use.
    TextController* Text();

protected:
    void OnEnable() override;

private:
    engine::Ref<TextController> cashedText_;
    const engine::WallClock* clock_ = nullptr;
};

}  // namespace vorel

VOREL_INJECTABLE_EXTERN(vorel::DayOfMouthText)
