#include "app/AppWindowFactory.h"

#include "framework/store/BoundedCopy.h"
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

IReplayPlayer* AppWindowFactory::ShareReplayView(int) { return nullptr; }

bool AppWindowFactory::ShowPictureShare(ZorvGameLayer* parent, int zOrder, int kind, const char* path, int width, int height) {
    QuamShareLayer* share = QuamShareLayer::sharedQuamShareLayer();
    if (!parent || !path) return false;
    if (share->isRunning()) return true;
    share->m_iShareKind = kind;
    parent->addChild(share, zOrder);
    // The window's content is laid out over the window: its origin goes to the window's,
    // whatever the parent's own place.
    share->setPosition(parent->convertToNodeSpace(engine::Point(0, 0)));
    char picture[256];
    CopyBounded(picture, static_cast<int>(sizeof picture), path);
    share->SetImgShareInfo(picture, width, height);
    return true;
}
