#pragma once
// The signals the board fires on the game scene's bus.

#include "gameplay/board/FallEmojiSignal.hpp"
#include "gameplay/board/MatchHappenedSignal.hpp"
#include "gameplay/board/PieceCreatedByMergeSignal.hpp"
#include "gameplay/board/PieceSpawnedForPlayerSignal.hpp"
#include "gameplay/board/PieceSpawnedSignal.hpp"
