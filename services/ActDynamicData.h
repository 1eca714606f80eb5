#pragma once
// ActDynamicData: one downloaded activity record of "actDynConf.conf" (read by
// lobby_social/activities/Ex_ActDynamicConfManage), kept here because the tables show the
// records too (the mahjong table's activity button), through IUpperWindowFactory.
// Plain data, copied whole.

// At most this many arguments of an activity are kept.
constexpr int kActArgMax = 100;
constexpr int kActTextSize = 256;

// One activity record, copied whole.
struct ActDynamicData {
    bool bGameBtnShow;                         // "if_game_activity_btn_show" is 1
    bool bGameTipsShow;                        // "if_game_activity_tips_show" is 1
    char szImgPath[kActTextSize];              // writable folder + "img_name"; "" when it does not fit
    char szNotActiveMsg[kActTextSize];         // "not_active_msg"
    char szArg[kActArgMax][kActTextSize];      // "act_arg_1" .. "act_arg_100"
    char szGameTipsMsg[kActTextSize];          // "game_activity_tips_msg" ("!@" parts lines)
    int iIfActive;                             // "if_active": 1 on
    int iActivityNext;                         // "activity_next": the action code
    int iArgNum;                               // "act_arg_num" as written (may exceed 100)
    int iStartTime;                            // "start_time", seconds since the epoch; 0 when empty or malformed
    int iEndTime;                              // "end_time", likewise (both bounds inclusive)
};
