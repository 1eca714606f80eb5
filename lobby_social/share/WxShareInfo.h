#pragma once
// One share setting of "wxshare_def.conf" (a "SHARE_CONF_" section) and one per-game share
// choice (a "GAME_CONF_" section). Plain values. Engine thread only.
#include <string>
#include <vector>

#include "engine/Types.h"

// The picture elements a setting's "flag" describes, by element number.
enum WxShareInfoFlag {
    WXSHARE_FLAG_KIND = 0,        // the share kind: 2 red packet, 3 room card, 4 room, 5 link picture
    WXSHARE_FLAG_HEAD = 1,        // the head picture (switch 1 or 2)
    WXSHARE_FLAG_QRCODE = 2,
    WXSHARE_FLAG_UNUSED = 3,
    WXSHARE_FLAG_NICKNAME = 4,
    WXSHARE_FLAG_AMOUNT = 5,
    WXSHARE_FLAG_AMOUNT_IMG = 6,
};

// Share kinds (element 0 of the flag).
enum WxShareKind {
    WXSHARE_KIND_LOBBY = 1,
    WXSHARE_KIND_HONG_BAO = 2,
    WXSHARE_KIND_FANG_KA = 3,
    WXSHARE_KIND_ROOM = 4,
    WXSHARE_KIND_LINK = 5,
};

struct WxShareInfo {
    int iID = -1;
    int iType = -1;     // 1 link share, 2 picture share; 0 or less invalid
    int iWxType = -1;   // the target when the caller gives none: 2 the moments feed, else a friend
    float fQrCodeScale = 1.0f;  // width of the QR code on the picture, pixels
    std::string strUrl;
    std::string strTitle;
    std::string strContent;
    std::string strBgImgName;
    std::vector<int> vcFlag;               // switch of element n (element 0: the kind)
    std::vector<engine::Point> vcFlagPos;  // position of element n, pixels of the picture

    // The switch of element n; 0 out of range.
    int getFlag(int n) const;
    // The position of element n; (0, 0) out of range.
    engine::Point getFlagPos(int n) const;
    // Sets element n, growing both lists to n + 1 entries; a negative n is ignored.
    void setFlagInfo(WxShareInfoFlag n, int value, const engine::Point& pos);
    // Whether the setting can be used (see WxShareConf.h).
    bool checkInfo() const;
};

struct WxGameShareInfo {
    int iGameID = -1;    // 0: every game
    int iConfType = -1;  // the position (screen or occasion) that shares
    int iConfID = -1;    // the share setting; must be above 10
};
