// The replay cache against the scripted web interface: the fetch (type 43) and its cache,
// hostile answers, the replay check (type 47), the typed code, and the opening of a player
// through the window factory.
#include "lobby/LobbyTestEnv.h"

#include "app/AppWindowFactory.h"
#include "engine/Scene.h"
#include "framework/scene/RoomListLayer.h"
#include "framework/ui/GameMsgBox.h"
#include "lobby/replay/LobbyReplayAnswer.h"
#include "lobby/replay/LobbyReplayData.h"
#include "services/IReplayPlayer.h"
#include "services/IUpperWindowFactory.h"
#include "support/LobbyReplayAnswers.h"

#include <cstring>
#include <string>
#include <vector>

namespace {

using lobbytest::LobbyTest;
using namespace replayanswers;

const int kCode = 123456;

// The fields differ from seat to seat so that a mix-up shows: the user ids are out of order and
// the scores run 0, 10, 20, 30. The last seat has user id 0.
ReplayHead Head(int gameId = 21) {
    ReplayHead head;
    head.iTableID = 345678;
    head.iGameID = gameId;
    head.iStartTime = 1700000000;
    const int users[4] = {70003, 70001, 70002, 0};
    for (int i = 0; i < 4; ++i) {
        head.iUserID[i] = users[i];
        head.iScore[i] = 10 * i;
        head.strName[i] = std::string("name") + std::to_string(i);
    }
    head.strName[3] = std::string(40, 'x');  // a name filling its field: 31 characters taken
    return head;
}

// The cache is reached through a shared object, so it is cleared on both sides of each test; a
// leftover entry would answer Fetch without a request and upset the request counts.
class ReplayData : public LobbyTest {
protected:
    void SetUp() override {
        LobbyTest::SetUp();
        Logic();
        LobbyReplayData::ClearAll();
    }
    void TearDown() override {
        LobbyReplayData::ClearAll();
        LobbyTest::TearDown();
    }
    static LobbyReplayData* Data() { return LobbyReplayData::shareReplayData(); }
    // Fills the buffer with a byte that is not zero, so the text can end only where the fetch
    // itself has written a terminator. When the text is asked for, the fetch must therefore have
    // terminated the buffer, even for an empty message.
    int Fetch(std::string* text = nullptr, int size = 1024) {
        std::vector<char> buffer(static_cast<std::size_t>(size), '\x7f');
        int rt = Data()->GeReplayDataReq(buffer.data(), size, kCode);
        if (text) *text = buffer.data();
        return rt;
    }
};

TEST_F(ReplayData, AFetchedReplayIsCachedPerCodeWithItsRecordsAndHexLengths) {
    // The last piece is 31 followed by 106 zeros, 108 hex digits for 54 bytes; the pieces before
    // it have 8 and 4 digits. The length list counts digits, so it holds 8, 4 and 108.
    web.Answer(kReplayData, ReplayDataAnswer(Head(), "37080501,ABCD,31" + std::string(106, '0')));
    ASSERT_EQ(Fetch(), 0);
    LobbyWebRequest request;
    ASSERT_TRUE(web.WaitRequest(kReplayData, &request));
    EXPECT_TRUE(request.bHeadSignOk);
    ASSERT_EQ(request.strRecord.size(), 148u);
    EXPECT_EQ(RequestI32(request.strRecord, 144), kCode);
    OneReplay* replay = Data()->GetReplayData(kCode);
    ASSERT_NE(replay, nullptr);
    EXPECT_EQ(replay->iReplayCode, kCode);
    EXPECT_EQ(replay->iTableID, 345678);
    EXPECT_EQ(replay->iGameID, 21);
    EXPECT_EQ(replay->iStartTime, 1700000000);
    EXPECT_EQ(replay->iUserID[2], 70002);
    EXPECT_EQ(replay->iScore[3], 30);
    EXPECT_STREQ(replay->szNickName[1], "name1");
    EXPECT_EQ(std::strlen(replay->szNickName[3]), 31u);
    ASSERT_EQ(replay->m_vcReplayMsg.size(), 3u);
    EXPECT_EQ(replay->m_vcReplayMsg[1], std::string("\xAB\xCD"));
    EXPECT_EQ(replay->m_vcMsgLen, (std::vector<int>{8, 4, 108})) << "twice the bytes";
    // The same code again is served from the cache.
    ASSERT_EQ(Fetch(), 0);
    EXPECT_EQ(web.Count(kReplayData), 1);
}

// Hostile and failed answers: the text the player sees, the result, and the cache untouched.
struct AnswerCase {
    const char* name;
    std::string answer;  // empty: the transport fails (HTTP 500)
    // Size of the buffer passed to Fetch. The terminator takes one byte of it, so a text of 2000
    // characters comes back from 64 bytes as 63.
    int textSize;
    int rt;
    std::string text;
};

class HostileAnswerTest : public ReplayData, public ::testing::WithParamInterface<AnswerCase> {};

TEST_P(HostileAnswerTest, AFailedFetchGivesItsTextInTheCallersBufferAndCachesNothing) {
    const AnswerCase& c = GetParam();
    if (c.answer.empty()) {
        web.AnswerStatus(kReplayData, "500 Internal Server Error");
    } else {
        web.Answer(kReplayData, c.answer);
    }
    std::string text;
    EXPECT_EQ(Fetch(&text, c.textSize), c.rt);
    EXPECT_EQ(text, c.text);
    EXPECT_EQ(Data()->GetReplayData(kCode), nullptr);
}

// An unreachable server or an answer too short to read gives 1 and the network error text. A
// refusal gives its own code and text, except that code 0 becomes 1, since 0 would tell the caller
// that the fetch succeeded. In the last case the buffer has room for four bytes: ab takes two and
// the next character needs three, so it is left out whole instead of being split.
INSTANTIATE_TEST_SUITE_P(
    Answers, HostileAnswerTest,
    ::testing::Values(AnswerCase{"TransportFailure", "", 1024, 1, "club network error"},
                      AnswerCase{"HeaderCutShort", ReplayDataAnswer(Head(), "").substr(0, 179), 1024, 1,
                                 "club network error"},
                      AnswerCase{"FourBytes", LobbyAnswer().I32(0).Bytes(), 1024, 1, "club network error"},
                      AnswerCase{"Refused", LobbyAnswer::Fail(7, "gone"), 1024, 7, "gone"},
                      AnswerCase{"RefusedWithCodeZero", LobbyAnswer::Fail(0, "odd"), 1024, 1, "odd"},
                      AnswerCase{"RefusedWithoutItsText", LobbyAnswer().I32(2).I32(9).Bytes(), 1024, 9, ""},
                      AnswerCase{"TwoThousandByteText", LobbyAnswer::Fail(5, std::string(2000, 'e')), 64, 5,
                                 std::string(63, 'e')},
                      AnswerCase{"TextCutAtAWholeCharacter", LobbyAnswer::Fail(5, "ab\xE4\xB8\xAD"), 5, 5, "ab"}),
    [](const ::testing::TestParamInfo<AnswerCase>& info) { return std::string(info.param.name); });

TEST_F(ReplayData, PiecesThatAreNotHexadecimalAreDroppedAndAnEmptyReplayIsFetchedAgain) {
    // Of the six pieces only 0102 and 3304 stay: two are empty, ABC has an odd number of digits
    // and zz11 has letters outside the hexadecimal range. The two lists stay parallel, with no gap
    // for a dropped piece.
    web.Answer(kReplayData, ReplayDataAnswer(Head(), ",0102,ABC,zz11,,3304"));
    ASSERT_EQ(Fetch(), 0);
    OneReplay* replay = Data()->GetReplayData(kCode);
    ASSERT_NE(replay, nullptr);
    EXPECT_EQ(replay->m_vcReplayMsg, (std::vector<std::string>{std::string("\x01\x02"), std::string("\x33\x04")}));
    EXPECT_EQ(replay->m_vcMsgLen, (std::vector<int>{4, 4}));

    // Without this the entry with two records would answer the next fetch and no request would go
    // out.
    LobbyReplayData::ClearAll();
    web.Answer(kReplayData, ReplayDataAnswer(Head(), ""));
    ASSERT_EQ(Fetch(), 0);
    ASSERT_NE(Data()->GetReplayData(kCode), nullptr);
    EXPECT_TRUE(Data()->GetReplayData(kCode)->m_vcReplayMsg.empty());
    // The entry exists but has no records, so this fetch goes out and its answer takes the place
    // of the empty one.
    web.Answer(kReplayData, ReplayDataAnswer(Head(), "3708"));
    ASSERT_EQ(Fetch(), 0);
    EXPECT_EQ(web.Count(kReplayData), 3) << "a replay without records is asked again";
    EXPECT_EQ(Data()->GetReplayData(kCode)->m_vcReplayMsg.size(), 1u);
}

TEST_F(ReplayData, TheReplayCheckTellsExistingMissingAndUnreachable) {
    web.Answer(kReplayExists, ReplayExistsAnswer(1));
    // 0 means the replay exists, -1 that the server answered with no or refused, and 1 that no
    // usable answer came.
    EXPECT_EQ(Data()->IfReplayExit(kCode), 0);
    LobbyWebRequest request;
    ASSERT_TRUE(web.WaitRequest(kReplayExists, &request));
    EXPECT_EQ(RequestI32(request.strRecord, 144), kCode);
    ASSERT_NE(Data()->GetReplayData(kCode), nullptr) << "an empty entry is kept";
    EXPECT_EQ(Data()->IfReplayExit(kCode), 0);
    EXPECT_EQ(web.Count(kReplayExists), 1);

    // The first code now has an entry that would answer by itself, so the failing checks use
    // another one.
    const int other = kCode + 1;
    web.Answer(kReplayExists, ReplayExistsAnswer(0));
    EXPECT_EQ(Data()->IfReplayExit(other), -1);
    web.Answer(kReplayExists, LobbyAnswer::Fail(3, "no"));
    EXPECT_EQ(Data()->IfReplayExit(other), -1);
    web.AnswerStatus(kReplayExists, "500 Internal Server Error");
    EXPECT_EQ(Data()->IfReplayExit(other), 1) << "a transport failure is not an existing replay";
    web.Answer(kReplayExists, LobbyAnswer().I32(0).Bytes());
    EXPECT_EQ(Data()->IfReplayExit(other), 1) << "an answer without its field";
    EXPECT_EQ(Data()->GetReplayData(other), nullptr);
}

// Typed codes: three digits or more, digits only, within the i32 range.
TEST(ReplayCode, CodesAreThreeOrMoreDigitsWithinTheIntRange) {
    struct Case {
        const char* text;
        bool ok;
        int code;
    };
    // 2147483647 is the largest 32-bit int and still passes; one more is refused, as are the
    // longer numbers, so these do not wrap round to another code.
    const Case cases[] = {{"123456", true, 123456}, {"123", true, 123},     {"12", false, 0},
                          {"", false, 0},           {"12a4", false, 0},     {" 123", false, 0},
                          {"-123", false, 0},       {"2147483647", true, 2147483647},
                          {"2147483648", false, 0}, {"12345678901", false, 0},
                          {"999999999999999", false, 0}};
    for (const Case& c : cases) {
        int code = 0;
        EXPECT_EQ(LobbyReplayData::ParseReplayCode(c.text, &code), c.ok) << c.text;
        if (c.ok) {
            EXPECT_EQ(code, c.code) << c.text;
        }
    }
}

TEST(ReplayState, FourFlagsOfTheLowBits) {
    char a, b, c, d;
    // 0x1A is binary 11010. Read from the lowest bit the flags are 0, 1, 0, 1, and the fifth bit,
    // though set, has no effect.
    LobbyReplayData::GetSpecialState(0x1A, a, b, c, d);
    EXPECT_EQ(std::string({a, b, c, d}), std::string({0, 1, 0, 1}));
}

// A player the test registers for game 13, recording what the opener does.
class RecordingPlayer : public ZorvGameLayer, public IReplayPlayer {
public:
    ZorvGameLayer* GetReplayLayer() override { return this; }
    // Keeps the pointer, not a copy, so a test can check that the player received the cached
    // object itself. It is valid only while the cache holds that entry.
    void InitReplayData(OneReplay* replay) override { replays.push_back(replay); }
    void OnBtnExit(engine::Ref*) override {}
    std::vector<OneReplay*> replays;
};

// The application's factory with that player for game 13 and none for any other game.
class RecordingFactory : public AppWindowFactory {
public:
    IReplayPlayer* ShareReplayView(int gameId) override {
        asked.push_back(gameId);
        return gameId == 13 ? player : nullptr;
    }
    RecordingPlayer* player = nullptr;
    std::vector<int> asked;
};

class OpenReplay : public ReplayData {
protected:
    void SetUp() override {
        ReplayData::SetUp();
        scene = engine::createNode<engine::Scene>();
        engine::Director::instance().runWithScene(scene);
        engine::stepFrames(1);
        rooms = new RoomListLayer();
        scene->addChild(rooms);
        RoomListLayer::shareRoomListLayer(rooms);
        window = new ZorvGameLayer(nullptr);
        rooms->addChild(window, 106);
        factory.player = new RecordingPlayer();
        // The factory is a member of the fixture, so TearDown has to take this registration back
        // before the object goes.
        IUpperWindowFactory::Register(&factory);
        // 110 empty texts make the indexes 0 to 109 valid; 102 and 108 are the failure texts that
        // the tests expect in the box.
        QuamLobbyText::g_szLobbyText.assign(110, std::string());
        QuamLobbyText::g_szLobbyText[8] = "loading";
        QuamLobbyText::g_szLobbyText[102] = "replay missing";
        QuamLobbyText::g_szLobbyText[108] = "no player";
    }
    void TearDown() override {
        IUpperWindowFactory::Register(nullptr);
        // After a successful opening the room list owns the player, so removing it drops the last
        // reference. If it was never opened, the reference from new is still the fixture's to
        // release.
        if (factory.player->getParent()) {
            factory.player->removeFromParentAndCleanup(true);
        } else {
            factory.player->release();
        }
        window->release();
        rooms->release();
        ReplayData::TearDown();
    }
    // Opens `code` as the code window does: the waiting box first, then the opening.
    LobbyReplayData::OpenResult Open(int code) {
        // Without the box up first, a closed box after the opening would prove nothing.
        GameMsgBox::shareMessageBox()->ShowMessage("loading", MSG_BOX_TIP, window);
        return Data()->OpenReplay(code, window);
    }
    static std::string BoxText() {
        GameMsgBox* box = GameMsgBox::shareMessageBox();
        // The message is reported only for a running box, so a text left in a closed box cannot
        // pass for a visible one.
        return box->isRunning() ? box->m_strMsg : std::string("(closed)");
    }

    engine::Scene* scene = nullptr;
    RoomListLayer* rooms = nullptr;
    ZorvGameLayer* window = nullptr;
    RecordingFactory factory;
};

TEST_F(OpenReplay, AReplayReachesThePlayerOfItsGameOnTheRoomList) {
    web.Answer(kReplayData, ReplayDataAnswer(Head(13), "3708"));
    ASSERT_EQ(Open(kCode), LobbyReplayData::REPLAY_OPENED);
    EXPECT_EQ(factory.asked, std::vector<int>{13});
    EXPECT_EQ(factory.player->replays, std::vector<OneReplay*>{Data()->GetReplayData(kCode)});
    EXPECT_EQ(factory.player->getParent(), rooms);
    EXPECT_EQ(factory.player->getZOrder(), 105);
    EXPECT_EQ(factory.player->getReferenceCount(), 2u) << "the pool and the room list";
    EXPECT_EQ(BoxText(), "(closed)") << "the waiting box is closed";
    engine::stepFrames(1);
    EXPECT_EQ(factory.player->getReferenceCount(), 1u) << "the room list owns the player";

    // Already running: nothing more, and the waiting box does not stay.
    ASSERT_EQ(Open(kCode), LobbyReplayData::REPLAY_OPEN_RUNNING);
    EXPECT_EQ(factory.player->replays.size(), 1u);
    EXPECT_EQ(BoxText(), "(closed)");
    EXPECT_EQ(web.Count(kReplayData), 1);
}

TEST_F(OpenReplay, FailuresEndInAOneButtonBoxOnTheCallersLayer) {
    // The fetch succeeds and brings a record; the failure comes from the factory, which returns
    // null for game 99.
    web.Answer(kReplayData, ReplayDataAnswer(Head(99), "3708"));
    EXPECT_EQ(Open(kCode), LobbyReplayData::REPLAY_OPEN_FAILED);
    EXPECT_EQ(BoxText(), "no player") << "a game without a player";
    EXPECT_EQ(GameMsgBox::shareMessageBox()->m_iMsgBoxType, MSG_BOX_CONFIRM);
    EXPECT_EQ(GameMsgBox::shareMessageBox()->getParent(), window);

    web.Answer(kReplayData, ReplayDataAnswer(Head(13), ""));
    // A new code for each failure, because the first replay is now cached and would be served
    // without asking the server.
    EXPECT_EQ(Open(kCode + 1), LobbyReplayData::REPLAY_OPEN_FAILED);
    EXPECT_EQ(BoxText(), "replay missing") << "a replay without records is missing";

    web.Answer(kReplayData, LobbyAnswer::Fail(4, "expired"));
    EXPECT_EQ(Open(kCode + 2), LobbyReplayData::REPLAY_OPEN_FAILED);
    EXPECT_EQ(BoxText(), "expired");
    EXPECT_TRUE(factory.player->replays.empty());
    EXPECT_EQ(factory.player->getParent(), nullptr);
}

}  // namespace
