#pragma once
// YULKMJ_AgentCreateRoomLayer: the agent's window for opening mahjong rooms (game 13) for other
// players. It shows the choices (AgentCreateYULKMJContent) with a create button, the agent's
// room records (YULKMJ_AgentOpenRecord) and, after a room was created, the share panel
// (YULKMJ_AgentOpenShare). It owns the agent connection (YULKMJ_AgentOpenLogic) as an
// invisible child, so the connection, the records' timers and any request in progress end
// when the window closes. The lobby adds it with tag 11 at z-order 4. Pictures come from the
// sheet "yulkmj_agent_create_room.plist", loaded while the window is on the stage.
// Engine thread only.
#include "engine/RefPtr.h"
#include "framework/ui/ZorvButton.h"
#include "framework/ui/ZorvGameLayer.h"

class AgentCreateYULKMJContent;
class YULKMJ_AgentOpenLogic;
class YULKMJ_AgentOpenRecord;
class YULKMJ_AgentOpenShare;

class YULKMJ_AgentCreateRoomLayer : public ZorvGameLayer {
public:
    enum { GAME_ID = 13 };

    // A new auto-released window.
    static YULKMJ_AgentCreateRoomLayer* CreateView();

    // Builds the window (background, choices, create button, records, close button, the
    // connection) and observes "notice_agent_create_room".
    void onEnter() override;
    void onExit() override;

    // While room cards are free for game 13, lobby text 61 (nothing is sent); otherwise
    // "notice_agent_req_create_room" with (packed room option, 13).
    void OnBtnCreateRoom(engine::Ref* sender);
    // Removes the window (deferred; its children go with it).
    void OnBtnClose(engine::Ref* sender);
    // "notice_agent_create_room": a share panel on top of the window, given the seven integers.
    void CallBackShowAgentRoomShare(engine::Ref* array);

    AgentCreateYULKMJContent* GetContent() const { return m_pContent; }
    YULKMJ_AgentOpenRecord* GetRecord() const { return m_pRecord; }
    YULKMJ_AgentOpenLogic* GetLogic() const { return m_pLogic; }
    ZorvButton* GetCreateButton() const { return m_pCreateBtn; }
    ZorvButton* GetCloseButton() const { return m_pCloseBtn; }

private:
    YULKMJ_AgentCreateRoomLayer();

    engine::RefPtr<AgentCreateYULKMJContent> m_pContent;
    int m_iGameID;
    engine::RefPtr<ZorvButton> m_pCreateBtn;
    engine::RefPtr<ZorvButton> m_pCloseBtn;
    engine::RefPtr<YULKMJ_AgentOpenRecord> m_pRecord;
    engine::RefPtr<YULKMJ_AgentOpenLogic> m_pLogic;
};
