#include "ui/buttons/ButtonSoundData.hpp"

#include "core/sound/SoundType.hpp"

namespace vorel {

std::vector<std::pair<std::string, std::string>> ButtonSoundData::GetSoundNames() {
    std::vector<std::pair<std::string, std::string>> names;
    // The field names equal the sound names in every group, so the label repeats the value.
    for (auto name : SoundType::Common::All) names.emplace_back("Common/" + std::string(name), std::string(name));
    for (auto name : SoundType::Game::All) names.emplace_back("Game/" + std::string(name), std::string(name));
    return names;
}

}  // namespace vorel
