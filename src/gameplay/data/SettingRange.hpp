#pragma once
// SettingRange: an option of a settings record's field (see SettingsData.hpp):
//   ENGINE_JSON_RECORD(GameSettingsData, (ScaleFactor, SettingRange{0.1, 4, 1}), ...)
// The settings texts come from outside (the shipped file, then the remote
// configuration), and a tuning value far out of its range stops the physics
// engine (a piece scaled by 1e20 has no finite inertia) or the game. A value
// the text gives outside [Min, Max], or that is no number, is read as Default,
// the built-in value, with a warning naming the key; a missing key still
// leaves the field at zero, as for every field.

namespace vorel {

struct SettingRange {
    double Min = 0;
    double Max = 0;
    double Default = 0;
};

}  // namespace vorel
