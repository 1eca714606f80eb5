#include "lobby_social/activities/QuamBullListLayer.h"

QuamBullListLayer* QuamBullListLayer::sharedQuamBullListLayer() {
    static QuamBullListLayer* layer = new QuamBullListLayer();
    return layer;
}

bool QuamBullListLayer::IfShowPopBullListLayer() { return false; }

bool QuamBullListLayer::IfHaveNewBullClue() { return false; }

void QuamBullListLayer::OnBtnClose(engine::Ref*) {
    if (getParent()) removeFromParentAndCleanup(true);
}
