#include "lobby/rooms/QuamJoinGameLayer.h"

void QuamJoinGameLayer::OnBtnClose(engine::Ref*) { CloseLobbyWindow(this); }
