#include "lobby_social/agent/YULKMJ_AgentCreateRoomLayer.h"

YULKMJ_AgentCreateRoomLayer* YULKMJ_AgentCreateRoomLayer::CreateView() {
    YULKMJ_AgentCreateRoomLayer* layer = new YULKMJ_AgentCreateRoomLayer();
    layer->autorelease();
    return layer;
}
