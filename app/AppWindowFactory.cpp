#include "app/AppWindowFactory.h"

#include <string>

#include "ddz/replay/SanRen_ReplayView.h"
#include "lobby_social/clubs/MJLB_ClubLayer.h"
#include "lobby_social/share/QuamShareLayer.h"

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
    if (gameId == ns_ddz_Zuqhimvelo::SanRen_ReplayView::kGameID) return ns_ddz_Zuqhimvelo::SanRen_ReplayView::ShareReplayView();
    return nullptr;
}

ZorvGameLayer* AppWindowFactory::PrepareShareWindow(int kind) {
    QuamShareLayer* window = QuamShareLayer::sharedQuamShareLayer();
    if (window->isRunning()) return nullptr;
    window->m_iShareKind = kind;
    return window;
}

void AppWindowFactory::SetShareWindowPicture(ZorvGameLayer* window, const char* path, int width, int height) {
    QuamShareLayer* share = dynamic_cast<QuamShareLayer*>(window);
    if (!share || !path) return;
    std::string copy = path;
    share->SetImgShareInfo(&copy[0], width, height);
}
