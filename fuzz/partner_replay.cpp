// The partner replay player's record handlers fed arbitrary replays, as a web answer could
// hold them. Input: a series of records
//   byte   the record's length (cut to the bytes left)
//   bytes  the record (byte 0 its kind)
// Every record goes through the player's step timer path (checked, then handed to the
// handler of its kind) with a length listed for it that is at times shorter than the record;
// frames run between records, the replay restarts once at the end. The player must never
// crash, read past a record or index a seat panel, row or layout array with a seat or
// position from a record. A new player serves each input. Runs from the project root (the
// shipped assets).
#include "engine/Log.h"
#include "framework/ui/ZorvRemoveChildManage.h"
#include "fuzz/support/TableFuzz.h"
#include "lobby/logic/QuamLogicLayer.h"
#include "lobby/replay/OneReplay.h"
#include "partner/replay/YULKTS_ReplayView.h"

#include <cstdint>
#include <string>

namespace {

using namespace ns_yulkts_Zuqhimvelo;

constexpr int kMaxRecords = 48;

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static bool quiet = (engine::setLogSink([](const std::string&) {}), true);
    (void)quiet;
    engine::Scene* scene = TableFuzzScene("partner_replay");
    // No web interface: the head-picture request at a game start fails at once.
    QuamLogicLayer::shareQuamLogicLayer();
    QuamLogicLayer::m_LobbyInfo.szWebInterfaceUrl[0] = '\0';
    QuamLogicLayer::m_UserInfo.iUserID = 70002;
    OneReplay replay;
    for (int seat = 0; seat < 4; ++seat) replay.iUserID[seat] = 70000 + seat;
    size_t at = 0;
    while (at < size && static_cast<int>(replay.m_vcReplayMsg.size()) < kMaxRecords) {
        size_t length = data[at++];
        if (length > size - at) length = size - at;
        const std::string record(reinterpret_cast<const char*>(data + at), length);
        at += length;
        replay.m_vcReplayMsg.push_back(record);
        // Every fifth record is listed a byte shorter than it is.
        const int listed = static_cast<int>(length * 2) - (replay.m_vcReplayMsg.size() % 5 == 0 ? 2 : 0);
        replay.m_vcMsgLen.push_back(listed);
    }
    YULKTS_ReplayView* player = YULKTS_ReplayView::shareReplayView();
    player->InitReplayData(&replay);
    scene->addChild(player);
    player->release();  // the scene holds it now
    for (int i = 0; i < 2; ++i) {
        // At speed 4 a record plays every 10 ticks of 0.05 s: every 30 frames.
        player->OnBtnSpeedUP(nullptr);
        player->OnBtnSpeedUP(nullptr);
        for (int frame = 0; frame < 30 * (static_cast<int>(replay.m_vcReplayMsg.size()) + 1); ++frame) {
            engine::stepFrames(1);
            if (player->IsFinished() || player->IsRefused()) break;
        }
        player->Restart();
    }
    player->removeFromParentAndCleanup(true);
    engine::stepFrames(1);
    // The deferred removals, as the application's end-of-frame hook performs them.
    ZorvRemoveChildManage::sharedRemoveChildManage()->RemoveAllChild();
    return 0;
}
