#pragma once
// One listing of a record's fields that every reader and writer of the record
// walks: the engine's JSON form (Json.hpp) and any form of the game's own.
//
//   struct Limits { int MinLock = 0; int MaxLock = 0; float Speed = 0; };
//   ENGINE_JSON_RECORD(Limits, (MinLock, "minLife"), MaxLock, Speed)
//
// Each entry is a field name, or a field name in parentheses followed by its
// options. A visitor is called once per field, in the listed order, as
//   visit("MinLock", &Limits::MinLock, "minLife");  visit("MaxLock", &Limits::MaxLock);
// so the options reach it as they stand (any type). The one option the engine
// reads is a text: the field's second key name, read when the first one is
// missing (writers use the first). Other options belong to whoever walks the
// record and are ignored by the rest.
//
// Use the macro at namespace scope in the record's own namespace (it is found
// by argument-dependent lookup).

#include <string_view>
#include <type_traits>
#include <utility>

namespace engine::json {

namespace detail {
struct NullFieldVisitor {
    template <class... A>
    void operator()(const char*, A&&...) const {}
};
}  // namespace detail

// A type listed with ENGINE_JSON_RECORD.
template <class T>
concept ListedRecord = requires {
    EngineJsonFields(static_cast<const T*>(nullptr), detail::NullFieldVisitor{});
};

// Calls visit(name, memberPointer, options...) for each listed field of T.
template <ListedRecord T, class Visitor>
void VisitFields(Visitor&& visit) {
    EngineJsonFields(static_cast<const T*>(nullptr), std::forward<Visitor>(visit));
}

// The field's second key name among its options; empty when it has none.
template <class... Options>
std::string_view SecondName(const Options&... options) {
    std::string_view name;
    [[maybe_unused]] const auto take = [&name](const auto& option) {
        if constexpr (std::is_convertible_v<decltype(option), std::string_view>) {
            if (name.empty()) name = option;
        }
    };
    (take(options), ...);
    return name;
}

// Whether an option of type Option is among the field's options.
template <class Option, class... Options>
inline constexpr bool kHasOption = (std::is_same_v<Option, std::remove_cvref_t<Options>> || ...);

}  // namespace engine::json

#define ENGINE_JSON_RECORD(Type, ...)                                       \
    template <class EngineFieldVisitor>                                     \
    inline void EngineJsonFields(const Type*, EngineFieldVisitor&& visit) { \
        using EngineRecord = Type;                                          \
        ENGINE_JSON_FOR_EACH_(ENGINE_JSON_ENTRY_, __VA_ARGS__)              \
    }

// An entry in parentheses carries options; a bare one is only its name.
#define ENGINE_JSON_ENTRY_(entry) ENGINE_JSON_CAT_(ENGINE_JSON_FIELD_, ENGINE_JSON_IS_PARENS_(entry))(entry)
#define ENGINE_JSON_FIELD_0(field) visit(#field, &EngineRecord::field);
#define ENGINE_JSON_FIELD_1(entry) ENGINE_JSON_FIELD_WITH_ entry
#define ENGINE_JSON_FIELD_WITH_(field, ...) visit(#field, &EngineRecord::field, __VA_ARGS__);

#define ENGINE_JSON_CAT_(a, b) ENGINE_JSON_CAT_I_(a, b)
#define ENGINE_JSON_CAT_I_(a, b) a##b
// 1 for "(...)", 0 for a name: the probe expands only when parentheses follow it.
#define ENGINE_JSON_IS_PARENS_(x) ENGINE_JSON_SECOND_I_(ENGINE_JSON_PROBE_ x, 0, ~)
#define ENGINE_JSON_PROBE_(...) ~, 1
#define ENGINE_JSON_SECOND_I_(...) ENGINE_JSON_SECOND_(__VA_ARGS__)
#define ENGINE_JSON_SECOND_(a, b, ...) b

// Applies a macro to each argument (up to 256 of them) with __VA_OPT__
// recursion, which needs no table of per-count macros.
#define ENGINE_JSON_PARENS_ ()
#define ENGINE_JSON_EXPAND_(...) \
    ENGINE_JSON_EXPAND4_(ENGINE_JSON_EXPAND4_(ENGINE_JSON_EXPAND4_(ENGINE_JSON_EXPAND4_(__VA_ARGS__))))
#define ENGINE_JSON_EXPAND4_(...) \
    ENGINE_JSON_EXPAND3_(ENGINE_JSON_EXPAND3_(ENGINE_JSON_EXPAND3_(ENGINE_JSON_EXPAND3_(__VA_ARGS__))))
#define ENGINE_JSON_EXPAND3_(...) \
    ENGINE_JSON_EXPAND2_(ENGINE_JSON_EXPAND2_(ENGINE_JSON_EXPAND2_(ENGINE_JSON_EXPAND2_(__VA_ARGS__))))
#define ENGINE_JSON_EXPAND2_(...) \
    ENGINE_JSON_EXPAND1_(ENGINE_JSON_EXPAND1_(ENGINE_JSON_EXPAND1_(ENGINE_JSON_EXPAND1_(__VA_ARGS__))))
#define ENGINE_JSON_EXPAND1_(...) __VA_ARGS__
#define ENGINE_JSON_FOR_EACH_(macro, ...) \
    __VA_OPT__(ENGINE_JSON_EXPAND_(ENGINE_JSON_FOR_EACH_HELPER_(macro, __VA_ARGS__)))
#define ENGINE_JSON_FOR_EACH_HELPER_(macro, a1, ...) \
    macro(a1) __VA_OPT__(ENGINE_JSON_FOR_EACH_AGAIN_ ENGINE_JSON_PARENS_(macro, __VA_ARGS__))
#define ENGINE_JSON_FOR_EACH_AGAIN_() ENGINE_JSON_FOR_EACH_HELPER_
