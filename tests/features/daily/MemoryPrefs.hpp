/*
 * Holds each preference as text in a map that lives and dies with the object, so a new instance
 * starts with no keys.
 */
#pragma once
// MemoryPrefs: IUserPrefs over a map, for services tested without the engine.

#include <map>
#include <string>
#include <string_view>

#include "core/save/IUserPrefs.hpp"

namespace vorel::testing {

class MemoryPrefs final : public IUserPrefs {
public:
    void DeleteSave() override { values_.clear(); }
    // A missing key reads as an empty string, the same as a stored empty text; HasKey tells the
    // two apart.
    std::string GetText(std::string_view key) override {
        auto at = values_.find(std::string(key));
        return at == values_.end() ? std::string() : at->second;
    }
    void SetText(std::string_view key, std::string_view text) override { values_[std::string(key)] = text; }
    bool HasKey(std::string_view key) override { return values_.count(std::string(key)) > 0; }
    bool DeleteKey(std::string_view key) override { return values_.erase(std::string(key)) > 0; }

protected:
    void Report(std::string_view) override {}

private:
    std::map<std::string, std::string> values_;
};

}  // namespace vorel::testing
