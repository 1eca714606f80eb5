#include "lobby_social/activities/QuamMonthVipLayer.h"

QuamMonthVipLayer* QuamMonthVipLayer::sharedMonthVipLayer() {
    static QuamMonthVipLayer* layer = new QuamMonthVipLayer();
    return layer;
}

bool QuamMonthVipLayer::IfShowSignIn() { return false; }

int QuamMonthVipLayer::SignIn() { return 0; }

bool QuamMonthVipLayer::IfShowMonthVipLayer() { return false; }

void QuamMonthVipLayer::OnBtnClose(engine::Ref*) {
    if (getParent()) removeFromParentAndCleanup(true);
}
