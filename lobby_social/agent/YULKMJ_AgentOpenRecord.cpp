/*
 * Shows an agent's open and finished rooms as two tabbed lists and keeps them in step with the web
 * interface. A refresh, started by a timer, by the first showing of a page or by a pull, queues a
 * fetch for the next tick; Fetch gets the answer, a reader turns it into records, and MergeList
 * brings records and list items in line. Notices about created and dissolved rooms change the open
 * rooms between fetches. A record and its list item are tied by the room code, which is also the
 * item's tag. onEnter has to run first, since the other steps use the pages and lists it builds.
 */
#include "lobby_social/agent/YULKMJ_AgentOpenRecord.h"

#include <algorithm>
#include <cstring>
#include <string>

#include "engine/Array.h"
#include "engine/Clock.h"
#include "engine/FileUtils.h"
#include "engine/Log.h"
#include "engine/NotificationCenter.h"
#include "engine/Touch.h"
#include "engine/Values.h"
#include "framework/net/ZorvWebClient.h"
#include "framework/scene/RoomListLayer.h"
#include "framework/store/BoundedCopy.h"
#include "framework/store/ConfFile.h"
#include "framework/ui/GameMsgBox.h"
#include "lobby/logic/QuamLogicLayer.h"
#include "lobby/logic/QuamWebMsg.h"
#include "lobby/screens/QuamLobbyText.h"
#include "lobby_social/agent/AgentRecordResultItem.h"
#include "lobby_social/agent/AgentRecordStateItem.h"
#include "lobby_social/agent/YULKMJ_AgentOpenLogic.h"

namespace {

const char kNoticeCreated[] = "notice_agent_create_room";
const char kNoticeDissolved[] = "notice_agent_room_dissolve";
const char kNoticeReqDissolve[] = "notice_agent_req_room_dissolve";
const char kLabelSelect[] = "yulkmj_create_label_select.png";
const char kLabelDisable[] = "yulkmj_create_label_disable.png";
const int kTextLoading = 8;
const int kTextConfirmDissolve = 129;
const engine::Point kStateTabPos(83, 563);
const engine::Point kResultTabPos(227, 563);
const engine::Point kListPos(0, 10);
const engine::Rect kListDisplay(0, 0, 574, 520);
const engine::Rect kPullArea(0, 0, 574, 540);
const float kCloseBoxDelay = 0.5f;

// Whole seconds only, so a fetch that starts and ends within the same second is logged as 0 s.
int64_t NowSeconds() { return engine::clock().timeOfDay().seconds; }

// A configured period in seconds: the value (default `def`), raised to `least` when it is at
// or below `floor`.
int Period(const char* key, const char* def, int floor, int least) {
    const std::string file = engine::FileUtils::getInstance()->getWritablePath() + "actDynConf.conf";
    int value = 0;
    GetConfValue(&value, key, file.c_str(), "GAME_CONFIG", def);
    // With floor 2 and least 3, a configured 0 or 2 becomes 3, and 3 stays as it is. Both callers
    // pass a least one above the floor, so zero or a negative value never reaches SetTimer.
    return value <= floor ? least : value;
}

ZorvButton* Tab(const char* select, const char* disable, ZorvGameLayer* target, engine::MenuSelector selector) {
    return ZorvButton::create(kLabelSelect, nullptr, kLabelDisable, select, target, selector, nullptr, nullptr, disable);
}

// Merges a fetched list into the shown one by room code: rooms no longer fetched go with their
// items, rooms still there get the new record in place, new rooms are appended.
template <class Rec, class Item, class Add>
void MergeList(std::vector<Rec>& current, const std::vector<Rec>& fresh, LobbyNewSlideLayer* list, Add add) {
    auto fetched = [&fresh](int code) {
        return std::any_of(fresh.begin(), fresh.end(), [code](const Rec& r) { return r.iRoomCode == code; });
    };
    // Rooms that are gone are dropped first. An empty `fresh` clears the whole list, so callers
    // merge only after the answer has been read successfully.
    for (auto it = current.begin(); it != current.end();) {
        if (fetched(it->iRoomCode)) {
            ++it;
            continue;
        }
        // The item goes before the record because its tag is read through `it`, which erase
        // invalidates. erase returns the next element, so `it` is not advanced here.
        if (LobbyNewSlideItem* item = list->GetSlideItemByTag(it->iRoomCode)) list->RemoveTarget(item, -1, true);
        it = current.erase(it);
    }
    // Example: current 11, 12, 13 and fresh 13, 14, 11 leave 11, 13 after the first pass and 11,
    // 13, 14 at the end. A code that appears twice in `fresh` is added once and then overwritten
    // by the later record.
    for (const Rec& record : fresh) {
        auto it = std::find_if(current.begin(), current.end(),
                               [&record](const Rec& r) { return r.iRoomCode == record.iRoomCode; });
        if (it != current.end()) {
            *it = record;
            if (Item* item = dynamic_cast<Item*>(list->GetSlideItemByTag(record.iRoomCode))) item->SetRefreshItem(record);
        } else {
            current.push_back(record);
            add(record);
        }
    }
}

}  // namespace

YULKMJ_AgentOpenRecord* YULKMJ_AgentOpenRecord::CreateView(ZorvGameLayer* owner) {
    YULKMJ_AgentOpenRecord* record = new YULKMJ_AgentOpenRecord(owner);
    record->autorelease();
    return record;
}

// The periods set here hold only until onEnter reads the configuration. The two first-timer flags
// start true so that each list's timer is started once: by onEnter for open rooms, by the result
// tab for finished ones.
YULKMJ_AgentOpenRecord::YULKMJ_AgentOpenRecord(ZorvGameLayer* owner)
    : ZorvGameLayer(nullptr), m_iDissolveCode(-1), m_iStatePeriod(10), m_iResultPeriod(60), m_bSliderRefresh(false),
      m_bPulling(false), m_rtPullArea(kPullArea), m_bFirstStateTimer(true), m_bFirstResultTimer(true),
      m_pOwner(owner) {}

// Builds the pages, tabs and lists, fills the lists from the kept records, and then starts the
// open-room refresh. The order matters: the refresh looks at the state page's visibility, and
// AddRecordStateItem and AddRecordResultItem do nothing while their list is null.
void YULKMJ_AgentOpenRecord::onEnter() {
    ZorvGameLayer::onEnter();
    setTouchEnabled(true);
    m_iStatePeriod = Period("refresh_agent_open_state_data", "10", 2, 3);
    m_iResultPeriod = Period("refresh_agent_open_result_data", "60", 9, 10);
    const std::string file = engine::FileUtils::getInstance()->getWritablePath() + "actDynConf.conf";
    int slider = 0;
    GetConfValue(&slider, "if_support_slider_refresh", file.c_str(), "GAME_CONFIG", "0");
    m_bSliderRefresh = slider == 1;

    m_pStatePage = engine::Node::create();
    addChild(m_pStatePage);
    m_pResultPage = engine::Node::create();
    addChild(m_pResultPage);
    m_pStateTab = Tab("yulkmj_create_state_select.png", "yulkmj_create_state_disable.png", this,
                      engine::menuSelector(&YULKMJ_AgentOpenRecord::OnBtnRoomState));
    m_pResultTab = Tab("yulkmj_create_result_select.png", "yulkmj_create_result_disable.png", this,
                       engine::menuSelector(&YULKMJ_AgentOpenRecord::OnBtnRoomResult));
    if (m_pStateTab) {
        m_pStateTab->SetBtnPos(kStateTabPos);
        m_pStateTab->SetButtonEnabled(false);
        addChild(m_pStateTab);
    }
    if (m_pResultTab) {
        m_pResultTab->SetBtnPos(kResultTabPos);
        addChild(m_pResultTab);
    }
    for (engine::RefPtr<LobbyNewSlideLayer>* list : {&m_pStateList, &m_pResultList}) {
        *list = engine::adoptRef(new LobbyNewSlideLayer());
        (*list)->InitVerSlideLayer(0, 0, 0, 0, kListDisplay, true, nullptr);
        (*list)->setPosition(kListPos);
    }
    m_pStatePage->addChild(m_pStateList);
    m_pResultPage->addChild(m_pResultList);
    m_pStatePage->setVisible(true);
    m_pResultPage->setVisible(false);
    // Records fetched or reported before (a window back on the stage) are shown again.
    for (const AgentRecordState& record : m_vcStateData) AddRecordStateItem(record);
    for (const AgentRoomResultData& record : m_vcResultData) AddRecordResultItem(record);

    // The flag keeps a later entry from setting the timer again. The direct call fetches at once
    // instead of waiting for the first period to pass.
    if (m_bFirstStateTimer) {
        m_bFirstStateTimer = false;
        SetTimer(TIMER_STATE, static_cast<float>(m_iStatePeriod), -1);
        OnTimerRefreshRecordStateItems();
    }
    engine::NotificationCenter& centre = engine::NotificationCenter::instance();
    centre.addObserver(this, engine::notificationSelector(&YULKMJ_AgentOpenRecord::CallBackAddRoomState), kNoticeCreated,
                       nullptr);
    centre.addObserver(this, engine::notificationSelector(&YULKMJ_AgentOpenRecord::CallBackDeleteRoomStateItem),
                       kNoticeDissolved, nullptr);
}

void YULKMJ_AgentOpenRecord::onExit() {
    ZorvGameLayer::onExit();
    engine::NotificationCenter& centre = engine::NotificationCenter::instance();
    centre.removeObserver(this, kNoticeCreated);
    centre.removeObserver(this, kNoticeDissolved);
    // A touch that began before the exit must not count as a pull after a later entry.
    m_bPulling = false;
}

void YULKMJ_AgentOpenRecord::OnTimer(int timerId) {
    if (timerId == TIMER_STATE) OnTimerRefreshRecordStateItems();
    if (timerId == TIMER_RESULT) OnTimerRefreshRecordResultItems();
}

// --- tabs ------------------------------------------------------------------------------------

void YULKMJ_AgentOpenRecord::OnBtnRoomState(engine::Ref*) {
    if (m_pResultTab) m_pResultTab->SetButtonEnabled(true);
    if (m_pStateTab) m_pStateTab->SetButtonEnabled(false);
    m_pResultPage->setVisible(false);
    m_pStatePage->setVisible(true);
}

void YULKMJ_AgentOpenRecord::OnBtnRoomResult(engine::Ref*) {
    if (m_pStateTab) m_pStateTab->SetButtonEnabled(true);
    if (m_pResultTab) m_pResultTab->SetButtonEnabled(false);
    m_pStatePage->setVisible(false);
    m_pResultPage->setVisible(true);
    // The finished rooms are not fetched until their tab is first opened. The page has to be
    // visible by now, as the refresh below returns at once for a hidden page.
    if (m_bFirstResultTimer) {
        m_bFirstResultTimer = false;
        SetTimer(TIMER_RESULT, static_cast<float>(m_iResultPeriod), -1);
        OnTimerRefreshRecordResultItems();
    }
}

// --- fetching ----------------------------------------------------------------------------------

void YULKMJ_AgentOpenRecord::OnTimerRefreshRecordStateItems() {
    // A tick that falls on a hidden page or an open message box is dropped, not queued; the next
    // tick tries again. The waiting notice is such a box, so no further refresh starts while it is
    // up.
    if (GameMsgBox::shareMessageBox()->isRunning() || !m_pStatePage->isVisible()) return;
    // Fetch holds the engine thread until the answer is in, so it is put off by a tick and the
    // notice can be shown first.
    AddNextFrameToDo(&YULKMJ_AgentOpenRecord::NextFrameGetRecordStateData, nullptr);
    ShowBox(QuamLobbyText::GetText(kTextLoading), MSG_BOX_TIP);
}

void YULKMJ_AgentOpenRecord::OnTimerRefreshRecordResultItems() {
    if (GameMsgBox::shareMessageBox()->isRunning() || !m_pResultPage->isVisible()) return;
    AddNextFrameToDo(&YULKMJ_AgentOpenRecord::NextFrameGetRecordResultData, nullptr);
    ShowBox(QuamLobbyText::GetText(kTextLoading), MSG_BOX_TIP);
}

// Runs one request synchronously and sorts the outcome into three cases: no usable answer, an
// answer whose head reports an error, and success. Success leaves the raw bytes in `answer`, which
// the caller still has to parse.
bool YULKMJ_AgentOpenRecord::Fetch(int type, int capacity, int timerId, const char* name, std::vector<char>* answer,
                                   int* length) {
    QuamLobbyInfo& lobby = QuamLogicLayer::m_LobbyInfo;
    const int64_t start = NowSeconds();
    char record[AGENT_WEB_HEAD_SIZE] = {0};
    // Stays -1 when the request head cannot be filled, so that case ends in the transport failure
    // branch without a request being sent.
    int rt = -1;
    answer->assign(static_cast<std::size_t>(capacity), 0);
    *length = 0;
    if (RoomListLayer::FillTXWebMsgHead(type, static_cast<int>(start), record, AGENT_WEB_HEAD_SIZE)) {
        rt = ZorvWebClient::shareWebClient()->BlockGetWebsiteContent(lobby.szWebInterfaceUrl, answer->data(), *length,
                                                                     record, AGENT_WEB_HEAD_SIZE, capacity);
    }
    engine::log("%s: %d s", name, static_cast<int>(NowSeconds() - start));
    WebAnswerHead head;
    if (rt != 0 || !ReadWebAnswerHead(answer->data(), *length, &head)) {
        engine::log("%s: transport failure [%d]", name, rt);
        CopyBounded(lobby.szLastHttpMsgText, static_cast<int>(sizeof lobby.szLastHttpMsgText), lobby.szDefaultNetErrText);
    } else if (head.iRt != 0) {
        engine::log("%s: rt[%d] code[%d]", name, head.iRt, head.iCode);
        CopyBounded(lobby.szLastHttpMsgText, static_cast<int>(sizeof lobby.szLastHttpMsgText), head.szText);
    } else {
        return true;
    }
    // Without the timer, a failing list does not raise a new box each period. A pull can still
    // refresh it, since touchesEnded calls the refresh method directly.
    KillTimer(timerId);
    ShowBox(lobby.szLastHttpMsgText, MSG_BOX_CONFIRM);
    return false;
}

void YULKMJ_AgentOpenRecord::NextFrameGetRecordStateData(engine::Ref*) {
    std::vector<char> answer;
    int length = 0;
    if (!Fetch(TXMSG_AGENT_ROOM_STATE, AGENT_STATE_ANSWER_SIZE, TIMER_STATE, "NextFrameGetRecordStateData", &answer,
               &length)) {
        // No delayed close here: Fetch has put up the failure text, and closing the box would take
        // it away before it is read.
        return;
    }
    std::vector<AgentRecordState> fresh;
    // An answer that cannot be read leaves the shown list as it was, and the timer goes on.
    if (!ReadAgentRoomStateRes(answer.data(), length, &fresh)) {
        engine::log("NextFrameGetRecordStateData: answer of %d bytes not read", length);
    } else {
        MergeList<AgentRecordState, AgentRecordStateItem>(m_vcStateData, fresh, m_pStateList,
                                                          [this](const AgentRecordState& r) { AddRecordStateItem(r); });
    }
    // Runs for a merged and an unreadable answer alike, as the waiting notice has to go in both
    // cases. The delay keeps it up for another half second.
    scheduleOnce(engine::scheduleSelector(&YULKMJ_AgentOpenRecord::OnTimerDelayCloseGameMsgBox), kCloseBoxDelay);
}

void YULKMJ_AgentOpenRecord::NextFrameGetRecordResultData(engine::Ref*) {
    std::vector<char> answer;
    int length = 0;
    if (!Fetch(TXMSG_AGENT_ROOM_RESULT, AGENT_RESULT_ANSWER_SIZE, TIMER_RESULT, "NextFrameGetRecordResultData", &answer,
               &length)) {
        return;
    }
    std::vector<AgentRoomResultData> fresh;
    // Same handling as for open rooms: only a readable answer reaches the merge.
    if (!ReadAgentRoomResultRes(answer.data(), length, &fresh)) {
        engine::log("NextFrameGetRecordResultData: answer of %d bytes not read", length);
    } else {
        MergeList<AgentRoomResultData, AgentRecordResultItem>(
            m_vcResultData, fresh, m_pResultList, [this](const AgentRoomResultData& r) { AddRecordResultItem(r); });
    }
    scheduleOnce(engine::scheduleSelector(&YULKMJ_AgentOpenRecord::OnTimerDelayCloseGameMsgBox), kCloseBoxDelay);
}

void YULKMJ_AgentOpenRecord::OnTimerDelayCloseGameMsgBox(float) { GameMsgBox::shareMessageBox()->CloseDialog(0); }

// --- the lists ---------------------------------------------------------------------------------

bool YULKMJ_AgentOpenRecord::CheckRoomCodeInState(int roomCode) const {
    return std::any_of(m_vcStateData.begin(), m_vcStateData.end(),
                       [roomCode](const AgentRecordState& r) { return r.iRoomCode == roomCode; });
}

bool YULKMJ_AgentOpenRecord::CheckRoomCodeInResult(int roomCode) const {
    return std::any_of(m_vcResultData.begin(), m_vcResultData.end(),
                       [roomCode](const AgentRoomResultData& r) { return r.iRoomCode == roomCode; });
}

AgentRecordStateItem* YULKMJ_AgentOpenRecord::GetRecordStateItem(int roomCode) const {
    // An unknown code gives null, as does an item of another class, because dynamic_cast passes
    // null through; callers have to check.
    return m_pStateList ? dynamic_cast<AgentRecordStateItem*>(m_pStateList->GetSlideItemByTag(roomCode)) : nullptr;
}

AgentRecordResultItem* YULKMJ_AgentOpenRecord::GetRecordResultItem(int roomCode) const {
    return m_pResultList ? dynamic_cast<AgentRecordResultItem*>(m_pResultList->GetSlideItemByTag(roomCode)) : nullptr;
}

// Adds only the item; the caller keeps m_vcStateData in step. MergeList and GetRecordStateItem
// find the item by its tag, so a code must not be added twice.
void YULKMJ_AgentOpenRecord::AddRecordStateItem(const AgentRecordState& record) {
    if (!m_pStateList) return;
    AgentRecordStateItem* item = AgentRecordStateItem::CreateItem(record);
    item->SetTag(record.iRoomCode);
    item->SetDissolveCallback([this](int code) { CallBackDissolveRoom(code); });
    m_pStateList->AddTarget(item, -1);
}

void YULKMJ_AgentOpenRecord::AddRecordResultItem(const AgentRoomResultData& record) {
    if (!m_pResultList) return;
    AgentRecordResultItem* item = AgentRecordResultItem::CreateItem(record);
    item->SetTag(record.iRoomCode);
    m_pResultList->AddTarget(item, -1);
}

void YULKMJ_AgentOpenRecord::CallBackAddRoomState(engine::Ref* object) {
    int v[YULKMJ_AgentOpenLogic::CREATED_ROOM_VALUES];
    if (!YULKMJ_AgentOpenLogic::ReadCreatedRoomNotice(object, v)) return;
    AgentRecordState record;
    // Fields not set below read as zero until a fetch brings the room's full record.
    std::memset(&record, 0, sizeof record);
    record.iRoomCode = v[0];
    // Only the lowest bit is kept: 3 gives 1 and 2 gives 0.
    record.iOptionBit = v[1] & 1;
    record.iPlayerCount = v[5];
    record.iGameNum = v[6];
    // A room a fetch listed meanwhile is updated, not listed twice.
    auto it = std::find_if(m_vcStateData.begin(), m_vcStateData.end(),
                           [&record](const AgentRecordState& r) { return r.iRoomCode == record.iRoomCode; });
    if (it != m_vcStateData.end()) {
        *it = record;
        if (AgentRecordStateItem* item = GetRecordStateItem(record.iRoomCode)) item->SetRefreshItem(record);
        return;
    }
    AddRecordStateItem(record);
    m_vcStateData.push_back(record);
}

void YULKMJ_AgentOpenRecord::CallBackDeleteRoomStateItem(engine::Ref* object) {
    // A null object or one of another type gives null and is ignored.
    engine::Integer* code = dynamic_cast<engine::Integer*>(object);
    if (!code) return;
    auto it = std::find_if(m_vcStateData.begin(), m_vcStateData.end(),
                           [code](const AgentRecordState& r) { return r.iRoomCode == code->getValue(); });
    if (it == m_vcStateData.end()) return;
    if (AgentRecordStateItem* item = GetRecordStateItem(code->getValue())) m_pStateList->RemoveTarget(item, -1, true);
    m_vcStateData.erase(it);
}

// --- dissolving ----------------------------------------------------------------------------------

void YULKMJ_AgentOpenRecord::CallBackDissolveRoom(int roomCode) {
    // The box callbacks receive only a sender, so the code is kept here for OnConfirmDissolve. A
    // second request replaces the first.
    m_iDissolveCode = roomCode;
    GameMsgBox::shareMessageBox()->ShowMessage(QuamLobbyText::GetText(kTextConfirmDissolve), MSG_BOX_CONFIRM_CANCEL,
                                               this,
                                               engine::menuSelector(&YULKMJ_AgentOpenRecord::OnConfirmDissolve),
                                               engine::menuSelector(&YULKMJ_AgentOpenRecord::OnCancelDissolve));
}

void YULKMJ_AgentOpenRecord::OnConfirmDissolve(engine::Ref*) {
    // Posts the request and leaves the list alone; the room goes when the dissolve notice arrives
    // or a fetch no longer lists it. The test keeps -1, which means no pending room, from being
    // posted.
    if (m_iDissolveCode > 0) {
        engine::NotificationCenter::instance().postNotification(kNoticeReqDissolve,
                                                                engine::Integer::create(m_iDissolveCode));
    }
}

void YULKMJ_AgentOpenRecord::OnCancelDissolve(engine::Ref*) { m_iDissolveCode = -1; }

// --- pull-to-refresh -----------------------------------------------------------------------------

void YULKMJ_AgentOpenRecord::touchesBegan(const engine::TouchList& touches, engine::Event*) {
    if (!m_bSliderRefresh || touches.empty() || GameMsgBox::shareMessageBox()->isRunning()) return;
    const engine::Point p = convertTouchToNodeSpace(touches.front());
    if (!m_rtPullArea.containsPoint(p)) return;
    m_bPulling = true;
    m_ptPullStart = p;
}

void YULKMJ_AgentOpenRecord::touchesEnded(const engine::TouchList& touches, engine::Event*) {
    const bool pulling = m_bPulling;
    // Cleared before the checks, so each early return also ends the pull.
    m_bPulling = false;
    if (!pulling || touches.empty()) return;
    const engine::Point p = convertTouchToNodeSpace(touches.front());
    // y grows upwards, so a downward pull ends at a smaller y. From a start at 300 the limit is
    // 220: an end at 220 does nothing, one at 219 refreshes.
    if (!m_rtPullArea.containsPoint(p) || p.y >= m_ptPullStart.y - kPullDistance) return;
    engine::log("YULKMJ_AgentOpenRecord: Refresh Data By Hand!");
    if (m_pStatePage->isVisible()) {
        OnTimerRefreshRecordStateItems();
    } else {
        OnTimerRefreshRecordResultItems();
    }
}

void YULKMJ_AgentOpenRecord::ShowBox(const char* text, int kind) {
    GameMsgBox::shareMessageBox()->ShowMessage(text, static_cast<MessageBoxType>(kind), m_pOwner ? m_pOwner : this,
                                               nullptr, nullptr, 0, 1, true, nullptr);
}
