// The mahjong replay player played from a fixture hand: the pace of the records and the holds
// of flights, presses and banners, pause, speed, restart, the end, leaving, the viewer's seat,
// a version it refuses and the head pictures asked from the web interface.
#include "MJReplayEnv.h"

#include "engine/DumpTree.h"
#include "engine/GLView.h"
#include "engine/UserDefault.h"
#include "framework/ui/AniManage.h"
#include "framework/ui/BasePT.h"
#include "mahjong/ui/DREBMJ_BaoPai.h"
#include "mahjong/ui/DREBMJ_NowGameInfo.h"
#include "mahjong/ui/MJ_AniArrow.h"
#include "mahjong/ui/MJ_AniSpecialNew.h"
#include "mahjong/ui/MJ_BankerUI.h"
#include "mahjong/ui/MJ_GameInfo.h"
#include "mahjong/ui/MJ_OtherPlayerInfo.h"
#include "support/LobbyWebServer.h"
#include "support/TableDrawn.h"

namespace {

using namespace mjreplay_test;

// The kind of the banner a queue plays (or starts on its next frame), -1 none.
int PlayingBanner(AniManage* queue) {
    AniBase* ani = queue->m_pNowAni ? queue->m_pNowAni : queue->m_vcAniQueue.empty() ? nullptr : queue->m_vcAniQueue.front();
    auto* banner = dynamic_cast<MJ_AniSpecialNew*>(ani);
    return banner ? banner->m_iKind : -1;
}

std::vector<int> MeldTypes(YULKMJ_ReplayCard* hand) {
    std::vector<CPGType> melds;
    hand->GetCPGType(melds);
    std::vector<int> types;
    for (const CPGType& meld : melds) types.push_back(meld.iType);
    return types;
}

TEST_F(MJReplayTest, AWholeHandPlaysARecordASecondAndHoldsThroughFlightsPressesAndBanners) {
    AddAll(FixtureRecords());
    ASSERT_NO_FATAL_FAILURE(Open());
    // The first record plays at once, the next one 10 ticks later.
    EXPECT_EQ(player->m_iCursor, 1);
    EXPECT_EQ(player->ProgressText(), "进度：1/26");
    EXPECT_TRUE(g_pDREBMJ_NowGameInfo->isVisible());
    EXPECT_EQ(g_pDREBMJ_NowGameInfo->describe().substr(0, 36), "room=246810 games=2/8 type=1 players");
    EXPECT_NEAR(SecondsToNextRecord(), 1.0f, 0.05f);
    // The deal: every hand face up, the bao tile, the banker (the viewer, at the bottom).
    for (int pos = 0; pos < 4; ++pos) EXPECT_EQ(HandCount(pos), 13) << pos;
    EXPECT_EQ(MJ_SpriteCardManage::m_iBaoCardNum, Tile(kBao));
    EXPECT_EQ(player->m_pBaoPai->m_iTile, Tile(kShown));
    EXPECT_TRUE(player->m_pBaoPai->isVisible());
    EXPECT_EQ(player->m_pGameInfo->m_iBanker, 1);
    EXPECT_TRUE(player->m_pBankerUI->isVisible());
    EXPECT_EQ(player->m_TableItem.iOwnerUserID, kUserOfSeat[0]);

    // A draw offering gang: the buttons gang and pass at the bottom, 5 s on the clock.
    EXPECT_NEAR(SecondsToNextRecord(), 1.0f, 0.05f);
    EXPECT_EQ(HandCount(1), 14);
    EXPECT_TRUE(player->m_pActLayer->isVisible());
    EXPECT_EQ(player->m_pActLayer->describe(), "pos=1 pressed=-1 enabled=00101");
    EXPECT_EQ(player->m_pClock->m_iSeat, 1);
    EXPECT_EQ(player->m_pClock->m_iSeconds, 5);
    EXPECT_EQ(player->m_pGameInfo->m_iDirect, 1);

    // The pass press holds the playback; the next record comes 5 ticks after it ends.
    EXPECT_NEAR(SecondsToNextRecord(), 1.0f, 0.05f);
    EXPECT_EQ(player->m_iLockCount, 1);
    EXPECT_EQ(player->m_pActLayer->m_iButton, YULKMJ_ACT_PASS);
    ASSERT_NO_FATAL_FAILURE(RunUntilFree());
    EXPECT_FALSE(player->m_pActLayer->isVisible());
    EXPECT_NEAR(SecondsToNextRecord(), 0.45f, 0.07f);

    // The bao tile discarded: its banner plays without a hold, the flight holds until it lands.
    EXPECT_EQ(player->m_iCursor, R_DISCARD_BAO + 1);
    EXPECT_EQ(HandCount(1), 13);
    EXPECT_EQ(player->m_iLockCount, 1);
    EXPECT_EQ(PlayingBanner(player->m_pAniManageB.get()), MJ_BANNER_DABAO);
    EXPECT_EQ(RowCount(1), 0);
    int frames = 0;
    while (player->m_iLockCount > 0 && frames < 120) {
        engine::stepFrames(1);
        ++frames;
    }
    EXPECT_NEAR(frames / 60.0f, 0.51f, 0.05f) << "the flight's 0.11 + 0.27 + 0.13 s";
    EXPECT_EQ(PlayingBanner(player->m_pAniManageB.get()), MJ_BANNER_DABAO) << "the banner outlasts the flight";
    EXPECT_EQ(RowCount(1), 1);
    EXPECT_TRUE(player->m_pAniArrow->m_bShown);

    // Peng of the bao tile: the banner holds; a pause during it keeps the playback waiting.
    ASSERT_NO_FATAL_FAILURE(PlayTo(R_PENG + 1));
    EXPECT_EQ(HandCount(2), 11);
    EXPECT_EQ(MeldTypes(player->m_pHandCard[2].get()), std::vector<int>{MJ_CPGTYPE_PENG});
    EXPECT_EQ(RowCount(1), 0) << "the claimed tile left the discarder's row";
    EXPECT_EQ(PlayingBanner(player->m_pAniManageA.get()), MJ_BANNER_PENG);
    EXPECT_EQ(player->m_iLockCount, 1);
    ASSERT_TRUE(Tap(player->m_pBtnPause));
    EXPECT_TRUE(player->m_bPaused);
    EXPECT_TRUE(player->m_pBtnContinue->isVisible());
    EXPECT_FALSE(player->m_pBtnPause->isVisible());
    engine::stepSeconds(3);
    EXPECT_EQ(player->m_iCursor, R_PENG + 1);
    EXPECT_EQ(player->m_iLockCount, 0) << "the banner ended under the pause";
    ASSERT_TRUE(Tap(player->m_pBtnContinue));
    EXPECT_NEAR(SecondsToNextRecord(), 0.45f, 0.07f);

    // Chi, exposed gang, concealed gang, added gang.
    ASSERT_NO_FATAL_FAILURE(PlayTo(R_CHI + 1));
    EXPECT_EQ(HandCount(3), 11);
    EXPECT_EQ(MeldTypes(player->m_pHandCard[3].get()), std::vector<int>{MJ_CPGTYPE_CHI});
    std::vector<CPGType> chi;
    player->m_pHandCard[3]->GetCPGType(chi);
    EXPECT_EQ(chi[0].iCard[1], Tile(0x01));
    EXPECT_EQ(chi[0].iCard[0], Tile(0x03)) << "the claimed discard in the middle";
    EXPECT_EQ(RowCount(2), 0);
    ASSERT_NO_FATAL_FAILURE(PlayTo(R_EXPOSED_GANG + 1));
    EXPECT_EQ(HandCount(1), 10);
    EXPECT_EQ(MeldTypes(player->m_pHandCard[1].get()), std::vector<int>{MJ_CPGTYPE_GANG});
    EXPECT_EQ(RowCount(3), 0);
    ASSERT_NO_FATAL_FAILURE(PlayTo(R_CONCEALED_GANG + 1));
    EXPECT_EQ(HandCount(0), 10) << "a concealed gang takes four tiles";
    EXPECT_EQ(MeldTypes(player->m_pHandCard[0].get()), std::vector<int>{MJ_CPGTYPE_AN_GANG});
    ASSERT_NO_FATAL_FAILURE(PlayTo(R_ADDED_GANG + 1));
    EXPECT_EQ(HandCount(2), 10) << "an added gang takes one";
    EXPECT_EQ(MeldTypes(player->m_pHandCard[2].get()), std::vector<int>{MJ_CPGTYPE_GANG});

    // The hu answer of a seat whose buttons are not shown ends at once; the hu from seat 3's
    // discard shows both banners under one hold and gives the winner the tile at its end.
    ASSERT_NO_FATAL_FAILURE(PlayTo(R_HU_REQUEST + 1));
    EXPECT_EQ(player->m_iLockCount, 0);
    ASSERT_NO_FATAL_FAILURE(PlayTo(R_HU_FROM_SEAT + 1));
    EXPECT_EQ(player->m_iLockCount, 1);
    EXPECT_EQ(PlayingBanner(player->m_pAniManageB.get()), MJ_BANNER_FANGPAO);
    EXPECT_EQ(RowCount(2), 0) << "the winning tile left the discarder's row";
    EXPECT_EQ(HandCount(0), 10);
    ASSERT_NO_FATAL_FAILURE(RunUntilFree());
    EXPECT_EQ(HandCount(0), 11);
    EXPECT_EQ(player->m_pGameInfo->m_iDirect, -1);
    ASSERT_NO_FATAL_FAILURE(PlayTo(R_ZIMO + 1));
    EXPECT_EQ(PlayingBanner(player->m_pAniManageB.get()), MJ_BANNER_ZIMO);
    EXPECT_EQ(player->m_iLockCount, 1);

    // The result: the panel with the four rows and the new scores.
    ASSERT_NO_FATAL_FAILURE(PlayTo(R_COUNT));
    ASSERT_TRUE(player->m_pResult->isRunning());
    EXPECT_EQ(player->m_pResult->describe(), "rows=4 players=4");
    EXPECT_EQ(player->m_pOtherPlayerInfo[3]->m_strScore, "+130");
    EXPECT_EQ(player->m_pOtherPlayerInfo[1]->m_strScore, "+70");
    EXPECT_EQ(player->m_pOtherPlayerInfo[2]->m_strScore, "+30");
    ExpectTableDrawn(scene, "mj_replay_result");
    const std::string dump = engine::dumpTree(player);
    EXPECT_NE(dump.find("rows=4 players=4"), std::string::npos);
    EXPECT_NE(dump.find("record=26/26"), std::string::npos);

    // The end: continue shows, and pressing it plays nothing.
    engine::stepSeconds(1.5f);
    EXPECT_TRUE(player->IsFinished());
    EXPECT_TRUE(player->m_pBtnContinue->isVisible());
    EXPECT_FALSE(player->m_pBtnPause->isVisible());
    ASSERT_TRUE(Tap(player->m_pBtnContinue));
    engine::stepSeconds(3);
    EXPECT_EQ(player->m_iCursor, R_COUNT);

    // Again from the result panel: from the first record, with the starting scores.
    ASSERT_TRUE(Tap(player->m_pResult->m_pBtnRePlay));
    engine::stepFrames(1);
    EXPECT_EQ(player->m_iCursor, 1);
    EXPECT_FALSE(player->IsFinished());
    EXPECT_TRUE(player->m_pBtnPause->isVisible());
    EXPECT_FALSE(player->m_pBtnContinue->isVisible());
    EXPECT_EQ(player->m_pOtherPlayerInfo[3]->m_strScore, "+100");
    EXPECT_EQ(player->m_pOtherPlayerInfo[1]->m_strScore, "+80");
    for (engine::Node* child : player->getChildren()) {
        EXPECT_EQ(dynamic_cast<YULKMJ_ReplayResult*>(child), nullptr) << "the panel went with the frame's removals";
    }
    for (int pos = 0; pos < 4; ++pos) EXPECT_EQ(HandCount(pos), 0);
    ASSERT_NO_FATAL_FAILURE(PlayTo(R_DEAL + 1));
    EXPECT_EQ(HandCount(1), 13);
}

TEST_F(MJReplayTest, TheSpeedButtonScalesTheWholeEngineTwoFourAndBackToOne) {
    const std::vector<std::string> records = FixtureRecords();
    Add(records[R_VERSION]);
    Add(records[R_DEAL]);
    for (int i = 0; i < 12; ++i) Add(Rec::Draw(i % 4, 0, 80 - i));  // nothing holds them
    ASSERT_NO_FATAL_FAILURE(Open());
    EXPECT_EQ(player->SpeedText(), "速度：x1");
    EXPECT_FLOAT_EQ(TimeScale(), 1);
    ASSERT_NO_FATAL_FAILURE(PlayTo(R_DEAL + 1));
    struct Step {
        int iScale;
        float fSeconds;
    };
    for (const Step& step : {Step{2, 0.5f}, Step{4, 0.25f}, Step{1, 1.0f}}) {
        ASSERT_TRUE(Tap(player->m_pBtnSpeed));
        EXPECT_FLOAT_EQ(TimeScale(), static_cast<float>(step.iScale));
        EXPECT_EQ(player->SpeedText(), "速度：x" + std::to_string(step.iScale));
        SecondsToNextRecord();  // the change applies from the next tick
        EXPECT_NEAR(SecondsToNextRecord(), step.fSeconds, 0.05f) << "scale " << step.iScale;
    }
}

TEST_F(MJReplayTest, LeavingGivesTheEngineItsTimeScaleAndTheLobbyItsLayoutBack) {
    AddAll(FixtureRecords());
    ASSERT_NO_FATAL_FAILURE(Open());
    EXPECT_EQ(BasePT::g_iWindowWidth, 1280) << "the table's layout";
    EXPECT_EQ(BasePT::g_iWindowHeight, 720);
    ASSERT_TRUE(Tap(player->m_pBtnSpeed));
    ASSERT_TRUE(Tap(player->m_pBtnSpeed));
    EXPECT_FLOAT_EQ(TimeScale(), 4);
    ASSERT_TRUE(Tap(player->m_pBtnExit));
    GameMsgBox* box = GameMsgBox::shareMessageBox();
    ASSERT_TRUE(box->isRunning());
    EXPECT_EQ(box->m_strMsg, "确定退出回放吗？");
    ASSERT_TRUE(partnertaps::TapBoxConfirm());
    engine::stepFrames(6);
    EXPECT_FALSE(PlayerOnStage());
    player = nullptr;
    EXPECT_FLOAT_EQ(TimeScale(), 1);
    EXPECT_EQ(BasePT::g_iWindowWidth, 1136);
    EXPECT_EQ(BasePT::g_iWindowHeight, 640);
    EXPECT_EQ(engine::Director::instance().activeView().getResolutionPolicy(), engine::ResolutionPolicy::ShowAll);
    // The player was destroyed: the factory makes a new one.
    IReplayPlayer* next = AppWindowFactory::Instance().ShareReplayView(13);
    EXPECT_FALSE(next->GetReplayLayer()->isRunning());
    next->GetReplayLayer()->release();
}

TEST_F(MJReplayTest, AVersionTwoRecordShowsTheRefusalAndNothingMorePlays) {
    AddAll(FixtureRecords(2));
    ASSERT_NO_FATAL_FAILURE(Open());
    GameMsgBox* box = GameMsgBox::shareMessageBox();
    ASSERT_TRUE(box->isRunning());
    EXPECT_EQ(box->m_strMsg, MJ_GameText::GetText(86));
    engine::stepSeconds(5);
    EXPECT_EQ(player->m_iCursor, 1);
    for (int pos = 0; pos < 4; ++pos) EXPECT_EQ(HandCount(pos), 0);
    EXPECT_FALSE(player->m_pOtherPlayerInfo[1]->isVisible());
    // The box closes by itself after 8 s and ends the replay.
    engine::stepSeconds(4);
    engine::stepFrames(6);
    EXPECT_FALSE(PlayerOnStage());
    player = nullptr;
}

TEST_F(MJReplayTest, AReplayTheViewerDidNotPlayKeepsEachSeatsNumberAsItsPosition) {
    QuamLogicLayer::m_UserInfo.iUserID = 99999;
    AddAll(FixtureRecords());
    ASSERT_NO_FATAL_FAILURE(Open());
    ASSERT_NO_FATAL_FAILURE(PlayTo(R_DEAL + 1));
    EXPECT_EQ(player->m_pOtherPlayerInfo[1]->m_strNickName.substr(0, 6), "南家") << "seat 1 at the bottom";
    EXPECT_EQ(player->m_pGameInfo->m_iBanker, 2) << "the banker, seat 2, at the right";
}

TEST_F(MJReplayTest, TheHeadPicturesAreAskedOnceWithTheIdsAndOnlyWholeEntriesAreUsed) {
    LobbyWebServer web("TestSignString16", "TestHeadSign0Dev12");
    std::snprintf(QuamLogicLayer::m_LobbyInfo.szWebInterfaceUrl, sizeof QuamLogicLayer::m_LobbyInfo.szWebInterfaceUrl, "%s",
                  web.Url("interface").c_str());
    const std::string longUrl = "http://h/" + std::string(250, 'x');
    LobbyAnswer answer;
    answer.I32(0).I32(0).I32(kUserOfSeat[1]).Text("http://h/80001.png", 200).I32(kViewer).Raw(longUrl.substr(0, 200));
    // A third entry cut short by the transport.
    const std::string bytes = answer.Bytes() + LobbyAnswer().I32(kUserOfSeat[3]).Text("http://h/cut.png", 200).Bytes().substr(0, 90);
    web.Answer(46, bytes);
    AddAll(FixtureRecords());
    ASSERT_NO_FATAL_FAILURE(Open());
    LobbyWebRequest request;
    ASSERT_TRUE(web.WaitRequest(46, &request));
    EXPECT_TRUE(request.bHeadSignOk);
    ASSERT_GE(request.strRecord.size(), 204u);
    EXPECT_STREQ(request.strRecord.data() + 144, "80000,80001,80002,80003");
    EXPECT_STREQ(player->m_PlayerNode[1].szHeadUrl, "http://h/80001.png");
    EXPECT_EQ(std::string(player->m_PlayerNode[2].szHeadUrl), longUrl.substr(0, 199)) << "cut to 199 characters";
    EXPECT_STREQ(player->m_PlayerNode[3].szHeadUrl, "") << "the entry that did not arrive whole";
    EXPECT_EQ(web.Count(46), 1);
}

TEST_F(MJReplayTest, AFailedOrShortHeadPictureAnswerLeavesNoAddresses) {
    for (const std::string& bytes : {LobbyAnswer::Fail(1, "no"), std::string("\0\0\0\0\0", 5)}) {
        LobbyWebServer web("TestSignString16", "TestHeadSign0Dev12");
        std::snprintf(QuamLogicLayer::m_LobbyInfo.szWebInterfaceUrl, sizeof QuamLogicLayer::m_LobbyInfo.szWebInterfaceUrl, "%s",
                      web.Url("interface").c_str());
        web.Answer(46, bytes);
        replay.m_vcReplayMsg.clear();
        replay.m_vcMsgLen.clear();
        AddAll(FixtureRecords());
        ASSERT_NO_FATAL_FAILURE(Open());
        EXPECT_EQ(web.Count(46), 1);
        for (const MJPlayerNode& node : player->m_PlayerNode) EXPECT_STREQ(node.szHeadUrl, "");
        ASSERT_NO_FATAL_FAILURE(PlayTo(R_DEAL + 1)) << "playback goes on";
        player->removeFromParentAndCleanup(true);
        player = nullptr;
        engine::stepFrames(1);
    }
}

TEST_F(MJReplayTest, TheFactoryHandsOutTheRunningPlayerAndTheLobbyDoesNotOpenItTwice) {
    AddAll(FixtureRecords());
    ASSERT_NO_FATAL_FAILURE(Open());
    IReplayPlayer* again = AppWindowFactory::Instance().ShareReplayView(13);
    EXPECT_EQ(again, static_cast<IReplayPlayer*>(player));
    EXPECT_TRUE(again->GetReplayLayer()->isRunning()) << "the lobby returns at once for a running player";
    EXPECT_EQ(player->getZOrder(), 105);
    // The lobby's back key: the exit box.
    player->OnBtnExit(nullptr);
    EXPECT_TRUE(GameMsgBox::shareMessageBox()->isRunning());
    EXPECT_TRUE(player->isRunning());
}

}  // namespace

namespace {

using namespace mjreplay_test;

TEST_F(MJReplayTest, ScreenshotOfAReplayInPlay) {
    AddAll(FixtureRecords());
    ASSERT_NO_FATAL_FAILURE(Open());
    ASSERT_NO_FATAL_FAILURE(PlayTo(R_DRAW_AFTER_GANG_3 + 1));
    engine::stepFrames(2);
    ExpectTableDrawn(scene, "mj_replay_in_play");
    // The hu of seat 1 on seat 3's discard: the discarder's banner first.
    ASSERT_NO_FATAL_FAILURE(PlayTo(R_HU_FROM_SEAT + 1));
    engine::stepFrames(6);
    ExpectTableDrawn(scene, "mj_replay_banner");
}

TEST_F(MJReplayTest, ScreenshotOfAReplayOnTheTwoDimensionalTable) {
    engine::UserDefault::getInstance()->setIntegerForKey("view_model", 1);
    AddAll(FixtureRecords());
    ASSERT_NO_FATAL_FAILURE(Open());
    EXPECT_EQ(YULKMJ_GameData::GetInstance()->m_iViewModel, 1);
    EXPECT_EQ(MJSpriteInterface::GetViewModel(), 1);
    ASSERT_NO_FATAL_FAILURE(PlayTo(R_DRAW_AFTER_GANG_3 + 1));
    engine::stepFrames(2);
    ExpectTableDrawn(scene, "mj_replay_2d");
    engine::UserDefault::getInstance()->setIntegerForKey("view_model", 0);
}

}  // namespace
