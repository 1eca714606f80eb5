/*
 * Plays a recorded hand back on a table of its own. InitReplayData takes in the recording; onEnter
 * then switches the screen and layout globals, builds the widgets and starts a timer, and onExit
 * undoes this. Unless paused, each timer call counts a tick, and once per m_iFramesPerRecord ticks
 * a record is parsed and passed to its Handle method, which updates the widgets and the shared
 * state: highest point, multiple, landlord position. PositionOfSeat turns server seats into screen
 * positions. Several handlers use the widgets without null tests, so playback may run only between
 * BuildTable and ReleaseTable.
 */
#include "ddz/replay/SanRen_ReplayView.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <ctime>

#include "ddz/cards/BaseCard.h"
#include "ddz/cards/ReplayCards.h"
#include "ddz/cards/SendCard.h"
#include "ddz/cards/SmallShowCard.h"
#include "ddz/rules/SanRenJudgeCard.h"
#include "ddz/ui/GameClock.h"
#include "ddz/ui/OtherPlayerInfo.h"
#include "ddz/ui/PT.h"
#include "ddz/ui/PlayerGameInfo.h"
#include "ddz/ui/SR_GameText.h"
#include "ddz/ui/SanRenBottomUI.h"
#include "ddz/ui/SanRenReplayResultLayer.h"
#include "ddz/ui/SanRenTopUI.h"
#include "ddz/ui/SanRenUiTools.h"
#include "ddz/view/SRGameView.h"
#include "engine/Director.h"
#include "engine/Log.h"
#include "engine/Sprite.h"
#include "framework/scene/RoomListLayer.h"
#include "framework/store/BoundedCopy.h"
#include "framework/ui/BasePT.h"
#include "framework/ui/GameMsgBox.h"
#include "framework/ui/ZorvButton.h"
#include "framework/ui/ZorvLableText.h"
#include "framework/ui/ZorvRemoveChildManage.h"
#include "lobby/logic/QuamLogicLayer.h"
#include "lobby/logic/QuamTextFormat.h"
#include "lobby/replay/OneReplay.h"

namespace ns_ddz_Zuqhimvelo {

// Null until ShareReplayView first makes the view, and again once that view is destroyed.
SanRen_ReplayView* g_pSanRen_ReplayView = nullptr;

namespace {

// Game text lines.
const int kTextExitAsk = 189;
const int kTextNotDdz = 191;
const int kTextProgress = 192;
const int kTextSpeed = 193;
const int kTextStartTime = 194;

// The widget places below are meant for this 1280 x 720 space, which onEnter sets as the design
// resolution.
const int kDesignWidth = 1280;
const int kDesignHeight = 720;
const int kHeadUrlAnswerSize = 1024;

const char* const kLayoutFile = "ddz_pt_game_ip5.conf";
const char* const kLobbyBaseLayout = "pt_base_ip5.conf";
const char* const kSheets[] = {"yulkts_bottom_res.plist", "kletddz_result_res.plist", "kletddz_base_kuan_res.plist",
                               "kletddz_btn_res.plist",   "CardLayer1.plist",         "tuspddz_res_tips.plist",
                               "yulkts_replay.plist"};
const char* const kBackgroundFile = "kletddz_yx_bg.jpg";
const char* const kTableFile = "kletddz_yx_zhuozi.png";
const char* const kBarFrame = "kletddz_hk_zz.png";
const char* const kInfoFrame = "kletddz_kuang_tp.png";
// Control-bar buttons by Button: the normal picture (the "_cover" one) and the pressed one.
const char* const kButtonFrames[SanRen_ReplayView::BTN_COUNT][2] = {
    {"kletddz_hk_btn1_cover.png", "kletddz_hk_btn1.png"},  // pause
    {"kletddz_hk_btn5_cover.png", "kletddz_hk_btn5.png"},  // continue
    {"kletddz_hk_btn3_cover.png", "kletddz_hk_btn3.png"},  // faster
    {"kletddz_hk_btn4_cover.png", "kletddz_hk_btn4.png"},  // exit
    {"kletddz_hk_btn2_cover.png", "kletddz_hk_btn2.png"},  // replay
};
// Places on the bar (pause and continue share one).
const float kButtonX[SanRen_ReplayView::BTN_COUNT] = {640, 640, 800, 1120, 960};

// Layer orders.
const int kZBackground = -100;
const int kZTable = -50;
const int kZBottomUI = 1;
const int kZTopUI = 2;
const int kZMarks = 5;  // above the hands and the played rows
const int kZHand = 3;
const int kZBaseCard = 3;
const int kZSendCard = 4;
const int kZClock = 4;
const int kZPanel = 6;
const int kZControlBar = 10;
const int kZResult = 200;

// Widget places.
const float kBarHeight = 80;
const float kBarY = 89;
const float kLabelSize = 30;
const float kInfoLabelSize = 24;
const engine::Size kInfoSize(370, 50);
const float kInfoFromRight = 375;
const float kInfoFromTop = 26;
const float kInfoLabelInset = 20;
const float kBaseCardX = 0.5f;
const float kBaseCardY = 0.83f;
// A landlord's 20 cards take two lines in this frame: with a gap of 22 the eleventh card has x =
// 10 * 22 + 16 = 236, and the second line lies at y = -50 - 30 = -80.
const int kSmallFrameWidth = 252;
const int kSmallFrameHeight = 160;
const int kSmallGapX = 22;
const int kSmallGapY = 50;
const float kSmallScale = 1.0f;
const float kSmallRaise = 195;
const float kSelfHandScale = 0.9f;
const float kSelfHandRaise = 12;
const float kSelfSendCardLeft = 70;
const float kSelfClockDrop = 70;
const engine::Color3B kLabelColour(255, 255, 255);
const engine::Vec2 kLeftMiddle(0, 0.5f);

// The landlord hat and the offline mark, moved from their layout points by position.
const engine::Point kHatOffset[4] = {engine::Point(100, -20), engine::Point(0, 0), engine::Point(-100, -20),
                                     engine::Point(50, 0)};
const engine::Point kOfflineOffset[4] = {engine::Point(40, -65), engine::Point(55, -140), engine::Point(-40, -65),
                                         engine::Point(30, 0)};

// These follow the shared layout globals, so they give the replay's own size only after onEnter
// has set it.
float WinWidth() { return static_cast<float>(BasePT::g_iWindowWidth); }
float WinHeight() { return static_cast<float>(BasePT::g_iWindowHeight); }

// The card numbers of wire bytes; empty bytes and bytes naming no card are left out.
std::vector<int> CardNums(const char* bytes, int count) {
    // Keeps the order of the bytes. The result can be shorter than `count`, or empty.
    std::vector<int> cards;
    for (int i = 0; i < count; ++i) {
        if (bytes[i] == 0) continue;
        const int number = SanRenJudgeCard::MakeCharToCardNum(bytes[i]);
        if (number >= 0) cards.push_back(number);
    }
    return cards;
}

}  // namespace

// Made on first use. InitReplayData has to fill the view before it enters the scene, because
// onEnter tests the game id it stores.
SanRen_ReplayView* SanRen_ReplayView::ShareReplayView() {
    if (!g_pSanRen_ReplayView) g_pSanRen_ReplayView = new SanRen_ReplayView();
    return g_pSanRen_ReplayView;
}

// Never creates the view, so the answer may be null.
SanRen_ReplayView* SanRen_ReplayView::Existing() { return g_pSanRen_ReplayView; }

SanRen_ReplayView::SanRen_ReplayView() : ZorvGameLayer(nullptr) {
    // The player covers the lobby: nothing beneath it may be pressed.
    m_bDisableOtherTouch = true;
    setTouchMode(engine::TouchMode::OneByOne);
    setTouchPriority(0);
    setSwallowsTouches(true);
    for (PlayerNodeDef& player : m_PlayerNode) player.ResetNode();
    SR_GameText::ReadGameText();
}

SanRen_ReplayView::~SanRen_ReplayView() {
    // The test keeps any other instance from clearing the shared pointer.
    if (g_pSanRen_ReplayView == this) g_pSanRen_ReplayView = nullptr;
}

// Puts the playback state back to its start and takes in a new recording. The header fields are
// copied, but the messages are only pointed at, so `replay` must outlive the playback. Null leaves
// an empty recording.
void SanRen_ReplayView::InitReplayData(OneReplay* replay) {
    m_pReplay = replay;
    m_ReplayDate = ReplayDate();
    m_vcReplayMsg.clear();
    m_vcMsgLen.clear();
    if (replay) {
        m_ReplayDate.iReplayCode = replay->iReplayCode;
        m_ReplayDate.iTableID = replay->iTableID;
        m_ReplayDate.iGameID = replay->iGameID;
        m_ReplayDate.iStartTime = replay->iStartTime;
        for (int i = 0; i < 4; ++i) {
            m_ReplayDate.iUserID[i] = replay->iUserID[i];
            m_ReplayDate.iScore[i] = replay->iScore[i];
            // strnlen bounds the source, so a name that fills its array without a terminator is
            // read no further than the array's end.
            CopyBounded(m_ReplayDate.szNickName[i], sizeof m_ReplayDate.szNickName[i], replay->szNickName[i],
                        strnlen(replay->szNickName[i], sizeof replay->szNickName[i]));
        }
        // A record needs both its bytes and its length, so the shorter of the two lists sets the
        // count.
        const std::size_t count = std::min(replay->m_vcReplayMsg.size(), replay->m_vcMsgLen.size());
        for (std::size_t i = 0; i < count; ++i) {
            // This is an address inside the replay's own vector: growing or clearing that vector
            // during playback would leave the pointer dangling.
            m_vcReplayMsg.push_back(&replay->m_vcReplayMsg[i]);
            m_vcMsgLen.push_back(replay->m_vcMsgLen[i]);
        }
    }
    // When the user was not one of the three players, seat 0 is shown at the bottom.
    m_iSelfSeat = 0;
    for (int seat = 0; seat < kSeats; ++seat) {
        if (m_ReplayDate.iUserID[seat] == QuamLogicLayer::m_UserInfo.iUserID) {
            m_iSelfSeat = seat;
            break;
        }
    }
    m_iFramesPerRecord = kFramesSpeed1;
    // Counted at the starting speed and not adjusted when the speed changes.
    m_iTotalFrames = static_cast<int>(m_vcReplayMsg.size()) * kFramesSpeed1;
    // An empty replay has no ticks to share the progress among.
    m_fProgressStep = m_iTotalFrames > 0 ? static_cast<float>(kProgressWidth) / static_cast<float>(m_iTotalFrames) : 0;
    m_iPlayedNum = 0;
    m_iTickCount = 0;
    m_iHighestPoint = 0;
    m_iMultiple = 1;
    m_bPaused = false;
    m_mapHeadUrl.clear();
    // Allows GetPlayerHeadImg one request for the new recording.
    m_bHeadUrlsAsked = false;
}

// Turns the table so that the user's own seat comes to kSelfPos. The second remainder is needed
// because the first can be negative: with own seat 2 and kSelfPos 1, seat 0 gives -1 % 3 = -1,
// then (-1 + 3) % 3 = 2.
int SanRen_ReplayView::PositionOfSeat(int seat) const { return ((seat - m_iSelfSeat + kSelfPos) % kSeats + kSeats) % kSeats; }

// The side blocks are stored without a gap for the bottom seat, so position 2 is entry 1 of
// m_pSmallHand.
SpriteCardManage* SanRen_ReplayView::HandAt(int pos) const {
    if (pos == kSelfPos) return m_pSelfHand.get();
    if (pos == 0) return m_pSmallHand[0].get();
    if (pos == 2) return m_pSmallHand[1].get();
    return nullptr;
}
SendCard* SanRen_ReplayView::SendCardAt(int pos) const { return pos >= 0 && pos < kSeats ? m_pSendCard[pos].get() : nullptr; }
PlayerGameInfo* SanRen_ReplayView::MarksAt(int pos) const {
    return pos >= 0 && pos < kSeats ? m_pPlayerGameInfo[pos].get() : nullptr;
}
OtherPlayerInfo* SanRen_ReplayView::PanelAt(int pos) const {
    return pos >= 0 && pos < kSeats ? m_pOtherPlayerInfo[pos].get() : nullptr;
}
GameClock* SanRen_ReplayView::Clock() const { return m_pGameClock.get(); }
SanRenTopUI* SanRen_ReplayView::TopBar() const { return m_pTopUI.get(); }
SanRenBottomUI* SanRen_ReplayView::BottomBar() const { return m_pBottomUI.get(); }
BaseCard* SanRen_ReplayView::BaseCardRow() const { return m_pBaseCard.get(); }
SanRenReplayResultLayer* SanRen_ReplayView::ResultPanel() const { return m_pResultLayer.get(); }

// --- stage ---------------------------------------------------------------------------------

void SanRen_ReplayView::onEnter() {
    ZorvGameLayer::onEnter();
    GameMsgBox::shareMessageBox()->CloseDialog(0);  // the opener's waiting box
    if (m_ReplayDate.iGameID != kGameID) {
        engine::log("SanRen_ReplayView::onEnter game[%d] is not a Dou Di Zhu replay", m_ReplayDate.iGameID);
        // Leaves before any global is changed. m_bTableBuilt has not been set for this entry, so
        // onExit has nothing to restore. The message goes to the room list because this view is
        // being removed.
        ExitReplay(nullptr);
        GameMsgBox::shareMessageBox()->ShowMessage(SR_GameText::GetText(kTextNotDdz), MSG_BOX_CONFIRM,
                                                   RoomListLayer::shareRoomListLayer(nullptr));
        return;
    }
    PT::GetPositionInfo(kLayoutFile);
    engine::GLView& view = engine::Director::instance().activeView();
    // Saved before the change below, so that onExit can put the previous screen's resolution back.
    m_sizeSavedDesign = view.getDesignResolutionSize();
    m_eSavedPolicy = view.getResolutionPolicy();
    view.setDesignResolutionSize(kDesignWidth, kDesignHeight, engine::ResolutionPolicy::ShowAll);
    // Set before the build calls, which take their width and height from these globals.
    BasePT::g_iWindowWidth = kDesignWidth;
    BasePT::g_iWindowHeight = kDesignHeight;
    // The turn clock counts a table's own seconds in room-card mode; the replay shows its own.
    m_iSavedGameType = SRGameView::m_iGameType;
    SRGameView::m_iGameType = 0;
    for (const char* sheet : kSheets) AddPlist(sheet);
    BuildTable();
    BuildControlBar();
    // Set only once all widgets exist; onExit uses it to decide whether there is anything to tear
    // down and restore.
    m_bTableBuilt = true;
    ShowProgress();
    ShowSpeed();
    setTouchEnabled(true);
    // Comes last because a tick count of 0 plays a record on the very first tick, and its handler
    // needs the finished table.
    schedule(engine::scheduleSelector(&SanRen_ReplayView::ReplayUpdater), kTick);
}

void SanRen_ReplayView::onExit() {
    // The timer goes first, so that no tick can reach widgets that ReleaseTable has let go.
    unschedule(engine::scheduleSelector(&SanRen_ReplayView::ReplayUpdater));
    ZorvGameLayer::onExit();
    // Entering was refused, so the resolution, the layout and the game type were never switched.
    if (!m_bTableBuilt) return;
    m_bTableBuilt = false;
    ReleaseTable();
    BasePT::GetPositionInfo(kLobbyBaseLayout);
    std::swap(BasePT::g_iWindowWidth, BasePT::g_iWindowHeight);
    engine::Director::instance().activeView().setDesignResolutionSize(m_sizeSavedDesign.width,
                                                                      m_sizeSavedDesign.height, m_eSavedPolicy);
    SRGameView::m_iGameType = m_iSavedGameType;
}

void SanRen_ReplayView::BuildTable() {
    const float width = WinWidth();
    const float height = WinHeight();
    const engine::Point centre(width / 2, height / 2);

    engine::Sprite* background = FileSprite(kBackgroundFile);
    background->setPosition(centre);
    addChild(background, kZBackground);
    engine::Sprite* table = FileSprite(kTableFile);
    table->setPosition(centre + PT::g_ptBgTable);
    addChild(table, kZTable);

    // The members made with adoptRef hold a reference of their own beside the parent's.
    // ReleaseTable has to drop it, or the widgets would outlive the table.
    m_pTopUI = engine::adoptRef(new SanRenTopUI());
    m_pTopUI->setShowDeviceInfo(false);
    addChild(m_pTopUI.get(), kZTopUI);
    m_pBottomUI = engine::adoptRef(new SanRenBottomUI(nullptr));
    addChild(m_pBottomUI.get(), kZBottomUI);

    m_pBaseCard = engine::adoptRef(new BaseCard());
    m_pBaseCard->setPosition(width * kBaseCardX, height * kBaseCardY);
    addChild(m_pBaseCard.get(), kZBaseCard);

    for (int side = 0; side < 2; ++side) {
        m_pSmallHand[side] = engine::adoptRef(
            new SmallShowCard(kSmallFrameWidth, kSmallFrameHeight, kSmallGapX, kSmallGapY, kSmallScale));
        // The left block stands at x 0 and the right one at 1280 - 252 = 1028. Both have y = 360 +
        // 195 = 555, which is the frame's top edge.
        m_pSmallHand[side]->setPosition(side == 0 ? 0 : width - kSmallFrameWidth, height / 2 + kSmallRaise);
        addChild(m_pSmallHand[side].get(), kZHand);
        // The blocks stay empty and hidden until HandleDeal fills them.
        m_pSmallHand[side]->Show(false);
    }
    m_pSelfHand = engine::adoptRef(new ReplayCards(kSelfHandScale));
    m_pSelfHand->m_bShaded = false;  // the bottom seat's hand shows plain
    m_pSelfHand->setPosition(width / 2, PT::g_ptHandCard[kSelfPos].y + kSelfHandRaise);
    addChild(m_pSelfHand.get(), kZHand);

    for (int pos = 0; pos < kSeats; ++pos) {
        engine::Point row = PT::g_ptSRSendCard[pos];
        m_ptClock[pos] = PT::g_ptClock[pos];
        // Only the bottom seat departs from the layout file: its played row moves 70 to the left
        // and its clock 70 down. The clock points are kept for ShowClockAt.
        if (pos == kSelfPos) {
            row.x -= kSelfSendCardLeft;
            m_ptClock[pos].y -= kSelfClockDrop;
        }
        m_pSendCard[pos] = engine::adoptRef(new SendCard(pos, row, PT::g_fSendCardScale));
        addChild(m_pSendCard[pos].get(), kZSendCard);
        m_pOtherPlayerInfo[pos] = engine::adoptRef(new OtherPlayerInfo(pos, nullptr));
        addChild(m_pOtherPlayerInfo[pos].get(), kZPanel);
        m_pPlayerGameInfo[pos] = engine::adoptRef(new PlayerGameInfo(pos));
        addChild(m_pPlayerGameInfo[pos].get(), kZMarks);
    }
    m_pGameClock = engine::adoptRef(new GameClock(nullptr));  // no own hand: the clock presses nothing
    addChild(m_pGameClock.get(), kZClock);
}

void SanRen_ReplayView::BuildControlBar() {
    const float width = WinWidth();
    const float height = WinHeight();
    engine::Node* bar = Scale9Frame(kBarFrame, engine::Size(width, kBarHeight));
    bar->setPosition(width / 2, kBarY);
    addChild(bar, kZControlBar);
    static const engine::MenuSelector kHandlers[BTN_COUNT] = {
        engine::menuSelector(&SanRen_ReplayView::OnBtnPause), engine::menuSelector(&SanRen_ReplayView::OnBtnContinue),
        engine::menuSelector(&SanRen_ReplayView::OnBtnSpeedUP), engine::menuSelector(&SanRen_ReplayView::OnBtnExit),
        engine::menuSelector(&SanRen_ReplayView::OnBtnRePlay)};
    // kButtonFrames, kButtonX and kHandlers are all indexed by Button, so a new button needs its
    // entry at the same index in each.
    for (int i = 0; i < BTN_COUNT; ++i) {
        ZorvButton* button =
            ZorvButton::create(kButtonFrames[i][0], kButtonFrames[i][1], nullptr, nullptr, this, kHandlers[i]);
        // Stored even when null; the code that shows or hides buttons tests the entry before using
        // it.
        m_pButton[i] = button;
        if (!button) {
            engine::log("SanRen_ReplayView: button picture [%s] missing", kButtonFrames[i][0]);
            continue;
        }
        button->setPosition(kButtonX[i], kBarHeight / 2);
        bar->addChild(button);
    }
    // Pause and continue stand at the same place, so only one of them may be visible at a time.
    if (m_pButton[BTN_CONTINUE]) m_pButton[BTN_CONTINUE]->setVisible(false);
    m_pProgressLabel = AddTextLabel(bar, "", kLabelSize, kLabelColour, kLeftMiddle, engine::Point(40, kBarHeight / 2));
    m_pSpeedLabel = AddTextLabel(bar, "", kLabelSize, kLabelColour, kLeftMiddle, engine::Point(330, kBarHeight / 2));

    // The box stands where the live table shows the device information, which the replay
    // hides: from 375 left of the right edge to 5 left of it, clear of the top bar's pairs.
    engine::Node* info = Scale9Frame(kInfoFrame, kInfoSize);
    info->setAnchorPoint(kLeftMiddle);
    info->setPosition(width - kInfoFromRight, height - kInfoFromTop);
    addChild(info, kZControlBar);
    m_pInfoLabel =
        AddTextLabel(info, "", kInfoLabelSize, kLabelColour, kLeftMiddle, engine::Point(kInfoLabelInset, kInfoSize.height / 2));
}

// Runs after the base class's onExit. Clearing the pointers makes the null tests in ShowProgress,
// ShowSpeed, ResetTable and the button handlers hold until the table is built again.
void SanRen_ReplayView::ReleaseTable() {
    m_pTopUI = nullptr;
    m_pBottomUI = nullptr;
    m_pBaseCard = nullptr;
    for (auto& hand : m_pSmallHand) hand = nullptr;
    m_pSelfHand = nullptr;
    for (auto& row : m_pSendCard) row = nullptr;
    for (auto& panel : m_pOtherPlayerInfo) panel = nullptr;
    for (auto& marks : m_pPlayerGameInfo) marks = nullptr;
    m_pGameClock = nullptr;
    m_pResultLayer = nullptr;
    for (ZorvButton*& button : m_pButton) button = nullptr;
    m_pProgressLabel = m_pSpeedLabel = m_pInfoLabel = nullptr;
}

// --- labels ---------------------------------------------------------------------------------

void SanRen_ReplayView::ShowProgress() {
    if (m_pProgressLabel) {
        m_pProgressLabel->SetLableString(
            GameTextInts(kTextProgress, m_iPlayedNum, static_cast<int>(m_vcReplayMsg.size())).c_str());
    }
}

void SanRen_ReplayView::ShowSpeed() {
    if (m_pSpeedLabel) m_pSpeedLabel->SetLableString(GameTextInt(kTextSpeed, GetSpeedX()).c_str());
}

// A record held for 32 ticks counts as speed 1, so each halving of the ticks doubles the number
// shown. Counts not listed, such as 4, show as 8.
int SanRen_ReplayView::GetSpeedX() const {
    switch (m_iFramesPerRecord) {
        case 8:
            return 4;
        case 16:
            return 2;
        case 32:
            return 1;
        default:
            return 8;
    }
}

// --- buttons --------------------------------------------------------------------------------

void SanRen_ReplayView::OnBtnPause(engine::Ref*) {
    // ReplayUpdater counts no ticks while this is set, so playback later goes on from the same
    // point inside the current interval.
    m_bPaused = true;
    if (m_pButton[BTN_PAUSE]) m_pButton[BTN_PAUSE]->setVisible(false);
    if (m_pButton[BTN_CONTINUE]) m_pButton[BTN_CONTINUE]->setVisible(true);
    if (m_pGameClock) m_pGameClock->StopClock();
}

void SanRen_ReplayView::OnBtnContinue(engine::Ref*) {
    // Happens when pause was pressed after the last record but before the tick that ends playback.
    // Nothing is left to play, so the recording starts over.
    if (m_iPlayedNum >= static_cast<int>(m_vcReplayMsg.size())) {
        Restart();
        return;
    }
    m_bPaused = false;
    if (m_pButton[BTN_PAUSE]) m_pButton[BTN_PAUSE]->setVisible(true);
    if (m_pButton[BTN_CONTINUE]) m_pButton[BTN_CONTINUE]->setVisible(false);
}

void SanRen_ReplayView::OnBtnSpeedUP(engine::Ref*) {
    // Below the fastest interval the speed goes back to the first one. The tick count is kept:
    // going from 4 to 32 at tick 36 makes the next record wait until tick 64.
    m_iFramesPerRecord /= 2;
    if (m_iFramesPerRecord < kFramesFastest) m_iFramesPerRecord = kFramesSpeed1;
    ShowSpeed();
}

void SanRen_ReplayView::OnBtnRePlay(engine::Ref*) { Restart(); }

void SanRen_ReplayView::OnBtnExit(engine::Ref*) {
    // The view stays until the box calls ExitReplay. Nothing here pauses playback while the
    // question is open.
    GameMsgBox::shareMessageBox()->ShowMessage(SR_GameText::GetText(kTextExitAsk), MSG_BOX_CONFIRM_CANCEL, this,
                                               engine::menuSelector(&SanRen_ReplayView::ExitReplay));
}

void SanRen_ReplayView::ExitReplay(engine::Ref*) {
    // Removing the view leads to onExit, which does the clean-up, so no state is restored here.
    ZorvRemoveChildManage::sharedRemoveChildManage()->RemoveChild(this, nullptr);
}

void SanRen_ReplayView::Restart() {
    // The timer may still be running or may have stopped at the end of the recording. Taking it
    // off first lets the schedule call below start it the same way in both cases.
    unschedule(engine::scheduleSelector(&SanRen_ReplayView::ReplayUpdater));
    if (m_pButton[BTN_PAUSE]) m_pButton[BTN_PAUSE]->setVisible(true);
    if (m_pButton[BTN_CONTINUE]) m_pButton[BTN_CONTINUE]->setVisible(false);
    m_iPlayedNum = 0;
    // With the count at 0 the first record plays on the next tick, without waiting for an
    // interval.
    m_iTickCount = 0;
    m_bPaused = false;
    m_iFramesPerRecord = kFramesSpeed1;
    // False clears the player panels too; the recording's game start record fills them again.
    ResetTable(false);
    if (m_pResultLayer) {
        // The panel has to leave the tree before the member lets go of it, otherwise it would stay
        // on the screen over the restarted table.
        m_pResultLayer->removeFromParentAndCleanup(true);
        m_pResultLayer = nullptr;
    }
    ShowProgress();
    ShowSpeed();
    if (isRunning()) schedule(engine::scheduleSelector(&SanRen_ReplayView::ReplayUpdater), kTick);
}

// --- playback -------------------------------------------------------------------------------

void SanRen_ReplayView::ReplayUpdater(float) {
    if (m_bPaused) return;
    // At 32 ticks per record, records play at ticks 0, 32 and 64. The end is noticed on such a
    // tick too, so the last record stays up for a full interval before the timer stops.
    if (m_iTickCount % m_iFramesPerRecord == 0) {
        if (m_iPlayedNum >= static_cast<int>(m_vcReplayMsg.size())) {
            unschedule(engine::scheduleSelector(&SanRen_ReplayView::ReplayUpdater));
            if (m_pButton[BTN_REPLAY]) m_pButton[BTN_REPLAY]->setVisible(true);
            if (m_pButton[BTN_PAUSE]) m_pButton[BTN_PAUSE]->setVisible(false);
            return;
        }
        const std::size_t index = static_cast<std::size_t>(m_iPlayedNum);
        const std::string& bytes = *m_vcReplayMsg[index];
        // The record holds at most half its hex length, and never more than it has.
        const int length = std::max(0, std::min(static_cast<int>(bytes.size()), m_vcMsgLen[index] / 2));
        engine::log("ReplayUpdater msg[%x]|len[%d]", length > 0 ? static_cast<unsigned char>(bytes[0]) : 0u,
                    m_vcMsgLen[index]);
        // Counted before parsing, so an unknown or refused record uses up its turn without effect
        // and playback moves on to the next.
        ++m_iPlayedNum;
        ShowProgress();
        // A fresh record each time: fields that the kind does not fill keep their defaults and
        // carry nothing over from the record before.
        SanRenReplayRecord record;
        if (ReadSanRenReplayRecord(bytes.data(), length, &record) == SR_RECORD_OK) PlayRecord(record);
    }
    ++m_iTickCount;
}

void SanRen_ReplayView::PlayRecord(const SanRenReplayRecord& record) {
    switch (record.cKind) {
        case SR_REPLAY_GAME_START:
            HandleGameStart(record);
            break;
        case SR_REPLAY_DEAL:
            HandleDeal(record);
            break;
        case SR_REPLAY_BID:
            HandleBid(record);
            break;
        case SR_REPLAY_LAND_OWNER:
            HandleLandOwner(record);
            break;
        case SR_REPLAY_PLAY:
            HandlePlay(record);
            break;
        case SR_REPLAY_RESULT:
            HandleResult(record);
            break;
        case SR_REPLAY_OFFLINE:
            HandleOffline(record);
            break;
        default:
            break;
    }
}

void SanRen_ReplayView::ShowClockAt(int pos, bool play) {
    if (m_pGameClock) {
        m_pGameClock->ShowClock(kClockSeconds, pos, play ? CLOCK_TYPE_SEND_CARD : CLOCK_TYPE_POINT, m_ptClock[pos]);
    }
}

// A cap of 0 means no limit. The multiple is compared before it doubles: with a cap of 16, 8
// becomes 16, and further calls leave it there.
void SanRen_ReplayView::DoubleMultiple() {
    if (m_iMultiple < 1) m_iMultiple = 1;
    if (m_iScoreCap == 0 || m_iMultiple < m_iScoreCap) m_iMultiple *= 2;
}

// Clears the cards, marks and score state of one hand. A deal passes true, because the panels may
// already hold what the game start record put there. The score cap is also left alone, since it
// comes from that same record.
void SanRen_ReplayView::ResetTable(bool keepPanels) {
    for (auto& hand : m_pSmallHand) {
        if (hand) hand->Show(false);
    }
    for (int pos = 0; pos < kSeats; ++pos) {
        if (!keepPanels && m_pOtherPlayerInfo[pos]) {
            m_pOtherPlayerInfo[pos]->ResetPlayerInfo();
            m_pOtherPlayerInfo[pos]->setVisible(false);
        }
        if (m_pPlayerGameInfo[pos]) m_pPlayerGameInfo[pos]->HideAllInfo();
        if (m_pSendCard[pos]) m_pSendCard[pos]->RemoveAllCard();
    }
    if (m_pBaseCard) m_pBaseCard->RemoveAllCard();
    if (m_pBottomUI) m_pBottomUI->SetGameFlag(-1, 0);
    if (m_pSelfHand) m_pSelfHand->RemoveAllCard();
    if (m_pGameClock) m_pGameClock->ResetClock();
    m_iPointCount = 0;
    m_iLandOwnerPos = -1;
    m_iHighestPoint = 0;
    m_iBasePoint = 0;
    m_iMultiple = 1;
    if (m_pTopUI) {
        m_pTopUI->SetBasePoint(m_iHighestPoint * m_iMultiple);
        m_pTopUI->SetBeiShu(m_iMultiple);
    }
}

void SanRen_ReplayView::HandleGameStart(const SanRenReplayRecord& record) {
    m_iScoreCap = record.iScoreCap;
    if (m_pTopUI) {
        m_pTopUI->SetTableID(m_ReplayDate.iTableID);
        m_pTopUI->SetPlayNum(record.iTotalGames, record.iGamesLeft);
        m_pTopUI->SetBasePoint(0);
        m_pTopUI->SetBeiShu(1);
        m_pTopUI->SetFendDing(m_iScoreCap);
    }
    if (m_pInfoLabel) {
        const std::time_t start = m_ReplayDate.iStartTime;
        std::tm local{};
        localtime_r(&start, &local);
        const char* format = SR_GameText::GetText(kTextStartTime);
        char text[256];
        // The line comes from the game text, so it serves as a format only when IsIntFormat
        // accepts it for six values. Otherwise it is printed as it stands, since a mismatch would
        // make snprintf read arguments that were not passed.
        if (IsIntFormat(format, 6)) {
            // tm_year counts from 1900 and tm_mon from 0, hence the two additions.
            std::snprintf(text, sizeof text, format, local.tm_year + 1900, local.tm_mon + 1, local.tm_mday,
                          local.tm_hour, local.tm_min, local.tm_sec);
        } else {
            std::snprintf(text, sizeof text, "%s", format);
        }
        m_pInfoLabel->SetLableString(text);
    }
    for (int seat = 0; seat < kSeats; ++seat) {
        // The recording is ordered by server seat, the nodes by screen position.
        PlayerNodeDef& player = m_PlayerNode[PositionOfSeat(seat)];
        player.ResetNode();
        player.iUserID = m_ReplayDate.iUserID[seat];
        player.cSeatNum = static_cast<signed char>(seat);
        CopyBounded(player.szNickName, sizeof player.szNickName, m_ReplayDate.szNickName[seat]);
        // Taken from the recording's own copy, which HandleResult does not change, so a restart
        // brings back the starting score and does not add the result twice.
        player.iScore = m_ReplayDate.iScore[seat];
        player.cRoomOwner = seat == record.iSeat ? 1 : 0;
    }
    // Needs the user ids set in the loop above. The answers land in m_mapHeadUrl, from which the
    // next loop copies them, on a restart as well.
    GetPlayerHeadImg();
    for (int pos = 0; pos < kSeats; ++pos) {
        PlayerNodeDef& player = m_PlayerNode[pos];
        auto url = m_mapHeadUrl.find(player.iUserID);
        if (url != m_mapHeadUrl.end()) CopyBounded(player.szHeadUrl, sizeof player.szHeadUrl, url->second);
        if (m_pOtherPlayerInfo[pos]) m_pOtherPlayerInfo[pos]->SetPlayerInfo(&player);
    }
    if (m_pBottomUI) {
        m_pBottomUI->SetUIInfo(&m_PlayerNode[kSelfPos]);
        m_pBottomUI->SetMoneyIcon(1);
    }
}

void SanRen_ReplayView::GetPlayerHeadImg() {
    if (m_bHeadUrlsAsked) return;
    // Set before the request, so a failed one is not repeated on a restart; InitReplayData clears
    // the flag for the next recording.
    m_bHeadUrlsAsked = true;
    std::vector<int> ids;
    for (const PlayerNodeDef& player : m_PlayerNode) {
        // Nodes without a positive user id are not asked for, and with no ids left no request is
        // made.
        if (player.iUserID > 0) ids.push_back(player.iUserID);
    }
    if (ids.empty()) return;
    std::vector<UserHeadUrl> urls;
    const int rt = QuamLogicLayer::shareQuamLogicLayer()->GetUserHeadUrls(ids, kHeadUrlAnswerSize, &urls);
    if (rt != 0) {
        engine::log("SanRen_ReplayView::GetPlayerHeadImg rt[%d]", rt);
        return;
    }
    for (const UserHeadUrl& url : urls) {
        // The length is bounded by the array, so a URL without a terminator is not read past its
        // end.
        m_mapHeadUrl[url.iUserID] = std::string(url.szHeadUrl, strnlen(url.szHeadUrl, sizeof url.szHeadUrl));
    }
}

void SanRen_ReplayView::HandleDeal(const SanRenReplayRecord& record) {
    AddPlist("CardLayer1.plist");
    // The side blocks' AddCards adds to what is already there, so the last hand's cards have to go
    // before the new ones are dealt.
    ResetTable(true);
    for (int seat = 0; seat < kSeats; ++seat) {
        const int pos = PositionOfSeat(seat);
        if (pos == kSelfPos) {
            m_pSelfHand->AddCards(seat, record.cDealCards[seat], SanRenReplayRecord::kDealCards);
            continue;
        }
        // Position 0 uses block 0 and position 2 block 1, the same mapping as in HandAt.
        SmallShowCard* hand = m_pSmallHand[pos == 0 ? 0 : 1].get();
        hand->AddCards(record.cDealCards[seat], SanRenReplayRecord::kDealCards);
        hand->Show(true);
    }
    const int first = PositionOfSeat(record.iSeat);
    if (first != kSelfPos) ShowClockAt(first);
}

void SanRen_ReplayView::HandleBid(const SanRenReplayRecord& record) {
    const int pos = PositionOfSeat(record.iSeat);
    m_pGameClock->ResetClock();
    m_pOtherPlayerInfo[pos]->ResetPlayerInfo();
    // A lower bid does not bring the number down: bids of 1, 0 and 2 show 1, 1 and 2.
    m_iHighestPoint = std::max(m_iHighestPoint, record.iPoints);
    m_pPlayerGameInfo[pos]->ShowPoint(false, 0, PT::g_ptPlayerInfoBG[pos]);
    m_pPlayerGameInfo[pos]->ShowPoint(true, record.iPoints, PT::g_ptPlayerInfoBG[pos]);
    m_pTopUI->SetBasePoint(m_iHighestPoint * m_iMultiple);
    ++m_iPointCount;
    // The clock moves on only while someone may still bid: after the third bid, or after a bid of
    // 3, it stays off until the landlord record.
    if (m_iPointCount <= 2 && record.iPoints <= 2) ShowClockAt((pos + 1) % kSeats);
}

void SanRen_ReplayView::HandleLandOwner(const SanRenReplayRecord& record) {
    const int pos = PositionOfSeat(record.iSeat);
    // The bids of all seats go together, since the bidding is over.
    for (auto& marks : m_pPlayerGameInfo) marks->ShowPoint(false, 0, engine::Point());
    m_iLandOwnerPos = pos;
    // From here the record's base point replaces the highest bid in the top bar.
    m_iBasePoint = record.iPoints;
    m_pTopUI->SetBasePoint(m_iBasePoint * m_iMultiple);
    // The three cards are shown in the middle and also join the landlord's hand, 17 + 3 = 20, so
    // that HandlePlay can take them out of it later.
    for (int number : CardNums(record.cBaseCards, SanRenReplayRecord::kBaseCards)) m_pBaseCard->AddCard(number, false, true);
    if (pos == kSelfPos) {
        m_pSelfHand->AddCards(record.iSeat, record.cBaseCards, SanRenReplayRecord::kBaseCards);
    } else {
        m_pSmallHand[pos == 0 ? 0 : 1]->AddCards(record.cBaseCards, SanRenReplayRecord::kBaseCards);
    }
    m_pPlayerGameInfo[pos]->ShowLandOwner(true, PT::g_ptSRLandOwner[pos] + kHatOffset[pos], pos);
    // The clock stays at the landlord's own position, not the next one, because the landlord plays
    // first.
    ShowClockAt(pos, true);
}

// Clears what this seat showed before, moves the played cards from its hand to its row or shows a
// pass, then prepares the table for the next seat. The hand's card count decides at the end
// whether there is a next turn.
void SanRen_ReplayView::HandlePlay(const SanRenReplayRecord& record) {
    const int pos = PositionOfSeat(record.iSeat);
    for (auto& marks : m_pPlayerGameInfo) marks->ShowPoint(false, 0, engine::Point());
    // The base cards stay in view until the first play after the landlord is known.
    if (m_pBaseCard->GetCardCount() > 0) m_pBaseCard->RemoveAllCard();
    m_pPlayerGameInfo[pos]->ShowPass(false, PT::g_ptPlayerInfoBG[pos]);
    SendCard* row = m_pSendCard[pos].get();
    row->RemoveAllCard();
    SpriteCardManage* hand = HandAt(pos);
    if (record.iCardCount > 0) {
        const std::vector<int> cards = CardNums(record.cCards, record.iCardCount);
        for (int number : cards) {
            // No re-sort is asked for here, so the row takes the cards in the record's order,
            // while the hand is sorted again after each removal. A number the hand does not hold
            // removes nothing.
            row->AddCard(number, false);
            hand->RemoveCard(number, true);
        }
        row->ShowSelfTableCardLoginAgain();
        CardShape shape;
        // CardNums may have dropped every byte. The shape is then not judged, and the test below
        // sees its default type.
        if (!cards.empty()) SanRenJudgeCard::JudgeCardShape(cards, &shape);
        // A bomb or a rocket doubles the multiple, within the limit kept by DoubleMultiple.
        if (shape.iType == kShapeBomb || shape.iType == kShapeRocket) {
            DoubleMultiple();
            m_pTopUI->SetBeiShu(m_iMultiple);
        }
    } else {
        m_pPlayerGameInfo[pos]->ShowPass(true, PT::g_ptPlayerInfoBG[pos]);
    }
    // An empty hand ends the play: no seat is next, so the clock is cleared and the rows of the
    // other seats stay on the table.
    if (hand->GetCardCount() == 0) {
        m_pGameClock->ResetClock();
        return;
    }
    // Only the next seat's pass mark and row are cleared, so the latest plays of the other two
    // stay visible. After position 2 comes (2 + 1) % 3 = 0.
    const int next = (pos + 1) % kSeats;
    m_pPlayerGameInfo[next]->ShowPass(false, PT::g_ptPlayerInfoBG[next]);
    m_pSendCard[next]->RemoveAllCard();
    ShowClockAt(next, true);
}

void SanRen_ReplayView::HandleResult(const SanRenReplayRecord& record) {
    AddPlist("kletddz_base_kuan_res.plist");
    const HFSanRenGameResult& result = record.result;
    for (int seat = 0; seat < kSeats; ++seat) {
        const int pos = PositionOfSeat(seat);
        // The changes are ordered by seat. They are added to the node's running score only: 100
        // with a change of -6 shows 94.
        m_PlayerNode[pos].iScore += result.iScoreChange[seat];
        m_pOtherPlayerInfo[pos]->SetPlayerInfo(&m_PlayerNode[pos]);
    }
    m_pBottomUI->SetUIInfo(&m_PlayerNode[kSelfPos]);
    // Done before the panel is made, because the table passed to it copies m_iMultiple.
    if (result.cSpringKind == 1 || result.cSpringKind == 2) {
        DoubleMultiple();
        m_pTopUI->SetBeiShu(m_iMultiple);
    }
    GameMsgBox::shareMessageBox()->CloseDialog(0);
    // Takes off the panel of an earlier result, so that no more than one lies on the table.
    if (m_pResultLayer) m_pResultLayer->removeFromParentAndCleanup(true);
    SanRenReplayTable table;
    // Copied after the scores were added, so the panel gets the new totals, and later changes to
    // m_PlayerNode do not reach its copy.
    for (int pos = 0; pos < kSeats; ++pos) table.players[pos] = m_PlayerNode[pos];
    table.iMultiple = m_iMultiple;
    m_pResultLayer = engine::adoptRef(new SanRenReplayResultLayer(this));
    // `result` belongs to the record that is local to ReplayUpdater, so this pointer is good only
    // until the handler returns. The landlord is passed as a screen position, or -1 when no
    // landlord record came before.
    m_pResultLayer->IniResultInfo(&result, m_iLandOwnerPos, table);
    m_pResultLayer->setPosition(PT::g_ptResult);
    addChild(m_pResultLayer.get(), kZResult);
}

void SanRen_ReplayView::HandleOffline(const SanRenReplayRecord& record) {
    const int pos = PositionOfSeat(record.iSeat);
    // Also kept in the node, so that the copy handed to the result panel carries the state.
    m_PlayerNode[pos].bOffLine = record.bOffline;
    m_pPlayerGameInfo[pos]->ShowOffLine(record.bOffline, PT::g_ptSROffLine[pos] + kOfflineOffset[pos]);
}

std::string SanRen_ReplayView::describe() const {
    char text[128];
    // Gives for example "replay=12 played=5/40 speed=2 multiple=4 paused". snprintf cuts a longer
    // text to fit the buffer.
    std::snprintf(text, sizeof text, "replay=%d played=%d/%d speed=%d multiple=%d%s", m_ReplayDate.iReplayCode,
                  m_iPlayedNum, static_cast<int>(m_vcReplayMsg.size()), GetSpeedX(), m_iMultiple,
                  m_bPaused ? " paused" : "");
    return text;
}

}  // namespace ns_ddz_Zuqhimvelo
