#pragma once
// Test environment of the mahjong hand flow: the table test environment with a four-player
// room-card room seated over real sockets (the own player at seat 1, the room owner), engine
// time run until a condition holds, and the player's touches on the own tiles, the claim bar,
// the chi chooser and the result buttons through the engine's touch dispatcher.
#include "mahjong/table/MJTableTestEnv.h"

#include "framework/ui/AniManage.h"
#include "framework/ui/ZorvButton.h"
#include "lobby/replay/MJLB_LocalReplayManager.h"
#include "mahjong/hand/MJ_HuFanLayer.h"
#include "mahjong/hand/MJ_SelectChiCard.h"
#include "mahjong/tiles/MJ_JudgeResult.h"
#include "mahjong/view/MJ_GameText.h"
#include "mahjong/view/YULKMJ_GameData.h"

#include <functional>

namespace mjtable_test {

// Tile byte of a tile index.
inline int B(int tile) { return static_cast<unsigned char>(MJ_JudgeResult::MakeCardNumToChar(tile)); }

// The four players of the flow rooms by seat: 0 left, 1 the own player, 2 right, 3 top.
constexpr int kFlowUsers[4] = {70004, kOwnUser, 70002, 70003};

class MJFlowTest : public MJTableTest {
protected:
    void SetUp() override {
        MJTableTest::SetUp();
        YULKMJ_GameData* data = YULKMJ_GameData::GetInstance();
        data->m_bFlag = false;
        data->m_bAutoHu = data->m_bOnlyZiMo = false;
        data->OnGameStart();
        QuamLogicLayer::m_UserInfo.iUserID = kOwnUser;
        QuamLogicLayer::m_UserInfo.iRoomCardNum = 5;
        MJ_SpriteCardManage::m_iBaoCardNum = -1;
        MJLB_LocalReplayManager::DestroyInstance();
        // The shipped text tables (another test of the process may have read a fixture).
        MJ_GameText::ReadString();
        MJ_GameText::ReadNewString();
    }
    void TearDown() override {
        MJTableTest::TearDown();
        MJLB_LocalReplayManager::DestroyInstance();
        MJ_SpriteCardManage::m_iBaoCardNum = -1;
        DREBMJ_GameView::m_iGameStatue = 0;
    }

    // Frames until `done` holds (at most `seconds` of engine time); whether it held.
    bool RunUntil(const std::function<bool()>& done, float seconds = 10) {
        const int limit = static_cast<int>(seconds * 60);
        for (int frame = 0; frame < limit; ++frame) {
            if (done()) return true;
            Pump();
        }
        return done();
    }
    void RunSeconds(float seconds) { Pump(static_cast<int>(seconds * 60 + 0.5f)); }
    // Sends and lets the view take it and everything it holds (up to `seconds`).
    template <class Send>
    void Play(Send send, float seconds = 5) {
        ASSERT_TRUE(send());
        Pump(3);
        RunUntil([&] { return view->QueueSize() == 0 && !Held(); }, seconds);
    }

    // The room of the flow tests: game info for a room-card room, the create request, the
    // table information (room 345678 of `games` games, the own player its owner), the four
    // players, the sit result with its ready request, the four ready notices and the room's
    // start.
    // `adjust` may change each player's record before it is sent.
    void SeatRoom(int games = 2, unsigned char freeRoom = 0, int roomValue = 0,
                  const std::function<void(ClientPlayerInfo&)>& adjust = nullptr) {
        ASSERT_NO_FATAL_FAILURE(Connect());
        QuamRoomListLayer::m_iIfCreateRoom = 1;
        Deliver([&] { return mj.SendGameInfo(1); });
        std::string bytes;
        const MJCreateRoomReq create = Request<MJCreateRoomReq>(&bytes);
        EXPECT_EQ(bytes.size(), 24u);
        EXPECT_EQ(create.iCreateOption, 1);
        MJTableInfo info = MJServerScript::Room(345678, games, 4);
        info.iOwnerUserID = kOwnUser;
        info.cFreeRoom = freeRoom;
        info.iRoomValue = roomValue;
        Deliver([&] { return mj.SendTableInfo(info); });
        const char* names[4] = {"东风", "自己", "南风", "西风"};
        for (int seat = 0; seat < 4; ++seat) {
            ClientPlayerInfo player = MJServerScript::Player(kFlowUsers[seat], seat, names[seat], 0);
            player.cRoomOwner = seat == 1 ? 1 : 0;
            player.cVoiceSex = static_cast<unsigned char>(seat);
            // Each player on an address of its own: the safety check finds all well.
            std::snprintf(player.szIP, sizeof player.szIP, "10.0.0.%d", seat + 1);
            if (adjust) adjust(player);
            Deliver([&] { return mj.SendPlayer(player); });
        }
        Deliver([&] { return mj.SendSitDown(0, 1); });
        Request<ReadyReq>();
        for (int seat = 0; seat < 4; ++seat) Deliver([&] { return mj.SendReady(seat); });
        Deliver([&] { return mj.SendAllGameStart({kFlowUsers[0], kFlowUsers[1], kFlowUsers[2], kFlowUsers[3]}, 4, games); });
        hand = view->SelfHand();
        ASSERT_NE(hand, nullptr);
    }

    // The first deal of the flow scripts: the banker at seat 0, the bao tile shown 5 (bao 22),
    // the own 13 tiles, dice 3 and 4 then 2 and 5, the second throw from seat 2.
    static MJDealCardsServer FirstDeal() {
        MJDealCardsServer deal;
        deal.cBankerSeat = 0;
        deal.iShowTile = 5;
        deal.iBaoTile = 22;
        for (int tile : {1, 2, 4, 9, 9, 18, 18, 18, 27, 27, 30, 31, 33}) deal.stHandCards.Push(tile);
        deal.cDice[0] = 3;
        deal.cDice[1] = 4;
        deal.cDice[2] = 2;
        deal.cDice[3] = 5;
        deal.cSecondSeat = 2;
        return deal;
    }

    // --- touches ----------------------------------------------------------------------------
    // The own hand's tile `tile` (its last copy), or null.
    SpriteCard* OwnTile(int tile) const {
        for (auto it = hand->m_vcCards.rbegin(); it != hand->m_vcCards.rend(); ++it) {
            if ((*it)->iCard == tile) return *it;
        }
        return nullptr;
    }
    // Raises the own tile with one tap and plays it with a second.
    void PlayOwnTile(int tile) {
        SpriteCard* card = OwnTile(tile);
        ASSERT_NE(card, nullptr) << "no tile " << tile << " in the own hand";
        ASSERT_NE(card->pBackground, nullptr);
        Tap(card->pBackground->getPosition());
        ASSERT_TRUE(card->bSelected) << "the first tap raises " << tile;
        Tap(card->pBackground->getPosition());
    }
    void PressButton(ZorvButton* button) {
        ASSERT_NE(button, nullptr);
        ASSERT_TRUE(button->isRunning());
        engine::tapAtDesignPoint(button->convertToWorldSpace(engine::Point(0, 0)));
    }
    // The next claim request's body from +12.
    std::string ClaimBody() {
        const std::string bytes = Claim();
        return bytes.size() >= 12 ? bytes.substr(12) : "";
    }
    // The next discard request: its tile byte (and its 16 bytes checked).
    int DiscardByte() {
        std::string bytes;
        Request<MJSendCardReq>(&bytes);
        EXPECT_EQ(bytes.size(), 16u);
        return bytes.size() >= 14 ? static_cast<unsigned char>(bytes[12]) | (static_cast<unsigned char>(bytes[13]) << 8) : -1;
    }

    int Seen(int tile) const { return view->m_TableItem.iSeenCount[tile]; }
    int Lock() const { return GameViewBase::m_iLockMainMsgCount; }
    const AniManage* BaseQueue() const { return view->BaseAniManage(); }
};

}  // namespace mjtable_test
