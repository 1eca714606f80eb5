// The mahjong game server of the local server. The real table view creates a four-seat room
// and is seated with three seat-mates and dealt (the view's own hand flow is not built yet);
// a player speaking the table protocol (the view's own codec) plays rooms of four, three and
// two seats to their end: draws, discards, the claims it is offered, the wins, the hand
// result, the room's score record and room result, and each hand's replay.
#include "LocalServerTestEnv.h"

#include "mahjong/view/DREBMJ_GameView.h"
#include "mahjong/view/MJTableMsg.h"
#include "support/localserver/LocalGames.h"
#include "support/localserver/LocalMJMate.h"

#include <algorithm>

namespace {

using namespace localservertest;
using namespace fourmj_Zuqhimvelo;

class MJView : public DREBMJ_GameView {
public:
    MJView() : DREBMJ_GameView(g_pTableScene, nullptr) {}
};

template <class Rec>
bool Read(const std::string& msg, Rec* rec) {
    return ParseTableMsg(msg.data(), static_cast<int>(msg.size()), rec);
}

// Plays the player's seat over the protocol: discards what a seat-mate would, takes the
// wins and pengs it is offered and passes the rest, and gets ready after every hand.
class ProtocolPlayer {
public:
    explicit ProtocolPlayer(RawClient& client) : m_Client(client) {}

    // Until the room result (or a failure); false when the server answered with an error
    // or stopped answering.
    bool PlayRoom() {
        std::string msg;
        while (m_Client.Next(&msg)) {
            const unsigned short id = FrameworkServerScript::GetId(msg);
            if (id == 0xFF04) {
                ADD_FAILURE() << "error answer: " << msg.substr(16);
                return false;
            }
            if (!Handle(id, msg)) return false;
            if (id == TABLE_MSG_CLIENT_ALL_GAME_END) return Read(msg, &end);
        }
        ADD_FAILURE() << "the server stopped answering";
        return false;
    }

    bool Send(const std::string& msg) { return m_Client.SendMsg(msg); }

    int seat = -1;
    int hands = 0, draws = 0, discards = 0, claims = 0, wins = 0;
    MJZhanJi record;
    MJClientAllGameEnd end;
    bool firstTurn = true;

private:
    bool Handle(unsigned short id, const std::string& msg) {
        switch (id) {
        case TABLE_MSG_GAME_SIT_DOWN_RES: {
            GameSitDownRes sit;
            if (!Read(msg, &sit)) return false;
            seat = sit.cSeat;
            return Send(BuildTableMsg(ReadyReq()));
        }
        case MJ_MSG_DEAL_CARD_SERVER: {
            MJDealCardsServer deal;
            if (!Read(msg, &deal)) return false;
            m_vcHand = deal.stHandCards.ToVector();
            return m_vcHand.size() == 13;
        }
        case MJ_MSG_SEND_CARD_SERVER: {
            MJSendCardServer draw;
            if (!Read(msg, &draw)) return false;
            if (draw.cSeat != seat) return draw.iTile < 0;  // another seat's tile stays hidden
            ++draws;
            m_vcHand.push_back(draw.iTile);
            if (draw.cWin) return Claim(MJ_CLAIM_HU, {});
            return DiscardOne();
        }
        case MJ_MSG_SPECIAL_CARDS_SERVER: {
            MJSpecialCardsServer offer;
            if (!Read(msg, &offer) || offer.cSeat != seat) return false;
            if (offer.cHu) return Claim(MJ_CLAIM_HU, {});
            if (offer.cPeng) return Claim(MJ_CLAIM_PENG, {m_iLastDiscard, m_iLastDiscard});
            return Claim(MJ_CLAIM_PASS, {});
        }
        case MJ_MSG_SEND_CARDS_NOTICE: {
            MJSendCardsNotice discard;
            if (!Read(msg, &discard)) return false;
            m_iLastDiscard = discard.iTile;
            return true;
        }
        case MJ_MSG_SPECIAL_CARDS_NOTICE: {
            MJSpecialCardsNotice claim;
            if (!Read(msg, &claim)) return false;
            if (claim.cKind == MJ_CLAIM_HU && claim.cSeat == seat) ++wins;
            if (claim.cSeat != seat || claim.cKind != MJ_CLAIM_PENG) return true;
            ++claims;
            for (int i = 0; i < 2; ++i) m_vcHand.erase(std::find(m_vcHand.begin(), m_vcHand.end(), claim.iTile[0]));
            return DiscardOne();  // a peng is followed by the claimer's discard
        }
        case TABLE_MSG_GAME_RESULT_SERVER: {
            MJGameResultServer result;
            if (!Read(msg, &result)) return false;
            ++hands;
            return result.cRoomEnd || Send(BuildTableMsg(ReadyReq()));
        }
        case MJ_MSG_ZHANJI:
            return Read(msg, &record);
        default:
            return true;
        }
    }

    bool Claim(int kind, std::initializer_list<int> tiles) {
        MJSpecialCardsReq req;
        req.cKind = static_cast<signed char>(kind);
        int i = 0;
        for (int tile : tiles) req.iTile[i++] = tile;
        return Send(BuildTableMsg(req));
    }

    bool DiscardOne() {
        MJSendCardReq req;
        if (firstTurn) {
            // A tile the player does not hold is refused, and the turn waits for a real one.
            firstTurn = false;
            req.iTile = 0;
            while (localmj::CountOf(m_vcHand, req.iTile) > 0) ++req.iTile;
            std::string answer;
            if (!Send(BuildTableMsg(req)) || !m_Client.Next(&answer)) return false;
            EXPECT_EQ(FrameworkServerScript::GetId(answer), 0xFF04);
            EXPECT_EQ(answer.substr(16, answer.find('\0', 16) - 16), "手里没有这张牌");
        }
        req.iTile = localmj::ChooseDiscard(m_vcHand, localmj::NoMelds());
        m_vcHand.erase(std::find(m_vcHand.begin(), m_vcHand.end(), req.iTile));
        ++discards;
        return Send(BuildTableMsg(req));
    }

    RawClient& m_Client;
    std::vector<int> m_vcHand;
    int m_iLastDiscard = -1;
};

class MJRoomTest : public LocalServerTest {};

TEST_F(MJRoomTest, TheTableViewCreatesARoomAndIsSeatedWithThreeSeatMates) {
    const LocalAccount account = server->Lobby().NewAccount(false);
    QuamRoomListLayer::m_iIfCreateRoom = 1;
    MJView* table = Enter<MJView>(account, localserver::kMJGameID);
    ASSERT_NE(table, nullptr);
    ASSERT_TRUE(RunUntil([&] { return table->m_TableItem.iTableState == 2; }, 30)) << "seated and the first game begun";
    EXPECT_GE(table->m_TableItem.iRoomNum, 10000);
    EXPECT_EQ(table->m_TableItem.iMaxPlayer, 4);
    EXPECT_EQ(table->m_PlayerNode[0].iUserID, account.iUserID) << "the creator sits at seat 0";
    for (int seat = 1; seat < 4; ++seat) EXPECT_GT(table->m_PlayerNode[seat].iUserID, 0) << seat;
}

TEST_F(MJRoomTest, RoomsOfFourThreeAndTwoSeatsArePlayedToTheirResultOverTheProtocol) {
    for (int playerType = 0; playerType < 3; ++playerType) {
        const int seats = 4 - playerType;
        SCOPED_TRACE(seats);
        const LocalAccount account = server->Lobby().NewAccount(true);
        RawClient client(*server, server->GamePort(localserver::kMJGameID), 100);
        ASSERT_TRUE(client.Authenticate(account));
        std::string info;
        ASSERT_TRUE(client.Next(&info));
        EXPECT_EQ(FrameworkServerScript::GetId(info), TABLE_MSG_GAME_INFO_RES);
        MJCreateRoomReq create;
        create.iCreateOption = 1;  // one hand
        create.iRuleType = MakeMJRuleType(0, playerType);
        ProtocolPlayer player(client);
        ASSERT_TRUE(player.Send(BuildTableMsg(create)));
        ASSERT_TRUE(player.PlayRoom());

        EXPECT_EQ(player.seat, 0);
        EXPECT_EQ(player.hands, 1);
        EXPECT_GT(player.draws, 0);
        EXPECT_FALSE(player.firstTurn) << "the player had a turn";
        ASSERT_EQ(player.record.vcEntry.size(), 1u) << "one hand in the score record";
        int sum = 0;
        for (int s = 0; s < 4; ++s) sum += player.end.iTotalScore[s];
        EXPECT_EQ(sum, 0) << "what the winner wins the others pay";
        for (int s = seats; s < 4; ++s) EXPECT_EQ(player.end.iTotalScore[s], 0) << "no seat " << s;
        LocalReplay replay;
        ASSERT_TRUE(server->Lobby().FindReplay(player.record.vcEntry[0].iSerial, &replay));
        ASSERT_GE(replay.vcRecords.size(), 4u);
        EXPECT_EQ(replay.vcRecords[0][0], 8) << "version and room";
        EXPECT_EQ(replay.vcRecords[0][9], seats);
        EXPECT_EQ(replay.vcRecords[1][0], 1) << "the deal";
        EXPECT_EQ(replay.vcRecords[1].size(), 60u);
        EXPECT_EQ(replay.vcRecords.back()[0], 7) << "the result";
        EXPECT_EQ(replay.iUserID[0], account.iUserID);
    }
}

}  // namespace
