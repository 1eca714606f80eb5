/*
 * Shows one seat's player from a PlayerNodeDef and, when there is a view, from its table item.
 * onEnter builds the frame and labels empty and hidden; SetPlayerInfo fills them, makes the head
 * picture and brings the banker mark in line with the view. The mark is a child of the head, so it
 * can appear only once the head exists. The child pointers are borrowed from the node tree and
 * cleared in onExit, and the setters test them, so a call off the stage updates fields without
 * touching a dead node.
 */
#include "partner/ui/OtherPlayerInfo.h"

#include <cstdio>

#include "engine/LabelTTF.h"
#include "engine/Sprite.h"
#include "framework/store/BoundedCopy.h"
#include "framework/ui/ZorvLableAscIIEx.h"
#include "partner/ui/PT.h"
#include "partner/ui/PlayerNodeDef.h"
#include "partner/ui/ThirdUserIcon.h"
#include "partner/ui/WidgetParts.h"
#include "partner/ui/kletddz_AniHeadIconLandlord.h"
#include "partner/view/SRGameView.h"

namespace ns_yulkts_Zuqhimvelo {

namespace {

constexpr int kOwnPosition = 1;
constexpr int kRightPosition = 2;
constexpr float kHeadScale = 0.7f;
constexpr float kMarkScale = 1.55f;
constexpr int kMarkZOrder = 3;

bool IsPosition(int position) { return position >= 0 && position < 4; }

}  // namespace

void OtherPlayerInfo::onEnter() {
    ZorvGameLayer::onEnter();
    if (IsPosition(m_iPosition)) setPositionInPixels(PT::g_ptOtherPlayerInfoBG[m_iPosition]);
    m_pNameFrame = AddFrameSprite(this, "kletddz_kuang_nc.png", engine::Point(0, 0));
    m_pName = AddTextLabel(this, "", 22, engine::Color3B(148, 244, 255), engine::Point(-15, 15), engine::Vec2(0, 0.5f), 1);
    m_pScore = AddTextLabel(this, "", 22, engine::Color3B(255, 213, 169), engine::Point(-10, -15), engine::Vec2(0, 0.5f), 1);
    if (m_iPosition == kOwnPosition) {
        m_pName->setColor(engine::Color3B(184, 112, 107));
        m_pName->setPositionInPixels(engine::Point(-10, -10));
        m_pScore->setVisible(false);
        m_pNameFrame->setVisible(false);
    } else if (m_iPosition == kRightPosition) {
        m_pName->setAnchorPoint(engine::Vec2(1, 0.5f));
        m_pName->setPositionInPixels(engine::Point(110, 15));
        m_pScore->setAnchorPoint(engine::Vec2(1, 0.5f));
        m_pScore->setPositionInPixels(engine::Point(105, -15));
        // Centred at half its width, the frame starts at the panel's origin and extends to the
        // right; HeadPoint puts the head at its far end. A frame 160 wide has its centre at 80 and
        // the head at 160.
        m_pNameFrame->setPositionInPixels(engine::Point(m_pNameFrame->getContentSize().width / 2, 0));
        m_pNameFrame->setFlipX(true);
    }
    // This sets only the mode; touches are switched on in SetPlayerInfo, together with the first
    // head picture and only with a view.
    setTouchMode(engine::TouchMode::OneByOne);
    setSwallowsTouches(false);
    setVisible(false);
}

void OtherPlayerInfo::onExit() {
    ZorvGameLayer::onExit();  // drops the children
    m_pNameFrame = m_pTSFrame = m_pTSFlower = nullptr;
    m_pName = m_pScore = nullptr;
    m_pHead = nullptr;
    m_pBanker = nullptr;
    m_pTSNum = nullptr;
    m_bBanker = m_bAlone = false;
    m_iTS = 0;
}

engine::Point OtherPlayerInfo::HeadPoint() const {
    if (m_iPosition != kRightPosition) return engine::Point(-55, 0);
    return engine::Point(m_pNameFrame ? m_pNameFrame->getContentSize().width : 0, 0);
}

void OtherPlayerInfo::SetPlayerInfo(const PlayerNodeDef* node) {
    if (!node) return;
    m_iUserID = node->iUserID;
    m_iScore = node->iScore;
    CopyBounded(m_szNickName, static_cast<int>(sizeof m_szNickName), node->szNickName);
    // Made once per stay on the stage, because onExit clears m_pHead.
    if (!m_pHead && isRunning()) {
        if (m_pGameView) setTouchEnabled(true);
        m_pHead = new ThirdUserIcon(node->iUserID, node->szHeadUrl, 0);
        m_pHead->setPositionInPixels(HeadPoint());
        m_pHead->setScale(kHeadScale);
        addChild(m_pHead);
        // addChild holds its own reference, so releasing the one from new leaves the panel as
        // owner and m_pHead as a plain pointer.
        m_pHead->release();
    }
    char text[32];
    std::snprintf(text, sizeof text, "%d", node->iScore);
    if (m_pScore) m_pScore->setString(text);
    if (m_pName) m_pName->setString(CutName(node->szNickName, kNameWidth));
    // Without a view the mark is left alone here, so one set through SetLandOwner survives a
    // refresh of name and score.
    if (m_pGameView && IsPosition(m_iPosition)) {
        if (m_pGameView->m_TableItem.cBankerSide[m_iPosition]) {
            // A mark already there keeps its kind; changing the kind is left to SetLandOwner.
            if (!m_pBanker) AddBankerMark(m_pGameView->m_TableItem.bAlone);
        } else {
            RemoveBankerMark();
        }
    }
    setVisible(true);
}

void OtherPlayerInfo::AddBankerMark(bool alone) {
    m_bBanker = true;
    m_bAlone = alone;
    // Without a head the flags are recorded but m_pBanker stays null, so a later
    // SetLandOwner(true, ...) comes back here and adds the mark.
    if (!m_pHead) return;
    m_pBanker = kletddz_AniHeadIconLandlord::create();
    m_pBanker->m_iKind = alone ? 1 : 0;
    m_pBanker->setPositionInPixels(engine::Point(0, 28));
    m_pBanker->setScale(kMarkScale);
    m_pBanker->setAutoPlay(true);
    m_pHead->addChild(m_pBanker, kMarkZOrder);
}

void OtherPlayerInfo::RemoveBankerMark() {
    if (m_pBanker && m_pBanker->getParent()) m_pBanker->removeFromParentAndCleanup(true);
    m_pBanker = nullptr;
    m_bBanker = false;
    m_bAlone = false;
}

void OtherPlayerInfo::SetLandOwner(bool on, bool alone) {
    if (!on) {
        RemoveBankerMark();
    } else if (m_pBanker) {
        // The existing mark changes its picture in place instead of being removed and built again.
        m_pBanker->ChangeLandOwnerTextrure(alone);
        m_bAlone = alone;
    } else {
        AddBankerMark(alone);
    }
}

void OtherPlayerInfo::SetPlayerTS(int n) {
    if (n < 1) return;
    // m_pTSNum stands for all three items: they are made together and dropped together. For the
    // own position it stays null, so the call ends below with m_iTS still 0.
    if (m_iPosition != kOwnPosition && !m_pTSNum && isRunning()) {
        const engine::Point head = HeadPoint();
        m_pTSFrame = AddFrameSprite(this, "kletddz_kuang_nc.png", head + engine::Point(0, -50), 2);
        m_pTSFrame->setScale(0.4f);
        m_pTSFlower = AddFrameSprite(this, "yulkts_youxi_fllower.png", head + engine::Point(-20, -50), 3);
        m_pTSNum = ZorvLableAscIIEx::CreateLableAscIIEx("yulkts_yx_jifennum.png", "0123456789+-x", 0, 0);
        m_pTSNum->setPositionInPixels(head + engine::Point(3, -50));
        addChild(m_pTSNum, 3);
    }
    if (!m_pTSNum) return;
    char text[16];
    // The font's character list includes the x, so 3 shows as "x3". The longest int gives 11
    // characters, which fit.
    std::snprintf(text, sizeof text, "x%d", n);
    m_pTSNum->SetString(text);
    m_iTS = n;
}

void OtherPlayerInfo::ResetPlayerInfo() {
    RemoveBankerMark();
    for (engine::Node* item : {static_cast<engine::Node*>(m_pTSFrame), static_cast<engine::Node*>(m_pTSFlower),
                               static_cast<engine::Node*>(m_pTSNum)}) {
        if (item && item->getParent()) item->removeFromParentAndCleanup(true);
    }
    // With m_pTSNum null again, the next SetPlayerTS rebuilds all three items.
    m_pTSFrame = m_pTSFlower = nullptr;
    m_pTSNum = nullptr;
    m_iTS = 0;
}

bool OtherPlayerInfo::touchBegan(engine::Touch* touch, engine::Event*) {
    if (m_pGameView && isVisible()) m_pGameView->ShowPlayerDetailInfo(m_iPosition, TouchInside(m_pNameFrame, touch));
    // Not claiming the touch lets other panels and the table see it too.
    return false;
}

std::string OtherPlayerInfo::describe() const {
    char text[128];
    std::snprintf(text, sizeof text, "seat name=%s score=%d banker=%d alone=%d ts=%d", m_szNickName, m_iScore,
                  m_bBanker ? 1 : 0, m_bAlone ? 1 : 0, m_iTS);
    return text;
}

}  // namespace ns_yulkts_Zuqhimvelo
