// Every partner table-message parser fed arbitrary messages: the input is given the id of
// each record in turn and parsed. A message that parses must build again, and the built bytes
// must parse back to the same bytes; nothing may be read outside the input.
#include "engine/Log.h"
#include "fuzz/support/TableFuzz.h"
#include "partner/view/PartnerTableMsg.h"

#include <cstdint>
#include <string>

namespace {

using namespace ns_yulkts_Zuqhimvelo;

template <class Rec>
void Check(const uint8_t* data, size_t size) {
    CheckRoundTrip<Rec>(data, size);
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
    Check<PointDemandServer>(data, size);
    Check<PointDemandNotice>(data, size);
    Check<ReportCardServer>(data, size);
    Check<ReportCardNotice>(data, size);
    Check<ShowCardServer>(data, size);
    Check<ShowCardNotice>(data, size);
    Check<SendCardsServer>(data, size);
    Check<SendCardsNotice>(data, size);
    Check<PlayCardNotice>(data, size);
    Check<GameResultServer>(data, size);
    Check<TeammateCards>(data, size);
    Check<DissolveRoomNotice>(data, size);
    Check<ClientAllGameEnd>(data, size);
    Check<ClUsedRoomCard>(data, size);
    Check<ClFriendGameLog>(data, size);
    Check<ClFriendOneGameLog>(data, size);
    Check<GameUrgeCardNotice>(data, size);
    Check<PlayerVoiceDate>(data, size);
    Check<ActiveMoneyNotice>(data, size);
    Check<YBInfoNotice>(data, size);
    // The requests, as a server would read them.
    Check<SendCardsReq>(data, size);
    Check<PointDemandReq>(data, size);
    Check<GPSInfoReq>(data, size);
    Check<GameUserSoundReq>(data, size);
    Check<CreateRoomReq>(data, size);
    return 0;
}
