#pragma once
// IExperienceService: what the board asks of the experience feature: its record is
// restored and stored with the Classic board.

namespace vorel {

class IExperienceService {
public:
    virtual ~IExperienceService() = default;
    // Reads the stored experience record (a new one when nothing is stored) and reports it.
    virtual void Load() = 0;
    // Stores the current experience record; before one was read, nothing (a stored one stays).
    virtual void Save() = 0;
};

}  // namespace vorel
