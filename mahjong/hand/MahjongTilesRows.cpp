/*
 * Sets up fourteen rows that differ only in data: section name, mirroring, layer offset, stack
 * spread and gaps. The base constructor reads the section first, which fixes maxTileNum and the
 * reverse flag; the constructor bodies store gaps afterwards because setSubInterval depends on
 * both. Discard rows set no gaps here, standing rows no layer offset. All placing is then done by
 * the base class from these fields.
 */
#include "mahjong/hand/MahjongTilesRows.h"

namespace fourmj_Zuqhimvelo {

namespace {

const float kMeldGap = 0.2f;
const float kDrawnTileGap = 0.17f;

// Needs a row whose section has been read. With maxTileNum 14 the mass call stores at 3, 6, 9 and
// 12, and the second call adds 13; in a reversed row of 14, index 3 lands at place 11 and index 13
// at place 1.
void SetMeldGaps(MahjongTilesBase* row) {
    row->setSubIntervalMass(3, 3, kMeldGap);
    row->setSubInterval(13, kMeldGap);
}

}  // namespace

TopPlayTiles::TopPlayTiles(const char* file) : MahjongTilesBase(file, "topPlayTiles") {
    m_ptLayerOffset = engine::Point(0, 28);
    m_ptStackSpread = engine::Point(-2, 0);
}
TopPlayTiles::~TopPlayTiles() = default;

TopHandLiedownTiles::TopHandLiedownTiles(const char* file) : MahjongTilesBase(file, "topHandTilesLieDown") {
    m_ptLayerOffset = engine::Point(0, 33);
    m_ptStackSpread = engine::Point(-7, -2);
    SetMeldGaps(this);
}
TopHandLiedownTiles::~TopHandLiedownTiles() = default;

TopHandTiles::TopHandTiles(const char* file) : MahjongTilesBase(file, "topHandTiles") {
    setSubInterval(13, kDrawnTileGap);
}
TopHandTiles::~TopHandTiles() = default;

RightPlayFarTiles::RightPlayFarTiles(const char* file) : MahjongTilesBase(file, "rightPlayFarTiles") {
    m_bFlipX = true;
    m_ptLayerOffset = engine::Point(4.5f, 25);
}
RightPlayFarTiles::~RightPlayFarTiles() = default;

RightPlayNearTiles::RightPlayNearTiles(const char* file) : MahjongTilesBase(file, "rightPlayTiles") {
    m_bFlipX = true;
    m_ptLayerOffset = engine::Point(4.5f, 25);
}
RightPlayNearTiles::~RightPlayNearTiles() = default;

RightHandLiedownTiles::RightHandLiedownTiles(const char* file) : MahjongTilesBase(file, "rightHandTilesLieDown") {
    m_bFlipX = true;
    m_ptLayerOffset = engine::Point(5, 20);
    SetMeldGaps(this);
}
RightHandLiedownTiles::~RightHandLiedownTiles() = default;

RightHandTiles::RightHandTiles(const char* file) : MahjongTilesBase(file, "rightHandTiles") {
    m_bFlipX = true;
    setSubInterval(13, kDrawnTileGap);
}
RightHandTiles::~RightHandTiles() = default;

// The left rows negate the x offset of the right ones and are not mirrored, so stacked tiles shift
// the opposite way. At scale 0.8 a layer 1 tile moves by (-3.6, 20).
LeftPlayFarTiles::LeftPlayFarTiles(const char* file) : MahjongTilesBase(file, "leftPlayFarTiles") {
    m_ptLayerOffset = engine::Point(-4.5f, 25);
}
LeftPlayFarTiles::~LeftPlayFarTiles() = default;

LeftPlayNearTiles::LeftPlayNearTiles(const char* file) : MahjongTilesBase(file, "leftPlayTiles") {
    m_ptLayerOffset = engine::Point(-4.5f, 25);
}
LeftPlayNearTiles::~LeftPlayNearTiles() = default;

LeftHandLiedownTiles::LeftHandLiedownTiles(const char* file) : MahjongTilesBase(file, "leftHandTilesLieDown") {
    m_ptLayerOffset = engine::Point(-5, 20);
    SetMeldGaps(this);
}
LeftHandLiedownTiles::~LeftHandLiedownTiles() = default;

LeftHandTiles::LeftHandTiles(const char* file) : MahjongTilesBase(file, "leftHandTiles") {
    setSubInterval(13, kDrawnTileGap);
}
LeftHandTiles::~LeftHandTiles() = default;

SelfPlayTiles::SelfPlayTiles(const char* file) : MahjongTilesBase(file, "selfPlayTiles") {
    m_ptLayerOffset = engine::Point(0, 28);
    m_ptStackSpread = engine::Point(-2, 0);
}
SelfPlayTiles::~SelfPlayTiles() = default;

SelfHandLiedownTiles::SelfHandLiedownTiles(const char* file) : MahjongTilesBase(file, "selfHandTilesLieDown") {
    m_ptLayerOffset = engine::Point(0, 33);
    m_ptStackSpread = engine::Point(-7, -2);
    SetMeldGaps(this);
}
SelfHandLiedownTiles::~SelfHandLiedownTiles() = default;

SelfHandTiles::SelfHandTiles(const char* file) : MahjongTilesBase(file, "selfHandTiles") {
    setSubInterval(13, kDrawnTileGap);
}
SelfHandTiles::~SelfHandTiles() = default;
}  // namespace fourmj_Zuqhimvelo
