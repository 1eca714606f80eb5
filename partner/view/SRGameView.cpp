/*
 * Runs the four-seat card table on screen: it builds the widgets, sends the table requests and
 * acts on the server's messages. A message enters through the dispatcher, which picks a handler by
 * id; the handler parses it into a record, refuses a bad one, and then changes the player records
 * and the widgets. Player records are stored by server seat number, while the widgets and a second
 * array of pointers go by screen position, so nearly every handler first turns a seat or user id
 * into a position. Entry runs as a chain: game info leads to a create or sit request, the sit
 * result fixes the own seat, and player records then fill the positions around it. The layout must
 * be chosen before the table is built, because the widgets read their places from it.
 */
#include "partner/view/SRGameView.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <map>

#include "engine/Director.h"
#include "engine/GLView.h"
#include "engine/IntervalActions.h"
#include "engine/Log.h"
#include "engine/Sprite.h"
#include "engine/SpriteFrameCache.h"
#include "engine/UserDefault.h"
#include "framework/platform/OsApiBase.h"
#include "framework/scene/GameSceneBase.h"
#include "framework/scene/RoomListLayer.h"
#include "framework/store/BaseGlobal.h"
#include "framework/store/BoundedCopy.h"
#include "framework/store/ConfFile.h"
#include "framework/store/InviteLink.h"
#include "framework/ui/AniManage.h"
#include "framework/ui/BasePT.h"
#include "framework/ui/GameLogicLayer.h"
#include "framework/ui/GameMsgBox.h"
#include "framework/ui/SoundManage.h"
#include "framework/ui/ZorvButton.h"
#include "lobby/logic/QuamLogicLayer.h"
#include "lobby/logic/QuamTextFormat.h"
#include "lobby/rooms/QuamRoomListLayer.h"
#include "partner/cards/GameClock.h"
#include "partner/cards/OtherHandCard.h"
#include "partner/cards/ReplayCards.h"
#include "partner/cards/SRDealCard.h"
#include "partner/cards/SRSelfHandCard.h"
#include "partner/cards/SRShowCard.h"
#include "partner/cards/SendCard.h"
#include "partner/ui/BottomUI.h"
#include "partner/ui/KletJieSanLayer.h"
#include "partner/ui/OtherPlayerInfo.h"
#include "partner/ui/PT.h"
#include "partner/ui/PlayerGameInfo.h"
#include "partner/ui/SRResultLayer.h"
#include "partner/ui/SRTopUI.h"
#include "partner/ui/SetLayer.h"
#include "partner/ui/TalkLayer.h"
#include "partner/ui/TalkTip.h"
#include "partner/ui/YULKTS_GameText.h"
#include "partner/ui/YULKTS_OtherDetailInfo.h"
#include "partner/ui/kletddz_AniPoliceCar.h"
#include "partner/voice/KLETDDZ_VoiceTalkLayer.h"
#include "widgets/GameSoundDDZ.h"
#include "widgets/PlayerShow.h"
#include "widgets/YULKQP_AniFace.h"

namespace ns_yulkts_Zuqhimvelo {

// One value for the whole class, not one per view, so the constructor sets it back to 0; otherwise
// a new table would start with the previous table's type until its game info message arrives.
int SRGameView::m_iGameType = 0;

namespace {

// onEnter loads these before the table is built, since FileOrFrameSprite and the frame buttons
// look their pictures up by frame name.
const char* const kTableSheets[] = {"yulkts_bottom_res.plist",     "kletddz_result_res.plist", "kletddz_base_kuan_res.plist",
                                    "kletddz_btn_res.plist",       "CardLayer1.plist",         "tuspddz_res_tips.plist",
                                    "yulkqp_GameChatUi.plist",     "yulkqp_common.plist"};

// Game text lines.
constexpr int kTextRemoved = 148;
// CallBackKickOutServerNotice picks one of these three lines from its code: 1000 gives 16, 1001
// gives 17 and anything else gives 15.
constexpr int kTextNetError = 15;
constexpr int kTextConnectFailed = 16;
constexpr int kTextConnectLost = 17;
constexpr int kTextInvite = 114;
constexpr int kTextInviteTitle = 119;

// A server notice of this kind only shows its text: the box gets no confirm action and a delay of
// 0, so the player stays at the table.
constexpr int kKickKindKeep = 2;
constexpr float kKickShownClose = 20.0f;
constexpr float kKickHiddenClose = 10.0f;
constexpr int kCodeBase = 1000;
constexpr int kVoteSeconds = 100;
constexpr float kShakeStep = 0.02f;
constexpr int kShakeTimes = 7;
// The moves of one round add up to zero on both axes (-4.5 + 4.5 - 4.5 + 4.5 and 3 - 3 - 3 + 3),
// so the view ends where it began. Keep that sum when changing a value, or each shake shifts the
// table for good. Eight steps of 0.02 s, seven times, last 1.12 s.
constexpr float kShakeMoves[8][2] = {{-4.5f, 3}, {0, 0}, {4.5f, -3}, {0, 0}, {-4.5f, -3}, {0, 0}, {4.5f, 3}, {0, 0}};
constexpr float kDefaultVolume = 0.4f;
constexpr float kQuietVolume = 0.1f;
constexpr float kTeammateScale = 0.85f;
// Drawing order from back to front: background, seat shades, table, bottom bar, top bar, seats,
// cards, buttons. The shades lie at -52, just under the table picture at -50.
constexpr int kZBackground = -100;
constexpr int kZTable = -50;
constexpr int kZShade = -52;
constexpr int kZBar = 2;
constexpr int kZBottom = 1;
constexpr int kZSeat = 5;
constexpr int kZHand = 8;
constexpr int kZButtons = 20;

bool IsPosition(int position) { return position >= 0 && position < SRGameView::kSeats; }

// A frame of the loaded sheets, else a picture file of that name.
engine::Sprite* FileOrFrameSprite(const char* name) {
    // The frame cache is asked first so that a name missing from the sheets falls through to a
    // picture file. If that fails too, an empty sprite is returned, because BuildTable uses the
    // result without testing it.
    engine::Sprite* sprite = nullptr;
    if (engine::SpriteFrameCache::getInstance()->spriteFrameByName(name)) {
        sprite = engine::Sprite::createWithSpriteFrameName(name);
    }
    if (!sprite) sprite = engine::Sprite::create(name);
    return sprite ? sprite : engine::Sprite::create();
}

}  // namespace

// --- construction ------------------------------------------------------------------------

SRGameView::SRGameView(GameSceneBase* scene, ZorvLoadingBase* loading) : GameViewBase(scene, loading) {
    // Clear runs before the phase is set, so the phase given here is the one that stays. Nothing
    // is built yet; the widgets wait for onEnter and the end of loading.
    ResetAllPlayerNode();
    YULKTS_GameText::ReadGameText();
    m_iGameType = 0;
    m_iSeatNum = kSeats;
    m_TableItem.Clear(false);
    m_TableItem.iGameState = TABLE_PHASE_NONE;
}

SRGameView::~SRGameView() = default;

// m_PlayerNode owns the records, indexed by server seat number; m_pPosNode points into it, indexed
// by screen position. Both are reset together so that no position keeps pointing at an emptied
// record.
void SRGameView::ResetAllPlayerNode() {
    for (PlayerNodeDef& node : m_PlayerNode) node.ResetNode();
    for (PlayerNodeDef*& node : m_pPosNode) node = nullptr;
}

// Reads the layout files for this device and sets the design size from them. It must run before
// any widget is made, as the widgets copy their points and scales from PT and BasePT.
void SRGameView::ChooseLayout() {
    GameSceneBase* scene = m_pGameScene ? m_pGameScene : GameSceneBase::m_pGameScene;
    OsApiCommon* device = GameSceneBase::shareOsApiBase();
    // Without a scene the IP5 choice defaults to true, and without a device the system name is
    // empty, so a layout is still chosen.
    const PTLayoutFiles files =
        PT::ChooseLayoutFiles(scene ? scene->JudgeIP5Conf() : true, device ? device->GetOsTypeName(false) : "");
    m_bPadLayout = files.bPad;
    BasePT::GetPositionInfo(files.szBaseFile);
    PT::GetPositionInfo(files.szGameFile);
    // The base layout is upright; the table is played across.
    std::swap(BasePT::g_iWindowWidth, BasePT::g_iWindowHeight);
    // The size is taken after the swap, so the width is the longer side. ExactFit stretches the
    // table over the whole screen, unlike the ShowAll that onExit restores for the lobby.
    if (engine::GLView* glView = &engine::Director::instance().activeView()) {
        glView->setDesignResolutionSize(static_cast<float>(BasePT::g_iWindowWidth),
                                        static_cast<float>(BasePT::g_iWindowHeight), engine::ResolutionPolicy::ExactFit);
    }
}

// --- stage ----------------------------------------------------------------------------

void SRGameView::onEnter() {
    // The order matters: layout first, then the sheets, then empty records, and only then the
    // build, which needs all three.
    GameViewBase::onEnter();
    GameLogicLayer::shareGameLogicLayer()->RecordGameState(1, 5, 0);
    ChooseLayout();
    setTouchEnabled(true);
    for (const char* sheet : kTableSheets) AddPlist(sheet);
    m_TableItem.Clear(false);
    ResetAllPlayerNode();
    RemoveLobbyAndRoomList();
    // With a loading layer present the build waits for that layer to call CallBackLoadingEnd; both
    // ways end in BuildTable.
    if (!m_pLoadingLayer) CallBackLoadingEnd();  // no loading layer on this table: build at once
    PlayBGMusic(true);
}

// The widgets are dropped before the base layout is read again, so no table widget is left to work
// with the lobby's sizes.
void SRGameView::onExit() {
    GameViewBase::onExit();
    ReleaseWidgets();
    // Back to the lobby's layout: the base layout read again and laid across.
    BasePT::GetPositionInfo("pt_base_ip5.conf");
    std::swap(BasePT::g_iWindowWidth, BasePT::g_iWindowHeight);
    if (engine::GLView* glView = &engine::Director::instance().activeView()) {
        glView->setDesignResolutionSize(static_cast<float>(BasePT::g_iWindowWidth),
                                        static_cast<float>(BasePT::g_iWindowHeight), engine::ResolutionPolicy::ShowAll);
    }
}

// Several widgets are held by a member without being children of the view, such as the panels of
// an empty seat or the dissolution layer outside a vote. Removing the view's children would miss
// those, so a widget added to BuildTable needs its own line here.
void SRGameView::ReleaseWidgets() {
    for (int pos = 0; pos < kSeats; ++pos) {
        DropWidget(m_pPlayerShow[pos]);
        DropWidget(m_pPlayerGameInfo[pos]);
        DropWidget(m_pOtherPlayerInfo[pos]);
        DropWidget(m_pDetailInfo[pos]);
        DropWidget(m_pSendCard[pos]);
        DropWidget(m_pHandCard[pos]);
    }
    for (engine::RefPtr<engine::Sprite>& shade : m_pSeatShade) DropWidget(shade);
    DropWidget(m_pDealCard);
    DropWidget(m_pGameClock);
    DropWidget(m_pTopUI);
    DropWidget(m_pBottomUI);
    DropWidget(m_pTalkTip);
    DropWidget(m_pResultLayer);
    DropWidget(m_pShowCard);
    DropWidget(m_pJieSanLayer);
    DropWidget(m_pTeammateCards);
    DropWidget(m_pVoiceLayer);
    DropWidget(m_pBtnStart);
    DropWidget(m_pBtnInvite);
    DropWidget(m_pBtnSet);
    DropWidget(m_pBtnUrge);
    DropWidget(m_pBtnSpeak);
    DropWidget(m_pInviteHint);
    DropWidget(m_pBackground);
    DropWidget(m_pTable);
}

// --- the scene --------------------------------------------------------------------------

void SRGameView::CallBackLoadingEnd() { BuildTable(); }

// Makes every widget of the table once. Those of the other three seats are only created here and
// join the view when a player sits down; the own seat's are added at once.
void SRGameView::BuildTable() {
    const float w = static_cast<float>(BasePT::g_iWindowWidth);
    const float h = static_cast<float>(BasePT::g_iWindowHeight);
    const engine::Point centre(w / 2, h / 2);
    m_pBackground = FileOrFrameSprite("kletddz_yx_bg.jpg");
    m_pBackground->setPositionInPixels(centre);
    addChild(m_pBackground, kZBackground);
    m_pTable = FileOrFrameSprite("yulkts_yx_zhuozi.png");
    m_pTable->setPositionInPixels(centre + PT::g_ptBgTable);
    addChild(m_pTable, kZTable);
    // One picture serves both edges: shade 0 hangs on the left edge for position 0, and shade 1 is
    // mirrored on the right edge for position 2. They stay hidden until a player joins there.
    for (int i = 0; i < 2; ++i) {
        m_pSeatShade[i] = FileOrFrameSprite("kletddz_yx_rwzhezhao.png");
        m_pSeatShade[i]->setAnchorPoint(engine::Vec2(i == 0 ? 0.0f : 1.0f, 0.5f));
        if (i == 1) m_pSeatShade[i]->setFlipX(true);
        m_pSeatShade[i]->setPositionInPixels(engine::Vec2(i == 0 ? 0 : w, h / 2));
        m_pSeatShade[i]->setVisible(false);
        addChild(m_pSeatShade[i], kZShade);
    }
    m_pTopUI = engine::adoptRef(new SRTopUI());
    addChild(m_pTopUI, kZBar);
    m_pBottomUI = engine::adoptRef(new BottomUI(this));
    addChild(m_pBottomUI, kZBottom);
    m_pTalkTip = engine::adoptRef(new TalkTip());
    addChild(m_pTalkTip, Z_TALK_TIP);

    // The own hand is made before the others because the clock below takes the same pointer. The
    // array's reference owns it; the clock is given the plain pointer, so both are dropped
    // together in ReleaseWidgets.
    SRSelfHandCard* hand = new SRSelfHandCard(this);
    m_pHandCard[kSelfPos] = engine::adoptRef<SpriteCardManage>(hand);
    for (int pos = 0; pos < kSeats; ++pos) {
        BuildSeat(pos);
        // Position kSelfPos is skipped because it already holds the own hand; replacing it would
        // break the cast in SelfHand.
        if (pos != kSelfPos) m_pHandCard[pos] = engine::adoptRef<SpriteCardManage>(new OtherHandCard(pos, this));
    }
    AddToView(m_pPlayerGameInfo[kSelfPos], kZSeat);
    AddToView(m_pOtherPlayerInfo[kSelfPos], kZSeat);
    AddToView(m_pDetailInfo[kSelfPos], Z_DIALOG);
    AddToView(m_pSendCard[kSelfPos], kZHand);
    AddToView(m_pHandCard[kSelfPos], kZHand);

    m_pBtnStart = ZorvButton::create("kletddz_btn_normal_2.png", nullptr, nullptr, "kletddz_btn_word_start.png", this,
                                     engine::menuSelector(&SRGameView::OnBtnStart));
    // Needs the own hand made above, so it cannot move before that line.
    m_pGameClock = engine::adoptRef(new GameClock(hand));
    addChild(m_pGameClock, Z_CLOCK);
    m_pShowCard = engine::adoptRef(new SRShowCard(238, 142, PT::g_iShowCardGapX, PT::g_iShowCardGapY, PT::g_fShowCardScale));
    m_pBtnInvite = ZorvButton::buttonWithSpriteFrame("kletddz_btn_yaoqing.png", nullptr, nullptr, this,
                                                     engine::menuSelector(&SRGameView::OnBtnYQFriend));
    m_pInviteHint = FileOrFrameSprite("kletddz_yd_03.png");
    m_pInviteHint->setPositionInPixels(engine::Vec2(w / 2, h / 2 - 50));
    // Moves 6 down and 6 up, half a second each, so the hint bobs around its place without
    // drifting.
    m_pInviteHint->runAction(engine::RepeatForever::create(engine::Sequence::create(
        engine::MoveBy::create(0.5f, engine::Point(0, -6)), engine::MoveBy::create(0.5f, engine::Point(0, 6)))));
    m_pInviteHint->setVisible(false);
    addChild(m_pInviteHint, kZButtons);
    m_pBtnSet = ZorvButton::buttonWithSpriteFrame("kletddz_icon_sz.png", nullptr, nullptr, this,
                                                  engine::menuSelector(&SRGameView::OnBtnSet));
    m_pBtnUrge = ZorvButton::buttonWithSpriteFrame("kletddz_icon_dh.png", nullptr, "kletddz_icon_dhhui.png", this,
                                                   engine::menuSelector(&SRGameView::OnBtnUrge));
    m_pBtnSpeak = ZorvButton::buttonWithSpriteFrame("kletddz_icon_yy.png", nullptr, nullptr, this,
                                                    engine::menuSelector(&SRGameView::OnBtnSpeak));
    struct Place {
        ZorvButton* pButton;
        engine::Point ptAt;
        bool bShown;
    };
    // Only the settings button shows from the start; the others wait until the table's state calls
    // for them. Places counted from w stay at the right edge whatever the width of the layout.
    const Place places[] = {{m_pBtnStart, PT::g_ptBtnStart, false},
                            {m_pBtnInvite, engine::Point(w / 2, h / 2 - 150), false},
                            {m_pBtnSet, engine::Point(w - 40, h - 40), true},
                            {m_pBtnUrge, engine::Point(w - 175, 256), false},
                            {m_pBtnSpeak, engine::Point(w - 40, 256), false}};
    for (const Place& place : places) {
        // A button that could not be created is left out instead of stopping the build; code using
        // these buttons later tests them for null as well.
        if (!place.pButton) continue;
        place.pButton->SetBtnPos(place.ptAt);
        place.pButton->setVisible(place.bShown);
        addChild(place.pButton, kZButtons);
    }
    // Created but not added to the view: HandleDissolveRoomNotice adds it when a vote starts and
    // uses its IsShown to tell whether one is running.
    m_pJieSanLayer = engine::adoptRef(new KletJieSanLayer(this));
    // Lies at the height of the own hand, centred across the table, and stays hidden for now. It
    // shares the hand's drawing level.
    m_pTeammateCards = engine::adoptRef(new ReplayCards(kTeammateScale));
    m_pTeammateCards->m_ptRow = engine::Point(w / 2, PT::g_ptHandCard[kSelfPos].y);
    m_pTeammateCards->setVisible(false);
    addChild(m_pTeammateCards, kZHand);
    m_pVoiceLayer = engine::adoptRef(new KLETDDZ_VoiceTalkLayer(this));
    addChild(m_pVoiceLayer, Z_VOICE);
}

// Creates one position's widgets without adding them to the view. Only the own figure gets its
// picture here, from the user's stored sex; the other figures get theirs when a player joins.
void SRGameView::BuildSeat(int pos) {
    m_pPlayerShow[pos] = engine::adoptRef(new PlayerShow(pos));
    m_pPlayerGameInfo[pos] = engine::adoptRef(new PlayerGameInfo(pos));
    m_pOtherPlayerInfo[pos] = engine::adoptRef(new OtherPlayerInfo(pos, this));
    m_pDetailInfo[pos] = engine::adoptRef(new YULKTS_OtherDetailInfo(pos, this));
    m_pSendCard[pos] = engine::adoptRef(new SendCard(pos, PT::g_ptSRSendCard[pos], PT::g_fSendCardScale));
    if (pos == kSelfPos) {
        m_iFigure = QuamLogicLayer::m_UserInfo.iSex != 0 ? 1 : 0;
        m_pPlayerShow[pos]->IniImage(m_iFigure, PT::g_ptSRPlayerHead[pos], PT::g_fSRPlayerHeadScale[pos]);
        m_pPlayerShow[pos]->setVisible(false);
    }
}

// --- requests -----------------------------------------------------------------------------

void SRGameView::SendSitReq(int roomCode) {
    // Code 0 is sent from three places: the start button, entering a coin room, and the own change
    // of table.
    SitReq req;
    req.iRoomCode = roomCode;
    SendTableMsg(req);
}

void SRGameView::SendReadyReq() { SendTableMsg(ReadyReq()); }

void SRGameView::SendLeaveTableReq(int reason) {
    LeaveTableReq req;
    req.iReason = reason;
    SendTableMsg(req);
}

void SRGameView::SendDissolveRoomReq(int kind) {
    DissolveRoomReq req;
    req.iKind = kind;
    SendTableMsg(req);
}

void SRGameView::SendGPSInfoReq() {
    const QuamGPSInfo& gps = QuamLogicLayer::m_GPSInfo;
    // Only a location record in state 1 is sent; otherwise the server simply gets no location
    // request from this table.
    if (gps.iState != 1) return;
    GPSInfoReq req;
    // Stops the build if the lobby's record changes size. The message is 184 bytes, 12 of head and
    // 172 of location, so the record must be 180 bytes, of which the first 8 are not sent.
    static_assert(sizeof gps - 8 == sizeof req.szGPS, "the location record from its byte 8 fills the request");
    std::memcpy(req.szGPS, reinterpret_cast<const unsigned char*>(&gps) + 8, sizeof req.szGPS);
    SendTableMsg(req);
}

// Sends a quick-talk value and then blocks the talk button for kUrgeBtnWait. The timer is taken
// off before it is set, so a second send starts the full wait anew. Thrown items go through
// SendExpression and do not start this wait.
void SRGameView::SendGameUrgeCard(int value) {
    GameUrgeCardReq req;
    req.iValue = value;
    SendTableMsg(req);
    if (m_pBtnUrge) m_pBtnUrge->SetButtonEnabled(false);
    unschedule(engine::scheduleSelector(&SRGameView::OnUrgeBtnTimer));
    scheduleOnce(engine::scheduleSelector(&SRGameView::OnUrgeBtnTimer), kUrgeBtnWait);
}

void SRGameView::OnUrgeBtnTimer(float) {
    if (m_pBtnUrge) m_pBtnUrge->SetButtonEnabled(true);
}

// Takes a screen position but sends the server seat, since positions differ from player to player.
// Item 2 thrown at seat 3 gives 2 + 10 x 4 = 42. Adding 1 to the seat keeps the smallest item
// value at 11, clear of the quick-talk entries 0..3.
void SRGameView::SendExpression(int position, int item) {
    if (!IsPosition(position) || !m_pPosNode[position]) return;
    GameUrgeCardReq req;
    req.iValue = item + 10 * (m_pPosNode[position]->cSeatNum + 1);
    SendTableMsg(req);
}

void SRGameView::SendGameUserSound(const char* fileId) {
    GameUserSoundReq req;
    CopyBounded(req.szFileID, static_cast<int>(sizeof req.szFileID), fileId);
    SendTableMsg(req);
}

// --- seats ----------------------------------------------------------------------------------

int SRGameView::SeatToPosition(int seat, int ownSeat) {
    // An unknown own seat (-1) gives -1 for every seat, which SetTablePlayerPos relies on to leave
    // players unplaced until the own seat is known.
    if (seat < 0 || seat >= kSeats || ownSeat < 0 || ownSeat >= kSeats) return -1;
    // Turns the table so that the own seat lands on position 1. With own seat 3, seat 2 goes to
    // position 0, seat 0 to 2 and seat 1 to 3. Adding kSeats keeps the sum from going negative:
    // seat 0 seen from seat 3 is -2 before it and 2 after.
    return (seat - ownSeat + 1 + kSeats) % kSeats;
}

// Searches the placed players instead of calculating, so a seat with nobody on it gives -1 and not
// the position it would have.
int SRGameView::GetTablePosByTableNumExtra(int seat) const {
    for (int pos = 0; pos < kSeats; ++pos) {
        if (m_pPosNode[pos] && m_pPosNode[pos]->cSeatNum == seat) return pos;
    }
    return -1;
}

// The lookup for message handlers: it logs a seat without a player under the handler's name. A
// result of 0 or more also means m_pPosNode at that position is not null, so handlers may use it
// untested.
int SRGameView::PosOfSeat(const char* handler, int seat) const {
    const int pos = GetTablePosByTableNumExtra(seat);
    if (pos < 0) engine::log("%s: seat %d has no player, message ignored", handler, seat);
    return pos;
}

// Gives -1 for a user not placed at the table. HandlePlayerLeaveTableNotice passes that on
// unchecked, as the methods it calls ignore a position out of range.
int SRGameView::PosOfUser(int userId) const {
    for (int pos = 0; pos < kSeats; ++pos) {
        if (m_pPosNode[pos] && m_pPosNode[pos]->iUserID == userId) return pos;
    }
    return -1;
}

PlayerNodeDef* SRGameView::GetPlayerNode(int position) const {
    return IsPosition(position) ? m_pPosNode[position] : nullptr;
}

// The cast holds because BuildTable puts only an SRSelfHandCard at this position. The result is
// null before the build, so callers must test it.
SRSelfHandCard* SRGameView::SelfHand() const { return static_cast<SRSelfHandCard*>(m_pHandCard[kSelfPos].get()); }

// Rebuilds the position pointers from the seat records. The own record is found by user id and
// always goes to kSelfPos, even before the own seat is known; the others are placed relative to
// m_iSelfSeatNum. It moves no widgets: callers compare the pointers before and after and run the
// join and leave steps themselves.
void SRGameView::SetTablePlayerPos() {
    for (PlayerNodeDef*& node : m_pPosNode) node = nullptr;
    for (PlayerNodeDef& node : m_PlayerNode) {
        if (!node.IsSeated()) continue;
        if (node.iUserID == m_GlobalInfo.iUserID) {
            m_pPosNode[kSelfPos] = &node;
            continue;
        }
        const int pos = SeatToPosition(node.cSeatNum, m_iSelfSeatNum);
        if (pos < 0 || pos == kSelfPos) continue;  // the own seat unknown yet, or another user on it
        m_pPosNode[pos] = &node;
    }
}

int SRGameView::DistanceMetres(const PlayerNodeDef& own, const PlayerNodeDef& other) {
    // Without a location text on either side the coordinates are not used, as they would read as
    // 0,0; -1 stands for an unknown distance.
    if (own.szLocation[0] == '\0' || other.szLocation[0] == '\0') return -1;
    const double km = BaseGlobal::GetDistance(own.fLongitude, own.fLatitude, other.fLongitude, other.fLatitude);
    const double metres = km * 1000.0;
    // A coordinate that is no number (or a distance beyond any on earth) gives no distance.
    if (!std::isfinite(metres) || metres < 0 || metres > 4.1e7) return -1;
    // The limit above also keeps the value well inside an int. The fraction is cut off: 1.2345 km
    // gives 1234 m.
    return static_cast<int>(metres);
}

void SRGameView::FillPlayerNode(PlayerNodeDef& node, const ClientPlayerInfo& info) {
    // Resetting first clears what the message does not carry, such as the distance worked out for
    // the seat's former player.
    node.ResetNode();
    node.iUserID = info.iUserID;
    CopyBounded(node.szAccount, static_cast<int>(sizeof node.szAccount), info.szAccount);
    CopyBounded(node.szNickName, static_cast<int>(sizeof node.szNickName), info.szNickName);
    node.iScore = info.iScore;
    node.iValue84 = info.iValue84;
    node.cSeatNum = info.cSeatNum;
    node.cValue89 = info.cValue89;
    node.cReady = info.cReady;
    node.cRoomOwner = info.cRoomOwner;
    node.cOffLine = info.cOffLine;
    CopyBounded(node.szIP, static_cast<int>(sizeof node.szIP), info.szIP);
    CopyBounded(node.szHeadUrl, static_cast<int>(sizeof node.szHeadUrl), info.szHeadUrl);
    node.fLongitude = info.fLongitude;
    node.fLatitude = info.fLatitude;
    node.cLocationFlag = static_cast<signed char>(info.iValue324);
    CopyBounded(node.szLocation, static_cast<int>(sizeof node.szLocation), info.szLocation);
}

// For an empty position the panels are handed null in place of a record.
void SRGameView::RefreshPanel(int pos) {
    if (!IsPosition(pos)) return;
    if (m_pOtherPlayerInfo[pos]) m_pOtherPlayerInfo[pos]->SetPlayerInfo(m_pPosNode[pos]);
    if (m_pDetailInfo[pos]) m_pDetailInfo[pos]->SetPlayerInfo(m_pPosNode[pos]);
}

void SRGameView::CallBackPlayerJoinTable(int pos) {
    if (!IsPosition(pos)) return;
    PlayerNodeDef* node = m_pPosNode[pos];
    // The own widgets have been in the view since BuildTable, so only their contents are renewed,
    // and the null test for other players comes after this branch.
    if (pos == kSelfPos) {
        if (m_pBottomUI) m_pBottomUI->SetUIInfo(node);
        RefreshPanel(pos);
        return;
    }
    if (!node) return;
    if (pos == 0 && m_pSeatShade[0]) m_pSeatShade[0]->setVisible(true);
    if (pos == 2 && m_pSeatShade[1]) m_pSeatShade[1]->setVisible(true);
    if (PlayerShow* figure = m_pPlayerShow[pos]) {
        figure->IniImage(-1, PT::g_ptSRPlayerHead[pos], PT::g_fSRPlayerHeadScale[pos]);
        AddToView(figure, kZSeat);
    }
    AddToView(m_pPlayerGameInfo[pos], kZSeat);
    AddToView(m_pOtherPlayerInfo[pos], kZSeat);
    AddToView(m_pDetailInfo[pos], Z_DIALOG);
    AddToView(m_pSendCard[pos], kZHand);
    AddToView(m_pHandCard[pos], kZHand);
    if (node->cReady == 1 && m_pPlayerGameInfo[pos]) m_pPlayerGameInfo[pos]->ShowReady(true, PT::g_ptReady[pos]);
    // Somebody else is here now, so the pending change of table, set when the player was ready and
    // alone, is called off.
    unschedule(engine::scheduleSelector(&SRGameView::OnAutoChangeTable));
    const PlayerNodeDef* own = m_pPosNode[kSelfPos];
    // Needs both records; while the own one is not placed the distance is -1. The panels are
    // refreshed after this line so that they show the new value.
    node->iDistance = own ? DistanceMetres(*own, *node) : -1;
    RefreshPanel(pos);
}

// Takes another player's widgets out of the view and empties them, but keeps them for the next
// player at this position. The player's record is left alone; ClearSeat is the method that frees
// it too.
void SRGameView::CallBackPlayerLeaveTable(int pos) {
    if (!IsPosition(pos) || pos == kSelfPos) return;
    RemoveFromView(m_pPlayerShow[pos]);
    RemoveFromView(m_pPlayerGameInfo[pos]);
    RemoveFromView(m_pOtherPlayerInfo[pos]);
    RemoveFromView(m_pDetailInfo[pos]);
    RemoveFromView(m_pSendCard[pos]);
    RemoveFromView(m_pHandCard[pos]);
    if (m_pPlayerGameInfo[pos]) m_pPlayerGameInfo[pos]->HideAllInfo();
    if (m_pHandCard[pos]) m_pHandCard[pos]->RemoveAllCard();
    if (m_pSendCard[pos]) m_pSendCard[pos]->RemoveAllCard();
    if (pos == 0 && m_pSeatShade[0]) m_pSeatShade[0]->setVisible(false);
    if (pos == 2 && m_pSeatShade[1]) m_pSeatShade[1]->setVisible(false);
}

void SRGameView::ClearSeat(int pos) {
    if (!IsPosition(pos)) return;
    // The widgets go first, while the record is still there. The record is then emptied through
    // the pointer before the pointer is cleared; otherwise the next SetTablePlayerPos would find
    // it still seated and place the player again.
    CallBackPlayerLeaveTable(pos);
    if (m_pPosNode[pos]) m_pPosNode[pos]->ResetNode();
    m_pPosNode[pos] = nullptr;
}

void SRGameView::CallBackOtherPlayerDisconnect(int pos) {
    if (!IsPosition(pos) || pos == kSelfPos || !m_pPosNode[pos]) return;
    m_pPosNode[pos]->cOffLine = 1;
    if (PlayerGameInfo* marks = m_pPlayerGameInfo[pos]) {
        // Both marks use the same point, so the delay mark is taken away before the offline mark
        // appears.
        marks->ShowNetDelay(false, PT::g_ptSROffLine[pos]);
        marks->ShowOffLine(true, PT::g_ptSROffLine[pos]);
    }
}

void SRGameView::CallBackOtherPlayerLoginAgain(int pos) {
    if (!IsPosition(pos) || pos == kSelfPos || !m_pPosNode[pos]) return;
    m_pPosNode[pos]->cOffLine = 0;
    if (PlayerGameInfo* marks = m_pPlayerGameInfo[pos]) marks->ShowOffLine(false, PT::g_ptSROffLine[pos]);
}

void SRGameView::CallBackPlayerNetDelay(int pos, bool delay) {
    if (!IsPosition(pos) || pos == kSelfPos) return;
    // An offline player keeps the offline mark; a delay report must not draw over it at the same
    // place.
    if (m_pPosNode[pos] && m_pPosNode[pos]->cOffLine) return;
    if (PlayerGameInfo* marks = m_pPlayerGameInfo[pos]) marks->ShowNetDelay(delay, PT::g_ptSROffLine[pos]);
}

void SRGameView::CallBackQuitGame() { QuitGameToLobby(nullptr); }

void SRGameView::ShowPlayerDetailInfo(int pos, bool show) {
    if (!IsPosition(pos) || !m_pDetailInfo[pos]) return;
    m_pDetailInfo[pos]->ShowInfo(show);
}

// Writes to the lobby's own user record, so the new balance is still there after leaving the
// table. Kind 1 is money, kind 2 room cards, and other kinds change nothing.
void SRGameView::UpdateLogicMoney(int kind, int value) {
    if (kind == 1) {
        QuamLogicLayer::m_UserInfo.iMoney = value;
    } else if (kind == 2) {
        QuamLogicLayer::m_UserInfo.iRoomCardNum = value;
    }
}

void SRGameView::ShowPlayerHeadAni(const bool flags[kSeats]) {
    for (int pos = 0; pos < kSeats; ++pos) {
        if (m_pPlayerShow[pos]) m_pPlayerShow[pos]->ShowPlayerAct(flags[pos] ? BIG_PLAYER_ACT_2 : BIG_PLAYER_ACT_3, 1);
    }
}

void SRGameView::PlayAniPoliceCar() {
    if (!m_pAniManage) return;
    // The car drives along the middle of the screen, from 200 left of the edge to 50 past the
    // right one.
    const float middle = BasePT::g_iWindowHeight / 2.0f;
    m_pAniManage->ShowAni(new kletddz_AniPoliceCar(engine::Point(-200, middle),
                                                   engine::Point(BasePT::g_iWindowWidth + 50.0f, middle)),
                          false, true);
}

void SRGameView::OnResetGameClock() {
    if (m_pGameClock) m_pGameClock->ResetClock();
}

void SRGameView::AutoQuitGame() { QuitGame(nullptr); }

void SRGameView::CallBackClearTableCards() {
    for (int pos = 0; pos < kSeats; ++pos) {
        if (m_pSendCard[pos]) m_pSendCard[pos]->RemoveAllCard();
        if (m_pHandCard[pos]) m_pHandCard[pos]->RemoveAllCard();
    }
}

void SRGameView::ShackGameView() {
    std::vector<engine::FiniteTimeAction*> moves;
    for (const auto& move : kShakeMoves) moves.push_back(engine::MoveBy::create(kShakeStep, engine::Point(move[0], move[1])));
    runAction(engine::Repeat::create(engine::Sequence::createWithVector(moves), kShakeTimes));
}

// Both sound switches are turned on whatever the argument; it only decides the volume. Off does
// not stop the music but lowers it.
void SRGameView::PlayBGMusic(bool on) {
    SoundManage* sound = SoundManage::shareSoundManage();
    engine::UserDefault* settings = engine::UserDefault::getInstance();
    m_GlobalInfo.bMusicOpen = 1;
    m_GlobalInfo.bSoundOpen = 1;
    sound->SetBackgroundMusicOpen(true);
    sound->SetSoundOpen(true);
    if (on) {
        sound->SetVolumeInfo(settings->getFloatForKey("key_musci_vol", kDefaultVolume),
                             settings->getFloatForKey("key_sound_vol", kDefaultVolume));
        GameSoundDDZ::shareGameSoundDDZ()->PlayBackMusic(-1);
        return;
    }
    // The saved volume is capped at 0.1 and never raised: 0.4 becomes 0.1, 0.05 stays, and with
    // nothing saved it is 0, where the loud branch would take 0.4.
    sound->SetVolumeInfo(std::min(kQuietVolume, settings->getFloatForKey("key_musci_vol", 0)),
                         std::min(kQuietVolume, settings->getFloatForKey("key_sound_vol", 0)));
}

// --- buttons ------------------------------------------------------------------------------

void SRGameView::ShowInvite(bool show) {
    // Button and hint follow the same condition, so a call with true may still hide both.
    const bool allowed = show && !QuamLogicLayer::IfIosCheckVer();
    if (m_pBtnInvite) m_pBtnInvite->setVisible(allowed);
    if (m_pInviteHint) m_pInviteHint->setVisible(allowed);
}

void SRGameView::OnBtnStart(engine::Ref*) { SendSitReq(0); }

void SRGameView::OnBtnSet(engine::Ref*) {
    SetLayer* set = new SetLayer(nullptr, this);
    addChild(set, Z_DIALOG);
    // addChild holds its own reference, so the one from new is given up here and the layer is
    // freed once it leaves the view.
    set->release();
}

void SRGameView::OnBtnUrge(engine::Ref*) {
    TalkLayer* talk = new TalkLayer(this);
    talk->setPositionInPixels(engine::Vec2(BasePT::g_iWindowWidth - 120.0f, 430));
    addChild(talk, Z_DIALOG);
    talk->release();
}

void SRGameView::OnBtnYQFriend(engine::Ref*) {
    if (m_pInviteHint) m_pInviteHint->setVisible(false);
    m_TableItem.iGameState = TABLE_PHASE_WAITING;
    // The invitation text: the game's special format inside its time window, else its normal
    // format, else game text line 114. A text from outside is used as a format only when it
    // holds exactly the two numbers it is given.
    const char* format = "";
    auto config = QuamLogicLayer::m_GameConInfo.find(kGameID);
    if (config != QuamLogicLayer::m_GameConInfo.end()) {
        const QuamGameConInfo& game = config->second;
        const int now = QuamLogicLayer::GetServerTime();
        // Both ends of the window are excluded, and it is measured in server time, so a wrong
        // device clock does not matter. An empty special title also falls to the normal text.
        if (game.iShareTitleBeginTime < now && now < game.iShareTitleEndTime && game.szShareTitle[0] != '\0') {
            format = game.szShareTitle;
        } else {
            format = game.szShareExtraText;
        }
    }
    if (format[0] == '\0') format = YULKTS_GameText::GetText(kTextInvite);
    char text[512];
    // A text that does not fit the two numbers is copied as it stands, so the invitation then goes
    // out without room code and game count. Either way it is cut to the 512-byte buffer.
    if (IsIntFormat(format, 2)) {
        std::snprintf(text, sizeof text, format, m_TableItem.iRoomCode, m_TableItem.iGamesTotal);
    } else {
        CopyBounded(text, static_cast<int>(sizeof text), format);
    }
    char url[640];
    RoomInviteUrl(url, static_cast<int>(sizeof url), m_TableItem.iRoomCode);
    // A null device or one of another class turns into null here, and the invitation is then not
    // shared.
    if (OsApiBase* device = dynamic_cast<OsApiBase*>(GameSceneBase::shareOsApiBase())) {
        device->GameShare(2, "EMPTY", YULKTS_GameText::GetText(kTextInviteTitle), text, url,
                          QuamLogicLayer::m_LobbyInfo.szWxAppID, "", nullptr, 0, "");
    }
}

void SRGameView::OnAutoChangeTable(float) {
    // The type is tested again when the timer fires; only a coin room lets a player change table.
    // The own change-of-table notice later clears the seats and asks for a new one.
    if (m_iGameType == 0) SendLeaveTableReq(2);
}

// --- dispatch ---------------------------------------------------------------------------------

void SRGameView::CallBackHandleMainSocketNetMsg(char* message, int length) {
    // The head alone takes 12 bytes, so a shorter message has no id that can be relied on. Each
    // record's own length is checked later by its parser.
    if (!message || length < 12) return;
    // The id sits in bytes 4 and 5, low byte first: 0x1C 0xA0 gives 0xA01C. Without the casts a
    // byte such as 0xA0 could be read as a negative char and fill the upper bits.
    const unsigned short id = static_cast<unsigned short>(static_cast<unsigned char>(message[4]) |
                                                          static_cast<unsigned char>(message[5]) << 8);
    switch (id) {
        case TABLE_MSG_GAME_INFO_RES: HandleGameInfoRes(message, length); break;
        case TABLE_MSG_CLIENT_PLAYER_INFO: HandleClientPlayerInfo(message, length); break;
        case TABLE_MSG_PLAYER_LEAVE_TABLE_NOTICE: HandlePlayerLeaveTableNotice(message, length); break;
        case TABLE_MSG_PLAYER_READY_NOTICE: HandlePlayerReadyNotice(message, length); break;
        case CARD_MSG_GAME_AGAIN_LOGIN_RES: HandleGameAgainLoginRes(message, length); break;
        case TABLE_MSG_GAME_SIT_DOWN_RES: HandleGameSitDownRes(message, length); break;
        case CARD_MSG_DEAL_CARDS_SERVER: HandleDealCardsServer(message, length); break;
        // Listed so that this notice is dropped quietly and does not reach the log line of the
        // default case.
        case CARD_MSG_LAND_OWNER_NOTICE: break;
        case CARD_MSG_POINT_DEMAND_SERVER: HandlePointDemandServer(message, length); break;
        case CARD_MSG_POINT_DEMAND_NOTICE: HandlePointDemandNotice(message, length); break;
        case CARD_MSG_REPORT_CARD_SERVER: HandleReportCardServer(message, length); break;
        case CARD_MSG_REPORT_CARD_NOTICE: HandleReportCardNotice(message, length); break;
        case CARD_MSG_SHOW_CARD_SERVER: HandleShowCardServer(message, length); break;
        case CARD_MSG_SHOW_CARD_NOTICE: HandleShowCardNotice(message, length); break;
        case CARD_MSG_SEND_CARDS_SERVER: HandleSendCardsServer(message, length); break;
        case CARD_MSG_SEND_CARDS_NOTICE: HandleSendCardsNotice(message, length); break;
        case CARD_MSG_PLAY_CARD_NOTICE: HandlePlayCardNotice(message, length); break;
        case TABLE_MSG_GAME_RESULT_SERVER: HandleGameResultServer(message, length); break;
        case CARD_MSG_TEAMMATE_CARDS: HandleTeammateCards(message, length); break;
        case TABLE_MSG_DISSOLVE_ROOM_NOTICE: HandleDissolveRoomNotice(message, length); break;
        case TABLE_MSG_CLIENT_ALL_GAME_END: HandleClientAllGameEnd(message, length); break;
        case CARD_MSG_CL_USED_ROOM_CARD: HandleClUsedRoomCard(message, length); break;
        case CARD_MSG_CL_FRIEND_GAME_LOG: HandleClFriendGameLog(message, length); break;
        case CARD_MSG_CL_FRIEND_ONE_GAME_LOG: HandleClFriendOneGameLog(message, length); break;
        case CARD_MSG_GAME_URGE_CARD: HandleGameUrgeCard(message, length); break;
        case CARD_MSG_PLAYER_VOICE_DATE: HandlePlayerVoiceDate(message, length); break;
        default: engine::log("SRGameView::CallBackHandleMainSocketNetMsg id[0x%04X] not handled", id); break;
    }
}

void SRGameView::CallBackAuthenResOK() { engine::log("SRGameView::CallBackAuthenResOK"); }

// --- entering a room ------------------------------------------------------------------------

void SRGameView::HandleGameInfoRes(char* message, int length) {
    GameInfoRes info;
    if (!ParseTableMsg(message, length, &info)) return;
    m_iGameType = info.iGameType;
    if (m_pBottomUI) m_pBottomUI->SetMoneyIcon(m_iGameType);
    // A coin room has no code and no create step, so any seat is asked for at once. Location and
    // room creation below belong to room-card rooms.
    if (m_iGameType != 1) {
        SendSitReq(0);
        return;
    }
    SendGPSInfoReq();
    if (QuamRoomListLayer::m_iIfCreateRoom > 0) {
        CreateRoomReq create;
        create.iCreateFlag = QuamRoomListLayer::m_iIfCreateRoom;
        create.iClubID = QuamRoomListLayer::m_iCreatClubID;
        SendTableMsg(create);
        // The lobby's create order is used up here; left standing, another game info message would
        // create a second room instead of sitting down.
        QuamRoomListLayer::m_iIfCreateRoom = 0;
        QuamRoomListLayer::m_iCreatClubID = 0;
    } else {
        SendSitReq(QuamRoomListLayer::m_iRoomCode);
    }
}

void SRGameView::HandleGameSitDownRes(char* message, int length) {
    GameSitDownRes sit;
    if (!ParseTableMsg(message, length, &sit)) return;
    if (sit.cResult != 0) {
        engine::log("SRGameView::HandleGameSitDownRes result[%d] ignored", sit.cResult);
        return;
    }
    // The player is reported ready as soon as the seat is granted; no button press is needed for
    // the first hand.
    SendReadyReq();
    m_TableItem.iRoomCode = sit.iRoomCode;
    m_TableItem.iGamesLeft = sit.iGameNum;
    m_TableItem.iGamesTotal = sit.iGameNum;
    m_TableItem.iClubID = sit.iClubID;
    // Must be set before SetTablePlayerPos below, which places the other players relative to it.
    m_iSelfSeatNum = sit.cSeatNum;
    if (m_iGameType != 1) {
        if (m_pTopUI) m_pTopUI->SetBasePoint(0);
    } else {
        if (m_pTopUI) {
            m_pTopUI->SetTableID(sit.iRoomCode);
            m_pTopUI->SetPlayNum(m_TableItem.iGamesTotal, m_TableItem.iGamesLeft);
        }
        ShowInvite(true);
        m_TableItem.iGameState = TABLE_PHASE_WAITING;
    }
    // Players whose records came before the own seat was known take their places now.
    PlayerNodeDef* before[kSeats];
    std::copy(std::begin(m_pPosNode), std::end(m_pPosNode), before);
    SetTablePlayerPos();
    for (int pos = 0; pos < kSeats; ++pos) {
        // Comparing with the pointers from before limits the join step to newly filled positions,
        // so players already shown are not set up twice.
        if (m_pPosNode[pos] && m_pPosNode[pos] != before[pos]) CallBackPlayerJoinTable(pos);
    }
}

// Stores one player's record and brings the screen in line with it. The same message serves for a
// new player, an update and a move to another seat, including the own one, which turns the whole
// table.
void SRGameView::HandleClientPlayerInfo(char* message, int length) {
    ClientPlayerInfo info;
    if (!ParseTableMsg(message, length, &info)) return;
    const bool own = info.iUserID == m_GlobalInfo.iUserID;
    if (own) m_iSelfSeatNum = info.cSeatNum;
    // Must stop here: the seat is used as an array index below, and -1 would lie outside it.
    if (info.cSeatNum < 0) {
        engine::log("SRGameView::HandleClientPlayerInfo user[%d] not seated", info.iUserID);
        return;
    }
    // A user seen at another seat before leaves that one.
    for (PlayerNodeDef& node : m_PlayerNode) {
        if (node.iUserID == info.iUserID && node.cSeatNum != info.cSeatNum) node.ResetNode();
    }
    FillPlayerNode(m_PlayerNode[info.cSeatNum], info);
    int filled = 0;
    for (const PlayerNodeDef& node : m_PlayerNode) filled += node.IsSeated();
    if (filled > 1) GameLogicLayer::shareGameLogicLayer()->RecordGameState(1, 6, 0);
    PlayerNodeDef* before[kSeats];
    std::copy(std::begin(m_pPosNode), std::end(m_pPosNode), before);
    SetTablePlayerPos();
    for (int pos = 0; pos < kSeats; ++pos) {
        // All leave steps run before any join step. When the own seat changes, several players
        // swap positions, and a late leave would take away widgets that a join had just added.
        if (before[pos] && before[pos] != m_pPosNode[pos]) CallBackPlayerLeaveTable(pos);
    }
    for (int pos = 0; pos < kSeats; ++pos) {
        PlayerNodeDef* node = m_pPosNode[pos];
        // The pointer alone is not enough: a new player on the same seat uses the same record, so
        // the pointer stays equal and only the user id shows that this position needs a refresh.
        if (node && (node->iUserID == info.iUserID || node != before[pos])) CallBackPlayerJoinTable(pos);
    }
}

void SRGameView::HandlePlayerReadyNotice(char* message, int length) {
    PlayerReadyNotice ready;
    if (!ParseTableMsg(message, length, &ready)) return;
    const int pos = PosOfSeat("HandlePlayerReadyNotice", ready.cSeatNum);
    if (pos < 0) return;
    m_pPosNode[pos]->cReady = 1;
    if (m_pPlayerGameInfo[pos]) m_pPlayerGameInfo[pos]->ShowReady(true, PT::g_ptReady[pos]);
    // Only the own readiness in a coin room goes on from here. If nobody else is placed yet, a
    // timer starts that asks for another table; the next player to join stops it.
    if (m_iGameType != 0 || pos != kSelfPos) return;
    int filled = 0;
    for (PlayerNodeDef* node : m_pPosNode) filled += node != nullptr;
    if (filled <= 1) {
        unschedule(engine::scheduleSelector(&SRGameView::OnAutoChangeTable));
        scheduleOnce(engine::scheduleSelector(&SRGameView::OnAutoChangeTable), kAutoChangeTableWait);
    }
}

void SRGameView::HandlePlayerLeaveTableNotice(char* message, int length) {
    PlayerLeaveTableNotice notice;
    if (!ParseTableMsg(message, length, &notice)) return;
    const bool own = notice.iUserID == m_GlobalInfo.iUserID;
    const int pos = PosOfUser(notice.iUserID);
    switch (notice.iKind) {
        case LEAVE_BACK_ONLINE:
            if (!own) CallBackOtherPlayerLoginAgain(pos);
            return;
        case LEAVE_LEFT:
            if (!own) ClearSeat(pos);
            return;
        case LEAVE_OFFLINE:
            if (!own) CallBackOtherPlayerDisconnect(pos);
            return;
        case LEAVE_CHANGE_TABLE:
            if (!own) {
                ClearSeat(pos);
                return;
            }
            // The own user changes table: the others' widgets are cleared, all records emptied,
            // and only then a seat is requested, so that no old player is mixed with the new
            // table's.
            for (int seat = 0; seat < kSeats; ++seat) CallBackPlayerLeaveTable(seat);
            ResetAllPlayerNode();
            SendSitReq(0);
            return;
        case LEAVE_REMOVED: {
            if (!own) {
                ClearSeat(pos);
                return;
            }
            // The owner of a room goes straight back to the lobby; other players first see a box
            // saying they were removed. The flag is read before the connections are closed.
            const bool quiet = m_pPosNode[kSelfPos] && m_pPosNode[kSelfPos]->cRoomOwner == 1;
            CloseAllSocketConnect(false);
            if (quiet) {
                QuitGameToLobby(nullptr);
            } else {
                GameMsgBox::shareMessageBox()->ShowMessage(YULKTS_GameText::GetText(kTextRemoved), MSG_BOX_CONFIRM, this,
                                                           engine::menuSelector(&GameViewBase::QuitGameToLobby));
            }
            return;
        }
        case LEAVE_ROOM_CLOSED:
            if (!own) {
                ClearSeat(pos);
            } else if (!(m_pResultLayer && m_pResultLayer->getParent())) {
                QuitGameToLobby(nullptr);
            }
            return;
        default: engine::log("SRGameView::HandlePlayerLeaveTableNotice kind[%d] ignored", notice.iKind); return;
    }
}

void SRGameView::HandleDissolveRoomNotice(char* message, int length) {
    DissolveRoomNotice notice;
    if (!ParseTableMsg(message, length, &notice) || !m_pJieSanLayer) return;
    const int pos = PosOfSeat("HandleDissolveRoomNotice", notice.cSeatNum);
    if (pos < 0) return;
    const bool shown = m_pJieSanLayer->IsShown();
    // Kind 1 opens the vote only when none is shown, so a repeated request does not restart the
    // countdown; answers of kind 2 and 3 count only while the panel is up.
    if (notice.iKind == 1 && !shown) {
        AddToView(m_pJieSanLayer, Z_DIALOG);
        m_pJieSanLayer->SetJSReqPlayer(pos, kVoteSeconds);
    } else if (notice.iKind == 2 && shown) {
        m_pJieSanLayer->SetAgreePos(pos);
    } else if (notice.iKind == 3 && shown) {
        m_pJieSanLayer->SetNoAgreePos(pos);
    }
}

void SRGameView::HandleClUsedRoomCard(char* message, int length) {
    ClUsedRoomCard notice;
    if (ParseTableMsg(message, length, &notice)) UpdateLogicMoney(2, notice.iRoomCard);
}

void SRGameView::HandleGameUrgeCard(char* message, int length) {
    GameUrgeCardNotice notice;
    if (!ParseTableMsg(message, length, &notice)) return;
    const int from = PosOfSeat("HandleGameUrgeCard", notice.cSeatNum);
    if (from < 0) return;
    if (notice.cValue <= 3) {
        if (m_pTalkTip) m_pTalkTip->Talk(from, VoiceOf(from), notice.cValue);
        return;
    }
    const int item = notice.cValue % 10;
    // Undoes the sum made in SendExpression: 42 gives item 2 and seat 42 / 10 - 1 = 3. Values 4 to
    // 9 give seat -1, which no placed player has, so they are refused below along with an item
    // thrown at oneself.
    const int to = GetTablePosByTableNumExtra(notice.cValue / 10 - 1);
    if (item < 1 || item > 4 || to < 0 || to == from) {
        engine::log("SRGameView::HandleGameUrgeCard value[%d] from[%d] ignored", notice.cValue, from);
        return;
    }
    // Each item flies between the seat panels, moved off the panel towards the table.
    static const engine::Point kOffsets[kSeats] = {{0, 120}, {-20, 0}, {100, 110}, {-150, 80}};
    // The offsets are indexed by screen position, like the panel points, so sender and target each
    // use their own.
    const engine::Point start = PT::g_ptOtherPlayerInfoBG[from] + kOffsets[from];
    const engine::Point end = PT::g_ptOtherPlayerInfoBG[to] + kOffsets[to];
    ZorvGameLayer* effect = nullptr;
    if (item == 1) {
        YULKQP_AniFaceFlower* flower = YULKQP_AniFaceFlower::create();
        flower->ShowFaceFlower(start, end);
        effect = flower;
    } else if (item == 2) {
        YULKQP_AniFaceEgg* egg = YULKQP_AniFaceEgg::create();
        egg->ShowFaceEgg(start, end);
        effect = egg;
    } else if (item == 3) {
        YULKQP_AniFaceMoney* money = YULKQP_AniFaceMoney::create();
        money->ShowFaceMoney(start, end);
        effect = money;
    } else {
        YULKQP_AniFaceClap* clap = YULKQP_AniFaceClap::create();
        clap->ShowFaceClap(start, end);
        effect = clap;
    }
    addChild(effect, Z_THROWN_ITEM);
}

void SRGameView::HandlePlayerVoiceDate(char* message, int length) {
    PlayerVoiceDate voice;
    if (!ParseTableMsg(message, length, &voice)) return;
    const int pos = PosOfSeat("HandlePlayerVoiceDate", voice.iSeatNum);
    engine::log("SRGameView::HandlePlayerVoiceDate pos[%d] len[%d]", pos, length);
    // A download starts only while both the view and its voice layer are on stage; a message that
    // comes during entry or exit is dropped.
    if (pos < 0 || !isRunning() || !m_pVoiceLayer || !m_pVoiceLayer->isRunning()) return;
    m_pVoiceLayer->StarDownloadFile(pos, voice.szFileID);
}

// --- kick-out and errors --------------------------------------------------------------------

void SRGameView::ShowKickBox(const char* text, MessageBoxType type, engine::MenuSelector confirm, float delay) {
    GameMsgBox* box = GameMsgBox::shareMessageBox();
    if (isRunning()) {
        box->ShowMessage(text, type, this, confirm, confirm, delay);
        return;
    }
    RoomListLayer* roomList = RoomListLayer::shareRoomListLayer(nullptr);
    // The view is not on stage, so the room list gets the box. A selector of this class would not
    // fit that target, so any confirm action is replaced by the room list's own exit; no action
    // stays no action.
    const engine::MenuSelector quit = confirm ? engine::menuSelector(&RoomListLayer::QuitInner) : nullptr;
    box->ShowMessage(text, type, roomList, quit, quit, delay);
}

void SRGameView::CallBackKickOutServerNotice(int code, CommonClientRes* notice) {
    const bool shown = isRunning();
    const engine::MenuSelector toLobby = engine::menuSelector(&GameViewBase::QuitGameToLobby);
    if (notice && code == 0) {
        if (shown) LockMainMsg();
        // Every other kind sends the player to the lobby, with a delay of 20 when the table is on
        // screen and 10 when it is not.
        if (notice->iResType == kKickKindKeep) {
            ShowKickBox(notice->szText, MSG_BOX_CONFIRM_COUNTDOWN, nullptr, 0);
        } else {
            ShowKickBox(notice->szText, MSG_BOX_CONFIRM_COUNTDOWN, toLobby, shown ? kKickShownClose : kKickHiddenClose);
        }
        return;
    }
    const int line = code - kCodeBase == 0 ? kTextConnectFailed : code - kCodeBase == 1 ? kTextConnectLost : kTextNetError;
    if (shown) LockMainMsg();
    ShowKickBox(YULKTS_GameText::GetText(line), MSG_BOX_TIP_COUNTDOWN, toLobby, kKickHiddenClose);
}

}  // namespace ns_yulkts_Zuqhimvelo
