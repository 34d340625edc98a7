#pragma once
// TimerText: writes "<prefix> <time left>" through the TextController on its
// object: "01h:30m" from an hour on, "59m:59s" below.

#include <optional>
#include <string>

#include "engine/scene/Component.hpp"
#include "engine/scene/Ref.hpp"

namespace vorel {

class TextController;

// A countdown label.
class TimerText final : public engine::Component {
public:
    static constexpr float kHourSeconds = 3600;

    // The label for the prefix and seconds; without seconds, the prefix and a blank.
    static std::string Format(const std::string& prefix, std::optional<float> seconds);
    void SetText(const std::string& prefix, std::optional<float> seconds = std::nullopt);
    // The TextController on this object, looked up on first use.
    TextController* Text();

private:
    engine::Ref<TextController> cashedText_;
};

}  // namespace vorel
