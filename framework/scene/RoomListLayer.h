#pragma once
// The base of the room list through which a table is entered, in its least form: the
// process-wide current room list, the background and foreground callbacks the application
// scene calls, and the signed web head of the room list's requests. Fetching rooms and
// entering tables come with the room-list base's own work. Engine thread only.
#include "framework/ui/ZorvGameLayer.h"

class RoomListLayer : public ZorvGameLayer {
public:
    RoomListLayer() : ZorvGameLayer(nullptr) {}
    // Forgets itself as the current room list.
    ~RoomListLayer() override;

    // A non-null `layer` becomes the current room list (not retained). With null, the
    // current one is returned; a plain RoomListLayer, kept for the process, is created when
    // there is none.
    static RoomListLayer* shareRoomListLayer(RoomListLayer* layer);

    // The signed head of a room-list request (144 bytes at `record`, `length` bytes in all,
    // zeroed by the caller with its body written): message type at 32, `time` at 36, the
    // device's MAC text at 40 (40 bytes), 1 at 80, the agent id at 84, the version text
    // "V%.2f" of the device's version at 88 (16 bytes), the launch record's user id at 104,
    // its user string at 108 (32 bytes) and its game id at 140; at 0 the MD5 (32 lower-case
    // hex digits, no terminator) of bytes 32 to the end followed by the 18-character signing
    // text of "deploy_keys.conf" [web_sign] "head_sign_text". False (nothing signed) when
    // `length` is below 144 or above 1024, or the signing text is missing.
    static bool FillTXWebMsgHead(int type, int time, char* record, int length);

    // The application went to the background / came back to the foreground.
    virtual void CallBackGameEnterBackGround() {}
    virtual void CallBackGameEnterForeGround() {}
};
