#pragma once
// MJSpriteInterface: the one place where a mahjong tile becomes a sprite. Every tile widget
// asks it for a tile's background or face by the tile's index in its group, the screen seat
// (0 left, 1 self at the bottom, 2 right, 3 top), the tile kind and, for faces, the face
// number (tile index + 1, 1..34). It owns sixteen tile rows (MahjongTilesBase), index
// seat x 4 + row with rows 0 standing hand, 1 lying hand (backs, melds, laid-down hand), 2 near
// and 3 far discard row, built for the current view model from "tilesSettingNew.conf" (3D)
// or "tilesSettingNew2D.conf" (2D), and places each row on the table with a built-in origin,
// scale and draw-order base.
//
// Tile kinds: 0 standing tile (row 0, entry 0, position i); 1 lying back (row 1, entry 0;
// every gap of the row cleared first); 2 laid-down face-up tile of a winning hand (row 1,
// entry 1; gaps from i + 1 cleared, 0.2 before 13); 3 face-up and 4 face-down meld tile (row 1,
// entries 1 and 0; meld gaps set first): index 4k + j (j < 3) is position 3k + j on layer 0 and
// 4k + 3, a gang's fourth tile, lies on layer 1 over 3k + 1; 5 discard: line n = i / M (M the
// near row's positions), position i mod M, near row for even n and far row for odd n, layer
// n / 2. Gap changes are made on the shared rows at every call, so callers lay out one group
// in one pass of one kind.
//
// Sprites are handed over as RefPtr, not added to any parent, with their table position (row
// space times the row's scale plus its origin), scale and draw order (the row's order plus its
// base plus m_iBaseZOrder) set: none when there are no rows, the seat, kind or index has no
// place, or the frame is missing. All static. Engine thread only.
#include <memory>

#include "engine/RefPtr.h"
#include "engine/Sprite.h"
#include "engine/Types.h"

namespace fourmj_Zuqhimvelo {

class MahjongTilesBase;

enum MJTileKind {
    MJ_TILE_STAND = 0,
    MJ_TILE_LIE_BACK = 1,
    MJ_TILE_HU = 2,
    MJ_TILE_CPG = 3,
    MJ_TILE_CPG_BACK = 4,
    MJ_TILE_SEND = 5,
};

class MJSpriteInterface {
public:
    static constexpr int kSeatCount = 4;
    static constexpr int kRowsPerSeat = 4;
    static constexpr int kRowCount = kSeatCount * kRowsPerSeat;
    static const char* const kConfFile3D;  // "tilesSettingNew.conf"
    static const char* const kConfFile2D;  // "tilesSettingNew2D.conf"

    // Nothing when the rows are built; else builds them for `model` (1 the 2D table, else
    // 3D) from its file, with the 2D corrections, and places them.
    static void LoadConf(int model);
    // Drops the rows.
    static void ClearConf();
    // Nothing when the rows are built for `model`; else rebuilds them. Widgets built before
    // keep their sprites until their own SwitchViewModel.
    static void SwitchMJCardViewModel(int model);

    // The row of a tile, or null (no rows, seat outside 0..3, kind outside 0..5).
    static MahjongTilesBase* getTileConf(int index, int seat, int kind);
    // Meld gaps: 0.3 (2D, seats 0 and 2) or 0.2 before 3, 6, 9, ...; 0.2 before 13.
    static void setCPGInv(MahjongTilesBase* row, int seat);
    static void resetInv(MahjongTilesBase* row, int from);
    static void DoBeforGetCPG(int seat, int kind);
    // Kind 2 only: the seat's lying row without gaps from `count` + 1 on, 0.2 before 13.
    static void DoBeforGetHU(int count, int seat, int kind);

    // Where a tile's background (true) or face (false) stands on the table; the row's origin
    // for a place the row does not have; (0, 0) without a row.
    static engine::Point GetCardPosition(int index, int seat, int kind, bool background);
    static engine::Point GetCardBgPosition(int index, int seat, int kind) { return GetCardPosition(index, seat, kind, true); }
    static engine::Point GetCardNumPosition(int index, int seat, int kind) { return GetCardPosition(index, seat, kind, false); }
    static engine::RefPtr<engine::Sprite> CreateCard(int number, int index, int seat, int kind, bool background);
    static engine::RefPtr<engine::Sprite> CreateCardBg(int index, int seat, int kind) { return CreateCard(0, index, seat, kind, true); }
    static engine::RefPtr<engine::Sprite> CreateCardNum(int number, int index, int seat, int kind) {
        return CreateCard(number, index, seat, kind, false);
    }
    // The stand-alone own-hand tile: "2dmj_card_me_stand_1.png" (2D) or "mj_cardbg_me.png";
    // its face "2dmj_cardnum_mahjong_%d.png" or "mj_cardnum_mahjong_%d.png" (none for a face
    // number of 0 or less).
    static engine::RefPtr<engine::Sprite> CreateSelfHandBg();
    static engine::RefPtr<engine::Sprite> CreateSelfHandNum(int number);

    static bool IsLoadConf() { return m_bIsLoadConf; }
    static int GetViewModel() { return m_iMJViewModel; }
    // The row at `index` (seat x 4 + row), or null.
    static MahjongTilesBase* GetRow(int index);

    static bool m_bIsLoadConf;
    static int m_iMJViewModel;
    static std::unique_ptr<MahjongTilesBase> m_pTiles[kRowCount];
    static int m_iBaseZOrder;  // 100

private:
    // Row, entry, position and layer of a tile, with the kind's gap changes made; false for
    // no row or a place outside what the kind maps.
    static bool MapTile(int index, int seat, int kind, MahjongTilesBase** row, int* position, int* entry, int* layer);
};

}  // namespace fourmj_Zuqhimvelo
