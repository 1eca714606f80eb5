// The mahjong table view fed arbitrary sequences of table messages, as the game server could
// send them, with frames of engine time between them. Input: a series of chunks
//   byte   the message id, as an index into the view's table messages (modulo their count)
//   u16le  the body length (cut to 600 and to the bytes left)
//   bytes  the body (the message is its 12-byte head followed by the body)
//   byte   frames to run afterwards (modulo 16)
// Each message takes the view's first pass and, when that leaves it, the queue pass. The view
// must never crash, read past a message or index a record or widget with a seat or position
// from outside. Runs from the project root (the shipped assets).
#include "engine/Log.h"
#include "fuzz/support/TableFuzz.h"
#include "mahjong/view/DREBMJ_GameView.h"

#include <cstdint>
#include <string>

namespace {

using namespace fourmj_Zuqhimvelo;

const unsigned short kIds[] = {
    TABLE_MSG_GAME_INFO_RES,       TABLE_MSG_CLIENT_PLAYER_INFO, TABLE_MSG_PLAYER_LEAVE_TABLE_NOTICE,
    TABLE_MSG_PLAYER_READY_NOTICE, TABLE_MSG_GAME_SIT_DOWN_RES,  MJ_MSG_TABLE_INFO,
    TABLE_MSG_GAME_RESULT_SERVER,  TABLE_MSG_DISSOLVE_ROOM_NOTICE, TABLE_MSG_CLIENT_ALL_GAME_END,
    MJ_MSG_START_NOW,              MJ_MSG_ZHANJI,                MJ_MSG_FACE_CHAT,
    MJ_MSG_SEND_CARDS_NOTICE,      MJ_MSG_SPECIAL_CARDS_NOTICE,  MJ_MSG_ALL_GAME_START,
    MJ_MSG_HU_FAN_NOTICE,          MJ_MSG_DEAL_CARD_SERVER,      MJ_MSG_SEND_CARD_SERVER,
    MJ_MSG_SPECIAL_CARDS_SERVER,   MJ_MSG_AGAIN_LOGIN,           MJ_MSG_URGE_CARD_NOTICE,
    MJ_MSG_VOICE_DATE_NOTICE,      MJ_MSG_TEXT_CHAT_NOTICE,      0xA0FF,
};
const int kIdCount = static_cast<int>(sizeof kIds / sizeof kIds[0]);
const int kMaxBody = 600;

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static bool quiet = (engine::setLogSink([](const std::string&) {}), true);
    (void)quiet;
    engine::Scene* scene = TableFuzzScene("mahjong_table_view");
    GameViewBase::m_GlobalInfo.iUserID = 70001;
    GameViewBase::m_iLockMainMsgCount = 0;
    GameViewBase::m_iLockMainMsgTime = 0;
    DREBMJ_GameView* view = new DREBMJ_GameView(nullptr, nullptr);
    scene->addChild(view);
    FeedTableMessages(data, size, kIds, kIdCount, kMaxBody, [view](unsigned short, char* message, int length) {
        if (!view->CallBackFirstHandleMainSocketNetMsg(message, length)) view->CallBackHandleMainSocketNetMsg(message, length);
    });
    engine::stepFrames(2);
    if (view->getParent()) view->removeFromParentAndCleanup(true);
    view->release();
    engine::stepFrames(1);
    return 0;
}
