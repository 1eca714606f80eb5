#include "lobby/screens/PlayerGuidanceLayer.h"

void PlayerGuidanceLayer::OnBtnClose(engine::Ref*) { CloseLobbyWindow(this); }
