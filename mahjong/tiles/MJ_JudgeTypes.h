#pragma once
// Tile forms and the option records shared by the mahjong rules, the table view and the
// replay player. The layouts (field order and types) are shared with those callers: keep them.
//
// Tile index (`MJCardNum`), 0..33: 0-8 suit row 0, 9-17 suit row 1, 18-26 suit row 2,
// 27-30 the four winds, 31-33 the three dragons; -1 means no tile.
// Tile byte (`MJCardChar`): high nibble the row, low nibble the value: 0x01-0x09, 0x11-0x19,
// 0x21-0x29, winds 0x31-0x34, dragons 0x41-0x43; 0 means no tile.
// Client (type, value): types 0..2 the suits with values 1..9, type 3 every honour with values
// 1..4 the winds and 5..7 the dragons. A tile index t is client (t / 9, t % 9 + 1).

namespace fourmj_Zuqhimvelo {

using MJCardNum = int;
using MJCardChar = char;

constexpr int MJ_TILE_KINDS = 34;       // tile indices 0..33
constexpr int MJ_MAX_HAND_TILES = 14;   // standing tiles of one hand, the drawn tile included
constexpr int MJ_MAX_TILE_COPIES = 4;   // copies of one tile in a set
constexpr int MJ_MAX_MELDS = 4;         // chi records and peng records of `ResultType`
constexpr int MJ_MAX_CHI_OPTIONS = 3;
constexpr int MJ_MAX_GANG_OPTIONS = 3;
constexpr int MJ_MAX_TING_CANDIDATES = 14;
constexpr int MJ_MAX_TING_WINNERS = 13;

// Count table of a hand: rows 0..2 the suits, row 3 the honours (values 1..7). Element 0 of a
// row is the row's total, elements 1..9 the copies per value. Tile t counts into
// [t / 9][t % 9 + 1].
using MJCardTable = int[4][10];

// Gang kinds of `SpecialCardsHuReq::m_iGangType`.
constexpr int MJ_GANG_ADDED = 1;       // added onto an own exposed peng
constexpr int MJ_GANG_ON_DISCARD = 3;  // on another seat's discard (set by the own hand)
constexpr int MJ_GANG_CONCEALED = 4;   // four tiles in the hand

// Kinds of `MJPengRecord::m_iGangType`.
constexpr int MJ_PENG_PLAIN = 0;
constexpr int MJ_PENG_EXPOSED_GANG = 1;  // exposed or added gang
constexpr int MJ_PENG_CONCEALED_GANG = 2;

// One chi meld (a sequence) of `ResultType`.
struct MJChiRecord {
    char m_cFromOther;   // 1 when the tile was taken from another seat
    int m_iType;         // client type of the sequence
    int m_iValue[3];     // client values of the claim notice's first, third and second tile
    int m_iPosition;     // screen position of the seat that gave the tile
};

// One peng or gang meld of `ResultType`.
struct MJPengRecord {
    char m_cFromOther;   // 1 when the tile was taken from another seat
    int m_iType;         // client type
    int m_iValue;        // client value
    int m_iGangType;     // MJ_PENG_PLAIN, MJ_PENG_EXPOSED_GANG or MJ_PENG_CONCEALED_GANG
    int m_iPosition;     // screen position of the giver, -1 none
};

// The own seat's exposed melds as the table view keeps them. The judge class also appends the
// concealed sets it finds and writes the pair of a winning hand.
struct ResultType {
    int m_iChiCount;     // 0..4
    int m_iPengCount;    // 0..4
    MJChiRecord m_ChiRecord[MJ_MAX_MELDS];
    MJPengRecord m_PengRecord[MJ_MAX_MELDS];
    int m_iPairRow;      // written only by the judge class
    int m_iPairValue;
    int m_iReserved[3];
};

// The own options after a draw, read by the own hand's claim buttons.
// m_iTotalCount = hu flag + chi count + peng count + gang count + ting candidate count.
struct SpecialCardsHuReq {
    char m_cHuFlag;                 // 1 = the hand can win now
    int m_iTotalCount;
    int m_iChiCount;
    int m_iChiCard[MJ_MAX_CHI_OPTIONS * 2];  // pairs of own tile indices, -1 empty
    int m_iPengCount;
    int m_iPengCard;
    int m_iGangCount;
    int m_iGangCard[MJ_MAX_GANG_OPTIONS];    // tile indices, -1 empty
    int m_iGangType[MJ_MAX_GANG_OPTIONS];    // MJ_GANG_ADDED, MJ_GANG_ON_DISCARD, MJ_GANG_CONCEALED
    int m_iHaveAddGang;             // 1 when an added gang is among the options
    int m_iTingCount;
    int m_iTingCard[MJ_MAX_TING_CANDIDATES];  // candidate discards (tile indices), -1 empty
    int m_iTingHuCard[MJ_MAX_TING_CANDIDATES][MJ_MAX_TING_WINNERS];  // winners per candidate, -1 empty
};

// The chi options of one discard (judge class only).
struct SpecialCardsChiReq {
    int m_iHave[4];      // 1 when the hand holds the discard's two-below, one-below, one-above, two-above
    int m_iChiCount;     // 0..3
    int m_iChiCard[MJ_MAX_CHI_OPTIONS * 2];  // pairs of own tile indices, ascending, -1 empty
};

// Zeroes the record and marks every list place empty (-1), as before each search of options.
void ClearSpecialCardsHuReq(SpecialCardsHuReq& req);

// Recomputes m_iTotalCount from the hu flag and the option counts.
void SumSpecialCardsHuReq(SpecialCardsHuReq& req);

}  // namespace fourmj_Zuqhimvelo
