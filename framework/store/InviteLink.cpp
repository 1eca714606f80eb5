#include "framework/store/InviteLink.h"

#include <cstdio>
#include <string>

#include "engine/FileUtils.h"
#include "framework/store/ConfFile.h"

void RoomInviteUrl(char* out, int outSize, int roomCode) {
    if (!out || outSize <= 0) return;
    char link[512];
    const std::string actConf = engine::FileUtils::getInstance()->getWritablePath() + "actDynConf.conf";
    GetConfValue(link, "http_yaoqing_url", actConf.c_str(), "GAME_CONFIG", "", static_cast<int>(sizeof link));
    if (link[0] == '\0') {
        char section[64];
        GetConfValue(section, "use_section", "agent.txt", "agent_info", "release", static_cast<int>(sizeof section));
        GetConfValue(link, "wx_invitation_url", "server.conf", section, "", static_cast<int>(sizeof link));
    }
    std::snprintf(out, static_cast<std::size_t>(outSize), "%sbindType=%d&invite=%d", link, 1, roomCode);
}
