#pragma once
// The gang-option finder the table runs after each own draw (built on the judge class's gang
// search, MJ_JudgeResult.cpp).

#include "mahjong/tiles/MJ_JudgeTypes.h"

namespace fourmj_Zuqhimvelo {

// Fills `req` with the gang options of the own standing tiles (tile indices, the drawn tile
// included) and the own melds: `req` is cleared first (lists -1), then, when `bGang`, the
// concealed gangs (kind 4, ascending; a tile held four times once) and the gangs added onto an
// own plain peng (kind 1, ascending, m_iHaveAddGang set) are listed, at most three, and the
// total is summed. The bao tile and `bSecond` do not change the result; the table adds the
// server's hu offer itself. False when the hand or the melds are refused (logged; `req` stays
// cleared with a total of 0).
bool JudgeYULKSpecialResult(const int* piCards, int iCount, MJCardChar cBaoCard, ResultType melds, bool bGang,
                            bool bSecond, SpecialCardsHuReq& req);

}  // namespace fourmj_Zuqhimvelo
