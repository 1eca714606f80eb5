/*
 * Keeps the bar's values apart from the nodes that draw them, so setters work at any time. Each
 * value setter stores its number, and ShowPair flags the pair and draws it if the bar exists.
 * onEnter builds the bar, draws the flagged pairs and starts the two timers for battery and clock.
 * onExit clears the node pointers but not the values or flags, so a later onEnter shows the same
 * state again.
 */
#include "ddz/ui/SanRenTopUI.h"

#include <algorithm>
#include <cstdio>
#include <ctime>

#include "ddz/ui/SanRenUiTools.h"
#include "engine/Clock.h"
#include "engine/Log.h"
#include "engine/ProgressTimer.h"
#include "engine/Sprite.h"
#include "framework/platform/OsApiCommon.h"
#include "framework/scene/GameSceneBase.h"
#include "framework/ui/BasePT.h"
#include "framework/ui/ZorvLableAscIIEx.h"
#include "framework/ui/ZorvLableText.h"

namespace ns_ddz_Zuqhimvelo {

namespace {

const char* const kSheets[] = {"kletddz_res_top_ui.plist", "jdddz_topui.plist"};
const char* const kLeftBar = "jdddz_yx_top_l.png";
const char* const kMiddleBar = "jdddz_yx_top_m.png";
const char* const kBatteryFrame = "kletddz_electric_signal_3.png";
const char* const kBatteryBar = "kletddz_electric_signal_2.png";
const char* const kDigitsImage = "kletddz_nub_fh.png";
const char* const kDigitsMap = "0123456789x";
const int kZDigits = 2;
const float kDeviceRight = 209;  // the device information's x, from the right edge
const float kDeviceY = 14;
const engine::Color3B kTimeColour(227, 175, 152);

// Caption frame, caption place and the digits' distance to its right.
struct PairLook {
    const char* szCaption;
    float fX;
    float fDigitsOffset;
};
// Indexed by Pair, so the rows must keep the enum's order. That order is not the one on screen:
// the multiplier at 620 stands between the base point at 531 and the cap at 720.
const PairLook kPairs[SanRenTopUI::PAIR_COUNT] = {
    {"jdddz_yx_fh.png", 45, 30}, {"jdddz_yx_js.png", 190, 30}, {"jdddz_yx_df.png", 531, 40},
    {"jdddz_yx_fd.png", 720, 40}, {"jdddz_yx_bs.png", 620, 56},
};
const float kPairY = 32;

}  // namespace

void SanRenTopUI::SetTableID(int code) {
    m_iTableID = code;
    ShowPair(PAIR_TABLE_ID);
}

// Takes the remaining games but stores the played ones: a total of 12 with 9 remaining is shown as
// "3x12".
void SanRenTopUI::SetPlayNum(int total, int remaining) {
    m_iTotalNum = total;
    m_iPlayedNum = total - remaining;
    ShowPair(PAIR_PLAY_NUM);
}

void SanRenTopUI::SetBasePoint(int point) {
    m_iBasePoint = point;
    ShowPair(PAIR_BASE_POINT);
}

// A cap of 0 still shows its pair, with the digit 0.
void SanRenTopUI::SetFendDing(int cap) {
    m_iFendDing = cap < 1 ? 0 : cap;
    ShowPair(PAIR_FENDING);
}

void SanRenTopUI::SetBeiShu(int multiplier) {
    m_iBeiShu = multiplier < 1 ? 1 : multiplier;
    ShowPair(PAIR_BEISHU);
}

// The wish is stored even without a node; onEnter applies it once the device information is built.
void SanRenTopUI::setShowDeviceInfo(bool show) {
    m_bShowDeviceInfo = show;
    if (m_pDeviceInfo) m_pDeviceInfo->setVisible(show);
}

void SanRenTopUI::ShowPair(Pair pair) {
    // Must be set before the return below: onEnter draws only flagged pairs, so a value set early
    // would otherwise stay hidden.
    m_bPairSet[pair] = true;
    if (!m_pLeftBar) return;  // shown when the bar enters the stage
    // The digits pointer stands for the whole pair, since caption and digits are made together
    // here and cleared together in onExit. Later calls only change the number.
    if (!m_pDigits[pair]) {
        const PairLook& look = kPairs[pair];
        m_pCaption[pair] = FrameSprite(look.szCaption);
        m_pCaption[pair]->setPosition(look.fX, kPairY);
        m_pLeftBar->addChild(m_pCaption[pair], kZDigits);
        m_pDigits[pair] = ZorvLableAscIIEx::CreateLableAscIIEx(kDigitsImage, kDigitsMap, 0, 0);
        // Places are in the left bar's own coordinates; the cap's digits, for example, sit at 720
        // + 40 = 760.
        m_pDigits[pair]->setPosition(look.fX + look.fDigitsOffset, kPairY);
        m_pLeftBar->addChild(m_pDigits[pair], kZDigits);
    }
    ZorvLableAscIIEx* digits = m_pDigits[pair];
    switch (pair) {
        case PAIR_TABLE_ID:
            digits->SetNum(m_iTableID);
            break;
        case PAIR_PLAY_NUM: {
            char text[32];
            std::snprintf(text, sizeof text, "%dx%d", m_iPlayedNum, m_iTotalNum);
            digits->SetString(text);
            break;
        }
        case PAIR_BASE_POINT:
            digits->SetNum(m_iBasePoint);
            break;
        case PAIR_FENDING:
            digits->SetNum(m_iFendDing);
            break;
        // Serves PAIR_BEISHU; a new pair needs its own case above, or it would show the
        // multiplier.
        default:
            digits->SetNum(m_iBeiShu);
            break;
    }
}

void SanRenTopUI::onEnter() {
    ZorvGameLayer::onEnter();
    // The sheets come first: FrameSprite gives an empty sprite for a frame that is not loaded.
    for (const char* sheet : kSheets) AddPlist(sheet);
    const float width = static_cast<float>(BasePT::g_iWindowWidth);
    const float height = static_cast<float>(BasePT::g_iWindowHeight);

    m_pLeftBar = FrameSprite(kLeftBar);
    m_pLeftBar->setAnchorPoint(engine::Vec2(0, 1));
    m_pLeftBar->setPosition(0, height);
    addChild(m_pLeftBar);
    engine::Sprite* middle = FrameSprite(kMiddleBar);
    middle->setAnchorPoint(engine::Vec2(0.5f, 1));
    // The left bar starts at window x 0, so half the window width is also right in its
    // coordinates. The bar's height puts both top edges level, and z -1 keeps the middle piece
    // behind.
    middle->setPosition(width * 0.5f, m_pLeftBar->getContentSize().height);
    m_pLeftBar->addChild(middle, -1);

    m_pDeviceInfo = engine::Node::create();
    m_pDeviceInfo->setPosition(width - kDeviceRight, kDeviceY);
    m_pLeftBar->addChild(m_pDeviceInfo);
    engine::Sprite* frame = AddFrameSprite(m_pDeviceInfo, kBatteryFrame, engine::Point(42, 0));
    m_pBattery = engine::ProgressTimer::create(FrameSprite(kBatteryBar));
    m_pBattery->setType(engine::ProgressTimerType::Bar);
    m_pBattery->setAnchorPoint(engine::Vec2(0, 0));
    m_pBattery->setMidpoint(engine::Vec2(0.5f, 0));
    m_pBattery->setBarChangeRate(engine::Vec2(0, 1));  // fills upward
    m_pBattery->setPosition(5, 5);
    m_pBattery->setPercentage(0);
    frame->addChild(m_pBattery, -1);
    m_pTimeLabel = AddTextLabel(m_pDeviceInfo, "00:00", 26, kTimeColour, engine::Vec2(0, 0.5f), engine::Point(64, 0));

    // Called once directly because the timer first fires after a full interval; the battery would
    // otherwise stand at 0 for the first minute.
    updateBattery(0);
    schedule(engine::scheduleSelector(&SanRenTopUI::updateBattery), kBatteryInterval);
    updateTime(0);
    schedule(engine::scheduleSelector(&SanRenTopUI::updateTime), kTimeInterval);
    // Runs after m_pLeftBar is set, since ShowPair draws nothing without it.
    for (int pair = 0; pair < PAIR_COUNT; ++pair) {
        if (m_bPairSet[pair]) ShowPair(static_cast<Pair>(pair));
    }
    setShowDeviceInfo(m_bShowDeviceInfo);
    setTouchEnabled(true);
}

// The pointers must be cleared with the children: ShowPair tests them to decide between drawing
// and only storing, and would otherwise write to removed labels.
void SanRenTopUI::onExit() {
    ZorvGameLayer::onExit();  // the children go
    m_pLeftBar = nullptr;
    m_pDeviceInfo = nullptr;
    m_pBattery = nullptr;
    m_pTimeLabel = nullptr;
    for (int pair = 0; pair < PAIR_COUNT; ++pair) {
        m_pCaption[pair] = nullptr;
        m_pDigits[pair] = nullptr;
    }
}

// Without a device object the battery counts as full. The log keeps the raw reading, while the
// picture gets the clamped one: -1 shows as 0 and 130 as 100.
void SanRenTopUI::updateBattery(float) {
    OsApiCommon* device = GameSceneBase::shareOsApiBase();
    const int power = device ? device->GetDevicePower() : 100;
    engine::log("SanRenTopUI::updateBattery %d", power);
    if (m_pBattery) m_pBattery->setPercentage(static_cast<float>(std::min(100, std::max(0, power))));
}

// Converts the clock's seconds to the device's local time zone; five past nine shows as "09:05".
void SanRenTopUI::updateTime(float) {
    const std::time_t now = static_cast<std::time_t>(engine::clock().timeOfDay().seconds);
    std::tm local{};
    localtime_r(&now, &local);
    char text[16];
    std::snprintf(text, sizeof text, "%02d:%02d", local.tm_hour, local.tm_min);
    if (m_pTimeLabel) m_pTimeLabel->SetLableString(text);
}

std::string SanRenTopUI::describe() const {
    char text[128];
    std::snprintf(text, sizeof text, "room=%d games=%dx%d base=%d cap=%d multiple=%d", m_iTableID, m_iPlayedNum,
                  m_iTotalNum, m_iBasePoint, m_iFendDing, m_iBeiShu);
    return text;
}

}  // namespace ns_ddz_Zuqhimvelo
