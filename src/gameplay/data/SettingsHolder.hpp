#pragma once
// The nine settings holders of GameDataSO: each keeps its parsed record and
// the JSON text its writer last produced.

#include <string>
#include <string_view>

#include "engine/physics/PhysicsShape.hpp"
#include "gameplay/data/SettingsData.hpp"
#include "gameplay/data/SettingsReader.hpp"

namespace vorel {

// A parsed settings record with its parse and write operations.
template <class R>
class SettingsHolder {
public:
    using Record = R;

    const R& Data() const { return data_; }
    R& Data() { return data_; }

    // Replaces the record with the one read from json. An empty or malformed
    // text keeps the previous record (the failure is logged); returns whether
    // the text was taken.
    bool ParseJson(std::string_view json) { return ParseSettingsRecord(json, Name(), data_); }
    // Writes the record as JSON into jsonFormat (an authoring aid).
    void GetJson() { jsonFormat = SettingsRecordToJson(data_); }

    std::string jsonFormat;

protected:
    virtual std::string_view Name() const = 0;
    ~SettingsHolder() = default;
    R data_{};
};

class RigidbodySettings final : public SettingsHolder<RigidbodyData> {
public:
    // Surface of rigid pieces (an asset value, not part of the text).
    engine::PhysicsMaterial RigidbodyGamePieceMaterial{0.5f, 0.1f};

private:
    std::string_view Name() const override { return "RigidbodySettings"; }
};

// Its record is the public member themeData, changed at run time by the board and the theme shop.
class ThemeSettings final {
public:
    ThemeData themeData;
    std::string jsonFormat;
    bool ParseJson(std::string_view json) { return ParseSettingsRecord(json, "ThemeSettings", themeData); }
    void GetJson() { jsonFormat = SettingsRecordToJson(themeData); }
};

#define VOREL_SETTINGS_HOLDER_(Holder, Rec)                        \
    class Holder final : public SettingsHolder<Rec> {              \
    private:                                                       \
        std::string_view Name() const override { return #Holder; } \
    };

VOREL_SETTINGS_HOLDER_(ShakeSettings, ShakeData)
VOREL_SETTINGS_HOLDER_(GameSettings, GameSettingsData)
VOREL_SETTINGS_HOLDER_(JointSettings, JointSettingsData)
VOREL_SETTINGS_HOLDER_(PvpSettings, PvpData)
VOREL_SETTINGS_HOLDER_(SpecialSettings, SpecialData)
VOREL_SETTINGS_HOLDER_(ExperienceSettings, ExperienceData)
VOREL_SETTINGS_HOLDER_(HeadStartSettings, HeadStartData)

#undef VOREL_SETTINGS_HOLDER_

}  // namespace vorel
