#include "lobby/screens/ChgeLayer.h"

#include "lobby/screens/LobbyWindowSingleton.h"

ChgeLayer* ChgeLayer::create() {
    ChgeLayer* layer = new ChgeLayer();
    layer->autorelease();
    return layer;
}

void ChgeLayer::OnBtnClose(engine::Ref*) { CloseLobbyWindow(this); }
