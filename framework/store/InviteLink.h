#pragma once
// The room invitation link of the share messages: "<base>bindType=1&invite=<room code>", the
// base being "http_yaoqing_url" of "actDynConf.conf" [GAME_CONFIG] in the writable folder,
// else "wx_invitation_url" of "server.conf" in the section that "use_section" of "agent.txt"
// [agent_info] names ("release" by default). Engine thread only.

// Writes the link into `out` (capacity `outSize`, cut to fit, always terminated).
void RoomInviteUrl(char* out, int outSize, int roomCode);
