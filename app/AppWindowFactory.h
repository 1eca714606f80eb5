#pragma once
// The application's factory of upper windows (services/IUpperWindowFactory.h): the club
// windows of lobby_social and the replay players of the games that have one (30: the partner
// game's). Least form for the replay players of games 13 and 21. Engine thread only.
#include "services/IUpperWindowFactory.h"

class AppWindowFactory : public IUpperWindowFactory {
public:
    // The process's one factory.
    static AppWindowFactory& Instance();

    ZorvGameLayer* CreateClubLayer() override;
    ZorvGameLayer* CreateClubLogicLayer() override;
    IReplayPlayer* ShareReplayView(int gameId) override;
};
