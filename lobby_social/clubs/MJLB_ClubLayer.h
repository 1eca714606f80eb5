#pragma once
// The club windows, in their least form: the club main window and the club entry window
// that the lobby room list creates with their default constructors. Their lists, dialogs
// and the calls back into the room list come with the clubs' own work. Engine thread only.
#include "framework/ui/ZorvGameLayer.h"

// The club main window (club list, rooms, members).
class MJLB_ClubLayer : public ZorvGameLayer {
public:
    MJLB_ClubLayer() : ZorvGameLayer(nullptr) {}
};

// The club entry window (join or create a club, invitations).
class MJLB_ClubLogicLayer : public ZorvGameLayer {
public:
    MJLB_ClubLogicLayer() : ZorvGameLayer(nullptr) {}
};
