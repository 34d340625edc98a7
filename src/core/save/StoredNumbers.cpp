#include "core/save/StoredNumbers.hpp"

#include <cmath>
#include <string>

#include "core/helpers/Saturating.hpp"
#include "core/save/IUserPrefs.hpp"
#include "engine/core/Log.hpp"

namespace vorel {

namespace {

// The stored value when it reads as T and passes `fits`; else the default, stored, with a warning.
template <class T, class Fits>
T GetStoredInRange(IUserPrefs& store, std::string_view key, T defaultValue, const char* what, Fits fits) {
    const std::string text = store.GetText(key);
    if (text.empty()) return store.Get(key, defaultValue);
    T value{};
    if (engine::json::TryFromJsonText(text, value) && fits(value)) return value;
    engine::Log::Warning("IUserPrefs: the value stored under " + std::string(key) + " is not " + what +
                         "; read as its default " + engine::json::ToJsonText(defaultValue));
    store.Set(key, defaultValue);
    return defaultValue;
}

}  // namespace

int GetStoredCount(IUserPrefs& store, std::string_view key, int defaultValue) {
    return GetStoredInRange(store, key, defaultValue, "a whole number from 0 to 2147483647",
                            [](int value) { return value >= 0; });
}

int AddToStoredCount(IUserPrefs& store, std::string_view key, int amount, int defaultValue) {
    const int count = SaturatingAdd(GetStoredCount(store, key, defaultValue), amount);
    store.Set(key, count);
    return count;
}

float GetStoredSeconds(IUserPrefs& store, std::string_view key, float defaultValue) {
    return GetStoredInRange(store, key, defaultValue, "a time from 0 to 2147483647 seconds", [](float value) {
        // Written so that NaN fails it too; 2^31 itself is a float, the first one past the int range.
        return value >= 0.0f && value < 2147483648.0f;
    });
}

}  // namespace vorel
