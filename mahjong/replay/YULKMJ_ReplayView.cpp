/*
 * Plays one recorded mahjong hand. A scheduled tick takes the records in order and passes each to
 * HandleReplayRecord; banners, the action layer and the flying discard hold playback through a
 * lock count and release it from their callbacks. InitReplayData has to come before onEnter, which
 * seats the players from the replay. Entering changes state shared with the lobby (window size,
 * design resolution, time scale), and onExit gives it back. Restart rebuilds the widgets and reads
 * again from record 0.
 */
#include "mahjong/replay/YULKMJ_ReplayView.h"

#include <algorithm>
#include <cstdio>

#include "engine/Director.h"
#include "engine/GLView.h"
#include "engine/LabelTTF.h"
#include "engine/Log.h"
#include "engine/Scheduler.h"
#include "engine/Sprite.h"
#include "engine/UserDefault.h"
#include "framework/store/BoundedCopy.h"
#include "framework/store/ConfFile.h"
#include "framework/ui/AniManage.h"
#include "framework/ui/BasePT.h"
#include "framework/ui/GameMsgBox.h"
#include "framework/ui/ZorvButton.h"
#include "framework/ui/ZorvImageSprite.h"
#include "framework/ui/ZorvRemoveChildManage.h"
#include "lobby/logic/QuamLogicLayer.h"
#include "lobby/logic/QuamTextFormat.h"
#include "lobby/logic/QuamWebMsg.h"
#include "lobby/replay/OneReplay.h"
#include "lobby/screens/QuamLobbyText.h"
#include "mahjong/hand/MJSpriteInterface.h"
#include "mahjong/replay/YULKMJ_ReplayActLayer.h"
#include "mahjong/replay/YULKMJ_ReplayAniSpecial.h"
#include "mahjong/replay/YULKMJ_ReplayCard.h"
#include "mahjong/replay/YULKMJ_ReplayClock.h"
#include "mahjong/replay/YULKMJ_ReplayResult.h"
#include "mahjong/replay/YULKMJ_ReplaySend.h"
#include "mahjong/replay/YULKMJ_ReplaySending.h"
#include "mahjong/tiles/MJ_JudgeResult.h"
#include "mahjong/ui/DREBMJ_BaoPai.h"
#include "mahjong/ui/DREBMJ_NowGameInfo.h"
#include "mahjong/ui/MJ_AniArrow.h"
#include "mahjong/ui/MJ_BankerUI.h"
#include "mahjong/ui/MJ_GameInfo.h"
#include "mahjong/ui/MJ_OtherPlayerInfo.h"
#include "mahjong/view/DREBMJ_GameView.h"
#include "mahjong/view/MJ_GameSound.h"
#include "mahjong/view/MJ_GameText.h"
#include "mahjong/view/PT.h"
#include "mahjong/view/YULKMJ_GameData.h"

namespace fourmj_Zuqhimvelo {

// A plain pointer, not a counted reference; the destructor clears it so that the next
// shareReplayView makes a new player.
YULKMJ_ReplayView* YULKMJ_ReplayView::s_pInstance = nullptr;

namespace {

// Lobby text lines.
constexpr int kTextExitAsk = 100;
constexpr int kTextProgress = 103;
constexpr int kTextSpeed = 104;
constexpr int kCentreClock = 5;
const char* const kViewModelKey = "view_model";
const engine::Color3B kLabelColour(82, 184, 171);
const char* const kSheets[] = {
    "DrebMJ_HomeView.plist",     "drebmj_btn.plist", "quamCommon.plist",         "msg-box.plist",
    "quamLobby.plist",           "mj_mahjong_tile_new.plist", "mj_dice.plist",   "mj_ani_special_new.plist",
    "yulkmj_replay_layer.plist", "drebmj_lastresult.plist",
};

bool IsPosition(int position) { return position >= 0 && position < YULKMJ_ReplayView::kPositions; }

// Turns a record's tile byte into a card number; a negative result means the byte names no tile.
int TileOf(int byte) { return MJ_JudgeResult::MakeCharToCardNum(static_cast<char>(byte)); }

engine::Scheduler& TheScheduler() { return engine::Director::instance().getScheduler(); }

template <class T>
void Drop(engine::RefPtr<T>& widget) {
    if (!widget) return;
    // A widget is held twice, by its parent and by this reference, so it must leave the scene
    // before the reference is let go.
    if (widget->getParent()) widget->removeFromParentAndCleanup(true);
    widget = nullptr;
}

// Makes the widget when the slot has none (true then) and puts it on the player.
template <class T, class Make>
bool Put(ZorvGameLayer* player, engine::RefPtr<T>& widget, int zOrder, Make make) {
    const bool fresh = !widget;
    // adoptRef takes over the reference that new created; retaining it again would leak the
    // widget.
    if (fresh) widget = engine::adoptRef(make());
    // A widget that is kept but was taken off the stage is put back here, though Put still returns
    // false for it.
    if (!widget->getParent()) player->addChild(widget.get(), zOrder);
    return fresh;
}

}  // namespace

YULKMJ_ReplayView* YULKMJ_ReplayView::shareReplayView() {
    if (!s_pInstance) s_pInstance = new YULKMJ_ReplayView();
    return s_pInstance;
}

YULKMJ_ReplayView::YULKMJ_ReplayView() : ZorvGameLayer(nullptr) { ResetState(); }

YULKMJ_ReplayView::~YULKMJ_ReplayView() {
    if (s_pInstance == this) s_pInstance = nullptr;
}

void YULKMJ_ReplayView::InitReplayData(OneReplay* replay) {
    m_pReplay = replay;
    m_iCursor = 0;
    // Changes the index alone; the scheduler's time scale follows when onEnter calls SetSpeed.
    m_iSpeedIndex = 0;
    m_iTick = 0;
    m_iLockCount = 0;
    m_bPaused = false;
}

void YULKMJ_ReplayView::ResetState() {
    for (MJPlayerNode& node : m_PlayerNode) node.Reset();
    m_TableItem.Reset();
    m_iCursor = 0;
    m_iSpeedIndex = 0;
    m_iTick = 0;
    m_iLockCount = 0;
    m_bPaused = m_bFinished = m_bRefused = false;
    m_iOwnSeat = -1;
    m_iWinPosition = -1;
    m_cHuCard = 0;
    // Static and so shared by the hands: a value left from an earlier hand would tint the wrong
    // tiles.
    MJ_SpriteCardManage::m_iBaoCardNum = -1;
}

// Without a replay there are 0 records, so the first update finishes playback before touching
// m_pReplay.
int YULKMJ_ReplayView::RecordCount() const { return m_pReplay ? static_cast<int>(m_pReplay->m_vcReplayMsg.size()) : 0; }

// --- the stage ------------------------------------------------------------------------------

void YULKMJ_ReplayView::LoadTable() {
    YULKMJ_GameData* data = YULKMJ_GameData::GetInstance();
    // A stored value other than 1 falls back to model 0.
    data->m_iViewModel = engine::UserDefault::getInstance()->getIntegerForKey(kViewModelKey, 0) == 1 ? 1 : 0;
    // The model is chosen before the layout file is read and before tiles are made, as both depend
    // on it.
    MJSpriteInterface::SwitchMJCardViewModel(data->m_iViewModel);
    GameMsgBox* box = GameMsgBox::shareMessageBox();
    if (box->isRunning()) box->CloseDialog(0);
    MJ_GameText::ReadGameText();
    PT::GetPositionInfo(PT::LayoutFileOf(data->m_iViewModel));
    // A layout without a usable size falls back to 1280 x 720, keeping zero out of the design
    // resolution and the centring below.
    BasePT::g_iWindowWidth = PT::g_iWindowWidth > 0 ? PT::g_iWindowWidth : 1280;
    BasePT::g_iWindowHeight = PT::g_iWindowHeight > 0 ? PT::g_iWindowHeight : 720;
    int fullScreen = 0;
    GetConfValue(&fullScreen, "always_full_screen", "agent.txt", "agent_info", "0");
    engine::Director::instance().activeView().setDesignResolutionSize(
        static_cast<float>(BasePT::g_iWindowWidth), static_cast<float>(BasePT::g_iWindowHeight),
        fullScreen != 0 ? engine::ResolutionPolicy::ExactFit : engine::ResolutionPolicy::ShowAll);
    for (const char* sheet : kSheets) AddPlist(sheet);
}

void YULKMJ_ReplayView::onEnter() {
    ZorvGameLayer::onEnter();
    setTouchMode(engine::TouchMode::OneByOne);
    setTouchEnabled(true);
    // Comes before the widgets, which need its sprite sheets and window size.
    LoadTable();
    // Must precede the seating below, because it clears the player nodes and the viewer's seat.
    ResetState();
    MJ_GameSound::shareGameSound()->PlayBackgroundMusic(0);
    const bool twoD = YULKMJ_GameData::GetInstance()->m_iViewModel == 1;
    if (engine::Sprite* table = ZorvImageSprite::spriteWithFile(twoD ? "jeftmj_table_2d.jpg" : "yulkmj_zm.jpg", this)) {
        table->setAnchorPoint(engine::Point(0, 0));
        table->setPosition(engine::Point(0, 0));
        addChild(table, Z_TABLE);
    }
    AddGameContent();
    DREBMJ_NowGameInfo* roomBar = SHareDREBMJ_NowGameInfo();
    // The bar is a shared object that may still have a parent, and a node can be added to just
    // one.
    if (!roomBar->getParent()) addChild(roomBar, Z_BAR);
    roomBar->setVisible(false);
    BuildControls();
    UpdateProgress();
    // ResetState left index 0, so this sets normal speed and replaces the label's first text.
    SetSpeed(m_iSpeedIndex);

    // The viewer's seat, and the players of the replay in seat order.
    for (int seat = 0; seat < kPositions && m_pReplay; ++seat) {
        MJPlayerNode& node = m_PlayerNode[seat];
        // Ids of 0 or less are stored as 0, which the id tests below treat as nobody.
        node.iUserID = m_pReplay->iUserID[seat] > 0 ? m_pReplay->iUserID[seat] : 0;
        node.cSeat = static_cast<signed char>(seat);
        CopyBounded(node.szNickName, static_cast<int>(sizeof node.szNickName), m_pReplay->szNickName[seat]);
        // The viewer's id must be positive too; otherwise a player who is not logged in could
        // match an empty seat.
        if (node.iUserID > 0 && node.iUserID == QuamLogicLayer::m_UserInfo.iUserID) m_iOwnSeat = seat;
    }
    FetchHeadUrls();
    // Last on purpose: it reads the first record at once, and that needs the widgets, names and
    // seats in place.
    StartUpdater();
}

void YULKMJ_ReplayView::onExit() {
    // A box still asking on the player's behalf goes with it: its answer has nobody to reach.
    GameMsgBox* box = GameMsgBox::shareMessageBox();
    if (box->m_pOperateLayer == this && box->isRunning()) box->CloseDialog(0);
    ZorvGameLayer::onExit();  // drops the children and the updater
    // The scheduler serves the whole program, so a replay left at 4x would speed up the lobby as
    // well.
    TheScheduler().setTimeScale(1.0f);
    // The lobby's layout back, with the lobby's policy (as the table view gives it back): an
    // exact fit would stretch the lobby on a frame of another shape.
    BasePT::GetPositionInfo("pt_base_ip5.conf");
    // Width and height trade places after the layout is read: 720 x 1280 would become 1280 x 720.
    std::swap(BasePT::g_iWindowWidth, BasePT::g_iWindowHeight);
    engine::Director::instance().activeView().setDesignResolutionSize(
        static_cast<float>(BasePT::g_iWindowWidth), static_cast<float>(BasePT::g_iWindowHeight), engine::ResolutionPolicy::ShowAll);
    // The children have already left the stage; Drop copes with a widget that has no parent.
    RemoveGameContent();
    Drop(m_pResult);
    Drop(m_pBankerUI);
    for (int pos = 0; pos < kPositions; ++pos) {
        m_pOtherPlayerInfo[pos] = nullptr;
        m_pSendCard[pos] = nullptr;
        m_pHandCard[pos] = nullptr;
    }
    m_pActLayer = nullptr;
    m_pAniArrow = nullptr;
    m_pClock = nullptr;
    m_pSending = nullptr;
    m_pBaoPai = nullptr;
    m_pGameInfo = nullptr;
    m_pAniManageA = m_pAniManageB = nullptr;
    // Plain pointers to children that are gone by now; the null tests elsewhere rely on this
    // reset.
    m_pBtnPause = m_pBtnContinue = m_pBtnSpeed = m_pBtnReplay = m_pBtnExit = nullptr;
    m_pProgressLabel = m_pSpeedLabel = nullptr;
    ResetState();
}

bool YULKMJ_ReplayView::touchBegan(engine::Touch*, engine::Event*) { return true; }

void YULKMJ_ReplayView::AddGameContent() {
    // Put leaves existing widgets alone, so this serves both the first entry and a restart, making
    // just what is lacking.
    for (int pos = 0; pos < kPositions; ++pos) {
        // Hidden only when new; ShowSeatPanels shows the panels of occupied seats later.
        if (Put(this, m_pOtherPlayerInfo[pos], Z_SEAT_PANEL, [pos] { return new MJ_OtherPlayerInfo(pos, nullptr); })) {
            m_pOtherPlayerInfo[pos]->setVisible(false);
        }
        Put(this, m_pSendCard[pos], Z_ROW, [pos] { return new YULKMJ_ReplaySend(pos); });
        Put(this, m_pHandCard[pos], pos == kSelfPos ? Z_OWN_HAND : Z_ROW, [pos] { return new YULKMJ_ReplayCard(pos); });
    }
    if (Put(this, m_pActLayer, Z_ACT, [this] { return new YULKMJ_ReplayActLayer(this); })) m_pActLayer->setVisible(false);
    Put(this, m_pAniArrow, Z_ARROW, [] { return new MJ_AniArrow(); });
    Put(this, m_pClock, Z_CLOCK, [] { return new YULKMJ_ReplayClock(); });
    Put(this, m_pSending, Z_SENDING, [this] { return new YULKMJ_ReplaySending(this); });
    if (Put(this, m_pBaoPai, Z_BAR, [] { return new DREBMJ_BaoPai(); })) m_pBaoPai->setVisible(false);
    Put(this, m_pGameInfo, Z_GAME_INFO, [] { return new MJ_GameInfo(); });
    if (!m_pResult) m_pResult = engine::adoptRef(new YULKMJ_ReplayResult(this));  // added when the result arrives
    Put(this, m_pAniManageA, Z_ANI, [] { return new AniManage(); });
    Put(this, m_pAniManageB, Z_ANI, [] { return new AniManage(); });
}

void YULKMJ_ReplayView::RemoveGameContent() {
    if (g_pDREBMJ_NowGameInfo) g_pDREBMJ_NowGameInfo->setVisible(false);
    for (int pos = 0; pos < kPositions; ++pos) {
        Drop(m_pOtherPlayerInfo[pos]);
        Drop(m_pSendCard[pos]);
        Drop(m_pHandCard[pos]);
    }
    Drop(m_pClock);
    Drop(m_pActLayer);
    Drop(m_pSending);  // leaving ends a flight without landing it
    // A panel that is not on the stage is kept for the next run; only a running one has to be
    // replaced.
    if (m_pResult && m_pResult->isRunning()) {
        // Its own replay button may be what runs this: it goes with the frame's removals.
        ZorvRemoveChildManage::sharedRemoveChildManage()->RemoveChild(m_pResult.get(), this);
        // Emptied now although the removal comes later, so that AddGameContent makes a new panel
        // instead of reusing the one about to go.
        m_pResult = nullptr;
    }
    Drop(m_pBaoPai);
    Drop(m_pGameInfo);
    Drop(m_pAniArrow);
    // Queued banners go too, or they would play over the restarted hand.
    if (m_pAniManageA) m_pAniManageA->Clear();
    if (m_pAniManageB) m_pAniManageB->Clear();
    if (m_pBankerUI) m_pBankerUI->setVisible(false);
    // The banners and flight dropped above may have held playback; a hold left over would keep
    // ReplayUpdater waiting for good.
    ClearReplayLock();
}

void YULKMJ_ReplayView::BuildControls() {
    const float mid = static_cast<float>(BasePT::g_iWindowWidth) / 2;
    engine::Node* bar = engine::Node::create();
    bar->setPosition(engine::Point(mid, 310));
    addChild(bar, Z_BAR);
    if (engine::Sprite* bg = engine::Sprite::createWithSpriteFrameName("jeftmj_game_bfbg.png")) bar->addChild(bg, 0);
    struct Control {
        // Points to the member that receives the button, so one loop can fill all five.
        ZorvButton** ppButton;
        const char* szName;
        float fX;
        engine::MenuSelector pfnSel;
    };
    // Pause and continue share x -50, so they must take turns being visible.
    const Control controls[] = {
        {&m_pBtnPause, "stop", -50, engine::menuSelector(&YULKMJ_ReplayView::OnBtnPause)},
        {&m_pBtnContinue, "start", -50, engine::menuSelector(&YULKMJ_ReplayView::OnBtnContinue)},
        {&m_pBtnSpeed, "right", -150, engine::menuSelector(&YULKMJ_ReplayView::OnBtnSpeedUP)},
        {&m_pBtnReplay, "replay", 50, engine::menuSelector(&YULKMJ_ReplayView::OnBtnRePlay)},
        {&m_pBtnExit, "exit", 150, engine::menuSelector(&YULKMJ_ReplayView::OnBtnExit)},
    };
    for (const Control& control : controls) {
        char normal[48];
        char pressed[48];
        // The name "stop" gives jeftmj_hf_btn_stop_0.png, and _1 for the pressed look.
        std::snprintf(normal, sizeof normal, "jeftmj_hf_btn_%s_0.png", control.szName);
        std::snprintf(pressed, sizeof pressed, "jeftmj_hf_btn_%s_1.png", control.szName);
        ZorvButton* button = ZorvButton::buttonWithSpriteFrame(normal, pressed, nullptr, this, control.pfnSel);
        *control.ppButton = button;
        // The member is already null at this point; the other controls are still built, and users
        // of the pointers test them first.
        if (!button) {
            engine::log("YULKMJ_ReplayView::BuildControls:no frame[%s]", normal);
            continue;
        }
        button->SetBtnPos(engine::Point(control.fX, 0));
        bar->addChild(button, 1);
    }
    if (m_pBtnContinue) m_pBtnContinue->setVisible(false);

    engine::Node* info = engine::Node::create();
    info->setPosition(engine::Point(mid, 500));
    addChild(info, Z_BAR);
    if (engine::Sprite* line = engine::Sprite::createWithSpriteFrameName("jeftmj_hf_info_line.png")) info->addChild(line, 0);
    auto label = [info](const char* text, float x) {
        engine::LabelTTF* made = engine::LabelTTF::create(text, "Arial", 26);
        // Anchored at the left edge, so a longer count grows to the right and the start of the
        // text stays put.
        made->setAnchorPoint(engine::Point(0, 0.5f));
        made->setColor(kLabelColour);
        made->setPosition(engine::Point(x, 0));
        info->addChild(made, 1);
        return made;
    };
    m_pProgressLabel = label("", -140);
    m_pSpeedLabel = label("2X", 50);
}

// --- the controls ---------------------------------------------------------------------------

void YULKMJ_ReplayView::UpdateProgress() {
    // The label exists only between BuildControls and onExit.
    if (!m_pProgressLabel) return;
    // m_iCursor is the number of records taken so far, so the text starts at 0 and ends at the
    // total.
    m_pProgressLabel->setString(FormatTextArgsOrText(QuamLobbyText::GetText(kTextProgress), {m_iCursor, RecordCount()}));
}

std::string YULKMJ_ReplayView::ProgressText() const { return m_pProgressLabel ? m_pProgressLabel->getString() : ""; }

std::string YULKMJ_ReplayView::SpeedText() const { return m_pSpeedLabel ? m_pSpeedLabel->getString() : ""; }

void YULKMJ_ReplayView::SetSpeed(int index) {
    m_iSpeedIndex = index;
    // Index 0, 1, 2 gives 1x, 2x, 4x; another index gives 1x.
    const int scale = index == 1 ? 2 : index == 2 ? 4 : 1;
    // Scales the scheduler itself, so the record tick and scheduled animations speed up together
    // and keep their proportions.
    TheScheduler().setTimeScale(static_cast<float>(scale));
    if (m_pSpeedLabel) m_pSpeedLabel->setString(FormatTextArgsOrText(QuamLobbyText::GetText(kTextSpeed), {scale}));
}

// Cycles 0, 1, 2 and back to 0, which is 1x, 2x, 4x, 1x.
void YULKMJ_ReplayView::OnBtnSpeedUP(engine::Ref*) { SetSpeed((m_iSpeedIndex + 1) % 3); }

void YULKMJ_ReplayView::OnBtnPause(engine::Ref*) {
    // Stops the taking of records only; a banner or flight under way runs on and can still release
    // its hold.
    m_bPaused = true;
    if (m_pBtnPause) m_pBtnPause->setVisible(false);
    if (m_pBtnContinue) m_pBtnContinue->setVisible(true);
}

void YULKMJ_ReplayView::OnBtnContinue(engine::Ref*) {
    m_bPaused = false;
    if (m_pBtnPause) m_pBtnPause->setVisible(true);
    if (m_pBtnContinue) m_pBtnContinue->setVisible(false);
}

void YULKMJ_ReplayView::OnBtnRePlay(engine::Ref*) { Restart(); }

void YULKMJ_ReplayView::OnBtnExit(engine::Ref*) {
    // The box keeps this layer for its answer, which is why onExit closes a box still open for it.
    GameMsgBox::shareMessageBox()->ShowMessage(QuamLobbyText::GetText(kTextExitAsk), MSG_BOX_CONFIRM_CANCEL, this,
                                               engine::menuSelector(&YULKMJ_ReplayView::ExitReplay));
}

// Handed to the removal manager because the call comes from a button, possibly one of this layer's
// own children, that is still running.
void YULKMJ_ReplayView::ExitReplay(engine::Ref*) { ZorvRemoveChildManage::sharedRemoveChildManage()->RemoveChild(this, nullptr); }

void YULKMJ_ReplayView::Restart() {
    // The updater stops first, so no record reaches widgets that are being replaced.
    StopUpdater();
    RemoveGameContent();
    AddGameContent();
    if (m_pBtnContinue) m_pBtnContinue->setVisible(false);
    if (m_pBtnPause) m_pBtnPause->setVisible(true);
    m_TableItem.OneGameReset();
    MJ_SpriteCardManage::m_iBaoCardNum = -1;
    m_iWinPosition = -1;
    m_cHuCard = 0;
    m_bFinished = m_bRefused = false;
    // Scores return to those of the replay, so changes from the last run do not add up. Names, the
    // viewer's seat and the chosen speed are kept.
    for (int seat = 0; seat < kPositions; ++seat) m_PlayerNode[seat].iScore = m_pReplay ? m_pReplay->iScore[seat] : 0;
    // Needed again because AddGameContent made new, hidden panels.
    ShowSeatPanels();
    m_iTick = 0;
    m_iCursor = 0;
    m_bPaused = false;
    UpdateProgress();
    StartUpdater();
}

void YULKMJ_ReplayView::StartUpdater() {
    // Called directly, so the first record does not wait for a tick. It may already finish
    // playback, for example with no records, and then nothing must be scheduled.
    ReplayUpdater(0);
    if (!m_bFinished) schedule(engine::scheduleSelector(&YULKMJ_ReplayView::ReplayUpdater), kTick);
}

void YULKMJ_ReplayView::StopUpdater() { unschedule(engine::scheduleSelector(&YULKMJ_ReplayView::ReplayUpdater)); }

void YULKMJ_ReplayView::ShowFinished() {
    // The flag also makes ReplayUpdater return at once if it is called again.
    m_bFinished = true;
    StopUpdater();
    if (m_pBtnContinue) m_pBtnContinue->setVisible(true);
    if (m_pBtnPause) m_pBtnPause->setVisible(false);
}

// --- the pace -------------------------------------------------------------------------------

void YULKMJ_ReplayView::LockReplay() { ++m_iLockCount; }

void YULKMJ_ReplayView::UnLockReplay() {
    // Stops at 0: a count of -1 would swallow the next hold, which would raise it to 0 and stop
    // nothing.
    if (m_iLockCount > 0) --m_iLockCount;
    else m_iLockCount = 0;
}

void YULKMJ_ReplayView::ReplayUpdater(float) {
    if (m_bFinished) return;
    if (m_bPaused || m_iLockCount > 0) {
        // Set again on each held tick, so the wait after the last release starts from
        // kTicksAfterHold wherever the count stood. A pause alone leaves the count as it is.
        if (m_iLockCount > 0) m_iTick = kTicksAfterHold;
        return;
    }
    // Records are taken when the count is a multiple of kTicksPerRecord. It restarts at 1 after a
    // record, so if the constant were 10, nine ticks would raise it to 10 and the tenth would take
    // the next record.
    if (m_iTick % kTicksPerRecord != 0) {
        ++m_iTick;
        return;
    }
    if (m_iCursor >= RecordCount()) {
        ShowFinished();
        return;
    }
    m_iTick = 1;
    // The cursor moves on before the record is handled, so a refused record is not read a second
    // time.
    const std::size_t index = static_cast<std::size_t>(m_iCursor++);
    UpdateProgress();
    // The record is read within the bytes it has and within its length as listed.
    const std::string record = m_pReplay->m_vcReplayMsg[index];
    int length = static_cast<int>(record.size());
    // The listed length counts two for each byte: 12 allows 6 bytes, 10 cuts a 6-byte record to 5,
    // and a negative one gives 0. A record without a listed length keeps its full size.
    if (index < m_pReplay->m_vcMsgLen.size()) length = std::min(length, std::max(0, m_pReplay->m_vcMsgLen[index] / 2));
    // When the handler returns false, the count of 0 lets the next free tick take the following
    // record without the usual wait.
    if (!HandleReplayRecord(reinterpret_cast<const unsigned char*>(record.data()), length)) m_iTick = 0;
}

// --- seats ----------------------------------------------------------------------------------

int YULKMJ_ReplayView::GetTablePosByTableNumExtra(int seat) const {
    // An empty seat has no screen position, so callers get -1 for it just as for a seat out of
    // range.
    if (seat < 0 || seat >= kPositions || !m_PlayerNode[seat].IsSeated()) return -1;
    // Without the viewer among the players each seat keeps its own number (seat 1 at the bottom).
    return DREBMJ_GameView::MapSeatPosition(seat, m_iOwnSeat >= 0 ? m_iOwnSeat : kSelfPos, m_TableItem.iMaxPlayer);
}

int YULKMJ_ReplayView::GetTableExtraByTablePos(int position) const {
    // Searches by the forward mapping, so the two directions cannot disagree when the player count
    // or the viewer's seat changes.
    for (int seat = 0; seat < kPositions; ++seat) {
        if (GetTablePosByTableNumExtra(seat) == position) return seat;
    }
    return -1;
}

// Null for a bad position and also while the widgets are dropped, so callers test the result.
YULKMJ_ReplayCard* YULKMJ_ReplayView::HandAt(int position) const { return IsPosition(position) ? m_pHandCard[position].get() : nullptr; }

YULKMJ_ReplaySend* YULKMJ_ReplayView::RowAt(int position) const { return IsPosition(position) ? m_pSendCard[position].get() : nullptr; }

int YULKMJ_ReplayView::SexAt(int position) const {
    const int seat = GetTableExtraByTablePos(position);
    if (seat < 0) return 0;
    const int sex = m_PlayerNode[seat].cVoiceSex;
    // A negative value, such as 0xFF read as a signed byte, gives 0; others are reduced to 0 or 1,
    // so 3 gives 1.
    return sex < 0 ? 0 : sex % 2;
}

void YULKMJ_ReplayView::GetHandCard(std::vector<int>& out, int seat) const {
    // Cleared first, so an empty seat yields an empty list instead of the caller's old contents.
    out.clear();
    if (YULKMJ_ReplayCard* hand = HandAt(GetTablePosByTableNumExtra(seat))) hand->GetCards(out);
}

void YULKMJ_ReplayView::GetCPGType(std::vector<CPGType>& out, int seat) const {
    out.clear();
    if (YULKMJ_ReplayCard* hand = HandAt(GetTablePosByTableNumExtra(seat))) hand->GetCPGType(out);
}

void YULKMJ_ReplayView::ShowSeatPanels() {
    for (int seat = 0; seat < kPositions; ++seat) {
        const int pos = GetTablePosByTableNumExtra(seat);
        // The position is tested before it is used as an index, since an empty seat maps to -1.
        MJ_OtherPlayerInfo* panel = IsPosition(pos) ? m_pOtherPlayerInfo[pos].get() : nullptr;
        if (!panel) continue;
        panel->setVisible(true);
        panel->InitPlayerInfo(m_PlayerNode[seat]);
        panel->SetJiFen(m_PlayerNode[seat].iScore);
    }
}

void YULKMJ_ReplayView::FetchHeadUrls() {
    std::vector<int> ids;
    for (const MJPlayerNode& node : m_PlayerNode) {
        if (node.iUserID > 0) ids.push_back(node.iUserID);
    }
    if (ids.empty()) return;
    std::vector<UserHeadUrl> answered;
    const int rt = QuamLogicLayer::shareQuamLogicLayer()->GetUserHeadUrls(ids, kHeadUrlAnswerSize, &answered);
    // A failure is only logged: the hand plays without head pictures.
    if (rt != 0) {
        engine::log("YULKMJ_ReplayView::FetchHeadUrls:rt[%d], no head pictures", rt);
        return;
    }
    for (const UserHeadUrl& entry : answered) {
        for (MJPlayerNode& node : m_PlayerNode) {
            // Answers are matched by user id, so their order and number need not follow the
            // request.
            if (node.iUserID > 0 && node.iUserID == entry.iUserID) {
                CopyBounded(node.szHeadUrl, static_cast<int>(sizeof node.szHeadUrl), entry.szHeadUrl);
            }
        }
    }
}

// --- the widgets' callbacks -----------------------------------------------------------------

void YULKMJ_ReplayView::CallBackSetGameClock(int position, int seconds, bool restart) {
    // The centre clock belongs to no player, so the table's direction mark is changed along with
    // it.
    if (position == kCentreClock && m_pGameInfo) m_pGameInfo->ShowTableDirect(kSelfPos, false);
    if (m_pClock) m_pClock->SetClock(seconds, position, restart);
}

void YULKMJ_ReplayView::CallBackResetGameClock() {
    if (m_pClock) m_pClock->ResetClock();
}

void YULKMJ_ReplayView::CallBackShowAniArrow(engine::Point point) {
    if (m_pAniArrow) m_pAniArrow->ShowArrow(point);
}

void YULKMJ_ReplayView::CallBackResetAniArrow() {
    if (m_pAniArrow) m_pAniArrow->ResetArrow();
}

// The action layer's end gives back one hold, whatever its arguments are.
void YULKMJ_ReplayView::CallBackTouchActBtn(int, int) { UnLockReplay(); }

void YULKMJ_ReplayView::CallSendingCard(int position, int card) {
    // The flight's hold (YULKMJ_ReplaySending) is released after this call.
    if (YULKMJ_ReplaySend* row = RowAt(position)) {
        // The tile joins the row before the arrow's point is asked for, so the arrow stands at the
        // tile that has just landed.
        row->AddCard(card, false, false);
        CallBackShowAniArrow(row->GetArrowPosition());
    }
}

void YULKMJ_ReplayView::CallBackAniSpecialEnd(int kind, int) {
    switch (kind) {
        case MJ_BANNER_HU: {
            const int tile = static_cast<signed char>(m_cHuCard);
            YULKMJ_ReplayCard* hand = HandAt(m_iWinPosition);
            // The winning tile joins the winner's hand only when the banner ends. m_cHuCard is
            // still the record's byte, so 0 adds nothing and other values are converted first.
            if (tile > 0 && hand && TileOf(tile) >= 0) hand->AddCard(TileOf(tile), false, false);
            UnLockReplay();
            break;
        }
        case MJ_BANNER_CHI:
        case MJ_BANNER_PENG:
        case MJ_BANNER_GANG:
        // These kinds release the hold and add no tile, a self-drawn hu included.
        case MJ_BANNER_ZIMO: UnLockReplay(); break;
        // Other kinds release nothing, so their banners must be queued with lock false or playback
        // would stay held.
        default: break;
    }
}

void YULKMJ_ReplayView::QueueBanner(AniManage* queue, int kind, int position, bool lock) {
    // Returns before the hold is taken, as a banner that never plays would never release it.
    if (!queue) return;
    // One hold for each banner, matched by one release in CallBackAniSpecialEnd.
    if (lock) LockReplay();
    queue->ShowAni(new YULKMJ_ReplayAniSpecial(kind, position, SexAt(position), this, false), false, false);
}

std::string YULKMJ_ReplayView::describe() const {
    char text[96];
    // Gives, for example, "record=12/80 tick=3 lock=1 speed=0 paused".
    std::snprintf(text, sizeof text, "record=%d/%d tick=%d lock=%d speed=%d%s%s", m_iCursor, RecordCount(), m_iTick, m_iLockCount,
                  m_iSpeedIndex, m_bPaused ? " paused" : "", m_bFinished ? " finished" : "");
    return text;
}

}  // namespace fourmj_Zuqhimvelo
