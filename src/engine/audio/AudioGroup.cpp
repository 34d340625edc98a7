#include "engine/audio/AudioGroup.hpp"

#include <algorithm>

namespace engine {

namespace {
// Frame deltas summed in floating point miss an exact total by a rounding error;
// without this slack a 2 s fade at 60 fps would end one frame late.
constexpr double kFadeEndSlack = 1e-6;
}  // namespace

AudioGroup::AudioGroup(AudioGroupId id, std::function<void()> onChange) : id_(id), onChange_(std::move(onChange)) {}

void AudioGroup::SetVolume(float volume) {
    fading_ = false;
    Apply(volume);
}

void AudioGroup::FadeTo(float volume, float seconds, FadeClock clock) {
    volume = std::clamp(volume, 0.0f, 1.0f);
    if (!(seconds > 0)) {
        SetVolume(volume);
        return;
    }
    fading_ = true;
    clock_ = clock;
    from_ = volume_;
    to_ = volume;
    elapsed_ = 0;
    duration_ = seconds;
}

void AudioGroup::Advance(double scaledDelta, double unscaledDelta) {
    if (!fading_) return;
    elapsed_ += std::max(0.0, clock_ == FadeClock::Scaled ? scaledDelta : unscaledDelta);
    if (elapsed_ >= duration_ - kFadeEndSlack) {
        fading_ = false;
        Apply(to_);
        return;
    }
    Apply(static_cast<float>(from_ + (to_ - from_) * (elapsed_ / duration_)));
}

void AudioGroup::Apply(float volume) {
    volume = std::clamp(volume, 0.0f, 1.0f);
    if (volume == volume_) return;
    volume_ = volume;
    if (onChange_) onChange_();
}

}  // namespace engine
