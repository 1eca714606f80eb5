#pragma once
// The tile codec and the hu judge of the mahjong table: static operations only, no state,
// no allocation, safe to call from any thread.
//
// Tile lists are tile indices (0..33) with their number; a list is refused (logged through
// MJ_RulesLog, nothing written but the cleared outputs) when it holds more than 14 tiles, an
// entry that is no tile index, or a tile more than four times. Count tables (`MJCardTable`)
// are refused the same way, and also when a row's element 0 is not the row's total or an
// honour value above 7 is counted. Meld records are refused when a count is outside 0..4.
// The fixed option arrays of the records (3 gang places, 14 ting candidates with 13 winners,
// 3 chi options) are never written past: options beyond them are dropped.

#include "mahjong/tiles/MJ_JudgeTypes.h"

namespace fourmj_Zuqhimvelo {

class MJ_JudgeResult {
public:
    // ---- Tile codec (never logs: a caller that gets the failure value knows its context) ----

    // Tile index -> tile byte; 0 (no tile) for anything outside 0..33.
    static MJCardChar MakeCardNumToChar(MJCardNum iCard);
    // Tile byte -> tile index; -1 for 0 and for every byte that is no tile.
    static MJCardNum MakeCharToCardNum(MJCardChar cCard);
    // Client type (0..3) of a tile byte, dragons under type 3; -1 for a byte that is no tile.
    static int GetClientTypeByChar(MJCardChar cCard);
    // Client value of a tile byte (1..9, honours 1..7); -1 for a byte that is no tile.
    static int GetClientValueByChar(MJCardChar cCard);
    // Client (type, value) -> tile byte; 0 when the pair names no tile.
    static MJCardChar MakeCharByClientTypeValue(int iType, int iValue);
    // Server (row, value), dragons in row 4 with values 1..3 -> tile byte; 0 when no tile.
    static MJCardChar GetCharByServerTypeValue(int iRow, int iValue);

    // ---- Hand judges ----

    // Fills the count table from a tile list; false (table zeroed) when the list is refused.
    static bool MakeCardTable(const int* piCards, int iCount, MJCardTable& cards);

    // Seven pairs: no chi and no peng melds, every count even, seven pairs in all (a tile held
    // four times is two pairs).
    static bool JudgeQiDui(const MJCardTable& cards, const ResultType& melds);

    // Splits one row fully into triplets and sequences (no sequences in the honour row, none
    // starting at 8 or 9), taking the lowest value first and backtracking. On success the sets
    // are appended to `result` (triplets as peng records (row, value), sequences as chi records
    // (row, first value); as many as the record has room for). The row is left as given.
    static bool Analyze(int (&aiRow)[10], bool bHonourRow, int iRow, ResultType& result);

    // Four sets and a pair: one row with total mod 3 == 2 holds the pair (values held exactly
    // twice are tried first, then those held more often), every other row splits fully. On
    // success the sets are appended to `result` and the pair's row and value written; on
    // failure `result` is left as given. The table is left as given.
    static bool JudgeNormalHu(MJCardTable& cards, ResultType& result);

    // Normal hu of a tile list. -1 when the list is refused or its size mod 3 is not 2,
    // 1 hu, 0 not. `pSplit` (optional) receives the melds followed by the concealed sets and
    // the pair of a winning hand.
    static int JudgeHu(const int* piCards, int iCount, const ResultType& melds, ResultType* pSplit = nullptr);
    // Hu of a count table: seven pairs (`JudgeQiDui`) or normal hu. -1 when the table is
    // refused or its total mod 3 is not 2, 1 hu, 0 not.
    static int JudgeHu(const MJCardTable& cards, const ResultType& melds, ResultType* pSplit = nullptr);

    // Sets req.m_cHuFlag to whether the whole hand wins (count-table `JudgeHu`).
    static bool JudgeHuResult(const int* piCards, int iCount, const ResultType& melds, SpecialCardsHuReq& req);

    // Order-free equality of two tile lists; entries that are no tile index (the -1 of an empty
    // place) are skipped. Lists longer than 14 are refused (false).
    static bool isEquivalent(const int* piFirst, int iFirstCount, const int* piSecond, int iSecondCount);

    // Every tile that makes the hand win, ascending, into `aiWinners` (-1 after the last).
    // A tile the hand already holds four times is no winner. True when there is one.
    static bool JudgeTing(const MJCardTable& cards, int (&aiWinners)[MJ_MAX_TING_WINNERS], const ResultType& melds);

    // True when removing some tile of the hand leaves a hand that waits (`JudgeTing`).
    static bool JudgeSpecialTing(const MJCardTable& cards, const ResultType& melds);

    // Chi options of a discard (tile index): which of its suit neighbours two below, one below,
    // one above and two above the hand holds, and the pairs of own tiles that complete a
    // sequence with it (lowest sequence first). False (no options) for honours and refusals.
    static bool JudgeSpecialChiResult(const int* piCards, int iCount, const ResultType& melds,
                                      SpecialCardsChiReq& chi, MJCardNum iDiscard);

    // Ting candidates: each distinct tile of the hand (ascending) whose discard leaves a
    // waiting hand, with its winners. Rewrites the ting part of `req`; true when there is one.
    static bool JudgeTingResult(const int* piCards, int iCount, const ResultType& melds, SpecialCardsHuReq& req);

    // Gang options of the own hand: concealed gangs (kind 4, ascending) then gangs added onto
    // an own plain peng (kind 1, ascending, with m_iHaveAddGang set). After a ting declaration
    // a concealed gang is offered only when the winners of the hand without one copy of
    // `cBaoCard` (the whole hand when it holds none) equal the winners of the hand without the
    // four tiles. Rewrites the gang part of `req`; true when there is an option.
    static bool JudgeGangResult(const int* piCards, int iCount, const ResultType& melds, SpecialCardsHuReq& req,
                                MJCardChar cBaoCard, bool bTingDeclared);

    // All own-turn options: clears `req`, then ting candidates unless ting was declared, gang
    // options when `bGang`, the hu flag after a ting declaration, and the total. False when
    // the input is refused (req stays cleared).
    static bool JudgeSpecialResult(const int* piCards, int iCount, const ResultType& melds, MJCardChar cBaoCard,
                                   bool bTingDeclared, bool bGang, SpecialCardsHuReq& req);

    // Server-form melds to client form: the melds are kept in client form from the start, so
    // there is nothing to convert.
    static void ChangeSResultToCResult();
};

}  // namespace fourmj_Zuqhimvelo
