#pragma once
// LevelService: the level in play. Until the level sets come it keeps only the
// stored level number, which the level indicator shows.

namespace vorel {

class IUserPrefs;

class LevelService final {
public:
    explicit LevelService(IUserPrefs& saveService);

    // The stored number of the level in play, counted from 0 (0 when none is stored).
    int CurrentLevelNumber() const;

private:
    IUserPrefs& saveService_;
};

}  // namespace vorel
