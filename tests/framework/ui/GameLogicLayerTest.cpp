#include "framework/ui/GameLogicLayer.h"

#include "engine/UserDefault.h"
#include "framework/net/ByteReader.h"
#include "framework/net/ByteWriter.h"
#include "framework/net/ZorvWebClient.h"
#include "app/GameScene.h"
#include "framework/scene/RoomListLayer.h"
#include "framework/scene/SpineTestEnv.h"
#include "framework/store/BaseGlobal.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using namespace spinetest;

// The signing text of the shipped deploy_keys.conf.
const char* const kShippedHeadSign = "TestHeadSign0Dev12";

class GameLogicLayerTest : public SpineTest {
protected:
    void SetUp() override {
        SpineTest::SetUp();
        scene = engine::createNode<GameScene>();
        engine::Director::instance().runWithScene(scene);
        scene->m_stUserLoginData.iUserID = 501;
        scene->m_stUserLoginData.iGameID = 21;
    }
    // How many requests went to the web client during `call`.
    template <class Call>
    int Sends(Call call) {
        LogCapture log;
        call();
        int n = 0;
        for (const std::string& line : log.lines()) n += line.find("ZorvWebClient::AsyncGetWebsiteContent msgType[241]") == 0;
        return n;
    }
    GameScene* scene = nullptr;
};

TEST_F(GameLogicLayerTest, MarkedLogTypesAreSentOnlyWhenTheStateRises) {
    GameLogicLayer* logger = GameLogicLayer::shareGameLogicLayer();
    struct Case {
        int type, state;
        bool sent;
    };
    const Case cases[] = {{1, 1, true}, {1, 1, false}, {1, 2, true}, {1, 1, false}, {3000, 1, true}, {3000, 1, true}};
    for (const Case& c : cases) {
        bool result = true;
        EXPECT_EQ(Sends([&] { result = logger->RecordGameState(c.type, c.state, 0); }), c.sent ? 1 : 0)
            << c.type << "/" << c.state;
        EXPECT_EQ(result, c.sent);
    }
    EXPECT_EQ(engine::UserDefault::getInstance()->getIntegerForKey("key_int_record501_0_1", 0), 2);
    EXPECT_TRUE(ZorvWebClient::shareWebClient()->IsUrlUseHex("http://127.0.0.1:8080/interface"));
}

TEST_F(GameLogicLayerTest, RoomListHeadIsSignedOverItsTailAndTheSigningText) {
    char record[156];
    ByteWriter(record, sizeof record).WriteI32(144, 77);
    ASSERT_TRUE(RoomListLayer::FillTXWebMsgHead(241, 1700000000, record, sizeof record));
    EXPECT_EQ(ByteReader(record, sizeof record).ReadI32(32), 241);
    EXPECT_EQ(ByteReader(record, sizeof record).ReadI32(36), 1700000000);
    EXPECT_STREQ(record + 40, "win32");
    EXPECT_EQ(ByteReader(record, sizeof record).ReadI32(80), 1);
    EXPECT_STREQ(record + 88, "V1.06");
    EXPECT_EQ(ByteReader(record, sizeof record).ReadI32(104), 501);
    EXPECT_EQ(ByteReader(record, sizeof record).ReadI32(140), 21);
    std::string signedPart(record + 32, sizeof record - 32);
    signedPart += kShippedHeadSign;
    char digest[33];
    MakeMD5(signedPart.data(), static_cast<int>(signedPart.size()), digest);
    EXPECT_EQ(std::string(record, 32), std::string(digest, 32));
    EXPECT_FALSE(RoomListLayer::FillTXWebMsgHead(241, 0, record, 143)) << "shorter than the head";
}

TEST_F(GameLogicLayerTest, ShortAnswersAreReadOnlyAsFarAsTheyGo) {
    GameLogicLayer* logger = GameLogicLayer::shareGameLogicLayer();
    char answer[36];
    ByteWriter(answer, sizeof answer).WriteI32(8, 6);
    LogCapture log;
    logger->CallBackAsyncHttpRes(answer, 2, nullptr, 241, 0);
    EXPECT_TRUE(log.lines().empty());
    logger->CallBackAsyncHttpRes(answer, 12, nullptr, 242, 0);
    EXPECT_TRUE(log.contains("GameLogicLayer::CallBackAsyncHttpRes rt[0]"));
    EXPECT_TRUE(log.contains("NowState[1] = [6]"));
    EXPECT_FALSE(log.contains("NowState[2]"));
}

}  // namespace
