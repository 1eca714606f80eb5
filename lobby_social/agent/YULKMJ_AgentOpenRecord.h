#pragma once
// YULKMJ_AgentOpenRecord: the agent's room records inside the create-room dialog: a tab of
// open rooms (AgentRecordStateItem) and a tab of finished rooms (AgentRecordResultItem), each
// a vertical list on its own page. Each list is fetched from the web interface (types 86 and
// 87, YULKMJ_AgentMsg.h) on a timer of its own, only while its page is shown and no message box
// is up, behind the waiting notice lobby text 8; an answer is merged into the list by room
// code (rooms no longer listed go, listed ones are updated in place and keep their order, new
// ones are appended). A failed fetch shows its text and stops that list's timer.
//
// Periods (seconds) come from "actDynConf.conf" [GAME_CONFIG] in the writable folder:
// "refresh_agent_open_state_data" (default 10, at least 3), "refresh_agent_open_result_data"
// (default 60, at least 10); "if_support_slider_refresh" = 1 adds pull-to-refresh: a touch
// that begins in the pull area (0, 0, 574, 540) and ends there more than 80 points lower
// refreshes the shown page at once.
//
// The agent connection's notifications change the open rooms: "notice_agent_create_room" adds
// one, "notice_agent_room_dissolve" removes one. An open room's dissolve button asks for a
// confirmation (lobby text 129) and then posts "notice_agent_req_room_dissolve".
// Message boxes are shown on the owner (the dialog). Engine thread only.
#include <vector>

#include "engine/RefPtr.h"
#include "framework/ui/ZorvButton.h"
#include "framework/ui/ZorvGameLayer.h"
#include "framework/ui/ZorvTouchElement.h"
#include "lobby_social/agent/YULKMJ_AgentMsg.h"
#include "widgets/LobbyNewSlideLayer.h"

class AgentRecordStateItem;
class AgentRecordResultItem;

class YULKMJ_AgentOpenRecord : public ZorvGameLayer, public ZorvTouchElement {
public:
    enum { TIMER_STATE = 1, TIMER_RESULT = 2 };
    static constexpr float kPullDistance = 80;

    // Auto-released; message boxes go on `owner` (not retained; it is the parent).
    static YULKMJ_AgentOpenRecord* CreateView(ZorvGameLayer* owner);

    void onEnter() override;
    void onExit() override;
    void OnTimer(int timerId) override;

    // The tabs.
    void OnBtnRoomState(engine::Ref* sender);
    void OnBtnRoomResult(engine::Ref* sender);

    // Timed refresh of a list: skipped while a message box is up or the list's page is hidden;
    // otherwise the fetch runs on the next task tick behind lobby text 8.
    void OnTimerRefreshRecordStateItems();
    void OnTimerRefreshRecordResultItems();
    void NextFrameGetRecordStateData(engine::Ref* sender);
    void NextFrameGetRecordResultData(engine::Ref* sender);
    void OnTimerDelayCloseGameMsgBox(float dt);

    // "notice_agent_create_room" and "notice_agent_room_dissolve".
    void CallBackAddRoomState(engine::Ref* array);
    void CallBackDeleteRoomStateItem(engine::Ref* code);
    // An open room's dissolve button: remembers the code and asks (lobby text 129).
    void CallBackDissolveRoom(int roomCode);
    void OnConfirmDissolve(engine::Ref* sender);
    void OnCancelDissolve(engine::Ref* sender);

    bool CheckRoomCodeInState(int roomCode) const;
    bool CheckRoomCodeInResult(int roomCode) const;
    AgentRecordStateItem* GetRecordStateItem(int roomCode) const;
    AgentRecordResultItem* GetRecordResultItem(int roomCode) const;
    void AddRecordStateItem(const AgentRecordState& record);
    void AddRecordResultItem(const AgentRoomResultData& record);

    void touchesBegan(const engine::TouchList& touches, engine::Event* event) override;
    void touchesEnded(const engine::TouchList& touches, engine::Event* event) override;

    const std::vector<AgentRecordState>& GetStateRecords() const { return m_vcStateData; }
    const std::vector<AgentRoomResultData>& GetResultRecords() const { return m_vcResultData; }
    LobbyNewSlideLayer* GetStateList() const { return m_pStateList; }
    LobbyNewSlideLayer* GetResultList() const { return m_pResultList; }
    engine::Node* GetStatePage() const { return m_pStatePage; }
    engine::Node* GetResultPage() const { return m_pResultPage; }
    ZorvButton* GetStateTab() const { return m_pStateTab; }
    ZorvButton* GetResultTab() const { return m_pResultTab; }
    int GetStatePeriod() const { return m_iStatePeriod; }
    int GetResultPeriod() const { return m_iResultPeriod; }
    int GetDissolveCode() const { return m_iDissolveCode; }

private:
    explicit YULKMJ_AgentOpenRecord(ZorvGameLayer* owner);
    // The shared box on the owner.
    void ShowBox(const char* text, int kind);
    // A fetch of `type` into `answer`: true with a successful answer; otherwise the failure
    // is shown and the list's timer stopped.
    bool Fetch(int type, int capacity, int timerId, const char* name, std::vector<char>* answer, int* length);

    engine::RefPtr<engine::Node> m_pStatePage;
    engine::RefPtr<engine::Node> m_pResultPage;
    engine::RefPtr<LobbyNewSlideLayer> m_pStateList;
    engine::RefPtr<LobbyNewSlideLayer> m_pResultList;
    engine::RefPtr<ZorvButton> m_pStateTab;
    engine::RefPtr<ZorvButton> m_pResultTab;
    std::vector<AgentRecordState> m_vcStateData;
    std::vector<AgentRoomResultData> m_vcResultData;
    int m_iDissolveCode;  // awaiting confirmation, -1 none
    int m_iStatePeriod;
    int m_iResultPeriod;
    bool m_bSliderRefresh;
    bool m_bPulling;
    engine::Point m_ptPullStart;
    engine::Rect m_rtPullArea;
    bool m_bFirstStateTimer;
    bool m_bFirstResultTimer;
    ZorvGameLayer* m_pOwner;
};
