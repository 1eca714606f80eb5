#pragma once
// The three-seat Dou Di Zhu replay player: replays one recorded hand that the lobby fetched
// (OneReplay) on the table of the live view with every hand face up, one record per
// 32, 16 or 8 ticks of 0.05 s (speed 1, 2 or 4), with pause, continue, faster, replay and
// exit on a control bar and the hand's result at the end.
//
// The lobby reaches it as the replay player of game 21 (services/IReplayPlayer.h): one
// instance per process at a time, made on first use with its creation reference, which the
// opener hands to the engine's pool before adding it to the room list; it is destroyed when
// it leaves the stage. Entering the stage closes the shared message box (the opener's
// waiting box), switches the engine to the table's 1280 x 720 layout and starts the
// playback; leaving restores the lobby's layout. While it is on the stage the touches of
// every other layer are off: it covers the lobby entirely.
//
// The records are read within the bytes they hold (SanRenReplayRecord.h); a bad one is
// logged and skipped. The replay itself stays owned by the lobby's cache. Engine thread
// only.
#include <map>
#include <string>
#include <vector>

#include "ddz/replay/SanRenReplayRecord.h"
#include "ddz/ui/ISanRenReplayResult.h"
#include "ddz/view/PlayerNodeDef.h"
#include "engine/GLView.h"
#include "engine/RefPtr.h"
#include "engine/Types.h"
#include "framework/ui/ZorvGameLayer.h"
#include "framework/ui/ZorvTouchElement.h"
#include "services/IReplayPlayer.h"

class ZorvButton;
class ZorvLableText;
struct OneReplay;

namespace ns_ddz_Zuqhimvelo {

class BaseCard;
class GameClock;
class OtherPlayerInfo;
class PlayerGameInfo;
class ReplayCards;
class SanRenBottomUI;
class SanRenReplayResultLayer;
class SanRenTopUI;
class SendCard;
class SmallShowCard;
class SpriteCardManage;

// The replay's header, copied from the OneReplay.
struct ReplayDate {
    int iReplayCode = 0;
    int iTableID = 0;
    int iGameID = 0;
    int iStartTime = 0;  // seconds since 1970
    int iUserID[4] = {};
    int iScore[4] = {};
    char szNickName[4][32] = {};
};

class SanRen_ReplayView : public ZorvGameLayer,
                          public ZorvTouchElement,
                          public IReplayPlayer,
                          public ISanRenReplayResult {
public:
    static constexpr int kGameID = 21;
    static constexpr int kSeats = 3;
    static constexpr int kSelfPos = 1;
    static constexpr int kFramesSpeed1 = 32;  // ticks per record at speed 1
    static constexpr int kFramesFastest = 8;  // ticks per record at speed 4
    static constexpr float kTick = 0.05f;
    static constexpr int kProgressWidth = 1280;
    static constexpr int kClockSeconds = 5;
    // Control-bar buttons.
    enum Button { BTN_PAUSE, BTN_CONTINUE, BTN_SPEED_UP, BTN_EXIT, BTN_REPLAY, BTN_COUNT };

    // The player, made on first use (see above).
    static SanRen_ReplayView* ShareReplayView();
    // The player when one exists, else null.
    static SanRen_ReplayView* Existing();
    ~SanRen_ReplayView() override;

    // --- IReplayPlayer ----------------------------------------------------------------------
    ZorvGameLayer* GetReplayLayer() override { return this; }
    // Keeps `replay` (null: nothing to play) and resets the playback: speed 1, nothing
    // played, not paused; the progress step is 1280 divided by the ticks of all records (0
    // for a replay without records).
    void InitReplayData(OneReplay* replay) override;
    // Asks with game text 189 whether to leave; OK leaves (ExitReplay). A null sender is the
    // lobby's back key.
    void OnBtnExit(engine::Ref* sender) override;

    // --- control bar --------------------------------------------------------------------------
    void OnBtnPause(engine::Ref* sender);
    // Plays on, or starts over when every record was played.
    void OnBtnContinue(engine::Ref* sender);
    // Speed 1 -> 2 -> 4 -> 1.
    void OnBtnSpeedUP(engine::Ref* sender);
    // Starts over from the first record at speed 1 (also the result panel's replay button).
    void OnBtnRePlay(engine::Ref* sender) override;
    void Restart();
    // Hands the player to the deferred removal.
    void ExitReplay(engine::Ref* sender);

    // One tick of the playback (every 0.05 s while playing).
    void ReplayUpdater(float dt);
    // 4 for 8 ticks per record, 2 for 16, 1 for 32, 8 otherwise.
    int GetSpeedX() const;

    void onEnter() override;
    void onExit() override;
    // Never claims a touch: the buttons get them.
    bool touchBegan(engine::Touch*, engine::Event*) override { return false; }

    std::string describe() const override;

    // The position (0..2, 1 the own seat) of seat number `seat`.
    int PositionOfSeat(int seat) const;
    // The seat record at a position.
    const PlayerNodeDef& PlayerAt(int pos) const { return m_PlayerNode[pos]; }
    // The hand row of a position (the own face-up hand at 1, the small blocks at 0 and 2).
    SpriteCardManage* HandAt(int pos) const;
    SendCard* SendCardAt(int pos) const;
    PlayerGameInfo* MarksAt(int pos) const;
    OtherPlayerInfo* PanelAt(int pos) const;
    GameClock* Clock() const;
    SanRenTopUI* TopBar() const;
    SanRenBottomUI* BottomBar() const;
    BaseCard* BaseCardRow() const;
    SanRenReplayResultLayer* ResultPanel() const;
    ZorvButton* GetButton(Button button) const { return m_pButton[button]; }
    ZorvLableText* ProgressLabel() const { return m_pProgressLabel; }
    ZorvLableText* SpeedLabel() const { return m_pSpeedLabel; }
    ZorvLableText* InfoLabel() const { return m_pInfoLabel; }

    // --- fields -------------------------------------------------------------------------------
    ReplayDate m_ReplayDate;
    OneReplay* m_pReplay = nullptr;  // not owned
    std::vector<const std::string*> m_vcReplayMsg;
    std::vector<int> m_vcMsgLen;  // hex lengths: a record holds at most half of it
    PlayerNodeDef m_PlayerNode[kSeats];  // by position
    int m_iSelfSeat = 0;
    // Playback.
    int m_iFramesPerRecord = kFramesSpeed1;
    int m_iPlayedNum = 0;
    int m_iTickCount = 0;
    int m_iTotalFrames = 0;
    float m_fProgressStep = 0;
    bool m_bPaused = false;
    // The hand.
    int m_iHighestPoint = 0;
    int m_iBasePoint = 0;
    int m_iMultiple = 1;
    int m_iScoreCap = 0;
    int m_iPointCount = 0;
    int m_iLandOwnerPos = -1;
    // Head-picture addresses by user id, asked once per replay.
    std::map<int, std::string> m_mapHeadUrl;
    bool m_bHeadUrlsAsked = false;

private:
    SanRen_ReplayView();

    void BuildTable();
    void BuildControlBar();
    void ReleaseTable();
    void ShowProgress();
    void ShowSpeed();
    // Empties the table for a new start; the panels stay when `keepPanels`.
    void ResetTable(bool keepPanels);
    // The clock's five seconds at `pos`, for a bid or (`play`) a play.
    void ShowClockAt(int pos, bool play = false);
    // Raises the multiplier to at least 1 and doubles it unless the cap stops it.
    void DoubleMultiple();

    void PlayRecord(const SanRenReplayRecord& record);
    void HandleGameStart(const SanRenReplayRecord& record);
    void HandleDeal(const SanRenReplayRecord& record);
    void HandleBid(const SanRenReplayRecord& record);
    void HandleLandOwner(const SanRenReplayRecord& record);
    void HandlePlay(const SanRenReplayRecord& record);
    void HandleResult(const SanRenReplayRecord& record);
    void HandleOffline(const SanRenReplayRecord& record);
    // Asks the head-picture addresses of the seated users (web type 46) once.
    void GetPlayerHeadImg();

    engine::RefPtr<SanRenTopUI> m_pTopUI;
    engine::RefPtr<SanRenBottomUI> m_pBottomUI;
    engine::RefPtr<BaseCard> m_pBaseCard;
    engine::RefPtr<SmallShowCard> m_pSmallHand[2];  // positions 0 and 2
    engine::RefPtr<ReplayCards> m_pSelfHand;
    engine::RefPtr<SendCard> m_pSendCard[kSeats];
    engine::RefPtr<GameClock> m_pGameClock;
    engine::Point m_ptClock[kSeats];
    engine::RefPtr<OtherPlayerInfo> m_pOtherPlayerInfo[kSeats];
    engine::RefPtr<PlayerGameInfo> m_pPlayerGameInfo[kSeats];
    engine::RefPtr<SanRenReplayResultLayer> m_pResultLayer;
    ZorvButton* m_pButton[BTN_COUNT] = {};      // children while on the stage
    ZorvLableText* m_pProgressLabel = nullptr;  // children while on the stage
    ZorvLableText* m_pSpeedLabel = nullptr;
    ZorvLableText* m_pInfoLabel = nullptr;
    bool m_bTableBuilt = false;
    // What entering changed, given back on leaving.
    engine::Size m_sizeSavedDesign;
    engine::ResolutionPolicy m_eSavedPolicy = engine::ResolutionPolicy::ShowAll;
    int m_iSavedGameType = 0;
};

// The player; null when there is none.
extern SanRen_ReplayView* g_pSanRen_ReplayView;

}  // namespace ns_ddz_Zuqhimvelo
