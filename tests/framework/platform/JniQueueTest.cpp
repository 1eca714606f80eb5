// The JNI natives, the record queue and the per-frame pump: records pushed from Java threads
// reach the registered listeners on the engine thread, one record per frame.
#include "framework/platform/OsApiAndroid.h"

#include "JvmPlatformTest.h"
#include "framework/store/ZorvLocalData.h"
#include "platform/Jni.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <functional>
#include <memory>
#include <string>
#include <thread>
#include <vector>

namespace {

using namespace platformtest;
using Lines = std::vector<std::string>;

const char kApi[] = "com/vendrasol/common/AndroidApi";

// Gives each test the service and a recorder registered as its listener. A test pushes records
// through native(), steps engine frames, then compares what the recorder took; nothing is pumped
// until the test itself calls StartCocosScheduler.
class JniQueueTest : public JvmPlatformTest {
protected:
    void SetUp() override {
        JvmPlatformTest::SetUp();
        // shareOsApi returns the base type; the cast gives null if the shared object is of another
        // class, and the check below then ends the setup before the recorder uses it.
        service = dynamic_cast<OsApiAndroid*>(OsApiBase::shareOsApi());
        ASSERT_NE(service, nullptr);
        recorder.listenTo(service);
    }
    // Calls a native of AndroidApi through the VM, as the host does.
    template <typename... Args>
    void native(const char* name, const char* signature, Args... args) {
        jvmtest::LocalFrame frame(env);
        // A failed ASSERT returns from this helper alone, so the calling test goes on and reports
        // its own failures as well.
        ASSERT_TRUE(jvmtest::callStaticVoid(env, kApi, name, signature, args...)) << name;
    }
    OsApiAndroid* service = nullptr;
    ListenerRecorder recorder;
};

// Runs each native through the same path: the push leaves one record in the queue, the listener
// hears nothing yet, and one engine frame delivers it. The arguments mostly differ within a call,
// so a swapped pair shows in the recorded text.
TEST_F(JniQueueTest, EveryKindIsDeliveredWithItsPayload) {
    struct Case {
        const char* native;
        std::function<void()> push;
        // Stays empty for a kind that is consumed without a listener call, as with
        // nativeCallBackMMBCheck.
        Lines delivered;
    };
    const char* const I = "(I)V";
    // The lambdas hold references to this test's locals, so they must run before it returns. The
    // recorder writes numbers in decimal, which is why 0x21 is expected as 33.
    const std::vector<Case> cases = {
        {"nativeWebViewClose", [&] { native("nativeWebViewClose", "()V"); }, {"CallbackCloseWebView(7)"}},
        {"nativeSendShareLogByPlatformType",
         [&] { native("nativeSendShareLogByPlatformType", "(IILjava/lang/String;)V", 2, 1, str("share_tag")); },
         {"SendShareLogReq(2,1,share_tag)"}},
        {"nativeCallBackImageTake", [&] { native("nativeCallBackImageTake", I, 3); }, {"CallBackImageTake(3)"}},
        {"nativeCallBackKeyboardChanged", [&] { native("nativeCallBackKeyboardChanged", "(II)V", 0, 560); },
         {"CallBackKeyboardHeightChanged(0,560)"}},
        {"nativeCallBackWebViewReturnParam",
         [&] { native("nativeCallBackWebViewReturnParam", "(Ljava/lang/String;)V", str("roomid=12345")); },
         {"CallbackWebReturnParam(roomid=12345)"}},
        {"nativeCallBackKeyDown", [&] { native("nativeCallBackKeyDown", "(II)V", 4, 1); }, {"CallBackKeyDown(4,1)"}},
        {"nativeCallBackVacResult",
         [&] {
             native("nativeCallBackVacResult", "(ILjava/lang/String;Ljava/lang/String;I)V", -2, str("order 88"),
                    str("cancelled"), 7);
         },
         {"CallbackVacRt(-2,order 88,cancelled,7)"}},
        {"nativeCallBackMMBCheck", [&] { native("nativeCallBackMMBCheck", I, 1); }, {}},
        {"nativeCallBackHttpsRes",
         [&] { native("nativeCallBackHttpsRes", "(IILjava/lang/String;)V", 200, 0x21, str("{\"rt\":0}")); },
         {"CallBackHttpsRes(200,33,{\"rt\":0})"}},
        {"nativeCallBackInstallPackage",
         [&] { native("nativeCallBackInstallPackage", "(Ljava/lang/String;II)V", str("com.game"), 5, 6); },
         {"CallBackListenInstallGame(com.game,5,6)"}},
        {"nativeCallBackImeActionDone", [&] { native("nativeCallBackImeActionDone", I, 6); },
         {"CallbackKeyboardDoneAction(6)"}},
        {"nativeCallBackWXAuthReult",
         [&] { native("nativeCallBackWXAuthReult", "(ILjava/lang/String;)V", 0, str("auth-code")); },
         {"CallBackWeXinAuthRt(0,auth-code)"}},
        {"nativeCallBackQQAuthReult",
         [&] {
             native("nativeCallBackQQAuthReult", "(ILjava/lang/String;Ljava/lang/String;Ljava/lang/String;)V", 1,
                    str("a"), str("b"), str("c"));
         },
         {"CallbackQQAuthRt(1,a,b,c)"}},
        {"nativeCallBackGPS", [&] { native("nativeCallBackGPS", "(ILjava/lang/String;)V", 0, str("31.2,121.4")); },
         {"CallBackGPSResult(0,31.2,121.4)"}},
    };
    service->OpenWebView("http://kf", static_cast<WebEffectType>(7), "t", "1");
    jvmtest::takeCalls();
    service->StartCocosScheduler();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.native);
        c.push();
        // A count of exactly one also shows that the record of the round before is gone.
        EXPECT_EQ(OsApiAndroid::JniMsgCount(), 1u);
        EXPECT_TRUE(recorder.take().empty()) << "nothing is delivered on the host's call";
        engine::stepFrames(1);
        EXPECT_EQ(recorder.take(), c.delivered);
        EXPECT_EQ(OsApiAndroid::JniMsgCount(), 0u) << "every record is consumed, a dropped one too";
    }
}

// These three kinds end in the service's own state or in the local store, so the test looks there
// and not at the recorder.
TEST_F(JniQueueTest, LaunchIntentAndLoginRecordsReachTheService) {
    service->StartCocosScheduler();
    native("nativeSendUserData", "(Ljava/lang/String;)V", str("1"));
    engine::stepFrames(1);
    EXPECT_EQ(service->m_strUserData, "1");

    native("nativeCallBackIntentMsg", "(Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;)V", str("u1"),
           str("p1"), str("hello"));
    engine::stepFrames(1);
    // Ends the test on null, because the next lines read through the pointer.
    ASSERT_NE(service->m_pIntentMsg, nullptr);
    EXPECT_STREQ(service->m_pIntentMsg->szUserName, "u1");
    EXPECT_STREQ(service->m_pIntentMsg->szPassword, "p1");
    EXPECT_STREQ(service->m_pIntentMsg->szMsg, "hello");

    LogCapture log;
    native("nativeSendSetUserNameAndPwdReq", "(Ljava/lang/String;Ljava/lang/String;)V", str("player"),
           str("Pa55word"));
    engine::stepFrames(1);
    ZorvLocalData* store = ZorvLocalData::sharedLocalData();
    EXPECT_EQ(store->getStringForKey("key_str_username", ""), "player");
    std::string sealed = store->getStringForKey("key_str_pwd", "");
    // Checks the stored length alone, 2 * 24 = 48 characters, and not the content. A change to how
    // the password is sealed that alters its length has to be matched here.
    EXPECT_EQ(sealed.size(), 2u * (8 + 16));
    // Covers the native's lines as well as the pump's, since the capture starts before the push.
    // The user name must stay out of the log just like the password.
    for (const std::string& line : log.lines()) {
        EXPECT_EQ(line.find("Pa55word"), std::string::npos) << line;
        EXPECT_EQ(line.find("player"), std::string::npos) << line;
    }
}

// Each text longer than its field keeps one character less than the field's size, which leaves
// room for the terminator: 2000 characters become 1023, 500 become 127 and 100 become 63.
TEST_F(JniQueueTest, TextsAreCutToTheirFieldsAndNullGivesEmpty) {
    std::string tag(2000, 't'), param(500, 'p'), package(100, 'k'), code(300, 'c'), user(40, 'u');
    service->StartCocosScheduler();
    native("nativeSendShareLogByPlatformType", "(IILjava/lang/String;)V", 1, 0, str(tag.c_str()));
    native("nativeCallBackWebViewReturnParam", "(Ljava/lang/String;)V", str(param.c_str()));
    native("nativeCallBackInstallPackage", "(Ljava/lang/String;II)V", str(package.c_str()), 0, 0);
    native("nativeCallBackWXAuthReult", "(ILjava/lang/String;)V", 0, str(code.c_str()));
    native("nativeCallBackGPS", "(ILjava/lang/String;)V", 3, static_cast<jstring>(nullptr));
    native("nativeCallBackGPS", "(ILjava/lang/String;)V", 4, str(""));
    native("nativeCallBackVacResult", "(ILjava/lang/String;Ljava/lang/String;I)V", 0, static_cast<jstring>(nullptr),
           str(tag.c_str()), 0);
    native("nativeSendSetUserNameAndPwdReq", "(Ljava/lang/String;Ljava/lang/String;)V", str(user.c_str()), str("p"));
    // Eight records need eight frames. The recorder shows seven lines, as the login record goes to
    // the local store.
    engine::stepFrames(8);
    EXPECT_EQ(recorder.take(),
              (Lines{"SendShareLogReq(1,0," + std::string(1023, 't') + ")",
                     "CallbackWebReturnParam(" + std::string(127, 'p') + ")",
                     "CallBackListenInstallGame(" + std::string(63, 'k') + ",0,0)",
                     "CallBackWeXinAuthRt(0," + std::string(127, 'c') + ")", "CallBackGPSResult(3,)",
                     "CallBackGPSResult(4,)", "CallbackVacRt(0,," + std::string(1023, 't') + ",0)"}));
    // The login name keeps 31 of its 40 characters, while the user name of a launch record, tested
    // below, keeps 15.
    EXPECT_EQ(ZorvLocalData::sharedLocalData()->getStringForKey("key_str_username", ""), std::string(31, 'u'));
}

// Launch texts have limits of their own: of 50 characters the user name keeps 15 and the password
// 31, and of 1500 the message keeps 1023. Whoever changes a record field must change the number
// here too.
TEST_F(JniQueueTest, UserAndLaunchTextsAreCutToTheirRecordFields) {
    std::string launch(1500, 'A');
    service->StartCocosScheduler();
    native("nativeSendUserData", "(Ljava/lang/String;)V", str(launch.c_str()));
    native("nativeCallBackIntentMsg", "(Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;)V",
           str(std::string(50, 'u').c_str()), str(std::string(50, 'p').c_str()), str(std::string(1500, 'm').c_str()));
    engine::stepFrames(2);
    EXPECT_EQ(service->m_strUserData, std::string(1023, 'A'));
    ASSERT_NE(service->m_pIntentMsg, nullptr);
    EXPECT_EQ(std::string(service->m_pIntentMsg->szUserName), std::string(15, 'u'));
    EXPECT_EQ(std::string(service->m_pIntentMsg->szPassword), std::string(31, 'p')) << "the record holds 31";
    EXPECT_EQ(std::string(service->m_pIntentMsg->szMsg), std::string(1023, 'm'));
}

TEST_F(JniQueueTest, TwoRecordsOfOneFrameArriveInTwoFramesOldestFirst) {
    service->StartCocosScheduler();
    native("nativeCallBackGPS", "(ILjava/lang/String;)V", 0, str("first"));
    native("nativeCallBackGPS", "(ILjava/lang/String;)V", 0, str("second"));
    engine::stepFrames(1);
    EXPECT_EQ(recorder.take(), Lines{"CallBackGPSResult(0,first)"});
    engine::stepFrames(1);
    EXPECT_EQ(recorder.take(), Lines{"CallBackGPSResult(0,second)"});
    // A third frame with an empty queue must pass quietly and must not deliver the last record
    // again.
    engine::stepFrames(1);
    EXPECT_TRUE(recorder.take().empty());
}

// The queue does not depend on the pump. Two records survive three frames before the start, the
// first frame after it takes one, and the other is still queued once the service is destroyed.
TEST_F(JniQueueTest, RecordsWaitUntilThePumpStartsAndStopWithTheService) {
    native("nativeCallBackKeyDown", "(II)V", 1, 2);
    native("nativeCallBackKeyDown", "(II)V", 3, 4);
    engine::stepFrames(3);
    EXPECT_EQ(OsApiAndroid::JniMsgCount(), 2u);
    EXPECT_TRUE(recorder.take().empty());
    service->StartCocosScheduler();
    engine::stepFrames(1);
    EXPECT_EQ(recorder.take(), Lines{"CallBackKeyDown(1,2)"});

    OsApiBase::destroyOsApi();
    engine::stepFrames(2);
    // JniMsgCount is called on the class, so the queue can be read without a service object.
    EXPECT_EQ(OsApiAndroid::JniMsgCount(), 1u) << "the destroyed service no longer pumps";
}

// Six threads push 40 records each while no pump runs, then the engine thread takes them out. The
// order between threads is left open; what counts is that none of the 240 is lost and that those
// of one thread stay in order.
TEST_F(JniQueueTest, ConcurrentPushesFromJavaThreadsArriveOnePerFrameInOrder) {
    constexpr int kThreads = 6;
    constexpr int kEach = 40;
    std::atomic<int> ready{0};
    std::vector<std::thread> threads;
    for (int t = 0; t < kThreads; ++t) {
        // The thread number is captured by value because the loop changes it. The counter is
        // shared by reference and outlives the threads, as they are joined before the test ends.
        threads.emplace_back([t, &ready] {
            JNIEnv* own = platform::Jni::env();  // attaches this thread to the VM
            ASSERT_NE(own, nullptr);
            // Each thread counts itself in and then waits for the others, so the pushes overlap
            // and do not run one thread after another.
            ++ready;
            while (ready.load() < kThreads) std::this_thread::yield();
            for (int i = 0; i < kEach; ++i) {
                // A thread attached from native code does not return to Java, which would free its
                // local references, so each round opens its own frame for the string it makes.
                jvmtest::LocalFrame frame(own);
                std::string tag = "t" + std::to_string(t) + "-" + std::to_string(i);
                jvmtest::callStaticVoid(own, kApi, "nativeSendShareLogByPlatformType", "(IILjava/lang/String;)V", t,
                                        i, jvmtest::javaString(own, tag.c_str()));
            }
        });
    }
    // The count below is final just because no thread can push any more.
    for (std::thread& th : threads) th.join();
    ASSERT_EQ(OsApiAndroid::JniMsgCount(), static_cast<std::size_t>(kThreads * kEach));

    // Stands in for the recorder to keep the numbers as numbers. The tag is copied into a
    // std::string, so the checks do not depend on how long the pointer passed in stays valid.
    struct Counting : IGameShare {
        void SendShareLogReq(int platform, int result, const char* tag) override {
            seen.push_back({platform, result});
            tags.push_back(tag);
        }
        std::vector<std::pair<int, int>> seen;
        std::vector<std::string> tags;
    } counting;
    service->SetGameShareDeleget(&counting);
    service->StartCocosScheduler();
    // Holds for each thread the index its next record must have. After record 0 of thread 2 the
    // entry is 1, so record 2 arriving before record 1 would fail the comparison.
    std::vector<int> next(kThreads, 0);
    for (int frame = 0; frame < kThreads * kEach; ++frame) {
        engine::stepFrames(1);
        ASSERT_EQ(counting.seen.size(), static_cast<std::size_t>(frame + 1)) << "one record per frame";
        auto [t, i] = counting.seen.back();
        // The thread number is used as an index into next, so its range is checked first with
        // ASSERT, which stops the test.
        ASSERT_GE(t, 0);
        ASSERT_LT(t, kThreads);
        EXPECT_EQ(i, next[t]) << "each thread's records keep their order";
        // The tag repeats both numbers, so a record whose text came from another push would be
        // noticed.
        EXPECT_EQ(counting.tags.back(), "t" + std::to_string(t) + "-" + std::to_string(i));
        next[t] = i + 1;
    }
    EXPECT_EQ(OsApiAndroid::JniMsgCount(), 0u);
    // The listener is a local object, so the service must let go of it before the test returns.
    service->SetGameShareDeleget(nullptr);
}

TEST_F(JniQueueTest, HostRepliesFromItsOwnThreadsReachTheListener) {
    jvmtest::setAnswer("AndroidApi.SendHttpsReq", "{\"order\":\"A1\"}");
    service->StartCocosScheduler();
    for (int type = 1; type <= 3; ++type) service->SendHttpsReq("https://pay", type);
    // Makes sure all three replies are queued before the frames run; a later one would miss the
    // three frames and be absent from the result.
    jvmtest::joinHostThreads();
    engine::stepFrames(3);
    Lines got = recorder.take();
    // The replies come from separate threads and may be queued in any order, so they are sorted
    // before the comparison.
    std::sort(got.begin(), got.end());
    EXPECT_EQ(got, (Lines{"CallBackHttpsRes(200,1,{\"order\":\"A1\"})", "CallBackHttpsRes(200,2,{\"order\":\"A1\"})",
                          "CallBackHttpsRes(200,3,{\"order\":\"A1\"})"}));
}

// The listener changes both things the pump works with while the pump is calling it: the queue
// gets a new record and the listener pointer becomes null. A pump that held a non-recursive lock
// on the queue during the call would block here.
TEST_F(JniQueueTest, ListenerThatPushesOrUnregistersDoesNotBreakThePump) {
    struct Reentrant : ICallBackGPS {
        void CallBackGPSResult(int err, const char* text) override {
            seen.push_back(std::to_string(err) + ":" + text);
            // Just the first result triggers this, so the record pushed with 9 could not start
            // another push even if it were delivered.
            if (err == 0) {
                jvmtest::LocalFrame frame(env);
                jvmtest::callStaticVoid(env, kApi, "nativeCallBackGPS", "(ILjava/lang/String;)V", 9,
                                        jvmtest::javaString(env, "pushed by the listener"));
                service->m_pCallBackGPS = nullptr;  // and unregisters itself
            }
        }
        JNIEnv* env = nullptr;
        OsApiBase* service = nullptr;
        std::vector<std::string> seen;
    } reentrant;
    reentrant.env = env;
    reentrant.service = service;
    service->m_pCallBackGPS = &reentrant;
    service->StartCocosScheduler();
    native("nativeCallBackGPS", "(ILjava/lang/String;)V", 0, str("a"));
    native("nativeCallBackGPS", "(ILjava/lang/String;)V", 1, str("b"));
    engine::stepFrames(1);
    // Two records were queued, the frame took "a", and the listener added one: 2 - 1 + 1 = 2. The
    // next two frames use up "b" and the added record without calling anyone.
    EXPECT_EQ(OsApiAndroid::JniMsgCount(), 2u);
    engine::stepFrames(2);
    EXPECT_EQ(reentrant.seen, Lines{"0:a"}) << "after unregistering, results are dropped";
    EXPECT_EQ(OsApiAndroid::JniMsgCount(), 0u);
}

// Long texts are logged as their first four characters and their length, such as "prep...(36
// bytes)"; of the two characters of "ok" one is shown. The message type appears in hex, 0x1f as
// 1f.
TEST_F(JniQueueTest, SecretsAreNotLoggedInFull) {
    const char* info = "prepay_id=wx2017abcdef;sign=9A0B8C7D";
    const char* answer = "{\"token\":\"T-77-secret\"}";
    LogCapture log;
    native("nativeCallBackVacResult", "(ILjava/lang/String;Ljava/lang/String;I)V", 0, str(info), str("ok"), 0);
    native("nativeCallBackHttpsRes", "(IILjava/lang/String;)V", 200, 0x1f, str(answer));
    native("nativeCallBackWXAuthReult", "(ILjava/lang/String;)V", 0, str("wx-auth-code-1"));
    native("nativeSendUserData", "(Ljava/lang/String;)V", str("0123ABCD"));
    service->StartCocosScheduler();
    // One frame for each of the four records, so the lines written at delivery are searched as
    // well as those of the natives.
    engine::stepFrames(4);
    EXPECT_TRUE(log.contains("nativeCallBackVacResult:iResult[0],info[prep...(36 bytes)],failReason[o...(2 bytes)]"));
    EXPECT_TRUE(log.contains("nativeCallBackHttpsRes:iHttpsMsgType[1f],iRespCode[200],strResMsg[{\"to...(23 bytes)]"));
    // The fragments searched for reach past the short start that may be logged, so a hit means
    // that more of the text got out.
    for (const std::string& line : log.lines()) {
        EXPECT_EQ(line.find("wx2017"), std::string::npos) << line;
        EXPECT_EQ(line.find("T-77"), std::string::npos) << line;
        EXPECT_EQ(line.find("wx-auth"), std::string::npos) << line;
        EXPECT_EQ(line.find("0123ABCD"), std::string::npos) << line;
    }
}

// Collects two kinds of lines: those written as a native is called, and those that name the record
// kind, such as JNI_WebViewClose, written as the pump handles it.
TEST_F(JniQueueTest, NativesAndPumpWriteTheirLogLines) {
    LogCapture log;
    service->StartCocosScheduler();
    native("nativeWebViewClose", "()V");
    native("nativeSendShareLogByPlatformType", "(IILjava/lang/String;)V", 2, 1, str("tag9"));
    native("nativeSendShareLogByPlatformType", "(IILjava/lang/String;)V", 2, 1, str(""));
    native("nativeCallBackWebViewReturnParam", "(Ljava/lang/String;)V", str("x=1"));
    native("nativeCallBackInstallPackage", "(Ljava/lang/String;II)V", str("com.g"), 8, 9);
    native("nativeCallBackImeActionDone", "(I)V", 6);
    native("nativeCallBackKeyboardChanged", "(II)V", 10, 20);
    native("nativeCallBackMMBCheck", "(I)V", 1);
    native("nativeCallBackGPS", "(ILjava/lang/String;)V", 2, str("1,2"));
    // Nine natives were called, so nine frames empty the queue and the last pump line is written
    // before the search.
    engine::stepFrames(9);
    const char* const expected[] = {
        "----nativeWebViewClose()------",
        "----nativeSendShareLogByPlatformType------ szTransParam[tag9]",
        "nativeCallBackWebViewReturnParam:cParam[x=1]",
        "nativeCallBackInstallPackage[com.g]",
        "nativeCallBackImeActionDone[6]",
        "CallBackKeyboardChanged:iLastHeight[10],iNewHeight[20]",
        "nativeCallBackMMBCheck:iResult[1]",
        "nativeCallBackGPS[2][1,2]",
        "OsApiAndroid::OnCocosSchedulerTimer  JNI_WebViewClose",
        "OsApiAndroid::OnCocosSchedulerTimer  JNI_SendShareLogByPlatformType  2 1 tag9",
        "OsApiAndroid::OnCocosSchedulerTimer  JNI_CallBackWebReturnParam  x=1",
        "JNI_ListenInstallGame:[com.g][8]",
        "JNI_ListenKeyboardAction:[6]",
    };
    for (const char* line : expected) EXPECT_TRUE(log.contains(line)) << line;
    int transParams = 0;
    // Adds one for each line that holds the word. The share native ran twice, with "tag9" and with
    // an empty tag, so a total of 1 means that the empty one wrote no such line.
    for (const std::string& line : log.lines()) transParams += line.find("szTransParam") != std::string::npos;
    EXPECT_EQ(transParams, 1) << "an empty tag is not logged";
}

}  // namespace
