/*
 * Runs one three-player table from entering the room to the end of a hand. CallBackLoadingEnd
 * builds the widgets once; after that CallBackHandleMainSocketNetMsg passes each known server
 * message to a handler, which parses it, turns the server seat into a screen position and updates
 * widgets and hand state. The usual course is room info, sitting, players, ready marks, deal,
 * bids, landlord, plays and result. Steps that take time on screen hold the message queue:
 * LockMainMsg stays raised until a later callback or button lowers it, LockMainMsgTimer ends by
 * itself. Own plays take the same path as server plays, marked as local.
 */
#include "ddz/view/SanRenGameView.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "ddz/cards/BaseCard.h"
#include "ddz/cards/SRShowCard.h"
#include "ddz/cards/SanRenDealCard.h"
#include "ddz/cards/SanRenOtherHandCard.h"
#include "ddz/cards/SanRenSelfHandCard.h"
#include "ddz/cards/SendCard.h"
#include "ddz/rules/SanRenJudgeCard.h"
#include "ddz/ui/AniSanRenDouble.h"
#include "ddz/ui/AniSanRenResultEmpty.h"
#include "ddz/ui/AniSanRenSpring.h"
#include "ddz/ui/DDZ_AddWXGZHView.h"
#include "ddz/ui/LobbyTopBull.h"
#include "ddz/ui/OtherPlayerInfo.h"
#include "ddz/ui/PT.h"
#include "ddz/ui/PlayerGameInfo.h"
#include "ddz/ui/SR_GameText.h"
#include "ddz/ui/SanRenBottomUI.h"
#include "ddz/ui/SanRenJieSanLayer.h"
#include "ddz/ui/SanRenResultLayer.h"
#include "ddz/ui/SanRenTopUI.h"
#include "ddz/ui/SanRenUiTools.h"
#include "ddz/ui/TalkTip.h"
#include "ddz/ui/cjddz_AniSuperFallBomb.h"
#include "ddz/ui/kletddz_AniMaskLandlord.h"
#include "ddz/ui/kletddz_AniSingleSpine.h"
#include "ddz/ui/kletddz_JianCeLayer.h"
#include "ddz/voice/KLETDDZ_VoiceTalkLayer.h"
#include "engine/InstantActions.h"
#include "engine/IntervalActions.h"
#include "engine/Log.h"
#include "engine/Sprite.h"
#include "engine/UserDefault.h"
#include "framework/net/GameMsgHead.h"
#include "framework/net/ZorvMutexLock.h"
#include "framework/scene/GameSceneBase.h"
#include "framework/store/BaseGlobal.h"
#include "framework/ui/AniManage.h"
#include "framework/ui/BasePT.h"
#include "framework/ui/GameMsgBox.h"
#include "framework/ui/ZorvButton.h"
#include "lobby/logic/QuamLogicLayer.h"
#include "lobby/rooms/QuamRoomListLayer.h"
#include "widgets/GameSoundDDZ.h"
#include "widgets/PlayerShow.h"

namespace ns_ddz_Zuqhimvelo {

namespace {

// Game text lines of the safety check.
const int kTextCheckTitle = 145;

// Widget places and orders.
const int kZBackground = -100;
// Children with a higher order are drawn over those with a lower one: the figures at -80 stand
// behind the table at -50 and in front of the background at -100.
const int kZTable = -50;
const int kZFigure = -80;
const int kZBottomUI = 1;
const int kZTopUI = 2;
const int kZMarks = 2;
const int kZSelfPanel = 3;
const int kZOtherHand = 3;
const int kZBaseCard = 3;
const int kZSendCard = 4;
const int kZClock = 4;
const int kZSelfMarks = 5;
const int kZVoice = 5;
const int kZPanel = 6;
const int kZButtons = 10;
const int kZDeal = 50;
const int kZTalkTip = 101;
const int kZBullUI = 104;
const float kBaseCardScale = 1.3f;
const float kDealScale = 0.85f;
const engine::Point kDealPos(156, 20);
const float kArrowBob = 6.0f;
const float kArrowBobTime = 0.5f;

// Picture names of the table (sheet "kletddz_btn_res.plist" for the buttons and the arrow).
const char* const kBackgroundFile = "kletddz_yx_bg.jpg";
const char* const kTableFile = "kletddz_yx_zhuozi.png";
const char* const kSeatMaskFile = "kletddz_yx_rwzhezhao.png";
const char* const kInviteFrame = "kletddz_btn_yaoqing.png";
const char* const kSetFrame = "kletddz_btn_shezhi.png";
const char* const kTalkFrame = "kletddz_btn_liaotian.png";
const char* const kArrowFrame = "kletddz_icon_jiantou.png";

// Queue holds, ms.
const unsigned kHoldNoLoginTurn = 1000;
// The offline holds match the seconds HandlePointDemandServer and HandleSendCardsServer put on the
// clock of an offline player: 5 s for a bid, 3 s for a play, 1 s after a rocket. Change them
// together with those numbers.
const unsigned kHoldOfflineBid = 5000;
const unsigned kHoldOfflinePlay = 3000;
const unsigned kHoldOfflineAfterRocket = 1000;
const unsigned kHoldOtherLandOwner = 2000;
const unsigned kHoldHandEmpty = 1000;
const unsigned kHoldLastCard = 1000;
const unsigned kHoldStraight = 1900;
const unsigned kHoldPlane = 1500;

const float kDownBaseCardWait = 2.0f;
const float kBaseCardFlipDelay = 0.2f;
const float kResultDelay = 1.0f;

const char* const kSpineAtlas = "kletddz_paixing_texiao";

// Both ends belong to the range: 21 and 28 lie in 21..28, 29 does not.
bool InRange(int shape, int low, int high) { return shape >= low && shape <= high; }

// The card numbers of a list of wire bytes (at most 20; empty and unknown bytes skipped).
std::vector<int> CardNumsOfBytes(const char* bytes, int count) {
    // A null pointer or a count of 0 gives an empty list, which the play handler takes as a pass.
    std::vector<int> cards;
    for (int i = 0; bytes && i < count && i < kMaxPlayCards; ++i) {
        // A negative number marks a byte that stands for no card. It is left out, so the list can
        // be shorter than count.
        const int number = SanRenJudgeCard::MakeCharToCardNum(bytes[i]);
        if (number >= 0) cards.push_back(number);
    }
    return cards;
}

// Metres between two players, truncated; -1 (not known) when the coordinates from the server
// give no distance an int can hold (not a number, or beyond any place on the globe).
int DistanceMetres(const PlayerNodeDef& a, const PlayerNodeDef& b) {
    const double metres = BaseGlobal::GetDistance(a.fLongitude, a.fLatitude, b.fLongitude, b.fLatitude) * 1000;
    // The test is written as a negation because comparisons with a NaN are false: this way a NaN
    // ends in -1, while "metres < 0 || metres >= 1e9" would let it through to the cast. The limit
    // of 1e9 stays below the largest 32-bit int, so the cast cannot overflow.
    if (!(metres >= 0 && metres < 1e9)) return -1;
    return static_cast<int>(metres);
}

// An empty list is not judged and gives the default shape, so callers may ask about the last play
// before anyone has played.
CardShape ShapeOf(const std::vector<int>& cards) {
    CardShape shape;
    if (!cards.empty()) SanRenJudgeCard::JudgeCardShape(cards, &shape);
    return shape;
}

}  // namespace

// --- construction ------------------------------------------------------------------------

SanRenGameView::SanRenGameView(GameSceneBase* scene, ZorvLoadingBase* loading, int kind)
    : SRGameView(scene, loading, kind), m_pMutexLock(std::make_unique<ZorvMutexLock>()) {
    m_mapPlayerNode.clear();
    std::memset(m_szLastResult, 0, sizeof m_szLastResult);
    // While the base constructor runs, a virtual call does not reach this class, so the derived
    // state has to be cleared here.
    ClearTableState();
}

// Defined in this file because deleting through the unique_ptr needs ZorvMutexLock as a complete
// type.
SanRenGameView::~SanRenGameView() = default;

// Resets what belongs to a single hand and leaves the room number, the game counters and the seats
// alone. It runs before each deal and on continue through ResetGameTableInfo, and as part of
// ClearTableState.
void SanRenGameView::ClearHandState() {
    m_iHighestPoint = 0;
    m_iBasePoint = 0;
    // The multiplier starts at 1 because it only grows by doubling; a start of 0 would stay 0.
    m_iMultiple = 1;
    m_iLandOwnerPos = -1;
    m_iLastSendPos = -1;
    m_vcLastSendCards.clear();
    m_iBombCount = 0;
    m_bRocketPlayed = false;
    m_vcBaseCards.clear();
    // -1 means no bid yet. It must differ from 0, which HandlePointDemandNotice counts as a bid
    // already made.
    for (int& point : m_iPointOfPos) point = -1;
    // A reward notice that was kept but not shown by now is dropped with the hand it came in.
    m_bActiveMoneyPending = false;
    m_bYBInfoPending = false;
}

// Adds the room's values to the hand reset, so nothing of an earlier room, such as its number or
// its games left, shows at the next table.
void SanRenGameView::ClearTableState() {
    ClearHandState();
    m_iTablePhase = TABLE_PHASE_NONE;
    m_bRoomStarted = false;
    m_iScoreCap = 0;
    m_iRoomID = 0;
    m_iTotalGames = 0;
    m_iGamesLeft = 0;
    m_iClubID = 0;
    std::memset(m_szActiveMoney, 0, sizeof m_szActiveMoney);
    std::memset(m_szYBInfo, 0, sizeof m_szYBInfo);
    m_bRoomEnded = false;
    m_bNetTestDone = false;
}

// The cast holds because BuildSeatWidgets puts a SanRenSelfHandCard, and no other kind of hand, in
// this slot. An empty slot gives null, so callers that use the result untested need the table to
// be built.
SanRenSelfHandCard* SanRenGameView::SelfHand() const { return static_cast<SanRenSelfHandCard*>(m_pHandCard[kSelfPos].get()); }

const char* SanRenGameView::PhaseName(int phase) {
    switch (phase) {
        case TABLE_PHASE_PLAYING:
            return "playing";
        case TABLE_PHASE_WAITING:
            return "waiting";
        case TABLE_PHASE_RESULT:
            return "result";
        case TABLE_PHASE_ROOM_END:
            return "room end";
        default:
            return "none";
    }
}

// --- loading end: the table's widgets ----------------------------------------------------

void SanRenGameView::CallBackLoadingEnd() {
    if (m_pTopUI) return;  // built already (a loading layer ends after the stage was entered)
    // The earlier voice style is kept before it is overwritten with 0. The return above also
    // protects it: a second pass would save the 0 in its place.
    m_iSavedVoiceStyle = m_GlobalInfo.iVoiceStyle;
    m_GlobalInfo.iVoiceStyle = 0;
    BuildTableWidgets();
}

// The order matters in two places. m_pTopUI marks the table as built for CallBackLoadingEnd, and
// the seat hands and the base card must exist before the deal card and the clock, which are handed
// pointers to them.
void SanRenGameView::BuildTableWidgets() {
    const float width = static_cast<float>(BasePT::g_iWindowWidth);
    const float height = static_cast<float>(BasePT::g_iWindowHeight);
    const engine::Point centre(width / 2, height / 2);

    m_pBackground = FileSprite(kBackgroundFile);
    m_pBackground->setPosition(centre);
    addChild(m_pBackground, kZBackground);
    m_pTable = FileSprite(kTableFile);
    m_pTable->setPosition(centre + PT::g_ptBgTable);
    addChild(m_pTable, kZTable);

    m_pTopUI = engine::adoptRef(new SanRenTopUI());
    addChild(m_pTopUI, kZTopUI);
    m_pBottomUI = engine::adoptRef(new SanRenBottomUI(this));
    addChild(m_pBottomUI, kZBottomUI);
    m_pTalkTip = engine::adoptRef(new TalkTip());
    addChild(m_pTalkTip, kZTalkTip);
    m_pBullUI = engine::adoptRef(new LobbyTopBull());
    m_pBullUI->setPosition(PT::g_ptGameBullUI + engine::Point(width / 2, height));
    addChild(m_pBullUI, kZBullUI);

    for (int pos = 0; pos < kSeatSlots; ++pos) BuildSeatWidgets(pos);
    m_pBaseCard = engine::adoptRef(new BaseCard());
    m_pBaseCard->setPosition(width * 0.5f, height * 0.83f);
    m_pBaseCard->setScale(kBaseCardScale);
    addChild(m_pBaseCard, kZBaseCard);
    // Only the hands of positions 0 to 2 are dealt to. These are plain pointers, so replacing a
    // hand widget later would also need a new deal card.
    SpriteCardManage* const seatRows[SanRenDealCard::kSeatRows] = {m_pHandCard[0], m_pHandCard[1], m_pHandCard[2]};
    m_pDealCard = engine::adoptRef(new SanRenDealCard(this, seatRows, m_pBaseCard));
    m_pGameClock = engine::adoptRef(new GameClock(m_pHandCard[kSelfPos]));
    addChild(m_pGameClock, kZClock);
    // The show card, the result layer and the dissolve layer are created ahead but not added to
    // the view. ShowHandResult, for one, adds the result layer when a hand ends.
    m_pShowCard = engine::adoptRef(new SRShowCard());
    m_pResultLayer = engine::adoptRef(new SanRenResultLayer(this));
    m_pJieSanLayer = engine::adoptRef(new SanRenJieSanLayer(this));
    BuildButtons();

    // The masks touch the left and right window edges. With a mask 200 wide in a window 1280 wide
    // the centres lie at x = 100 and x = 1180. They stay hidden until CallBackPlayerJoinTable
    // seats a player on that side.
    for (int side = 0; side < 2; ++side) {
        engine::Sprite* mask = FileSprite(kSeatMaskFile);
        const float half = mask->getContentSize().width / 2;
        mask->setPosition(side == 0 ? half : width - half, m_pTable->getContentSize().height / 2);
        mask->setVisible(false);
        addChild(mask);
        m_pSeatMask[side] = mask;
    }
}

// Makes the widgets of one position. Position 3 gets its set too, although no player is shown
// there, so loops over kSeatSlots may cast each hand except the own one to SanRenOtherHandCard.
void SanRenGameView::BuildSeatWidgets(int pos) {
    m_pPlayerShow[pos] = engine::adoptRef(new PlayerShow(pos));
    m_pPlayerGameInfo[pos] = engine::adoptRef(new PlayerGameInfo(pos));
    m_pOtherPlayerInfo[pos] = engine::adoptRef(new OtherPlayerInfo(pos, this));
    m_pSendCard[pos] = engine::adoptRef(new SendCard(pos, PT::g_ptSRSendCard[pos], PT::g_fSendCardScale));
    if (pos != kSelfPos) {
        // The widgets of the other positions are made but not yet added; CallBackPlayerJoinTable
        // puts them on the view when a player takes the seat.
        m_pHandCard[pos] = engine::adoptRef(new SanRenOtherHandCard(pos, this));
        return;
    }
    m_pHandCard[pos] = engine::adoptRef(new SanRenSelfHandCard(this));
    // The own figure by the player's sex: 1 or 3, else 0 or 2, each with equal chance.
    const int figure = (QuamLogicLayer::m_UserInfo.iSex != 0 ? 1 : 0) + 2 * (std::rand() % 2);
    m_pPlayerShow[pos]->IniImage(figure, PT::g_ptSRPlayerHead[pos], PT::g_fSRPlayerHeadScale[pos]);
    addChild(m_pPlayerShow[pos], kZFigure);
    addChild(m_pPlayerGameInfo[pos], kZSelfMarks);
    addChild(m_pOtherPlayerInfo[pos], kZSelfPanel);
    addChild(m_pSendCard[pos], kZSendCard);
    addChild(m_pHandCard[pos], Z_SELF_HAND);
}

void SanRenGameView::BuildButtons() {
    const float width = static_cast<float>(BasePT::g_iWindowWidth);
    const float height = static_cast<float>(BasePT::g_iWindowHeight);
    // A missing picture is logged and gives null instead of stopping the build, which is why the
    // code that shows or hides these buttons tests them first.
    auto make = [this](const char* frame, engine::MenuSelector handler, const engine::Point& at, bool shown) {
        ZorvButton* button = ZorvButton::create(frame, nullptr, nullptr, nullptr, this, handler);
        if (!button) {
            engine::log("SanRenGameView: button picture [%s] missing", frame);
            // The cast gives both returns the same type; a plain nullptr would make the lambda's
            // return type ambiguous and fail to compile.
            return static_cast<ZorvButton*>(nullptr);
        }
        button->setPosition(at);
        button->setVisible(shown);
        addChild(button, kZButtons);
        return button;
    };
    m_pBtnInvite = make(kInviteFrame, engine::menuSelector(&SanRenGameView::OnBtnYQFriend),
                        engine::Point(width / 2, height / 2 - 150), false);
    m_pBtnSet = make(kSetFrame, engine::menuSelector(&SRGameView::OnBtnSet), engine::Point(width - 40, height - 40), true);
    m_pBtnTalk =
        make(kTalkFrame, engine::menuSelector(&SRGameView::OnBtnTalk), engine::Point(width - 150, 256), false);
    m_pInviteArrow = FrameSprite(kArrowFrame);
    m_pInviteArrow->setPosition(width / 2, height / 2 - 50);
    m_pInviteArrow->setVisible(false);
    // The two moves cancel out: 6 units down in 0.5 s, then 6 up in 0.5 s. The arrow therefore
    // bobs once a second without drifting from its place.
    m_pInviteArrow->runAction(engine::RepeatForever::create(
        engine::Sequence::create(engine::MoveBy::create(kArrowBobTime, engine::Point(0, -kArrowBob)),
                                 engine::MoveBy::create(kArrowBobTime, engine::Point(0, kArrowBob)))));
    addChild(m_pInviteArrow, kZButtons);
}

// Drops the widgets this class adds to the table. Those in the base class slots, such as the seat
// widgets, the clock and the result layer, are left to ReleaseBaseWidgets.
void SanRenGameView::ReleaseTableWidgets() {
    DropWidget(m_pBackground);
    DropWidget(m_pTable);
    DropWidget(m_pTopUI);
    DropWidget(m_pBottomUI);
    DropWidget(m_pBullUI);
    DropWidget(m_pDealCard);
    DropWidget(m_pBaseCard);
    DropWidget(m_pShowCard);
    DropWidget(m_pJieSanLayer);
    DropWidget(m_pBtnInvite);
    DropWidget(m_pInviteArrow);
}

void SanRenGameView::ShowInvite(bool show) {
    if (m_pBtnInvite) m_pBtnInvite->setVisible(show);
    if (m_pInviteArrow) m_pInviteArrow->setVisible(show);
}

// Showing the button also enables it. Sending a quick phrase disables it for 10 s, and a new deal
// should not start with that wait still running.
void SanRenGameView::ShowQuickTalk(bool show) {
    if (!m_pBtnTalk) return;
    m_pBtnTalk->setVisible(show);
    if (show) m_pBtnTalk->SetButtonEnabled(true);
}

// Joins the voice room once per table; later calls find the layer and return. m_iRoomID must
// already be set, because it becomes part of the voice room's number.
void SanRenGameView::StartVoiceLayer() {
    if (m_pVoiceLayer) return;
    const int gameId = m_pGameScene ? m_pGameScene->m_stUserLoginData.iGameID : m_GlobalInfo.iGameID;
    // The two numbers are written one after the other: game 12 and room 345678 give "12345678".
    // Two 32-bit ints take at most 22 characters with their signs, so 32 bytes are enough.
    char number[32];
    std::snprintf(number, sizeof number, "%d%d", gameId, m_iRoomID);
    m_pVoiceLayer = engine::adoptRef(new KLETDDZ_VoiceTalkLayer(this));
    m_pVoiceLayer->initGameRoomNum(number);
    addChild(m_pVoiceLayer, kZVoice);
}

void SanRenGameView::ShowRoomTopInfo() {
    if (!m_pTopUI) return;
    m_pTopUI->SetTableID(m_iRoomID);
    m_pTopUI->SetPlayNum(m_iTotalGames, m_iGamesLeft);
}

// --- dispatch ---------------------------------------------------------------------------

void SanRenGameView::CallBackHandleMainSocketNetMsg(char* message, int length) {
    // This reader only takes the message id. The handlers get the whole message again and do their
    // own length and range checks through ParseTableMsg; an unlisted id is ignored.
    ByteReader reader(message, length);
    switch (ReadGameMsgId(reader)) {
        case TABLE_MSG_GAME_INFO_RES:
            HandleGameInfoRes(message, length);
            break;
        case TABLE_MSG_CLIENT_PLAYER_INFO:
            HandleClientPlayerInfo(message, length);
            break;
        case TABLE_MSG_PLAYER_LEAVE_TABLE_NOTICE:
            HandlePlayerLeaveTableNotice(message, length);
            break;
        case TABLE_MSG_PLAYER_READY_NOTICE:
            HandleGamePlayerReadyNotice(message, length);
            break;
        case CARD_MSG_GAME_AGAIN_LOGIN_RES:
            HandleGameAgainLoginRes(message, length);
            break;
        case TABLE_MSG_GAME_SIT_DOWN_RES:
            HandleGameSitDownRes(message, length);
            break;
        case CARD_MSG_DEAL_CARDS_SERVER:
            HandleDealCardsServer(message, length);
            break;
        case CARD_MSG_LAND_OWNER_NOTICE:
            HandleLandOwnerNotice(message, length);
            break;
        case CARD_MSG_POINT_DEMAND_SERVER:
            HandlePointDemandServer(message, length);
            break;
        case CARD_MSG_POINT_DEMAND_NOTICE:
            HandlePointDemandNotice(message, length);
            break;
        case CARD_MSG_SEND_CARDS_SERVER:
            HandleSendCardsServer(message, length);
            break;
        case CARD_MSG_SEND_CARDS_NOTICE:
            // The false marks the play as coming from the server. Plays of the own seat are then
            // skipped, since OnLocalSelfSendCards has already shown them.
            HandleSendCardsNotice(message, length, false);
            break;
        case TABLE_MSG_GAME_RESULT_SERVER:
            HandleGameResultServer(message, length);
            break;
        case TABLE_MSG_DISSOLVE_ROOM_NOTICE:
            HandleDissolveRoomNotice(message, length);
            break;
        case TABLE_MSG_CLIENT_ALL_GAME_END:
            HandleClientAllGameEnd(message, length);
            break;
        case CARD_MSG_CL_USED_ROOM_CARD:
            HandleClUsedRoomCard(message, length);
            break;
        case CARD_MSG_GAME_INVITE_TEXT:
            HandleGameInviteTextMsg(message, length);
            break;
        case CARD_MSG_CL_FRIEND_GAME_LOG:
            HandleClFriendGameLog(message, length);
            break;
        case CARD_MSG_CL_FRIEND_ONE_GAME_LOG:
            HandleClFriendOneGameLog(message, length);
            break;
        case CARD_MSG_GAME_URGE_CARD:
            HandleGameUrgrCard(message, length);
            break;
        case CARD_MSG_GAME_USER_SOUND:
            HandleGameUserSound(message, length);
            break;
        default:
            break;
    }
}

void SanRenGameView::CallBackAuthenResOK() { GameMsgBox::shareMessageBox()->CloseDialog(0); }

// --- entering the room ------------------------------------------------------------------

void SanRenGameView::HandleGameInfoRes(char* message, int length) {
    GameInfoRes info;
    if (!ParseTableMsg(message, length, &info)) return;
    m_bNetTestDone = false;
    m_iGameType = info.iGameType;
    if (m_pBottomUI) m_pBottomUI->SetMoneyIcon(m_iGameType);
    // At a coin table the server picks the seat, so the request carries room code 0. Only a
    // room-card room goes on to the location request and the choice between creating and joining.
    if (m_iGameType != 1) {
        SendSitReq(0);
        return;
    }
    SendGPSInfoReq();
    if (QuamRoomListLayer::m_iIfCreateRoom > 0) {
        CreateRoomReq req;
        req.iCreateValue = QuamRoomListLayer::m_iIfCreateRoom;
        // The flag is inverted on the way out: rule type 0 is sent as 1, any other rule type as 0.
        req.iRuleTypeZero = QuamRoomListLayer::m_iCreatRuleType == 0 ? 1 : 0;
        req.iClubID = QuamRoomListLayer::m_iCreatClubID;
        SendTableMsg(req);
        // The wish to create is used up here. If it stayed set, the next room info message would
        // ask for another room instead of joining by room code.
        QuamRoomListLayer::m_iIfCreateRoom = 0;
        QuamRoomListLayer::m_iCreatClubID = 0;
    } else {
        SendSitReq(QuamRoomListLayer::m_iRoomCode);
    }
}

// Rebuilds the map from screen positions to seat records. It starts from an empty map, so while
// the own seat is unknown no position exists and messages that name a seat are ignored.
void SanRenGameView::SetTablePlayerPos() {
    m_mapPlayerNode.clear();
    const int own = m_iSelfSeatNum;
    if (own < 0 || own >= kDdzSeatCount) return;  // the others are placed once the own seat is known
    if (m_PlayerNode[own].IsSeated()) m_mapPlayerNode[kSelfPos] = &m_PlayerNode[own];
    for (int seat = 0; seat < kSeatSlots; ++seat) {
        PlayerNodeDef& node = m_PlayerNode[seat];
        // A record that carries the own user id at a different seat is passed over; otherwise the
        // player would appear a second time as an opponent.
        if (seat == own || !node.IsSeated() || node.iUserID == m_GlobalInfo.iUserID) continue;
        // Turns the table so that the own seat is at position 1, the next seat at 2 and the
        // previous one at 0. With own seat 2, seat 0 gives -1, which becomes 2, and seat 1 gives
        // 0. The seat count is added because the C++ remainder of a negative number is negative or
        // zero.
        const int pos = ((seat - own + 1) % kDdzSeatCount + kDdzSeatCount) % kDdzSeatCount;
        m_mapPlayerNode[pos] = &node;
    }
}

void SanRenGameView::HandleClientPlayerInfo(char* message, int length) {
    ClientPlayerInfo info;
    if (!ParseTableMsg(message, length, &info)) return;
    const bool own = info.iUserID == m_GlobalInfo.iUserID;
    if (own) {
        // The own seat number is stored even when it is -1, because the code that places and
        // scores players treats a negative value as not seated.
        m_iSelfSeatNum = info.cSeatNum;
        if (info.cSeatNum < 0) return;
    } else if (info.cSeatNum < 0) {
        engine::log("HandleClientPlayerInfo: user %d without a seat ignored", info.iUserID);
        return;
    }
    // A copy of the map before the rebuild, needed below to find out which players are newly
    // placed.
    std::map<int, PlayerNodeDef*> placedBefore = m_mapPlayerNode;
    PlayerNodeDef* node = &m_PlayerNode[info.cSeatNum];
    // Must be read before the record is filled, since afterwards it counts as seated in either
    // case.
    const bool wasEmpty = !node->IsSeated();
    SetPlayerInfoToPlayerNode(node, &info);
    SetTablePlayerPos();
    // Walks over a copy, so a join callback that changes the map cannot break the loop. Example: a
    // player at seat 0 arrives while the own seat is unknown, and nothing is shown. When the own
    // record arrives with seat 1, both positions are new and both joins run. A fresh message about
    // a player already placed runs none.
    for (const auto& entry : std::map<int, PlayerNodeDef*>(m_mapPlayerNode)) {
        auto before = placedBefore.find(entry.first);
        const bool placedNow = before == placedBefore.end() || before->second != entry.second;
        // The record of this message when it was empty; others that only now have a place
        // (their player came before the own seat was known).
        if ((entry.second == node && wasEmpty) || (entry.second != node && placedNow)) {
            CallBackPlayerJoinTable(entry.first);
        }
    }
}

void SanRenGameView::CallBackPlayerJoinTable(int pos) {
    PlayerNodeDef* node = GetPlayerNode(pos);
    if (!node || pos < 0 || pos >= kSeatSlots) return;
    if (pos == kSelfPos) {
        if (m_pBottomUI) m_pBottomUI->SetUIInfo(node);
    } else {
        // The two masks are numbered by side, not by position: index 0 belongs to position 0 and
        // index 1 to position 2.
        if (pos == 0 && m_pSeatMask[0]) m_pSeatMask[0]->setVisible(true);
        if (pos == 2 && m_pSeatMask[1]) m_pSeatMask[1]->setVisible(true);
        if (m_pPlayerShow[pos]) m_pPlayerShow[pos]->IniImage(-1, PT::g_ptSRPlayerHead[pos], PT::g_fSRPlayerHeadScale[pos]);
        AddToView(m_pPlayerShow[pos], kZFigure);
        AddToView(m_pPlayerGameInfo[pos], kZMarks);
        AddToView(m_pSendCard[pos], kZSendCard);
        AddToView(m_pOtherPlayerInfo[pos], kZPanel);
        AddToView(m_pHandCard[pos], kZOtherHand);
        // The player may have been ready before this client heard of them. The mark is taken from
        // the record, as no further ready notice need follow.
        if (node->cReady == 1 && m_pPlayerGameInfo[pos]) m_pPlayerGameInfo[pos]->ShowReady(true, PT::g_ptReady[pos]);
        // Someone has joined, so the wait that would move the player to another desk is called
        // off.
        unschedule(engine::scheduleSelector(&SRGameView::PlayerAutoChangeDesk));
        const PlayerNodeDef* self = GetPlayerNode(kSelfPos);
        // A distance is worked out only when both players have a location text. Without the own
        // one it is set to -1, not known.
        if (!self || self->szLocation[0] == '\0') {
            node->iDistance = -1;
        } else if (node->szLocation[0] != '\0') {
            node->iDistance = DistanceMetres(*self, *node);
        }
    }
    if (m_pOtherPlayerInfo[pos]) m_pOtherPlayerInfo[pos]->SetPlayerInfo(node);
}

void SanRenGameView::HandleGameSitDownRes(char* message, int length) {
    GameSitDownRes sit;
    if (!ParseTableMsg(message, length, &sit) || sit.cResult != 0) return;
    // The network test gets its settings from the lobby configuration and starts only after the
    // seat has been granted; a refused request leaves the method above.
    StartNetTest(static_cast<float>(QuamLogicLayer::m_LobbyInfo.iServerConfValue324),
                 QuamLogicLayer::m_LobbyInfo.iServerConfValue328);
    SendReadyReq();
    m_iRoomID = sit.iRoomID;
    m_iTotalGames = sit.iGameNum;
    // Starts equal to the total and is lowered at each deal, so it counts the games still to be
    // dealt.
    m_iGamesLeft = sit.iGameNum;
    m_iScoreCap = sit.iScoreCap;
    m_iClubID = sit.iClubID;
    if (m_iGameType == 1) {
        ShowRoomTopInfo();
        ShowInvite(true);
        // Only in this phase does HandleGamePlayerReadyNotice open the safety check.
        m_iTablePhase = TABLE_PHASE_WAITING;
        // Has to follow the assignment of m_iRoomID, from which the voice room's number is built.
        StartVoiceLayer();
    }
    m_iBasePoint = 0;
    m_iMultiple = 1;
    if (m_pTopUI) {
        m_pTopUI->SetFendDing(m_iScoreCap);
        m_pTopUI->SetBeiShu(m_iMultiple);
    }
}

void SanRenGameView::HandleGamePlayerReadyNotice(char* message, int length) {
    PlayerReadyNotice ready;
    if (!ParseTableMsg(message, length, &ready)) return;
    const int pos = SeatPos("HandleGamePlayerReadyNotice", ready.cSeatNum);
    if (pos < 0) return;
    // The record cannot be null here, because SeatPos only returns positions that are in the map.
    GetPlayerNode(pos)->cReady = 1;
    if (m_pPlayerGameInfo[pos]) m_pPlayerGameInfo[pos]->ShowReady(true, PT::g_ptReady[pos]);
    int readyCount = 0;
    for (const auto& entry : m_mapPlayerNode) readyCount += entry.second->cReady == 1 ? 1 : 0;
    if (m_iGameType == 0) {
        const PlayerNodeDef* self = GetPlayerNode(kSelfPos);
        // At a coin table where nobody else is ready, the desk is changed after 30 s.
        // CallBackPlayerJoinTable cancels this timer when another player sits down.
        if (self && self->cReady == 1 && readyCount <= 1) {
            scheduleOnce(engine::scheduleSelector(&SRGameView::PlayerAutoChangeDesk), kAutoChangeDeskWait);
        }
        return;
    }
    // The check opens once, when three players are ready before the first hand. In later hands the
    // phase is no longer waiting, since OnResultBtnContinue sets it to playing, so ready notices
    // between hands pass without a check.
    if (readyCount < kDdzSeatCount || m_pJianCeLayer || m_iTablePhase != TABLE_PHASE_WAITING) return;
    m_pJianCeLayer = engine::adoptRef(new kletddz_JianCeLayer(this));
    for (int i = 0; i < kletddz_JianCeLayer::kStatusCount; ++i) {
        m_pJianCeLayer->m_strStatus[i] = SR_GameText::GetText(kTextCheckTitle + i);
    }
    addChild(m_pJianCeLayer, Z_RESULT);
    m_pJianCeLayer->open();
    // Keeps the deal and the messages after it in the queue while the check is on screen.
    LockMainMsg();
    ShowInvite(false);
}

// --- bidding ------------------------------------------------------------------------------

void SanRenGameView::HandleDealCardsServer(char* message, int length) {
    DealCardsServer deal;
    if (!ParseTableMsg(message, length, &deal)) return;
    if (m_pAddWXView) m_pAddWXView->OnGameStart();
    // Comes before the new values are stored, because it clears the base point, the multiplier,
    // the bids and the last play.
    ResetGameTableInfo();
    ShowInvite(false);
    DropWidget(m_pJianCeLayer);
    ShowQuickTalk(true);
    if (m_iGameType == 1) {
        m_iTablePhase = TABLE_PHASE_PLAYING;
        m_bRoomStarted = true;
        // Counted at the deal, not at the result: a room of 8 games shows 7 during its first hand
        // and 0 during its last. ShowHandResult recognises the last hand by that 0.
        --m_iGamesLeft;
        ShowRoomTopInfo();
        m_iBasePoint = 0;
        m_iMultiple = 1;
    } else {
        m_iBasePoint = deal.iBasePoint;
    }
    if (m_pBottomUI) {
        m_pBottomUI->ShowBottomSelfInfo(false);
        m_pBottomUI->ShowTableMoney(false);
    }
    for (int pos = 0; pos < kSeatSlots; ++pos) {
        if (pos != kSelfPos) static_cast<SanRenOtherHandCard*>(m_pHandCard[pos].get())->ShowAlert(false);
    }
    // The deal animation takes wire bytes, so the card numbers are converted back. Extra cards are
    // cut off at the size of the array, and places without a card stay 0.
    char cards[SanRenDealCard::kSelfCardCount] = {};
    for (std::size_t i = 0; i < deal.vcCards.size() && i < sizeof cards; ++i) {
        cards[i] = SanRenJudgeCard::MakeCardNumToChar(deal.vcCards[i]);
    }
    // Without a marker card the position is -1 and the byte below is 0. The same -1 results when
    // the marked seat has no player on screen.
    const int markerPos =
        deal.iMarkerCard >= 0 ? GetTablePosByTableNumExtra(deal.cMarkerSeat) : -1;
    const char marker = deal.iMarkerCard >= 0 ? SanRenJudgeCard::MakeCardNumToChar(deal.iMarkerCard) : 0;
    if (m_pDealCard) {
        m_pDealCard->IniDealInfo(cards, 0, marker, markerPos, -1);
        m_pDealCard->setScale(kDealScale);
        m_pDealCard->setPosition(kDealPos);
        AddToView(m_pDealCard, kZDeal);
    }
    if (m_pTopUI) m_pTopUI->SetBasePoint(m_iBasePoint);
    // Bids that arrive during the deal animation wait in the queue; OnDealOK lets them go.
    LockMainMsg();
}

void SanRenGameView::OnDealOK() {
    if (!m_pDealCard || !m_pDealCard->getParent()) return;  // not dealing: nothing holds the queue
    // Taking the card off the view first means that a repeated call returns at the check above, so
    // the hold is lowered once for each deal.
    RemoveFromView(m_pDealCard);
    UnLockMainMsg();
    for (int pos = 0; pos < kSeatSlots; ++pos) {
        if (pos != kSelfPos) static_cast<SanRenOtherHandCard*>(m_pHandCard[pos].get())->ShowAlert(true);
    }
}

// Sets how long the queue waits after a turn has been announced, so the clock of an offline player
// can be seen before the next message replaces it. Call it after ShowTurnClock, because in the
// mode without login the own clock is taken away again here.
void SanRenGameView::HoldForTurn(int pos, bool offline, unsigned offlineHold) {
    if (m_GlobalInfo.iNoLoginMode == 1) {
        // A table without a logged-in user: the own turn waits for nothing, the others 1 s.
        if (pos == kSelfPos) {
            OnResetGameClock();
        } else {
            LockMainMsgTimer(kHoldNoLoginTurn);
        }
    } else if (offline) {
        LockMainMsgTimer(offlineHold);
    }
}

void SanRenGameView::ShowTurnClock(int seconds, int pos, CLOCK_TYPE kind) {
    if (m_pGameClock) m_pGameClock->ShowClock(seconds, pos, kind, PT::g_ptClock[pos]);
}

void SanRenGameView::HandlePointDemandServer(char* message, int length) {
    PointDemandServer turn;
    if (!ParseTableMsg(message, length, &turn)) return;
    const int pos = SeatPos("HandlePointDemandServer", turn.cSeatNum);
    if (pos < 0) return;
    const bool offline = GetPlayerNode(pos)->bOffLine;
    ShowTurnClock(offline ? 5 : 10, pos, CLOCK_TYPE_POINT);
    // The bid buttons are given the highest bid so far, so that they can depend on it.
    if (pos == kSelfPos) SelfHand()->ShowPointBtn(m_iHighestPoint);
    HoldForTurn(pos, offline, kHoldOfflineBid);
}

// Stores and shows one bid. The caller passes speak as false when the seat has already bid in this
// hand, so the voice is not repeated.
void SanRenGameView::ApplyBid(int pos, int points, bool speak) {
    m_iPointOfPos[pos] = points;
    // The highest bid never falls: after a 2, a bid of 0 leaves it at 2.
    m_iHighestPoint = std::max(m_iHighestPoint, points);
    if (PlayerGameInfo* marks = m_pPlayerGameInfo[pos]) {
        // Any mark of an earlier bid is hidden before the new one is shown, so a changed bid
        // replaces it.
        marks->ShowPoint(false, 0, PT::g_ptPlayerInfoBG[pos]);
        marks->ShowPoint(true, points, PT::g_ptPlayerInfoBG[pos]);
    }
    if (m_pOtherPlayerInfo[pos]) m_pOtherPlayerInfo[pos]->SetPlayerInfo(GetPlayerNode(pos));
    if (m_pTopUI) m_pTopUI->SetBasePoint(m_iHighestPoint);
    if (speak) {
        char name[16];
        // The voice clip is named after the number itself: a bid of 2 plays "2".
        std::snprintf(name, sizeof name, "%d", points);
        GameSoundDDZ::shareGameSoundDDZ()->PlayGameSound(m_pPlayerShow[pos] ? m_pPlayerShow[pos]->GetPlayerID() : 0, name);
    }
}

void SanRenGameView::HandlePointDemandNotice(char* message, int length) {
    PointDemandNotice bid;
    if (!ParseTableMsg(message, length, &bid)) return;
    const int pos = SeatPos("HandlePointDemandNotice", bid.cSeatNum);
    if (pos < 0) return;
    OnResetGameClock();
    // Must be read before ApplyBid overwrites the entry. For a second bid from the same seat the
    // panel is reset and the voice stays silent.
    const bool hadBid = m_iPointOfPos[pos] >= 0;
    if (hadBid && m_pOtherPlayerInfo[pos]) m_pOtherPlayerInfo[pos]->ResetPlayerInfo();
    ApplyBid(pos, bid.iPoints, !hadBid);
}

// Only the own hand receives the real cards. An opponent's hand gets the same number of cards with
// the number 0, which keeps its count right for the turn time and for the check that a hand is
// empty.
void SanRenGameView::ShowBaseCardsToHands(int landPos, bool reconnect) {
    SpriteCardManage* hand = m_pHandCard[landPos];
    if (!hand) return;
    for (int card : m_vcBaseCards) {
        if (landPos == kSelfPos) {
            hand->AddCard(card, false, !reconnect, true);
        } else {
            hand->AddCard(0, true, false, true);
        }
    }
}

void SanRenGameView::ApplyLandOwner(int pos, int basePoint, const std::vector<int>& baseCards, bool reconnect) {
    m_iLandOwnerPos = pos;
    // Naming the landlord as the last player makes the first turn a free lead:
    // HandleSendCardsServer then finds no earlier play to beat, and the sound code treats the play
    // as a lead.
    m_iLastSendPos = pos;
    for (int row = 0; row < kSeatSlots; ++row) {
        if (m_pSendCard[row]) m_pSendCard[row]->SetLandFarmerIndex(row == pos);
    }
    m_vcBaseCards = baseCards;
    m_iBasePoint = basePoint;
    SelfHand()->SetLandFarmerIndex(pos == kSelfPos);
    // After a reconnect only the state above is restored. The card flip, the cards added to the
    // hand and the base point display belong to a landlord notice received live.
    if (reconnect) return;
    if (m_pBaseCard && !m_vcBaseCards.empty()) {
        // Places without a card keep -1 when the message holds fewer than three.
        int numbers[3] = {-1, -1, -1};
        for (std::size_t i = 0; i < m_vcBaseCards.size() && i < 3; ++i) numbers[i] = m_vcBaseCards[i];
        m_pBaseCard->ShowBaseCard(numbers, kBaseCardFlipDelay, true);
    }
    ShowBaseCardsToHands(pos, false);
    if (m_pTopUI) m_pTopUI->SetBasePoint(m_iBasePoint);
}

void SanRenGameView::HandleLandOwnerNotice(char* message, int length) {
    LandOwnerNotice land;
    if (!ParseTableMsg(message, length, &land)) return;
    const int pos = SeatPos("HandleLandOwnerNotice", land.cLandOwnerSeat);
    if (pos < 0) return;
    if (m_pAniManage) {
        const engine::Point centre(static_cast<float>(BasePT::g_iWindowWidth) / 2,
                                   static_cast<float>(BasePT::g_iWindowHeight) / 2);
        m_pAniManage->ShowAni(new kletddz_AniMaskLandlord(centre, PT::g_ptSRLandOwner[pos], this), false, true);
    }
    ApplyLandOwner(pos, land.iBasePoint, land.vcBaseCards, false);
    if (pos == kSelfPos) {
        SelfHand()->setShowBaseCard(true);
        // The base cards just taken stay marked in the own hand for 2 s, then DownBaseCardTimer
        // puts them back.
        SelfHand()->m_bSingleTapReset = true;
        scheduleOnce(engine::scheduleSelector(&SanRenGameView::DownBaseCardTimer), kDownBaseCardWait);
    } else {
        // When someone else becomes landlord the queue waits 2 s before the first turn. The own
        // landlord gets no such wait and may begin while the base cards are still raised.
        LockMainMsgTimer(kHoldOtherLandOwner);
    }
    SelfHand()->FreshSpecialCardType(false);
}

// Ends the showing of the base cards in the own hand. It clears the selection, so the play button
// is disabled with it: no chosen cards are left to send.
void SanRenGameView::DownBaseCardTimer(float) {
    SanRenSelfHandCard* hand = SelfHand();
    hand->ResetAllSelectCard();
    if (ZorvButton* play = hand->GetButton(SanRenSelfHandCard::BTN_SEND)) play->SetButtonEnabled(false);
    hand->setShowBaseCard(false);
}

// --- playing ----------------------------------------------------------------------------

int SanRenGameView::HandCardCount(int pos) const { return m_pHandCard[pos] ? m_pHandCard[pos]->GetCardCount() : 0; }

void SanRenGameView::HandleSendCardsServer(char* message, int length) {
    SendCardsServer turn;
    if (!ParseTableMsg(message, length, &turn)) return;
    const int pos = SeatPos("HandleSendCardsServer", turn.cSeatNum);
    if (pos < 0) return;
    // Bidding is over once somebody has to play, so the bid marks of each seat go. Pass mark and
    // played cards are cleared for the acting seat alone; the others' last plays stay visible.
    for (PlayerGameInfo* marks : m_pPlayerGameInfo) {
        if (marks) marks->ShowPoint(false, 0, engine::Point());
    }
    if (m_pPlayerGameInfo[pos]) m_pPlayerGameInfo[pos]->ShowPass(false, PT::g_ptPlayerInfoBG[pos]);
    if (m_pSendCard[pos]) m_pSendCard[pos]->RemoveAllCard();

    const bool offline = GetPlayerNode(pos)->bOffLine;
    int seconds = 3;
    if (!offline) {
        const int cards = HandCardCount(pos);
        // Fewer cards get less time: below 5 cards 10 s, 5 to 9 cards 15 s, 10 to 19 cards 20 s,
        // and 20 or more 25 s. A landlord leading with 20 cards has 25 s, or 20 s after a timeout
        // earlier in the hand. Offline players keep the 3 s from above.
        seconds = cards < 5 ? 10 : cards < 10 ? 15 : cards >= 20 ? 25 : 20;
        if (pos == kSelfPos && SelfHand()->m_bTimeOutThisHand) seconds -= 5;
    }
    // A rocket cannot be beaten, so the others get 1 s. Its own player is excluded, because that
    // turn is a free lead. This has to be worked out before the last play is cleared below.
    const bool rocketOnTable = ShapeOf(m_vcLastSendCards).iType == kShapeRocket && m_iLastSendPos != pos;
    if (rocketOnTable) seconds = 1;
    ShowTurnClock(seconds, pos, CLOCK_TYPE_SEND_CARD);
    if (pos == kSelfPos) {
        if (m_iLastSendPos == kSelfPos) m_vcLastSendCards.clear();  // everyone passed: a free lead
        SelfHand()->ShowSendPassBtn(m_vcLastSendCards);
    }
    HoldForTurn(pos, offline, rocketOnTable ? kHoldOfflineAfterRocket : kHoldOfflinePlay);
}

// Shows the own play at once, without waiting for the server. It is packed as the notice the
// server would send and goes through the same handler, so sound, counters and table state are
// updated in one place. A record that cannot be built is dropped.
void SanRenGameView::OnLocalSelfSendCards(char* cards, int count) {
    SendCardsNotice play;
    play.vcCards = CardNumsOfBytes(cards, count);
    play.cSeatNum = static_cast<signed char>(m_iSelfSeatNum);
    std::string message = BuildTableMsg(play);
    if (message.empty()) return;
    HandleSendCardsNotice(&message[0], static_cast<int>(message.size()), true);
}

void SanRenGameView::ShowPlay(int pos, const std::vector<int>& cards, bool local) {
    SendCard* row = m_pSendCard[pos];
    SpriteCardManage* hand = m_pHandCard[pos];
    if (!row || !hand) return;
    if (pos == kSelfPos) {
        // The cards left keep their places while the played ones go, then slide together; the
        // flag must be up before the removals, which lay the hand out again.
        if (local) SelfHand()->m_bIsMoving = true;
        std::vector<engine::Point> starts;
        // Each start point is taken as its card leaves the hand, so starts[i] belongs to cards[i];
        // the row below is filled in that same order before the flight begins.
        for (int card : cards) starts.push_back(hand->RemoveCard(card));
        for (int card : cards) row->AddCard(card, false);
        row->ShowCardFly(starts);
        hand->FreshSpecialCardType(false);
        if (local) SelfHand()->ShowRemoveCardMove();
    } else {
        const int seat = GetPlayerNode(pos)->cSeatNum;
        for (int card : cards) {
            // Opponents' cards are held under the number 0, so one of those goes for each card
            // played, and the real number appears only in the row.
            hand->RemoveCard(0);
            // The show card layer remembers a server seat number, not a screen position, hence the
            // comparison with the seat.
            if (m_pShowCard && m_pShowCard->isRunning() && m_pShowCard->m_iSeat == seat) m_pShowCard->RemoveCard(card);
            row->AddCard(card, false);
        }
    }
}

void SanRenGameView::HandleSendCardsNotice(char* message, int length, bool local) {
    SendCardsNotice play;
    if (!ParseTableMsg(message, length, &play)) return;
    OnResetGameClock();
    if (m_pBaseCard && m_pBaseCard->GetCardCount() > 0) {
        // The base cards at the top go with the first play after the landlord is known. When their
        // numbers are not stored yet, they are read from the widget before it is emptied.
        if (m_vcBaseCards.empty()) m_pBaseCard->GetBaseCard(m_vcBaseCards);
        m_pBaseCard->RemoveAllCard();
    }
    const int pos = SeatPos("HandleSendCardsNotice", play.cSeatNum);
    if (pos < 0) return;
    if (pos == kSelfPos && !local) return;  // already shown when it was sent
    const int voice = m_pPlayerShow[pos] ? m_pPlayerShow[pos]->GetPlayerID() : 0;
    if (!play.vcCards.empty()) {
        // Kept before the next lines overwrite it. The sound code compares it with the acting
        // position to tell a free lead from an answer.
        const int previous = m_iLastSendPos;
        m_vcLastSendCards = play.vcCards;
        m_iLastSendPos = pos;
        const CardShape shape = ShapeOf(play.vcCards);
        // A rocket counts as a bomb here as well as setting its own flag.
        if (shape.iType == kShapeBomb || shape.iType == kShapeRocket) ++m_iBombCount;
        if (shape.iType == kShapeRocket) m_bRocketPlayed = true;
        PlayCardSoundAndAnimation(shape, voice, static_cast<int>(play.vcCards.size()), previous, pos);
        ShowPlay(pos, play.vcCards, local);
        if (m_pSendCard[pos]) {
            m_pSendCard[pos]->ShunZiReorderCard(shape.iType);
            m_pSendCard[pos]->ShowLandOwnerSign();
        }
        // Counted after ShowPlay has removed the cards. An emptied hand ends the game, so the last
        // play stays on the table for 1 s before the result is handled.
        if (HandCardCount(pos) == 0) LockMainMsgTimer(kHoldHandEmpty);
    } else {
        // A pass changes neither the last cards nor the last player, so the next seat still has to
        // beat the same play.
        if (m_pPlayerGameInfo[pos]) m_pPlayerGameInfo[pos]->ShowPass(true, PT::g_ptPlayerInfoBG[pos]);
        GameSoundDDZ::shareGameSoundDDZ()->PlayGameSound(voice, "pass");
    }
    // Position 0 plays directly before the own seat. When the own hand is down to one card, the
    // next turn is held for 1 s, and an old pass mark is removed before it.
    if (pos == 0 && HandCardCount(kSelfPos) == 1 && HandCardCount(0) > 0) {
        LockMainMsgTimer(kHoldLastCard);
        if (m_pPlayerGameInfo[kSelfPos]) m_pPlayerGameInfo[kSelfPos]->ShowPass(false, PT::g_ptPlayerInfoBG[kSelfPos]);
    }
}

// Doubles the multiplier up to the score cap and tells whether it changed; a cap of 0 means no
// limit. With a cap of 12 it goes 1, 2, 4, 8, then 16 is cut to 12 and still returns true. The
// next call returns false, and a bomb then shows no doubling effect.
bool SanRenGameView::DoubleMultiple() {
    if (m_iScoreCap > 0 && m_iMultiple >= m_iScoreCap) return false;
    m_iMultiple *= 2;
    // Doubling below the cap never takes the multiplier past it.
    if (m_iScoreCap > 0 && m_iMultiple > m_iScoreCap) m_iMultiple = m_iScoreCap;
    return true;
}

void SanRenGameView::PlayCardSoundAndAnimation(CardShape shape, int voice, int, int lastPos, int pos) {
    GameSoundDDZ* sound = GameSoundDDZ::shareGameSoundDDZ();
    sound->PlaySoundFile("eff", "send_card");
    m_GlobalInfo.iVoiceStyle = 0;
    const int type = shape.iType;
    if (type == kShapeBomb || type == kShapeRocket) {
        if (m_pAniManage) {
            m_pAniManage->ShowAni(new cjddz_AniSuperFallBomb(PT::g_ptSuperBomb[0], PT::g_ptSuperBomb[1], this), true,
                                  true);
            if (DoubleMultiple()) m_pAniManage->ShowAni(new AniSanRenDouble(this), false, true);
        } else if (DoubleMultiple()) {
            // Without an animation manager there is no doubling effect to call back, so the top
            // bar is updated directly.
            CallBackDoubleBasePoint();
        }
        // The side of whoever played the bomb cheers: both farmers for a farmer's bomb, the
        // landlord alone for the landlord's.
        ShowPlayerHeadAni(pos == m_iLandOwnerPos);
        sound->PlayGameSound(voice, type == kShapeRocket ? "wangzha" : "zhadan");
        return;
    }
    struct ShapeEffect {
        int iLow, iHigh;
        const char* szSound;
        const char* szSpine;
        unsigned uHold;
        const char* szVoice;
    };
    // Each row covers a range of shape types, both ends included. Type 37 falls in the second row:
    // its effect runs, the queue waits 1900 ms and "liandui" is spoken.
    static const ShapeEffect kEffects[] = {
        {21, 28, "sequ_one", "kletddz_px_sj", kHoldStraight, "danshun"},
        {35, 42, "sequ_one", "kletddz_px_jmd", kHoldStraight, "liandui"},
        {59, 63, "plane", "kletddz_px_fj", kHoldPlane, "feiji"},
        {96, 102, "palne_cb", "kletddz_px_fjdp", kHoldPlane, "feijidaichibang"},
    };
    for (std::size_t i = 0; i < sizeof kEffects / sizeof kEffects[0]; ++i) {
        const ShapeEffect& effect = kEffects[i];
        if (!InRange(type, effect.iLow, effect.iHigh)) continue;
        sound->PlaySoundFile("eff", effect.szSound);
        if (m_pAniManage) {
            kletddz_AniSingleSpine* spine = nullptr;
            // The cases follow the order of the rows in kEffects. A row moved or inserted there
            // needs the same change here, or it runs the wrong animation.
            switch (i) {
                case 0:
                    spine = new kletddz_AniShunzi(effect.szSpine, kSpineAtlas);
                    break;
                case 1:
                    spine = new kletddz_AniJiemeidui(effect.szSpine, kSpineAtlas);
                    break;
                case 2:
                    spine = new kletddz_AniFeiji(effect.szSpine, kSpineAtlas);
                    break;
                default:
                    spine = new kletddz_AniFeijiDapao(effect.szSpine, kSpineAtlas);
                    break;
            }
            m_pAniManage->ShowAni(spine, false, true);
        }
        // Only the messages after this one wait. The cards of this play are still laid out at
        // once, because the caller goes on to ShowPlay.
        LockMainMsgTimer(effect.uHold);
        sound->PlayGameSound(voice, effect.szVoice);
        return;
    }
    // Stays null for shapes without a spoken name; those are played without a voice.
    const char* word = nullptr;
    switch (type) {
        case kShapeTriple:
            word = "sanzhang";
            break;
        case kShapeTripleOne:
            word = "sandaiyi";
            break;
        case kShapeTriplePair:
            word = "sandaidui";
            break;
        case kShapeFourTwoSingles:
            word = "sidaier";
            break;
        case kShapeFourTwoPairs:
            word = "sidaidui";
            break;
        default:
            break;
    }
    const bool singleOrPair = type == kShapeSingle || type == kShapePair;
    // A lead names its cards. An answer to another player says "guanpai", except that a single or
    // a pair names its card about half the time.
    if (lastPos == pos) {
        if (singleOrPair) {
            sound->PlayCardSound(voice, type, shape.iKey);
        } else if (word) {
            sound->PlayGameSound(voice, word);
        }
    } else if (singleOrPair && std::rand() % 2 == 0) {
        sound->PlayCardSound(voice, type, shape.iKey);
    } else if (singleOrPair || word) {
        sound->PlayGameSound(voice, "guanpai");
    }
}

// --- hand end -----------------------------------------------------------------------------

void SanRenGameView::HandleGameResultServer(char* message, int length) {
    SanRenGameResultServer result;
    if (!ParseTableMsg(message, length, &result)) return;
    // This hold outlasts the method. It stays up through the result animation and the result layer
    // and is lowered by continue, by leaving or by OnShowAllResult.
    LockMainMsg();
    m_iTablePhase = TABLE_PHASE_RESULT;
    const bool spring = result.cSpringKind == 1 || result.cSpringKind == 2;
    if (spring) {
        if (m_pAniManage) m_pAniManage->ShowAni(new AniSanRenSpring(result.cSpringKind - 1), false, true);
        // The doubled value is stored before the top bar is refreshed. At the cap nothing changes
        // and the bar shows the same number again.
        DoubleMultiple();
        CallBackDoubleBasePoint();
    }
    if (m_pAniManage) {
        // Carries the raw message through the animation and hands it to OnAniEndShowResult. The
        // result waits 1 s after a normal hand and 0 s after a spring, which has an animation of
        // its own.
        m_pAniManage->ShowAni(new AniSanRenResultEmpty(this, message, length, GetTime(), spring ? 0.0f : kResultDelay),
                              false, true);
    }
    if (m_pBottomUI) m_pBottomUI->ShowBottomSelfInfo(true);
    if (m_pJieSanLayer && m_pJieSanLayer->isRunning()) m_pJieSanLayer->OnBtnNoAgree(nullptr);
    if (!m_pAniManage) OnAniEndShowResult(message);
}

// Shows one kept reward. A return of true means an animation is now running and the caller must
// stop; CallBackGameActAniEnd resumes the result later. The pending flag is lowered first, so that
// second pass does not show the same reward again.
bool SanRenGameView::ShowPendingReward(bool* pending, const char* notice, ZorvPrizeGuideType style) {
    if (!*pending) return false;
    *pending = false;
    int kind = 0;
    int amount = 0;
    // The two numbers are copied out because a char buffer need not be aligned for an int.
    std::memcpy(&kind, notice + 12, sizeof kind);
    std::memcpy(&amount, notice + 16, sizeof amount);
    // Any other kind is dropped for good, as its flag is already down, and the result follows
    // without a reward.
    if (kind != 1 || !m_pAniManage) return false;
    GameActAni* reward = new GameActAni(style, amount, engine::Point());
    reward->m_pCallBack = this;
    m_pAniManage->ShowAni(reward, false, true);
    return true;
}

// Can run up to three times for one hand: first for one reward, after its animation for the other,
// and then for the result itself. The message is kept in m_szLastResult so that the later passes
// still have it.
void SanRenGameView::OnAniEndShowResult(char* result) {
    // Later passes hand in the stored buffer itself, and memcpy must not be used on overlapping
    // memory. On the first pass the message has to hold at least as many bytes as the buffer.
    if (result != m_szLastResult) std::memcpy(m_szLastResult, result, sizeof m_szLastResult);
    if (ShowPendingReward(&m_bYBInfoPending, m_szYBInfo, ZorvPrizeGuide_YB)) return;
    if (ShowPendingReward(&m_bActiveMoneyPending, m_szActiveMoney, ZorvPrizeGuide_ActiveMoney)) return;
    SanRenGameResultServer parsed;
    if (!ParseTableMsg(m_szLastResult, kResultSize, &parsed)) return;
    ShowHandResult(parsed);
}

void SanRenGameView::ShowHandResult(const SanRenGameResultServer& result) {
    for (int seat = 0; seat < kDdzSeatCount; ++seat) {
        PlayerNodeDef& node = m_PlayerNode[seat];
        if (!node.IsSeated()) continue;
        // Scores come from the server: they wrap as the wire's 32-bit ints do, never overflow.
        node.iScore = static_cast<int>(static_cast<uint32_t>(node.iScore) + static_cast<uint32_t>(result.iScoreChange[seat]));
        const int pos = GetTablePosByTableNumExtra(static_cast<char>(seat));
        if (pos >= 0 && m_pOtherPlayerInfo[pos]) m_pOtherPlayerInfo[pos]->SetPlayerInfo(&node);
        // At a coin table the score is the player's money, so the lobby's amount is brought up to
        // date for the own seat.
        if (m_iGameType == 0 && seat == m_iSelfSeatNum) UpdateLogicMoney(1, node.iScore);
    }
    CallBackClearTableCards();
    int isLast = 0;
    // The count was lowered at the deal, so 0 here means that the hand just finished was the
    // room's last.
    if (m_iGameType == 1 && m_iGamesLeft <= 0) {
        m_iTablePhase = TABLE_PHASE_ROOM_END;
        isLast = 1;
    }
    if (m_pResultLayer) {
        m_pResultLayer->IniResultInfo(&result, m_iLandOwnerPos, isLast);
        m_pResultLayer->setPosition(PT::g_ptResult);
        AddToView(m_pResultLayer, Z_RESULT);
    }
    const PlayerNodeDef* land = GetPlayerNode(m_iLandOwnerPos);
    // If the landlord's record is gone, the hand counts as not won by the landlord and the
    // farmers' figures cheer. The seat test keeps a negative number from indexing the score list.
    const bool landlordWon = land && land->cSeatNum >= 0 && result.iScoreChange[land->cSeatNum] > 0;
    ShowPlayerHeadAni(landlordWon);
    if (m_iSelfSeatNum >= 0 && m_iSelfSeatNum < kDdzSeatCount && result.iScoreChange[m_iSelfSeatNum] > 0) {
        AddAllWinNum(1);
    }
    engine::UserDefault::getInstance()->flush();
    for (int pos = 0; pos < kSeatSlots; ++pos) {
        if (m_pPlayerGameInfo[pos]) m_pPlayerGameInfo[pos]->ShowPass(false, PT::g_ptPlayerInfoBG[pos]);
    }
    // Comes after the scores have been added above, so the bottom bar shows the new amount.
    if (m_pBottomUI) m_pBottomUI->SetUIInfo(GetPlayerNode(kSelfPos));
    if (m_pShowCard && m_pShowCard->getParent()) {
        m_pShowCard->Show(false);
        RemoveFromView(m_pShowCard);
    }
    removeChildByTag(TAG_SET_LAYER);
    removeChildByTag(TAG_TALK_LAYER);
}

// A reward animation has ended: go on with the stored result, which shows the next reward or the
// result layer.
void SanRenGameView::CallBackGameActAniEnd() { OnAniEndShowResult(m_szLastResult); }

void SanRenGameView::CallBackDoubleBasePoint() {
    if (m_pTopUI) m_pTopUI->SetBeiShu(m_iMultiple);
}

// Starts the next round. In a room the player reports ready again; at a coin table the seat is
// given up with reason 2. The hold from HandleGameResultServer is lowered only after the table has
// been cleared, so the next deal does not meet the old cards.
void SanRenGameView::OnResultBtnContinue() {
    RemoveFromView(m_pResultLayer);
    ResetGameTableInfo();
    if (m_iGameType == 1) {
        SendReadyReq();
    } else {
        SendLeaveTableReq(2);
    }
    m_iTablePhase = TABLE_PHASE_PLAYING;
    UnLockMainMsg();
    GameSoundDDZ::shareGameSoundDDZ()->PlayBackMusic(-1);
}

// Removes the hand result and lowers its hold, so that the room totals waiting in the queue can be
// handled.
void SanRenGameView::OnShowAllResult() {
    if (m_pBullUI) m_pBullUI->setVisible(false);
    RemoveFromView(m_pResultLayer);
    UnLockMainMsg();
}

// Brings the table back to the state before a deal: hand state, cards, marks, clock and buttons.
// Seats, scores and the room's counters stay.
void SanRenGameView::ResetGameTableInfo() {
    ClearHandState();
    // A timer left from the last hand would otherwise clear the selection and disable the play
    // button in the middle of the next one.
    unschedule(engine::scheduleSelector(&SanRenGameView::DownBaseCardTimer));
    if (SanRenSelfHandCard* hand = SelfHand()) {
        for (int i = 0; i < SanRenSelfHandCard::BTN_COUNT; ++i) {
            if (ZorvButton* button = hand->GetButton(i)) button->setVisible(false);
        }
        hand->m_bBtnActive = false;
    }
    CallBackClearTableCards();
    for (int pos = 0; pos < kSeatSlots; ++pos) {
        if (m_pPlayerGameInfo[pos]) m_pPlayerGameInfo[pos]->HideAllInfo();
        if (m_pOtherPlayerInfo[pos]) m_pOtherPlayerInfo[pos]->ResetPlayerInfo();
    }
    if (SanRenSelfHandCard* hand = SelfHand()) hand->ResetSelfHandCardStatus();
    if (m_pBaseCard) m_pBaseCard->RemoveAllCard();
    OnResetGameClock();
    if (m_pBottomUI) m_pBottomUI->SetGameFlag(-1, 0);
    GameMsgBox::shareMessageBox()->CloseDialog(0);
}

// --- reward notices -------------------------------------------------------------------------

void SanRenGameView::KeepRewardNotice(char* message, int length, char* copy, bool* pending) {
    // The copy is filled with zeros first and never takes more than its size. A notice of 10 bytes
    // therefore leaves 0 as its kind, and ShowPendingReward drops it.
    std::memset(copy, 0, kRewardNoticeSize);
    if (message && length > 0) std::memcpy(copy, message, static_cast<std::size_t>(std::min(length, kRewardNoticeSize)));
    *pending = true;
}

// Nothing is shown on arrival. The notice waits for OnAniEndShowResult, a newer one replaces it,
// and the next deal discards it.
void SanRenGameView::CallBackHandleActiveMoney(char* message, int length) {
    KeepRewardNotice(message, length, m_szActiveMoney, &m_bActiveMoneyPending);
}

void SanRenGameView::CallBackHandleYBInfoNotice(char* message, int length) {
    KeepRewardNotice(message, length, m_szYBInfo, &m_bYBInfoPending);
}

}  // namespace ns_ddz_Zuqhimvelo
