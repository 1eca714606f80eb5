/*
 * Runs the mahjong table screen: it builds the widgets, turns table messages into changes of
 * m_PlayerNode and m_TableItem, and passes these on to the widgets. Messages name a seat, while
 * widgets are indexed by screen position with the own player at kSelfPos, so handlers translate
 * through GetTablePosByTableNumExtra, which answers -1 until the own player's record has arrived.
 * The view keeps a reference of its own on its widgets, so they can leave the stage and come back;
 * ReleaseAllWidgets gives them up together. onEnter builds the table and onExit takes it down.
 */
#include "mahjong/view/DREBMJ_GameView.h"

#include "engine/Director.h"
#include "engine/Clock.h"
#include "engine/FileUtils.h"
#include "engine/GLView.h"
#include "engine/Log.h"
#include "engine/NotificationCenter.h"
#include "engine/Sprite.h"
#include "engine/Touch.h"
#include "engine/UserDefault.h"
#include "engine/Values.h"
#include "framework/net/GameMsgHead.h"
#include "framework/scene/CodeVersion.h"
#include "framework/scene/GameSceneBase.h"
#include "framework/scene/RoomListLayer.h"
#include "framework/store/BaseGlobal.h"
#include "framework/store/BoundedCopy.h"
#include "framework/store/ConfFile.h"
#include "framework/ui/AniManage.h"
#include "framework/ui/BasePT.h"
#include "framework/ui/GameLogicLayer.h"
#include "framework/ui/GameMsgBox.h"
#include "framework/ui/SoundManage.h"
#include "framework/ui/ZorvButton.h"
#include "framework/ui/ZorvGameLayer.h"
#include "framework/ui/ZorvImageSprite.h"
#include "framework/ui/ZorvLableText.h"
#include "lobby/logic/QuamLogicLayer.h"
#include "lobby/rooms/QuamRoomListLayer.h"
#include "mahjong/hand/DREBMJ_SelfHandCard.h"
#include "mahjong/ui/MJ_GameTips.h"
#include "mahjong/ui/MJ_CheckLayer.h"
#include "mahjong/ui/MJ_BankerUI.h"
#include "mahjong/hand/MJ_DealCard.h"
#include "mahjong/hand/MJSpriteInterface.h"
#include "mahjong/hand/MJ_HuCard.h"
#include "mahjong/hand/MJ_HuFanLayer.h"
#include "mahjong/hand/MJ_ListenCard.h"
#include "mahjong/hand/MJ_OtherHandCard.h"
#include "mahjong/hand/MJ_SendCard.h"
#include "mahjong/hand/MJ_SendingCard.h"
#include "mahjong/ui/DREBMJ_BaoPai.h"
#include "mahjong/ui/DREBMJ_NowGameInfo.h"
#include "mahjong/ui/DREBMJ_Result.h"
#include "mahjong/ui/DREBMJ_WXInvitation.h"
#include "mahjong/ui/MJ_ActivityUI.h"
#include "mahjong/ui/MJ_AddWXGZHView.h"
#include "mahjong/ui/MJ_AniArrow.h"
#include "mahjong/ui/MJ_BatteryUI.h"
#include "mahjong/ui/MJ_GameClock.h"
#include "mahjong/ui/MJ_GameInfo.h"
#include "mahjong/ui/MJ_OtherDetailInfo.h"
#include "mahjong/ui/MJ_OtherPlayerInfo.h"
#include "mahjong/ui/MJ_PlayerGameInfo.h"
#include "mahjong/ui/MJ_SelectViewGuidance.h"
#include "mahjong/ui/MJ_StartNowLayer.h"
#include "mahjong/ui/MJ_TopUI.h"
#include "mahjong/ui/SpineFaceCache.h"
#include "mahjong/view/MJ_GameSound.h"
#include "mahjong/view/MJ_GameText.h"
#include "mahjong/view/PT.h"
#include "mahjong/view/YULKMJ_GameData.h"
#include "mahjong/voice/DREBMJ_VoiceTalkLayer.h"
#include "mahjong/voice/YULKMJ_VoiceTalkLogic.h"
#include "mahjong/voice/YULKMJ_YYBtn.h"
#include "services/GameActAni.h"
#include "services/WXAddFriendsLayer.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <string>

using namespace fourmj_Zuqhimvelo;

// Both values are static and outlive a table, so the constructor sets them back to 0.
int DREBMJ_GameView::m_iGameType = 0;
// HandleAllGameStart sets this to 1; the start-now button can show only while it is 0.
int DREBMJ_GameView::m_iGameStatue = 0;

namespace {

// Set by the constructor. The destructor clears it only if it still points to the view being
// destroyed, so a newer view that has already taken the place stays reachable.
DREBMJ_GameView* g_pDREBMJ_GameView = nullptr;

const char* const kTableSheets[] = {
    "DrebMJ_HomeView.plist", "drebmj_btn.plist",        "quamCommon.plist",         "msg-box.plist",
    "quamLobby.plist",       "mj_mahjong_tile_new.plist", "mj_dice.plist",          "mj_ani_special_new.plist",
    "mj_sezi_a.plist",       "drebmj_lastresult.plist", "yulkmj_startnow_layer.plist", "yulkmj_chat.plist",
    "yulkqp_common.plist",   "yulkqp_GameChatUi.plist", "yulkmj_table_bars.plist",
};
// Added to the sheets above only for the 2D view, on entering or when the player switches to it.
const char* const k2DSheet = "2d_game_ui.plist";
const char* const kWxJiaWoNotice = "CALL_BACK_WX_JIAWO_BTN";
const char* const kViewModelKey = "view_model";
const char* const kViewSelectKey = "yulkmj_view_select";
const char* const kStartNowFrame = "yulkmj_zb_dh.png";
const char* const kTalkFrame = "yulkmj_yx_lt.png";

const int kDefaultWindowWidth = 1280;
const int kDefaultWindowHeight = 720;
const int kViewModel2D = 1;

// Game-state log records.
const int kLogTable = 1;
const int kLogEntered = 5;
const int kLogTwoSeated = 6;
const int kLogViewModel = 3001;

// Lines of the new game text.
const int kTextRemovedFromRoom = 7;

const float kRemovedBoxClose = 10.0f;

// Touches: the box around a seat panel's centre.
const float kTouchBoxWidth = 100;
const float kTouchBoxHeight = 130;
const float kTouchBoxLeft = 50;
// The box is not centred: around a centre of (100, 300) it covers x 50 to 150 and y 225 to 355, so
// it reaches 75 below the centre and 55 above.
const float kTouchBoxBelow = 75;

// Widget places.
const engine::Point kClockLabelPos(1170, 695);
const engine::Color3B kClockLabelColor(220, 134, 77);
const engine::Point kBatteryPos(1184, 670);
const engine::Point kHuFanPos(1011, 176);
// Without the talk button the layer moves 83 to the right, from 1011 to 1094.
const engine::Point kHuFanPosNoChat(1094, 176);
const engine::Point kTalkBtnPos2D(1228, 290);
const engine::Point kTalkBtnPos3D(1144, 210);
const engine::Point kVoiceBtnPos(1228, 210);
const engine::Point kInvitationBesideActivity(-113, 0);
const float kStartNowY2D = 70;
const float kStartNowY3D = 80;
const int kFontSizeSmall = 22;
const uint8_t kVersionOpacity = 120;

// Null for any count but 2 and 3, and JudgeShowStartNowBtn takes null as a reason to hide the
// button.
const char* StartNowOverlay(int seated) {
    if (seated == 3) return "yulkmj_zb_dh3.png";
    if (seated == 2) return "yulkmj_zb_dh2.png";
    return nullptr;
}

OsApiBase* Device() { return OsApiBase::shareOsApi(); }

}  // namespace

// --- construction ----------------------------------------------------------------------------

DREBMJ_GameView::DREBMJ_GameView(GameSceneBase* scene, ZorvLoadingBase* loading) : MJ_GameView(scene, loading) {
    MJ_GameText::ReadGameText();
    YULKMJ_GameData::GetInstance();
    // Must come before LoadPositionInfo, because it reads the saved view model by which the layout
    // file is chosen.
    LoadConfig();
    LoadPositionInfo();
    std::memset(&m_SelfResult, 0, sizeof m_SelfResult);
    ClearSpecialCardsHuReq(m_SelfOptions);
    ExtraLayerInit();
    g_pDREBMJ_GameView = this;
    m_iGameType = 0;
    m_iGameStatue = 0;
    m_bNeedShowAnGang = false;
}

DREBMJ_GameView::~DREBMJ_GameView() {
    ReleaseAllWidgets();
    if (g_pDREBMJ_GameView == this) g_pDREBMJ_GameView = nullptr;
}

DREBMJ_GameView* DREBMJ_GameView::GetInstance() { return g_pDREBMJ_GameView; }

void DREBMJ_GameView::LoadConfig() {
    YULKMJ_GameData* data = YULKMJ_GameData::GetInstance();
    data->m_iUserID = m_GlobalInfo.iUserID;
    data->m_vcHistoryChat.clear();
    data->m_strText.clear();
    data->LoadLocalQuickText();
    data->LoadLocalSensitiveText();
    const std::string conf = engine::FileUtils::getInstance()->getWritablePath() + "actDynConf.conf";
    // Both features are on when the file or the key is absent. Only the value 1 means on, so 0 and
    // 2 both switch a feature off.
    int chat = 1;
    int huTips = 1;
    GetConfValue(&chat, "if_show_chat", conf.c_str(), "GAME_CONFIG", "1");
    GetConfValue(&huTips, "if_show_hu_tips_layer", conf.c_str(), "GAME_CONFIG", "1");
    data->m_bChatOn = chat == 1;
    data->m_bHuTipsOn = huTips == 1;
    // A missing key gives 0. This view treats 1 as 2D and any other number as the 3D table.
    data->m_iViewModel = engine::UserDefault::getInstance()->getIntegerForKey(kViewModelKey, 0);
}

// Fills the static values of PT from the layout file of the current view model. The window size,
// the touch boxes and the banker mark are read from there, so m_iViewModel has to be set before
// this is called.
void DREBMJ_GameView::LoadPositionInfo() { PT::GetPositionInfo(PT::LayoutFileOf(YULKMJ_GameData::GetInstance()->m_iViewModel)); }

void DREBMJ_GameView::ExtraLayerInit() {
    ReleaseAllWidgets();
    ResetAllPlayerNode();
    m_TableItem.Reset();
    m_bRoomOver = m_bResultShowing = m_bBackgroundInResult = m_bFirstDeal = m_bStartNowTimePassed = false;
}

void DREBMJ_GameView::ResetAllPlayerNode() {
    for (MJPlayerNode& node : m_PlayerNode) node.Reset();
}

// --- stage -----------------------------------------------------------------------------------

void DREBMJ_GameView::ApplyLayoutWindow() {
    // Any value but 0 stretches the table over the whole screen and may distort it (ExactFit); 0
    // keeps the proportions and may leave borders (ShowAll).
    int fullScreen = 0;
    GetConfValue(&fullScreen, "always_full_screen", "agent.txt", "agent_info", "0");
    // A layout file that gave no positive size falls back to 1280 by 720, each side by itself.
    const int width = PT::g_iWindowWidth > 0 ? PT::g_iWindowWidth : kDefaultWindowWidth;
    const int height = PT::g_iWindowHeight > 0 ? PT::g_iWindowHeight : kDefaultWindowHeight;
    if (engine::GLView* glView = engine::Director::instance().getOpenGLView()) {
        glView->setDesignResolutionSize(static_cast<float>(width), static_cast<float>(height),
                                        fullScreen != 0 ? engine::ResolutionPolicy::ExactFit : engine::ResolutionPolicy::ShowAll);
    }
    // The version label and the start-now button take their x from BasePT, so this has to happen
    // before either is placed.
    BasePT::g_iWindowWidth = width;
    BasePT::g_iWindowHeight = height;
}

// Builds the table anew each time the view comes on the stage. The window size and the sprite
// sheets come first because the widgets rely on them, then the widgets, and last the device
// callbacks and the notice that can call into the view. What is registered here has its
// counterpart in onExit.
void DREBMJ_GameView::onEnter() {
    GameLogicLayer::shareGameLogicLayer()->RecordGameState(kLogTable, kLogEntered, 0);
    ApplyLayoutWindow();
    MJ_GameView::onEnter();
    const int model = YULKMJ_GameData::GetInstance()->m_iViewModel;
    MJSpriteInterface::LoadConf(model);
    if (ZorvLableText* version = ZorvLableText::lableTextWithString(g_szCodeVersion, kFontSizeSmall, "Arial", engine::Size(),
                                                                   engine::TextAlignment::Left)) {
        // Anchored at its bottom right corner, so a longer version text grows to the left and
        // stays on the screen.
        version->setAnchorPoint(engine::Point(1, 0));
        version->setPosition(engine::Point(static_cast<float>(BasePT::g_iWindowWidth) - 2, 2));
        version->setOpacity(kVersionOpacity);
        addChild(version, Z_VERSION, TAG_VERSION);
    }
    for (const char* sheet : kTableSheets) AddPlist(sheet);
    if (model == kViewModel2D) AddPlist(k2DSheet);

    // The build functions below assign the widget pointers without looking at the old values, so
    // anything still held has to be given up first or its reference would be lost.
    ReleaseAllWidgets();
    // The lobby and the room list are layers of their own that may still be on the stage behind
    // the table. The running test skips one that has already left.
    if (ZorvGameLayer* lobby = GameSceneBase::m_pLobbyView) {
        if (lobby->isRunning()) lobby->removeFromParentAndCleanup(true);
    }
    if (RoomListLayer* roomList = GameSceneBase::m_pRoomList) {
        if (roomList->isRunning()) roomList->removeFromParentAndCleanup(true);
    }
    m_GlobalInfo.bMusicOpen = 1;
    SoundManage::shareSoundManage()->SetBackgroundMusicOpen(true);
    m_pViewAniManage = new AniManage();
    addChild(m_pViewAniManage, Z_ANI_QUEUE);
    MJ_GameSound::shareGameSound()->PlayBackgroundMusic(0);

    ReplaceBackground();
    BuildSeatWidgets();
    BuildTableWidgets();

    if (OsApiBase* device = Device()) {
        // The view registers itself for share and web-view results. In m_iOwnDelegates bit 1
        // stands for the share slot and bit 2 for the web-view slot, so 3 records both for onExit.
        device->SetGameShareDeleget(this);
        device->SetWebViewDeleget(this);
        m_iOwnDelegates = 3;
    }
    setTouchEnabled(true);
    DREBMJ_NowGameInfo* roomBar = SHareDREBMJ_NowGameInfo();
    AddToView(roomBar, Z_ROOM_BAR);
    // Hidden until HandleTableInfo has a room number and rules to put into it.
    roomBar->setVisible(false);
    engine::NotificationCenter::instance().addObserver(this, engine::notificationSelector(&DREBMJ_GameView::CallBackWXJiaWoBtn),
                                                       kWxJiaWoNotice, nullptr);
}

void DREBMJ_GameView::ReplaceBackground() {
    // Also runs on a change of view model, when the old picture has to leave the stage and lose
    // the view's own reference before the pointer is overwritten.
    if (m_pBackground) {
        RemoveFromView(m_pBackground);
        m_pBackground->release();
        m_pBackground = nullptr;
    }
    const bool twoD = YULKMJ_GameData::GetInstance()->m_iViewModel == kViewModel2D;
    m_pBackground = ZorvImageSprite::spriteWithFile(twoD ? "jeftmj_table_2d.jpg" : "yulkmj_zm.jpg", this);
    if (!m_pBackground) return;
    // The view's own reference beside the one held by the parent; it is given back above on the
    // next change or in ReleaseAllWidgets.
    m_pBackground->retain();
    m_pBackground->setAnchorPoint(engine::Point(0, 0));
    m_pBackground->setPosition(engine::Point(0, 0));
    addChild(m_pBackground, Z_BACKGROUND);
}

// Makes the widgets of all positions but puts only the own player's on the stage. Those of the
// other positions wait off the stage until a player is known there and PlaceOtherSeat adds them.
void DREBMJ_GameView::BuildSeatWidgets() {
    for (int pos = 0; pos < kSeatSlots; ++pos) {
        m_pPlayerGameInfo[pos] = new MJ_PlayerGameInfo(pos);
        m_pOtherPlayerInfo[pos] = new MJ_OtherPlayerInfo(pos, this);
        // The panel has no player data yet; ShowSeatPanels fills it and then makes it visible.
        m_pOtherPlayerInfo[pos]->setVisible(false);
        m_pOtherDetailInfo[pos] = new MJ_OtherDetailInfo(pos, this);
    }
    AddToView(m_pOtherPlayerInfo[kSelfPos], Z_INFO_PANEL);
    AddToView(m_pOtherDetailInfo[kSelfPos], Z_DETAIL_PANEL);
    AddToView(m_pPlayerGameInfo[kSelfPos], Z_PLAYER_PANEL);
    MJ_TopUI* topBar = ShareMJ_TopUI();
    // The bar is a shared object and not one of the widgets made here, so one already on the stage
    // is left where it is.
    if (!topBar->isRunning()) AddToView(topBar, Z_TOP_BAR);
    for (int pos = 0; pos < kSeatSlots; ++pos) {
        m_pSendCard[pos] = new MJ_SendCard(pos, this);
        // SelfHand() casts this slot to DREBMJ_SelfHandCard without a check, so the own position
        // must hold that class and no other.
        if (pos == kSelfPos) {
            m_pHandCard[pos] = new DREBMJ_SelfHandCard(this);
        } else {
            m_pHandCard[pos] = new MJ_OtherHandCard(pos);
        }
        m_pListenCard[pos] = new MJ_ListenCard(pos);
        m_pHuCard[pos] = new MJ_HuCard(pos);
    }
    AddToView(m_pHandCard[kSelfPos], Z_SELF_HAND);
    AddToView(m_pListenCard[kSelfPos], Z_SELF_WAITING_ROW);
    AddToView(m_pHuCard[kSelfPos], Z_SELF_WINNING_ROW);
    AddToView(m_pSendCard[kSelfPos], Z_DISCARD_ROW);
}

// Has to run after BuildSeatWidgets, because the game clock is handed to the own hand, which must
// exist by then.
void DREBMJ_GameView::BuildTableWidgets() {
    m_pGameClock = new MJ_GameClock(this);
    SelfHand()->SetGameClock(m_pGameClock);
    AddToView(m_pGameClock, Z_CLOCK);
    m_pSendingCard = new MJ_SendingCard(this);
    AddToView(m_pSendingCard, Z_SENDING_CARD);
    m_pBaoPai = new DREBMJ_BaoPai();
    AddToView(m_pBaoPai, Z_TOP_LABEL);
    m_pBaoPai->setVisible(false);
    // Made here but not added to the stage; touchesEnded therefore asks whether it is running
    // before it tests a touch against it.
    m_pResult = new DREBMJ_Result(this);
    m_pGameInfo = new MJ_GameInfo();
    AddToView(m_pGameInfo, Z_GAME_INFO);
    m_pAniArrow = new MJ_AniArrow();
    AddToView(m_pAniArrow, Z_ARROW);

    m_pClockLabel = ZorvLableText::lableTextWithString("", kFontSizeSmall, "Arial", engine::Size(), engine::TextAlignment::Center);
    if (m_pClockLabel) {
        // Widgets made with new start with a reference that belongs to the view, while those from
        // a create function need this retain. With it ReleaseAllWidgets can treat both kinds
        // alike.
        m_pClockLabel->retain();
        m_pClockLabel->setPosition(kClockLabelPos);
        m_pClockLabel->setColor(kClockLabelColor);
        AddToView(m_pClockLabel, Z_TOP_LABEL);
        // Writes the time at once, as the timer's first call comes a second later and the label
        // would be blank until then.
        OnUpdateClockLabel(0);
        schedule(engine::scheduleSelector(&DREBMJ_GameView::OnUpdateClockLabel), 1.0f);
    }
    m_pBatteryUI = new MJ_BatteryUI();
    m_pBatteryUI->setPosition(kBatteryPos);
    AddToView(m_pBatteryUI, Z_TOP_LABEL);

    const YULKMJ_GameData* data = YULKMJ_GameData::GetInstance();
    // With the tips switched off the pointer stays null, so users of this layer have to test it,
    // as CallBackChangeViewModel does.
    if (data->m_bHuTipsOn) {
        m_pHuFanLayer = new MJ_HuFanLayer();
        m_pHuFanLayer->setPosition(data->m_bChatOn ? kHuFanPos : kHuFanPosNoChat);
        AddToView(m_pHuFanLayer, Z_TOP_LABEL);
    }
    m_pActivityUI = MJ_ActivityUI::CreateView();
    m_pActivityUI->retain();
    AddToView(m_pActivityUI, Z_TOP_LABEL);
    m_pActivityUI->setVisible(false);
    m_pAddWXGZHView = MJ_AddWXGZHView::CreateView();
    m_pAddWXGZHView->retain();
    AddToView(m_pAddWXGZHView, Z_TOP_LABEL);
    m_pVoiceTalkLogic = new YULKMJ_VoiceTalkLogic();
    AddToView(m_pVoiceTalkLogic, 0);
    // Without chat there is no talk button, and PlaceTalkBtn then does nothing.
    if (data->m_bChatOn) {
        m_pBtnTalk = ZorvButton::create(kTalkFrame, nullptr, nullptr, nullptr, this,
                                        engine::menuSelector(&DREBMJ_GameView::OnBtnTalk));
        if (m_pBtnTalk) {
            m_pBtnTalk->retain();
            PlaceTalkBtn();
            AddToView(m_pBtnTalk, Z_TALK_BUTTON);
        }
    }
}

void DREBMJ_GameView::PlaceTalkBtn() {
    if (m_pBtnTalk) m_pBtnTalk->SetBtnPos(YULKMJ_GameData::GetInstance()->m_iViewModel == kViewModel2D ? kTalkBtnPos2D : kTalkBtnPos3D);
}

void DREBMJ_GameView::onExit() {
    BasePT::GetPositionInfo("pt_base_ip5.conf");
    // Replaces the table's window size with that of the base layout, width and height exchanged: a
    // file giving 1136 by 640 leaves 640 by 1136.
    std::swap(BasePT::g_iWindowWidth, BasePT::g_iWindowHeight);
    MJSpriteInterface::ClearConf();
    // Both timers work on widgets that are released next, and the second could even create the
    // start-now button again, so they are stopped first.
    unschedule(engine::scheduleSelector(&DREBMJ_GameView::OnUpdateClockLabel));
    unschedule(engine::scheduleSelector(&DREBMJ_GameView::OnUpdateStartNowTime));
    ReleaseAllWidgets();
    // Forgets which face files failed to load, so the next table tries them again.
    SpineFaceCache::Clear();
    engine::NotificationCenter::instance().removeObserver(this, kWxJiaWoNotice);
    // A share or web-view result arriving after the table has gone must not reach it.
    if (OsApiBase* device = Device()) {
        // A slot is cleared only if this view filled it and it still points here; an object that
        // has registered itself since then keeps its place.
        if ((m_iOwnDelegates & 1) && device->m_pGameShareDeleget == this) device->SetGameShareDeleget(nullptr);
        if ((m_iOwnDelegates & 2) && device->m_pWebViewDeleget == this) device->SetWebViewDeleget(nullptr);
    }
    m_iOwnDelegates = 0;
    MJ_GameView::onExit();
}

void DREBMJ_GameView::keyBackClicked() {
    // The back key opens the settings panel instead of leaving the table. The global pointer is
    // read directly because ShareMJ_TopUI() would create a bar when there is none.
    if (MJ_TopUI* topBar = g_pMJ_TopUI) {
        if (topBar->isRunning()) topBar->ShowSetLayer(true);
    }
}

void DREBMJ_GameView::touchesEnded(const engine::TouchList& touches, engine::Event*) {
    if (touches.empty()) return;
    const unsigned now = GetTime();
    // Drops touches that follow the last accepted one too closely. The unsigned difference
    // survives the counter's wrap: with 32 bits, 10 minus 4294967290 is 16. m_bTouchSeen lets the
    // very first touch through, when there is no earlier time to compare with.
    if (m_bTouchSeen && now - m_uLastTouchTime < kTouchGapMs) return;
    const float scale = engine::Director::instance().getContentScaleFactor();
    engine::Point point = convertToNodeSpace(touches.front()->getLocation());
    // Brings the point to the scale of the layout coordinates: at a scale of 2, (600, 300) becomes
    // (300, 150). A scale of 0 or less is left out to avoid a division by zero.
    if (scale > 0) point = engine::Point(point.x / scale, point.y / scale);
    // Touches on the open result panel belong to it. They return before the time is noted, so they
    // do not hold back the next touch on the table.
    if (m_bResultShowing && m_pResult && m_pResult->isRunning() && m_pResult->IsTouchInside(point)) return;
    m_bTouchSeen = true;
    m_uLastTouchTime = now;
    for (int pos = 0; pos < kSeatSlots; ++pos) {
        const engine::Point& centre = PT::g_ptOtherPlayerInfoBg[pos];
        const engine::Rect box(centre.x - kTouchBoxLeft, centre.y - kTouchBoxBelow, kTouchBoxWidth, kTouchBoxHeight);
        // Each position is told whether the point lies in its box, so one touch opens the panel
        // that was hit and closes the others, and a touch elsewhere closes them all.
        if (m_pOtherDetailInfo[pos]) m_pOtherDetailInfo[pos]->ShowInfo(box.containsPoint(point));
    }
}

void DREBMJ_GameView::OnUpdateClockLabel(float) {
    if (!m_pClockLabel) return;
    const std::time_t seconds = static_cast<std::time_t>(engine::clock().timeOfDay().seconds);
    std::tm local{};
    // Uses the device's time zone; five past nine in the morning reads "09:05".
    localtime_r(&seconds, &local);
    char text[16];
    std::snprintf(text, sizeof text, "%02d:%02d", local.tm_hour, local.tm_min);
    m_pClockLabel->SetLableString(text);
}

// --- widgets ---------------------------------------------------------------------------------

DREBMJ_SelfHandCard* DREBMJ_GameView::SelfHand() const { return static_cast<DREBMJ_SelfHandCard*>(m_pHandCard[kSelfPos]); }

void DREBMJ_GameView::AddToView(engine::Node* node, int zOrder) {
    // Handlers may add the same widget again and again: a node already in this view is left alone,
    // and zOrder is then ignored. A node with another parent is first taken off there, which it
    // survives only if someone besides that parent holds a reference.
    if (!node || node->getParent() == this) return;
    if (node->getParent()) node->removeFromParentAndCleanup(true);
    addChild(node, zOrder);
}

void DREBMJ_GameView::RemoveFromView(engine::Node* node) {
    // Takes the widget off the stage but leaves the pointer and the view's reference untouched, so
    // AddToView can bring it back later. Use DropWidget where the widget is to be given up.
    if (node && node->getParent()) node->removeFromParentAndCleanup(true);
}

// Reached from the constructor, onEnter, onExit and the destructor, so it has to cope with slots
// that were never filled. A new widget member that the view holds belongs in this list. The
// settings bar, the room bar and the invitation are shared objects and are not released here.
void DREBMJ_GameView::ReleaseAllWidgets() {
    for (int pos = 0; pos < kSeatSlots; ++pos) {
        DropWidget(m_pPlayerGameInfo[pos]);
        DropWidget(m_pOtherPlayerInfo[pos]);
        DropWidget(m_pOtherDetailInfo[pos]);
        DropWidget(m_pSendCard[pos]);
        DropWidget(m_pHandCard[pos]);
        DropWidget(m_pListenCard[pos]);
        DropWidget(m_pHuCard[pos]);
    }
    DropWidget(m_pGameClock);
    DropWidget(m_pSendingCard);
    DropWidget(m_pBaoPai);
    DropWidget(m_pResult);
    DropWidget(m_pGameInfo);
    DropWidget(m_pAniArrow);
    DropWidget(m_pStartNowLayer);
    DropWidget(m_pHuFanLayer);
    DropWidget(m_pActivityUI);
    DropWidget(m_pAddWXGZHView);
    DropWidget(m_pBatteryUI);
    DropWidget(m_pVoiceTalkLayer);
    DropWidget(m_pYYBtn);
    DropWidget(m_pVoiceTalkLogic);
    DropWidget(m_pBtnTalk);
    DropWidget(m_pBtnStartNow);
    DropWidget(m_pClockLabel);
    DropWidget(m_pBackground);
    DropWidget(m_pViewAniManage);
    DropWidget(m_pDealCard);
    DropWidget(m_pBankerUI);
    DropWidget(m_pCheckLayer);
    DropWidget(m_pGameTips);
}

void DREBMJ_GameView::AddOtherPositionWidgets(int pos) {
    // The own position is refused because its widgets lie at other depths and were added by
    // BuildSeatWidgets.
    if (pos < 0 || pos >= kSeatSlots || pos == kSelfPos) return;
    AddToView(m_pPlayerGameInfo[pos], Z_PLAYER_PANEL);
    AddToView(m_pHandCard[pos], Z_DISCARD_ROW);
    AddToView(m_pSendCard[pos], Z_DISCARD_ROW);
    AddToView(m_pListenCard[pos], Z_DISCARD_ROW);
    AddToView(m_pHuCard[pos], pos == 2 ? Z_WINNING_ROW_RIGHT : Z_WINNING_ROW);
}

void DREBMJ_GameView::RemovePositionWidgets(int pos) {
    // A -1 from the seat mapping ends here. The own position is not refused, so callers have to
    // rule it out themselves, as HandlePlayerLeaveTableNotice does.
    if (pos < 0 || pos >= kSeatSlots) return;
    RemoveFromView(m_pPlayerGameInfo[pos]);
    RemoveFromView(m_pHandCard[pos]);
    RemoveFromView(m_pSendCard[pos]);
    RemoveFromView(m_pListenCard[pos]);
    RemoveFromView(m_pHuCard[pos]);
    RemoveFromView(m_pOtherDetailInfo[pos]);
    RemoveFromView(m_pOtherPlayerInfo[pos]);
}

void DREBMJ_GameView::ShowSeatPanels(int pos, const MJPlayerNode& node) {
    if (pos < 0 || pos >= kSeatSlots) return;
    if (MJ_OtherPlayerInfo* info = m_pOtherPlayerInfo[pos]) {
        info->InitPlayerInfo(node);
        info->setVisible(true);
    }
    // The detail panel only receives the data here; it is opened by a touch on the seat.
    if (MJ_OtherDetailInfo* detail = m_pOtherDetailInfo[pos]) detail->SetPlayerInfo(node);
}

// --- dispatch --------------------------------------------------------------------------------

int DREBMJ_GameView::CallBackFirstHandleMainSocketNetMsg(char* message, int length) {
    // Looks at a message ahead of the main handler. A return of 1 marks it as finished, and 0
    // leaves it to CallBackHandleMainSocketNetMsg.
    ByteReader reader(message, length);
    switch (ReadGameMsgId(reader)) {
        case MJ_MSG_VOICE_DATE_NOTICE:
            HandlePlayerVoiceDate(message, length);
            return 1;
        case MJ_MSG_URGE_CARD_NOTICE:
            HandlePlayerUrgeCard(message, length);
            return 1;
        case MJ_MSG_FACE_CHAT:
            // Off the stage the face is dropped, yet the message still counts as finished.
            if (isRunning()) HandleFaceChatMsg(message, length);
            return 1;
        case TABLE_MSG_CLIENT_ALL_GAME_END:
            // Only the part of the room end that cannot wait: the net test stops and the state
            // changes now. The return of 0 leaves the rest to HandleAllGameEnd.
            StopNetTest();
            m_TableItem.iTableState = MJ_TABLE_ROOM_END;
            return 0;
        default:
            return 0;
    }
}

void DREBMJ_GameView::CallBackHandleMainSocketNetMsg(char* message, int length) {
    // The reader serves only to find the id; each handler gets the whole message and parses it
    // from the start. Ids without a case are ignored after the log line.
    ByteReader reader(message, length);
    const unsigned short id = ReadGameMsgId(reader);
    engine::log("CallBackHandleMainSocketNetMsg %04X  LockSize[%d]", id, static_cast<int>(m_vcMsgQueue.size()));
    switch (id) {
        case TABLE_MSG_GAME_INFO_RES: HandleGameInfoRes(message, length); break;
        case TABLE_MSG_CLIENT_PLAYER_INFO: HandleClientPlayerInfo(message, length); break;
        case TABLE_MSG_PLAYER_LEAVE_TABLE_NOTICE: HandlePlayerLeaveTableNotice(message, length); break;
        case TABLE_MSG_PLAYER_READY_NOTICE: HandlePlayerReadyNotice(message, length); break;
        case TABLE_MSG_GAME_SIT_DOWN_RES: HandleGameSitDownRes(message, length); break;
        case MJ_MSG_TABLE_INFO: HandleTableInfo(message, length); break;
        case MJ_MSG_SEND_CARDS_NOTICE: HandleSendCardsNotice(message, length, false); break;
        case MJ_MSG_SPECIAL_CARDS_NOTICE: HandleSpecialCardsNotice(message, length); break;
        case MJ_MSG_DEAL_CARD_SERVER: HandleDealCardServer(message, length); break;
        case MJ_MSG_SEND_CARD_SERVER: HandleSendCardServer(message, length); break;
        case MJ_MSG_SPECIAL_CARDS_SERVER: HandleSpecialCardsServer(message, length); break;
        case MJ_MSG_HU_FAN_NOTICE: HandleHuFanNotice(message, length); break;
        case TABLE_MSG_GAME_RESULT_SERVER: HandleGameResult(message, length); break;
        case TABLE_MSG_DISSOLVE_ROOM_NOTICE: HandleDissolutionInfo(message, length); break;
        case TABLE_MSG_CLIENT_ALL_GAME_END: HandleAllGameEnd(message, length); break;
        case MJ_MSG_START_NOW: HandleStartNowMsg(message, length); break;
        case MJ_MSG_ZHANJI: HandleZhanJiMsg(message, length); break;
        case MJ_MSG_ALL_GAME_START: HandleAllGameStart(message, length); break;
        case MJ_MSG_AGAIN_LOGIN: HandleAgainlogin(message, length); break;
        case MJ_MSG_TEXT_CHAT_NOTICE: HandleTextChatMsg(message, length); break;
        default: break;
    }
}

// --- seats -----------------------------------------------------------------------------------

int DREBMJ_GameView::MapSeatPosition(int seat, int ownSeat, int maxPlayer) {
    if (seat < 0 || seat >= kSeatSlots || ownSeat < 0 || ownSeat >= kSeatSlots) return -1;
    // Adding 5 puts the own seat at position 1 and keeps the sum above zero: from own seat 3, seat
    // 0 gives 2 and seat 2 gives 4 % 4 = 0.
    int pos = (seat - ownSeat + 5) % kSeatSlots;
    if (maxPlayer == 3) {
        // With three players position 3 stays empty. From own seat 0, seat 2 falls on 7 % 4 = 3
        // and moves to 0; from own seat 2, seat 0 falls on 3 and moves to 2.
        if (pos == 3) pos = ownSeat != 0 ? 2 : 0;
    } else if (maxPlayer == 2) {
        // With two players the other one sits at position 3, whichever seat he has.
        if (pos != kSelfPos) pos = 3;
    }
    return pos;
}

int DREBMJ_GameView::GetTablePosByTableNumExtra(int seat) const {
    if (seat < 0 || seat >= kSeatSlots) return -1;
    // Positions are relative to the own seat, so without the own record there is no answer even
    // for a seated player. An empty seat gives -1 too, so look a position up before clearing the
    // record.
    const int ownSeat = GetTableExtraByUserID(m_GlobalInfo.iUserID);
    if (ownSeat < 0 || !m_PlayerNode[seat].IsSeated()) return -1;
    return MapSeatPosition(seat, ownSeat, m_TableItem.iMaxPlayer);
}

int DREBMJ_GameView::GetTableExtraByTablePos(int position) const {
    // Tries each seat through the forward mapping, so the rules for two and three players exist in
    // one place. Pass a position of 0 or more, because -1 is also what the mapping gives for an
    // empty seat.
    for (int seat = 0; seat < kSeatSlots; ++seat) {
        if (GetTablePosByTableNumExtra(seat) == position) return seat;
    }
    return -1;
}

int DREBMJ_GameView::GetTableExtraByUserID(int userId) const {
    // Ids of 0 or less name no player; without this test such an id could match an emptied record.
    if (userId <= 0) return -1;
    for (const MJPlayerNode& node : m_PlayerNode) {
        if (node.iUserID == userId && node.cSeat >= 0 && node.cSeat < kSeatSlots) return node.cSeat;
    }
    return -1;
}

void DREBMJ_GameView::GetCreateRuleAndMaxPlayer(int mjRuleType, int* rule, int* maxPlayer) {
    // The qualified name reaches the free function of the namespace; the bare name would call this
    // method again without end.
    fourmj_Zuqhimvelo::GetCreateRuleAndMaxPlayer(mjRuleType, rule, maxPlayer);
}

int DREBMJ_GameView::CountSeatedPlayers() const {
    int seated = 0;
    for (const MJPlayerNode& node : m_PlayerNode) seated += node.IsSeated() ? 1 : 0;
    return seated;
}

int DREBMJ_GameView::DistanceMetres(float lon1, float lat1, float lon2, float lat2) {
    // An unusable coordinate gives -1, the value for an unknown distance, instead of spoiling the
    // calculation.
    for (float value : {lon1, lat1, lon2, lat2}) {
        if (!std::isfinite(value)) return -1;
    }
    const double metres = std::fabs(BaseGlobal::GetDistance(lon1, lat1, lon2, lat2) * 1000.0);
    // The limit lies just below the largest 32-bit int, 2147483647, so the cast that follows
    // cannot overflow.
    if (!std::isfinite(metres) || metres > 2.0e9) return -1;
    return static_cast<int>(metres);
}

// --- requests --------------------------------------------------------------------------------

void DREBMJ_GameView::SendSitReq(int roomCode) {
    SitReq req;
    req.iRoomCode = roomCode;
    SendTableMsg(req);
}

void DREBMJ_GameView::SendReadyReq() { SendTableMsg(ReadyReq()); }

void DREBMJ_GameView::SendGPSInfoReq() {
    const QuamGPSInfo& gps = QuamLogicLayer::m_GPSInfo;
    // Nothing is sent unless the lobby has marked its location data with state 1.
    if (gps.iState != 1) return;
    MJGPSInfoReq req;
    req.fLongitude = gps.fLongitude;
    req.fLatitude = gps.fLatitude;
    // Copies the leading bytes as they are instead of reading an int through a cast pointer, which
    // could be misaligned.
    std::memcpy(&req.iValue, gps.cReserved2, sizeof req.iValue);
    // The length search stops at the end of the source array, so a text that fills it without a
    // closing zero is not read past its end. The target size limits the writing in the same way.
    CopyBounded(req.szCity, static_cast<int>(sizeof req.szCity), gps.szCity, strnlen(gps.szCity, sizeof gps.szCity));
    CopyBounded(req.szDistrict, static_cast<int>(sizeof req.szDistrict), gps.szDistrict, strnlen(gps.szDistrict, sizeof gps.szDistrict));
    CopyBounded(req.szStreet, static_cast<int>(sizeof req.szStreet), gps.szStreet, strnlen(gps.szStreet, sizeof gps.szStreet));
    CopyBounded(req.szStreetNum, static_cast<int>(sizeof req.szStreetNum), gps.szStreetNum,
                strnlen(gps.szStreetNum, sizeof gps.szStreetNum));
    SendTableMsg(req);
}

void DREBMJ_GameView::SendClientErrorMsg(const char* text, bool lock) {
    // The text goes to the log and no message is sent from here; a null text is logged as empty.
    engine::log("SendClientErrorMsg:%s", text ? text : "");
    if (lock) LockMainMsg();
}

// --- handlers --------------------------------------------------------------------------------

void DREBMJ_GameView::HandleGameInfoRes(char* message, int length) {
    GameInfoRes info;
    if (!ParseTableMsg(message, length, &info)) return;
    m_iGameType = info.iGameType;
    // Game types other than 1 ask for a seat with room code 0, without location data or room
    // creation.
    if (m_iGameType != 1) {
        SendSitReq(0);
        return;
    }
    SendGPSInfoReq();
    // The lobby leaves its wish in static fields: a create option above 0 asks for a new room,
    // otherwise the stored room code is used to join one.
    if (QuamRoomListLayer::m_iIfCreateRoom > 0) {
        MJCreateRoomReq req;
        req.iCreateOption = QuamRoomListLayer::m_iIfCreateRoom;
        req.iRuleType = MakeMJRuleType(QuamRoomListLayer::m_iCreatRuleType, QuamRoomListLayer::m_iCreatPlayerType);
        req.iClubID = QuamRoomListLayer::m_iCreatClubID;
        SendTableMsg(req);
        // Cleared once the request is out, so that a second game-info answer joins by room code
        // instead of creating another room.
        QuamRoomListLayer::m_iIfCreateRoom = 0;
        QuamRoomListLayer::m_iCreatClubID = 0;
        QuamRoomListLayer::m_iCreatRuleType = 0;
    } else {
        SendSitReq(QuamRoomListLayer::m_iRoomCode);
    }
}

void DREBMJ_GameView::HandleClientPlayerInfo(char* message, int length) {
    ClientPlayerInfo info;
    if (!ParseTableMsg(message, length, &info)) return;
    if (info.cSeat < 0) return;  // a player without a seat changes nothing
    const int seat = info.cSeat;
    MJPlayerNode& node = m_PlayerNode[seat];
    // Starts from an empty record, so nothing of a former player of this seat, such as the ready
    // mark, shows through.
    node.Reset();
    node.iUserID = info.iUserID;
    CopyBounded(node.szText, static_cast<int>(sizeof node.szText), info.szText);
    CopyBounded(node.szNickName, static_cast<int>(sizeof node.szNickName), info.szNickName);
    node.iValue80 = info.iValue80;
    node.iValue84 = info.iValue84;
    node.cSeat = info.cSeat;
    // 0xFF is stored as 0; the cast alone would have turned it into -1.
    node.cVoiceSex = info.cVoiceSex == 0xFF ? 0 : static_cast<signed char>(info.cVoiceSex);
    node.cReady = info.cReady;
    node.cRoomOwner = info.cRoomOwner;
    node.cOffLine = info.cOffLine;
    CopyBounded(node.szIP, static_cast<int>(sizeof node.szIP), info.szIP);
    CopyBounded(node.szHeadUrl, static_cast<int>(sizeof node.szHeadUrl), info.szHeadUrl);
    node.iScore = info.iScore;
    node.fLongitude = info.fLongitude;
    node.fLatitude = info.fLatitude;
    node.iLocationValue = info.iLocationValue;
    CopyBounded(node.szAddress, static_cast<int>(sizeof node.szAddress), info.szAddress);

    // Counted afresh rather than increased by one, because a repeated record for the same seat
    // must not count twice.
    m_TableItem.iSeatedNum = CountSeatedPlayers();
    if (m_TableItem.iSeatedNum > 1) GameLogicLayer::shareGameLogicLayer()->RecordGameState(kLogTable, kLogTwoSeated, 0);
    JudgeShowStartNowBtn();

    const int pos = GetTablePosByTableNumExtra(seat);
    // The own record has not come yet. The data stays in m_PlayerNode, and PlaceKnownOtherSeats
    // shows it once the own seat is known.
    if (pos < 0) return;
    if (pos == kSelfPos) {
        // The voice widgets are made with the first own record; a repeated record finds the
        // pointers set and keeps them.
        if (!m_pVoiceTalkLayer) {
            m_pVoiceTalkLayer = new DREBMJ_VoiceTalkLayer();
            AddToView(m_pVoiceTalkLayer, Z_VOICE_LAYER);
        }
        if (!m_pYYBtn && !QuamLogicLayer::IfIosCheckVer()) {
            m_pYYBtn = new YULKMJ_YYBtn();
            m_pYYBtn->setPosition(kVoiceBtnPos);
            AddToView(m_pYYBtn, Z_TALK_BUTTON);
        }
        // The players seated before the own record arrived get their places now.
        PlaceKnownOtherSeats();
    } else {
        PlaceOtherSeat(seat, pos);
    }
    ShowSeatPanels(pos, node);
}

void DREBMJ_GameView::PlaceOtherSeat(int seat, int pos) {
    MJPlayerNode& node = m_PlayerNode[seat];
    // The widgets of the seat go on the stage before ready and offline marks are set. Running this
    // again for the same seat is harmless to the order on the stage, since AddToView skips what is
    // already there.
    AddOtherPositionWidgets(pos);
    if (m_pPlayerGameInfo[pos]) {
        m_pPlayerGameInfo[pos]->ShowReady(node.cReady != 0);
        m_pPlayerGameInfo[pos]->ShowOffLine(node.cOffLine != 0);
    }
    AddToView(m_pOtherDetailInfo[pos], Z_DETAIL_PANEL);
    AddToView(m_pOtherPlayerInfo[pos], Z_INFO_PANEL);
    // Cannot be -1 here: both callers pass a position that came out of the seat mapping, and the
    // mapping needs the own seat.
    const int ownSeat = GetTableExtraByUserID(m_GlobalInfo.iUserID);
    const MJPlayerNode& own = m_PlayerNode[ownSeat];
    // Coordinates count only when both players have an address, otherwise the distance is unknown
    // (-1). Callers run ShowSeatPanels after this, so the panels receive the new value.
    node.iDistance = own.szAddress[0] != '\0' && node.szAddress[0] != '\0'
                         ? DistanceMetres(own.fLongitude, own.fLatitude, node.fLongitude, node.fLatitude)
                         : -1;
}

void DREBMJ_GameView::PlaceKnownOtherSeats() {
    for (int seat = 0; seat < kSeatSlots; ++seat) {
        const int pos = GetTablePosByTableNumExtra(seat);
        // Skips empty seats and the own one. The loop must run again when the own seat or the
        // player limit changes, because either can move the other players to new positions.
        if (pos < 0 || pos == kSelfPos) continue;
        PlaceOtherSeat(seat, pos);
        ShowSeatPanels(pos, m_PlayerNode[seat]);
    }
}

void DREBMJ_GameView::HandlePlayerLeaveTableNotice(char* message, int length) {
    PlayerLeaveTableNotice notice;
    if (!ParseTableMsg(message, length, &notice)) return;
    switch (notice.iKind) {
        case MJ_LEAVE_LEFT: {
            // Looked up before the record is reset, since an empty seat maps to -1 and its widgets
            // could no longer be found.
            const int pos = GetTablePosByTableNumExtra(notice.cSeat);
            // The own record is kept when the own player is reported as having left; only the
            // seats of others are emptied.
            if (pos != kSelfPos) {
                m_PlayerNode[notice.cSeat].Reset();
                RemovePositionWidgets(pos);
            }
            m_TableItem.iSeatedNum = CountSeatedPlayers();
            JudgeShowStartNowBtn();
            break;
        }
        case MJ_LEAVE_BACK_ONLINE:
        case MJ_LEAVE_OFFLINE: {
            const bool offline = notice.iKind == MJ_LEAVE_OFFLINE;
            m_PlayerNode[notice.cSeat].cOffLine = offline ? 1 : 0;
            const int pos = GetTablePosByTableNumExtra(notice.cSeat);
            // The mark in the record is set even without a position, so PlaceOtherSeat can show it
            // later.
            if (pos >= 0 && m_pPlayerGameInfo[pos]) m_pPlayerGameInfo[pos]->ShowOffLine(offline);
            break;
        }
        case MJ_LEAVE_REMOVED: {
            // A removal that concerns another player changes nothing here.
            if (notice.iUserID != m_GlobalInfo.iUserID) break;
            const int ownSeat = GetTableExtraByUserID(m_GlobalInfo.iUserID);
            // The room's owner returns to the lobby at once, while any other player is first told
            // that he was removed.
            if (ownSeat >= 0 && m_PlayerNode[ownSeat].cRoomOwner == 1) {
                QuitGameToLobby(nullptr);
            } else {
                ShowMessageToLobby(MJ_GameText::GetNewText(kTextRemovedFromRoom));
            }
            break;
        }
        default:
            break;
    }
}

void DREBMJ_GameView::ShowMessageToLobby(const char* text) {
    // Serves as both the confirm and the cancel callback, so either answer to the box leads to the
    // lobby.
    const engine::MenuSelector toLobby = engine::menuSelector(&DREBMJ_GameView::OnQuitToLobby);
    GameMsgBox::shareMessageBox()->ShowMessage(text, MSG_BOX_CONFIRM_COUNTDOWN, this, toLobby, toLobby, kRemovedBoxClose);
}

void DREBMJ_GameView::OnQuitToLobby(engine::Ref*) { QuitGameToLobby(nullptr); }

void DREBMJ_GameView::HandlePlayerReadyNotice(char* message, int length) {
    PlayerReadyNotice notice;
    if (!ParseTableMsg(message, length, &notice)) return;
    m_PlayerNode[notice.cSeat].cReady = 1;
    const int pos = GetTablePosByTableNumExtra(notice.cSeat);
    if (pos >= 0 && m_pPlayerGameInfo[pos]) m_pPlayerGameInfo[pos]->ShowReady(true);
}

void DREBMJ_GameView::HandleGameSitDownRes(char* message, int length) {
    GameSitDownRes res;
    if (!ParseTableMsg(message, length, &res)) return;
    // A result above 0 means no seat, and the table stays as it was.
    if (res.cResult > 0) return;
    m_TableItem.iTableState = MJ_TABLE_SEATED;
    // The invitation makes sense only while places are free; HandleAllGameStart takes it off
    // again.
    if (CountSeatedPlayers() < m_TableItem.iMaxPlayer) {
        DREBMJ_WXInvitation* invitation = ShareDREBMJ_WXInvitation();
        if (!invitation->isRunning()) AddToView(invitation, Z_TOP_LABEL);
        CheckShowActivity51();
    }
    JudgeShowViewSelect();
    const int pos = GetTablePosByTableNumExtra(res.cSeat);
    if (pos == kSelfPos) {
        StartNetTest(static_cast<float>(QuamLogicLayer::m_LobbyInfo.iServerConfValue324),
                     QuamLogicLayer::m_LobbyInfo.iServerConfValue328);
    } else if (pos >= 0) {
        AddToView(m_pPlayerGameInfo[pos], Z_PLAYER_PANEL);
        AddToView(m_pHandCard[pos], Z_DISCARD_ROW);
        AddToView(m_pSendCard[pos], Z_DISCARD_ROW);
    }
    // Follows directly on an accepted seat, without a press by the player.
    SendReadyReq();
}

void DREBMJ_GameView::JudgeShowViewSelect() {
    engine::UserDefault* settings = engine::UserDefault::getInstance();
    // The guidance appears once; after that the stored flag ends the function here.
    if (settings->getBoolForKey(kViewSelectKey, false)) return;
    MJ_SelectViewGuidance* guidance = new MJ_SelectViewGuidance(this);
    addChild(guidance, Z_VIEW_GUIDANCE);
    guidance->release();  // the view owns it until it closes itself
    // Stored as soon as the guidance is shown and not when a choice is made, so leaving the table
    // early does not bring it back.
    settings->setBoolForKey(kViewSelectKey, true);
    settings->flush();
}

void DREBMJ_GameView::CheckShowActivity51() {
    DREBMJ_WXInvitation* invitation = ShareDREBMJ_WXInvitation();
    // A missing activity widget counts as no activity. With one showing, the invitation moves 113
    // to the left to make room; otherwise it returns to (0, 0).
    const bool activity = m_pActivityUI && m_pActivityUI->IsShowActivity();
    if (m_pActivityUI) m_pActivityUI->setVisible(activity);
    invitation->setPosition(activity ? kInvitationBesideActivity : engine::Point(0, 0));
}

void DREBMJ_GameView::HandleTableInfo(char* message, int length) {
    MJTableInfo info;
    if (!ParseTableMsg(message, length, &info)) return;
    MJTableItem& table = m_TableItem;
    table.iRoomNum = info.iRoomNum;
    table.iOwnerUserID = info.iOwnerUserID;
    table.iGameNum = info.cGameNum;
    table.iGamesPlayed = info.cGamesPlayed;
    table.iMJGameType = info.cMJGameType;
    table.iMaxPlayer = info.cMaxPlayer;
    table.cFreeRoom = static_cast<char>(info.cFreeRoom);
    table.cStartNowAllowed = static_cast<char>(info.cStartNowAllowed);
    table.cStartNowMinPlayer = info.cStartNowMinPlayer;
    table.iRoomValue = info.iRoomValue;
    // Uses the existing bar and creates none if it has gone.
    if (DREBMJ_NowGameInfo* roomBar = g_pDREBMJ_NowGameInfo) {
        roomBar->SetRoomNum(table.iRoomNum);
        roomBar->SetMJGameType(static_cast<char>(table.iMJGameType));
        roomBar->SetGameNum(table.iGameNum, -1);
        roomBar->SetPlayerNum(table.iMaxPlayer);
        roomBar->SetFreeState(table.cFreeRoom);
        roomBar->setVisible(true);
    }
    // The field serves as a yes or no: the wait lasts kStartNowDelay, whatever number was sent.
    if (info.cStartNowDelay != 0) {
        scheduleOnce(engine::scheduleSelector(&DREBMJ_GameView::OnUpdateStartNowTime), kStartNowDelay);
    } else {
        // "Judge at once": the delay has passed, or the button could never show.
        m_bStartNowTimePassed = true;
        JudgeShowStartNowBtn();
    }
}

void DREBMJ_GameView::OnUpdateStartNowTime(float) {
    m_bStartNowTimePassed = true;
    JudgeShowStartNowBtn();
}

// Checks all conditions afresh on each call, so it can be called after any change to seats, table
// data or the delay, and it hides the button as well as showing it.
void DREBMJ_GameView::JudgeShowStartNowBtn() {
    const int seated = CountSeatedPlayers();
    const MJTableItem& table = m_TableItem;
    const char* overlay = StartNowOverlay(seated);
    // For a table of four with a minimum of 2 the button shows at 2 and 3 players, for a table of
    // three only at 2. A full table needs no early start.
    const bool show = m_iGameStatue == 0 && table.cStartNowAllowed == 1 && seated < table.iMaxPlayer &&
                      seated >= table.cStartNowMinPlayer && m_bStartNowTimePassed && overlay;
    if (!show) {
        if (m_pBtnStartNow) m_pBtnStartNow->setVisible(false);
        return;
    }
    // The overlay with the player count is fixed when the button is made, so going from 2 to 3
    // players means a new button.
    if (m_pBtnStartNow && std::strcmp(m_pBtnStartNow->m_szAboveImg, overlay) != 0) DropWidget(m_pBtnStartNow);
    if (!m_pBtnStartNow) {
        m_pBtnStartNow = ZorvButton::create(kStartNowFrame, nullptr, nullptr, overlay, this,
                                            engine::menuSelector(&DREBMJ_GameView::OnBtnStartNow));
        if (!m_pBtnStartNow) return;
        m_pBtnStartNow->retain();
        AddToView(m_pBtnStartNow, Z_TOP_LABEL);
    }
    PlaceStartNowBtn();
    m_pBtnStartNow->setVisible(true);
}

void DREBMJ_GameView::PlaceStartNowBtn() {
    if (!m_pBtnStartNow) return;
    const bool twoD = YULKMJ_GameData::GetInstance()->m_iViewModel == kViewModel2D;
    m_pBtnStartNow->SetBtnPos(engine::Point(static_cast<float>(BasePT::g_iWindowWidth) / 2, twoD ? kStartNowY2D : kStartNowY3D));
}

void DREBMJ_GameView::OnBtnStartNow(engine::Ref*) {
    MJStartNowReq req;
    req.iKind = 1;
    SendTableMsg(req);
}

void DREBMJ_GameView::HandleAllGameStart(char* message, int length) {
    MJAllGameStart start;
    if (!ParseTableMsg(message, length, &start)) return;
    // Set before the seats are placed at the end, because the seat mapping depends on the player
    // limit.
    m_TableItem.iMaxPlayer = start.cMaxPlayer;
    m_TableItem.iGameNum = start.cGameNum;
    if (DREBMJ_NowGameInfo* roomBar = g_pDREBMJ_NowGameInfo) {
        roomBar->SetPlayerNum(start.cMaxPlayer);
        roomBar->SetGameNum(start.cGameNum, m_TableItem.iGamesPlayed);
    }
    m_TableItem.iTableState = MJ_TABLE_PLAYING;
    m_iGameStatue = 1;
    // Hidden directly, as the judging function is not called here.
    if (m_pBtnStartNow) m_pBtnStartNow->setVisible(false);
    DropWidget(m_pStartNowLayer);
    RemoveFromView(ShareDREBMJ_WXInvitation());
    if (m_pActivityUI) m_pActivityUI->setVisible(false);

    // Players may have changed seats, so the records are read from a copy. If users 7 and 9 trade
    // seats 0 and 1, filling seat 0 in place would overwrite the record of 7 before seat 1 needs
    // it.
    MJPlayerNode old[kSeatSlots];
    std::memcpy(old, m_PlayerNode, sizeof old);
    for (int seat = 0; seat < kSeatSlots; ++seat) {
        MJPlayerNode& node = m_PlayerNode[seat];
        node.Reset();
        const int userId = start.iUserID[seat];
        if (userId <= 0) continue;
        for (const MJPlayerNode& from : old) {
            if (from.iUserID == userId) {
                node = from;
                break;
            }
        }
        // Set after the search in both cases: a copied record still carries the old seat, and a
        // user without an old record has only these two values.
        node.iUserID = userId;
        node.cSeat = static_cast<signed char>(seat);
    }
    m_TableItem.iSeatedNum = CountSeatedPlayers();
    // A smaller table moves players: from own seat 0, seat 1 is at position 2 among four players
    // but at 3 between two. So the other positions are cleared and filled again.
    for (int pos : {0, 2, 3}) RemovePositionWidgets(pos);
    PlaceKnownOtherSeats();
}

// --- view model ------------------------------------------------------------------------------

void DREBMJ_GameView::CallBackChangeViewModel(int model, int) {
    if (!isRunning()) return;
    YULKMJ_GameData* data = YULKMJ_GameData::GetInstance();
    // Stored first, because the layout, the background and the button places below are all chosen
    // by this value.
    data->m_iViewModel = model;
    engine::UserDefault* settings = engine::UserDefault::getInstance();
    settings->setIntegerForKey(kViewModelKey, model);
    settings->flush();
    GameLogicLayer::shareGameLogicLayer()->RecordGameState(kLogViewModel, model == kViewModel2D ? 2 : 1, 0);
    // The 2D frames have to be loaded before the widgets look for them.
    if (model == kViewModel2D) AddPlist(k2DSheet);
    MJSpriteInterface::SwitchMJCardViewModel(model);
    // Comes before the widgets are switched, so that whatever reads PT from here on gets the
    // places of the new layout.
    LoadPositionInfo();
    ReplaceBackground();
    PlaceStartNowBtn();
    PlaceTalkBtn();
    ShareDREBMJ_WXInvitation()->SwitchViewMode(model);
    if (m_pActivityUI) m_pActivityUI->SwitchViewMode(model);
    if (m_pAddWXGZHView) m_pAddWXGZHView->SwitchViewMode(model);
    if (m_pHuFanLayer) m_pHuFanLayer->SwitchViewMode(model);
    // Covers positions that are off the stage too, so their widgets already fit the new view when
    // a player is placed there.
    for (int pos = 0; pos < kSeatSlots; ++pos) {
        if (m_pSendCard[pos]) m_pSendCard[pos]->SwitchViewModel(model);
        if (m_pHandCard[pos]) m_pHandCard[pos]->SwitchViewModel(model);
        if (m_pListenCard[pos]) m_pListenCard[pos]->SwitchViewModel(model);
        if (m_pHuCard[pos]) m_pHuCard[pos]->SwitchViewModel(model);
        if (m_pPlayerGameInfo[pos]) m_pPlayerGameInfo[pos]->SwitchViewMode();
        if (m_pOtherPlayerInfo[pos]) m_pOtherPlayerInfo[pos]->SwitchViewMode();
        if (m_pOtherDetailInfo[pos]) m_pOtherDetailInfo[pos]->SwitchViewMode();
    }
    if (m_pAniArrow) m_pAniArrow->SwitchViewMode();
    if (m_pGameInfo) {
        m_pGameInfo->SwitchViewModel();
        // While a hand's result is showing, the table info has to stay hidden after the switch as
        // well.
        if (m_bResultShowing) m_pGameInfo->HideAllInfo();
    }
    if (g_pDREBMJ_NowGameInfo) g_pDREBMJ_NowGameInfo->SwitchViewModel(model);
    if (m_pBaoPai) m_pBaoPai->SwitchViewMode(model);
    if (m_pGameClock) m_pGameClock->SwitchViewModel();
    if (m_pGameTips) m_pGameTips->SwitchViewMode(model);
    const int banker = m_TableItem.iBankerPos;
    // A banker position outside the range means there is no mark to move. The new place is the
    // centre of the seat panel plus the banker's offset, both from the layout just loaded.
    if (m_pBankerUI && banker >= 0 && banker < kSeatSlots) {
        m_pBankerUI->SwitchViewModel(PT::g_ptOtherPlayerInfoBg[banker] + PT::g_ptBanker[banker]);
    }
}

// --- rewards -----------------------------------------------------------------------------------

void DREBMJ_GameView::ShowRewardNotice(const char* message, int length, int style) {
    const int kBody = 12;
    int show = 0;
    int amount = 0;
    // The two numbers follow a head of 12 bytes, at 12 to 15 and 16 to 19, so a message needs at
    // least 20 bytes.
    if (!message || length < kBody + 8) {
        engine::log("DREBMJ_GameView::ShowRewardNotice length[%d] too short", length);
        return;
    }
    // Copied bytewise, since the message buffer need not be aligned for an int.
    std::memcpy(&show, message + kBody, sizeof show);
    std::memcpy(&amount, message + kBody + 4, sizeof amount);
    if (show != 1 || !m_pAniManage) return;
    m_pAniManage->ShowAni(new GameActAni(static_cast<ZorvPrizeGuideType>(style), amount, engine::Point()), true, false);
}

void DREBMJ_GameView::CallBackHandleActiveMoney(char* message, int length) {
    ShowRewardNotice(message, length, ZorvPrizeGuide_ActiveMoney);
}

void DREBMJ_GameView::CallBackHandleYBInfoNotice(char* message, int length) { ShowRewardNotice(message, length, ZorvPrizeGuide_YB); }

// --- the follow-account guide ------------------------------------------------------------------

void DREBMJ_GameView::CallBackWXJiaWoBtn(engine::Ref* object) {
    // The tag keeps it to one guide at a time; another notice while it is open is ignored.
    if (getChildByTag(TAG_ADD_FRIENDS)) return;
    // The notice may come without an object or with one of another class; the cast gives null for
    // both and nothing opens.
    engine::String* text = dynamic_cast<engine::String*>(object);
    if (!text) return;
    if (WXAddFriendsLayer* guide = WXAddFriendsLayer::CreateView(1, text->getCString())) addChild(guide, Z_ADD_FRIENDS, TAG_ADD_FRIENDS);
}

// --- tile widgets ----------------------------------------------------------------------------

void DREBMJ_GameView::CallBackChiPai(int kind, char* tiles) {
    MJSpecialCardsReq req;
    if (kind == MJ_CLAIM_PASS) {
        // A pass is the request as constructed, with no kind or tiles filled in.
        SendTableMsg(req);
    } else if (kind == MJ_CLAIM_CHI && tiles) {
        req.cKind = MJ_CLAIM_CHI;
        // Plain char is unsigned on some platforms, where -1 would arrive as 255; the cast keeps
        // the sign.
        req.iTile[0] = static_cast<signed char>(tiles[0]);
        req.iTile[1] = static_cast<signed char>(tiles[1]);
        SendTableMsg(req);  // refused (logged) when a tile index names no tile
    }
}

void DREBMJ_GameView::CallSendingCard(int position, int card) {
    // A position out of range, or one whose discard row is gone, adds no tile and moves no arrow.
    if (position >= 0 && position < kSeatSlots && m_pSendCard[position]) {
        m_pSendCard[position]->AddCard(card, false, false);
        // Asked for after AddCard, when the row already holds the new tile.
        if (m_pAniArrow) m_pAniArrow->ShowArrow(m_pSendCard[position]->GetArrowPosition());
    }
    engine::log("DREBMJ_GameView3: Lock [%d]", m_iLockMainMsgCount);
}

void DREBMJ_GameView::CallBackShowSendCardTingArrow() {
    // The hand is null before the widgets are built and after they are released, and the call is
    // then skipped.
    if (DREBMJ_SelfHandCard* hand = SelfHand()) hand->SetSendCanTingCardNum(YULKMJ_GameData::GetInstance()->m_iTingCard);
}
