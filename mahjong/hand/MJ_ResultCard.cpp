/*
 * Lays out one hand in a single pass when the layer enters the stage. One x cursor runs through
 * the melds and then the standing tiles, and PutTile draws each tile at it. Where the cursor ends
 * gives the strip's length, from which the scale is worked out last.
 */
#include "mahjong/hand/MJ_ResultCard.h"

#include "mahjong/hand/MJSpriteInterface.h"

namespace fourmj_Zuqhimvelo {

namespace {
const int kBgZOrder = -5;
}

void MJ_ResultCard::PutTile(int card, float x, const engine::Point& faceOffset) {
    engine::RefPtr<engine::Sprite> bg = MJSpriteInterface::CreateSelfHandBg();
    // The caller moves x on regardless, so a tile without sprites leaves an empty place and the
    // others keep theirs.
    if (!bg) return;  // logged by the engine
    bg->setPosition(engine::Point(x, 0));
    if (card == MJ_SpriteCardManage::m_iBaoCardNum) bg->setColor(engine::Color3B(255, 203, 203));
    addChild(bg, kBgZOrder);
    engine::RefPtr<engine::Sprite> face = MJSpriteInterface::CreateSelfHandNum(card + 1);
    if (!face) return;
    face->setPosition(bg->getPosition() + faceOffset);
    if (card == MJ_SpriteCardManage::m_iBaoCardNum) face->setColor(engine::Color3B(255, 203, 203));
    addChild(face, kBgZOrder + 1);
}

void MJ_ResultCard::onEnter() {
    ZorvGameLayer::onEnter();
    const bool twoD = MJSpriteInterface::GetViewModel() == 1;
    const float w = twoD ? 85 : 94;
    const engine::Point faceOffset = twoD ? engine::Point(0, -11) : engine::Point(0, -9);
    float x = w / 2;
    for (const CPGType& meld : m_vcCPG) {
        for (int card : meld.iCard) {
            if (card < 0) continue;
            PutTile(card, x, faceOffset);
            x += w;
        }
        x += kMeldGap;
    }
    const std::size_t n = m_vcCards.size();
    const bool winning = n % 3 == 2;
    for (std::size_t i = 0; i < n; ++i) {
        if (winning && i + 1 == n) x += kWinningGap;  // the winning tile stands apart
        PutTile(m_vcCards[i], x, faceOffset);
        x += w;
    }
    m_fStripWidth = x;
    m_fStripScale = kFitWidth / (14 * w + 48);
    const float allowed = winning ? 14 * w + 48 : 13 * w + 32;
    // Shrinks further by the overrun. In the 2D view 14 standing tiles end at x = 42.5 + 16 + 14 *
    // 85 = 1248.5 against 1238 allowed, so the scale becomes 584 / 1248.5, about 0.468.
    if (x > allowed) m_fStripScale *= allowed / x;
    // A layer is window-sized with its anchor in the middle: the strip scales about its start.
    setAnchorPoint(engine::Point(0, 0));
    setScale(m_fStripScale);
}

}  // namespace fourmj_Zuqhimvelo
