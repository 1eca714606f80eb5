/*
 * Turns the chi options of an offer into panels of three tiles and reports the player's choice to
 * the view. ShowSelectChiCard stores the options and fills the tile list three per option;
 * ResetAllCardPosition relies on that grouping to find each tile's panel. m_iClaimedCard doubles
 * as the open flag, so a claimed index must be 0 or more. A choice or a cancel closes the chooser
 * first and calls the view afterwards.
 */
#include "mahjong/hand/MJ_SelectChiCard.h"

#include <algorithm>

#include "engine/Director.h"
#include "engine/Scale9Sprite.h"
#include "engine/Touch.h"
#include "framework/ui/ZorvButton.h"
#include "mahjong/hand/MJSpriteInterface.h"
#include "mahjong/view/MJ_GameView.h"
#include "mahjong/view/PT.h"

namespace fourmj_Zuqhimvelo {

namespace {

const char* const kPanelFrame = "yulkmj_yx_xzbg.png";
const char* const kCancelFrame = "mj_select_chi_cancel_btn-0.png";
const int kCancelTag = 100;
const int kPanelZOrder = -2;
const int kFaceZOrder = 2;
const float kCardWidth2D = 84;
const float kCardWidth3D = 92;
const engine::Color3B kGrey(175, 175, 175);

// Centres lie 328 apart, which leaves 18 between panels 310 wide. Two panels sit evenly about the
// middle; any other count uses the three-panel places from the left, -328, 0 and 328.
engine::Point PanelCentre(int count, int i) {
    if (count == 2) return engine::Point(i == 0 ? -164.0f : 164.0f, 0);
    return engine::Point(-328.0f + 328.0f * static_cast<float>(i), 0);
}

}  // namespace

MJ_SelectChiCard::MJ_SelectChiCard(MJ_GameView* view) : MJ_SpriteCardManage(1), m_pGameView(view) {
    setTouchMode(engine::TouchMode::OneByOne);
}

void MJ_SelectChiCard::onEnter() {
    MJ_SpriteCardManage::onEnter();
    setVisible(false);
    setPositionInPixels(engine::Point(static_cast<float>(PT::g_iWindowWidth) / 2, kChooserY));
    setScale(kChooserScale);
    SetCardWidth(MJSpriteInterface::GetViewModel());
}

void MJ_SelectChiCard::SetCardWidth(int model) { m_fCardWidth = model != 0 ? kCardWidth2D : kCardWidth3D; }

void MJ_SelectChiCard::ShowSelectChiCard(int claimed, const ChiCard& options) {
    RemoveAllCard();
    removeAllChildren();
    // These are plain pointers to children that have just been removed, so they must not outlive
    // them.
    for (engine::Node*& panel : m_pPanel) panel = nullptr;
    m_ChiCard = options;
    // The clamp keeps every index below inside m_pPanel and the pair array, whatever count the
    // offer carries.
    m_ChiCard.iCount = std::max(0, std::min(options.iCount, MJ_MAX_CHI_OPTIONS));
    m_iClaimedCard = claimed;
    const int count = m_ChiCard.iCount;
    for (int i = 0; i < count; ++i) {
        // A panel that cannot be made leaves its entry null: its tiles are still added, but
        // touchBegan passes over that option.
        if (engine::Scale9Sprite* panel = engine::Scale9Sprite::createWithSpriteFrameName(kPanelFrame)) {
            panel->setContentSize(engine::Size(kPanelWidth, kPanelHeight));
            panel->setPosition(PanelCentre(count, i));
            addChild(panel, kPanelZOrder);
            m_pPanel[i] = panel;
        }
        int tiles[3] = {m_ChiCard.iCard[2 * i], m_ChiCard.iCard[2 * i + 1], claimed};
        // Sorting puts the claimed tile in its place in the sequence: a pair 3, 5 with claimed 4
        // gives 3, 4, 5.
        std::sort(tiles, tiles + 3);
        for (int tile : tiles) AddCard(tile, tile == claimed, false);
    }
    if (ZorvButton* cancel = ZorvButton::create(kCancelFrame, nullptr, nullptr, nullptr, this,
                                                engine::menuSelector(&MJ_SelectChiCard::OnCannelBtn))) {
        // Both places are 77 to the right of the last panel's edge: 164 + 155 + 77 = 396 and 328 +
        // 155 + 77 = 560.
        cancel->setPosition(engine::Point(count == 2 ? 396.0f : 560.0f, 0));
        addChild(cancel, 0, kCancelTag);
    }
    setTouchEnabled(true);
    setVisible(true);
}

void MJ_SelectChiCard::ResetAllCardPosition() {
    for (std::size_t n = 0; n < m_vcCards.size(); ++n) {
        SpriteCard* card = m_vcCards[n];
        const int option = static_cast<int>(n / 3);
        const int place = static_cast<int>(n % 3);
        // A tile without a background is tried again on each pass, even when its slot is
        // unchanged.
        if (card->iSlot == static_cast<int>(n) && card->pBackground) continue;
        card->iSlot = static_cast<int>(n);
        const engine::Point centre = PanelCentre(m_ChiCard.iCount, option);
        // Place 0, 1 or 2 becomes one tile width left, none, or one right of the panel's centre.
        // With two options tile 5 is option 1, place 2, so in the 3D view x = 164 + 92 = 256.
        const engine::Point at(centre.x + m_fCardWidth * static_cast<float>(place - 1), centre.y);
        if (!PutSprite(card->pBackground, MJSpriteInterface::CreateSelfHandBg(), "MJ_SelectChiCard::ResetAllCardPosition")) continue;
        card->pBackground->setPosition(at);
        if (PutSprite(card->pFace, MJSpriteInterface::CreateSelfHandNum(card->iCard + 1), "MJ_SelectChiCard::ResetAllCardPosition")) {
            card->pFace->setPosition(engine::Point(at.x, at.y - kFaceBelow));
            reorderChild(card->pFace, kFaceZOrder);
        }
        reorderChild(card->pBackground, 0);
        TintBao(card->pBackground, card->iCard);
        // Comes after the bao tint, so a claimed tile that is also the bao tile ends up grey.
        if (card->bMark) {
            card->pBackground->setColor(kGrey);
            if (card->pFace) card->pFace->setColor(kGrey);
        }
    }
}

void MJ_SelectChiCard::CloseSelectChiCard() {
    RemoveAllCard();
    removeAllChildren();
    for (engine::Node*& panel : m_pPanel) panel = nullptr;
    m_iClaimedCard = -1;
    m_ChiCard = ChiCard();
    setTouchEnabled(false);
    setVisible(false);
}

void MJ_SelectChiCard::OnCannelBtn(engine::Ref*) {
    CloseSelectChiCard();
    if (!m_pGameView) return;
    m_pGameView->CallBackChiPai(0, nullptr);
    m_pGameView->CallBackResetGameClock(0);
}

bool MJ_SelectChiCard::touchBegan(engine::Touch* touch, engine::Event*) {
    if (!isVisible() || !IsOpen()) return false;
    engine::Point point = convertTouchToNodeSpace(touch);
    const float scale = engine::Director::instance().getContentScaleFactor();
    if (scale > 0) point = point / scale;
    for (int i = 0; i < m_ChiCard.iCount; ++i) {
        if (!m_pPanel[i] || !m_pPanel[i]->boundingBox().containsPoint(point)) continue;
        // The pair is copied out first because CloseSelectChiCard resets m_ChiCard to -1 entries.
        char pair[2] = {static_cast<char>(m_ChiCard.iCard[2 * i]), static_cast<char>(m_ChiCard.iCard[2 * i + 1])};
        CloseSelectChiCard();
        if (m_pGameView) {
            m_pGameView->CallBackChiPai(1, pair);
            m_pGameView->CallBackResetGameClock(0);
        }
        break;
    }
    return true;  // the chooser is modal while open
}

void MJ_SelectChiCard::SwitchViewModel(int model) {
    if (!IsOpen()) return;
    SetCardWidth(model);
    const int claimed = m_iClaimedCard;
    // Copies, since ShowSelectChiCard takes the options by reference and rewrites m_ChiCard while
    // it rebuilds.
    const ChiCard options = m_ChiCard;
    ShowSelectChiCard(claimed, options);
}

}  // namespace fourmj_Zuqhimvelo
