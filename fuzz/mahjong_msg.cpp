// Every mahjong table-message parser fed arbitrary messages: the input is given the id of each
// record in turn and parsed. A message that parses must build again, and the built bytes must
// parse back to themselves; nothing may be read outside the input.
#include "engine/Log.h"
#include "fuzz/support/TableFuzz.h"
#include "mahjong/view/MJTableMsg.h"

#include <cstdint>
#include <string>

using namespace fourmj_Zuqhimvelo;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static bool quiet = (engine::setLogSink([](const std::string&) {}), true);
    (void)quiet;
    CheckRoundTrip<GameInfoRes>(data, size);
    CheckRoundTrip<ClientPlayerInfo>(data, size);
    CheckRoundTrip<PlayerLeaveTableNotice>(data, size);
    CheckRoundTrip<PlayerReadyNotice>(data, size);
    CheckRoundTrip<GameSitDownRes>(data, size);
    CheckRoundTrip<MJTableInfo>(data, size);
    CheckRoundTrip<MJGameResultServer>(data, size);
    CheckRoundTrip<DissolveRoomNotice>(data, size);
    CheckRoundTrip<MJClientAllGameEnd>(data, size);
    CheckRoundTrip<MJStartNowNotice>(data, size);
    CheckRoundTrip<MJZhanJi>(data, size);
    CheckRoundTrip<MJFaceChatNotice>(data, size);
    CheckRoundTrip<MJSendCardsNotice>(data, size);
    CheckRoundTrip<MJSpecialCardsNotice>(data, size);
    CheckRoundTrip<MJAllGameStart>(data, size);
    CheckRoundTrip<MJHuFanNotice>(data, size);
    CheckRoundTrip<MJDealCardsServer>(data, size);
    CheckRoundTrip<MJSendCardServer>(data, size);
    CheckRoundTrip<MJSpecialCardsServer>(data, size);
    CheckRoundTrip<MJAgainLogin>(data, size);
    CheckRoundTrip<MJUrgeCardNotice>(data, size);
    CheckRoundTrip<MJVoiceDateNotice>(data, size);
    CheckRoundTrip<MJTextChatNotice>(data, size);
    // The requests, as the scripted server reads them.
    CheckRoundTrip<SitReq>(data, size);
    CheckRoundTrip<MJCreateRoomReq>(data, size);
    CheckRoundTrip<MJSendCardReq>(data, size);
    CheckRoundTrip<MJSpecialCardsReq>(data, size);
    CheckRoundTrip<MJGPSInfoReq>(data, size);
    CheckRoundTrip<MJFaceChatReq>(data, size);
    CheckRoundTrip<MJStartNowReq>(data, size);
    return 0;
}
