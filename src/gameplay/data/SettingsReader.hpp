#pragma once
// SettingsReader / SettingsWriter: the lenient JSON form of the game settings
// records. Keys match field names without regard to case, a missing key leaves
// the field at zero, unknown keys are ignored, enumerations read from their
// number or name, and a field may accept a second key name. Records are the
// ones listed with ENGINE_JSON_RECORD; a field's text option is its second name,
// and a SettingRange option bounds a float field (SettingRange.hpp).

#include <nlohmann/json.hpp>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/json/Record.hpp"
#include "gameplay/contracts/GameEnums.hpp"
#include "gameplay/data/SettingRange.hpp"

namespace vorel {

// Reads one record's fields from one JSON object; see the top of this file.
class SettingsReader {
public:
    // `record` names the record in log lines.
    SettingsReader(const nlohmann::json& object, std::string_view record) : object_(object), record_(record) {}

    // Every listed field of `record`, by the rules above.
    template <class R>
    void ReadRecord(R& record) {
        engine::json::VisitFields<R>([&](const char* name, auto member, const auto&... options) {
            auto& field = record.*member;
            const std::string_view alias = engine::json::SecondName(options...);
            if constexpr (engine::json::kHasOption<SettingRange, decltype(options)...>) {
                static_assert(std::is_same_v<std::remove_cvref_t<decltype(field)>, float>,
                              "a range bounds a float field");
                (*this)(name, field, alias, RangeOf(options...));
            } else {
                (*this)(name, field, alias);
            }
        });
    }

    void operator()(std::string_view name, bool& out, std::string_view alias = {});
    void operator()(std::string_view name, int& out, std::string_view alias = {});
    void operator()(std::string_view name, float& out, std::string_view alias = {});
    // A value outside the range, or no number, gives range.Default (with a warning).
    void operator()(std::string_view name, float& out, std::string_view alias, const SettingRange& range);
    void operator()(std::string_view name, std::vector<int>& out, std::string_view alias = {});
    template <class E>
    requires std::is_enum_v<E>
    void operator()(std::string_view name, E& out, std::string_view alias = {}) {
        const nlohmann::json* v = Find(name, alias);
        if (!v) return;
        int number = 0;
        if (ReadEnum(*v, EnumNames<E>::kNames.data(), EnumNames<E>::kNames.size(), number)) {
            out = static_cast<E>(number);
        } else {
            Mismatch(name);
        }
    }
    // A list of nested records, each read by the same rules.
    template <class R>
    requires(!std::is_enum_v<R>) void operator()(std::string_view name, std::vector<R>& out,
                                                 std::string_view alias = {}) {
        const nlohmann::json* v = Find(name, alias);
        if (!v || v->is_null()) return;
        if (!v->is_array()) {
            Mismatch(name);
            return;
        }
        std::vector<R> items;
        for (const auto& item : *v) {
            R record{};
            if (item.is_object()) {
                SettingsReader(item, record_).ReadRecord(record);
            } else {
                Mismatch(name);
            }
            items.push_back(record);
        }
        out = std::move(items);
    }

private:
    template <class... Options>
    static SettingRange RangeOf(const Options&... options) {
        SettingRange range;
        (
            [&](const auto& option) {
                if constexpr (std::is_same_v<std::remove_cvref_t<decltype(option)>, SettingRange>) range = option;
            }(options),
            ...);
        return range;
    }
    // The value under name (case-insensitive), else under alias; nullptr when neither is there.
    const nlohmann::json* Find(std::string_view name, std::string_view alias) const;
    static bool ReadEnum(const nlohmann::json& v, const std::string_view* names, std::size_t count, int& out);
    void Mismatch(std::string_view name) const;

    const nlohmann::json& object_;
    std::string_view record_;
};

// Writes one record's fields into a JSON object, enumerations as numbers.
class SettingsWriter {
public:
    explicit SettingsWriter(nlohmann::ordered_json& object) : object_(object) {}

    // Every listed field of `record` under its first name.
    template <class R>
    void WriteRecord(const R& record) {
        engine::json::VisitFields<R>(
            [&](const char* name, auto member, const auto&...) { (*this)(name, record.*member); });
    }

    template <class T>
    void operator()(std::string_view name, const T& value) {
        if constexpr (std::is_enum_v<T>) {
            object_[std::string(name)] = static_cast<int>(value);
        } else if constexpr (std::is_arithmetic_v<T>) {
            object_[std::string(name)] = value;
        } else if constexpr (std::is_same_v<T, std::vector<int>>) {
            object_[std::string(name)] = value;
        } else {
            auto list = nlohmann::ordered_json::array();
            for (const auto& item : value) {
                nlohmann::ordered_json nested = nlohmann::ordered_json::object();
                SettingsWriter(nested).WriteRecord(item);
                list.push_back(std::move(nested));
            }
            object_[std::string(name)] = std::move(list);
        }
    }

private:
    nlohmann::ordered_json& object_;
};

// Parses a record from text by the rules above. False (record untouched, error
// logged) when the text is empty, not JSON, or not an object.
template <class R>
bool ParseSettingsRecord(std::string_view text, std::string_view recordName, R& record);
bool ParseSettingsObject(std::string_view text, std::string_view recordName, nlohmann::json& out);

template <class R>
bool ParseSettingsRecord(std::string_view text, std::string_view recordName, R& record) {
    nlohmann::json object;
    if (!ParseSettingsObject(text, recordName, object)) return false;
    R parsed{};
    SettingsReader(object, recordName).ReadRecord(parsed);
    record = std::move(parsed);
    return true;
}

// The JSON text of a record (enumerations as numbers).
template <class R>
std::string SettingsRecordToJson(const R& record) {
    nlohmann::ordered_json object = nlohmann::ordered_json::object();
    SettingsWriter(object).WriteRecord(record);
    return object.dump();
}

}  // namespace vorel
