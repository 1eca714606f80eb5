// The partner table view fed arbitrary sequences of table messages, as the game server could
// send them, with frames of engine time between them. Input: a series of chunks
//   byte   the message id, as an index into the view's table messages (modulo their count)
//   u16le  the body length (cut to 600 and to the bytes left)
//   bytes  the body (the message is its 12-byte head followed by the body)
//   byte   frames to run afterwards (modulo 16; at most 64 frames, about a second, per input)
// The view must never crash, read past a message or index a seat record, a widget or a layout
// array with a seat or position from outside. A new view serves each input. Runs from the
// project root (the shipped assets).
#include "engine/Log.h"
#include "fuzz/support/TableFuzz.h"
#include "lobby/replay/MJLB_LocalReplayManager.h"
#include "partner/view/SRGameView.h"

#include <cstdint>
#include <string>

namespace {

using namespace ns_yulkts_Zuqhimvelo;

const unsigned short kIds[] = {
    TABLE_MSG_GAME_INFO_RES,        TABLE_MSG_CLIENT_PLAYER_INFO,   TABLE_MSG_PLAYER_LEAVE_TABLE_NOTICE,
    TABLE_MSG_PLAYER_READY_NOTICE,  CARD_MSG_GAME_AGAIN_LOGIN_RES,  TABLE_MSG_GAME_SIT_DOWN_RES,
    CARD_MSG_DEAL_CARDS_SERVER,     CARD_MSG_POINT_DEMAND_SERVER,   CARD_MSG_POINT_DEMAND_NOTICE,
    CARD_MSG_REPORT_CARD_SERVER,    CARD_MSG_REPORT_CARD_NOTICE,    CARD_MSG_SHOW_CARD_SERVER,
    CARD_MSG_SHOW_CARD_NOTICE,      CARD_MSG_SEND_CARDS_SERVER,     CARD_MSG_SEND_CARDS_NOTICE,
    CARD_MSG_PLAY_CARD_NOTICE,      TABLE_MSG_GAME_RESULT_SERVER,   CARD_MSG_TEAMMATE_CARDS,
    TABLE_MSG_DISSOLVE_ROOM_NOTICE, TABLE_MSG_CLIENT_ALL_GAME_END,  CARD_MSG_CL_USED_ROOM_CARD,
    CARD_MSG_CL_FRIEND_GAME_LOG,    CARD_MSG_CL_FRIEND_ONE_GAME_LOG, CARD_MSG_GAME_URGE_CARD,
    CARD_MSG_PLAYER_VOICE_DATE,     GAME_MSG_ACTIVE_MONEY_NOTICE,   GAME_MSG_YB_INFO_NOTICE,
    0xA0FF,
};
const int kIdCount = static_cast<int>(sizeof kIds / sizeof kIds[0]);
const int kMaxBody = 600;
const int kMaxFrames = 64;

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static bool quiet = (engine::setLogSink([](const std::string&) {}), true);
    (void)quiet;
    engine::Scene* scene = TableFuzzScene("partner_table_view");
    GameViewBase::m_GlobalInfo.iUserID = 80002;
    GameViewBase::m_iLockMainMsgCount = 0;
    GameViewBase::m_iLockMainMsgTime = 0;
    SRGameView* view = new SRGameView(nullptr, nullptr);
    scene->addChild(view);
    FeedTableMessages(data, size, kIds, kIdCount, kMaxBody, [view](unsigned short id, char* message, int length) {
        if (id == GAME_MSG_ACTIVE_MONEY_NOTICE) {
            view->CallBackHandleActiveMoney(message, length);
        } else if (id == GAME_MSG_YB_INFO_NOTICE) {
            view->CallBackHandleYBInfoNotice(message, length);
        } else {
            view->CallBackHandleMainSocketNetMsg(message, length);
        }
    }, kMaxFrames);
    engine::stepFrames(2);
    if (view->getParent()) view->removeFromParentAndCleanup(true);
    view->release();
    engine::stepFrames(1);
    // The room records of this input, in memory and on disk.
    MJLB_LocalReplayManager::DestroyInstance();
    engine::FileUtils::getInstance()->removeDirectory(engine::FileUtils::getInstance()->getWritablePath() + "Replay");
    return 0;
}
