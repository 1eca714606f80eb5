#pragma once
// YULKMJ_AgentOpenShare: the panel the agent create-room dialog puts on top of itself when a
// room was created: the room code and the number of games as image digits, a picture of the
// player count and a button that sends the room's invitation to the messaging app. A modal
// touch element: while it is up the dialog's other elements take no touches; a touch that ends
// outside the panel picture removes it, touches inside do nothing. It goes after sharing, or
// with the dialog.
//
// ShareInvitation makes and hands over the invitation; the open-room items of the agent's
// records (AgentRecordStateItem) call it too. Engine thread only.
#include <string>

#include "engine/Array.h"
#include "engine/RefPtr.h"
#include "engine/Sprite.h"
#include "framework/ui/ZorvButton.h"
#include "framework/ui/ZorvGameLayer.h"
#include "framework/ui/ZorvLableAscIIEx.h"
#include "framework/ui/ZorvTouchElement.h"

class YULKMJ_AgentOpenShare : public ZorvGameLayer, public ZorvTouchElement {
public:
    // Auto-released.
    static YULKMJ_AgentOpenShare* CreateView();

    // The seven integers of "notice_agent_create_room": room code = [0], option bit = [1] & 1,
    // player count = [5], number of games = [6]; an array of fewer than seven integers
    // changes nothing.
    void SetShareInfo(engine::Array* values);
    // Shares the invitation, logs its description and removes the panel.
    void onBtnWXShare(engine::Ref* sender);

    // The invitation of a room to the messaging app (OsApiBase::GameShare, target 2, tag
    // "AgentOpen"):
    //   link  "<base>bindType=1&invite=<room code>", the base being "http_yaoqing_url" of
    //         "actDynConf.conf" [GAME_CONFIG] in the writable folder, else "wx_invitation_url"
    //         of the "server.conf" section "agent.txt" names;
    //   title the free-time share title of game 13's configuration while the server time lies
    //         strictly inside its free-room-card window, else its share title, else lobby text
    //         65, filled with (player text: lobby text 62, 63 or 64 for 2, 3 or more players,
    //         room code, number of games); a format is used only when it holds exactly those
    //         conversions (%s %d %d), else the next one is tried;
    //   text  lobby text 67 with the option bit set, else 66.
    // Returns the description.
    static std::string ShareInvitation(int roomCode, int playerCount, int gameNum, int optionBit);

    void onEnter() override;
    bool touchBegan(engine::Touch* touch, engine::Event* event) override;
    void touchEnded(engine::Touch* touch, engine::Event* event) override;

    int GetRoomCode() const { return m_iRoomCode; }
    int GetPlayerCount() const { return m_iPlayerCount; }
    int GetGameNum() const { return m_iGameNum; }
    int GetOptionBit() const { return m_iOptionBit; }
    ZorvButton* GetShareButton() const { return m_pShareBtn; }

private:
    YULKMJ_AgentOpenShare();
    bool InsidePanel(engine::Touch* touch) const;

    engine::RefPtr<engine::Sprite> m_pPanel;
    engine::RefPtr<ZorvLableAscIIEx> m_pRoomCodeLabel;
    engine::RefPtr<ZorvLableAscIIEx> m_pGameNumLabel;
    engine::RefPtr<engine::Sprite> m_pPlayerPic;
    engine::RefPtr<ZorvButton> m_pShareBtn;
    int m_iRoomCode;
    int m_iPlayerCount;
    int m_iGameNum;
    int m_iOptionBit;
};
