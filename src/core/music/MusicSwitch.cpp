#include "core/music/MusicSwitch.hpp"

#include <algorithm>

#include "core/music/MusicService.hpp"
#include "core/save/IUserPrefs.hpp"
#include "core/save/SaveKeys.hpp"

namespace vorel {

MusicSwitch::MusicSwitch(std::shared_ptr<IUserPrefs> saveService) : saveService_(std::move(saveService)) {}

bool MusicSwitch::IsMusicEnabled() const {
    return saveService_->Get(SaveKeys::kIsMusicEnabled, true);
}

void MusicSwitch::SetIsMusicEnabled(bool value) {
    saveService_->Set(SaveKeys::kIsMusicEnabled, value);
    // A copy: a listener may make or drop a service while it hears the change.
    const std::vector<MusicService*> services = services_;
    for (MusicService* service : services) {
        if (std::find(services_.begin(), services_.end(), service) != services_.end()) service->OnSwitched(value);
    }
}

void MusicSwitch::Attach(MusicService& service) {
    services_.push_back(&service);
}

void MusicSwitch::Detach(MusicService& service) {
    std::erase(services_, &service);
}

}  // namespace vorel
