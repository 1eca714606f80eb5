// Every Dou Di Zhu table-message parser fed arbitrary messages: the input is given the id of
// each record in turn and parsed. A message that parses must build again, and the built bytes
// must parse back to themselves; nothing may be read outside the input.
#include "ddz/view/DdzTableMsg.h"
#include "engine/Log.h"
#include "fuzz/support/TableFuzz.h"

#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

namespace {

using namespace ns_ddz_Zuqhimvelo;

template <class Log>
void CheckRotation(const uint8_t* data, size_t size) {
    Log log;
    if (!ParseTableMsg(reinterpret_cast<const char*>(data), static_cast<int>(size), &log)) return;
    for (int seat = -1; seat <= 3; ++seat) RotateOwnSeatFirst(log, seat);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static bool quiet = (engine::setLogSink([](const std::string&) {}), true);
    (void)quiet;
    CheckRoundTrip<GameInfoRes>(data, size);
    CheckRoundTrip<ClientPlayerInfo>(data, size);
    CheckRoundTrip<PlayerLeaveTableNotice>(data, size);
    CheckRoundTrip<PlayerReadyNotice>(data, size);
    CheckRoundTrip<GameAgainLoginRes>(data, size);
    CheckRoundTrip<GameSitDownRes>(data, size);
    CheckRoundTrip<DealCardsServer>(data, size);
    CheckRoundTrip<LandOwnerNotice>(data, size);
    CheckRoundTrip<PointDemandServer>(data, size);
    CheckRoundTrip<PointDemandNotice>(data, size);
    CheckRoundTrip<SendCardsServer>(data, size);
    CheckRoundTrip<SendCardsNotice>(data, size);
    CheckRoundTrip<SanRenGameResultServer>(data, size);
    CheckRoundTrip<DissolveRoomNotice>(data, size);
    CheckRoundTrip<SanRenClientAllGameEnd>(data, size);
    CheckRoundTrip<ClUsedRoomCard>(data, size);
    CheckRoundTrip<GameInviteText>(data, size);
    CheckRoundTrip<ClFriendGameLog>(data, size);
    CheckRoundTrip<ClFriendOneGameLog>(data, size);
    CheckRoundTrip<GameUrgeCardNotice>(data, size);
    CheckRoundTrip<GameUserSoundNotice>(data, size);
    // The requests, as the scripted server reads them.
    CheckRoundTrip<SendCardsReq>(data, size);
    CheckRoundTrip<GPSInfoReq>(data, size);
    CheckRoundTrip<GameUserSoundReq>(data, size);
    CheckRotation<ClFriendGameLog>(data, size);
    CheckRotation<ClFriendOneGameLog>(data, size);
    return 0;
}
