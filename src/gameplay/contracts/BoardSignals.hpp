#pragma once
// The signals the board fires on the game scene's bus.

#include "gameplay/contracts/FallEmojiSignal.hpp"
#include "gameplay/contracts/MatchHappenedSignal.hpp"
#include "gameplay/contracts/PieceCreatedByMergeSignal.hpp"
#include "gameplay/contracts/PieceSpawnedForPlayerSignal.hpp"
#include "gameplay/contracts/PieceSpawnedSignal.hpp"
