// The desktop voice-message service: what the table games rely on (answers at once,
// completions only from Poll, on the engine clock) and what it refuses (file ids of other
// forms, paths outside the writable folder, operations before Init).
#include "engine/Clock.h"
#include "engine/FileUtils.h"
#include "engine/media/MediaTestSupport.h"
#include "platform/GCloudVoice.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using namespace gcloud_voice;

// Every report, as a line.
class Recorder : public IGCloudVoiceNotify {
public:
    // These overrides keep the numeric result code in the line, so the tests compare plain
    // numbers: a joined text such as "upload 11 <path>" checks the callback, the code and the path
    // in one comparison.
    void OnJoinRoom(int code, const char* room, int) override { Add("join", code, room); }
    void OnQuitRoom(int code, const char* room) override { Add("quit", code, room); }
    // The id is kept out of the line because the engine makes it up and a test cannot know it
    // beforehand. It goes to lastId instead, where it stays until the next upload report; Take
    // does not clear it.
    void OnUploadFile(int code, const char* path, const char* id) override {
        Add("upload", code, path);
        lastId = id;
    }
    void OnDownloadFile(int code, const char* path, const char* id) override { Add("download", code, path + std::string(" ") + id); }
    void OnPlayRecordedFile(int code, const char* path) override { Add("play", code, path); }
    void OnApplyMessageKey(int code) override { Add("key", code, ""); }

    // The code and both spaces are added even when the text is empty, so a key report ends in a
    // space: code 4 gives "key 4 ".
    void Add(const char* what, int code, const std::string& text) { lines.push_back(what + (" " + std::to_string(code)) + " " + text); }
    // Swapping leaves lines empty, so each comparison covers only the reports since the previous
    // Take, and a later check for emptiness means that nothing new came.
    std::vector<std::string> Take() {
        std::vector<std::string> out;
        out.swap(lines);
        return out;
    }
    std::vector<std::string> lines;
    std::string lastId;
};

class GCloudVoiceTest : public ::testing::Test {
protected:
    // The stepped clock and the scratch folder go in before the engine is fetched, so recordings
    // are timed by this clock and land in this folder. Destroying FileUtils first drops settings
    // left by an earlier test. The first test expects an engine without app info or Init, so no
    // engine state may carry over from one test to the next.
    void SetUp() override {
        engine::setClock(&clock);
        engine::FileUtils::destroyInstance();
        engine::FileUtils::getInstance()->setWritablePath(dir.path());
        SetVoiceLibraryLoaded(true);
        engineP = GetVoiceEngine();
        ASSERT_NE(engineP, nullptr);
    }
    void TearDown() override {
        // A test may end while the library is switched off, so it is switched on again here for
        // whatever runs next. The clock is a member of the fixture and dies with it; resetting the
        // global pointer keeps it from dangling.
        SetVoiceLibraryLoaded(true);
        engine::FileUtils::destroyInstance();
        engine::setClock(nullptr);
    }
    // The start every table makes: app info, init, notify, messages mode.
    void Start() {
        // A failed ASSERT leaves only this helper, not the test that called it. That is why
        // callers wrap Start and Record in ASSERT_NO_FATAL_FAILURE.
        ASSERT_EQ(engineP->SetAppInfo("game-id", "app-key", "open-id"), VOICE_OK);
        ASSERT_EQ(engineP->Init(), VOICE_OK);
        ASSERT_EQ(engineP->SetNotify(&notify), VOICE_OK);
        ASSERT_EQ(engineP->SetMode(VOICE_MODE_MESSAGES), VOICE_OK);
    }
    // No separator is added, so the name is joined directly to the folder path. The name is not
    // normalised either, which lets a test pass "../outside.mp3" through unchanged.
    std::string Path(const std::string& name) const { return dir.path() + name; }
    // A recording of `ms` at `name`.
    void Record(const std::string& name, int ms) {
        // The length comes from stepping the clock and not from waiting: advancing by 2500 between
        // start and stop makes a recording of 2500 ms at once.
        ASSERT_EQ(engineP->StartRecording(Path(name).c_str()), VOICE_OK);
        clock.advanceMs(ms);
        ASSERT_EQ(engineP->StopRecording(), VOICE_OK);
    }

    engine::SteppedClock clock;
    mediatest::ScratchDir dir;
    IGCloudVoiceEngine* engineP = nullptr;
    Recorder notify;
};

TEST_F(GCloudVoiceTest, InitNeedsAGameIdAndKeyAndEveryOtherOperationNeedsInit) {
    EXPECT_EQ(engineP->StartRecording(Path("a.mp3").c_str()), VOICE_ERR_NEED_INIT);
    EXPECT_EQ(engineP->Poll(), VOICE_ERR_NEED_INIT);
    EXPECT_EQ(engineP->Pause(), 4105) << "the value a pause or resume answers when Init must run again";
    EXPECT_EQ(engineP->Init(), VOICE_ERR_NO_APP_INFO);
    // SetAppInfo accepts an empty key without complaint; it is Init that refuses it. The open id
    // differs: Init succeeds further down with that one empty.
    EXPECT_EQ(engineP->SetAppInfo("game-id", "", "open-id"), VOICE_OK);
    EXPECT_EQ(engineP->Init(), VOICE_ERR_NO_APP_INFO);
    EXPECT_EQ(engineP->SetAppInfo("game-id", "app-key", ""), VOICE_OK);
    EXPECT_EQ(engineP->Init(), VOICE_OK);
    EXPECT_EQ(engineP->Resume(), VOICE_OK);
}

TEST_F(GCloudVoiceTest, ARecordingIsUploadedUnderANewIdAndDownloadedAndPlayedOnTheEngineClock) {
    ASSERT_NO_FATAL_FAILURE(Start());
    ASSERT_EQ(engineP->SetMaxMessageLength(15000), VOICE_OK);
    ASSERT_EQ(engineP->ApplyMessageKey(6000), VOICE_OK);
    ASSERT_NO_FATAL_FAILURE(Record("voice_date.mp3", 2500));
    EXPECT_EQ(RecordingLengthMs(Path("voice_date.mp3").c_str()), 2500);
    ASSERT_EQ(engineP->UploadRecordedFile(Path("voice_date.mp3").c_str(), 6000), VOICE_OK);
    EXPECT_TRUE(notify.lines.empty()) << "nothing is reported outside Poll";
    // The clock has not moved since the upload, so completion needs a Poll but no elapsed time.
    // One Poll delivers both waiting reports, in the order of the requests: the key first, then
    // the upload.
    ASSERT_EQ(engineP->Poll(), VOICE_OK);
    EXPECT_EQ(notify.Take(), (std::vector<std::string>{"key 4 ", "upload 11 " + Path("voice_date.mp3")}));
    const std::string id = notify.lastId;
    EXPECT_TRUE(IsVoiceFileID(id.c_str())) << id;

    ASSERT_EQ(engineP->DownloadRecordedFile(id.c_str(), Path("voice_date_3.mp3").c_str(), 15000), VOICE_OK);
    engineP->Poll();
    EXPECT_EQ(notify.Take(), std::vector<std::string>{"download 13 " + Path("voice_date_3.mp3") + " " + id});
    ASSERT_EQ(engineP->PlayRecordedFile(Path("voice_date_3.mp3").c_str()), VOICE_OK);
    // Playback lasts as long as the recording did, which also shows that the download kept the
    // length. At 2499 ms of 2500 a Poll reports nothing; one more millisecond completes it.
    clock.advanceMs(2499);
    engineP->Poll();
    EXPECT_TRUE(notify.lines.empty());
    clock.advanceMs(1);
    engineP->Poll();
    EXPECT_EQ(notify.Take(), std::vector<std::string>{"play 21 " + Path("voice_date_3.mp3")});

    // A second upload gets an id of its own; an id of the right form that was never made
    // completes as a failed download.
    ASSERT_EQ(engineP->UploadRecordedFile(Path("voice_date.mp3").c_str(), 6000), VOICE_OK);
    engineP->Poll();
    EXPECT_NE(notify.lastId, id);
    // Empties the recorder of the second upload's line, which would otherwise stand before the
    // download line compared below.
    notify.Take();
    // The call itself answers VOICE_OK because the id has the right form. That nothing is stored
    // under it shows only in the report, as code 14 where a successful download has 13.
    ASSERT_EQ(engineP->DownloadRecordedFile("gcv0000000000000000", Path("voice_date_0.mp3").c_str(), 15000), VOICE_OK);
    engineP->Poll();
    EXPECT_EQ(notify.Take(), std::vector<std::string>{"download 14 " + Path("voice_date_0.mp3") + " gcv0000000000000000"});
}

TEST_F(GCloudVoiceTest, ARecordingIsCutToTheMaximumLengthAndAStopWithoutAStartFails) {
    ASSERT_NO_FATAL_FAILURE(Start());
    EXPECT_EQ(engineP->SetMaxMessageLength(999), VOICE_ERR_PARAM_INVALID);
    ASSERT_EQ(engineP->SetMaxMessageLength(15000), VOICE_OK);
    EXPECT_EQ(engineP->StopRecording(), VOICE_ERR_NOT_RECORDING);
    ASSERT_EQ(engineP->StartRecording(Path("voice_date.mp3").c_str()), VOICE_OK);
    // The refused second start must leave the first recording running: the stop below still
    // succeeds and finds its file.
    EXPECT_EQ(engineP->StartRecording(Path("voice_date.mp3").c_str()), VOICE_ERR_RECORDING);
    // Steps 5000 ms past the limit of 15000. Reaching the limit does not end the recording by
    // itself, since StopRecording still answers VOICE_OK; the stored length is what gets cut.
    clock.advanceMs(20000);
    ASSERT_EQ(engineP->StopRecording(), VOICE_OK);
    EXPECT_EQ(RecordingLengthMs(Path("voice_date.mp3").c_str()), 15000);
    // A pause drops a running recording: nothing is written.
    ASSERT_EQ(engineP->StartRecording(Path("paused.mp3").c_str()), VOICE_OK);
    ASSERT_EQ(engineP->Pause(), VOICE_OK);
    EXPECT_EQ(engineP->StopRecording(), VOICE_ERR_NOT_RECORDING);
    EXPECT_FALSE(engine::FileUtils::getInstance()->isFileExist(Path("paused.mp3")));
}

// File ids from the table server and paths are outside input: an id is only ever looked up
// in the store, never used as a path, and nothing is written outside the writable folder.
TEST_F(GCloudVoiceTest, FileIdsOfOtherFormsAndPathsOutsideTheWritableFolderAreRefused) {
    ASSERT_NO_FATAL_FAILURE(Start());
    ASSERT_NO_FATAL_FAILURE(Record("voice_date.mp3", 1500));
    // A path that is acceptable by itself, so the refusals in the loop can only come from the id.
    const std::string target = Path("voice_date_1.mp3");
    // Each entry breaks the form in one way: empty, a relative or absolute path, too few or too
    // many digits, a letter G among the digits, an upper-case prefix, a slash in a digit's place.
    // A null id is checked apart because it has its own error code.
    for (const char* id : {"", "../voice_date.mp3", "/etc/passwd", "gcv00000000000000", "gcv00000000000000000",
                           "gcv000000000000000G", "GCV0000000000000000", "gcv/000000000000000"}) {
        SCOPED_TRACE(id);
        EXPECT_EQ(engineP->DownloadRecordedFile(id, target.c_str(), 15000), VOICE_ERR_PARAM_INVALID);
    }
    EXPECT_EQ(engineP->DownloadRecordedFile(nullptr, target.c_str(), 15000), VOICE_ERR_PARAM_NULL);
    // The third path goes down into "a" and then up twice, so it ends above the folder although it
    // begins inside it. The last one is the folder itself, which names no file.
    for (const std::string& path : {std::string("/tmp/gcloud_voice_outside.mp3"), Path("../outside.mp3"),
                                    Path("a/../../outside.mp3"), dir.path()}) {
        SCOPED_TRACE(path);
        EXPECT_EQ(engineP->StartRecording(path.c_str()), VOICE_ERR_PATH_ACCESS);
        // The id is well formed here, so the path alone causes the refusal.
        EXPECT_EQ(engineP->DownloadRecordedFile("gcv0000000000000000", path.c_str(), 15000), VOICE_ERR_PATH_ACCESS);
    }
    // What is not a recording is neither uploaded nor played.
    mediatest::writeFile(Path("not_voice.mp3"), "ID3 some other sound");
    // The file exists and has an .mp3 name, so neither is enough to pass as a recording. These
    // errors are returned by the call itself, and the Poll below confirms that no report follows
    // as well.
    EXPECT_EQ(engineP->UploadRecordedFile(Path("not_voice.mp3").c_str(), 6000), VOICE_ERR_FILE);
    EXPECT_EQ(engineP->PlayRecordedFile(Path("not_voice.mp3").c_str()), VOICE_ERR_FILE);
    EXPECT_EQ(engineP->PlayRecordedFile(Path("missing.mp3").c_str()), VOICE_ERR_FILE);
    engineP->Poll();
    EXPECT_TRUE(notify.lines.empty());
}

TEST_F(GCloudVoiceTest, ReportsGoOnlyToTheNotifySetAndRoomsNeedTheRealTimeMode) {
    ASSERT_NO_FATAL_FAILURE(Start());
    // Start has chosen the messages mode, so joining is refused for the mode. Quitting and opening
    // the speaker fail for want of a room instead.
    EXPECT_EQ(engineP->JoinRoom("room1", VOICE_ROLE_SPEAKER, 5000), VOICE_ERR_MODE);
    EXPECT_EQ(engineP->QuitRoom("", 10000), VOICE_ERR_NOT_IN_ROOM);
    EXPECT_EQ(engineP->OpenSpeaker(), VOICE_ERR_NOT_IN_ROOM);
    ASSERT_EQ(engineP->SetMode(VOICE_MODE_REALTIME), VOICE_OK);
    ASSERT_EQ(engineP->JoinRoom("room1", VOICE_ROLE_SPEAKER, 5000), VOICE_OK);
    engineP->SetNotify(nullptr);
    // This Poll uses up the join report while nobody is set to receive it. Were it kept for later,
    // the last comparison would find a join line before the quit line.
    engineP->Poll();
    EXPECT_TRUE(notify.lines.empty()) << "a report without a notify is dropped";
    engineP->SetNotify(&notify);
    // Losing the report does not undo the join: the room is still open for the speaker and can be
    // quit.
    EXPECT_EQ(engineP->OpenSpeaker(), VOICE_OK);
    ASSERT_EQ(engineP->QuitRoom("room1", 10000), VOICE_OK);
    engineP->Poll();
    EXPECT_EQ(notify.Take(), std::vector<std::string>{"quit 3 room1"});
}

TEST_F(GCloudVoiceTest, WithoutTheLibraryThereIsNoEngineAndLoadingItAgainStartsAFreshOne) {
    ASSERT_NO_FATAL_FAILURE(Start());
    SetVoiceLibraryLoaded(false);
    EXPECT_EQ(GetVoiceEngine(), nullptr);
    SetVoiceLibraryLoaded(true);
    ASSERT_NE(GetVoiceEngine(), nullptr);
    // The engine is fetched again and not reached through engineP, which was obtained before the
    // unload. Needing Init shows that nothing of the earlier Start survived.
    EXPECT_EQ(GetVoiceEngine()->Poll(), VOICE_ERR_NEED_INIT);
}

}  // namespace
