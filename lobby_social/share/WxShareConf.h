#pragma once
// The share configuration: "wxshare_def.conf" in the engine's writable folder, read once into
// two static tables: the share settings (sections whose name starts with "SHARE_CONF_") and
// the per-game share choices ("GAME_CONF_"), both in file order; other sections are ignored.
// Lookups load the file first when it is not loaded; ClearConf forces a new read.
//
// "SHARE_CONF_": "id", "type", "wx_type" (ints, default 0), "qr_code_scale" (float, 1.0),
// "url", "title", "content", "bg_img_name" (texts), "flag" (text, "0"): elements parted by
// ","; element 0 is the share kind, elements 1.. are "%d(%f:%f)" (switch, x:y), an element of
// five characters or fewer reading as "0(0:0)". An empty background is "yulkmj_hd_ptfxx.jpg"
// for kind 4, "yulkmj_hd_hdfxx.jpg" for the others.
// "GAME_CONF_": "game_id", "conf_type", "conf_id" (ints, default -1).
//
// A setting is usable (checkInfo) when its id and wx_type are not negative and its type is
// above 0, and: type 1 needs a url of more than 9 characters, a title and (unless wx_type is
// 2) a content; type 2 needs a background that exists in the writable folder or on the
// engine's search paths; other types are usable. Engine thread only.
#include <string>
#include <vector>

#include "lobby_social/share/WxShareInfo.h"

class WxShareConf {
public:
    static constexpr const char* kConfFileName = "wxshare_def.conf";

    static void LoadConf();
    static void LoadIfNotLoaded();
    // Empties both tables, clears the loaded mark and drops the file's configuration cache.
    static void ClearConf();

    // The last setting with that id; null if none.
    static WxShareInfo* getWxShareInfoByID(int id);
    // The share kind (element 0) of that setting; 0 if none.
    static int getGameShareTypeByConfId(int id);
    // The first game choice for (game, position); null if none.
    static WxGameShareInfo* getWxGameShareInfo(int game, int position);
    // The setting of the game choice for (game, position), else, for a game other than 0, of
    // the choice of game 0 for that position; null when there is none or its "conf_id" is 10
    // or less.
    static WxShareInfo* getWxShareInfoByGameIDConfPos(int game, int position);
    static int getGameShareType(int game, int position);
    // A usable setting with an id in low .. high, picked with lrand48; null when none.
    static WxShareInfo* getWxShareInfoRandomBetween(int low, int high);
    // Shares the picture of the game's configured setting for `position` (a share layer built,
    // initialised with the position and `value`, and shared under the tag
    // "wx_game_share_node"); false when the game has none.
    static bool WXShareTG(int game, int position, int value);
    // A share text expanded piece by piece (pieces parted by "!@", joined without separator):
    // a piece that starts with "%n" gets the nickname, "%i" the user id, "%g" the current game
    // id (0 while the lobby's room list runs), "%" and another letter `extra` (the first two
    // characters dropped without one). Only that one conversion is filled: a piece holding
    // any other is copied as it is. Each piece holds at most 1,023 bytes.
    static std::string AnalysisText(const char* text, void* extra);

    static std::vector<WxShareInfo> m_vcInfos;
    static std::vector<WxGameShareInfo> m_vcGameInfos;
    static bool m_bIsLoaded;
};

#include "lobby_social/share/WxShareLayerBase.h"
