#include "lobby/screens/QuamKeFuLayer.h"

void QuamKeFuLayer::OnBtnClose(engine::Ref*) { CloseLobbyWindow(this); }
