#include "gameplay/levels/LevelService.hpp"

#include "core/save/IUserPrefs.hpp"
#include "core/save/SaveKeys.hpp"

namespace vorel {

LevelService::LevelService(IUserPrefs& saveService) : saveService_(saveService) {}

int LevelService::CurrentLevelNumber() const {
    return saveService_.Get(SaveKeys::kCurrentLevelNumber, 0);
}

}  // namespace vorel
