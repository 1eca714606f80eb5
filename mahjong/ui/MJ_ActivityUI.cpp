/*
 * Puts an activity button, with an optional tip bubble, on the table when one of the activity
 * records is running. onEnter copies the chosen record into m_ActData, and the later steps work
 * from that copy: a press checks its time span again and opens its link. The bubble is tied to a
 * date stored per user in the local settings, written on a press. Leaving the stage resets the
 * state, so that the next entry chooses anew.
 */
#include "mahjong/ui/MJ_ActivityUI.h"

#include <cstdio>
#include <ctime>
#include <vector>

#include "engine/Clock.h"
#include "engine/Log.h"
#include "engine/Scale9Sprite.h"
#include "engine/UserDefault.h"
#include "framework/ui/ZorvButton.h"
#include "lobby/logic/QuamLogicLayer.h"
#include "mahjong/ui/MJ_TipBubble.h"
#include "mahjong/view/YULKMJ_GameData.h"
#include "services/IUpperWindowFactory.h"

namespace fourmj_Zuqhimvelo {

namespace {

const int kActionBrowser = 99;
const int kActionWebView = 100;
const float kTipCapHeight = 20;

// The user id is part of the key, so users who share a device each have their own stored date.
std::string TipsDateKey() {
    char key[64];
    std::snprintf(key, sizeof key, "key_string_act_tips_last_date_%d", QuamLogicLayer::m_UserInfo.iUserID);
    return key;
}

}  // namespace

MJ_ActivityUI* MJ_ActivityUI::CreateView() { return engine::createNode<MJ_ActivityUI>(); }

// Uses the local time zone, so the day changes at local midnight. tm_year counts from 1900 and
// tm_mon from 0, hence the corrections; the text is only compared for equality.
std::string MJ_ActivityUI::TodayText() {
    const std::time_t now = static_cast<std::time_t>(engine::clock().timeOfDay().seconds);
    std::tm local{};
    localtime_r(&now, &local);
    char text[40];
    std::snprintf(text, sizeof text, "%04d-%02d-%02d", local.tm_year + 1900, local.tm_mon + 1, local.tm_mday);
    return text;
}

// Both ends of the span are inclusive, and iIfActive must be exactly 1.
bool MJ_ActivityUI::CheckActivityReady(const ActDynamicData& data) {
    const int64_t now = engine::clock().timeOfDay().seconds;
    return data.iIfActive == 1 && now >= data.iStartTime && now <= data.iEndTime;
}

bool MJ_ActivityUI::CheckDayShowActBtnTips() {
    return engine::UserDefault::getInstance()->getStringForKey(TipsDateKey().c_str(), "") != TodayText();
}

// Called on a press and not when the bubble is shown, so the bubble returns on every entry that
// day until the button has been pressed. The flush writes the date out at once.
void MJ_ActivityUI::SetDayShowActBtnTips() {
    engine::UserDefault* settings = engine::UserDefault::getInstance();
    settings->setStringForKey(TipsDateKey().c_str(), TodayText());
    settings->flush();
}

void MJ_ActivityUI::onEnter() {
    ZorvGameLayer::onEnter();
    if (!m_pBtn && !QuamLogicLayer::IfIosCheckVer()) {
        std::vector<ActDynamicData> records;
        // Without a factory the list stays empty and no button is made.
        if (IUpperWindowFactory* factory = IUpperWindowFactory::Shared()) factory->GetActivityRecords(records);
        for (const ActDynamicData& record : records) {
            if (!CheckActivityReady(record)) continue;
            m_ActData = record;  // the last ready record wins
            m_bChosen = true;
        }
        // Only the chosen record counts: if it does not ask for a button, an earlier ready record
        // that does is not used instead.
        if (m_bChosen && m_ActData.bGameBtnShow) {
            m_bShow = true;
            m_pBtn = ZorvButton::create("yulkmj_act_btn.png", nullptr, nullptr, nullptr, this,
                                        engine::menuSelector(&MJ_ActivityUI::OnBtnSeeActivity));
            if (m_pBtn) addChild(m_pBtn);
            // Ends the fixed array before it is read as a C string, in case the record filled it
            // completely.
            m_ActData.szGameTipsMsg[kActTextSize - 1] = '\0';
            if (m_ActData.bGameTipsShow && CheckDayShowActBtnTips() && m_ActData.szGameTipsMsg[0]) {
                m_pTips = MJ_MakeTipBubble(m_ActData.szGameTipsMsg, kTipCapHeight, true);
                if (m_pTips) addChild(m_pTips, 1);
            }
        }
    }
    SwitchViewMode(YULKMJ_GameData::GetInstance()->m_iViewModel);
}

void MJ_ActivityUI::onExit() {
    ZorvGameLayer::onExit();  // drops the button and the bubble; the next entry chooses again
    // The pointers must be null again, because onEnter makes a new button only when m_pBtn is
    // null.
    m_pBtn = nullptr;
    m_pTips = nullptr;
    m_bShow = m_bChosen = false;
}

void MJ_ActivityUI::OnBtnSeeActivity(engine::Ref*) {
    SetDayShowActBtnTips();
    if (m_pTips) m_pTips->setVisible(false);
    // The activity may have ended while the table stayed open, so the time is checked again. The
    // date is stored and the bubble hidden even when nothing opens.
    if (m_bChosen && CheckActivityReady(m_ActData)) OpenActivityPage();
}

void MJ_ActivityUI::OpenActivityPage() {
    const int action = m_ActData.iActivityNext;
    // An action other than 99 or 100 opens nothing; 99 passes true as the browser flag below and
    // 100 passes false.
    if (action != kActionWebView && action != kActionBrowser) return;
    m_ActData.szArg[0][kActTextSize - 1] = '\0';
    IUpperWindowFactory* factory = IUpperWindowFactory::Shared();
    if (!factory) {
        engine::log("MJ_ActivityUI::OpenActivityPage no window factory");
        return;
    }
    factory->OpenActivityLink(m_ActData.szArg[0], action == kActionBrowser);
}

const char* MJ_ActivityUI::getArgByIndex(int n) const {
    // The index must lie below both the record's own count and the array limit, so a count that is
    // too large cannot lead outside szArg. Index 0 is the message and the rest are shifted by one:
    // n = 3 returns szArg[2].
    if (n < 0 || n >= m_ActData.iArgNum || n >= kActArgMax) return nullptr;
    return n == 0 ? m_ActData.szNotActiveMsg : m_ActData.szArg[n - 1];
}

void MJ_ActivityUI::SwitchViewMode(int model) {
    const engine::Point at = model == 1 ? engine::Point(826, 170) : engine::Point(826, 210);
    if (m_pBtn) m_pBtn->SetBtnPos(at);
    // The bubble keeps a fixed offset from the button: (931, 186) for model 1 and (931, 226)
    // otherwise.
    if (m_pTips) m_pTips->setPosition(at + engine::Vec2(105, 16));
}

std::string MJ_ActivityUI::describe() const {
    std::string text = m_bShow ? "activity=1" : "activity=0";
    // After a press the bubble still exists but is hidden, so visibility is what counts here.
    if (m_pTips && m_pTips->isVisible()) text += " tips=1";
    return text;
}

}  // namespace fourmj_Zuqhimvelo
