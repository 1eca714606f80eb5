#pragma once
// The windows of upper modules that the lobby and the tables open: the club windows (the room
// list adds them) and each game's replay player (the battle records and the replay-code window
// add it). The caller asks this factory instead of naming the module the window lives in; the
// application (app/) registers the one implementation when its scene is built. Engine thread
// only.
class IReplayPlayer;
class ZorvGameLayer;

class IUpperWindowFactory {
public:
    virtual ~IUpperWindowFactory() = default;

    // A new, auto-released club main window (MJLB_ClubLayer).
    virtual ZorvGameLayer* CreateClubLayer() = 0;
    // A new, auto-released club entry window (MJLB_ClubLogicLayer).
    virtual ZorvGameLayer* CreateClubLogicLayer() = 0;
    // The replay player singleton of game `gameId` (13, 21, 30; created on first use), or
    // null for a game without one. Whether it is running is its layer's isRunning().
    virtual IReplayPlayer* ShareReplayView(int gameId) = 0;
    // Adds the share window (QuamShareLayer) to `parent` at `zOrder`, centred on the window,
    // sharing the picture at `path` (thumbnail `width` x `height`) as share kind `kind`;
    // nothing when it is open already. False when there is no share window to open.
    virtual bool ShowPictureShare(ZorvGameLayer* parent, int zOrder, int kind, const char* path, int width, int height) {
        (void)parent, (void)zOrder, (void)kind, (void)path, (void)width, (void)height;
        return false;
    }

    // The registered factory, or null before the application registered one.
    static IUpperWindowFactory* Shared();
    // Registers `factory` (not owned; it outlives its use), replacing any earlier one.
    static void Register(IUpperWindowFactory* factory);
};
