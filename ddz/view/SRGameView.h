#pragma once
// SRGameView: the four-seat base of the three-seat Dou Di Zhu table view (SanRenGameView),
// never built alone. On the table-view base it keeps the seat records (by server seat number)
// and the map of screen positions to them (1 the own seat at the bottom, 0 and 2 the others,
// 3 never assigned here), the per-position and single widget slots, reads the game texts and
// the table layout, builds the table requests (DdzTableMsg.h), handles the leave, room-card,
// invitation, quick-talk and voice notices, shows the kick-out and error texts, and offers the
// safety-check hooks and the callbacks the widgets and effects call back into.
//
// Seat numbers from the server are checked by the message parsers (0..2, or -1 where a
// field allows it) and a seat without a player maps to no position (-1): a message naming
// one is logged and ignored, so no seat or position from outside ever indexes an array.
//
// Ownership: every widget slot is an engine::RefPtr, so the view holds a reference of its own
// on each widget it keeps and adds the widget to itself when the table needs it; onExit drops
// them all, and the slots release whatever is left when the view goes. The message hold
// (GameViewBase::LockMainMsg) raised by a handler is lowered where the flow says (deal end,
// continue, room totals, safety-check end, result exit). Engine thread only.
#include <map>
#include <string>

#include "ddz/ui/ISanRenTableView.h"
#include "ddz/ui/kletddz_AniActionBase.h"
#include "ddz/view/DdzTableMsg.h"
#include "ddz/view/PlayerNodeDef.h"
#include "engine/RefPtr.h"
#include "framework/platform/OsApiBase.h"
#include "framework/scene/GameViewBase.h"
#include "services/GameActAni.h"

class PlayerShow;
class ZorvButton;

namespace engine {
class Sprite;
}

namespace ns_ddz_Zuqhimvelo {

class GameClock;
class KLETDDZ_VoiceTalkLayer;
class OtherPlayerInfo;
class PlayerGameInfo;
class SanRenResultLayer;
class SanRenResultLayerAll;
class SendCard;
class SpriteCardManage;
class TalkTip;
class kletddz_JianCeLayer;
class DDZ_AddWXGZHView;

class SRGameView : public GameViewBase,
                   public Kletddz_GameAniCallBack,
                   public IGameShare,
                   public IGameActAniCallBack,
                   public ISanRenTableView {
public:
    static constexpr int kSeatSlots = 4;
    static constexpr int kSelfPos = 1;
    // Tags of the dialogs opened at most once.
    enum { TAG_ADD_FRIENDS = 10, TAG_SET_LAYER = 11, TAG_TALK_LAYER = 12 };
    enum { Z_DIALOG = 300, Z_RESULT = 200, Z_ROOM_RESULT = 1000 };
    // Kinds of the leave notice (0xA004).
    enum { LEAVE_BACK_ONLINE = -1, LEAVE_LEFT = 0, LEAVE_OFFLINE = 1, LEAVE_CHANGE_DESK = 2, LEAVE_REMOVED = 10 };
    static constexpr float kUrgeCardBtnWait = 10.0f;   // s until the quick-talk button works again
    static constexpr float kAutoChangeDeskWait = 30.0f;  // s

    // Reads the game texts and the table layout, clears the table.
    SRGameView(GameSceneBase* scene, ZorvLoadingBase* loading, int kind);
    ~SRGameView() override;

    // --- stage ----------------------------------------------------------------------------
    // Loads the table's sheets, removes the lobby and the room list, sets the 1280 x 720
    // design, clears the table, builds it (CallBackLoadingEnd), starts the music and observes
    // "DDZ_CALL_BACK_WX_JIAWO_BTN".
    void onEnter() override;
    // Drops every widget and stops observing.
    void onExit() override;
    void keyBackClicked() override {}
    void touchesEnded(const engine::TouchList&, engine::Event*) override {}
    void CallBackUpdate(unsigned int) override {}
    // The kick-out notice (code 0) or an error code, in the shared message box.
    void CallBackKickOutServerNotice(int code, CommonClientRes* notice) override;

    // --- virtual operations, in slot order ----------------------------------------------
    virtual void OnCompeteBtnQuitGame() {}
    virtual void OnCompeteBtnContinue() {}
    virtual void OnCompeteEnterFinalCMP(bool) {}
    virtual void OnCompeteBtnRelive() {}
    virtual void OnCompeteBtnGiveUpRelive() {}
    virtual void OnCompeteStartTimerOver() {}
    // Empties every played-cards row and every hand.
    virtual void CallBackClearTableCards();
    // Shakes the view (eight small moves of 0.02 s, seven times).
    void ShackGameView() override;
    // The landlord reveal arrived: the landlord's mark layer shows the hat.
    void CallBackLandLordEnd() override;
    // Outcome of a share: after a successful invitation the follow-account prompt may open.
    void SendShareLogReq(int platform, int result, const char* tag) override;
    virtual void CallBackAuthenPlayerInfo(PlayerNodeDef*) {}
    virtual void CallBackPlayerJoinTable(int) {}
    // Position 1 is ignored; otherwise the position's widgets leave the view.
    virtual void CallBackPlayerLeaveTable(int pos);
    virtual void CallBackOtherPlayerDisconnect(int pos);
    virtual void CallBackOtherPlayerLoginAgain(int pos);
    virtual void CallBackPlayerNetDelay(int pos, bool delay);
    virtual void CallBackQuitGame();

    // --- requests ---------------------------------------------------------------------------
    void SendSitReq(int roomCode);
    void SendReadyReq();
    void SendLeaveTableReq(int reason);
    void SendDissolveRoomReq(int kind) override;
    // Disables the quick-talk button for 10 s.
    void SendGameUrgeCard(int phrase) override;
    void SendGameUserSound(const char* fileId);
    // Sent only while the lobby holds a location fix.
    void SendGPSInfoReq();

    // --- helpers ----------------------------------------------------------------------------
    // The position whose record has that seat number, -1 if none.
    int GetTablePosByTableNumExtra(char seat) const override;
    // The seat record at a position, or null.
    PlayerNodeDef* GetPlayerNode(int pos) const override;
    int GetPlayerFigureID(int pos) const override;
    // Resets the record and copies the player message into it.
    static void SetPlayerInfoToPlayerNode(PlayerNodeDef* node, const ClientPlayerInfo* info);
    // Kind 1: the lobby user's money; kind 2: the room-card count; other kinds nothing.
    static void UpdateLogicMoney(int kind, int value);
    // Figures on the named side cheer (act 2), the others mourn (act 3).
    void ShowPlayerHeadAni(bool landlordSide);
    void OnResetGameClock();
    // The hand result's exit: lowers the message hold and returns to the lobby.
    void OnResultBtnExit() override;
    void PlayAniPoliceCar();
    // Safety-check hooks: 1 when seated players share an IP text / sit closer than 50 m
    // (their panels flagged, a warning row added to the check), else 0; 0 without a check.
    int CheckUserIPSame() override;
    int CheckUserDisSmall() override;
    void ShowOtherUserInfo() override;
    // Leaves the table for the lobby (the table-view base's operation).
    void QuitGameToLobby(engine::Ref* sender) override { GameViewBase::QuitGameToLobby(sender); }
    void CloseAllSocketConnect(bool notify) override { GameViewBase::CloseAllSocketConnect(notify); }

    // --- handlers of the messages the three-seat view takes over ----------------------------
    void HandlePlayerLeaveTableNotice(char* message, int length);
    void HandleClUsedRoomCard(char* message, int length);
    void HandleGameInviteTextMsg(char* message, int length);
    void HandleGameUrgrCard(char* message, int length);
    void HandleGameUserSound(char* message, int length);

    // --- scheduled steps and buttons --------------------------------------------------------
    void JudgeUrgeCardBtnTimer(float dt);
    void PlayerAutoChangeDesk(float dt);
    void OnBtnTalk(engine::Ref* sender);
    void OnBtnSet(engine::Ref* sender);
    void onBtnAddWxPublic(engine::Ref* object);

    // --- fields ---------------------------------------------------------------------------
    static int m_iGameType;  // 1 room-card room, 0 coin table

    PlayerNodeDef m_PlayerNode[kSeatSlots];           // by seat number
    std::map<int, PlayerNodeDef*> m_mapPlayerNode;    // screen position -> seat record
    int m_iSeatSlotNum = kSeatSlots;
    int m_iSelfSeatNum = -1;  // the own seat number (-1: not seated)
    int m_iLandOwnerPos = -1;
    bool m_bNetTestDone = false;

    engine::RefPtr<PlayerShow> m_pPlayerShow[kSeatSlots];
    engine::RefPtr<PlayerGameInfo> m_pPlayerGameInfo[kSeatSlots];
    engine::RefPtr<OtherPlayerInfo> m_pOtherPlayerInfo[kSeatSlots];
    engine::RefPtr<SendCard> m_pSendCard[kSeatSlots];
    engine::RefPtr<SpriteCardManage> m_pHandCard[kSeatSlots];
    engine::RefPtr<engine::Sprite> m_pSeatMask[2];  // positions 0 and 2
    engine::RefPtr<GameClock> m_pGameClock;
    engine::RefPtr<SanRenResultLayer> m_pResultLayer;
    engine::RefPtr<SanRenResultLayerAll> m_pResultLayerAll;
    engine::RefPtr<ZorvButton> m_pBtnTalk;
    engine::RefPtr<ZorvButton> m_pBtnSet;
    engine::RefPtr<kletddz_JianCeLayer> m_pJianCeLayer;
    engine::RefPtr<KLETDDZ_VoiceTalkLayer> m_pVoiceLayer;
    engine::RefPtr<DDZ_AddWXGZHView> m_pAddWXView;
    engine::RefPtr<TalkTip> m_pTalkTip;
    char m_szInviteText[128];

protected:
    // Clears the table state of the derived view (on entering the stage, before the build).
    virtual void ClearTableState() {}
    // Clears the seat records and the position map.
    void ResetAllPlayerNode();
    // The seat's leaving: widgets off the view, record reset, position off the map.
    void ClearSeat(int pos);
    // Seat `seat` of a message as a position; -1 (logged) when no player holds it.
    int SeatPos(const char* handler, int seat) const;
    // The position of the record with that user id, -1 if none.
    int GetPosByUserID(int userId) const;
    // Drops every widget slot of this class.
    void ReleaseBaseWidgets();
    // Builds and sends a table request record (nothing when it cannot be built).
    template <class Rec>
    void SendTableMsg(const Rec& rec) {
        std::string message = BuildTableMsg(rec);
        if (!message.empty()) GameViewBase::SendMsgToMainSocket(&message[0], Rec::kMsgId, static_cast<int>(message.size()));
    }
    // The shared message box on this view, or over the room list while the view is not shown.
    void ShowKickBox(const char* text, engine::MenuSelector confirm, float delay, bool overRoomList);

private:
    void ChooseLayoutFile();
    // The seats flagged by a pair check: the warning row of their head pictures.
    int AddSafetyWarning(bool (*pairTest)(const PlayerNodeDef&, const PlayerNodeDef&),
                         bool OtherPlayerInfo::*flag, int textLine);
};

}  // namespace ns_ddz_Zuqhimvelo
