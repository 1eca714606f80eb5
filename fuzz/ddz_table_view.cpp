// The three-seat table view fed arbitrary sequences of table messages, as the game server
// could send them, with frames of engine time between them. Input: a series of chunks
//   byte   the message id, as an index into the view's table messages (modulo their count)
//   u16le  the body length (cut to 500 and to the bytes left)
//   bytes  the body (the message is its 12-byte head followed by the body)
//   byte   frames to run afterwards (modulo 16; at most 64 frames, about a second, per input)
// The view must never crash, read past a message or index a record or widget with a seat or
// position from outside. Runs from the project root (the shipped assets).
//
// One view serves every input, so that an input costs its messages and frames only (a new
// view reads its whole layout and writes its settings on leaving the stage: some
// milliseconds). Between inputs the view is brought back to the table it starts with: every
// seat cleared, the hand and room state reset, the queue emptied and its holds released, the
// room records dropped. The view keeps memory between inputs (its widgets' pools and caches),
// which libFuzzer's per-input leak check would take for leaks and answer with a heap scan per
// input, and its many coverage features make the entropic schedule's upkeep cost more than an
// input: ddz_table_view.options turns both off (the corpus replay of `make test SANITIZE=1`
// still checks for leaks at exit).
#include "ddz/view/DdzTableMsg.h"
#include "ddz/view/SanRenGameView.h"
#include "fuzz/support/TableFuzz.h"
#include "lobby/replay/MJLB_LocalReplayManager.h"

#include <cstdint>

namespace {

using namespace ns_ddz_Zuqhimvelo;

const unsigned short kIds[] = {
    TABLE_MSG_GAME_INFO_RES,         TABLE_MSG_CLIENT_PLAYER_INFO,  TABLE_MSG_PLAYER_LEAVE_TABLE_NOTICE,
    TABLE_MSG_PLAYER_READY_NOTICE,   CARD_MSG_GAME_AGAIN_LOGIN_RES, TABLE_MSG_GAME_SIT_DOWN_RES,
    CARD_MSG_DEAL_CARDS_SERVER,      CARD_MSG_LAND_OWNER_NOTICE,    CARD_MSG_POINT_DEMAND_SERVER,
    CARD_MSG_POINT_DEMAND_NOTICE,    CARD_MSG_SEND_CARDS_SERVER,    CARD_MSG_SEND_CARDS_NOTICE,
    TABLE_MSG_GAME_RESULT_SERVER,    TABLE_MSG_DISSOLVE_ROOM_NOTICE, TABLE_MSG_CLIENT_ALL_GAME_END,
    CARD_MSG_CL_USED_ROOM_CARD,      CARD_MSG_GAME_INVITE_TEXT,     CARD_MSG_CL_FRIEND_GAME_LOG,
    CARD_MSG_CL_FRIEND_ONE_GAME_LOG, CARD_MSG_GAME_URGE_CARD,       CARD_MSG_GAME_USER_SOUND,
    0xFFA3,                          0xFFA7,
};
const int kIdCount = static_cast<int>(sizeof kIds / sizeof kIds[0]);
const int kMaxBody = 500;
const int kMaxFrames = 64;

// The view with the reset between inputs (protected operations of the view).
class FuzzTableView : public SanRenGameView {
public:
    FuzzTableView() : SanRenGameView(nullptr, nullptr, 0) {}
    void ResetForNextInput() {
        for (int pos = 0; pos < kSeatSlots; ++pos) ClearSeat(pos);
        ResetAllPlayerNode();
        ResetGameTableInfo();
        ClearTableState();
        m_vcMsgQueue.clear();
        m_iMsgBuffLen = 0;
        m_iSelfSeatNum = -1;
        GameViewBase::m_iLockMainMsgCount = 0;
        GameViewBase::m_iLockMainMsgTime = 0;
        // The room records of the last input, in memory and on disk.
        MJLB_LocalReplayManager::DestroyInstance();
        engine::FileUtils::getInstance()->removeDirectory(engine::FileUtils::getInstance()->getWritablePath() + "Replay");
    }
};

FuzzTableView* Setup() {
    static FuzzTableView* view = nullptr;
    if (view) return view;
    engine::Scene* scene = TableFuzzScene("ddz_table_view");
    GameViewBase::m_GlobalInfo.iUserID = 70001;
    view = new FuzzTableView();
    scene->addChild(view);
    engine::stepFrames(1);
    return view;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    FuzzTableView* view = Setup();
    view->ResetForNextInput();
    FeedTableMessages(data, size, kIds, kIdCount, kMaxBody, [view](unsigned short id, char* message, int length) {
        if (id == 0xFFA3) {
            view->CallBackHandleActiveMoney(message, length);
        } else if (id == 0xFFA7) {
            view->CallBackHandleYBInfoNotice(message, length);
        } else {
            view->CallBackHandleMainSocketNetMsg(message, length);
        }
    }, kMaxFrames);
    engine::stepFrames(2);
    return 0;
}
