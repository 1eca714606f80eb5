#include "lobby_social/activities/QuamPopActLayer.h"

QuamPopActLayer* QuamPopActLayer::sharedQuamPopActLayer() {
    static QuamPopActLayer* layer = new QuamPopActLayer();
    return layer;
}

bool QuamPopActLayer::IfShowPopActLayer() { return false; }
