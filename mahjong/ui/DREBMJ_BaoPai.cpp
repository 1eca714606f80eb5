/*
 * Draws one tile face over a base picture and moves the pair with the view model. The tile index
 * outlives the sprites: leaving the stage drops them but keeps the index, and entering again uses
 * it to make the face anew.
 */
#include "mahjong/ui/DREBMJ_BaoPai.h"

#include "mahjong/ui/MJ_FrameSprite.h"
#include "mahjong/hand/MJSpriteInterface.h"
#include "mahjong/view/YULKMJ_GameData.h"

namespace fourmj_Zuqhimvelo {

void DREBMJ_BaoPai::onEnter() {
    ZorvGameLayer::onEnter();
    if (!m_pCardBg) {
        if (engine::Sprite* label = engine::Sprite::createWithSpriteFrameName("yulkmj_yx_bp.png")) addChild(label, -2);
        m_pCardBg = MJ_FrameSprite("yulkmj_yx_bppaidi.png", "DREBMJ_BaoPai");
        m_pCardBg->setPosition(engine::Point(0, 6));
        m_pCardBg->setVisible(m_pCard != nullptr);
        addChild(m_pCardBg, -1);
    }
    if (m_iTile >= 0 && !m_pCard) Show(m_iTile, isVisible());  // back on the stage with its tile
    SwitchViewMode(YULKMJ_GameData::GetInstance()->m_iViewModel);
}

void DREBMJ_BaoPai::onExit() {
    ZorvGameLayer::onExit();  // drops the label, the base and the tile (the tile index stays)
    m_pCardBg = nullptr;
    m_pCard = nullptr;
}

void DREBMJ_BaoPai::BaoPaiInit() {
    if (m_pCard) m_pCard->removeFromParentAndCleanup(true);
    m_pCard = nullptr;
    m_iTile = -1;
    if (m_pCardBg) m_pCardBg->setVisible(false);
}

void DREBMJ_BaoPai::Show(int tile, bool show) {
    // Clears the old face and index first, so Show(5, false) also forgets the tile and a later
    // onEnter brings nothing back.
    BaoPaiInit();
    if (show && tile >= 0) {
        m_iTile = tile;
        // The sprite numbers start one above the tile index: tile 0 is asked for as 1.
        m_pCard = MJSpriteInterface::CreateSelfHandNum(tile + 1);
        if (m_pCard) {
            m_pCard->setScale(0.6f);
            m_pCard->setPosition(engine::Point(0, 6));
            addChild(m_pCard, 1);
        }
        if (m_pCardBg) m_pCardBg->setVisible(true);
    }
    setVisible(show);
}

void DREBMJ_BaoPai::SwitchViewMode(int model) { setPosition(model == 1 ? engine::Point(65, 652) : engine::Point(127, 652)); }

}  // namespace fourmj_Zuqhimvelo
