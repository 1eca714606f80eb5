#include "lobby/rooms/QuamRoomListLayer.h"

int QuamRoomListLayer::m_iIfCreateRoom = 0;
int QuamRoomListLayer::m_iCreatRuleType = 0;
int QuamRoomListLayer::m_iCreatPlayerType = 0;
int QuamRoomListLayer::m_iRoomCode = 0;
int QuamRoomListLayer::m_iCreatClubID = 0;
int QuamRoomListLayer::m_iIfIntoChge = 0;
