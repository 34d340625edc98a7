#pragma once
// MemoryPrefs: the game's store (IUserPrefs) over a map of JSON texts, for
// services tested without the engine's PlayerPrefs. `texts` is public so a test
// can read or seed what is stored; the service's report lines are dropped.

#include <map>
#include <string>
#include <string_view>

#include "core/save/IUserPrefs.hpp"

namespace vorel::testing {

class MemoryPrefs final : public IUserPrefs {
public:
    void DeleteSave() override { texts.clear(); }
    std::string GetText(std::string_view key) override {
        auto at = texts.find(std::string(key));
        return at == texts.end() ? std::string() : at->second;
    }
    void SetText(std::string_view key, std::string_view jsonText) override { texts[std::string(key)] = jsonText; }
    bool HasKey(std::string_view key) override { return texts.count(std::string(key)) > 0; }
    bool DeleteKey(std::string_view key) override { return texts.erase(std::string(key)) > 0; }

    std::map<std::string, std::string> texts;

protected:
    void Report(std::string_view) override {}
};

}  // namespace vorel::testing
