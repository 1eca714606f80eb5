// Push-to-talk voice messages of a room-card table by touch, over the desktop voice service and
// the scripted table server on real sockets: what a hold of each length sends (0xA043 with the
// uploaded file id), sliding off, the automatic send at 14.5 s, a refused start of recording,
// a seat's voice notice played into its own file with its bubble and the music muted, ids the
// service does not make, the pause in the background, and a table without a voice engine.
#include "TableTestEnv.h"

#include "ddz/ui/SR_GameText.h"
#include "ddz/view/DdzMsgTestUtil.h"
#include "ddz/voice/KLETDDZ_VoiceTalkLayer.h"
#include "engine/FileUtils.h"
#include "engine/Sprite.h"
#include "framework/ui/SoundManage.h"
#include "framework/ui/ZorvLableText.h"
#include "platform/GCloudVoice.h"

namespace {

using namespace ddztable_test;
using ddzmsg_test::Hex;

// The process's voice engine, except that a start of recording answers a fixed code.
class RefusingStartEngine : public gcloud_voice::IGCloudVoiceEngine {
public:
    // The wrapped engine is borrowed, not owned: it is only forwarded to and not released here, so
    // it has to outlive this object.
    RefusingStartEngine(gcloud_voice::IGCloudVoiceEngine* real, int code) : m_pReal(real), m_iCode(code) {}
    int SetAppInfo(const char* g, const char* k, const char* o) override { return m_pReal->SetAppInfo(g, k, o); }
    int Init() override { return m_pReal->Init(); }
    int SetNotify(gcloud_voice::IGCloudVoiceNotify* n) override { return m_pReal->SetNotify(n); }
    int SetMode(int mode) override { return m_pReal->SetMode(mode); }
    int Poll() override { return m_pReal->Poll(); }
    int Pause() override { return m_pReal->Pause(); }
    int Resume() override { return m_pReal->Resume(); }
    int JoinRoom(const char* r, int role, int t) override { return m_pReal->JoinRoom(r, role, t); }
    int QuitRoom(const char* r, int t) override { return m_pReal->QuitRoom(r, t); }
    int OpenMic() override { return m_pReal->OpenMic(); }
    int CloseMic() override { return m_pReal->CloseMic(); }
    int OpenSpeaker() override { return m_pReal->OpenSpeaker(); }
    int CloseSpeaker() override { return m_pReal->CloseSpeaker(); }
    int ApplyMessageKey(int t) override { return m_pReal->ApplyMessageKey(t); }
    int SetMaxMessageLength(int ms) override { return m_pReal->SetMaxMessageLength(ms); }
    // The real engine is not told of the start, so it has no recording of its own while the view
    // believes it asked for one. The calls around it, such as Poll and StopRecording, still reach
    // the real engine.
    int StartRecording(const char*) override { return m_iCode; }
    int StopRecording() override { return m_pReal->StopRecording(); }
    int UploadRecordedFile(const char* p, int t) override { return m_pReal->UploadRecordedFile(p, t); }
    int DownloadRecordedFile(const char* id, const char* p, int t) override {
        return m_pReal->DownloadRecordedFile(id, p, t);
    }
    int PlayRecordedFile(const char* p) override { return m_pReal->PlayRecordedFile(p); }
    int StopPlayFile() override { return m_pReal->StopPlayFile(); }

private:
    gcloud_voice::IGCloudVoiceEngine* m_pReal;
    int m_iCode;
};

// Fixture for the voice tests: it sets the voice globals and a known music volume, then drives the
// speak icon with one injected finger (touch id 9). A test seats the table first, since Voice()
// goes through the view that Connect makes; after that it presses, steps the engine clock, lifts,
// and reads the request from the scripted server.
class VoiceTest : public TableTest {
protected:
    void SetUp() override {
        TableTest::SetUp();
        // What the hosting application sets before a table opens.
        g_strVoiceGameID = "TestVoiceGame01";
        g_strAppKey = "TestVoiceAppKey0Dev";
        // This flag is global to the process. The test without an engine clears it after this
        // SetUp, so it is set again both here and in TearDown.
        gcloud_voice::SetVoiceLibraryLoaded(true);
        GameViewBase::m_GlobalInfo.fMusicVolume = 0.6f;
        GameViewBase::m_GlobalInfo.fSoundVolume = 0.5f;
        // The same volumes go to the global info and to the sound manager. The tests compare
        // Music() with this 0.6 to tell a restored volume from the 0 of a muted one.
        SoundManage::shareSoundManage()->SetVolumeInfo(0.6f, 0.5f);
    }
    void TearDown() override {
        // The base class takes the view down first, so the voice globals keep their values for as
        // long as a table exists. Clearing them afterwards keeps them from leaking into other
        // tests of the process.
        TableTest::TearDown();
        g_strVoiceGameID.clear();
        g_strAppKey.clear();
        gcloud_voice::SetVoiceLibraryLoaded(true);
    }

    // The view keeps ownership; the pointer is good only while the view lives, and calling this
    // before the table is connected dereferences a null view.
    KLETDDZ_VoiceTalkLayer* Voice() const { return view->m_pVoiceLayer.get(); }
    engine::Vec2 IconPoint() const { return CentreOf(Voice()->m_pTalkIcon); }
    static float Music() { return SoundManage::shareSoundManage()->m_fMusicVolume; }
    static std::string Writable(const char* name) { return engine::FileUtils::getInstance()->getWritablePath() + name; }
    // Gives an empty text when no overlay label exists, so a comparison fails with a readable
    // message instead of crashing.
    std::string OverlayText() const { return Voice()->m_pRecordLabel ? Voice()->m_pRecordLabel->m_szText : ""; }

    // Puts a finger on the speak icon (design point of its centre).
    void Press() {
        // Touches are injected in frame coordinates while node positions are in design space,
        // hence the conversion. This Press hides the base class's Press(int) for hand buttons
        // inside the voice tests.
        const engine::Vec2 at = engine::Director::instance().activeView().designToFrame(IconPoint());
        engine::injectTouchBegan(9, at.x, at.y);
        Pump();
    }
    // Moves the finger to `design` and/or lifts it there.
    static void MoveTo(const engine::Vec2& design) {
        const engine::Vec2 at = engine::Director::instance().activeView().designToFrame(design);
        // No frame is stepped here or in LiftAt; the caller pumps when it wants the view to catch
        // up before checking.
        engine::injectTouchMoved(9, at.x, at.y);
    }
    static void LiftAt(const engine::Vec2& design) {
        const engine::Vec2 at = engine::Director::instance().activeView().designToFrame(design);
        engine::injectTouchEnded(9, at.x, at.y);
    }
    // Holds the icon for `seconds` of engine time and lets go on it; the upload starts on
    // the next frame and completes in a poll.
    void Hold(float seconds) {
        Press();
        // Recording begins 0.15 s after the touch, so the recorded length is shorter than the
        // hold: Hold(2) records about 1.85 s.
        engine::stepSeconds(seconds);
        LiftAt(IconPoint());
        Pump(10);
    }
};

TEST_F(VoiceTest, TwoSecondHoldSendsTheUploadedFileIdAndRestoresTheMusicLater) {
    ASSERT_NO_FATAL_FAILURE(SeatRoomCardTable());
    ASSERT_NE(Voice(), nullptr);
    ASSERT_NE(Voice()->m_pVoiceEngine, nullptr) << "the room number and the service's keys were there";
    // The expected room name is the 21 passed to ConnectView followed by the room code 345678.
    EXPECT_EQ(std::string(Voice()->m_szRoomNum), "21345678");
    // The expected height is computed from the icon's own size, so a different image shifts the
    // expectation with it.
    EXPECT_EQ(Voice()->m_pTalkIcon->getPosition(),
              engine::Vec2(1280 - 70, 256 - Voice()->m_pTalkIcon->getContentSize().height / 2));

    Press();
    EXPECT_NE(Voice()->m_pRecordPanel, nullptr);
    EXPECT_EQ(OverlayText(), SR_GameText::GetText(141));
    EXPECT_FLOAT_EQ(Music(), 0) << "muted while recording";
    // The two-second hold is split in halves so that the overlay is drawn and checked while the
    // recording is still running.
    engine::stepSeconds(1);
    ExpectTableDrawn("ddz_voice_recording");
    engine::stepSeconds(1);
    LiftAt(IconPoint());
    Pump(10);
    std::string bytes;
    const GameUserSoundReq req = Request<GameUserSoundReq>(&bytes);
    EXPECT_TRUE(gcloud_voice::IsVoiceFileID(req.szFileID)) << req.szFileID;
    // The record is compared whole. Twelve header bytes, with 43 A0 00 00 as the little-endian
    // message id 0xA043, and one zero byte come before the file id. The resize then pads with
    // zeros to 272 bytes, which leaves 272 - 13 = 259 for the id and its padding.
    std::string expected = Hex("03 00 00 00 43 A0 00 00 00 00 00 00 | 00") + req.szFileID;
    expected.resize(272, '\0');
    EXPECT_EQ(bytes, expected);
    // 2 s of hold less the 0.15 s start delay gives 1850 ms; the 60 ms tolerance absorbs the
    // rounding to whole frames.
    EXPECT_NEAR(gcloud_voice::RecordingLengthMs(Writable("voice_date.mp3").c_str()), 1850, 60)
        << "recorded from 0.15 s after the touch";
    EXPECT_EQ(Voice()->m_pRecordPanel, nullptr);
    EXPECT_EQ(Voice()->m_pTooShortPanel, nullptr);
    // The ten frames after the release are not enough to bring the music back; the restore is
    // delayed, and the delay is longer after a sent message than after a short press.
    EXPECT_FLOAT_EQ(Music(), 0);
    engine::stepSeconds(3);
    EXPECT_FLOAT_EQ(Music(), 0.6f) << "3 s after the release";
}

TEST_F(VoiceTest, PressShorterThanASecondShowsTheTooShortTipAndSendsNothing) {
    ASSERT_NO_FATAL_FAILURE(SeatRoomCardTable());
    Hold(0.5f);
    EXPECT_EQ(Voice()->m_pRecordPanel, nullptr);
    ASSERT_NE(Voice()->m_pTooShortPanel, nullptr);
    EXPECT_NE(engine::dumpTree(Voice()->m_pTooShortPanel).find(SR_GameText::GetText(144)), std::string::npos);
    EXPECT_TRUE(NoRequest());
    // Hold has already run ten frames since the release. At 60 frames a second this check falls
    // about 1.17 s after it, just before the tip's 1.2 s end, and the next 0.1 s step reaches
    // about 1.27 s, just after it.
    engine::stepSeconds(1.0f);
    EXPECT_FLOAT_EQ(Music(), 0.6f) << "restored 1 s after a short press";
    EXPECT_NE(Voice()->m_pTooShortPanel, nullptr);
    engine::stepSeconds(0.1f);
    EXPECT_EQ(Voice()->m_pTooShortPanel, nullptr) << "the tip goes after 1.2 s";
    EXPECT_EQ(Voice()->m_iIfSendSound, KLETDDZ_VoiceTalkLayer::STATE_IDLE);
}

TEST_F(VoiceTest, MovingOffTheIconWarnsInRedAndTheReleaseDiscardsTheRecording) {
    ASSERT_NO_FATAL_FAILURE(SeatRoomCardTable());
    Press();
    engine::stepSeconds(2);
    // The offset is in design units and large enough to leave the icon; the test returns to the
    // same point for the final release.
    const engine::Vec2 off = IconPoint() - engine::Vec2(0, 300);
    MoveTo(off);
    Pump();
    EXPECT_EQ(Voice()->m_iIfSendSound, KLETDDZ_VoiceTalkLayer::STATE_OUTSIDE);
    EXPECT_EQ(OverlayText(), SR_GameText::GetText(143));
    EXPECT_EQ(Voice()->m_pRecordLabel->getColor(), engine::Color3B(250, 10, 10));
    MoveTo(IconPoint());
    Pump();
    EXPECT_EQ(OverlayText(), SR_GameText::GetText(141)) << "back on the icon";
    EXPECT_EQ(Voice()->m_pRecordLabel->getColor(), engine::Color3B(255, 255, 255));
    MoveTo(off);
    // Unlike the earlier moves, no frame passes between this move and the lift, so the discard has
    // to hold even when both arrive within one frame.
    LiftAt(off);
    Pump(10);
    EXPECT_TRUE(NoRequest());
    EXPECT_EQ(Voice()->m_pTooShortPanel, nullptr);
    EXPECT_EQ(Voice()->m_iIfSendSound, KLETDDZ_VoiceTalkLayer::STATE_IDLE);
}

TEST_F(VoiceTest, HoldingOnSendsAtFourteenAndAHalfSecondsAndTheLateReleaseSendsNothingMore) {
    ASSERT_NO_FATAL_FAILURE(SeatRoomCardTable());
    Press();
    // With the 0.15 s start delay about 14.25 s are recorded at this point, still under the 14.5 s
    // limit. The next 0.5 s brings it to about 14.75 s, which leaves room for one 0.2 s check
    // after the limit.
    engine::stepSeconds(14.4f);
    EXPECT_TRUE(NoRequest());
    engine::stepSeconds(0.5f);  // the 0.2 s check past 14.5 s of recording
    const GameUserSoundReq req = Request<GameUserSoundReq>();
    EXPECT_TRUE(gcloud_voice::IsVoiceFileID(req.szFileID));
    EXPECT_EQ(Voice()->m_pRecordPanel, nullptr);
    // The check that notices the limit can come up to 0.2 s late, so the length lies between about
    // 14.5 and 14.7 s; the expectation is centred on 14600 ms.
    EXPECT_NEAR(gcloud_voice::RecordingLengthMs(Writable("voice_date.mp3").c_str()), 14600, 250);
    engine::stepSeconds(0.6f);
    // The finger has stayed down since the automatic send. Its lift still runs the release
    // handling, which must not upload the finished recording a second time.
    LiftAt(IconPoint());
    Pump(10);
    EXPECT_TRUE(NoRequest()) << "sent once";
    EXPECT_NE(Voice()->m_pTooShortPanel, nullptr) << "the release finds no recording running";
}

// A refused start used to be kept as the send state, so the codes 1 and 2 read as recording
// (after 1 the release uploaded a file never recorded): the failure is kept apart and shown.
struct RefusedStart {
    // Becomes the suffix of the generated test name, so it must be unique among the cases and made
    // of characters GoogleTest accepts there.
    const char* name;
    int code;
};

// VoiceTest already derives from testing::Test, so only the parameter interface is added;
// TestWithParam would bring in a second Test base.
class RefusedStartTest : public VoiceTest, public ::testing::WithParamInterface<RefusedStart> {};

TEST_P(RefusedStartTest, RefusedStartShowsItsCodeAndTheReleaseSendsNothing) {
    ASSERT_NO_FATAL_FAILURE(SeatRoomCardTable());
    gcloud_voice::IGCloudVoiceEngine* real = Voice()->m_pVoiceEngine;
    ASSERT_NE(real, nullptr);
    RefusingStartEngine refusing(real, GetParam().code);
    // The layer now points at an object on this test's stack. Until the real engine is put back
    // below, use EXPECT rather than ASSERT: an early return would leave the layer with a dangling
    // pointer when TearDown destroys the view.
    Voice()->m_pVoiceEngine = &refusing;
    Press();
    // Longer than the 0.15 s delay before recording starts, so the refused call has been made by
    // now.
    engine::stepSeconds(0.3f);
    EXPECT_EQ(Voice()->m_iIfSendSound, KLETDDZ_VoiceTalkLayer::STATE_START_FAILED);
    EXPECT_EQ(Voice()->m_iStartFailCode, GetParam().code);
    EXPECT_EQ(OverlayText(), "录音失败（" + std::to_string(GetParam().code) + "），请稍后再试");
    MoveTo(IconPoint() - engine::Vec2(0, 300));
    Pump();
    EXPECT_EQ(Voice()->m_iIfSendSound, KLETDDZ_VoiceTalkLayer::STATE_START_FAILED) << "a move changes nothing";
    // The hold ends well past one second. A release after a failed start goes back to idle without
    // the too-short tip, unlike the late release after an automatic send.
    engine::stepSeconds(2);
    LiftAt(IconPoint());
    Pump(10);
    EXPECT_TRUE(NoRequest());
    EXPECT_EQ(Voice()->m_pRecordPanel, nullptr);
    EXPECT_EQ(Voice()->m_pTooShortPanel, nullptr);
    EXPECT_EQ(Voice()->m_iIfSendSound, KLETDDZ_VoiceTalkLayer::STATE_IDLE);
    // Restored before the second hold, which needs a start that succeeds, and before the wrapper
    // goes out of scope.
    Voice()->m_pVoiceEngine = real;
    Hold(1.5f);
    EXPECT_TRUE(gcloud_voice::IsVoiceFileID(Request<GameUserSoundReq>().szFileID)) << "the next start works";
}

INSTANTIATE_TEST_SUITE_P(Codes, RefusedStartTest,
                         ::testing::Values(RefusedStart{"One", 1}, RefusedStart{"Two", 2},
                                           RefusedStart{"ServiceCode", gcloud_voice::VOICE_ERR_RECORDING}),
                         [](const ::testing::TestParamInfo<RefusedStart>& info) { return info.param.name; });

TEST_F(VoiceTest, SeatsVoiceNoticePlaysIntoItsFileWithItsBubbleAndMutesTheMusicUntilAfterIt) {
    ASSERT_NO_FATAL_FAILURE(SeatRoomCardTable());
    // A real message is recorded and uploaded first, because the notices below need an id the
    // service can actually fetch.
    Hold(2);
    const std::string id = Request<GameUserSoundReq>().szFileID;
    // Waits for the music to come back after the own recording; otherwise the mute checked below
    // could be left over from it and prove nothing about playback.
    engine::stepSeconds(3);
    ASSERT_FLOAT_EQ(Music(), 0.6f);

    // Seat 2 (position 2) sent it; two notices for one position share one file.
    for (int round = 0; round < 2; ++round) {
        GameUserSoundNotice notice;
        notice.cSeatNum = 2;
        std::snprintf(notice.szFileID, sizeof notice.szFileID, "%s", id.c_str());
        ASSERT_TRUE(ddz.Send(notice));
        // The download finishes in a later poll, so the wait is by frames with a limit of 120. It
        // stops on the first frame that shows the bubble, which keeps the timing below close to
        // the start of playback.
        for (int i = 0; i < 120 && !Voice()->IsBubbleShown(2); ++i) Pump();
        EXPECT_TRUE(Voice()->IsBubbleShown(2)) << round;
        EXPECT_TRUE(Voice()->m_pBubble[2]->isFlipX());
        for (int pos : {0, 1, 3}) EXPECT_FALSE(Voice()->IsBubbleShown(pos)) << pos;
        EXPECT_TRUE(engine::FileUtils::getInstance()->isFileExist(Writable("voice_date_2.mp3")));
        EXPECT_FLOAT_EQ(Music(), 0) << "muted while it plays";
        const int length = gcloud_voice::RecordingLengthMs(Writable("voice_date_2.mp3").c_str());
        ASSERT_GT(length, 1000);
        // With a clip of 1850 ms this steps 2.45 s, 0.6 s past its end and inside the 0.8 s the
        // bubble stays. The further 0.3 s makes 0.9 s, when both the bubble and the mute must be
        // gone.
        engine::stepSeconds(length / 1000.0f + 0.6f);
        EXPECT_TRUE(Voice()->IsBubbleShown(2)) << "until 0.8 s after the end";
        EXPECT_FLOAT_EQ(Music(), 0);
        engine::stepSeconds(0.3f);
        EXPECT_FALSE(Voice()->IsBubbleShown(2));
        EXPECT_FLOAT_EQ(Music(), 0.6f);
    }
    // The file name carries the position, so a notice for position 2 must not create a file for
    // position 0.
    EXPECT_FALSE(engine::FileUtils::getInstance()->isFileExist(Writable("voice_date_0.mp3")));
}

TEST_F(VoiceTest, FileIdsTheServiceDidNotMakeFetchNothing) {
    ASSERT_NO_FATAL_FAILURE(SeatRoomCardTable());
    // The notices all name seat 0, so one check of voice_date_0.mp3 covers the whole list.
    for (const char* id : {"../voice_date.mp3", "/etc/passwd", "gcv0123", ""}) {
        GameUserSoundNotice notice;
        notice.cSeatNum = 0;
        std::snprintf(notice.szFileID, sizeof notice.szFileID, "%s", id);
        ASSERT_TRUE(ddz.Send(notice));
    }
    Settle();
    // Settle only waits for the message queue. The extra frames give a wrongly started download
    // the polls it would need to finish and show itself.
    Pump(30);
    EXPECT_FALSE(engine::FileUtils::getInstance()->isFileExist(Writable("voice_date_0.mp3")));
    for (int pos = 0; pos < 4; ++pos) EXPECT_FALSE(Voice()->IsBubbleShown(pos)) << pos;
    EXPECT_FLOAT_EQ(Music(), 0.6f);
}

TEST_F(VoiceTest, BackgroundPausesTheServiceAndTheReturnResumesIt) {
    ASSERT_NO_FATAL_FAILURE(SeatRoomCardTable());
    // The callbacks are called directly in place of a real switch of applications.
    view->CallBackGameEnterBackGround();  // a waiting room keeps its connection
    Press();
    engine::stepSeconds(0.3f);
    EXPECT_EQ(Voice()->m_iIfSendSound, KLETDDZ_VoiceTalkLayer::STATE_START_FAILED) << "a paused service records nothing";
    // The lift ends the failed press before the return to the foreground, so the Hold below begins
    // with a fresh touch.
    LiftAt(IconPoint());
    Pump(10);
    view->CallBackGameEnterForeGround();
    Hold(1.5f);
    EXPECT_TRUE(gcloud_voice::IsVoiceFileID(Request<GameUserSoundReq>().szFileID));
}

TEST_F(VoiceTest, WithoutAVoiceEngineTheOverlayShowsButNothingIsSent) {
    // Has to come after SetUp, which sets the flag, and before the table is built, which is when
    // the layer would get its engine.
    gcloud_voice::SetVoiceLibraryLoaded(false);
    ASSERT_NO_FATAL_FAILURE(SeatRoomCardTable());
    EXPECT_EQ(Voice()->m_pVoiceEngine, nullptr);
    EXPECT_NE(Voice()->m_pTalkIcon, nullptr);
    Press();
    EXPECT_NE(Voice()->m_pRecordPanel, nullptr);
    // 16 s runs past the 14.5 s automatic send, so the check below covers both that path and the
    // release.
    engine::stepSeconds(16);
    LiftAt(IconPoint());
    Pump(10);
    EXPECT_TRUE(NoRequest());
    EXPECT_EQ(Voice()->m_pRecordPanel, nullptr);
    // A voice notice fetches nothing either.
    GameUserSoundNotice notice;
    notice.cSeatNum = 0;
    std::snprintf(notice.szFileID, sizeof notice.szFileID, "gcv0123456789abcdef");
    ASSERT_TRUE(ddz.Send(notice));
    Settle();
    EXPECT_FALSE(engine::FileUtils::getInstance()->isFileExist(Writable("voice_date_0.mp3")));
}

}  // namespace
