/*
 * Shows a player's details beside a seat and lets the viewer throw an item at that seat.
 * SetPlayerInfo turns the player record into stored strings, and ShowTexts and ShowHead copy the
 * stored state to the children, so data may arrive before or after the pop-up enters the stage.
 * onEnter builds a small panel for position 1 and the full one for the others; onExit forgets the
 * children and resets the state tied to them. A button press locks all the items, sends the
 * expression and hides the pop-up, and m_bForced decides whether ShowInfo may hide it.
 */
#include "partner/ui/YULKTS_OtherDetailInfo.h"

#include <cstdio>

#include "engine/Director.h"
#include "engine/FileUtils.h"
#include "engine/InstantActions.h"
#include "engine/IntervalActions.h"
#include "engine/LabelTTF.h"
#include "engine/ProgressActions.h"
#include "engine/ProgressTimer.h"
#include "engine/Scene.h"
#include "engine/Sprite.h"
#include "framework/ui/ZorvButton.h"
#include "partner/ui/PT.h"
#include "partner/ui/PlayerNodeDef.h"
#include "partner/ui/ThirdUserIcon.h"
#include "partner/ui/WidgetParts.h"
#include "partner/ui/YULKTS_GameText.h"
#include "partner/view/SRGameView.h"
#include "widgets/ClipSprite.h"
#include "widgets/LobbyThirdUserImg.h"
#include "widgets/LobbyUserImgName.h"

namespace ns_yulkts_Zuqhimvelo {

namespace {

bool IsPosition(int position) { return position >= 0 && position < 4; }

// The position that gets the small panel, without head picture, distance or item buttons.
constexpr int kOwnPosition = 1;
// Game text lines.
constexpr int kTextNoLocation = 149;
constexpr int kTextDistance = 150;
constexpr int kTextMetres = 152;
constexpr int kTextKilometres = 153;
const engine::Color3B kTextColour(255, 240, 179);
const engine::Point kHeadAt(-116, 42);
constexpr float kHeadWidth = 66;

}  // namespace

std::string YULKTS_OtherDetailInfo::DistanceText(int distance) {
    char text[256];
    if (distance == -1) {
        std::snprintf(text, sizeof text, "%s:%s", YULKTS_GameText::GetText(kTextDistance),
                      YULKTS_GameText::GetText(kTextNoLocation));
    } else if (distance > 999) {
        // The switch is at 1000: 999 is still written in metres, while 1500 becomes 1.5 with the
        // kilometre text. Dividing by 1000.0 keeps the fraction.
        std::snprintf(text, sizeof text, "%s:%.1f%s", YULKTS_GameText::GetText(kTextDistance), distance / 1000.0,
                      YULKTS_GameText::GetText(kTextKilometres));
    } else {
        std::snprintf(text, sizeof text, "%s:%d%s", YULKTS_GameText::GetText(kTextDistance), distance,
                      YULKTS_GameText::GetText(kTextMetres));
    }
    return text;
}

void YULKTS_OtherDetailInfo::onEnter() {
    ZorvGameLayer::onEnter();
    // Shift from the seat's panel point to the pop-up's centre, indexed by position.
    static const engine::Point kOffsets[4] = {{73, 0}, {110, 25}, {15, 0}, {0, 0}};
    if (IsPosition(m_iPosition)) setPositionInPixels(PT::g_ptOtherPlayerInfoBG[m_iPosition] + kOffsets[m_iPosition]);
    // Stays hidden after entering until ShowInfo(true) or ForceShow.
    setVisible(false);
    const bool own = m_iPosition == kOwnPosition;
    AddNineSlice(this, "kletddz_grxqdi.png", own ? engine::Size(268, 118) : engine::Size(360, 228), engine::Point(0, 0), -1);
    const engine::Vec2 left(0, 0.5f);
    if (own) {
        m_pID = AddTextLabel(this, "", 24, kTextColour, engine::Point(-110, 32), left);
        m_pIP = AddTextLabel(this, "", 24, kTextColour, engine::Point(-110, 3), left);
        AddFrameSprite(this, "yulkmj_yx_txxx_dw.png", engine::Point(-99, -31));
        m_pLocation = AddTextLabel(this, "", 24, kTextColour, engine::Point(-85, -31), left);
    } else {
        AddFrameSprite(this, "kletddz_yx_wjtx.png", kHeadAt);
        m_pID = AddTextLabel(this, "", 24, kTextColour, engine::Point(-54, 90), left);
        m_pIP = AddTextLabel(this, "", 24, kTextColour, engine::Point(-54, 62), left);
        AddFrameSprite(this, "yulkmj_yx_txxx_dw.png", engine::Point(-44, 28));
        m_pLocation = AddTextLabel(this, "", 24, kTextColour, engine::Point(-30, 28), left);
        m_pDistance = AddTextLabel(this, "", 24, kTextColour, engine::Point(-54, -5), left);
        for (int i = 0; i < kItems; ++i) {
            char icon[40];
            std::snprintf(icon, sizeof icon, "yulkts_express_icon_%d.png", i + 1);
            // The four buttons stand at x = -128, -43, 42 and 127.
            const engine::Point at(85.0f * i - 128, -64);
            m_pBtn[i] = ZorvButton::create("yulkts_express_btn_1.png", "yulkts_express_btn_2.png", nullptr, icon, this,
                                           engine::menuSelector(&YULKTS_OtherDetailInfo::OnBtnExpression));
            if (m_pBtn[i]) {
                m_pBtn[i]->SetBtnPos(at);
                addChild(m_pBtn[i], 1);
            }
            // A darkened copy of the button picture lies over the button as its cool-down cover.
            // With the midpoint at the bottom and change along y alone, it shrinks downwards as
            // the percentage falls.
            m_pCover[i] = engine::ProgressTimer::create(MakeFrameSprite("yulkts_express_btn_1.png"));
            m_pCover[i]->setType(engine::ProgressTimerType::Bar);
            m_pCover[i]->setMidpoint(engine::Vec2(0.5f, 0));
            m_pCover[i]->setBarChangeRate(engine::Vec2(0, 1));
            m_pCover[i]->setColor(engine::Color3B(90, 90, 90));
            // 0 leaves the button uncovered; 100 hides it under the full cover.
            m_pCover[i]->setPercentage(m_bReady[i] ? 0 : 100);
            m_pCover[i]->setPositionInPixels(at);
            addChild(m_pCover[i], 2);
        }
    }
    // Fills the new labels with whatever SetPlayerInfo stored before the pop-up entered.
    ShowTexts();
    ShowHead();
}

void YULKTS_OtherDetailInfo::onExit() {
    ZorvGameLayer::onExit();  // drops the children and the timers
    m_pID = m_pIP = m_pLocation = m_pDistance = nullptr;
    m_pHead = nullptr;
    for (int i = 0; i < kItems; ++i) {
        m_pBtn[i] = nullptr;
        m_pCover[i] = nullptr;
        // The cool-down actions went with the covers, so their callbacks will not come; without
        // this reset an item locked on leaving would stay locked.
        m_bReady[i] = true;
    }
    // Once cleared, the texts stay blank after another entry until SetPlayerInfo is called again.
    m_strID.clear();
    m_strIP.clear();
    m_strLocation.clear();
    m_strDistance.clear();
    m_bForced = false;
}

void YULKTS_OtherDetailInfo::SetPlayerInfo(const PlayerNodeDef* node) {
    if (!node) return;
    m_iUserID = node->iUserID;
    char text[128];
    std::snprintf(text, sizeof text, "ID:%d", node->iUserID);
    m_strID = text;
    std::snprintf(text, sizeof text, "IP:%s", node->szIP);
    m_strIP = text;
    // An empty location is replaced by the "no location" line of the text table.
    m_strLocation = node->szLocation[0] ? node->szLocation : YULKTS_GameText::GetText(kTextNoLocation);
    m_strDistance = m_iPosition == kOwnPosition ? "" : DistanceText(node->iDistance);
    ShowTexts();
    ShowHead();
}

void YULKTS_OtherDetailInfo::ShowTexts() {
    // The labels are null off the stage, and the small panel has no distance label, so each one is
    // tested.
    if (m_pID) m_pID->setString(m_strID);
    if (m_pIP) m_pIP->setString(m_strIP);
    if (m_pLocation) m_pLocation->setString(m_strLocation);
    if (m_pDistance) m_pDistance->setString(m_strDistance);
}

void YULKTS_OtherDetailInfo::ShowHead() {
    // Off the stage, at the own position or with user ID 0 there is no head to show, and nothing
    // is changed.
    if (!isRunning() || m_iPosition == kOwnPosition || m_iUserID == 0) return;
    if (m_pHead) removeChild(m_pHead, true);
    m_pHead = nullptr;
    const std::string file = LobbyUserImgName::GetInstance()->GetUserImgName(m_iUserID);
    if (!engine::FileUtils::getInstance()->isFileExist(file)) {
        LobbyThirdUserImg* cache = LobbyThirdUserImg::shareLobbyThirdUserImg();
        engine::Scene* scene = engine::Director::instance().getRunningScene();
        // The cache works while it runs on a scene, so an idle one is attached here; the parent
        // test keeps it from being added twice. No picture is shown in this call, and the next
        // SetPlayerInfo looks for the file again.
        if (!cache->isRunning() && scene && !cache->getParent()) scene->addChild(cache);
        return;
    }
    engine::Sprite* head = ClipSprite::create(file.c_str(), ThirdUserIcon::kMask);
    // A file that does not load is deleted, so it is no longer found as a cached picture, and the
    // default takes its place.
    if (!head) {
        engine::FileUtils::getInstance()->removeFile(file);
        head = ClipSprite::create(ThirdUserIcon::kDefaultPicture, ThirdUserIcon::kMask);
    }
    if (!head) return;
    const float width = head->getContentSize().width;
    // Scales any picture to a width of 66: one 132 wide gets 0.5. A zero width would divide by
    // zero and keeps its scale.
    if (width > 0) head->setScale(kHeadWidth / width);
    head->setPositionInPixels(kHeadAt);
    addChild(head, 1);
    m_pHead = head;
}

void YULKTS_OtherDetailInfo::OnBtnExpression(engine::Ref* sender) {
    int pressed = -1;
    for (int i = 0; i < kItems; ++i) {
        if (m_pBtn[i] && m_pBtn[i]->IsButtonObject(sender)) pressed = i;
    }
    // A sender that is none of the buttons, or an item still cooling down, is ignored.
    if (pressed < 0 || !m_bReady[pressed]) return;
    for (int i = 0; i < kItems; ++i) {
        // One press locks all four items, not just the pressed one.
        m_bReady[i] = false;
        if (!m_pCover[i]) continue;
        m_pCover[i]->stopAllActions();
        // The cover empties over the cool-down and then passes itself to CallFuncCoolDown, so the
        // unlock comes as the cover vanishes.
        m_pCover[i]->runAction(engine::Sequence::create(
            engine::ProgressFromTo::create(kCoolDown, 100, 0),
            engine::CallFuncN::create(this, engine::callfuncNSelector(&YULKTS_OtherDetailInfo::CallFuncCoolDown))));
    }
    // The view counts items from 1, so the first button sends 1, matching the number in its icon
    // name.
    if (m_pGameView) m_pGameView->SendExpression(m_iPosition, pressed + 1);
    // Must be cleared before ShowInfo(false), which would otherwise leave a forced pop-up on
    // screen.
    m_bForced = false;
    ShowInfo(false);
}

void YULKTS_OtherDetailInfo::CallFuncCoolDown(engine::Node* cover) {
    for (int i = 0; i < kItems; ++i) {
        // The cover identifies the item, so each of the four callbacks unlocks its own button.
        if (m_pCover[i] == cover) m_bReady[i] = true;
    }
}

void YULKTS_OtherDetailInfo::ShowInfo(bool show) {
    if (show) {
        setVisible(true);
    } else if (!m_bForced) {
        setVisible(false);
    }
}

void YULKTS_OtherDetailInfo::ForceShow(float) {
    m_bForced = true;
    setVisible(true);
    // OnTimer ends the forced state when this runs out; until then ShowInfo(false) has no effect.
    SetTimer(TIMER_HIDE, kForcedShow, 1);
}

void YULKTS_OtherDetailInfo::OnTimer(int id) {
    if (id != TIMER_HIDE) return;
    // Stopped first, so the timer does not fire again after this hide.
    KillTimer(TIMER_HIDE);
    m_bForced = false;
    setVisible(false);
}

std::string YULKTS_OtherDetailInfo::describe() const {
    return "detail " + m_strID + " " + m_strIP + " " + m_strLocation + " " + m_strDistance;
}

}  // namespace ns_yulkts_Zuqhimvelo
