#pragma once
// ISanRenTableView: what the table widgets and effects of ddz/ui need of the table view, so
// they name no view class. The four-seat base (SRGameView) implements the requests, the
// shake, the seat look-up, the result exit and the safety-check hooks; the three-seat view
// (SanRenGameView) the result, double and room-totals callbacks and the return to the lobby.
// The widgets keep a plain pointer to it; the view owns the widgets, so it outlives them.
// Engine thread only.

namespace engine {
class Ref;
}

namespace ns_ddz_Zuqhimvelo {

struct PlayerNodeDef;

class ISanRenTableView {
public:
    virtual ~ISanRenTableView() = default;

    // --- the four-seat base ---------------------------------------------------------------
    // Sends the dissolve vote (0xA03x request) of `kind`.
    virtual void SendDissolveRoomReq(int kind) = 0;
    // Sends the quick-talk phrase and disables the quick-talk button for a while.
    virtual void SendGameUrgeCard(int phrase) = 0;
    // Shakes the view (the super-bomb effect).
    virtual void ShackGameView() = 0;
    // The position whose seat record has that seat number, -1 if none.
    virtual int GetTablePosByTableNumExtra(char seat) const = 0;
    // The seat record at a position, or null.
    virtual PlayerNodeDef* GetPlayerNode(int pos) const = 0;
    // The figure id of the position's animated player figure (its lowest bit picks the
    // voice), -1 without one.
    virtual int GetPlayerFigureID(int pos) const = 0;
    // The hand result's exit: lowers the message hold and returns to the lobby.
    virtual void OnResultBtnExit() = 0;
    // Safety-check hooks: 1 when seated players share an IP text / sit closer than 50 m.
    virtual int CheckUserIPSame() = 0;
    virtual int CheckUserDisSmall() = 0;
    virtual void ShowOtherUserInfo() = 0;
    // Closes both sockets of the table (the settings panel's leave).
    virtual void CloseAllSocketConnect(bool notify) = 0;

    // --- the three-seat view --------------------------------------------------------------
    virtual void OnResultBtnContinue() = 0;
    virtual void OnShowAllResult() = 0;
    // The hand result's effect is over: `result` is the kept result message.
    virtual void OnAniEndShowResult(char* result) = 0;
    // The double effect is over.
    virtual void CallBackDoubleBasePoint() = 0;
    // Leaves the table for the lobby (the widgets pass their sender).
    virtual void QuitGameToLobby(engine::Ref* sender) = 0;
    // The hand's multiplier as it stands.
    virtual int GetMultiple() const = 0;
    // The room's club id (0: not a club room).
    virtual int GetClubID() const = 0;
    // Whether the room's first hand has been dealt.
    virtual bool IsRoomStarted() const = 0;
    // The table phase: 1 playing, 2 waiting for players, 3 a hand result shows, 99 the room
    // has ended (SanRenGameView::TablePhase).
    virtual int GetTablePhase() const = 0;
};

}  // namespace ns_ddz_Zuqhimvelo
