#pragma once
// YULKTS_ReplayView: the replay player of the partner card game (game 30). The lobby takes the
// process-wide player (shareReplayView, through the upper-window factory), gives it a fetched
// replay (InitReplayData) and adds it to the room list at z 105; the player lays out a
// landscape table with all four hands face up and plays one record every 2 s (speed 1), 1 s
// (2) or 0.5 s (4), ending with its result panel. Controls: pause, continue (after the last
// record: restart), replay, speed (1, 2, 4, 1 ...), exit (a confirm box; OK removes the player
// on the next frame). Its only network use is one blocking web request for the players' head
// pictures at each game start.
//
// Records are checked before they are read (YULKTS_ReplayRecord.h): a bad one is logged and
// skipped, as is any record whose seat has no screen position (before the game start). A
// game start of version 3 or more refuses the replay: a box whose OK ends it, the player
// paused beneath. The viewer's seat is at the bottom (position 1); a replay the viewer did not
// play shows seat 0 there. States: playing, paused, finished (timer stopped), refused.
//
// Ownership: the first shareReplayView() creates the player with one creation reference,
// which the lobby releases once the room list holds it; the destructor clears the singleton.
// The OneReplay stays the lobby's and must outlive the player. Engine thread only.
#include <string>

#include "engine/GLView.h"
#include "framework/ui/ZorvGameLayer.h"
#include "partner/replay/YULKTS_ReplayRecord.h"
#include "partner/ui/PlayerNodeDef.h"
#include "services/IReplayPlayer.h"

class ZorvButton;
struct OneReplay;

namespace engine {
class LabelTTF;
}

namespace ns_yulkts_Zuqhimvelo {

class BottomUI;
class GameClock;
class OtherPlayerInfo;
class PlayerGameInfo;
class ReplayCards;
class SRShowCard;
class SRTopUI;
class SendCard;
class SpriteCardManage;
class YULKTS_ReplayResultLayer;

class YULKTS_ReplayView : public ZorvGameLayer, public IReplayPlayer {
public:
    static constexpr int kPositions = 4;
    static constexpr int kSelfPos = 1;
    static constexpr int kTicksAtSpeed1 = 40;
    static constexpr float kTick = 0.05f;
    static constexpr int kHeadUrlAnswerSize = 1024;
    enum { Z_BG = -100, Z_TABLE = -50, Z_ROW = 5, Z_SEAT = 10, Z_MARK = 11, Z_CLOCK = 12, Z_BAR = 20, Z_RESULT = 30 };

    static YULKTS_ReplayView* shareReplayView();
    ~YULKTS_ReplayView() override;

    // --- IReplayPlayer ---------------------------------------------------------------------
    ZorvGameLayer* GetReplayLayer() override { return this; }
    void InitReplayData(OneReplay* replay) override;
    void OnBtnExit(engine::Ref* sender) override;

    void ExitReplay(engine::Ref* sender);
    void Restart();
    void OnBtnPause(engine::Ref* sender);
    void OnBtnContinue(engine::Ref* sender);
    void OnBtnRePlay(engine::Ref* sender);
    void OnBtnSpeedUP(engine::Ref* sender);
    // 40 ticks a record: 1, 20: 2, 10: 4, anything else 8.
    int GetSpeedX() const;
    void UpdateSpeedLabel();
    void ProgressBarUpdater();
    void ReplayUpdater(float dt);
    // The position whose record holds that seat, -1 none.
    int GetTablePosByTableNumExtra(char seat) const;

    // One handler per kind; each checks its record first (a bad one changes nothing).
    void ReplayMsgGameStart(const unsigned char* record, int length);
    void ReplayMsgPlayerInfo(const unsigned char* record, int length);
    void ReplayMsgPlayerOffLine(const unsigned char* record, int length);
    void ReplayMsgPlayerDissove(const unsigned char* record, int length);
    void ReplayMsgDealCards(const unsigned char* record, int length);
    void ReplayMsgPointDemand(const unsigned char* record, int length);
    void ReplayMsgSendCards(const unsigned char* record, int length);
    void ReplayMsgGameResult(const unsigned char* record, int length);
    void ReplayMsgGameEnd(const unsigned char* record, int length);
    void ReplayMsgPassCard(const unsigned char* record, int length);
    void ReplayMsgGameExtra(const unsigned char* record, int length);
    // Checks the record and hands it to the handler of its kind.
    void HandleReplayRecord(const unsigned char* record, int length);

    void onEnter() override;
    void onExit() override;
    bool touchBegan(engine::Touch* touch, engine::Event* event) override;

    // --- for the tests ------------------------------------------------------------------------
    int RecordCount() const;
    bool IsPaused() const { return m_bPaused; }
    bool IsRefused() const { return m_bRefused; }
    bool IsFinished() const;
    std::string ProgressText() const;
    std::string SpeedText() const;
    PlayerNodeDef* GetPlayerNode(int position) { return position >= 0 && position < kPositions ? &m_Node[position] : nullptr; }

    // --- state ------------------------------------------------------------------------------
    OneReplay* m_pReplay = nullptr;  // the lobby's
    int m_iTicksPerRecord = kTicksAtSpeed1;
    int m_iTick = 0;
    int m_iCursor = 0;
    bool m_bPaused = false;
    bool m_bRefused = false;
    int m_iTableID = 0;
    int m_iHandCount = 0;
    int m_iHandNumber = 0;
    int m_iResultMark = 0;
    PlayerNodeDef m_Node[kPositions];  // by screen position

    // --- widgets, children while on the stage ---------------------------------------------------
    SRTopUI* m_pTopUI = nullptr;
    BottomUI* m_pBottomUI = nullptr;
    SRShowCard* m_pOpenRow[kPositions] = {};  // positions 0, 2, 3
    ReplayCards* m_pOwnRow = nullptr;         // position 1
    SendCard* m_pSendCard[kPositions] = {};
    OtherPlayerInfo* m_pPlayerInfo[kPositions] = {};
    PlayerGameInfo* m_pGameInfo[kPositions] = {};
    GameClock* m_pClock = nullptr;
    ZorvButton* m_pBtnPause = nullptr;
    ZorvButton* m_pBtnContinue = nullptr;
    ZorvButton* m_pBtnSpeed = nullptr;
    ZorvButton* m_pBtnReplay = nullptr;
    ZorvButton* m_pBtnExit = nullptr;
    engine::LabelTTF* m_pProgressLabel = nullptr;
    engine::LabelTTF* m_pSpeedLabel = nullptr;
    YULKTS_ReplayResultLayer* m_pResultLayer = nullptr;

private:
    YULKTS_ReplayView();
    void UseLayout(const char* baseFile, engine::ResolutionPolicy policy);
    void BuildTable();
    SpriteCardManage* HandRow(int position) const;
    void ClearTableCards(int position);
    // The next position after `position` in turn whose seat has not finished, -1 none.
    int NextUnfinished(int position) const;
    void MoveClockOn(int position);
    void FetchHeadUrls();
    void PutCalledCard(int position, int card);

    static YULKTS_ReplayView* s_pInstance;
};

}  // namespace ns_yulkts_Zuqhimvelo
