#pragma once
// The lobby's room list, in its least form: the room hand-over values that the lobby leaves
// for the table view it enters (read once by the view when its game-info answer arrives),
// its construction (the newer room-information request, the extra game id of "agent.txt"),
// and the entry points the lobby shell calls. The create dialog, the join keypad, the club
// windows, the pending pop-ups and the room merging come with the lobby room list's own work;
// until then CallOnBtnCreateRoom, CallOnBtnJoinRoom, CallBackJudgePopBox, CheckRoomInfo and
// OnBtnClub are least forms. Engine thread only.
#include "framework/scene/RoomListLayer.h"

class QuamRoomListLayer : public RoomListLayer {
public:
    // The base with its extra game id from the lobby record, the newer room-information
    // request (web type 40961) and the table settings read.
    QuamRoomListLayer();

    // Opens the create dialog for `gameId` (0: the first game). Least form: logged only.
    void CallOnBtnCreateRoom(int gameId);
    // Opens the join keypad. Least form: logged only.
    void CallOnBtnJoinRoom();
    // Shows what a pending invitation or room asks for; 1 when something was shown or entered.
    // Least form: nothing pending is acted on (0).
    int CallBackJudgePopBox();
    // 1 when the room list holds a room of `gameId`. Least form: looks at the base's room
    // items.
    int CheckRoomInfo(int gameId);
    // Opens the clubs. Least form: logged only.
    void OnBtnClub(engine::Ref* sender);
    // The back key for the club windows: removes the child tagged 1236 when there is one,
    // else the one tagged 1235; 1 when one was removed.
    int CallBackClubKeyBackClicked();
    // Adds the battle-record list for club `clubId` with z-order 103 unless it is shown.
    void CallBackBtnZhanJi(int clubId);
    // Lets the base's leaving close the table view.
    int CallBackQuitRoomList() override { return 1; }

    // 0: the next table view sits down by room code; above 0: it creates a room, the value
    // being the 1-based index of the chosen round-count option.
    static int m_iIfCreateRoom;
    // Rule index (0 or 1) chosen in the create dialog.
    static int m_iCreatRuleType;
    // Player-count index chosen in the create dialog (0-4).
    static int m_iCreatPlayerType;
    // Room code to sit at.
    static int m_iRoomCode;
    // Club under which the room is created; 0: a personal room.
    static int m_iCreatClubID;
    // Non-zero while the room-card shop is open.
    static int m_iIfIntoChge;

    int m_iEnterBackTime = 0;  // wall-clock seconds when the application went to the background
};
