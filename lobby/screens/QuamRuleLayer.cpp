#include "lobby/screens/QuamRuleLayer.h"

void QuamRuleLayer::OnBtnClose(engine::Ref*) { CloseLobbyWindow(this); }
