#pragma once
// EmojiType: the faces a feedback message can show, by their stored numbers.

#include <cstdint>

namespace vorel {

enum class EmojiType : std::int32_t {
    BeamingFace = 0,
    HeartEyes = 1,
    NerdFace = 2,
    PartyFace = 3,
    SmilingFace = 4,
    CryingFace = 5,
    RollingEyes = 6,
    LoudlyCrying = 7,
    WearyFace = 8
};
inline constexpr int kEmojiTypeCount = 9;

}  // namespace vorel
