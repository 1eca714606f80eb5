// The mahjong table's voice messages over the desktop voice service and its life around the
// table: background and foreground, a lost connection, kick-outs, share results and web-view
// returns. Real sockets to the scripted table servers; the press-to-talk button by touches.
#include "mahjong/table/MJFlowTestEnv.h"

#include "engine/FileUtils.h"
#include "engine/UserDefault.h"
#include "framework/platform/OsApiBase.h"
#include "framework/scene/GameSceneBase.h"
#include "framework/store/BoundedCopy.h"
#include "mahjong/voice/DREBMJ_VoiceTalkLayer.h"
#include "mahjong/voice/YULKMJ_VoiceTalkLogic.h"
#include "mahjong/voice/YULKMJ_YYBtn.h"
#include "platform/GCloudVoice.h"
#include "support/TableDrawn.h"

#include <fstream>

namespace mjtable_test {

namespace {

// A device service that keeps what the table hands to it.
class RecordingDevice : public OsApiBase {
public:
    // Each call becomes one line with its fields split by bars: platform, title, text, url, app
    // id, key url, kind and tag. The two unnamed parameters are left out, so checks on the text
    // must not count them.
    void GameShare(int platform, const char*, const char* title, const char* text, const char* url, const char* appId,
                   const char* keyUrl, const char*, int kind, const char* tag) override {
        shares.push_back(std::to_string(platform) + "|" + title + "|" + text + "|" + url + "|" + appId + "|" + keyUrl + "|" +
                         std::to_string(kind) + "|" + tag);
    }
    void GameImgShare(int platform, const char* path, const char* text, int w, int h, const char* tag) override {
        shares.push_back(std::to_string(platform) + "|" + path + "|" + text + "|" + std::to_string(w) + "x" + std::to_string(h) +
                         "|" + tag);
    }
    void CopyTextToSysClipBoard(const char* text) override { clipboard.push_back(text); }
    // Both kinds of share go into this one list in the order of the calls.
    std::vector<std::string> shares;
    std::vector<std::string> clipboard;
};

}  // namespace

// The fixture gives each test a newly loaded voice library and a recording device on top of the
// flow test's servers and view. The helpers read the message box and drive a reconnection in the
// order the view expects.
class MJVoiceLifecycleTest : public MJFlowTest {
protected:
    void SetUp() override {
        MJFlowTest::SetUp();
        // Switching the library off and on again drops the state of the engine that an earlier
        // test used; switching it on alone would not.
        gcloud_voice::SetVoiceLibraryLoaded(false);
        gcloud_voice::SetVoiceLibraryLoaded(true);  // a fresh voice engine
        // From here on, shares and clipboard copies made through the shared device service land in
        // the fixture's lists.
        OsApiCommon::shareOsApiCommon(&device);
    }
    void TearDown() override {
        // The base takes its part down first, while the voice library is still loaded; only then
        // is the library cycled.
        MJFlowTest::TearDown();
        gcloud_voice::SetVoiceLibraryLoaded(false);
        gcloud_voice::SetVoiceLibraryLoaded(true);
    }
    // An absent box and a closed one both read as empty text, so comparing with "" means that no
    // message is on the screen.
    std::string BoxText() const { return g_pMessageBox && g_pMessageBox->isRunning() ? g_pMessageBox->m_strMsg : ""; }
    engine::Point VoiceButton() const { return view->m_pYYBtn->convertToWorldSpace(engine::Point(0, 0)); }
    std::string Writable(const char* name) const { return engine::FileUtils::getInstance()->getWritablePath() + name; }
    // The view connects again: both sockets accepted and authenticated.
    void Reauthenticate() {
        // The order is fixed: the second connection is accepted only after the first has been
        // authenticated and the view has had two frames to take the result. A failed assertion
        // leaves only this helper, so callers wrap it in ASSERT_NO_FATAL_FAILURE.
        ASSERT_TRUE(table.main->Accept());
        ASSERT_TRUE(table.mainScript->ExpectAuthen(nullptr));
        ASSERT_TRUE(table.mainScript->SendAuthenRes(0, kOwnUser));
        Pump(2);
        ASSERT_TRUE(table.all->Accept());
        ASSERT_TRUE(table.allScript->ExpectAuthen(nullptr));
    }
    RecordingDevice device;
};

// --- voice -------------------------------------------------------------------------------------

TEST_F(MJVoiceLifecycleTest, AHeldMessageIsUploadedSentAsItsFileNameAndPlayedBackAtTheOwnSeat) {
    ASSERT_NO_FATAL_FAILURE(SeatRoom());
    ASSERT_NE(view->m_pYYBtn, nullptr);
    ASSERT_NE(view->m_pVoiceTalkLogic->m_pVoiceEngine, nullptr) << "the voice service is set up";
    // Press, hold and release drive the whole path: recording starts on the press, the upload on
    // the release, and the request to the table follows once the upload has given a file id.
    Began(VoiceButton());
    EXPECT_EQ(view->m_pYYBtn->m_iState, YULKMJ_YYBtn::STATE_RECORDING);
    EXPECT_TRUE(view->m_pVoiceTalkLayer->IsRecordPanelShown());
    EXPECT_LE(SoundManage::shareSoundManage()->m_fMusicVolume, 0.2f) << "the music goes down while recording";
    ExpectTableDrawn(scene, "mj_voice_recording", 3);
    RunSeconds(1.0f);
    Ended(VoiceButton());
    EXPECT_FALSE(view->m_pVoiceTalkLayer->IsRecordPanelShown());
    RunSeconds(0.3f);  // the upload on the next task tick, its completion from the service's poll
    std::string bytes;
    const MJVoiceDateReq voice = Request<MJVoiceDateReq>(&bytes);
    // The size of the whole request is checked besides its fields, so a changed field length shows
    // up even when the text still reads well.
    EXPECT_EQ(bytes.size(), 528u);
    EXPECT_TRUE(gcloud_voice::IsVoiceFileID(voice.szFileID)) << voice.szFileID;
    EXPECT_STREQ(voice.szFilePath, "voice_date_1.mp3") << "the file's name, no folder of this device";
    // The sender hears the message back: downloaded into the own seat's file and played with
    // the own seat's mark.
    ASSERT_TRUE(RunUntil([&] { return view->m_pPlayerGameInfo[1]->IsVoiceFlagShown(); }, 1));
    // The button was held for one second; the limit of 900 ms leaves room for frames lost at the
    // start and end.
    EXPECT_GT(gcloud_voice::RecordingLengthMs(Writable("voice_date_1.mp3").c_str()), 900);
    ASSERT_TRUE(RunUntil([&] { return !view->m_pPlayerGameInfo[1]->IsVoiceFlagShown(); }, 2)) << "the mark goes when it ends";

    // Another seat's message plays with that seat's mark; the path it names writes nothing.
    const std::string outside = engine::FileUtils::getInstance()->getWritablePath() + "../local_data.conf";
    // Files left by an earlier run would falsify the two existence checks below, so both are
    // removed first.
    std::remove(outside.c_str());
    std::remove(Writable("voice_date_2.mp3").c_str());
    // The file id is reused, but the message comes from seat 2 and names a path outside the
    // writable folder. The local name is built from the sender's seat, voice_date_2.mp3, and the
    // path in the message is not used for storing.
    ASSERT_TRUE(mj.SendVoice(2, voice.szFileID, "../local_data.conf"));
    ASSERT_TRUE(RunUntil([&] { return view->m_pPlayerGameInfo[2]->IsVoiceFlagShown(); }, 2));
    EXPECT_FALSE(view->m_pPlayerGameInfo[1]->IsVoiceFlagShown());
    EXPECT_TRUE(engine::FileUtils::getInstance()->isFileExist(Writable("voice_date_2.mp3"))) << "stored under the sender's seat";
    EXPECT_FALSE(engine::FileUtils::getInstance()->isFileExist(outside));
    ASSERT_TRUE(RunUntil([&] { return !view->m_pPlayerGameInfo[2]->IsVoiceFlagShown(); }, 2));
    // Recording and playback lower the music, so the volume must be back at the stored value once
    // both are over.
    EXPECT_FLOAT_EQ(SoundManage::shareSoundManage()->m_fMusicVolume, 0.4f) << "the stored volume, default 0.4";

    // The own seat's notice and seats outside 0..3 play nothing.
    ASSERT_TRUE(mj.SendVoice(1, voice.szFileID, "voice_date_1.mp3"));
    // Seat 1 is the own seat, whose message was already played back after its upload, and seat 7
    // has no player record to show a mark on.
    ASSERT_TRUE(mj.SendVoice(7, voice.szFileID, "voice_date_7.mp3"));
    RunSeconds(0.3f);
    for (int pos = 0; pos < 4; ++pos) EXPECT_FALSE(view->m_pPlayerGameInfo[pos]->IsVoiceFlagShown()) << pos;
}

TEST_F(MJVoiceLifecycleTest, FifteenSecondsHeldSendsByItselfAndSlidingOffSendsNothing) {
    ASSERT_NO_FATAL_FAILURE(SeatRoom());
    Began(VoiceButton());
    // The button is still pressed when the limit of 15 seconds passes, so the panel closes and the
    // request goes out without a release.
    RunSeconds(15.1f);
    EXPECT_FALSE(view->m_pVoiceTalkLayer->IsRecordPanelShown());
    const MJVoiceDateReq voice = Request<MJVoiceDateReq>();
    EXPECT_STREQ(voice.szFilePath, "voice_date_1.mp3");
    Ended(VoiceButton());
    RunSeconds(0.2f);
    EXPECT_TRUE(NoRequest()) << "the release after the automatic send sends nothing more";
    // The message is also played back to its sender. Waiting longer than its 15 seconds keeps that
    // playback out of the next recording.
    RunSeconds(16);  // the playback of 15 s ends

    Began(VoiceButton());
    RunSeconds(0.5f);
    // Leaving the button only marks the recording as cancelled and swaps the panel. The recording
    // is dropped when the finger lifts, which has to happen outside the button as well.
    Moved(VoiceButton() + engine::Point(-300, 200));
    EXPECT_EQ(view->m_pYYBtn->m_iState, YULKMJ_YYBtn::STATE_CANCELLED);
    EXPECT_TRUE(view->m_pVoiceTalkLayer->IsCancelPanelShown());
    ExpectTableDrawn(scene, "mj_voice_cancel", 3);
    Ended(VoiceButton() + engine::Point(-300, 200));
    EXPECT_FALSE(view->m_pVoiceTalkLayer->IsCancelPanelShown());
    RunSeconds(0.5f);
    EXPECT_TRUE(NoRequest()) << "a slide-off drops the recording";
}

// --- background, lost connection, kick-outs --------------------------------------------------

TEST_F(MJVoiceLifecycleTest, BackgroundWhileWaitingKeepsTheSocketAndDuringAHandRebuildsFromTheSnapshot) {
    ASSERT_NO_FATAL_FAILURE(SeatRoomCardTable());
    ASSERT_EQ(view->m_TableItem.iTableState, MJ_TABLE_SEATED);
    // What going to the background does depends on the table state. With the players only seated,
    // the socket stays open and the background flag stays down, so the return has nothing to
    // rebuild.
    view->CallBackGameEnterBackGround();
    EXPECT_TRUE(view->IsMainSocketConnect()) << "a waiting room-card room keeps its connection";
    EXPECT_FALSE(view->m_bBackground);
    view->CallBackGameEnterForeGround();
    EXPECT_EQ(BoxText(), "") << "coming back only restarts the music";
    DropView();
}

TEST_F(MJVoiceLifecycleTest, BackgroundDuringAHandTakesTheTableDownAndAFreshAuthenticationBringsItBack) {
    ASSERT_NO_FATAL_FAILURE(SeatRoom());
    ASSERT_EQ(view->m_TableItem.iTableState, MJ_TABLE_PLAYING);
    // During a hand the connection is closed and the card rows are removed, the own ones included.
    // The flag remembers this for the return, which has to connect again.
    view->CallBackGameEnterBackGround();
    EXPECT_FALSE(view->IsMainSocketConnect());
    EXPECT_TRUE(view->m_bBackground);
    EXPECT_FALSE(OnView(view->m_pHandCard[2])) << "the other positions' rows are gone";
    EXPECT_FALSE(OnView(view->m_pHandCard[1]));
    view->CallBackGameEnterForeGround();
    ASSERT_NO_FATAL_FAILURE(Reauthenticate());
    EXPECT_TRUE(OnView(view->m_pHandCard[1])) << "the own rows are back";
    // A hold left over from the interruption would keep the snapshot in the queue, so the count
    // must be 0 before it is sent.
    EXPECT_EQ(Lock(), 0);
    EXPECT_EQ(BoxText(), "") << "the authentication closes the box";
    MJAgainLogin snapshot;
    snapshot.iGameType = 1;
    snapshot.iPhase = MJ_AGAIN_IN_HAND;
    // Only the own seat 1 gets real tiles; seat 2 is known by its count alone. The five tiles
    // pushed here must match the count set for seat 1 below.
    for (int tile : {3, 4, 5, 6, 10}) snapshot.stHandCards[1].Push(tile);
    snapshot.cHandCount[1] = 5;
    snapshot.cHandCount[2] = 12;
    // -1 stands for no seat, so no last discard has to be restored.
    snapshot.cLastSendSeat = -1;
    Deliver([&] { return mj.SendAgainLogin(snapshot); });
    EXPECT_EQ(view->SelfHand()->GetCount(), 5);
}

TEST_F(MJVoiceLifecycleTest, ALostConnectionShowsItsBoxAndReconnectsWhenItCloses) {
    ASSERT_NO_FATAL_FAILURE(SeatRoom());
    // The callback is called directly instead of waiting for the network to fall silent. It closes
    // the socket and shows the box, but leaves the cards on the table.
    view->CallBackNetDelayTime();
    EXPECT_FALSE(view->IsMainSocketConnect());
    EXPECT_EQ(BoxText(), MJ_GameText::GetNewText(85));
    EXPECT_TRUE(OnView(view->m_pHandCard[1])) << "nothing is reset until the box closes";
    // Nobody confirms the box. Within 3.2 seconds it closes by itself, and its closing starts the
    // new connection.
    RunSeconds(3.2f);
    ASSERT_NO_FATAL_FAILURE(Reauthenticate());
    EXPECT_TRUE(view->IsMainSocketConnect());
    EXPECT_EQ(Lock(), 0);
}

TEST_F(MJVoiceLifecycleTest, KickOutsShowTheirTextAndReturnToTheLobbyUnlessTheRecordKeepsThePlayer) {
    ASSERT_NO_FATAL_FAILURE(SeatRoom());
    struct Case {
        int code;
        int kind;  // record kind for code 0
        bool proxy;
        std::string text;
        bool toLobby;
    };
    char base[256];
    // The wording comes from the same text file the view reads, so the expected text follows a
    // change of that file.
    GetConfValue(base, "authen_error_125", "base_txt.conf", "game authen error", "", static_cast<int>(sizeof base));
    GameGlobalInfo& g = GameViewBase::m_GlobalInfo;
    // For code 125 the address stands in front of the text: ip and port of the server, or, through
    // a proxy, the proxy's ip and port followed by the server's port.
    const std::string direct = "[" + std::string(g.szServerIP) + ":" + std::to_string(g.wServerPort) + "]" + base;
    CopyBounded(g.szProxyIP, static_cast<int>(sizeof g.szProxyIP), "10.1.1.1");
    g.iProxyPort = 1080;
    const std::string proxied = "[10.1.1.1:1080:" + std::to_string(g.wServerPort) + "]" + base;
    // Code 0 brings a record whose text is shown as it is, and only kind 2 keeps the player at the
    // table. The other codes come without a record, so their text has to be found from the code
    // alone.
    const Case cases[] = {
        {0, 1, false, "kicked one", true},
        {0, 2, false, "kicked two", false},
        {0, 7, false, "kicked seven", true},
        {125, 0, false, direct, true},
        {125, 0, true, proxied, true},
        {1000, 0, false, MJ_GameText::GetNewText(13), true},
        {1001, 0, false, MJ_GameText::GetNewText(14), true},
        {1002, 0, false, MJ_GameText::GetNewText(14), true},
        {55, 0, false, MJ_GameText::GetNewText(12), true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        quitScene->quits.clear();
        // Most cases leave one hold behind. Without this reset the counts would add up and the
        // check for 0 or 1 would fail from the second case on.
        GameViewBase::m_iLockMainMsgCount = 0;
        g.bUseProxy = c.proxy ? 1 : 0;
        if (c.code == 0) {
            CommonClientRes record{};
            record.iResType = static_cast<short>(c.kind);
            CopyBounded(record.szText, static_cast<int>(sizeof record.szText), c.text.c_str());
            view->CallBackKickOutServerNotice(0, &record);
        } else {
            view->CallBackKickOutServerNotice(c.code, nullptr);
        }
        EXPECT_EQ(BoxText(), c.text);
        EXPECT_EQ(Lock(), c.code == 125 ? 0 : 1) << "the view holds its queue";
        // Confirming the box is what leads to the lobby, so the quits are counted only after this
        // call and a few frames.
        g_pMessageBox->OnBtnConfirm(nullptr);
        Pump(3);
        EXPECT_EQ(quitScene->quits.size(), c.toLobby ? 1u : 0u);
    }
    // The global info is static, so the proxy is switched off again before the one-argument call
    // below and for later tests.
    g.bUseProxy = 0;
    // The framework's codes map to game text lines.
    const int codes[][2] = {{3, 6}, {4, 7}, {8, 8}, {9, 0}, {11, 0}, {21, 0}, {22, 0}, {12, 9}, {13, 10},
                            {19, 11}, {20, 12}, {23, 13}, {32, 20}, {1000, 16}, {1001, 17}, {5, 15}, {-1, 15}};
    for (const auto& code : codes) EXPECT_EQ(DREBMJ_GameView::KickOutTextLine(code[0]), code[1]) << code[0];
    view->CallBackKickOutServerNotice(9);
    EXPECT_EQ(BoxText(), MJ_GameText::GetText(0));
}

// --- share hooks and web-view returns -----------------------------------------------------------

TEST_F(MJVoiceLifecycleTest, WebViewReturnsAndShareResultsActByTheirBeginning) {
    ASSERT_NO_FATAL_FAILURE(SeatRoom());
    // The start value differs from every number in the cases, so the first update is visible as a
    // change from 5 to 12.
    QuamLogicLayer::m_UserInfo.iRoomCardNum = 5;
    struct Case {
        const char* param;
        int cards;
        std::vector<std::string> clipboard;
    };
    // The cases run in order and the card number carries over. Only a positive number after the
    // prefix replaces it, so 0 and "abc" leave the 12 in place. For copy_text_ the rest is copied
    // as it stands, and an empty rest copies nothing.
    const Case cases[] = {
        {"update_secondMoney_12", 12, {}},
        {"update_secondMoney_0", 12, {}},
        {"update_secondMoney_abc", 12, {}},
        {"auto_game_1", 12, {}},
        {"copy_text_", 12, {}},
        {"copy_text_room 345678", 12, {"room 345678"}},
    };
    for (const Case& c : cases) {
        device.clipboard.clear();
        view->CallbackWebReturnParam(c.param);
        EXPECT_EQ(QuamLogicLayer::m_UserInfo.iRoomCardNum, c.cards) << c.param;
        EXPECT_EQ(device.clipboard, c.clipboard) << c.param;
    }
    device.shares.clear();
    view->CallbackWebReturnParam("wx_share");
    ASSERT_EQ(device.shares.size(), 1u);
    // The bar after the number is the recorder's field mark, which shows that the url ends with
    // the own user's id.
    EXPECT_NE(device.shares[0].find("?spreadId=70001|"), std::string::npos) << device.shares[0];
    EXPECT_EQ(device.shares[0].substr(0, 8), "2|EMPTY|");
    EXPECT_NE(device.shares[0].find("|game_activity_wx_share"), std::string::npos);

    // A failed invitation share offers the follow-account tips when the tips file has one;
    // other tags only log.
    view->SendShareLogReq(2, 0, "yulkmj_game_invitation");
    view->SendShareLogReq(4, 1, "other");
    view->SendShareLogReq(2, 0, "game_juesha_share");  // no share-result view open: nothing
    // One lookup after all three calls covers them together: none has left a child under this tag.
    EXPECT_EQ(view->getChildByTag(12), nullptr);
}

}  // namespace mjtable_test
