// ZorvWebClient against the scripted web server: the signed body, blocking requests, the
// hex-mode fallback, and asynchronous answers delivered on the engine thread to live layers only.
#include "framework/net/ZorvWebClient.h"

#include "engine/Director.h"
#include "engine/Scheduler.h"
#include "engine/testing/FrameStepper.h"
#include "framework/store/BaseGlobal.h"
#include "framework/ui/ZorvGameLayer.h"
#include "HttpTestEnv.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstring>
#include <functional>
#include <random>
#include <thread>

namespace {

using httptest::CommonHead;
using httptest::HttpTest;
using httptest::LogCapture;
using Answer = ScriptedWebServer::Answer;

// Drives the shared web client from both sides: the scripted server shows what was sent, and the
// caller's buffer or a recording layer shows what came back. Blocking calls return their result
// directly. Asynchronous ones are worked off outside the engine thread, and their answers reach
// the layers while the test steps engine frames, so nothing is delivered until a test pumps. Each
// layer writes into a journal owned by the fixture, which can be inspected after the layer is
// gone. Server answers are consumed in the order they were pushed.
const char kSign[] = "TestSignString16";  // the shipped test signing string

// What layers were told, kept outside them so that it outlives destroyed layers.
struct Delivery {
    int layerId;
    std::string data;
    int length;
    std::string url;
    int msgType;
    int result;
    bool onEngineThread;
    // Frame number at delivery; differing numbers prove that two answers did not arrive in the
    // same tick.
    unsigned frame;
};

// Stands in for a game layer and turns every callback into a journal entry. The journal is
// borrowed and must outlive the layer.
class RecordingLayer : public ZorvGameLayer {
public:
    RecordingLayer(std::vector<Delivery>* journal, int id) : m_pJournal(journal), m_iId(id) {}
    void CallBackAsyncHttpRes(char* data, int length, char* url, int msgType, int result) override {
        // Data and URL are copied into strings, so an entry does not depend on the callback's
        // buffers. The explicit length keeps zero bytes in the data.
        m_pJournal->push_back({m_iId, std::string(data, static_cast<size_t>(length)), length, url, msgType, result,
                               std::this_thread::get_id() == s_engineThread,
                               engine::Director::instance().getTotalFrames()});
    }
    // Set by the fixture's SetUp to the thread that steps the frames; callbacks compare their own
    // thread with it.
    static std::thread::id s_engineThread;

private:
    std::vector<Delivery>* m_pJournal;
    int m_iId;
};
std::thread::id RecordingLayer::s_engineThread;

// Builds a record whose first four bytes hold the integer lowest byte first, whatever the host's
// byte order: 0x00150007 becomes 07 00 15 00, followed by the rest.
std::string Record(uint32_t firstInt, const std::string& rest) {
    std::string record(4, '\0');
    for (int i = 0; i < 4; ++i) record[static_cast<size_t>(i)] = static_cast<char>(firstInt >> (8 * i));
    return record + rest;
}

class WebClient : public HttpTest {
protected:
    void SetUp() override {
        HttpTest::SetUp();
        RecordingLayer::s_engineThread = std::this_thread::get_id();
        web = ZorvWebClient::shareWebClient();
        web->iGameID = 21;
    }
    // The client instance is shared between tests, so the game id and the timeout are put back
    // here; otherwise the next test would inherit them.
    void TearDown() override {
        web->iGameID = 0;
        web->m_iBlockTimeOut = 6;
        engine::resetEngine();
        HttpTest::TearDown();
    }
    // The length selects the form of the body: a positive one sends a signed record, 0 sends none,
    // -1 sends plain text and QUERY_FORM appends the text to the URL. Code, answer and length are
    // kept for the test to check.
    int Block(const std::string& url, const std::string& body, int bodyLen, int capacity) {
        std::vector<char> urlText = Text(url), bodyText = Text(body);
        // Eight bytes beyond the stated capacity are filled with '#', so a write past the limit
        // becomes visible.
        buffer.assign(static_cast<size_t>(capacity) + 8, '#');
        int length = -1;
        int code = web->BlockGetWebsiteContent(urlText.data(), buffer.data(), length, bodyText.data(), bodyLen,
                                               capacity);
        answer.assign(buffer.data(), static_cast<size_t>(length > 0 ? length : 0));
        outLen = length;
        return code;
    }
    // The text buffers end with this call while the request runs later, so the client has to take
    // what it needs before returning.
    void Async(const std::string& url, ZorvGameLayer* layer, int msgType, const std::string& body, int bodyLen) {
        std::vector<char> urlText = Text(url), bodyText = Text(body);
        web->AsyncGetWebsiteContent(urlText.data(), layer, msgType, bodyText.data(), bodyLen);
    }
    // Runs engine frames until `done` holds (real-time guard of a few seconds).
    bool PumpUntil(const std::function<bool()>& done) {
        // Real time, not the virtual clock, because the worker thread needs actual time to finish.
        auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
        while (!done()) {
            if (std::chrono::steady_clock::now() > deadline) return false;
            engine::stepFrames(1);
            // Gives the worker a chance to run between frames.
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        return true;
    }
    // Tells whether the client's scheduled tick is paused. Waiting for this as well as for journal
    // entries shows that no further answer is pending.
    bool TickPaused() { return engine::Director::instance().getScheduler().isTargetPaused(web); }

    ZorvWebClient* web = nullptr;
    std::vector<char> buffer;
    std::string answer;
    int outLen = -1;
    std::vector<Delivery> journal;
};

TEST_F(WebClient, SignedBodyCarriesTheGameIdAndTheDigestOfBodyAndSigningString) {
    struct Case {
        const char* name;
        int gameId;
        std::string record;
        std::string sent;       // the record as sent, before its digest
        const char* digest;     // MD5 of `sent` and the signing string, computed independently
        bool logged;
    } cases[] = {
        {"game id 21", 21, Record(7, "ABCD"), Record(0x00150007, "ABCD"), "2303184d3751c955141fd1779a862b2a", false},
        {"game id 0", 0, Record(7, "ABCD"), Record(7, "ABCD"), "6da2ea25bf9c99acb940f74c219e54f5", false},
        {"first int too large", 21, Record(0x10000, "ABCD"), Record(0x10000, "ABCD"), "cebc2afe65ca3d0937bc46b32ecba802",
         true},
        {"short record", 21, "abc", "abc", "6b3790eeef18ae0daa6b3a06da30255a", false},
    };
    // The game id goes into the upper 16 bits of the first integer: 21 is 0x15, so 7 becomes
    // 0x00150007. A first integer of 0x10000 already uses those bits and is sent unchanged with a
    // log line; three bytes hold no integer and are only signed.
    for (const Case& c : cases) {
        web->iGameID = c.gameId;
        LogCapture log;
        std::vector<char> packet = web->GetHttpMD5Packet(c.record.data(), static_cast<int>(c.record.size()));
        EXPECT_EQ(std::string(packet.begin(), packet.end()), c.sent + c.digest) << c.name;
        EXPECT_EQ(log.contains("ZorvWebClient::GetHttpMD5Packet  gameid 21  reqMsg firstInt  10000  error"), c.logged)
            << c.name;
        // The signing string itself must not appear in the log, not even on the error path.
        for (const std::string& line : log.lines()) EXPECT_EQ(line.find(kSign), std::string::npos);
    }
}

TEST_F(WebClient, BlockingRequestSendsTheSignedRecordAndTerminatesTheAnswer) {
    server.Push(ScriptedWebServer::Ok("answer"));
    const std::string record = Record(7, "ABCD");
    // The length is passed explicitly because the record contains zero bytes.
    EXPECT_EQ(Block(server.Url("interface"), record, 8, 64), HTTP_RT_OK);
    EXPECT_EQ(answer, "answer");
    EXPECT_EQ(buffer[6], '\0');
    std::string request;
    ASSERT_TRUE(server.WaitRequest(&request));
    std::string signedBody = Record(0x00150007, "ABCD") + "2303184d3751c955141fd1779a862b2a";
    // Content length 40 is the 8-byte record plus the 32 digits of the digest.
    EXPECT_EQ(request, "POST /interface HTTP/1.0\r\nHost:127.0.0.1\r\n" + CommonHead(40) + signedBody);
    EXPECT_NE(web->m_pLastBlockClient, nullptr);

    // Unsigned forms: a query text and a plain text body.
    server.Push(ScriptedWebServer::Ok("q"));
    EXPECT_EQ(Block(server.Url("vac"), "param=1|2", ZorvHttpClient::QUERY_FORM, 8), HTTP_RT_OK);
    ASSERT_TRUE(server.WaitRequest(&request));
    EXPECT_EQ(request.substr(0, request.find("\r\n")), "GET /vac?param=1|2 HTTP/1.0");
    server.Push(ScriptedWebServer::Ok("t"));
    EXPECT_EQ(Block(server.Url("text"), "plain", -1, 8), HTTP_RT_OK);
    ASSERT_TRUE(server.WaitRequest(&request));
    // The request ends with the text itself, so no digest follows it.
    EXPECT_EQ(request.substr(request.size() - 5), "plain");
}

TEST_F(WebClient, BlockingAnswerThatLeavesNoRoomForItsTerminatorFails) {
    // Refused for its scheme before any answer is scripted, so both answers pushed next remain for
    // the two calls that follow.
    EXPECT_EQ(Block("ftp://127.0.0.1/x", "", 0, 8), HTTP_RT_NO_HTTP);
    server.Push(ScriptedWebServer::Ok("12345678"));
    server.Push(ScriptedWebServer::Ok("1234567"));
    // Eight characters fill the capacity of 8 and leave no place for the terminator; seven plus
    // the terminator just fit.
    EXPECT_EQ(Block(server.Url("a"), "", 0, 8), HTTP_RT_TOO_LONG);
    EXPECT_EQ(std::string(buffer.begin() + 8, buffer.end()), std::string(8, '#'));
    EXPECT_EQ(Block(server.Url("a"), "", 0, 8), HTTP_RT_OK);
    EXPECT_EQ(std::string(buffer.data()), "1234567");
}

TEST_F(WebClient, EmptyAnswerToARecordSwitchesTheClientToHexModeForGood) {
    server.Push(ScriptedWebServer::Ok("").KeepOpen());
    server.Push(ScriptedWebServer::Ok("4F4B").KeepOpen());
    server.Push(ScriptedWebServer::Ok("4E4F"));
    const std::string record = Record(1, "");
    // This single call uses up two answers: the empty one makes the client repeat the record as a
    // hex GET, whose answer "4F4B" decodes to "OK".
    EXPECT_EQ(Block(server.Url("api"), record, 4, 16), HTTP_RT_OK);
    EXPECT_EQ(answer, "OK");
    std::string first, second, third;
    ASSERT_TRUE(server.WaitRequest(&first));
    ASSERT_TRUE(server.WaitRequest(&second));
    EXPECT_EQ(first.substr(0, 15), "POST /api HTTP/");
    // The signed packet is 36 bytes, 4 of record and 32 of digest, and so becomes 72 hex digits in
    // the query.
    const std::string hexBody = CharArrayToHexString(web->GetHttpMD5Packet(record.data(), 4).data(), 36);
    EXPECT_EQ(second.substr(0, second.find("\r\n")), "GET /api?v=" + hexBody + " HTTP/1.0");
    // No empty answer is needed this time: the third request goes out as a hex GET at once.
    EXPECT_EQ(Block(server.Url("api"), record, 4, 16), HTTP_RT_OK);
    EXPECT_EQ(answer, "NO");
    ASSERT_TRUE(server.WaitRequest(&third));
    EXPECT_EQ(third.substr(0, 11), "GET /api?v=");
}

TEST_F(WebClient, RegisteredHexUrlGoesAsHexGetFromTheFirstRequest) {
    const std::string url = server.Url("hex");
    web->AddUrlUseHex(url);
    // Registering the same URL twice must do no harm.
    web->AddUrlUseHex(url);
    EXPECT_TRUE(ZorvWebClient::IsUrlUseHex(url));
    // The match is exact; a trailing slash makes it a different URL.
    EXPECT_FALSE(ZorvWebClient::IsUrlUseHex(url + "/"));
    server.Push(ScriptedWebServer::Ok("6869"));
    EXPECT_EQ(Block(url, Record(2, ""), 4, 16), HTTP_RT_OK);
    EXPECT_EQ(answer, "hi");
    std::string request;
    ASSERT_TRUE(server.WaitRequest(&request));
    // The record's integer 2 is stored lowest byte first, so its hex text begins with 02.
    EXPECT_EQ(request.substr(0, 13), "GET /hex?v=02");
}

TEST_F(WebClient, RaisedBlockTimeOutReachesAnExistingPooledClient) {
    server.Push(ScriptedWebServer::Ok("warm").KeepOpen());
    server.Push(Answer().StallUntilClosed(1000));
    EXPECT_EQ(Block(server.Url("upload"), "", 0, 16), HTTP_RT_OK);
    // Raised after the first call, when a client with the earlier timeout already exists. Had that
    // client kept 6 seconds, the stalled request would end long before the 90000 virtual
    // milliseconds checked below.
    web->m_iBlockTimeOut = 90;
    int64_t start = time.NowMs();
    EXPECT_EQ(Block(server.Url("upload"), "", 0, 16), HTTP_RT_TIMEOUT);
    EXPECT_GT(time.NowMs() - start, 90000);
}

TEST_F(WebClient, AsyncAnswersReachTheLayerOnTheEngineThreadInOrder) {
    RecordingLayer* layer = new RecordingLayer(&journal, 1);
    server.Push(ScriptedWebServer::Ok("first").KeepOpen());
    server.Push(ScriptedWebServer::Ok("second").KeepOpen());
    server.Push(Answer().Send(ScriptedWebServer::Head("404 Not Found", {"Content-Length: 0"})));
    Async(server.Url("a"), layer, 11, Record(7, "ABCD"), 8);
    Async(server.Url("b"), layer, 12, "", 0);
    Async(server.Url("c"), layer, 13, "", 0);
    // Not a valid HTTP address: this request produces no callback, which is why three entries are
    // awaited for four calls.
    Async("no-scheme", layer, 14, "", 0);
    EXPECT_TRUE(layer->m_bUseWebClient);
    // Waiting for the pause too makes sure that a fourth answer would not go unnoticed.
    ASSERT_TRUE(PumpUntil([&]() { return journal.size() == 3 && TickPaused(); }));

    const int codes[] = {HTTP_RT_OK, HTTP_RT_OK, HTTP_RT_BAD_STATUS};
    const char* data[] = {"first", "second", ""};
    const char* paths[] = {"a", "b", "c"};
    for (size_t i = 0; i < 3; ++i) {
        EXPECT_EQ(journal[i].msgType, 11 + static_cast<int>(i));
        EXPECT_EQ(journal[i].result, codes[i]);
        EXPECT_EQ(journal[i].data, data[i]);
        EXPECT_EQ(journal[i].url, server.Url(paths[i]));
        EXPECT_TRUE(journal[i].onEngineThread);
        // The first entry has no predecessor to compare frames with.
        if (i > 0) {
            EXPECT_GT(journal[i].frame, journal[i - 1].frame);  // one answer per tick
        }
    }
    // One pooled client carried all three, one after the other.
    EXPECT_EQ(server.Connections(), 1);
    std::string request;
    ASSERT_TRUE(server.WaitRequest(&request));
    // The last 40 characters are the signed record: 8 bytes with the game id inserted and 32
    // digits of digest.
    EXPECT_EQ(request.substr(request.size() - 40), Record(0x00150007, "ABCD") + "2303184d3751c955141fd1779a862b2a");
    ASSERT_TRUE(server.WaitRequest(&request));
    EXPECT_EQ(request, "GET /b HTTP/1.0\r\nHost:127.0.0.1\r\n" + CommonHead(0));
    layer->release();
}

TEST_F(WebClient, LayerDestroyedWhileItsRequestIsInFlightGetsNoAnswer) {
    RecordingLayer* gone = new RecordingLayer(&journal, 1);
    RecordingLayer* stays = new RecordingLayer(&journal, 2);
    server.Push(ScriptedWebServer::Ok("late").WaitGate());
    server.Push(ScriptedWebServer::Ok("kept"));
    Async(server.Url("slow"), gone, 1, "", 0);
    Async(server.Url("next"), stays, 2, "", 0);
    // Waits until the slow request has reached the server, so the layer is destroyed with its
    // request in flight rather than still queued.
    ASSERT_TRUE(server.WaitRequest(nullptr));
    gone->release();
    // Opened only after the release, so the answer cannot arrive while the first layer still
    // exists.
    server.OpenGate();
    ASSERT_TRUE(PumpUntil([&]() { return !journal.empty() && TickPaused(); }));
    // The second layer's answer is the later one; a wrongly delivered first answer would make this
    // 2.
    ASSERT_EQ(journal.size(), 1u);
    EXPECT_EQ(journal[0].layerId, 2);
    EXPECT_EQ(journal[0].data, "kept");
    stays->release();
}

TEST_F(WebClient, LayersDestroyedWhileTheWorkerFinishesTheirRequestsNeverGetAnswers) {
    // Each round destroys a layer at a varying moment after the server got its request, while
    // the worker reads the answer and queues the result (the sanitizer builds watch the two
    // threads meanwhile). A result queued for a destroyed layer would reach freed memory when
    // the frames run.
    std::mt19937 random(7);
    const int kRounds = 100;
    for (int i = 0; i < kRounds; ++i) {
        RecordingLayer* layer = new RecordingLayer(&journal, i);
        server.Push(ScriptedWebServer::Ok("answer " + std::to_string(i)));
        Async(server.Url("race"), layer, i, "", 0);
        ASSERT_TRUE(server.WaitRequest(nullptr));
        // A delay of 0 to 199 microseconds moves the release across the worker's reading and
        // queueing. The loop spins because a sleep would be too coarse for such short times.
        auto until = std::chrono::steady_clock::now() + std::chrono::microseconds(random() % 200);
        while (std::chrono::steady_clock::now() < until) {
        }
        // No frame runs inside the loop, so any result queued for this layer would surface only in
        // the pumping below.
        layer->release();
    }
    // Its id, 100, lies outside the rounds' 0 to 99. Its answer shows that the client still works
    // and marks the end of the queue.
    RecordingLayer* last = new RecordingLayer(&journal, kRounds);
    server.Push(ScriptedWebServer::Ok("last"));
    Async(server.Url("race"), last, kRounds, "", 0);
    ASSERT_TRUE(PumpUntil([&]() { return !journal.empty() && TickPaused(); }));
    ASSERT_EQ(journal.size(), 1u);
    EXPECT_EQ(journal[0].layerId, kRounds);
    last->release();
}

}  // namespace
