/*
 * Fixes the effect names as compile-time strings in two groups, each with an All array for code
 * that has to walk the whole group. The sound service compares names as text, so a component's
 * trimmed name must match exactly, case included. Nothing ties a constant to its array: a new name
 * has to be declared, listed in All and counted in the array's size.
 */
#pragma once
// SoundType: the effect names sound components are authored with, grouped by where they play.

#include <array>
#include <string_view>

namespace vorel {

struct SoundType {
    struct Common {
        static constexpr std::string_view ButtonDown = "ButtonDown";
        static constexpr std::string_view ButtonUp = "ButtonUp";
        static constexpr std::string_view ButtonTap = "ButtonTap";
        static constexpr std::string_view ButtonInactive = "ButtonInactive";
        static constexpr std::string_view ButtonEnabled = "ButtonEnabled";
        static constexpr std::string_view ButtonDisabled = "ButtonDisabled";
        static constexpr std::string_view ButtonTick = "ButtonTick";
        static constexpr std::string_view PopupAppear = "PopupAppear";
        static constexpr std::string_view PopupDisappear = "PopupDisappear";
        static constexpr std::string_view Confetti = "Confetti";
        static constexpr std::string_view Swoosh = "Swoosh";
        static constexpr std::string_view VorelSpawn = "VorelSpawn";
        static constexpr std::string_view VorelReach = "VorelReach";
        static constexpr std::string_view Unlock = "Unlock";
        // The size is written by hand. One name too many fails to compile, but one too few
        // compiles and leaves an empty view at the end.
        static constexpr std::array<std::string_view, 14> All = {
            ButtonDown,  ButtonUp,       ButtonTap, ButtonInactive, ButtonEnabled, ButtonDisabled, ButtonTick,
            PopupAppear, PopupDisappear, Confetti,  Swoosh,         VorelSpawn,    VorelReach,     Unlock};
    };
    struct Game {
        static constexpr std::string_view ReleaseItem = "ReleaseItem";
        static constexpr std::string_view MergeItem = "MergeItem";
        static constexpr std::string_view LastItemMerge = "LastItemMerge";
        static constexpr std::string_view FirstTouch = "FirstTouch";
        static constexpr std::array<std::string_view, 4> All = {ReleaseItem, MergeItem, LastItemMerge, FirstTouch};
    };
};

}  // namespace vorel
