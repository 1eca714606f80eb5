#include "app/AppWindowFactory.h"

#include "lobby_social/clubs/MJLB_ClubLayer.h"

AppWindowFactory& AppWindowFactory::Instance() {
    static AppWindowFactory factory;
    return factory;
}

ZorvGameLayer* AppWindowFactory::CreateClubLayer() {
    MJLB_ClubLayer* window = new MJLB_ClubLayer();
    window->autorelease();
    return window;
}

ZorvGameLayer* AppWindowFactory::CreateClubLogicLayer() {
    MJLB_ClubLogicLayer* window = new MJLB_ClubLogicLayer();
    window->autorelease();
    return window;
}

IReplayPlayer* AppWindowFactory::ShareReplayView(int) { return nullptr; }
