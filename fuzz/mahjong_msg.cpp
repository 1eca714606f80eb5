// Every mahjong table-message parser fed arbitrary messages: the input is given the id of each
// record in turn and parsed. A message that parses must build again, and the built bytes must
// parse back to themselves; nothing may be read outside the input.
#include "engine/Log.h"
#include "mahjong/view/MJTableMsg.h"

#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

namespace {

using namespace fourmj_Zuqhimvelo;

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

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static bool quiet = (engine::setLogSink([](const std::string&) {}), true);
    (void)quiet;
    Check<GameInfoRes>(data, size);
    Check<ClientPlayerInfo>(data, size);
    Check<PlayerLeaveTableNotice>(data, size);
    Check<PlayerReadyNotice>(data, size);
    Check<GameSitDownRes>(data, size);
    Check<MJTableInfo>(data, size);
    Check<MJGameResultServer>(data, size);
    Check<DissolveRoomNotice>(data, size);
    Check<MJClientAllGameEnd>(data, size);
    Check<MJStartNowNotice>(data, size);
    Check<MJZhanJi>(data, size);
    Check<MJFaceChatNotice>(data, size);
    Check<MJSendCardsNotice>(data, size);
    Check<MJSpecialCardsNotice>(data, size);
    Check<MJAllGameStart>(data, size);
    Check<MJHuFanNotice>(data, size);
    Check<MJDealCardsServer>(data, size);
    Check<MJSendCardServer>(data, size);
    Check<MJSpecialCardsServer>(data, size);
    Check<MJAgainLogin>(data, size);
    Check<MJUrgeCardNotice>(data, size);
    Check<MJVoiceDateNotice>(data, size);
    Check<MJTextChatNotice>(data, size);
    // The requests, as the scripted server reads them.
    Check<SitReq>(data, size);
    Check<MJCreateRoomReq>(data, size);
    Check<MJSendCardReq>(data, size);
    Check<MJSpecialCardsReq>(data, size);
    Check<MJGPSInfoReq>(data, size);
    Check<MJFaceChatReq>(data, size);
    Check<MJStartNowReq>(data, size);
    return 0;
}
