#pragma once
// The application's factory of upper windows (services/IUpperWindowFactory.h): the club
// windows of lobby_social. The replay players are not built yet, so no game has one here.
// Least form for the replay players. Engine thread only.
#include "services/IUpperWindowFactory.h"

class AppWindowFactory : public IUpperWindowFactory {
public:
    // The process's one factory.
    static AppWindowFactory& Instance();

    ZorvGameLayer* CreateClubLayer() override;
    ZorvGameLayer* CreateClubLogicLayer() override;
    IReplayPlayer* ShareReplayView(int gameId) override;
    bool ShowPictureShare(ZorvGameLayer* parent, int zOrder, int kind, const char* path, int width, int height) override;
};
