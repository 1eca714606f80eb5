#pragma once
// The second hu judge: works on tile bytes, lets bao (wild) tiles stand in for any tile, lets
// any three different winds form a sequence, and tells the kind of win. No screen calls it.
//
// JudgeIfHu's result codes are our own (nothing in the program reads them):
//   code = kind + colour, 0 when the tiles do not win.
//   kind:   1 ordinary win (four sets and a pair), 2 all triplets (no sequence, no chi meld),
//           3 seven pairs (no melds; a tile held four times is two pairs).
//           When several kinds fit, the highest number is reported.
//   colour: +0 more than one suit, or honours only;
//           +10 one suit with honours; +20 one suit only (exposed melds count, see below).
//   So 1/11/21 ordinary, 2/12/22 all triplets, 3/13/23 seven pairs.
//
// The rows are split by the splitters below, each a greedy split in one order; every row takes
// the split of its splitters that needs the fewest wild tiles (the dragons, which form no
// sequences, are counted directly). Without wild tiles the result is exact: the splitters of a
// row together find every split of it into sets and at most one pair. With wild tiles it is
// the greedy estimate and can miss a rare win.

#include "mahjong/tiles/MJ_JudgeTypes.h"

namespace fourmj_Zuqhimvelo {

enum MJHuCode {
    MJ_HU_NONE = 0,
    MJ_HU_PING = 1,        // ordinary win
    MJ_HU_PENG_PENG = 2,   // all triplets
    MJ_HU_QI_DUI = 3,      // seven pairs
    MJ_HU_HUN_YI_SE = 10,  // added: one suit with honours
    MJ_HU_QING_YI_SE = 20, // added: one suit only
};

// pTiles: iCount tile bytes (0..14) of the standing hand, the wild tiles left out.
// iBaoCount: wild tiles held beside them; each stands for any tile.
// iChiCount, iPengCount: exposed sequences and exposed triplets or gangs.
// The hand is judged only when iCount + 3 * iChiCount + 3 * iPengCount + iBaoCount is 14 and
// every listed byte is a tile byte; anything else is refused (logged) with 0.
// bRow0Meld..bHonourMeld: the exposed melds use suit row 0, 1, 2 / honours (for the colour).
// cBaoCard: the bao tile byte; the judge needs only the wild count and does not read it.
int JudgeIfHu(const char* pTiles, int iBaoCount, int iCount, int iChiCount, int iPengCount, bool bRow0Meld,
              bool bRow1Meld, bool bRow2Meld, bool bHonourMeld, char cBaoCard);

// Splitters of one row. piValues: the tile values of the row (suits 1..9, winds 1..4), iCount
// of them (0..14; anything else gives false and all counts 0). A value outside the row's range
// can be in no set and counts as a single. Out: sequences, triplets, pairs, two-tile partial
// sets (two tiles one wild tile completes) and single tiles.
//
// Names: Peng = triplets before sequences, Shun = sequences before triplets; Dui = the split
// may start with any one pair of the row set aside (the best is kept) and leaves pairs before
// partial sets; Two = no pair set aside, partial sets before pairs. Plain names scan from the
// low values, "End" names from the high values. In the wind row a sequence is any three
// different winds, taken from the winds held most often.
bool JudgeDNXBPengDuiFirst(const int* piValues, int iCount, int& iShun, int& iPeng, int& iDui, int& iTwo, int& iSingle);
bool JudgeDNXBPengDuiFirstEnd(const int* piValues, int iCount, int& iShun, int& iPeng, int& iDui, int& iTwo,
                              int& iSingle);
bool JudgeDNXBShunDuiFirst(const int* piValues, int iCount, int& iShun, int& iPeng, int& iDui, int& iTwo, int& iSingle);
bool JudgeDNXBShunDuiFirstEnd(const int* piValues, int iCount, int& iShun, int& iPeng, int& iDui, int& iTwo,
                              int& iSingle);
bool JudgeWBTPengDuiFirst(const int* piValues, int iCount, int& iShun, int& iPeng, int& iDui, int& iTwo, int& iSingle);
bool JudgeWBTPengDuiFirstEnd(const int* piValues, int iCount, int& iShun, int& iPeng, int& iDui, int& iTwo,
                             int& iSingle);
bool JudgeWBTShunDuiFirst(const int* piValues, int iCount, int& iShun, int& iPeng, int& iDui, int& iTwo, int& iSingle);
bool JudgeWBTShunDuiFirstEnd(const int* piValues, int iCount, int& iShun, int& iPeng, int& iDui, int& iTwo,
                             int& iSingle);
bool JudgeWBTPengTwoFirst(const int* piValues, int iCount, int& iShun, int& iPeng, int& iDui, int& iTwo, int& iSingle);
bool JudgeWBTPengTwoFirstEnd(const int* piValues, int iCount, int& iShun, int& iPeng, int& iDui, int& iTwo,
                             int& iSingle);
bool JudgeWBTShunTwoFirst(const int* piValues, int iCount, int& iShun, int& iPeng, int& iDui, int& iTwo, int& iSingle);
bool JudgeWBTShunTwoFirstEnd(const int* piValues, int iCount, int& iShun, int& iPeng, int& iDui, int& iTwo,
                             int& iSingle);

}  // namespace fourmj_Zuqhimvelo
