// Every Dou Di Zhu table-message parser fed arbitrary messages: the input is given the id of
// each record in turn and parsed. A message that parses must build again, and the built bytes
// must parse back to themselves; nothing may be read outside the input.
#include "ddz/view/DdzTableMsg.h"
#include "engine/Log.h"

#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

namespace {

using namespace ns_ddz_Zuqhimvelo;

template <class Rec>
void Check(const uint8_t* data, size_t size) {
    std::vector<char> msg(data, data + size);  // exactly the input: any overread is caught
    if (msg.size() >= 6) {
        msg[4] = static_cast<char>(Rec::kMsgId & 0xFF);
        msg[5] = static_cast<char>(Rec::kMsgId >> 8);
    }
    Rec rec;
    if (!ParseTableMsg(msg.data(), static_cast<int>(msg.size()), &rec)) return;
    const std::string built = BuildTableMsg(rec);
    if (built.empty()) std::abort();
    Rec again;
    if (!ParseTableMsg(built.data(), static_cast<int>(built.size()), &again)) std::abort();
    if (BuildTableMsg(again) != built) std::abort();
}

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
    Check<GameInfoRes>(data, size);
    Check<ClientPlayerInfo>(data, size);
    Check<PlayerLeaveTableNotice>(data, size);
    Check<PlayerReadyNotice>(data, size);
    Check<GameAgainLoginRes>(data, size);
    Check<GameSitDownRes>(data, size);
    Check<DealCardsServer>(data, size);
    Check<LandOwnerNotice>(data, size);
    Check<PointDemandServer>(data, size);
    Check<PointDemandNotice>(data, size);
    Check<SendCardsServer>(data, size);
    Check<SendCardsNotice>(data, size);
    Check<SanRenGameResultServer>(data, size);
    Check<DissolveRoomNotice>(data, size);
    Check<SanRenClientAllGameEnd>(data, size);
    Check<ClUsedRoomCard>(data, size);
    Check<GameInviteText>(data, size);
    Check<ClFriendGameLog>(data, size);
    Check<ClFriendOneGameLog>(data, size);
    Check<GameUrgeCardNotice>(data, size);
    Check<GameUserSoundNotice>(data, size);
    // The requests, as the scripted server reads them.
    Check<SendCardsReq>(data, size);
    Check<GPSInfoReq>(data, size);
    Check<GameUserSoundReq>(data, size);
    CheckRotation<ClFriendGameLog>(data, size);
    CheckRotation<ClFriendOneGameLog>(data, size);
    return 0;
}
