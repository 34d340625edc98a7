#pragma once
// SaveService: IUserPrefs on the engine's PlayerPrefs, logging to the
// engine's information log under its fixed prefix.

#include <string_view>

#include "core/save/IUserPrefs.hpp"

namespace engine {
class PlayerPrefs;
}

namespace vorel {

class SaveService final : public IUserPrefs {
public:
    explicit SaveService(engine::PlayerPrefs& prefs);

    void DeleteSave() override;
    // Into <key>.unreadable-<UTC time>.json beside the store's file, owner-only, as
    // the store's unreadable files are kept beside it.
    std::string KeepUnreadableText(std::string_view key) override;

    std::string GetText(std::string_view key) override;
    void SetText(std::string_view key, std::string_view jsonText) override;
    bool HasKey(std::string_view key) override;
    bool DeleteKey(std::string_view key) override;

protected:
    void Report(std::string_view message) override;

private:
    static constexpr std::string_view kTag = "VorelGames.SaveSystem.SaveService";

    // Not forced to disk after each change: the store's own debounce and its
    // flush at pause and quit write it.
    engine::PlayerPrefs& prefs_;
};

}  // namespace vorel
