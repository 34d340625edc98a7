#pragma once
// IScoreManager: the read-only contract of the Classic, daily and PvP score managers.

namespace vorel {

class IScoreManager {
public:
    virtual ~IScoreManager() = default;
    virtual int CurrentScore() const = 0;
    virtual int HighScore() const = 0;
    virtual bool IsHighScoreBroke() const = 0;
};

}  // namespace vorel
