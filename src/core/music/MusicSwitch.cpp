/*
 * Reads and writes the music flag through the user preferences on every call, keeping no copy, and
 * announces each write to the listening services.
 */
#include "core/music/MusicSwitch.hpp"

#include <utility>

#include "core/save/IUserPrefs.hpp"
#include "core/save/SaveKeys.hpp"

namespace vorel {

MusicSwitch::MusicSwitch(std::shared_ptr<IUserPrefs> saveService) : saveService_(std::move(saveService)) {}

bool MusicSwitch::IsMusicEnabled() const {
    return saveService_->Get(SaveKeys::kIsMusicEnabled, true);
}

void MusicSwitch::SetIsMusicEnabled(bool value) {
    saveService_->Set(SaveKeys::kIsMusicEnabled, value);
    // Raised after the store, so a listener that reads the flag back gets the new value; there is
    // no check for an unchanged value, so setting the same one again is announced too.
    switched_.Invoke(value);
}

}  // namespace vorel
