/*
 * Builds a follow-us button and its delayed tip bubble when the layer enters the stage, and drops
 * both when it leaves. Entering creates the button if the settings allow it, reads the two texts,
 * makes the bubble hidden and starts a one-shot timer that reveals it. A press or the start of a
 * game ends the bubble early, whichever state the timer is in. Both child pointers only observe,
 * so they must be cleared whenever the children go.
 */
#include "mahjong/ui/MJ_AddWXGZHView.h"

#include <cstring>

#include "engine/FileUtils.h"
#include "engine/NotificationCenter.h"
#include "engine/Scale9Sprite.h"
#include "engine/Values.h"
#include "framework/store/ConfFile.h"
#include "framework/ui/ZorvButton.h"
#include "lobby/logic/QuamLogicLayer.h"
#include "mahjong/ui/MJ_TipBubble.h"
#include "mahjong/view/YULKMJ_GameData.h"

namespace fourmj_Zuqhimvelo {

namespace {

const char* const kNotice = "CALL_BACK_WX_JIAWO_BTN";
const float kTipDelay = 2.0f;
const float kTipCapHeight = 15;
const engine::Point kBase3D(50, 407);
const engine::Point kBase2D(76, 407);

std::string Writable(const char* name) { return engine::FileUtils::getInstance()->getWritablePath() + name; }

}  // namespace

MJ_AddWXGZHView* MJ_AddWXGZHView::CreateView() { return engine::createNode<MJ_AddWXGZHView>(); }

bool MJ_AddWXGZHView::SwitchAllows() { return QuamLogicLayer::m_LobbyInfo.iSwitchBit4 != 0; }

void MJ_AddWXGZHView::onEnter() {
    ZorvGameLayer::onEnter();
    AddPlist("yulkqp_lobby2.plist");
    if (!m_pBtn) {
        int show = 1;
        // The variable starts at 1 and the default text is "1", so a setting that was never
        // downloaded leaves the button allowed.
        GetConfValue(&show, "if_jiawo_btn_show", Writable("actDynConf.conf").c_str(), "GAME_CONFIG", "1");
        if (SwitchAllows() && show == 1 && !QuamLogicLayer::IfIosCheckVer()) {
            m_pBtn = ZorvButton::create("drebmj_dt_icon01.png", nullptr, nullptr, nullptr, this,
                                        engine::menuSelector(&MJ_AddWXGZHView::OnBtnJiaWo));
            if (m_pBtn) addChild(m_pBtn);
            // The bubble is made now but stays hidden; the timer only reveals it. If no bubble was
            // made, the timer finds null and does nothing.
            JudgeShowAddWXTips();
            scheduleOnce(engine::scheduleSelector(&MJ_AddWXGZHView::OnTimerShowJiawoTips), kTipDelay);
        }
    }
    // Runs on each entry, after any creation, because new children have no place of their own
    // until the view model gives them one.
    SwitchViewMode(YULKMJ_GameData::GetInstance()->m_iViewModel);
}

void MJ_AddWXGZHView::onExit() {
    // Stops a reveal that is still pending when the layer leaves within the two seconds.
    unschedule(engine::scheduleSelector(&MJ_AddWXGZHView::OnTimerShowJiawoTips));
    ZorvGameLayer::onExit();  // drops the button and the bubble
    // The base exit has dropped the children, so these pointers would dangle. Null also makes the
    // next onEnter build a new button.
    m_pBtn = nullptr;
    m_pTips = nullptr;
}

void MJ_AddWXGZHView::JudgeShowAddWXTips() {
    if (!SwitchAllows()) return;
    const std::string file = Writable("yulkqp_up_to_date.conf");
    // The account text is read even if no bubble follows, since a press posts it.
    GetConfValue(m_szAccount, "tips_1", file.c_str(), "lobby_tips", "", kAccountSize);
    GetConfValue(m_szTips, "tips_2", file.c_str(), "lobby_tips", "", kTipSize);
    // strnlen stops at the array size, so the count stays in bounds. An account of "ab" (2 bytes)
    // gives no bubble, "abc" does; a tip needs at least 5 bytes.
    if (!m_pTips && strnlen(m_szAccount, kAccountSize) > 2 && strnlen(m_szTips, kTipSize) > 4) {
        m_pTips = MJ_MakeTipBubble(m_szTips, kTipCapHeight, false);
        if (m_pTips) {
            // Anchored at its left middle, so the text grows to the right of the placed point
            // whatever its length.
            m_pTips->setAnchorPoint(engine::Point(0, 0.5f));
            m_pTips->setVisible(false);
            addChild(m_pTips, 1);
        }
    }
    SwitchViewMode(YULKMJ_GameData::GetInstance()->m_iViewModel);
}

void MJ_AddWXGZHView::OnTimerShowJiawoTips(float) {
    if (m_pTips) m_pTips->setVisible(true);
}

void MJ_AddWXGZHView::OnBtnJiaWo(engine::Ref*) {
    engine::NotificationCenter::instance().postNotification(kNotice, engine::String::create(m_szAccount));
    // Clearing the pointer keeps a timer that is still due from touching the removed bubble.
    if (m_pTips && m_pTips->isRunning()) {
        m_pTips->removeFromParentAndCleanup(true);
        m_pTips = nullptr;
    }
}

void MJ_AddWXGZHView::OnGameStart() {
    if (m_pBtn && m_pBtn->isVisible()) m_pBtn->setVisible(false);
    if (m_pTips && m_pTips->isVisible()) m_pTips->setVisible(false);
    // Without this, a game starting within two seconds of entering would have the bubble pop up
    // over play.
    unschedule(engine::scheduleSelector(&MJ_AddWXGZHView::OnTimerShowJiawoTips));
}

void MJ_AddWXGZHView::SwitchViewMode(int model) {
    // Model 1 is the 2D table and any other value counts as 3D. On 3D the button lands at (43,
    // 312) and the bubble at (75, 312).
    const engine::Point base = model == 1 ? kBase2D : kBase3D;
    if (m_pTips) m_pTips->setPosition(base + engine::Vec2(25, -95));
    if (m_pBtn) m_pBtn->SetBtnPos(base + engine::Vec2(-7, -95));
}

std::string MJ_AddWXGZHView::describe() const {
    std::string text = m_pBtn && m_pBtn->isVisible() ? "button=1" : "button=0";
    if (m_pTips) text += m_pTips->isVisible() ? " tips=1" : " tips=0";
    return text;
}

}  // namespace fourmj_Zuqhimvelo
