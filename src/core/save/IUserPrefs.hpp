#pragma once
// IUserPrefs: the game's store of values as compact JSON texts under
// caller-given keys. The typed operations are templates over a small
// text-level virtual surface, which a test double implements.

#include <exception>
#include <string>
#include <string_view>

#include "engine/json/Json.hpp"

namespace vorel {

class IUserPrefs {
public:
    virtual ~IUserPrefs() = default;

    // Writes the JSON text of `value` under `key`. An empty key, or a value
    // with no JSON text (a text that is not UTF-8), stores nothing and is
    // reported; the key keeps its previous value.
    template <class T>
    void Set(std::string_view key, const T& value) {
        if (key.empty()) {
            Report("Set error: Key is null or empty.");
            return;
        }
        std::string text;
        try {
            text = engine::json::ToJsonText(value);
        } catch (const std::exception& error) {
            Report(std::string("Set error: Serialization error. ") + error.what());
            return;
        }
        SetText(key, text);
    }

    // The stored value; when the key is missing or holds an empty text, the
    // default, which is also written back. A text that does not read as T
    // yields the default and is left as it is. An empty key yields the
    // default and touches nothing.
    template <class T>
    T Get(std::string_view key, const T& defaultValue) {
        if (key.empty()) return defaultValue;
        const std::string text = GetText(key);
        if (text.empty()) {
            Set(key, defaultValue);
            return defaultValue;
        }
        T value{};
        return engine::json::TryFromJsonText(text, value) ? value : defaultValue;
    }

    // Whether the store holds the key, of any kind (direct integers too).
    // The type argument is accepted for symmetry with Set and Get, and unused.
    template <class T = void>
    bool Has(std::string_view key) {
        return !key.empty() && HasKey(key);
    }

    // Removes the key, reporting whether it was there. The type argument is unused.
    template <class T = void>
    void Delete(std::string_view key) {
        if (key.empty()) return;
        if (DeleteKey(key)) {
            Report("Key deleted successfully: " + std::string(key));
        } else {
            Report("Key does not exist: " + std::string(key));
        }
    }

    // Removes every key of the store, direct ones included, and forces the
    // store to disk.
    virtual void DeleteSave() = 0;

    // Copies the text under `key` out of the store, for a value its reader
    // could not read: the value's next write replaces it, and the player's data
    // must not go without a trace. Returns where the copy went; empty when no
    // copy was made (the failure is logged). A store with nowhere beside it to
    // put a copy makes none.
    virtual std::string KeepUnreadableText(std::string_view key) {
        (void)key;
        return {};
    }

    // ---- Text-level surface ----
    // The raw text under the key; empty when missing or not a text.
    virtual std::string GetText(std::string_view key) = 0;
    virtual void SetText(std::string_view key, std::string_view jsonText) = 0;
    virtual bool HasKey(std::string_view key) = 0;
    // False when the key was absent.
    virtual bool DeleteKey(std::string_view key) = 0;

protected:
    // One line of the service's log.
    virtual void Report(std::string_view message) = 0;
};

}  // namespace vorel
