#pragma once
// ButtonSoundData: whether a button plays a sound on one of its events, and which.

#include <string>
#include <utility>
#include <vector>

namespace vorel {

// One sound choice of a button template.
struct ButtonSoundData {
    bool enable = false;
    std::string clipName;  // a sound name of the sound service

    // The choices offered for clipName when a template is edited: label
    // "<group>/<field>" and the sound name as value, for every name of SoundType.
    static std::vector<std::pair<std::string, std::string>> GetSoundNames();
};

}  // namespace vorel
