#pragma once
// SanRenGameView: the controller of a three-seat Dou Di Zhu table (game id 21), on the
// four-seat base SRGameView. It builds the table's widgets when its loading ends, turns each
// table message into table state and animations, and drives the own hand, the clock, the bars,
// the result screens, the dissolve dialog, the safety check, the voice layer and the replay
// store. The card widgets reach it through ISanRenCardView.
//
// Phases (TablePhase): a hand is being played or waits for its deal (1), a room-card room
// waits for players and may invite (2), a hand result is showing (3), the room has ended
// (99). The message queue of the table-view base hands the messages over one at a time; the
// handlers hold it (LockMainMsg / LockMainMsgTimer) while a deal, result, safety check or
// effect is showing, and every hold has its release (deal end, continue, room totals, result
// exit, the check's end, the return to the foreground).
//
// The room lifecycle (reconnect snapshot, dissolve vote, room end and its records, the
// invitation, bulletins, background and foreground, reconnection) lives in
// SanRenGameViewRoom.cpp. Engine thread only.
#include <memory>
#include <string>
#include <vector>

#include "ddz/cards/ISanRenCardView.h"
#include "ddz/rules/CardShape.h"
#include "ddz/ui/GameClock.h"
#include "ddz/view/DdzTableMsg.h"
#include "ddz/view/SRGameView.h"

class ZorvMutexLock;

namespace ns_ddz_Zuqhimvelo {

class BaseCard;
class LobbyTopBull;
class SRShowCard;
class SanRenBottomUI;
class SanRenDealCard;
class SanRenJieSanLayer;
class SanRenSelfHandCard;
class SanRenTopUI;

class SanRenGameView : public SRGameView, public ISanRenCardView {
public:
    enum TablePhase {
        TABLE_PHASE_NONE = 0,
        TABLE_PHASE_PLAYING = 1,
        TABLE_PHASE_WAITING = 2,
        TABLE_PHASE_RESULT = 3,
        TABLE_PHASE_ROOM_END = 99,
    };
    static constexpr int kResultSize = SanRenGameResultServer::kMsgSize;  // 88
    static constexpr int kRewardNoticeSize = 20;
    enum { Z_SELF_HAND = 8, Z_REBUILT_CLOCK = 3 };

    SanRenGameView(GameSceneBase* scene, ZorvLoadingBase* loading, int kind);
    ~SanRenGameView() override;

    // --- virtual operations, in slot order ------------------------------------------------
    // Puts every seat record on its screen position around the own seat (position 1).
    virtual void SetTablePlayerPos();
    // The deal animation ended: the deal layer goes, the hold is lowered, alerts on.
    void OnDealOK() override;
    // The own play just sent (wire bytes; 0 a pass), shown at once as a local play notice.
    void OnLocalSelfSendCards(char* cards, int count) override;
    void OnResultBtnContinue() override;
    void OnShowAllResult() override;
    // The hand result's delay ended (the copied 0xA020 message).
    void OnAniEndShowResult(char* result) override;
    void ShowLandownerCard(int) override {}
    // The doubling badge reached the top bar.
    void CallBackDoubleBasePoint() override;
    virtual void ResetGameTableInfo();
    void CallBackGameActAniEnd() override;
    virtual void AutoConnetGameServer(engine::Ref* object);
    virtual void HandleGameInfoRes(char* message, int length);
    virtual void HandleClientPlayerInfo(char* message, int length);
    virtual void HandleGameSitDownRes(char* message, int length);
    virtual void HandleGamePlayerReadyNotice(char* message, int length);
    virtual void HandleDealCardsServer(char* message, int length);
    virtual void HandlePointDemandServer(char* message, int length);
    virtual void HandlePointDemandNotice(char* message, int length);
    virtual void HandleLandOwnerNotice(char* message, int length);
    virtual void HandleSendCardsServer(char* message, int length);
    virtual void HandleSendCardsNotice(char* message, int length, bool local);
    virtual void HandleGameResultServer(char* message, int length);
    virtual void HandleGameAgainLoginRes(char* message, int length);
    virtual void HandleClientAllGameEnd(char* message, int length);
    virtual void HandleDissolveRoomNotice(char* message, int length);
    virtual void HandleClFriendGameLog(char* message, int length);
    virtual void HandleClFriendOneGameLog(char* message, int length);
    // Sound, effect and queue hold of a play of `shape` by `pos` (`lastPos`: the player of
    // the play before it).
    virtual void PlayCardSoundAndAnimation(CardShape shape, int voice, int count, int lastPos, int pos);
    // 2 s after the landlord's own bottom cards joined the hand: deselected, play disabled.
    virtual void DownBaseCardTimer(float dt);

    // --- base operations it overrides -----------------------------------------------------
    void onExit() override;
    void CallBackLoadingEnd() override;
    void CallBackNetDelayTime() override;
    void CallBackHandleMainSocketNetMsg(char* message, int length) override;
    int CallBackFirstHandleMainSocketNetMsg(char*, int) override { return 0; }
    void CallBackHandleAllSocketNetMsg(char*, int) override {}
    void CallBackAuthenResOK() override;
    void CallBackShowBullInfo(char* message, int length) override;
    void CallBackGameEnterBackGround() override;
    void CallBackGameEnterForeGround() override;
    void CallBackHandleActiveMoney(char* message, int length) override;
    void CallBackHandleYBInfoNotice(char* message, int length) override;
    void CallBackAuthenPlayerInfo(PlayerNodeDef*) override {}
    void CallBackPlayerJoinTable(int pos) override;

    // --- ISanRenCardView (the base's operations under the interface) ----------------------
    void SendMsgToMainSocket(void* message, unsigned short id, int length) override {
        GameViewBase::SendMsgToMainSocket(message, id, length);
    }
    void QuitGameToLobby(engine::Ref* sender) override { GameViewBase::QuitGameToLobby(sender); }
    void OnResetGameClock() override { SRGameView::OnResetGameClock(); }
    int GetMultiple() const override { return m_iMultiple; }
    int GetClubID() const override { return m_iClubID; }
    bool IsRoomStarted() const override { return m_bRoomStarted; }
    int GetTablePhase() const override { return m_iTablePhase; }
    void PlayAniPoliceCar() override { SRGameView::PlayAniPoliceCar(); }

    // --- buttons --------------------------------------------------------------------------
    void OnBtnYQFriend(engine::Ref* sender);

    // --- table state ----------------------------------------------------------------------
    int m_iTablePhase = TABLE_PHASE_NONE;
    bool m_bRoomStarted = false;
    // Per hand.
    int m_iHighestPoint = 0;
    int m_iBasePoint = 0;
    int m_iMultiple = 1;
    int m_iScoreCap = 0;  // 0: none
    int m_iLastSendPos = -1;
    std::vector<int> m_vcLastSendCards;  // the play to beat, card numbers
    int m_iBombCount = 0;
    bool m_bRocketPlayed = false;
    std::vector<int> m_vcBaseCards;
    int m_iPointOfPos[kSeatSlots] = {-1, -1, -1, -1};  // -1: no bid yet
    // Per room.
    int m_iRoomID = 0;
    int m_iTotalGames = 0;
    int m_iGamesLeft = 0;
    int m_iClubID = 0;
    char m_szLastResult[kResultSize];
    bool m_bActiveMoneyPending = false;
    bool m_bYBInfoPending = false;
    char m_szActiveMoney[kRewardNoticeSize];
    char m_szYBInfo[kRewardNoticeSize];
    bool m_bRoomEnded = false;
    bool m_bInBackground = false;
    int m_iSavedVoiceStyle = 0;

    // --- widgets (creation references held) -------------------------------------------------
    engine::RefPtr<SanRenTopUI> m_pTopUI;
    engine::RefPtr<SanRenBottomUI> m_pBottomUI;
    engine::RefPtr<LobbyTopBull> m_pBullUI;
    engine::RefPtr<BaseCard> m_pBaseCard;
    engine::RefPtr<SanRenDealCard> m_pDealCard;
    engine::RefPtr<SRShowCard> m_pShowCard;
    engine::RefPtr<SanRenJieSanLayer> m_pJieSanLayer;
    engine::RefPtr<ZorvButton> m_pBtnInvite;
    engine::RefPtr<engine::Sprite> m_pInviteArrow;
    engine::RefPtr<engine::Sprite> m_pBackground;
    engine::RefPtr<engine::Sprite> m_pTable;
    std::unique_ptr<ZorvMutexLock> m_pMutexLock;

    SanRenSelfHandCard* SelfHand() const;
    // The phase as a name, for the log.
    static const char* PhaseName(int phase);

protected:
    void ClearTableState() override;

private:
    // The per-hand state and the pending reward notices back to a fresh hand.
    void ClearHandState();
    // Loading end.
    void BuildTableWidgets();
    void BuildSeatWidgets(int pos);
    void BuildButtons();
    void ReleaseTableWidgets();
    // The queue hold after the turn of `pos` (an offline seat holds `offlineHold` ms).
    void HoldForTurn(int pos, bool offline, unsigned offlineHold);
    // The turn clock of `pos`.
    void ShowTurnClock(int seconds, int pos, CLOCK_TYPE kind);
    void ShowInvite(bool show);
    void ShowQuickTalk(bool show);
    // Doubles the multiplier unless a cap is reached; true when it doubled.
    bool DoubleMultiple();
    // The number of cards a position holds.
    int HandCardCount(int pos) const;
    // Bid, landlord and play of a position (the table state and marks).
    void ApplyBid(int pos, int points, bool speak);
    void ApplyLandOwner(int pos, int basePoint, const std::vector<int>& baseCards, bool reconnect);
    void ShowBaseCardsToHands(int landPos, bool reconnect);
    void ShowPlay(int pos, const std::vector<int>& cards, bool local);
    void StartVoiceLayer();
    void ShowRoomTopInfo();
    // The part of going to the background and of reconnecting that clears the table.
    void CleanTableForReconnect(bool reconnect);
    void RebuildSelfHandAndClock();
    void ApplySnapshot(const GameAgainLoginRes& snapshot, bool empty);
    void ReopenDissolveVote(const GameAgainLoginRes& snapshot);
    void KeepRewardNotice(char* message, int length, char* copy, bool* pending);
    bool ShowPendingReward(bool* pending, const char* notice, ZorvPrizeGuideType style);
    void ShowHandResult(const SanRenGameResultServer& result);
};

}  // namespace ns_ddz_Zuqhimvelo
