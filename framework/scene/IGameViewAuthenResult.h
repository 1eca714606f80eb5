#pragma once
// Where a table view reports the outcome of its connection and authentication: the room
// list that entered the table. The current room list (RoomListLayer::shareRoomListLayer)
// receives the reports when it implements this interface. Engine thread only.
class IGameViewAuthenResult {
public:
    // result 0: authenticated, the view may be shown; any other value: the authentication
    // error or the framework's failure code (125 no server reachable, 126 server list
    // refused, 128 no server). The other three come from the authentication result: the
    // i32 at +28, at +24 and the game id at +20; they are 0 for the framework's codes.
    virtual void GameViewAuthenResult(int result, int value28, int value24, int gameId) = 0;

protected:
    ~IGameViewAuthenResult() = default;
};
