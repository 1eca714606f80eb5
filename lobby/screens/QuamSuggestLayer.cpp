#include "lobby/screens/QuamSuggestLayer.h"

void QuamSuggestLayer::OnBtnClose(engine::Ref*) { CloseLobbyWindow(this); }
