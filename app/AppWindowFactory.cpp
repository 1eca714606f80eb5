#include "app/AppWindowFactory.h"

#include "lobby_social/clubs/MJLB_ClubLayer.h"
#include "partner/replay/YULKTS_ReplayView.h"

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

IReplayPlayer* AppWindowFactory::ShareReplayView(int gameId) {
    if (gameId == 30) return ns_yulkts_Zuqhimvelo::YULKTS_ReplayView::shareReplayView();
    return nullptr;
}
