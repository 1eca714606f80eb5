#include "lobby/rooms/QuamCreaFdRoomLayer.h"

void QuamCreaFdRoomLayer::OnBtnClose(engine::Ref*) { CloseLobbyWindow(this); }
