#pragma once
// IExperienceService: what the board asks of the experience feature: its record is
// restored and stored with the Classic board.

namespace vorel {

class IExperienceService {
public:
    virtual ~IExperienceService() = default;
    // Reads the stored experience record (a new one when nothing is stored) and reports it.
    virtual void Load() = 0;
    // Stores the current experience record.
    virtual void Save() = 0;
};

}  // namespace vorel
