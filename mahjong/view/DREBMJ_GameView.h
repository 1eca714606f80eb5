#pragma once
// DREBMJ_GameView: the table screen and controller of the four-player mahjong game (game id
// 13), built by the application scene for one visit to a table. On the table-view base it
// authenticates, then takes the server's table messages from the queue one at a time while
// no hold is raised (GameViewBase::m_iLockMainMsgCount / m_iLockMainMsgTime) and hands each to
// its handler; a few are handled on arrival instead (the first pass). It keeps the seat
// records (MJPlayerNode, by server seat) and the table record (MJTableItem), turns server
// seats into screen positions (0 left, 1 the own seat at the bottom, 2 right, 3 top; rooms of
// three and two seats remapped), and owns every table widget.
//
// DREBMJ_GameView.cpp holds the set-up, the seats and the dispatch: the game-info answer
// (create or sit request), the player, leave, ready, sit, table-information and
// all-games-start notices, the start-now button, the view-model switch, touches and the back
// key. DREBMJ_GameViewHand.cpp holds the hand: the deal under the hold (safety check before
// the room's first hand, banker mark, two dice throws, bao reveal, deal animation), draws with
// the gang-option finder and the automatic modes, discards (the own one shown at once, the
// server's echo only confirming it), claim offers, claim and win notices with their banners
// and the winning-tiles notice. DREBMJ_GameViewResult.cpp holds what comes between and after
// hands: the hand result, the next hand, the votes, the score record written into the local
// replay store, the room end and the reconnect snapshot. DREBMJ_GameViewSocial.cpp holds the
// chat, urges, thrown items, voice, rewards and the safety check's answers, and the table's
// life: background and foreground, a lost connection, kick-outs, share and web-view returns.
//
// Holds (GameViewBase::m_iLockMainMsgCount), raised and lowered in pairs: the deal from 0xA05B
// to the deal animation's end; a flying discard until it lands; the banners of another seat's
// chi and peng, of every gang (until the gang draw ends), every win and the bao tile until
// they end; the hand result until the player continues or opens the room totals; another
// player's refusal of a dissolution until its message box goes (also when another message
// replaces it); the room end for good.
//
// Seats and tiles from the server are checked by the message parsers (MJTableMsg.h) before
// any use; a message naming a seat whose position is -1 (no player there, or the own seat not
// yet known) changes only the records, never the widgets.
//
// Ownership: the view holds the creation reference of every widget it keeps a slot for and
// adds the widget to itself when the table needs it; onExit drops them all. The singletons of
// the top bar, the room bar and the invitation are the view's children while it shows them.
// Engine thread only.
#include "framework/platform/OsApiBase.h"
#include "mahjong/hand/MJ_SpriteCardManage.h"
#include "mahjong/tiles/MJ_JudgeTypes.h"
#include "mahjong/ui/ICallBack.h"
#include "mahjong/ui/IMJ_CheckCallback.h"
#include "mahjong/ui/IMJ_FaceCallBack.h"
#include "mahjong/view/MJPlayerNode.h"
#include "mahjong/view/MJTableItem.h"
#include "mahjong/view/MJTableMsg.h"
#include "mahjong/view/MJ_GameView.h"

#include <string>
#include <vector>

class AniManage;
class ZorvButton;
class ZorvLableText;

namespace engine {
class Sprite;
}

namespace fourmj_Zuqhimvelo {
class DREBMJ_BaoPai;
class DREBMJ_NowGameInfo;
class DREBMJ_Result;
class DREBMJ_SelfHandCard;
class DREBMJ_VoiceTalkLayer;
class MJ_ActivityUI;
class MJ_AddWXGZHView;
class MJ_BankerUI;
class MJ_CheckLayer;
class MJ_DealCard;
class MJ_GameTips;
class MJ_AniArrow;
class MJ_BatteryUI;
class MJ_GameClock;
class MJ_GameInfo;
class MJ_HuCard;
class MJ_HuFanLayer;
class MJ_ListenCard;
class MJ_OtherDetailInfo;
class MJ_OtherHandCard;
class MJ_OtherPlayerInfo;
class MJ_PlayerGameInfo;
class MJ_SendCard;
class MJ_SendingCard;
class MJ_SpriteCardManage;
class MJ_StartNowLayer;
class YULKMJ_VoiceTalkLogic;
class YULKMJ_YYBtn;
}  // namespace fourmj_Zuqhimvelo

class DREBMJ_GameView : public fourmj_Zuqhimvelo::MJ_GameView,
                        public fourmj_Zuqhimvelo::IMJ_FaceCallBack,
                        public fourmj_Zuqhimvelo::IMJ_CheckCallback,
                        public IGameShare,
                        public ILobbyView,
                        public fourmj_Zuqhimvelo::ICallBack {
public:
    static constexpr int kSeatSlots = 4;
    static constexpr int kSelfPos = 1;
    static constexpr float kStartNowDelay = 30.0f;  // s until the start-now button is judged
    static constexpr unsigned kTouchGapMs = 200;    // touches closer together are ignored
    // Draw orders of the table.
    enum {
        Z_BACKGROUND = -10,
        Z_DEAL_CARD = 0,
        Z_GAME_INFO = 10,
        Z_CLOCK = 11,
        Z_WINNING_ROW_RIGHT = 14,
        Z_DISCARD_ROW = 15,
        Z_WINNING_ROW = 16,
        Z_ARROW = 16,
        Z_INFO_PANEL = 20,
        Z_BANKER = 25,
        Z_PLAYER_PANEL = 27,
        Z_TALK_BUTTON = 32,
        Z_SELF_HAND = 35,
        Z_SELF_WAITING_ROW = 35,
        Z_SELF_WINNING_ROW = 36,
        Z_SEND_TIPS = 37,
        Z_SENDING_CARD = 50,
        Z_ROOM_BAR = 69,
        Z_DETAIL_PANEL = 70,
        Z_ADD_FRIENDS = 300,
        Z_TOP_LABEL = 100,
        Z_VERSION = 101,
        Z_TOP_BAR = 102,
        Z_CHECK = 200,
        Z_RESULT = 200,
        Z_VOICE_LAYER = 401,
        Z_ANI_QUEUE = 1000,
        Z_LAST_RESULT = 3000,
        Z_CHAT = 3001,
        Z_DISSOLUTION = 3002,
        Z_START_NOW = 3003,
        Z_VIEW_GUIDANCE = 3004,
    };
    enum { TAG_ADD_FRIENDS = 10, TAG_CHAT = 11, TAG_VERSION = 13, TAG_FOLLOW_TIPS = 14 };
    // Banner and sound ids of PlayAnimationSound.
    enum {
        ANI_CHI = 0,
        ANI_PENG = 1,
        ANI_GANG = 2,
        ANI_HU = 4,         // on a discard: the discarder's banner, then the winner's
        ANI_ZIMO = 5,       // self-drawn
        ANI_WIN_NOTICE = 9, // claim kind 5
        ANI_NONE = 11,      // claim kind 6
        ANI_BAO = 14,       // the bao tile played or claimed
    };
    static constexpr int kClockSeconds = 10;
    static constexpr float kAutoHuDelay = 0.2f;
    static constexpr float kAutoDiscardDelay = 1.0f;
    static constexpr float kTingArrowDelay = 0.5f;
    static constexpr float kResultDelay = 1.0f;
    static constexpr float kDiceHold = 0.8f;
    static constexpr float kDiceGap = 0.1f;

    DREBMJ_GameView(GameSceneBase* scene, ZorvLoadingBase* loading);
    ~DREBMJ_GameView() override;
    // The live table view, or null.
    static DREBMJ_GameView* GetInstance();

    // --- stage ----------------------------------------------------------------------------
    // Builds the table (layout window, sheets, background, every widget, clock label,
    // delegates, touches, room bar) and starts the table music.
    void onEnter() override;
    // Reads the base layout again, drops every widget, the delegates it set and its observer.
    void onExit() override;
    // Opens the top bar's settings.
    void keyBackClicked() override;
    // The end of a touch: a 100 x 130 box around each seat panel shows that seat's detail
    // panel and hides the others. Ignored within 200 ms of the last handled touch and while
    // the hand result shows and takes the touch.
    void touchesEnded(const engine::TouchList& touches, engine::Event* event) override;

    // --- dispatch -------------------------------------------------------------------------
    // First pass, on arrival: voice (0xA064) and urge (0xA062) notices are handled and
    // consumed; a thrown item (0xA049) is consumed and handled only while the view runs; the
    // room end (0xA033) stops the network test and marks the room ended but stays queued.
    int CallBackFirstHandleMainSocketNetMsg(char* message, int length) override;
    // Queue pass: the handler of the message's id; other ids are dropped.
    void CallBackHandleMainSocketNetMsg(char* message, int length) override;

    // --- virtual operations, in slot order --------------------------------------------------
    void CallOnFaceBtn(int face, int position) override;
    void SendShareLogReq(int platform, int result, const char* tag) override;
    void CallbackWebReturnParam(const char* param) override;
    // Only while the view runs: stores the model, logs it, switches the tile layout and the
    // layout values, replaces the background, moves the start-now and talk buttons and tells
    // every model-dependent widget.
    void CallBackChangeViewModel(int model, int second) override;
    int CheckUserDisSmall() override;
    int CheckUserIPSame() override;
    void CallBackCheckOver() override;
    void CallBackCheckShowPlayerInfo() override;
    // A framework code as a game text line (3 -> 6, 4 -> 7, 8 -> 8, 9, 11, 21, 22 -> 0,
    // 12 -> 9, 13 -> 10, 19 -> 11, 20 -> 12, 23 -> 13, 32 -> 20, 1000 -> 16, 1001 -> 17,
    // others 15) in a box (layout 5) whose buttons return to the lobby; the framework never
    // calls it.
    virtual void CallBackKickOutServerNotice(int code);
    static int KickOutTextLine(int code);
    virtual void CallBackOtherPlayerDisconnect(int) {}
    virtual void CallBackPlayerNetDelay(int, bool) {}
    virtual void CallBackOtherPlayerLoginAgain(int) {}
    virtual void CallBackAgainLogin(char*, int) {}
    virtual void CallBackUrgrCard(char*, int) {}
    // "CALL_BACK_WX_JIAWO_BTN": the follow-account text (a string object) opens the add-friends
    // guide (z 300, tag 10) unless one is open.
    virtual void CallBackWXJiaWoBtn(engine::Ref* object);
    virtual void CallBackGameResultServer(char*, int) {}
    virtual void CallBackSetGameClock(int position, int seconds, bool flag);
    // A kick-out record (code 0): its text; kind 1 (and others) a box closing after 20 s that
    // returns to the lobby, kind 2 a box without time limit that leaves the player at the
    // table; before the view shows, the box belongs to the room list (10 s). Code 125: the
    // base text "authen_error_125" behind the table server (or proxy) address, 8 s, to the
    // lobby; 1000, 1001, 1002 and others: new game text 13, 14, 14, 12, 10 s, to the lobby.
    void CallBackKickOutServerNotice(int code, CommonClientRes* notice) override;
    // Closes the shared message box (a lost-connection box, a background tip).
    void CallBackAuthenResOK() override;
    // Background (a waiting room-card room keeps its connection; a finished room drops it;
    // otherwise the table is taken down and rebuilt on return from a fresh authentication
    // and the server's snapshot) and foreground.
    void CallBackGameEnterBackGround() override;
    void CallBackGameEnterForeGround() override;
    // The network test found the connection lost: both sockets closed, the queue emptied and
    // a box (new game text 85, closing after 3 s) whose buttons reconnect.
    void CallBackNetDelayTime() override;
    void OnTimeReconnect(engine::Ref* sender);
    // The table's widgets taken down / the own widgets made again (hold 0, authentication).
    void RemoveMJContent();
    void AddMJContent();
    void AgainLoginConnectMsg();

    // --- the tile widgets' callbacks --------------------------------------------------------
    // The chi chooser chose: kind 0 sends a pass, kind 1 a chi with the two tile indices of
    // `tiles` (as tile bytes); other kinds send nothing.
    void CallBackChiPai(int kind, char* tiles) override;
    // The flying discard landed: the seat's discard row takes the tile and the arrow points
    // at it.
    void CallSendingCard(int position, int card) override;
    // After a pass on the own turn: the own hand marks the discards of the ting list.
    void CallBackShowSendCardTingArrow();
    using MJ_GameView::CallBackSetGameClock;

    // --- the hand's callbacks (DREBMJ_GameViewHand.cpp) --------------------------------------
    // Banker mark shown: the banker's dice throw.
    void CallBackBankerAniOver();
    // First throw ended: a 0.1 s pause and the second throw; second throw ended: the bao
    // reveal, the banker in the table centre.
    void CallBackDiceOK() override;
    // The revealed tile into the bao display; the deal animation starts.
    void CallBackFanBaoAniEnd();
    // The deal animation ended: the deal's hold is lowered, the own hand may be played.
    void CallBackDealOK() override;
    // The own hand sent a discard (tile byte): it is handled at once as a discard notice.
    void CallBackLocalSelfSendCards(char tile) override;
    // A banner ended: the holds of the banner table, the gang draw, the bao head glow, the
    // ting bar.
    void CallBackAniSpecialEnd(int kind, int position) override;
    // The gang draw ended: the gang's hold is lowered.
    void CallBackGangMoEnd();
    void CallBackResetGameClock(int) override;
    void CallBackShowAniArrow(engine::Point point) override;
    void CallBackResetAniArrow() override;
    void CallBackAniEmpty(int) override {}
    // The turn clock's discard tip (made once at depth 37), shown or hidden.
    void ShowSendTips(bool show);
    // Adds 1 to the seen count of a tile index (others ignored); 0.
    int CheckCardFive(int index, int reason);
    // The own hand's raised tile index, -1 none.
    int GetSelfSelectCard() const;
    // Whether the own hand holds 3k + 2 tiles and may discard.
    bool CheckIfSelfWaitSend() const;
    // The melds and the winning-row tiles of a screen position.
    void GetCPGType(std::vector<fourmj_Zuqhimvelo::CPGType>& out, int position) const;
    void GetHandCard(std::vector<int>& out, int position) const;
    // Queues the banner of `id` for `position` (and the discarder `from`) with its hold.
    void PlayAnimationSound(int id, int position, int from);
    // The deal after the safety check (or at once): dice, bao, banker mark, deal animation.
    void CallDealCard();
    void OnTimerShowTingCardArrow(float dt);
    void OnTimerAutoHu(float dt);
    void OnTimerAutoSendLastCard(float dt);
    // Two timers no code schedules: a claim passed through the own hand; a self-stop.
    void OnTimerAutoQiPai(float dt);
    void OnTimerTingSendCard(float dt);

    // --- between and after hands (DREBMJ_GameViewResult.cpp) --------------------------------
    // The player continues from the hand result: the next hand (ready request, hold lowered).
    void CallBackResultContinue() override;
    // After the room's last hand: the result goes, the hold is lowered for the room's end.
    void CallBackShowAllEnd();
    // The own dissolution request went out: the vote dialog with the own seat as applicant.
    void CallBackShowDissolution();
    // The message box of another player's refusal went: the dialog goes, the hold is lowered.
    void CallBackCloseDis(engine::Ref* sender);
    void OnEventStartNowReq(engine::Ref* sender);
    void OnEventAgreeStart(engine::Ref* sender);
    void OnEventDisAgreeStart(engine::Ref* sender);
    // The head panel's downloaded picture for the detail panel of `position`.
    void CallBackOtherHeadDownLoad(int position, int ok, const char* path);
    // The show-off picture of the own winning hand (the share-result view's own work).
    void CallBackShowJueShaView(const std::vector<int>& tiles, const std::vector<fourmj_Zuqhimvelo::CPGType>& melds,
                                const char* picture);
    // Resets what belongs to a hand (`oneHand`) or the whole table record.
    void ResetTable(bool oneHand);
    // The room has ended: the table is cleared.
    void ClearViewUI();
    // 1: the dissolution dialog (other dialogs closed first).
    void ShowDialog(int kind);
    // 1: the start-now vote and the settings; 2: the settings.
    void CloseOtherDialog(int kind);
    // The hands laid open with the winning tiles set apart.
    void GameEndShowCard(const fourmj_Zuqhimvelo::MJGameResultServer& result);
    void OnTimerShowGameResult(float dt);
    // Per frame while another player's refusal holds the queue: its box is still ours.
    void OnCheckDissolveBox(float dt);

    // Rewards (0xFFA3, 0xFFA7): with the notice's i32 at +12 equal to 1, the reward pop-up of
    // the amount at +16 plays on the base queue and holds the table's messages meanwhile.
    void CallBackHandleActiveMoney(char* message, int length) override;
    void CallBackHandleYBInfoNotice(char* message, int length) override;

    // ILobbyView: nothing of these reaches the table.
    void CallbackCloseWebView(WebEffectType) override {}
    void CallbackGameEnterForeground() override {}
    void CallbackGameEnterBackground() override {}
    void CallBackListenInstallGame(const char*, int, int) override {}

    // --- handlers (queue pass) --------------------------------------------------------------
    void HandleGameInfoRes(char* message, int length);            // 0xA001
    void HandleClientPlayerInfo(char* message, int length);       // 0xA002
    void HandlePlayerLeaveTableNotice(char* message, int length); // 0xA004
    void HandlePlayerReadyNotice(char* message, int length);      // 0xA006
    void HandleGameSitDownRes(char* message, int length);         // 0xA009
    void HandleTableInfo(char* message, int length);              // 0xA013
    void HandleAllGameStart(char* message, int length);           // 0xA058
    void HandleSendCardsNotice(char* message, int length, bool local);  // 0xA04E
    void HandleSpecialCardsNotice(char* message, int length);            // 0xA04F
    void HandleDealCardServer(char* message, int length);                // 0xA05B
    void HandleSendCardServer(char* message, int length);                // 0xA05C
    void HandleSpecialCardsServer(char* message, int length);            // 0xA05D
    void HandleHuFanNotice(char* message, int length);                   // 0xA059
    void HandleGameResult(char* message, int length);                    // 0xA020
    void HandleDissolutionInfo(char* message, int length);               // 0xA032
    void HandleAllGameEnd(char* message, int length);                    // 0xA033
    void HandleStartNowMsg(char* message, int length);                   // 0xA035
    void HandleZhanJiMsg(char* message, int length);                     // 0xA036
    void HandleAgainlogin(char* message, int length);                    // 0xA060
    // Social messages (DREBMJ_GameViewSocial.cpp). A chat item (ignored while chat is off):
    // filed in the history (at most 64 lines, the oldest dropped), shown at the sender's seat
    // for 2 s (kind 1 the voice mark and the quick phrase's sound, kind 2 the face, others the
    // text) and handed to the open chat window.
    void HandleTextChatMsg(char* message, int length);  // 0xA066
    // First pass.
    // Another seat's voice message is downloaded and played (not the own one).
    void HandlePlayerVoiceDate(char* message, int length);  // 0xA064
    // An urge phrase n (taken mod 8, never negative) becomes quick phrase 0 (n 0, 1), 5 (6, 7)
    // or n - 1, handled as a chat item of the sender.
    void HandlePlayerUrgeCard(char* message, int length);   // 0xA062
    // A thrown item flies from the thrower's panel to the target's (both seats known).
    void HandleFaceChatMsg(char* message, int length);      // 0xA049

    // --- requests ---------------------------------------------------------------------------
    void SendSitReq(int roomCode);
    void SendReadyReq();
    // Only while the lobby's location record has state 1.
    void SendGPSInfoReq();
    // Logs `text`; `lock` raises the message hold (no code sends it).
    void SendClientErrorMsg(const char* text, bool lock);

    // --- seats ------------------------------------------------------------------------------
    // The screen position of a server seat: -1 for a seat outside 0..3, an empty record or an
    // own seat not yet known; else MapSeatPosition.
    int GetTablePosByTableNumExtra(int seat) const;
    // The seat whose position is `position`, -1 none.
    int GetTableExtraByTablePos(int position) const;
    // The seat of the record with that user id, -1 none.
    int GetTableExtraByUserID(int userId) const;
    // (seat - own seat + 5) mod 4, so the own seat is 1, the next one 2 (right), then 3 (top)
    // and 0 (left); with three seats position 3 becomes 2 (own seat not 0) or 0 (own seat 0);
    // with two seats every position other than 1 becomes 3.
    static int MapSeatPosition(int seat, int ownSeat, int maxPlayer);
    // The rule byte of the create request and its inverse (MJTableMsg.h).
    static void GetCreateRuleAndMaxPlayer(int mjRuleType, int* rule, int* maxPlayer);
    // The seated players (user id above 0).
    int CountSeatedPlayers() const;
    // Metres between two location fixes (BaseGlobal::GetDistance x 1000, whole, no sign);
    // -1 when a coordinate is no number or the distance is no finite number.
    static int DistanceMetres(float lon1, float lat1, float lon2, float lat2);

    // --- table buttons and steps ------------------------------------------------------------
    // Shows the start-now button while no game of the room has started, start-now is allowed,
    // fewer than the maximum but at least the minimum players sit and the delay has passed;
    // else hides it. The button shows the seated count (3 or 2; no button for other counts).
    void JudgeShowStartNowBtn();
    // 30 s after a table information that asked for the delay: the delay has passed.
    void OnUpdateStartNowTime(float dt);
    // Places the activity button and the invitation panel (-113, 0 beside an activity).
    void CheckShowActivity51();
    // The first time the player ever sits: the view-choice guidance.
    void JudgeShowViewSelect();
    void OnBtnStartNow(engine::Ref* sender);
    // Opens the chat window (z 3001, tag 11) unless it is open; the own tiles are lowered and
    // the winning-tiles panel hidden.
    void OnBtnTalk(engine::Ref* sender);

    // --- chat, voice and marks (DREBMJ_GameViewSocial.cpp) ------------------------------------
    // An own chat item: shown and filed like a received one (before it is sent).
    void CallBackTextChatMsg(const fourmj_Zuqhimvelo::MJTextChatMsg* msg);
    // Sends an urge phrase (0xA061).
    void CallBackSendUrgeCard(int phrase) override;
    // The music while a voice message records or plays: false lowers the stored volumes to at
    // most 0.2, true restores them (default 0.4) and restarts the table music when none plays.
    void PlayBGMusic(bool restore);
    // The marks of the seat's panel (seat -1 with false: every panel's voice mark off).
    void ShowVoiceFlag(int seat, bool on, float seconds);
    void ShowTextChat(int seat, const char* text, bool on, float seconds);
    void ShowFaceChat(int seat, int face, bool on, float seconds);
    void OnUpdateClockLabel(float dt);

    // --- records and state ------------------------------------------------------------------
    static int m_iGameType;    // 0xA001; 1 a room-card room
    static int m_iGameStatue;  // 1 once a game of the room has started

    fourmj_Zuqhimvelo::MJPlayerNode m_PlayerNode[kSeatSlots];  // by server seat
    fourmj_Zuqhimvelo::MJTableItem m_TableItem;
    fourmj_Zuqhimvelo::ResultType m_SelfResult;  // the own exposed melds
    fourmj_Zuqhimvelo::SpecialCardsHuReq m_SelfOptions;  // the finder's result of the last own draw
    fourmj_Zuqhimvelo::MJDealCardsServer m_LastDeal;  // the deal being played out
    int m_iGangCard = -1;  // the tile of the last gang, for the gang draw
    // Another player's refusal of a dissolution holds the queue until its box goes.
    bool m_bDissolveRefuseHold = false;
    bool m_bRoomOver = false;
    bool m_bResultShowing = false;
    bool m_bBackgroundInResult = false;
    bool m_bFirstDeal = false;
    bool m_bStartNowTimePassed = false;
    // Set while the dissolution vote or the room result covers the table: the own hand takes
    // no touches.
    bool m_bBlockTouch = false;
    // The table went down for the background (it is rebuilt on return).
    bool m_bBackground = false;
    unsigned m_uLastTouchTime = 0;
    bool m_bTouchSeen = false;

    // --- widgets (creation references held) -------------------------------------------------
    fourmj_Zuqhimvelo::MJ_PlayerGameInfo* m_pPlayerGameInfo[kSeatSlots] = {};
    fourmj_Zuqhimvelo::MJ_OtherPlayerInfo* m_pOtherPlayerInfo[kSeatSlots] = {};
    fourmj_Zuqhimvelo::MJ_OtherDetailInfo* m_pOtherDetailInfo[kSeatSlots] = {};
    fourmj_Zuqhimvelo::MJ_SendCard* m_pSendCard[kSeatSlots] = {};
    fourmj_Zuqhimvelo::MJ_SpriteCardManage* m_pHandCard[kSeatSlots] = {};  // 1: the own hand
    fourmj_Zuqhimvelo::MJ_ListenCard* m_pListenCard[kSeatSlots] = {};
    fourmj_Zuqhimvelo::MJ_HuCard* m_pHuCard[kSeatSlots] = {};
    fourmj_Zuqhimvelo::MJ_GameClock* m_pGameClock = nullptr;
    fourmj_Zuqhimvelo::MJ_SendingCard* m_pSendingCard = nullptr;
    fourmj_Zuqhimvelo::DREBMJ_BaoPai* m_pBaoPai = nullptr;
    fourmj_Zuqhimvelo::DREBMJ_Result* m_pResult = nullptr;
    fourmj_Zuqhimvelo::MJ_GameInfo* m_pGameInfo = nullptr;
    fourmj_Zuqhimvelo::MJ_AniArrow* m_pAniArrow = nullptr;
    fourmj_Zuqhimvelo::MJ_StartNowLayer* m_pStartNowLayer = nullptr;
    fourmj_Zuqhimvelo::MJ_HuFanLayer* m_pHuFanLayer = nullptr;
    fourmj_Zuqhimvelo::MJ_ActivityUI* m_pActivityUI = nullptr;
    fourmj_Zuqhimvelo::MJ_AddWXGZHView* m_pAddWXGZHView = nullptr;
    fourmj_Zuqhimvelo::MJ_BatteryUI* m_pBatteryUI = nullptr;
    fourmj_Zuqhimvelo::DREBMJ_VoiceTalkLayer* m_pVoiceTalkLayer = nullptr;
    fourmj_Zuqhimvelo::YULKMJ_YYBtn* m_pYYBtn = nullptr;
    fourmj_Zuqhimvelo::YULKMJ_VoiceTalkLogic* m_pVoiceTalkLogic = nullptr;
    ZorvButton* m_pBtnTalk = nullptr;
    ZorvButton* m_pBtnStartNow = nullptr;
    ZorvLableText* m_pClockLabel = nullptr;
    engine::Sprite* m_pBackground = nullptr;
    AniManage* m_pViewAniManage = nullptr;  // the view's own animation queue
    fourmj_Zuqhimvelo::MJ_DealCard* m_pDealCard = nullptr;  // made at the first deal
    fourmj_Zuqhimvelo::MJ_BankerUI* m_pBankerUI = nullptr;  // made at the first deal
    fourmj_Zuqhimvelo::MJ_CheckLayer* m_pCheckLayer = nullptr;  // while the safety check runs
    fourmj_Zuqhimvelo::MJ_GameTips* m_pGameTips = nullptr;  // made when first shown
    // The base's animation queue (banners of claims, dice, reveal, gang draw).
    AniManage* BaseAniManage() const { return m_pAniManage; }

    fourmj_Zuqhimvelo::DREBMJ_SelfHandCard* SelfHand() const;
    fourmj_Zuqhimvelo::MJ_OtherHandCard* OtherHand(int position) const;

private:
    // Construction steps: the own user id, chat and word lists, the switches of the activity
    // configuration and the view model; the layout values of the model; every widget slot
    // empty, every record reset.
    void LoadConfig();
    void LoadPositionInfo();
    void ExtraLayerInit();
    void ResetAllPlayerNode();
    // Stage entry steps.
    void ApplyLayoutWindow();
    void BuildSeatWidgets();
    void BuildTableWidgets();
    void ReplaceBackground();
    void PlaceStartNowBtn();
    void PlaceTalkBtn();
    // A position's widgets other than the own: on the view, or off it.
    void AddOtherPositionWidgets(int pos);
    void RemovePositionWidgets(int pos);
    // Fills the position's panels from the seat's record.
    void ShowSeatPanels(int pos, const fourmj_Zuqhimvelo::MJPlayerNode& node);
    // Puts a seated other player at `pos`: widgets, marks, panels and the distance to the own
    // player (both records are seated, so the own seat is known).
    void PlaceOtherSeat(int seat, int pos);
    // Places every other seated player (once the own seat is known).
    void PlaceKnownOtherSeats();
    void ShowMessageToLobby(const char* text);
    void OnQuitToLobby(engine::Ref* sender);
    // Adds `node` to the view unless it is already a child; removes a node from its parent.
    void AddToView(engine::Node* node, int zOrder);
    static void RemoveFromView(engine::Node* node);
    void ReleaseAllWidgets();
    template <class T>
    static void DropWidget(T*& slot) {
        if (!slot) return;
        engine::Node* node = slot;
        slot = nullptr;
        RemoveFromView(node);
        node->release();
    }
    // Builds and sends a table request record (nothing when it cannot be built).
    template <class Rec>
    void SendTableMsg(const Rec& rec) {
        std::string message = fourmj_Zuqhimvelo::BuildTableMsg(rec);
        if (!message.empty()) GameViewBase::SendMsgToMainSocket(&message[0], Rec::kMsgId, static_cast<int>(message.size()));
    }

    // The voice set (voice sex mod 2) of the player at `position`.
    int VoiceOf(int position) const;
    // Whether an automatic mode of the winning-tiles panel is on.
    static bool AutoModeOn();
    // A claim's tiles leave the discarder's row when they are its last tile.
    void RemoveClaimedDiscard(int tile);
    void HandleSpecialChi(const fourmj_Zuqhimvelo::MJSpecialCardsNotice& notice, int position);
    void HandleSpecialPeng(const fourmj_Zuqhimvelo::MJSpecialCardsNotice& notice, int position);
    void HandleSpecialGang(const fourmj_Zuqhimvelo::MJSpecialCardsNotice& notice, int position);
    void HandleSpecialHu(const fourmj_Zuqhimvelo::MJSpecialCardsNotice& notice, int position);
    // The seen counts to the winning-tiles panel.
    void GiveSeenCounts();
    // Appends a peng or gang record of `tile` to `melds` (at most four; none for no tile).
    static void AppendPengRecord(fourmj_Zuqhimvelo::ResultType& melds, char fromOther, int tile, int gangType, int position);
    // A text in the shared message box (layout 2, closing after 5 s).
    void ShowStartNowText(const std::string& text);
    // The nickname of a seat ("" for none).
    const char* NickOf(int seat) const;
    // Reconnect steps.
    void AgainLoginWaiting(const fourmj_Zuqhimvelo::MJAgainLogin& snapshot);
    void AgainLoginInHand(const fourmj_Zuqhimvelo::MJAgainLogin& snapshot);
    // Opens the dissolution dialog from the votes of a snapshot.
    void ReopenDissolution(const fourmj_Zuqhimvelo::MJAgainLogin& snapshot);
    void ReleaseDissolveHold();
    void ShowRewardNotice(const char* message, int length, int style);
    static void RemoveLater(engine::Node* node);

    // Social and lifecycle steps (DREBMJ_GameViewSocial.cpp).
    // The safety check's group of the other positions whose records match in pairs (left and
    // right, with top when it matches left too; else left and top; else right and top): their
    // detail panels get `flag`, their head pictures and text line `textLine` go to the check.
    int AddCheckGroup(bool (*pair)(const fourmj_Zuqhimvelo::MJPlayerNode&, const fourmj_Zuqhimvelo::MJPlayerNode&),
                      bool fourmj_Zuqhimvelo::MJ_OtherDetailInfo::*flag, int textLine);
    static bool SameIP(const fourmj_Zuqhimvelo::MJPlayerNode& a, const fourmj_Zuqhimvelo::MJPlayerNode& b);
    static bool TooClose(const fourmj_Zuqhimvelo::MJPlayerNode& a, const fourmj_Zuqhimvelo::MJPlayerNode& b);
    static void CloseSharedBox();
    // A kick-out box of layout `type`: the view's while it shows (buttons to the lobby when
    // `toLobby`), else the room list's.
    void ShowKickBox(const char* text, int type, bool toLobby, float seconds);
    // The thrown item `kind` flying between two points of the view; null for other kinds.
    ZorvGameLayer* CreateThrownItem(int kind, const engine::Point& from, const engine::Point& to);
    ZorvGameLayer* CreateFollowTips(const char* tips);
    void ShareLinkFromWebView();

    int m_iOwnDelegates = 0;  // bit 0: share delegate set, bit 1: web-view delegate set
};
