/*
 * Turns a tile, given as index, screen seat and kind, into a sprite placed on the table. LoadConf
 * builds the sixteen rows of one view model, corrects them for 2D and places them. After that,
 * CreateCard and GetCardPosition both go through MapTile, which picks the row with getTileConf,
 * adjusts its gaps and works out position, entry and layer. The result is then taken from row
 * space to table space by the row's scale and origin. All state is static and shared by every
 * caller, and until LoadConf has run the row lookups return null.
 */
#include "mahjong/hand/MJSpriteInterface.h"

#include <cstdio>

#include "engine/Log.h"
#include "framework/store/ConfFile.h"
#include "mahjong/hand/MahjongTilesRows.h"

namespace fourmj_Zuqhimvelo {

const char* const MJSpriteInterface::kConfFile3D = "tilesSettingNew.conf";
const char* const MJSpriteInterface::kConfFile2D = "tilesSettingNew2D.conf";

bool MJSpriteInterface::m_bIsLoadConf = false;
int MJSpriteInterface::m_iMJViewModel = 0;
// Owned here. Pointers handed out by GetRow and getTileConf dangle once ClearConf or a switch of
// model has dropped the rows.
std::unique_ptr<MahjongTilesBase> MJSpriteInterface::m_pTiles[MJSpriteInterface::kRowCount];
int MJSpriteInterface::m_iBaseZOrder = 100;

namespace {

const int kViewModel2D = 1;
const float kHuDrawnGap = 0.2f;
const float kMeldGap = 0.2f;
const float kMeldGapSide2D = 0.3f;

// Built-in placement of the rows, by index: 3D origin and scale, 2D origin and scale, draw-order base.
struct RowPlace {
    float x3, y3, sx3, sy3;
    float x2, y2, sx2, sy2;
    int zBase;
};
// The order must match the switch in MakeRow and the sum seat x 4 + row: seat 1's near discards
// are 1 x 4 + 2 = 6.
const RowPlace kRowPlace[MJSpriteInterface::kRowCount] = {
    {80, 251, 0.9f, 0.9f, 163, 225, 1, 1, 200},          // 0 left standing
    {80, 251, 0.9f, 0.9f, 172, 249, 0.8f, 0.8f, 100},    // 1 left lying
    {235, 266, 0.9f, 0.9f, 266, 217, 1, 1, 100},         // 2 left near discards
    {299, 266, 0.9f, 0.9f, 319, 217, 1, 1, 200},         // 3 left far discards
    {63, 75, 0.93f, 0.95f, 78, 75, 1, 1, 200},           // 4 self standing
    {66, 62, 0.9f, 0.9f, 78, 75, 1, 1, 100},             // 5 self lying
    {391, 235, 0.84f, 0.84f, 446, 210, 1, 1, 200},       // 6 self near discards
    {396, 280, 0.823f, 0.823f, 446, 258, 1, 1, 100},     // 7 self far discards
    {1198, 260, 0.9f, 0.9f, 1112, 225, 1, 1, 100},       // 8 right standing
    {1198, 227, 0.9f, 0.9f, 1103, 213, 0.8f, 0.8f, 200}, // 9 right lying
    {1030, 266, 0.9f, 0.9f, 1013, 217, 1, 1, 100},       // 10 right near discards
    {966, 266, 0.9f, 0.9f, 960, 217, 1, 1, 200},         // 11 right far discards
    {300, 675, 0.55f, 0.55f, 361, 637, 1, 1, 200},       // 12 top standing
    {304, 665, 0.47f, 0.47f, 383, 633, 0.9f, 0.9f, 100}, // 13 top lying
    {432, 570, 0.696f, 0.696f, 446, 540, 1, 1, 100},     // 14 top near discards
    {428, 532, 0.71f, 0.71f, 446, 492, 1, 1, 200},       // 15 top far discards
};

// 2D corrections: the drawn tile's gap of the standing rows, the stacked tiles of the lying rows.
struct DrawnGap2D {
    int row;
    float gap;
};
// LoadConf writes each gap before position 13, the fourteenth tile when counting from 0, so the
// drawn tile stands apart from the other thirteen.
const DrawnGap2D kDrawnGap2D[] = {{0, 0.35f}, {4, 0.2f}, {8, 0.35f}, {12, 0.25f}};
struct LayerOffset2D {
    int row;
    float x, y;
};
const LayerOffset2D kLayerOffset2D[] = {{5, 0, 26}, {1, 0, 11}, {9, 0, 11}, {13, 0, 13}};

std::unique_ptr<MahjongTilesBase> MakeRow(int index, const char* file) {
    switch (index) {
        case 0: return std::unique_ptr<MahjongTilesBase>(new LeftHandTiles(file));
        case 1: return std::unique_ptr<MahjongTilesBase>(new LeftHandLiedownTiles(file));
        case 2: return std::unique_ptr<MahjongTilesBase>(new LeftPlayNearTiles(file));
        case 3: return std::unique_ptr<MahjongTilesBase>(new LeftPlayFarTiles(file));
        case 4: return std::unique_ptr<MahjongTilesBase>(new SelfHandTiles(file));
        case 5: return std::unique_ptr<MahjongTilesBase>(new SelfHandLiedownTiles(file));
        case 6:
        // Both discard rows of this seat share one class; they differ only in the origin, scale
        // and draw-order base LoadConf gives them.
        case 7: return std::unique_ptr<MahjongTilesBase>(new SelfPlayTiles(file));
        case 8: return std::unique_ptr<MahjongTilesBase>(new RightHandTiles(file));
        case 9: return std::unique_ptr<MahjongTilesBase>(new RightHandLiedownTiles(file));
        case 10: return std::unique_ptr<MahjongTilesBase>(new RightPlayNearTiles(file));
        case 11: return std::unique_ptr<MahjongTilesBase>(new RightPlayFarTiles(file));
        case 12: return std::unique_ptr<MahjongTilesBase>(new TopHandTiles(file));
        case 13: return std::unique_ptr<MahjongTilesBase>(new TopHandLiedownTiles(file));
        default: return std::unique_ptr<MahjongTilesBase>(new TopPlayTiles(file));  // 14, 15
    }
}

engine::RefPtr<engine::Sprite> FrameSprite(const char* frame) {
    auto* sprite = new engine::Sprite();
    // The holder takes over the reference from new, so a sprite whose frame is missing is released
    // on the early return.
    engine::RefPtr<engine::Sprite> held = engine::adoptRef(sprite);
    if (!sprite->initWithSpriteFrameName(frame)) return nullptr;  // logged by the engine
    return held;
}

}  // namespace

void MJSpriteInterface::LoadConf(int model) {
    // The model is not compared here: with rows already built, a call for another model changes
    // nothing. Changing the model goes through SwitchMJCardViewModel.
    if (m_bIsLoadConf) return;
    ClearConf();
    m_iMJViewModel = model;
    engine::log("Load MJ View Model[%d]", model);
    const bool twoD = model == kViewModel2D;
    const char* file = twoD ? kConfFile2D : kConfFile3D;
    for (int i = 0; i < kRowCount; ++i) m_pTiles[i] = MakeRow(i, file);
    if (twoD) {
        for (const DrawnGap2D& fix : kDrawnGap2D) m_pTiles[fix.row]->setSubInterval(13, fix.gap);
        for (const LayerOffset2D& fix : kLayerOffset2D) {
            m_pTiles[fix.row]->m_ptLayerOffset = engine::Point(fix.x, fix.y);
            // The zero spread replaces the row's own value, so in 2D the stacked tiles of the
            // lying rows are shifted by the layer offset alone.
            m_pTiles[fix.row]->m_ptStackSpread = engine::Point();
        }
    }
    for (int i = 0; i < kRowCount; ++i) {
        const RowPlace& place = kRowPlace[i];
        MahjongTilesBase* row = m_pTiles[i].get();
        row->m_ptOrigin = twoD ? engine::Point(place.x2, place.y2) : engine::Point(place.x3, place.y3);
        row->m_ptScale = twoD ? engine::Point(place.sx2, place.sy2) : engine::Point(place.sx3, place.sy3);
        row->m_iZOrderBase = place.zBase;
    }
    // The rows hold what they need; the file is read again at the next model's load.
    ClearConfInfo(file);
    // Set last, so getTileConf and GetRow hand out rows only when all sixteen are built, corrected
    // and placed.
    m_bIsLoadConf = true;
}

void MJSpriteInterface::ClearConf() {
    m_bIsLoadConf = false;
    for (std::unique_ptr<MahjongTilesBase>& row : m_pTiles) row.reset();
}

void MJSpriteInterface::SwitchMJCardViewModel(int model) {
    // The flag is tested too because m_iMJViewModel starts at 0 and keeps its value after
    // ClearConf, when no rows exist.
    if (m_bIsLoadConf && m_iMJViewModel == model) return;
    // Without this LoadConf would return at once and the old rows would stay.
    m_bIsLoadConf = false;
    LoadConf(model);
}

MahjongTilesBase* MJSpriteInterface::GetRow(int index) {
    if (!m_bIsLoadConf || index < 0 || index >= kRowCount) return nullptr;
    return m_pTiles[index].get();
}

MahjongTilesBase* MJSpriteInterface::getTileConf(int index, int seat, int kind) {
    if (!m_bIsLoadConf || seat < 0 || seat >= kSeatCount || kind < MJ_TILE_STAND || kind > MJ_TILE_SEND) return nullptr;
    const int base = seat * kRowsPerSeat;
    if (kind == MJ_TILE_STAND) return m_pTiles[base].get();
    // Kinds 1 to 4 share the seat's lying row, so a gap set for melds also affects a laid-down
    // hand drawn from it.
    if (kind != MJ_TILE_SEND) return m_pTiles[base + 1].get();
    MahjongTilesBase* nearRow = m_pTiles[base + 2].get();
    const int perLine = nearRow->getMaxTileNum();
    if (perLine <= 0 || index < 0) return nearRow;  // no place in it: nothing is drawn
    return (index / perLine) % 2 == 1 ? m_pTiles[base + 3].get() : nearRow;
}

void MJSpriteInterface::setCPGInv(MahjongTilesBase* row, int seat) {
    if (!row) return;
    const bool side2D = m_iMJViewModel == kViewModel2D && (seat == 0 || seat == 2);
    row->setSubIntervalMass(3, 3, side2D ? kMeldGapSide2D : kMeldGap);
    // Position 13 is not a multiple of 3, so the call above does not cover it.
    row->setSubInterval(13, kMeldGap);
}

void MJSpriteInterface::resetInv(MahjongTilesBase* row, int from) {
    if (row) row->resetSubIntervalAfterIndex(from);
}

void MJSpriteInterface::DoBeforGetCPG(int seat, int kind) { setCPGInv(getTileConf(0, seat, kind), seat); }

void MJSpriteInterface::DoBeforGetHU(int count, int seat, int kind) {
    if (kind != MJ_TILE_HU) return;
    MahjongTilesBase* row = getTileConf(0, seat, kind);
    if (!row) return;
    // The reset must come before the gap is set: with a count of 10 it clears from 11 on, which
    // would wipe the gap before 13.
    row->resetSubIntervalAfterIndex(count + 1);
    row->setSubInterval(13, kHuDrawnGap);
}

// Besides filling the outputs it changes the gaps of the shared row, so even a mere position query
// through GetCardPosition has that effect. The outputs mean something only when it returns true.
bool MJSpriteInterface::MapTile(int index, int seat, int kind, MahjongTilesBase** row, int* position, int* entry,
                                int* layer) {
    MahjongTilesBase* tiles = getTileConf(index, seat, kind);
    if (!tiles || index < 0) return false;
    *row = tiles;
    *entry = 0;
    *layer = 0;
    *position = index;
    switch (kind) {
        case MJ_TILE_LIE_BACK:
            resetInv(tiles, 0);
            break;
        case MJ_TILE_HU:
            // Gaps up to and including this index stay as earlier calls left them; only the later
            // ones are cleared, and then the one before 13 is put back.
            resetInv(tiles, index + 1);
            tiles->setSubInterval(13, kHuDrawnGap);
            *entry = 1;
            break;
        case MJ_TILE_CPG:
        case MJ_TILE_CPG_BACK: {
            setCPGInv(tiles, seat);
            // Index 6 is meld 1, place 2: position 5 on layer 0. Index 7 is meld 1, place 3:
            // position 4 on layer 1, on top of the middle tile.
            const int meld = index / 4, place = index % 4;
            *position = place < 3 ? 3 * meld + place : 3 * meld + 1;
            *layer = place < 3 ? 0 : 1;
            *entry = kind == MJ_TILE_CPG ? 1 : 0;
            break;
        }
        case MJ_TILE_SEND: {
            const int perLine = m_pTiles[seat * kRowsPerSeat + 2]->getMaxTileNum();
            if (perLine <= 0) return false;
            const int line = index / perLine;
            *position = index % perLine;
            *layer = line / 2;
            break;
        }
        default:
            break;
    }
    return true;
}

engine::Point MJSpriteInterface::GetCardPosition(int index, int seat, int kind, bool background) {
    // Fetched before MapTile so that a failed mapping still has a row, whose origin is then
    // returned: the point (0, 0) times the scale plus the origin.
    MahjongTilesBase* row = getTileConf(index, seat, kind);
    if (!row) return engine::Point();
    int position = 0, entry = 0, layer = 0;
    MJTilePlace place;
    const bool placed = MapTile(index, seat, kind, &row, &position, &entry, &layer) &&
                        (background ? row->GetBgPlace(position, entry, layer, &place)
                                    : row->GetWordPlace(position, entry, layer, &place, nullptr));
    const engine::Point at = placed ? place.ptPos : engine::Point();
    return engine::Point(at.x * row->m_ptScale.x + row->m_ptOrigin.x, at.y * row->m_ptScale.y + row->m_ptOrigin.y);
}

engine::RefPtr<engine::Sprite> MJSpriteInterface::CreateCard(int number, int index, int seat, int kind, bool background) {
    MahjongTilesBase* row = nullptr;
    int position = 0, entry = 0, layer = 0;
    if (!MapTile(index, seat, kind, &row, &position, &entry, &layer)) return nullptr;
    engine::RefPtr<engine::Sprite> sprite =
        background ? row->getTileBg(position, entry, layer) : row->getTileWord(position, number, entry, layer);
    if (!sprite) return nullptr;
    const engine::Point at = sprite->getPosition();
    // The row gives the sprite in its own space. In the 3D row 4, x = 100 becomes 100 x 0.93 + 63
    // = 156.
    sprite->setPosition(engine::Point(at.x * row->m_ptScale.x + row->m_ptOrigin.x, at.y * row->m_ptScale.y + row->m_ptOrigin.y));
    // Multiplied rather than set, so a scale the row already gave the sprite is kept.
    sprite->setScaleX(sprite->getScaleX() * row->m_ptScale.x);
    sprite->setScaleY(sprite->getScaleY() * row->m_ptScale.y);
    sprite->setZOrder(sprite->getZOrder() + row->m_iZOrderBase + m_iBaseZOrder);
    return sprite;
}

// Needs no rows, only the model number, which is 0 (3D) before the first load. Position and scale
// are left to the caller.
engine::RefPtr<engine::Sprite> MJSpriteInterface::CreateSelfHandBg() {
    return FrameSprite(m_iMJViewModel == kViewModel2D ? "2dmj_card_me_stand_1.png" : "mj_cardbg_me.png");
}

engine::RefPtr<engine::Sprite> MJSpriteInterface::CreateSelfHandNum(int number) {
    if (number <= 0) return nullptr;
    // Long enough for the longer 2D name with a ten-digit number: 35 characters and the
    // terminator.
    char frame[48];
    std::snprintf(frame, sizeof frame, m_iMJViewModel == kViewModel2D ? "2dmj_cardnum_mahjong_%d.png" : "mj_cardnum_mahjong_%d.png",
                  number);
    return FrameSprite(frame);
}

}  // namespace fourmj_Zuqhimvelo
