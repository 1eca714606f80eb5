#pragma once
// SRGameView: the table view of the four-seat partner card game (game id 30), built by the
// application scene for one visit to a table. The framework base connects and authenticates
// it; from then on it owns everything on the table: the four seats and their widgets, the own
// hand, the clock, the room state and the server's table messages (PartnerTableMsg.h).
//
// State apart from widgets: each handler checks the message (the parsers refuse anything
// outside its layout's rules), updates the seat records (m_PlayerNode by server seat number,
// m_pPosNode by screen position) and the table record m_TableItem, then asks the widgets to
// show it. A server seat becomes the screen position (seat - own seat + 1) mod 4; a seat no
// player holds maps to no position (-1) and the message changes nothing.
//
// Message holds (GameViewBase's queue): the counted lock is raised for the deal (until the
// deal animation ends), the hand result (until a result button) and the room end; timed locks
// follow plays, shown cards, offline seats and straights. Set-up, seats and the room flow are
// in SRGameView.cpp, the hand (deal, declaration, turns, plays, results) in SRGameViewHand.cpp,
// the room's end, reconnect and background in SRGameViewRoom.cpp.
//
// Widget slots are engine::RefPtr: the view holds its own reference on every widget it keeps
// and adds them to itself as the table needs them; onExit drops them all. Engine thread only.
#include <string>

#include "engine/RefPtr.h"
#include "framework/scene/GameViewBase.h"
#include "framework/ui/GameMsgBoxBase.h"
#include "partner/rules/CardShape.h"
#include "partner/ui/Kletddz_GameAniCallBack.h"
#include "partner/ui/PlayerNodeDef.h"
#include "partner/view/PartnerTableMsg.h"
#include "partner/view/SRTableItem.h"

class PlayerShow;
class ZorvButton;

namespace engine {
class Sprite;
}

namespace ns_yulkts_Zuqhimvelo {

class BottomUI;
class GameClock;
class KLETDDZ_VoiceTalkLayer;
class KletJieSanLayer;
class OtherHandCard;
class OtherPlayerInfo;
class PlayerGameInfo;
class ReplayCards;
class SRDealCard;
class SRResultLayer;
class SRSelfHandCard;
class SRShowCard;
class SRTopUI;
class SendCard;
class SpriteCardManage;
class TalkTip;
class YULKTS_OtherDetailInfo;

class SRGameView : public GameViewBase, public Kletddz_GameAniCallBack {
public:
    static constexpr int kSeats = 4;
    static constexpr int kSelfPos = 1;
    static constexpr int kGameID = 30;
    enum { Z_TALK_TIP = 101, Z_DIALOG = 300, Z_RESULT = 200, Z_VOICE = 49, Z_CLOCK = 4, Z_THROWN_ITEM = 100 };
    // Kinds of the leave notice (0xA004).
    enum {
        LEAVE_BACK_ONLINE = -1,
        LEAVE_LEFT = 0,
        LEAVE_OFFLINE = 1,
        LEAVE_CHANGE_TABLE = 2,
        LEAVE_REMOVED = 10,
        LEAVE_ROOM_CLOSED = 11,
    };
    static constexpr float kUrgeBtnWait = 10.0f;        // s the urge button stays off after a request
    static constexpr float kAutoChangeTableWait = 30.0f;  // s alone at a coin table before changing

    SRGameView(GameSceneBase* scene, ZorvLoadingBase* loading);
    ~SRGameView() override;

    // --- virtual operations, in slot order ------------------------------------------------
    virtual void OnCompeteBtnQuitGame() {}
    virtual void OnCompeteBtnContinue() {}
    virtual void OnCompeteEnterFinalCMP(bool) {}
    virtual void OnCompeteBtnRelive() {}
    virtual void OnCompeteBtnGiveUpRelive() {}
    virtual void OnCompeteStartTimerOver() {}
    // Empties every played-cards row and every hand.
    virtual void CallBackClearTableCards();
    // Eight moves of 0.02 s, the sequence seven times.
    virtual void ShackGameView();
    // The banker banner ended: every seated panel shows its banker-side mark.
    void CallBackLandLordEnd() override;
    virtual void CallBackAuthenPlayerInfo(PlayerNodeDef*) {}
    virtual void CallBackPlayerJoinTable(int position);
    virtual void CallBackPlayerLeaveTable(int position);
    virtual void CallBackOtherPlayerDisconnect(int position);
    virtual void CallBackOtherPlayerLoginAgain(int position);
    virtual void CallBackPlayerNetDelay(int position, bool delay);
    virtual void CallBackQuitGame();

    // --- base operations it replaces ------------------------------------------------------
    void onEnter() override;
    void onExit() override;
    void keyBackClicked() override {}
    void touchesEnded(const engine::TouchList&, engine::Event*) override {}
    void CallBackLoadingEnd() override;
    void CallBackHandleMainSocketNetMsg(char* message, int length) override;
    int CallBackFirstHandleMainSocketNetMsg(char*, int) override { return 0; }
    void CallBackHandleAllSocketNetMsg(char*, int) override {}
    void CallBackAuthenResOK() override;
    void CallBackKickOutServerNotice(int code, CommonClientRes* notice) override;
    void CallBackShowBullInfo(char*, int) override {}
    void CallBackUpdate(unsigned int) override {}
    void CallBackGameEnterBackGround() override;
    void CallBackGameEnterForeGround() override;
    void CallBackHandleActiveMoney(char* message, int length) override;
    void CallBackHandleYBInfoNotice(char* message, int length) override;

    // --- requests -------------------------------------------------------------------------
    template <class Rec>
    void SendTableMsg(const Rec& rec) {
        std::string message = BuildTableMsg(rec);
        if (!message.empty()) SendMsgToMainSocket(&message[0], Rec::kMsgId, static_cast<int>(message.size()));
    }
    void SendSitReq(int roomCode);
    void SendReadyReq();
    void SendLeaveTableReq(int reason);
    void SendDissolveRoomReq(int kind);
    // Only while the lobby's location record holds a fix.
    void SendGPSInfoReq();
    // A quick-talk entry; the urge button stays off for 10 s.
    void SendGameUrgeCard(int value);
    // A thrown item n (1 flower .. 4 clap) at a position; nothing for an empty seat.
    void SendExpression(int position, int item);
    void SendGameUserSound(const char* fileId);

    // --- for the widgets ------------------------------------------------------------------
    void OnResultBtnContinue();
    void OnResultBtnExit();
    void OnShowAllResult();
    void OnResultBtnSmallGame() {}
    void OnResetGameClock();
    // The result delay ended: the hand result (196 bytes) goes to the seats and the panel.
    void OnAniEndShowResult(const char* message, int length);
    // The deal animation ended.
    void OnDealOK();
    // The own play just sent (card numbers; empty a pass), shown at once.
    void OnLocalSelfSendCards(const std::vector<int>& cards);
    // The confirmation of "play alone".
    void OnBtnPointAlone(engine::Ref* sender);
    // The third automatic play in a row: the base's quit.
    void AutoQuitGame();
    void PlayBGMusic(bool on);
    void ShowPlayerDetailInfo(int position, bool show);
    // Kind 1 the lobby user's money, 2 the room-card balance, others nothing.
    static void UpdateLogicMoney(int kind, int value);
    void ShowPlayerHeadAni(const bool flags[kSeats]);
    void PlayAniPoliceCar();
    // The position whose record has that seat number, or -1.
    int GetTablePosByTableNumExtra(int seat) const;

    // --- rules of the table (static: tested on their own) --------------------------------
    // Screen position of a server seat (0..3) for the own seat; -1 for a seat outside 0..3.
    static int SeatToPosition(int seat, int ownSeat);
    // The seconds the view asks the clock for a play turn.
    static int PlayTurnSeconds(int cardsLeft, bool offline, bool ownTimedOut);
    // Metres between two players' fixes, -1 when either has no location text or the result
    // is not a finite distance.
    static int DistanceMetres(const PlayerNodeDef& own, const PlayerNodeDef& other);

    // --- the buttons ------------------------------------------------------------------------
    void OnBtnStart(engine::Ref* sender);
    void OnBtnYQFriend(engine::Ref* sender);
    void OnBtnSet(engine::Ref* sender);
    void OnBtnUrge(engine::Ref* sender);
    void OnBtnSpeak(engine::Ref*) {}
    void OnUrgeBtnTimer(float dt);
    void OnAutoChangeTable(float dt);

    // --- for the tests ----------------------------------------------------------------------
    SRSelfHandCard* SelfHand() const;
    PlayerNodeDef* GetPlayerNode(int position) const;
    int SelfSeatNum() const { return m_iSelfSeatNum; }

    // --- fields ---------------------------------------------------------------------------
    static int m_iGameType;  // 1 room-card room, 0 coin room

    PlayerNodeDef m_PlayerNode[kSeats];  // by seat number
    PlayerNodeDef* m_pPosNode[kSeats];   // by screen position; null: empty
    int m_iSeatNum = kSeats;
    SRTableItem m_TableItem;
    int m_iSelfSeatNum = -1;  // the own seat number, -1 not seated
    int m_iBasePoint = 0;
    bool m_bEnterBackGroundIfDis = false;
    bool m_bPadLayout = false;
    int m_iFigure = 0;  // the own figure, one of two

    engine::RefPtr<PlayerShow> m_pPlayerShow[kSeats];
    engine::RefPtr<PlayerGameInfo> m_pPlayerGameInfo[kSeats];
    engine::RefPtr<OtherPlayerInfo> m_pOtherPlayerInfo[kSeats];
    engine::RefPtr<YULKTS_OtherDetailInfo> m_pDetailInfo[kSeats];
    engine::RefPtr<SendCard> m_pSendCard[kSeats];
    engine::RefPtr<SpriteCardManage> m_pHandCard[kSeats];  // 1: SRSelfHandCard, others OtherHandCard
    engine::RefPtr<SRDealCard> m_pDealCard;
    engine::RefPtr<GameClock> m_pGameClock;
    engine::RefPtr<SRTopUI> m_pTopUI;
    engine::RefPtr<BottomUI> m_pBottomUI;
    engine::RefPtr<TalkTip> m_pTalkTip;
    engine::RefPtr<SRResultLayer> m_pResultLayer;
    engine::RefPtr<SRShowCard> m_pShowCard;
    engine::RefPtr<KletJieSanLayer> m_pJieSanLayer;
    engine::RefPtr<ReplayCards> m_pTeammateCards;
    engine::RefPtr<KLETDDZ_VoiceTalkLayer> m_pVoiceLayer;
    engine::RefPtr<ZorvButton> m_pBtnStart;
    engine::RefPtr<ZorvButton> m_pBtnInvite;
    engine::RefPtr<ZorvButton> m_pBtnSet;
    engine::RefPtr<ZorvButton> m_pBtnUrge;
    engine::RefPtr<ZorvButton> m_pBtnSpeak;
    engine::RefPtr<engine::Sprite> m_pInviteHint;
    engine::RefPtr<engine::Sprite> m_pSeatShade[2];  // positions 0 and 2
    engine::RefPtr<engine::Sprite> m_pBackground;
    engine::RefPtr<engine::Sprite> m_pTable;

private:
    // --- SRGameView.cpp: set-up, seats, room flow ---------------------------------------------
    void ChooseLayout();
    void BuildTable();
    void BuildSeat(int position);
    void ResetAllPlayerNode();
    void SetTablePlayerPos();
    int PosOfSeat(const char* handler, int seat) const;
    int PosOfUser(int userId) const;
    void ClearSeat(int position);
    void ShowInvite(bool show);
    void FillPlayerNode(PlayerNodeDef& node, const ClientPlayerInfo& info);
    void RefreshPanel(int position);
    void HandleGameInfoRes(char* message, int length);
    void HandleClientPlayerInfo(char* message, int length);
    void HandleGameSitDownRes(char* message, int length);
    void HandlePlayerReadyNotice(char* message, int length);
    void HandlePlayerLeaveTableNotice(char* message, int length);
    void HandleDissolveRoomNotice(char* message, int length);
    void HandleClUsedRoomCard(char* message, int length);
    void HandleGameUrgeCard(char* message, int length);
    void HandlePlayerVoiceDate(char* message, int length);
    void ShowKickBox(const char* text, MessageBoxType type, engine::MenuSelector confirm, float delay);
    void ReleaseWidgets();

    // --- SRGameViewHand.cpp: one hand ---------------------------------------------------------
    void ResetGameTableInfo();
    void HandleDealCardsServer(char* message, int length);
    void HandlePointDemandServer(char* message, int length);
    void HandlePointDemandNotice(char* message, int length);
    void HandleReportCardServer(char* message, int length);
    void HandleReportCardNotice(char* message, int length);
    void HandleShowCardServer(char* message, int length);
    void HandleShowCardNotice(char* message, int length);
    void HandleSendCardsServer(char* message, int length);
    void HandleSendCardsNotice(char* message, int length);
    void HandlePlayCardNotice(char* message, int length);
    void HandleTeammateCards(char* message, int length);
    void HandleGameResultServer(char* message, int length);
    // A play (also the own local copy) by `position`.
    void ShowSendCards(int position, const SendCardsNotice& play, bool local);
    void PlayCardSoundAndAnimation(const CardShape& shape, int voice, int count, int lastPos, int position,
                                   int singleValue);
    void ShowBankerAppear(int position, bool alone);
    void ShowTurnClock(int seconds, int position, int kind);
    void PutCardOnRow(int position, int cardNum);
    void HideAllDeclareMarks();
    int HandCount(int position) const;
    int VoiceOf(int position) const;
    bool IsOffline(int position) const;
    void ShowShowCardArea(int position);

    // --- SRGameViewRoom.cpp: the room's end, reconnect, background ---------------------------
    void HandleClientAllGameEnd(char* message, int length);
    void HandleGameAgainLoginRes(char* message, int length);
    void HandleClFriendGameLog(char* message, int length);
    void HandleClFriendOneGameLog(char* message, int length);
    void RestoreTurn(const GameAgainLoginRes& snapshot);
    void ReopenVote(const GameAgainLoginRes& snapshot);
    void ShowRewardNotice(int show, int amount, int style);
    void RebuildSelfHandAndClock();
};

}  // namespace ns_yulkts_Zuqhimvelo
