#pragma once
// The choices of a mahjong seat-mate of the local server, and the checks of a player's
// claims, made with the project's own tile judges (mahjong/tiles: the hu judge and the
// waiting-tile search). Tiles are tile indices (0..33, mahjong/tiles/MJ_JudgeTypes.h); a hand
// is its standing tiles and its exposed melds. Pure functions; any thread.
#include "mahjong/tiles/MJ_JudgeTypes.h"

#include <vector>

namespace localmj {

// Copies of `tile` among `tiles`.
int CountOf(const std::vector<int>& tiles, int tile);

// Whether the standing tiles (3n + 2 of them) with these melds make a winning hand.
bool CanHu(const std::vector<int>& tiles, const fourmj_Zuqhimvelo::ResultType& melds);

// The tile a seat-mate discards from its 3n + 2 standing tiles: one that leaves a waiting
// hand (the one with the most winning tiles), else the least connected tile (single honours
// first, then suit tiles far from their neighbours).
int ChooseDiscard(const std::vector<int>& tiles, const fourmj_Zuqhimvelo::ResultType& melds);

// Whether the two own tiles `a` and `b` and the discard make a sequence of one suit.
bool IsChi(int a, int b, int discard);
// The lowest pair of own tiles that makes a sequence with the discard; false when none.
bool FindChi(const std::vector<int>& tiles, int discard, int* a, int* b);

// An empty meld record.
fourmj_Zuqhimvelo::ResultType NoMelds();

}  // namespace localmj
