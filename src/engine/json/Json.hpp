#pragma once
// Compact JSON value form shared by every store of the game: records as
// objects of their fields in declaration order, texts quoted, enumerations as
// their numbers, floats that always read back to the same value (a whole
// number gets ".0"), dates as ISO 8601 text, absent values as null.
//
// Supported: bool, integers, enumerations, float, double, std::string (and
// anything that converts to std::string_view, for writing), engine::DateTime,
// std::optional<T>, std::shared_ptr<T>, std::vector<T>, records listed with
// ENGINE_JSON_RECORD (Record.hpp), and types with a JsonTraits<T> specialisation.

#include <cstdint>
#include <limits>
#include <memory>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/json/DateTime.hpp"
#include "engine/json/JsonParse.hpp"
#include "engine/json/Record.hpp"

namespace engine::json {

using Value = nlohmann::ordered_json;

// Specialise for a type the rules above do not cover:
//   static void Write(const T&, Value&);  static bool Read(const Value&, T&);
template <class T>
struct JsonTraits;

// Floats are written as the shortest text that reads back to the same value
// of their own width, so 0.1f is 0.1, not 0.10000000149011612; the non-finite
// values become the texts "NaN", "Infinity" and "-Infinity".
void WriteFloat(float value, Value& out);
void WriteDouble(double value, Value& out);
bool ReadFloat(const Value& in, float& out);
bool ReadDouble(const Value& in, double& out);

namespace detail {

template <class T>
struct IsOptional : std::false_type {};
template <class T>
struct IsOptional<std::optional<T>> : std::true_type {};
template <class T>
struct IsSharedPtr : std::false_type {};
template <class T>
struct IsSharedPtr<std::shared_ptr<T>> : std::true_type {};
template <class T>
struct IsVector : std::false_type {};
template <class T, class A>
struct IsVector<std::vector<T, A>> : std::true_type {};

template <class T>
concept HasTraits = requires(const T& c, T& m, Value& v, const Value& cv) {
    JsonTraits<T>::Write(c, v);
    { JsonTraits<T>::Read(cv, m) } -> std::same_as<bool>;
};

template <class T>
inline constexpr bool kAlwaysFalse = false;

}  // namespace detail

// The JSON value of `value`.
template <class T>
void Write(const T& value, Value& out) {
    if constexpr (std::is_same_v<T, bool>) {
        out = value;
    } else if constexpr (std::is_enum_v<T>) {
        out = static_cast<std::underlying_type_t<T>>(value);
    } else if constexpr (std::is_integral_v<T>) {
        out = value;
    } else if constexpr (std::is_same_v<T, float>) {
        WriteFloat(value, out);
    } else if constexpr (std::is_same_v<T, double>) {
        WriteDouble(value, out);
    } else if constexpr (std::is_convertible_v<const T&, std::string_view>) {
        out = std::string(std::string_view(value));
    } else if constexpr (std::is_same_v<T, DateTime>) {
        out = value.ToIsoText();
    } else if constexpr (detail::IsOptional<T>::value || detail::IsSharedPtr<T>::value) {
        if (value) {
            Write(*value, out);
        } else {
            out = nullptr;
        }
    } else if constexpr (detail::IsVector<T>::value) {
        out = Value::array();
        for (const auto& element : value) {
            Value item;
            Write(element, item);
            out.push_back(std::move(item));
        }
    } else if constexpr (ListedRecord<T>) {
        out = Value::object();
        VisitFields<T>([&](const char* name, auto member, const auto&...) { Write(value.*member, out[name]); });
    } else if constexpr (detail::HasTraits<T>) {
        JsonTraits<T>::Write(value, out);
    } else {
        static_assert(detail::kAlwaysFalse<T>, "no JSON form for this type: list it with ENGINE_JSON_RECORD");
    }
}

// Reads `in` into `out`; false when the JSON does not fit T (then `out` may be
// partly written). Never throws.
template <class T>
bool Read(const Value& in, T& out) {
    if constexpr (std::is_same_v<T, bool>) {
        if (!in.is_boolean()) return false;
        out = in.get<bool>();
        return true;
    } else if constexpr (std::is_enum_v<T>) {
        std::underlying_type_t<T> number{};
        if (!Read(in, number)) return false;
        out = static_cast<T>(number);
        return true;
    } else if constexpr (std::is_integral_v<T>) {
        // A fraction or a number out of range does not fit, rather than being cut.
        if (in.is_number_unsigned()) {
            const auto v = in.get<std::uint64_t>();
            if (v > static_cast<std::uint64_t>(std::numeric_limits<T>::max())) return false;
            out = static_cast<T>(v);
            return true;
        }
        if (in.is_number_integer()) {
            const auto v = in.get<std::int64_t>();
            if constexpr (std::is_unsigned_v<T>) {
                if (v < 0 || static_cast<std::uint64_t>(v) > std::numeric_limits<T>::max()) return false;
            } else {
                if (v < std::numeric_limits<T>::min() || v > std::numeric_limits<T>::max()) return false;
            }
            out = static_cast<T>(v);
            return true;
        }
        return false;
    } else if constexpr (std::is_same_v<T, float>) {
        return ReadFloat(in, out);
    } else if constexpr (std::is_same_v<T, double>) {
        return ReadDouble(in, out);
    } else if constexpr (std::is_same_v<T, std::string>) {
        if (!in.is_string()) return false;
        out = in.get_ref<const std::string&>();
        return true;
    } else if constexpr (std::is_same_v<T, DateTime>) {
        if (!in.is_string()) return false;
        auto parsed = DateTime::FromIsoText(in.get_ref<const std::string&>());
        if (!parsed) return false;
        out = *parsed;
        return true;
    } else if constexpr (detail::IsOptional<T>::value) {
        if (in.is_null()) {
            out.reset();
            return true;
        }
        typename T::value_type inner{};
        if (!Read(in, inner)) return false;
        out = std::move(inner);
        return true;
    } else if constexpr (detail::IsSharedPtr<T>::value) {
        if (in.is_null()) {
            out.reset();
            return true;
        }
        auto inner = std::make_shared<typename T::element_type>();
        if (!Read(in, *inner)) return false;
        out = std::move(inner);
        return true;
    } else if constexpr (detail::IsVector<T>::value) {
        if (!in.is_array()) return false;
        T result;
        result.reserve(in.size());
        for (const auto& item : in) {
            typename T::value_type element{};
            if (!Read(item, element)) return false;
            result.push_back(std::move(element));
        }
        out = std::move(result);
        return true;
    } else if constexpr (ListedRecord<T>) {
        // A missing field keeps its initial value and an unknown one is
        // ignored, so a record that gained or lost a field still reads.
        if (!in.is_object()) return false;
        bool ok = true;
        VisitFields<T>([&](const char* name, auto member, const auto&... options) {
            if (!ok) return;
            auto it = in.find(name);
            if (it == in.end()) {
                const std::string_view second = SecondName(options...);
                if (!second.empty()) it = in.find(std::string(second));
            }
            if (it != in.end()) ok = Read(*it, out.*member);
        });
        return ok;
    } else if constexpr (detail::HasTraits<T>) {
        return JsonTraits<T>::Read(in, out);
    } else {
        static_assert(detail::kAlwaysFalse<T>, "no JSON form for this type: list it with ENGINE_JSON_RECORD");
    }
}

// Compact JSON text of `value` (no whitespace between tokens). Throws
// nlohmann::json::type_error for a text that is not valid UTF-8.
template <class T>
std::string ToJsonText(const T& value) {
    Value json;
    Write(value, json);
    return json.dump();
}

// Parses `text` into `out`; false (with `out` unchanged) when the text is not
// JSON (or nests too deep, see Parse) or does not fit T. Never throws.
template <class T>
bool TryFromJsonText(std::string_view text, T& out) {
    const Value json = Parse<Value>(text);
    if (json.is_discarded()) return false;
    T result{};
    if (!Read(json, result)) return false;
    out = std::move(result);
    return true;
}

}  // namespace engine::json
