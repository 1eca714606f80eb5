// A Dou Di Zhu room of the local server played by the real table view: the player creates a
// one-game room, two seat-mates join and get ready, the hand is dealt, bid and played to its
// result, the room ends with its result, and the hand is in the battle records and among the
// server's replays. The own seat acts only by touches on its buttons (a bid, or the hint and
// then the play button, else pass; a lead plays the lowest card, tapped in the hand).
#include "LocalServerTestEnv.h"

#include "ddz/cards/SanRenSelfHandCard.h"
#include "ddz/view/SanRenGameView.h"
#include "engine/DumpTree.h"
#include "engine/Sprite.h"
#include "lobby/replay/MJLB_LocalReplayManager.h"
#include "support/localserver/LocalGames.h"

namespace {

using namespace localservertest;
using namespace ns_ddz_Zuqhimvelo;

class DdzView : public SanRenGameView {
public:
    DdzView() : SanRenGameView(nullptr, nullptr, 0) {}
};

// Plays the own seat by touches, a moment after the buttons show (as a person would).
class DdzPlayer {
public:
    static constexpr int kThinkFrames = 20;

    void Step(DdzView* view) {
        SanRenSelfHandCard* hand = view->SelfHand();
        if (!hand || --m_iWait > 0) return;
        m_iWait = 0;
        for (int bid = SanRenSelfHandCard::BTN_POINT_3; bid >= SanRenSelfHandCard::BTN_POINT_0; --bid) {
            ZorvButton* button = hand->GetButton(bid);
            if (!button || !Shown(button) || !button->IsButtonEnabled()) continue;
            if (m_iSeen++ < kThinkFrames) return;
            Tap(button);
            ++bids;
            m_iSeen = 0;
            m_iWait = kThinkFrames;
            return;
        }
        ZorvButton* send = hand->GetButton(SanRenSelfHandCard::BTN_SEND);
        ZorvButton* clue = hand->GetButton(SanRenSelfHandCard::BTN_CLUE);
        ZorvButton* pass = hand->GetButton(SanRenSelfHandCard::BTN_PASS);
        if (!send || !Shown(send)) {
            m_iSeen = 0;
            m_bHinted = false;
            return;
        }
        if (m_iSeen++ < kThinkFrames) return;
        if (!m_bHinted) {
            // Answering a play: the hint picks the cards. Leading (the hint is off then): the
            // lowest card, the last of the row.
            if (clue && Shown(clue) && clue->IsButtonEnabled()) {
                Tap(clue);
            } else if (!hand->m_vcCardList.empty()) {
                const engine::Sprite* card = hand->m_vcCardList.back()->pCardSprite;
                const engine::Size& size = card->getContentSize();
                engine::tapAtDesignPoint(card->convertToWorldSpace(engine::Vec2(size.width / 2, size.height / 2)));
            }
            m_bHinted = true;
            m_iWait = kThinkFrames / 2;
            return;
        }
        if (send->IsButtonEnabled()) {
            Tap(send);
            ++plays;
        } else if (pass && Shown(pass) && pass->IsButtonEnabled()) {
            Tap(pass);
            ++passes;
        }
        m_bHinted = false;
        m_iSeen = 0;
        m_iWait = kThinkFrames;
    }

    int bids = 0, plays = 0, passes = 0;

private:
    int m_iSeen = 0;
    int m_iWait = 0;
    bool m_bHinted = false;
};

class DdzRoomTest : public LocalServerTest {};

TEST_F(DdzRoomTest, CreatedRoomIsPlayedByTouchesToTheRoomResultAndRecorded) {
    const LocalAccount account = server->Lobby().NewAccount(false);
    QuamRoomListLayer::m_iIfCreateRoom = 1;  // the first round option: one game
    QuamRoomListLayer::m_iCreatRuleType = 1;
    DdzView* table = Enter<DdzView>(account, localserver::kDdzGameID);
    ASSERT_NE(table, nullptr);

    // Created and seated: two seat-mates join and everybody gets ready; the hand is dealt.
    ASSERT_TRUE(RunUntil([&] { return table->m_iTablePhase == SanRenGameView::TABLE_PHASE_PLAYING; }, 30));
    const int roomCode = table->m_iRoomID;
    EXPECT_GE(roomCode, 10000);
    EXPECT_EQ(table->m_iGamesLeft, 0) << "the one game of the room is dealt";
    for (int pos = 0; pos < 3; ++pos) EXPECT_NE(table->GetPlayerNode(pos)->iUserID, 0) << pos;

    // The hand to its result and the room to its end.
    DdzPlayer player;
    ASSERT_TRUE(RunUntil(
        [&] {
            player.Step(table);
            return table->m_bRoomEnded;
        },
        600))
        << "bids " << player.bids << " plays " << player.plays << " passes " << player.passes;
    EXPECT_GE(player.bids, 1) << "the own bid was made by a touch";
    EXPECT_GE(player.plays, 1) << "own plays were made by touches";
    EXPECT_EQ(table->m_iTablePhase, SanRenGameView::TABLE_PHASE_ROOM_END);
    EXPECT_NE(engine::dumpTree(table).find("SanRenResultLayerAll"), std::string::npos) << "the room result shows";

    // The room paid with one room card of its creator.
    LocalAccount after;
    ASSERT_TRUE(server->Lobby().FindAccount(account.iUserID, &after));
    EXPECT_EQ(after.iRoomCards, account.iRoomCards - 1);

    // The battle records hold the room and its hand, and the server its replay.
    MJLB_LocalReplayData* records = MJLB_LocalReplayManager::GetInstance()->GetLocalReplayData(0);
    ASSERT_EQ(records->GetGameNum(), 1);
    MJLB_LocalReplayGameData* game = records->ObjectAtIndex(0);
    EXPECT_EQ(game->getTableID(), roomCode);
    EXPECT_EQ(game->getGameID(), localserver::kDdzGameID);
    EXPECT_EQ(game->GetPlayerNickName(0), account.strNickName) << "the own seat first";
    ASSERT_EQ(game->GetOneGameNum(), 1);
    const int replayCode = game->ObjectAtIndex(0)->getReplayID();
    LocalReplay replay;
    ASSERT_TRUE(server->Lobby().FindReplay(replayCode, &replay)) << replayCode;
    EXPECT_EQ(replay.iTableID, roomCode);
    ASSERT_GE(replay.vcRecords.size(), 6u);
    EXPECT_EQ(replay.vcRecords.front()[0], '7') << "the game start";
    EXPECT_EQ(replay.vcRecords[1][0], '1') << "the deal";
    EXPECT_EQ(replay.vcRecords[1].size(), 3u + 3 * 17);
    EXPECT_EQ(replay.vcRecords.back()[0], '5') << "the result";
    int total = 0;
    for (int s = 0; s < 3; ++s) total += replay.iScore[s];
    EXPECT_EQ(total, 0) << "what the winners win the losers lose";
}

TEST_F(DdzRoomTest, StandingRoomIsJoinedByItsCodeAndATableEnteredAgainMidHandIsRebuiltFromTheSnapshot) {
    const LocalAccount account = server->Lobby().NewAccount(true);
    const int standing = server->OpenRoomCode(localserver::kDdzGameID);
    QuamRoomListLayer::m_iRoomCode = standing;
    DdzView* table = Enter<DdzView>(account, localserver::kDdzGameID);
    ASSERT_NE(table, nullptr);
    ASSERT_TRUE(RunUntil([&] { return table->m_iTablePhase == SanRenGameView::TABLE_PHASE_PLAYING; }, 30));
    EXPECT_EQ(table->m_iRoomID, standing);
    EXPECT_NE(server->OpenRoomCode(localserver::kDdzGameID), standing) << "another room waits now";

    // Into the plays, then the connection is lost: the view goes while the seat-mates go on.
    DdzPlayer player;
    ASSERT_TRUE(RunUntil(
        [&] {
            player.Step(table);
            return table->m_iLandOwnerPos >= 0 && table->SelfHand() && table->SelfHand()->GetCardCount() < 17;
        },
        120))
        << "the own hand played";
    const int held = table->SelfHand()->GetCardCount();
    const int landlord = table->m_iLandOwnerPos;
    view->removeFromParentAndCleanup(true);
    view->release();
    view = nullptr;
    for (int i = 0; i < 120; ++i) Frame();

    // A new view of the same player: the server sends the players and the snapshot instead of
    // the game type, and the table stands as it was left.
    table = Enter<DdzView>(account, localserver::kDdzGameID);
    ASSERT_TRUE(RunUntil([&] { return table->SelfHand() && table->SelfHand()->GetCardCount() > 0; }, 10));
    EXPECT_EQ(table->m_iRoomID, standing);
    EXPECT_EQ(table->m_iTablePhase, SanRenGameView::TABLE_PHASE_PLAYING);
    EXPECT_EQ(table->SelfHand()->GetCardCount(), held) << "the own cards come back from the snapshot";
    EXPECT_EQ(table->m_iLandOwnerPos, landlord);
    EXPECT_EQ(table->m_pGameClock->m_iSeat, 1) << "the turn waited for the player";
}

}  // namespace
