#include "engine/audio/AudioDevice.hpp"

#include "engine/audio/detail/AudioBackend.hpp"

namespace engine {

// The backend is shared with the device's sources, so a source that outlives the
// device (a scene torn down after the application) finds a closed, silent backend
// instead of a dangling one.
AudioDevice::AudioDevice(const AudioDeviceOptions& options)
    : backend_(std::make_shared<audio_detail::AudioBackend>(options)) {}

AudioDevice::~AudioDevice() {
    backend_->Close();
}

bool AudioDevice::IsLoopbackSupported() {
    return alcIsExtensionPresent(nullptr, "ALC_SOFT_loopback") == ALC_TRUE;
}

AudioOutput AudioDevice::Output() const {
    return backend_->Output();
}
AudioGroup& AudioDevice::Group(AudioGroupId id) {
    return backend_->Group(id);
}
void AudioDevice::Update(float deltaSeconds, float unscaledDeltaSeconds) {
    backend_->Update(deltaSeconds, unscaledDeltaSeconds);
}
std::vector<float> AudioDevice::Render(int frames) {
    return backend_->Render(frames);
}
int AudioDevice::SampleRate() const {
    return backend_->SampleRate();
}
int AudioDevice::SourcesInUse() const {
    return backend_->SourcesInUse();
}
int AudioDevice::MaxSources() const {
    return backend_->MaxSources();
}

}  // namespace engine
