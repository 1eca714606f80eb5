// A partner card game room of the local server played by the real table view: the player
// creates a one-hand room, three seat-mates join, the banker declares (the player taps a card
// it holds once and the call button when it is the banker), the hand is played to its end by
// touches (the hint, then the play button, else pass), and the room ends with its result, in
// the battle records and among the server's replays.
#include "LocalServerTestEnv.h"

#include "partner/cards/SRSelfHandCard.h"
#include "partner/view/SRGameView.h"
#include "support/localserver/LocalGames.h"

#include <algorithm>

namespace {

using namespace localservertest;
using namespace ns_yulkts_Zuqhimvelo;

class PartnerView : public SRGameView {
public:
    PartnerView() : SRGameView(g_pTableScene, nullptr) {}
};

// Plays the own seat by touches, a moment after the buttons show.
class PartnerPlayer {
public:
    static constexpr int kThinkFrames = 20;

    void Step(PartnerView* view) {
        SRSelfHandCard* hand = view->SelfHand();
        if (!hand || --m_iWait > 0) return;
        m_iWait = 0;
        if (Shown(hand, SRSelfHandCard::BTN_CALL)) {
            if (m_iSeen++ < kThinkFrames) return;
            if (hand->IsBtnEnabled(SRSelfHandCard::BTN_CALL)) {
                Tap(hand->GetButton(SRSelfHandCard::BTN_CALL));
                ++calls;
            } else {
                TapCard(hand, CardHeldOnce(hand));
            }
            m_iWait = kThinkFrames / 2;
            return;
        }
        if (!Shown(hand, SRSelfHandCard::BTN_SEND)) {
            m_iSeen = 0;
            m_bHinted = false;
            return;
        }
        if (m_iSeen++ < kThinkFrames) return;
        if (!m_bHinted && hand->IsBtnEnabled(SRSelfHandCard::BTN_HINT)) {
            Tap(hand->GetButton(SRSelfHandCard::BTN_HINT));
            m_bHinted = true;
            m_iWait = kThinkFrames / 2;
            return;
        }
        if (hand->IsBtnEnabled(SRSelfHandCard::BTN_SEND)) {
            Tap(hand->GetButton(SRSelfHandCard::BTN_SEND));
            ++plays;
        } else if (hand->IsBtnEnabled(SRSelfHandCard::BTN_PASS)) {
            Tap(hand->GetButton(SRSelfHandCard::BTN_PASS));
            ++passes;
        }
        m_bHinted = false;
        m_iSeen = 0;
        m_iWait = kThinkFrames;
    }

    int calls = 0, plays = 0, passes = 0;

private:
    static bool Shown(SRSelfHandCard* hand, int button) {
        return hand->IsBtnShown(button) && hand->GetButton(button) && localservertest::Shown(hand->GetButton(button));
    }
    static int CardHeldOnce(SRSelfHandCard* hand) {
        for (int i = 0; i < hand->GetCardCount(); ++i) {
            int copies = 0;
            for (int j = 0; j < hand->GetCardCount(); ++j) copies += hand->GetCard(j)->iCardNum == hand->GetCard(i)->iCardNum;
            if (copies == 1) return i;
        }
        return 0;
    }
    // Taps the part of card `index` that no later card covers.
    static void TapCard(SRSelfHandCard* hand, int index) {
        const engine::Rect box = hand->GetCard(index)->pCardSprite->boundingBox();
        const float visible = std::min(box.size.width, hand->m_fCardGap);
        engine::tapAtDesignPoint(hand->convertToWorldSpace(engine::Vec2(box.getMinX() + visible / 2, box.getMidY())));
    }

    int m_iSeen = 0;
    int m_iWait = 0;
    bool m_bHinted = false;
};

class PartnerRoomTest : public LocalServerTest {};

TEST_F(PartnerRoomTest, CreatedRoomIsPlayedByTouchesToTheRoomResultAndRecorded) {
    const LocalAccount account = server->Lobby().NewAccount(false);
    QuamRoomListLayer::m_iIfCreateRoom = 1;  // one hand
    PartnerView* table = Enter<PartnerView>(account, localserver::kPartnerGameID);
    ASSERT_NE(table, nullptr);
    ASSERT_TRUE(RunUntil([&] { return table->m_TableItem.iGameState == TABLE_PHASE_PLAYING; }, 30)) << "dealt";
    const int roomCode = table->m_TableItem.iRoomCode;
    EXPECT_GE(roomCode, 10000);
    for (int pos = 0; pos < 4; ++pos) EXPECT_NE(table->GetPlayerNode(pos), nullptr) << pos;

    PartnerPlayer player;
    ASSERT_TRUE(RunUntil(
        [&] {
            player.Step(table);
            // The last hand's result ends the table's hands; the room end follows it.
            return table->m_TableItem.iGameState == TABLE_PHASE_ROOM_END && GameViewBase::m_GlobalInfo.bAuthenOK == 0;
        },
        900))
        << "calls " << player.calls << " plays " << player.plays << " passes " << player.passes;
    EXPECT_EQ(player.calls, 1) << "the creator is the first banker and called its partner's card by touches";
    EXPECT_GE(player.plays, 1) << "own plays were made by touches";
    LocalAccount after;
    ASSERT_TRUE(server->Lobby().FindAccount(account.iUserID, &after));
    EXPECT_EQ(after.iRoomCards, account.iRoomCards - 1);

    // The battle records hold the room and its hand, and the server its replay.
    MJLB_LocalReplayData* records = MJLB_LocalReplayManager::GetInstance()->GetLocalReplayData(0);
    ASSERT_EQ(records->GetGameNum(), 1);
    MJLB_LocalReplayGameData* game = records->ObjectAtIndex(0);
    EXPECT_EQ(game->getTableID(), roomCode);
    EXPECT_EQ(game->getGameID(), localserver::kPartnerGameID);
    ASSERT_EQ(game->GetOneGameNum(), 1);
    LocalReplay replay;
    ASSERT_TRUE(server->Lobby().FindReplay(game->ObjectAtIndex(0)->getReplayID(), &replay));
    ASSERT_GE(replay.vcRecords.size(), 4u);
    EXPECT_EQ(replay.vcRecords[0][0], 16) << "the game start";
    EXPECT_EQ(replay.vcRecords[1][0], 32) << "the deal";
    EXPECT_EQ(replay.vcRecords[1].size(), 2u + 4 * 27);
    EXPECT_EQ(replay.vcRecords[2][0], 33) << "the declaration";
    EXPECT_EQ(replay.vcRecords.back()[0], 35) << "the result";
    EXPECT_EQ(replay.vcRecords.back().size(), 36u);
    int total = 0;
    for (int pos = 0; pos < 4; ++pos) total += game->GetPlayAccount(pos);
    EXPECT_EQ(total, 0) << "what the winners win the losers lose";
}

}  // namespace
