#include "lobby/replay/QuamZhanJiDetailLayer.h"

void QuamZhanJiDetailLayer::OnBtnClose(engine::Ref*) { CloseLobbyWindow(this); }
