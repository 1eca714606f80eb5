#include "lobby/replay/OpenReplayLayer.h"

void OpenReplayLayer::OnBtnClose(engine::Ref*) { CloseLobbyWindow(this); }
