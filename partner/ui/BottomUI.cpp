/*
 * Builds the bar's children on entry and fills them from plain members, so score, name and money
 * icon can be set before the bar is on the stage. The setters store their value first and touch a
 * child only if it exists. The flower and its count work differently: SetTSNum makes them on
 * demand, and SetGameFlag with kind -1 takes them away, which each entry also does. Button presses
 * go through the view to the own hand's HintHandCards.
 */
#include "partner/ui/BottomUI.h"

#include <cstdio>

#include "engine/IntervalActions.h"
#include "engine/LabelTTF.h"
#include "engine/Sprite.h"
#include "framework/scene/GameViewBase.h"
#include "framework/ui/BasePT.h"
#include "framework/ui/ZorvButton.h"
#include "framework/ui/ZorvLableAscIIEx.h"
#include "partner/cards/SRSelfHandCard.h"
#include "partner/ui/PlayerNodeDef.h"
#include "partner/ui/WidgetParts.h"
#include "partner/view/SRGameView.h"

namespace ns_yulkts_Zuqhimvelo {

namespace {

const char* const kButtonFrames[BottomUI::kButtons][2] = {{"yulkts_youxi_btn_03.png", "yulkts_youxi_btn_cover03.png"},
                                                          {"yulkts_youxi_btn_04.png", "yulkts_youxi_btn_cover04.png"},
                                                          {"yulkts_youxi_btn_05.png", "yulkts_youxi_btn_cover05.png"}};
// Offsets from the middle of the background, not window positions: with a background 1280 wide the
// first button sits at 640 + 250 = 890.
constexpr float kButtonDx[BottomUI::kButtons] = {250, 390, 530};

}  // namespace

void BottomUI::onEnter() {
    ZorvGameLayer::onEnter();
    const float w = static_cast<float>(BasePT::g_iWindowWidth);
    m_pBg = AddFrameSprite(this, "kletddz_bottom_bg.png", engine::Point(w / 2, 28));
    m_pName = AddTextLabel(m_pBg, m_strName.c_str(), 24, engine::Color3B::white(), engine::Point(266, 25),
                           engine::Vec2(0.5f, 0.5f), 2);
    m_pScore = ZorvLableAscIIEx::CreateLableAscIIEx("kletddz_yx_jifennum.png", "0123456789+-", 0, 0);
    m_pScore->setPositionInPixels(engine::Point(350, 26));
    m_pBg->addChild(m_pScore, 2);
    const float half = m_pBg->getContentSize().width / 2;
    for (int i = 0; i < kButtons; ++i) {
        m_pBtn[i] = ZorvButton::buttonWithSpriteFrame(kButtonFrames[i][0], kButtonFrames[i][1], nullptr, this,
                                                      engine::menuSelector(&BottomUI::OnBtnPressed));
        if (!m_pBtn[i]) continue;
        m_pBtn[i]->SetBtnPos(engine::Point(half + kButtonDx[i], 28));
        addChild(m_pBtn[i], 3);
    }
    // The children are new on each entry, so the kept score and icon must be put on them again
    // here.
    ShowScore();
    ShowMoneyIcon();
    SetGameFlag(-1, 0);
}

void BottomUI::onExit() {
    ZorvGameLayer::onExit();  // drops the children
    // The base exit has released the children, so these pointers must not survive it: the setters
    // take a non-null pointer to mean that the child can be used.
    m_pBg = m_pMoneyIcon = m_pTSFlower = nullptr;
    m_pName = nullptr;
    m_pScore = m_pTSNum = nullptr;
    for (ZorvButton*& button : m_pBtn) button = nullptr;
    m_iTSNum = 0;
}

void BottomUI::OnBtnPressed(engine::Ref* sender) {
    if (!m_pGameView) return;
    SRSelfHandCard* hand = m_pGameView->SelfHand();
    for (int i = 0; i < kButtons; ++i) {
        // The button's index selects the shape code, so kButtonFrames, kButtonDx and kPickCodes
        // must keep the same order. The second button, index 1, asks for code 48.
        if (hand && m_pBtn[i] && m_pBtn[i]->IsButtonObject(sender)) hand->HintHandCards(kPickCodes[i]);
    }
}

void BottomUI::SetMoneyIcon(int kind) {
    if (m_iMoneyIcon >= 0) return;
    m_iMoneyIcon = kind == 1 ? 1 : 0;
    ShowMoneyIcon();
}

void BottomUI::ShowMoneyIcon() {
    // Called from onEnter and from SetMoneyIcon, in whichever order these come. It waits until
    // both the background and a chosen kind exist, and the last test keeps a second icon from
    // being added.
    if (!m_pBg || m_iMoneyIcon < 0 || m_pMoneyIcon) return;
    m_pMoneyIcon = m_iMoneyIcon == 1 ? AddFrameSprite(m_pBg, "kletddz_yx_jfbs.png", engine::Point(290, 26), 2)
                                     : AddFrameSprite(m_pBg, "kletddz_icon_jbd.png", engine::Point(310, 26), 2);
}

void BottomUI::ShowScore() {
    if (m_pScore) m_pScore->SetNum(m_iScore);
}

void BottomUI::SetUIInfo(const PlayerNodeDef* node) {
    if (!node) return;
    m_iScore = node->iScore;
    ShowScore();
}

void BottomUI::SetMoneyNum(int value, bool animate) {
    if (GameViewBase::m_GlobalInfo.iNoLoginMode != 0) return;
    m_iScore = value;
    ShowScore();
    if (!animate || !m_pScore) return;
    // Ends a pulse still in progress, so that two sequences don't scale the number at once. The
    // new one goes from 0.8 up to 1.0, down to 0.5 and back to 0.8 within 0.4 seconds.
    m_pScore->stopAllActions();
    m_pScore->setScale(0.8f);
    m_pScore->runAction(engine::Sequence::create(engine::ScaleTo::create(0.1f, 1.0f), engine::ScaleTo::create(0.2f, 0.5f),
                                                 engine::ScaleTo::create(0.1f, 0.8f)));
}

void BottomUI::SetTSNum(int n) {
    if (n <= 0) return;
    // Off the stage there is no background to measure, so the window's width stands in for it.
    const float half = (m_pBg ? m_pBg->getContentSize().width : static_cast<float>(BasePT::g_iWindowWidth)) / 2;
    if (!m_pTSFlower) {
        m_pTSFlower = AddFrameSprite(this, "yulkts_youxi_fllower.png", engine::Point(half - 200, 25), 4);
        m_pTSNum = ZorvLableAscIIEx::CreateLableAscIIEx("yulkts_yx_jifennum.png", "0123456789+-x", 0, 0);
        m_pTSNum->setPositionInPixels(engine::Point(half - 173, 25));
        addChild(m_pTSNum, 4);
    }
    // The text and m_iTSNum change together or not at all, so describe reports a count only when
    // it was put on the label.
    if (!m_pTSNum->isRunning()) return;
    char text[16];
    // The longest text is x with ten digits and the terminator, 12 bytes, so 16 are enough.
    std::snprintf(text, sizeof text, "x%d", n);
    m_pTSNum->SetString(text);
    m_iTSNum = n;
}

void BottomUI::SetGameFlag(int kind, int) {
    if (kind != -1) return;
    if (m_pTSFlower && m_pTSFlower->getParent()) removeChild(m_pTSFlower, true);
    if (m_pTSNum && m_pTSNum->getParent()) removeChild(m_pTSNum, true);
    m_pTSFlower = nullptr;
    m_pTSNum = nullptr;
    m_iTSNum = 0;
}

bool BottomUI::IsVisible() const { return m_pBg ? m_pBg->isVisible() : false; }

void BottomUI::SetUserName(const char* name) {
    m_strName = name ? name : "";
    if (m_pName) m_pName->setString(m_strName);
}

std::string BottomUI::describe() const {
    char text[96];
    std::snprintf(text, sizeof text, "score=%d ts=%d icon=%d", m_iScore, m_iTSNum, m_iMoneyIcon);
    return text;
}

}  // namespace ns_yulkts_Zuqhimvelo
