#pragma once
// DayOfMouthText: shows the day of the month of today's UTC date, as a plain number (7, 23)
// through the TextController on its object, each time it becomes active.

#include <chrono>
#include <string>

#include "engine/scene/Component.hpp"
#include "engine/scene/Ref.hpp"

namespace vorel {

class TextController;

// A date label.
class DayOfMouthText final : public engine::Component {
public:
    // The label for a date.
    static std::string Format(std::chrono::year_month_day date);
    // The TextController on this object, looked up on first use.
    TextController* Text();

protected:
    void OnEnable() override;

private:
    engine::Ref<TextController> cashedText_;
};

}  // namespace vorel
