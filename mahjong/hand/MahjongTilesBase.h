#pragma once
// MahjongTilesBase: one row of tile places on the mahjong table (a seat's standing hand, its
// lying hand and melds, one of its discard rows), read from a section of a tile layout file
// ("tilesSettingNew.conf" for the 3D table, "tilesSettingNew2D.conf" for the 2D one). A row
// turns a position number into a tile background sprite and a tile face sprite ("word") with
// position, scale, skew, rotation, mirroring and draw order, in row space: the tile sprite
// factory (MJSpriteInterface) adds the row's origin, scale and draw-order base.
//
// Geometry. A walk over positions 0..n with a step s, a ratio r and the gap table g gives
//     pos = s * g[0], scale = 1;  for i = 1..n: pos += s * (scale + g[i]); scale *= r
// so every tile lies one step, shrunk by the scale reached so far, beyond the one before,
// plus its own extra gap at full size. A reversed row walks from its last position. Entries
// of kinds 0 and 1 scale by the walk; kinds 2 and 3 keep scale 1 and take one background
// frame per position, mirrored about the row's middle (perspective rows).
//
// File format of a section (values read with scanf-style patterns; a text ends at a blank):
//     tilesTypeNum    = count,maxTileNum,kindFlag,reverse
//     tilesType_i     = kind,{offsetX,offsetY}                      (i = 1..count)
//     tilesInfo_i     = by kind, see MahjongTilesBase.cpp
//     tilesInfo_i_word= the face line of kinds 1 and 2
// The entry index callers use is an entry's place among the accepted lines.
//
// Refused input (logged, never read past): a section declaring more than kMaxTileNum
// positions stays empty (the gap table has that many places); kind 2 and 3 lines in rows of
// fewer than 4 positions (their formulas divide by the half row less one); numbers that are
// not finite or lie beyond +-kMaxCoordinate, ratios beyond +-kMaxRatio; frame formats other than text with exactly one
// "%d". A hostile entry count is read up to kMaxEntries lines.
//
// Ownership: the row owns its entries; sprites it makes belong to the caller (RefPtr, not
// added to any parent). Engine thread only (sprites, configuration cache).
#include <string>
#include <vector>

#include "engine/RefPtr.h"
#include "engine/Sprite.h"
#include "engine/Types.h"

namespace fourmj_Zuqhimvelo {

// Entry kinds of a row line.
enum {
    MJ_TILES_SAME_BG = 0,            // one background frame, no face
    MJ_TILES_SAME_BG_WITH_WORD = 1,  // one background frame and a face
    MJ_TILES_DIFF_BG_WITH_WORD = 2,  // a background per position and a face
    MJ_TILES_DIFF_BG = 3,            // a background per position, no face
};

// A frame name pattern with exactly one "%d", split around it, filled without printf.
struct MJFrameFormat {
    std::string strPrefix;
    std::string strSuffix;
    bool bValid = false;

    // False (and invalid) unless `format` holds exactly one "%d" and no other '%'.
    bool Parse(const std::string& format);
    // prefix + number + suffix; "" when invalid.
    std::string Fill(int number) const;
};

// The common part of every entry (plain records, kept by kind).
struct MahjongTilesInfoBase {
    int m_iKind = -1;
    engine::Point m_ptStep;    // from one position to the next at scale 1
    engine::Point m_ptOffset;  // added once, times the position's scale
};

struct MahjongTilesSameBgInfo : MahjongTilesInfoBase {
    std::string m_strBgName;
    float m_fRatio = 1;  // scale factor from one position to the next
};

struct MahjongTilesSameBgWithWordInfo : MahjongTilesInfoBase {
    std::string m_strBgName;
    float m_fRatio = 1;
    engine::Point m_ptWordOffset;  // times scale
    float m_fWordSkewX = 0, m_fWordSkewY = 0;
    float m_fWordScaleX = 1, m_fWordScaleY = 1;
    MJFrameFormat m_WordFormat;  // filled with the face number
    float m_fWordRotation = 0;
};

struct MahjongTilesDiffBgInfo : MahjongTilesInfoBase {
    std::vector<std::string> m_vcBgName;  // one per position
};

struct MahjongTilesDiffBgWithWordInfo : MahjongTilesInfoBase {
    std::vector<std::string> m_vcBgName;  // one per position
    engine::Point m_ptWordOffset;
    engine::Point m_ptWordSkew;   // at the row's edge
    float m_fWordScaleX = 1, m_fWordScaleY = 1;
    MJFrameFormat m_WordFormat;
    float m_fWordRotation = 0;
    engine::Point m_ptWordShift;  // at the row's edge
};

// Everything a tile sprite of one place gets, in row space.
struct MJTilePlace {
    const std::string* pFrame = nullptr;  // background frame name (backgrounds only)
    engine::Point ptPos;
    float fScaleX = 1, fScaleY = 1;
    float fSkewX = 0, fSkewY = 0;
    float fRotation = 0;
    bool bFlipX = false;
    int iZOrder = 0;
};

class MahjongTilesBase {
public:
    static constexpr int kMaxTileNum = 20;       // places of the gap table
    static constexpr int kMaxEntries = 64;       // lines read of one section at most
    static constexpr float kMaxCoordinate = 1.0e6f;
    static constexpr float kMaxRatio = 2.0f;

    // Defaults, then analyzeFile(file, section).
    MahjongTilesBase(const char* file, const char* section);
    MahjongTilesBase(const MahjongTilesBase&) = delete;
    MahjongTilesBase& operator=(const MahjongTilesBase&) = delete;

    // --- virtual operations, in slot order -----------------------------------------------
    // Frees the entries.
    virtual ~MahjongTilesBase();
    // A new background sprite placed in row space, or null: position outside
    // 0..maxTileNum-1, layer not 0 or 1, entry index outside the list, frame missing.
    virtual engine::RefPtr<engine::Sprite> getTileBg(int position, int entry, int layer);
    // The same position without a sprite; (0, 0) for invalid arguments.
    virtual engine::Point getTileBgPosOnly(int position, int entry, int layer);
    // A new face sprite of face number `number`, or null (as getTileBg; also for entries of
    // kinds 0 and 3, which have no face).
    virtual engine::RefPtr<engine::Sprite> getTileWord(int position, int number, int entry, int layer);
    virtual engine::Point getTileWordPosOnly(int position, int entry, int layer);
    virtual int getMaxTileNum() const { return m_iMaxTileNum; }
    // Stores `value` before position `index` (a reversed row stores it at maxTileNum - index)
    // when the place lies in the row.
    virtual void setSubInterval(int index, float value);
    // setSubInterval(k, 0) for k = max(from, 0) .. maxTileNum - 1.
    virtual void resetSubIntervalAfterIndex(int from);
    // setSubInterval(k, value) for k = start, start + step, ... below maxTileNum; nothing
    // unless step > 0 and start >= 0.
    virtual void setSubIntervalMass(int start, int step, float value);
    // clearTilesInfo, then reads the section.
    virtual void analyzeFile(const char* file, const char* section);
    // Deletes every entry and zeroes maxTileNum, the kind flag and reverse; the gaps stay.
    virtual void clearTilesInfo();

    // The place of a background or face, or false for invalid arguments (and for faces of
    // entries without one). The position-only operations and the sprite makers use it.
    bool GetBgPlace(int position, int entry, int layer, MJTilePlace* place) const;
    bool GetWordPlace(int position, int entry, int layer, MJTilePlace* place, const MJFrameFormat** format) const;
    int GetEntryCount() const { return static_cast<int>(m_vcTilesInfo.size()); }
    const MahjongTilesInfoBase* GetEntry(int entry) const;
    float GetSubInterval(int index) const { return index >= 0 && index < kMaxTileNum ? m_fSubInterval[index] : 0; }

    // --- fields, in order ------------------------------------------------------------------
    engine::Point m_ptOrigin;              // added by the factory
    engine::Point m_ptScale{1, 1};         // applied by the factory
    int m_iZOrderBase = 0;                 // added by the factory
    bool m_bFlipX = false;                 // mirrors backgrounds of kinds 0 and 1
    int m_iReverse = 0;                    // walk from the last position
    engine::Point m_ptLayerOffset;         // a tile on layer 1, per unit of scale
    engine::Point m_ptStackSpread;         // sideways shift of stacked tiles (kind flag 2)
    int m_iMaxTileNum = 0;
    int m_iKindFlag = 0;
    float m_fSubInterval[kMaxTileNum] = {};
    std::vector<MahjongTilesInfoBase*> m_vcTilesInfo;  // owned, by kind

private:
    // The walk to position n (0 <= n < maxTileNum).
    void caculatePosAndScale(int n, const engine::Point& step, float ratio, engine::Point* pos, float* scale) const;
    // Walk position, validity and the half row of a request.
    bool Walkable(int position, int entry, int layer, int* walked) const;
    // Stacked-tile spread of a kind-flag-2 row on layer 1 (background or face form), and the
    // draw-order weight of a walk position.
    engine::Point StackSpread(int walked, bool face) const;
    int OrderWeight(int walked) const;
    void ReadLines(const char* file, const char* section, int count);
    static void DeleteEntry(MahjongTilesInfoBase* entry);
};

}  // namespace fourmj_Zuqhimvelo
