#pragma once
// The application's factory of upper windows (services/IUpperWindowFactory.h): the club
// windows and the share window of lobby_social, and the replay players of the games that have
// one (21: the Dou Di Zhu player). Least form for the replay players of games 13 and 30.
// Engine thread only.
#include "services/IUpperWindowFactory.h"

class AppWindowFactory : public IUpperWindowFactory {
public:
    // The process's one factory.
    static AppWindowFactory& Instance();

    ZorvGameLayer* CreateClubLayer() override;
    ZorvGameLayer* CreateClubLogicLayer() override;
    IReplayPlayer* ShareReplayView(int gameId) override;
    ZorvGameLayer* PrepareShareWindow(int kind) override;
    void SetShareWindowPicture(ZorvGameLayer* window, const char* path, int width, int height) override;
};
