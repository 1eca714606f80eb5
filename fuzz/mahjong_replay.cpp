// The mahjong replay player's record dispatcher fed arbitrary replays, as a web answer could
// hold them. Input: a series of records
//   byte   the record's length (cut to the bytes left)
//   bytes  the record (byte 0 its kind)
// Every record goes through the player's pace (checked, then handed to the handler of its
// kind) with a length listed for it that is at times shorter than the record; frames run
// at speed 4 until the replay ends, it restarts once. The player must never crash, read past
// a record or index a seat panel, hand, row or layout array with a seat or position from a
// record. A new player serves each input. Runs from the project root (the shipped assets).
#include "engine/Log.h"
#include "engine/RefPtr.h"
#include "framework/ui/ZorvRemoveChildManage.h"
#include "fuzz/support/ReplayFuzz.h"
#include "fuzz/support/TableFuzz.h"
#include "lobby/logic/QuamLogicLayer.h"
#include "lobby/replay/OneReplay.h"
#include "mahjong/replay/YULKMJ_ReplayView.h"

#include <cstdint>
#include <string>

namespace {

using namespace fourmj_Zuqhimvelo;

constexpr int kMaxRecords = 48;
// At speed 4 a record plays every 10 ticks of 0.1 s: every 15 frames; holds add a few.
constexpr int kFramesPerRecord = 40;

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static bool quiet = (engine::setLogSink([](const std::string&) {}), true);
    (void)quiet;
    engine::Scene* scene = TableFuzzScene("mahjong_replay");
    // No web interface: the head-picture request fails at once.
    QuamLogicLayer::shareQuamLogicLayer();
    QuamLogicLayer::m_LobbyInfo.szWebInterfaceUrl[0] = '\0';
    QuamLogicLayer::m_UserInfo.iUserID = 80002;
    OneReplay replay;
    for (int seat = 0; seat < 4; ++seat) replay.iUserID[seat] = 80000 + seat;
    if (size > 0 && data[0] % 3 == 0) replay.iUserID[3] = 0;  // at times a room of three
    FillReplayRecords(data, size, kMaxRecords, &replay);
    // Held for the input: a refusal box that closes by itself removes the player from the scene.
    engine::RefPtr<YULKMJ_ReplayView> player = engine::adoptRef(YULKMJ_ReplayView::shareReplayView());
    player->InitReplayData(&replay);
    scene->addChild(player.get());
    const int frames = kFramesPerRecord * (static_cast<int>(replay.m_vcReplayMsg.size()) + 1);
    for (int run = 0; run < 2; ++run) {
        player->SetSpeed(2);
        for (int frame = 0; frame < frames && !player->IsFinished() && player->getParent(); ++frame) engine::stepFrames(1);
        if (!player->getParent()) break;  // the refusal box ended the replay
        player->Restart();
        engine::stepFrames(1);
        // The deferred removals, as the application's end-of-frame hook performs them.
        ZorvRemoveChildManage::sharedRemoveChildManage()->RemoveAllChild();
    }
    if (player->getParent()) player->removeFromParentAndCleanup(true);
    engine::stepFrames(1);
    ZorvRemoveChildManage::sharedRemoveChildManage()->RemoveAllChild();
    return 0;
}
