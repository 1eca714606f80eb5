#pragma once
// YULKMJ_ReplayView: the replay player of the mahjong game (game 13). The lobby takes the
// process-wide player (shareReplayView, through the upper-window factory), gives it a fetched
// replay (InitReplayData) and adds it to the room list at z 105. On the stage it lays out the
// table of the current view model with every hand face up, asks the web interface once for
// the players' head pictures (type 46, blocking) and plays the records (YULKMJ_ReplayRecord.h):
// a record every 10 ticks of 0.1 s, 5 ticks after the last release when a flight, a claim
// press or a banner held the playback. Controls: pause, continue, speed (time scale 1, 2, 4,
// 1 ... of the whole engine, back to 1 on leaving), replay from the first record with the
// starting scores, exit (a confirm box; OK removes the player on the next frame).
//
// Records are web data: one shorter than its kind's layout, naming a seat outside 0..3, a
// seat or banker with no screen position, or a tile byte of no tile is logged and skipped, and
// playback goes on. A version record of 2 or more shows the refusal box and ends playback.
// The viewer's seat is at the bottom (position 1); a replay the viewer did not play shows
// seat 1 there; three- and two-player rooms are remapped as on the table.
//
// States: created, loaded (InitReplayData), playing (updater scheduled), paused, held (lock
// counter above 0), finished (after the last record or a refused version), removed.
//
// Ownership: the first shareReplayView() creates the player with one creation reference,
// which the lobby releases once the room list holds it; the destructor clears the singleton.
// The player holds its widgets through RefPtr and adds them while on the stage. The OneReplay
// stays the lobby's and must outlive the player. Engine thread only.
#include <string>
#include <vector>

#include "engine/RefPtr.h"
#include "engine/Types.h"
#include "framework/ui/ZorvGameLayer.h"
#include "mahjong/hand/IMJ_SendingCardOwner.h"
#include "mahjong/hand/MJ_SpriteCardManage.h"
#include "mahjong/replay/YULKMJ_ReplayRecord.h"
#include "mahjong/ui/IMJ_AniSpecialOwner.h"
#include "mahjong/view/MJPlayerNode.h"
#include "mahjong/view/MJTableItem.h"
#include "services/IReplayPlayer.h"

class AniManage;
class ZorvButton;
struct OneReplay;

namespace engine {
class LabelTTF;
class Sprite;
}  // namespace engine

namespace fourmj_Zuqhimvelo {

class DREBMJ_BaoPai;
class MJ_AniArrow;
class MJ_BankerUI;
class MJ_GameInfo;
class MJ_OtherPlayerInfo;
class YULKMJ_ReplayActLayer;
class YULKMJ_ReplayCard;
class YULKMJ_ReplayClock;
class YULKMJ_ReplayResult;
class YULKMJ_ReplaySend;
class YULKMJ_ReplaySending;

class YULKMJ_ReplayView : public ZorvGameLayer,
                          public IReplayPlayer,
                          public IMJ_AniSpecialOwner,
                          public IMJ_SendingCardOwner {
public:
    static constexpr int kPositions = 4;
    static constexpr int kSelfPos = 1;
    static constexpr float kTick = 0.1f;
    static constexpr int kTicksPerRecord = 10;
    static constexpr int kTicksAfterHold = 6;  // the tick count a hold leaves: 5 ticks to go
    static constexpr int kHeadUrlAnswerSize = 1024;
    enum {
        Z_TABLE = -10,
        Z_GAME_INFO = 10,
        Z_CLOCK = 11,
        Z_ROW = 15,
        Z_SEAT_PANEL = 20,
        Z_BANKER = 25,
        Z_ARROW = 33,
        Z_OWN_HAND = 35,
        Z_SENDING = 50,
        Z_ACT = 80,
        Z_BAR = 100,
        Z_RESULT = 200,
        Z_ANI = 1000,
    };

    static YULKMJ_ReplayView* shareReplayView();
    ~YULKMJ_ReplayView() override;

    // --- IReplayPlayer ---------------------------------------------------------------------
    ZorvGameLayer* GetReplayLayer() override { return this; }
    void InitReplayData(OneReplay* replay) override;
    void OnBtnExit(engine::Ref* sender) override;

    void ExitReplay(engine::Ref* sender);
    void OnBtnPause(engine::Ref* sender);
    void OnBtnContinue(engine::Ref* sender);
    void OnBtnSpeedUP(engine::Ref* sender);
    void OnBtnRePlay(engine::Ref* sender);
    // Speed index 1: time scale 2, 2: 4, anything else 1; the label follows.
    void SetSpeed(int index);
    void Restart();
    void ReplayUpdater(float dt);

    void LockReplay();
    void UnLockReplay();
    void ClearReplayLock() { m_iLockCount = 0; }

    // --- the widgets' callbacks -----------------------------------------------------------
    void CallBackTouchActBtn(int position, int button);
    void CallSendingCard(int position, int card) override;
    void CallBackAniSpecialEnd(int kind, int position) override;
    void CallBackSetGameClock(int position, int seconds, bool restart);
    void CallBackResetGameClock();
    void CallBackShowAniArrow(engine::Point point);
    void CallBackResetAniArrow();

    // Seat to screen position: -1 for a seat outside 0..3 or an empty one.
    int GetTablePosByTableNumExtra(int seat) const;
    // The first seat at that position, else -1.
    int GetTableExtraByTablePos(int position) const;
    // The tiles and melds of the seat's face-up hand (nothing for a seat without one).
    void GetHandCard(std::vector<int>& out, int seat) const;
    void GetCPGType(std::vector<CPGType>& out, int seat) const;

    // Checks the record and hands it to the handler of its kind; false when it was skipped or
    // is of no kind (the next record then follows on the next tick).
    bool HandleReplayRecord(const unsigned char* record, int length);
    void HandleReplayVersionInfo(const unsigned char* record, int length);
    void HandleDealCardServer(const unsigned char* record, int length);
    void HandleSendCardServer(const unsigned char* record, int length);
    void HandleSendCardsNotice(const unsigned char* record, int length);
    void HandleSpecialCardsServer(const unsigned char* record, int length);
    void HandleSpecialCardsReq(const unsigned char* record, int length);
    void HandleSpecialCardsNotice(const unsigned char* record, int length);
    void HandleGameResult(const unsigned char* record, int length);

    void onEnter() override;
    void onExit() override;
    bool touchBegan(engine::Touch* touch, engine::Event* event) override;

    // --- for the tests and the scene dump ---------------------------------------------------
    int RecordCount() const;
    bool IsFinished() const { return m_bFinished; }
    std::string ProgressText() const;
    std::string SpeedText() const;
    std::string describe() const override;

    // --- state ------------------------------------------------------------------------------
    OneReplay* m_pReplay = nullptr;  // the lobby's
    MJPlayerNode m_PlayerNode[kPositions];  // by seat
    MJTableItem m_TableItem;
    int m_iSpeedIndex = 0;
    bool m_bPaused = false;
    bool m_bFinished = false;
    bool m_bRefused = false;
    int m_iCursor = 0;
    int m_iLockCount = 0;
    int m_iTick = 0;
    int m_iOwnSeat = -1;  // the viewer's seat, -1 when the viewer did not play

    // --- widgets (held; children while on the stage) -------------------------------------------
    engine::RefPtr<MJ_OtherPlayerInfo> m_pOtherPlayerInfo[kPositions];
    engine::RefPtr<YULKMJ_ReplaySend> m_pSendCard[kPositions];
    engine::RefPtr<YULKMJ_ReplayCard> m_pHandCard[kPositions];
    engine::RefPtr<YULKMJ_ReplayActLayer> m_pActLayer;
    engine::RefPtr<MJ_AniArrow> m_pAniArrow;
    engine::RefPtr<YULKMJ_ReplayClock> m_pClock;
    engine::RefPtr<YULKMJ_ReplaySending> m_pSending;
    engine::RefPtr<DREBMJ_BaoPai> m_pBaoPai;
    engine::RefPtr<MJ_GameInfo> m_pGameInfo;
    engine::RefPtr<YULKMJ_ReplayResult> m_pResult;
    engine::RefPtr<MJ_BankerUI> m_pBankerUI;
    engine::RefPtr<AniManage> m_pAniManageA;  // chi, peng and gang banners
    engine::RefPtr<AniManage> m_pAniManageB;  // hu, self-drawn and bao banners
    // The control bar and the info line (children while on the stage, observed).
    ZorvButton* m_pBtnPause = nullptr;
    ZorvButton* m_pBtnContinue = nullptr;
    ZorvButton* m_pBtnSpeed = nullptr;
    ZorvButton* m_pBtnReplay = nullptr;
    ZorvButton* m_pBtnExit = nullptr;
    engine::LabelTTF* m_pProgressLabel = nullptr;
    engine::LabelTTF* m_pSpeedLabel = nullptr;

private:
    YULKMJ_ReplayView();
    void ResetState();
    void LoadTable();
    void AddGameContent();
    void RemoveGameContent();
    void BuildControls();
    void UpdateProgress();
    void StartUpdater();
    void StopUpdater();
    void ShowFinished();
    void FetchHeadUrls();
    // Shows the seat panel of every occupied seat with a position, filled and scored.
    void ShowSeatPanels();
    YULKMJ_ReplayCard* HandAt(int position) const;
    YULKMJ_ReplaySend* RowAt(int position) const;
    int SexAt(int position) const;
    // Queues a banner; `lock` takes a hold its end releases.
    void QueueBanner(AniManage* queue, int kind, int position, bool lock);
    // The arrow, the last discarder's row and the last discard after a claim of it.
    void TakeLastDiscard(int tile);
    void HandleChi(int position, const unsigned char* record);
    void HandlePeng(int position, const unsigned char* record);
    void HandleGang(int position, const unsigned char* record);
    void HandleHuOrEnd(int position, int claim, const unsigned char* record);
    // Logs a record skipped for its seat.
    static void SkipForSeat(const char* handler, int seat);

    int m_iWinPosition = -1;  // the winner of the last hu notice
    char m_cHuCard = 0;       // the winning tile byte of the last hu notice, 0 none
    int m_iSavedWindowWidth = 0;
    int m_iSavedWindowHeight = 0;

    static YULKMJ_ReplayView* s_pInstance;
};

}  // namespace fourmj_Zuqhimvelo
