#pragma once
// The lobby's room list, in its least form: the room hand-over values that the lobby leaves
// for the table view it enters (read once by the view when its game-info answer arrives).
// The room list itself comes with the lobby room list's own work. Engine thread only.
#include "framework/scene/RoomListLayer.h"

class QuamRoomListLayer : public RoomListLayer {
public:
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
};
