/*
 * Drives the reporting of GameLogicLayer against a scripted web server and checks both ends of the
 * exchange. RecordGameState sends a signed 156-byte record, NextReport takes it from the server
 * and checks mode, signatures and length, and the answer returns to CallBackAsyncHttpRes while
 * PumpUntil steps engine frames. A successful answer leaves a mark in UserDefault, which Mark
 * reads and which decides whether a later report of the same kind is refused. The fixture counts
 * answers from log lines, so waiting has to go through PumpUntil for the final balance in TearDown
 * to come out.
 */
#include "framework/ui/GameLogicLayer.h"

#include "engine/UserDefault.h"
#include "framework/net/ByteReader.h"
#include "framework/net/ByteWriter.h"
#include "framework/net/ZorvWebClient.h"
#include "app/GameScene.h"
#include "framework/scene/RoomListLayer.h"
#include "framework/scene/SpineTestEnv.h"
#include "framework/store/BaseGlobal.h"
#include "framework/store/ConfFile.h"
#include "support/LobbyWebServer.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstring>
#include <functional>
#include <string>
#include <thread>

namespace {

using namespace spinetest;

// The signing texts of the shipped deploy_keys.conf.
const char* const kShippedBodySign = "TestSignString16";
const char* const kShippedHeadSign = "TestHeadSign0Dev12";
const int kRecordGameState = 241;

class GameLogicLayerTest : public SpineTest {
protected:
    // The running scene supplies the login data: user 501 turns up at record offset 104 and inside
    // the mark keys, game 21 at offset 140. Both are set before a test can send a report.
    void SetUp() override {
        SpineTest::SetUp();
        scene = engine::createNode<GameScene>();
        engine::Director::instance().runWithScene(scene);
        scene->m_stUserLoginData.iUserID = 501;
        scene->m_stUserLoginData.iGameID = 21;
        logger = GameLogicLayer::shareGameLogicLayer();
        // The reports go to the scripted web interface, in the hex mode of the log address.
        std::snprintf(GameLogicLayer::m_szLogHttpUrl, sizeof GameLogicLayer::m_szLogHttpUrl, "%s",
                      web.Url("interface").c_str());
        // Hex mode is registered per address, so this has to follow the write of the buffer and
        // use the same text; NextReport fails on bHexMode otherwise.
        ZorvWebClient::shareWebClient()->AddUrlUseHex(GameLogicLayer::m_szLogHttpUrl);
        // Requests without a scripted answer of their own get result 0, the answer after which the
        // tests find a stored mark.
        web.SetDefault(kRecordGameState, LobbyAnswer().I32(0).Bytes());
    }
    void TearDown() override {
        // Every report of the test is answered before the next test begins.
        EXPECT_TRUE(PumpUntil([&] { return answered == web.Count(kRecordGameState); }));
        SpineTest::TearDown();
    }
    // Runs engine frames until `done` holds (a real-time guard keeps a failing test from
    // hanging); counts the report answers the layer logged meanwhile.
    bool PumpUntil(const std::function<bool()>& done) {
        auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
        LogCapture log;
        std::size_t seen = 0;
        // The captured lines are read anew after every frame, and `seen` keeps the position
        // reached, so that a line is not counted twice. It starts at 0 in each call because the
        // capture is new as well.
        auto count = [&] {
            std::vector<std::string> lines = log.lines();
            for (; seen < lines.size(); ++seen) {
                // A line must begin with one of the two texts, hence the comparison with 0.
                // Success and failure both add 1, because TearDown needs to know that an answer
                // came, not what it said.
                answered += lines[seen].find("GameLogicLayer::CallBackAsyncHttpRes rt[") == 0 ||
                            lines[seen].find("GameLogicLayer::CallBackAsyncHttpRes report failed") == 0;
            }
        };
        while (!done()) {
            if (std::chrono::steady_clock::now() > deadline) return false;
            engine::stepFrames(1);
            // The exchange with the server runs in real time, while frames can be stepped much
            // faster; the pause gives the answer time to arrive.
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
            count();
        }
        return true;
    }
    // The next report at the web interface, checked for both signatures.
    LobbyWebRequest NextReport() {
        // The checks are EXPECT because ASSERT cannot be used in a function that returns a value.
        // If no request comes, the default one is returned and the later checks fail on it too.
        LobbyWebRequest request;
        EXPECT_TRUE(web.WaitRequest(kRecordGameState, &request));
        EXPECT_TRUE(request.bHexMode);
        EXPECT_TRUE(request.bBodySignOk);
        EXPECT_TRUE(request.bHeadSignOk);
        // 156 bytes are the 144-byte head plus three 4-byte integers: state at 144, log type at
        // 148, sub game at 152.
        EXPECT_EQ(request.strRecord.size(), 156u);
        return request;
    }
    // An absent key reads as 0, so 0 stands for "no mark" in the tests.
    int Mark(const char* key) { return engine::UserDefault::getInstance()->getIntegerForKey(key, 0); }

    GameScene* scene = nullptr;
    GameLogicLayer* logger = nullptr;
    LobbyWebServer web{kShippedBodySign, kShippedHeadSign};
    int answered = 0;
};

// Traced through the table: state 1 goes out, its repeat is refused, 2 goes out because it is
// higher, and 1 is then refused as lower. Type 3000 goes out twice with the same state, and sub
// game 13 starts afresh although type 1 already stands at 2. That makes five requests, the number
// checked at the end.
TEST_F(GameLogicLayerTest, MarkedLogTypesAreSentOnlyWhenTheStateRises) {
    struct Case {
        int type, state, subGame;
        bool sent;
    };
    // The second report of (1, 1) is refused while the first is still on its way.
    const Case cases[] = {{1, 1, 0, true},    {1, 1, 0, false},   {1, 2, 0, true}, {1, 1, 0, false},
                          {3000, 1, 0, true}, {3000, 1, 0, true}, {1, 1, 13, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.type << "/" << c.state << "/" << c.subGame);
        EXPECT_EQ(logger->RecordGameState(c.type, c.state, c.subGame), c.sent);
        // A refused report produces no request, so NextReport would wait in vain here.
        if (!c.sent) continue;
        LobbyWebRequest report = NextReport();
        ByteReader record(report.strRecord.data(), static_cast<int>(report.strRecord.size()));
        EXPECT_EQ(record.ReadI32(32), kRecordGameState);
        EXPECT_EQ(record.ReadI32(104), 501) << "the user of the head";
        EXPECT_EQ(record.ReadI32(144), c.state);
        EXPECT_EQ(record.ReadI32(148), c.type);
        EXPECT_EQ(record.ReadI32(152), c.subGame);
    }
    // The key is built from user, sub game and type: 501, 13 and 1 here. Marks appear once the
    // answer has been handled, so the test has to pump frames before it reads them.
    ASSERT_TRUE(PumpUntil([&] { return Mark("key_int_record501_13_1") == 1; }));
    EXPECT_EQ(Mark("key_int_record501_0_1"), 2);
    EXPECT_EQ(Mark("key_int_record501_0_3000"), 0) << "types from 2000 up keep no mark";
    EXPECT_FALSE(logger->RecordGameState(1, 2, 0)) << "refused by the stored mark";
    EXPECT_EQ(web.Count(kRecordGameState), 5);
}

TEST_F(GameLogicLayerTest, FailedReportKeepsNoMarkAndIsSentAgain) {
    // The failure is used up by the first report; the second one gets the default answer and
    // leaves its mark.
    web.AnswerStatus(kRecordGameState, "500 Internal Server Error");
    ASSERT_TRUE(logger->RecordGameState(1, 1, 0));
    EXPECT_EQ(ByteReader(NextReport().strRecord.data(), 156).ReadI32(144), 1);
    // A failed report leaves no mark to wait for, so the wait is on the number of answers.
    ASSERT_TRUE(PumpUntil([&] { return answered == 1; }));
    EXPECT_EQ(Mark("key_int_record501_0_1"), 0) << "the report did not get through";

    ASSERT_TRUE(logger->RecordGameState(1, 1, 0)) << "the failed state is sent again";
    EXPECT_EQ(ByteReader(NextReport().strRecord.data(), 156).ReadI32(144), 1);
    ASSERT_TRUE(PumpUntil([&] { return Mark("key_int_record501_0_1") == 1; }));
    EXPECT_FALSE(logger->RecordGameState(1, 1, 0));
    EXPECT_EQ(web.Count(kRecordGameState), 2);
}

TEST_F(GameLogicLayerTest, ReportWhoseHeadCannotBeSignedIsNeverSent) {
    // A deployment without the head's signing text: nothing may go out unsigned.
    writeFile(writable() + "deploy_keys.conf", std::string("[web_sign]\nbody_sign = ") + kShippedBodySign + "\n");
    // Values already read from the configuration are dropped so that the file just written takes
    // effect. The same call is needed again once the file is removed.
    ClearConfInfo(nullptr);
    LogCapture log;
    EXPECT_FALSE(logger->RecordGameState(1, 5, 0));
    // Type 3000 is not held back by marks, so this refusal can come from the missing signing text
    // alone.
    EXPECT_FALSE(logger->RecordGameState(3000, 5, 0));
    EXPECT_TRUE(log.contains("GameLogicLayer::RecordGameState iLogType[1]: the request head cannot be signed, not sent"));

    std::remove((writable() + "deploy_keys.conf").c_str());
    ClearConfInfo(nullptr);
    ASSERT_TRUE(logger->RecordGameState(1, 5, 0)) << "no mark was left by the refused report";
    LobbyWebRequest report = NextReport();
    EXPECT_EQ(ByteReader(report.strRecord.data(), 156).ReadI32(148), 1) << "the first report the server sees";
    ASSERT_TRUE(PumpUntil([&] { return Mark("key_int_record501_0_1") == 5; }));
    EXPECT_EQ(web.Count(kRecordGameState), 1);
}

TEST_F(GameLogicLayerTest, RoomListHeadIsSignedOverItsTailAndTheSigningText) {
    char record[156];
    // The body is filled before the head is made, because the digest also covers the bytes from
    // 144 on; a later change would invalidate it.
    ByteWriter(record, sizeof record).WriteI32(144, 77);
    ASSERT_TRUE(RoomListLayer::FillTXWebMsgHead(241, 1700000000, record, sizeof record));
    EXPECT_EQ(ByteReader(record, sizeof record).ReadI32(32), 241);
    EXPECT_EQ(ByteReader(record, sizeof record).ReadI32(36), 1700000000);
    EXPECT_STREQ(record + 40, "win32");
    EXPECT_EQ(ByteReader(record, sizeof record).ReadI32(80), 1);
    EXPECT_STREQ(record + 88, "V1.06");
    EXPECT_EQ(ByteReader(record, sizeof record).ReadI32(104), 501);
    EXPECT_EQ(ByteReader(record, sizeof record).ReadI32(140), 21);
    // The digest occupies the first 32 bytes and cannot cover itself. Signed are the remaining 124
    // bytes followed by the 18 characters of the signing text, 142 bytes together.
    std::string signedPart(record + 32, sizeof record - 32);
    signedPart += kShippedHeadSign;
    char digest[33];
    MakeMD5(signedPart.data(), static_cast<int>(signedPart.size()), digest);
    EXPECT_EQ(std::string(record, 32), std::string(digest, 32));
    // The head ends at byte 144, so 143 is the largest size that has to be refused.
    EXPECT_FALSE(RoomListLayer::FillTXWebMsgHead(241, 0, record, 143)) << "shorter than the head";
}

TEST_F(GameLogicLayerTest, ShortAnswersAreReadOnlyAsFarAsTheyGo) {
    char answer[36];
    ByteWriter(answer, sizeof answer).WriteI32(8, 6);
    LogCapture log;
    // Two bytes do not even hold the first integer, so nothing is logged. The calls are made
    // directly and outside PumpUntil, which leaves `answered` at 0, equal to the number of
    // requests.
    logger->CallBackAsyncHttpRes(answer, 2, nullptr, 241, 0);
    EXPECT_TRUE(log.lines().empty());
    // Twelve bytes end right after the integer at offset 8, which is reported as NowState[1].
    // NowState[2] would need bytes 12 to 15 and must not be read, although the array is longer.
    logger->CallBackAsyncHttpRes(answer, 12, nullptr, 242, 0);
    EXPECT_TRUE(log.contains("GameLogicLayer::CallBackAsyncHttpRes rt[0]"));
    EXPECT_TRUE(log.contains("NowState[1] = [6]"));
    EXPECT_FALSE(log.contains("NowState[2]"));
}

}  // namespace
