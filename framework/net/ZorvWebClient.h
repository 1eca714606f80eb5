#pragma once
// The process-wide gateway to the web interface. It sends byte-record requests over HTTP in two
// ways: blocking, on the caller's thread, with the answer returned at once; and asynchronous,
// queued for one worker thread, with the answer handed back on the engine thread to the
// requesting layer's CallBackAsyncHttpRes. Connections live in two pools of ZorvHttpClient, one
// client per host and port: the blocking pool (engine thread) and the worker's own pool.
//
// Signed body, made of a caller's record of n bytes (n + 32 bytes on the wire):
//   +0   u32 LE  the caller's first int; when iGameID > 0 and it is at most 0xFFFF it becomes
//                first int | (iGameID << 16) (a larger one is sent unchanged and logged)
//   +4   n - 4   the caller's bytes
//   +n   32      MD5 of bytes 0..n-1 followed by the 16-character signing string
//                ("deploy_keys.conf"; mixed into the digest only, never sent), lower-case hex
//
// One exchange: URLs registered with AddUrlUseHex go in hex mode (ZorvHttpClient.h). A request
// with a body answered with an empty body (HTTP_RT_EMPTY) while not in hex mode switches its
// client to hex mode for good and is sent once more.
//
// Threads and locks: every public operation belongs to the engine thread; the worker runs Run.
// Queued requests are guarded by the request lock; finished answers go to the engine thread
// through the framework's engine-thread queue. Both hold the requesting listener weakly: the
// worker drops a request whose listener is gone or forgotten (AsyncZorvGameLayerDestory), and
// an answer for a listener destroyed or forgotten meanwhile is never delivered. Requests are handled strictly in queue order; the idle worker
// waits for the next one to be queued. The worker never touches the engine scheduler:
// AsyncGetWebsiteContent schedules or resumes the engine tick (OnCocosSchedulerTimer), which
// delivers one answer per tick and pauses itself once nothing is queued or in flight.
#include "engine/Ref.h"
#include "framework/net/IWebAnswerListener.h"
#include "framework/net/ZorvHttpClient.h"
#include "framework/net/ZorvThread.h"

#include <cstddef>
#include <map>
#include <memory>
#include <string>
#include <vector>

// One queued asynchronous request.
struct AsyncHttpReq {
    std::string strUrl;
    std::vector<char> vcBody;                   // signed; empty: no body
    EngineTargetRef<IWebAnswerListener> refLayer;  // the requesting listener, held weakly
    int iMsgType;
};

// One answer waiting for the engine thread (its listener is the queue entry's target).
struct AsyncHttpRes {
    std::string strUrl;
    std::vector<char> vcData;  // the answer and a 0 byte
    int iDataLen = 0;
    int iResult = 0;           // a ZorvHttpResult
    int iMsgType = 0;
};

class ZorvWebClient : public engine::Ref, public ZorvThread {
public:
    enum {
        SIGN_LENGTH = 32,
        ASYNC_ANSWER_SIZE = ZorvHttpClient::HEX_BUFF_SIZE + 1,  // the worker's answers, terminator included
    };

    // The singleton; the first call creates it and starts its worker. It lives for the process.
    static ZorvWebClient* shareWebClient();

    // Sends one request on the calling thread and waits for the answer. `url` must contain
    // "http" (else HTTP_RT_NO_HTTP). bodyLen > 0: `body` is a record, signed before sending;
    // 0: no body; ZorvHttpClient::QUERY_FORM: `body` is a text sent as the URL's query; other
    // negative values: `body` is a NUL-terminated text sent unsigned. `out` holds `outSize`
    // bytes; on success it holds `outLen` answer bytes and a 0 byte; an answer of outSize bytes
    // or more fails with HTTP_RT_TOO_LONG. Returns a ZorvHttpResult.
    int BlockGetWebsiteContent(char* url, char* out, int& outLen, char* body, int bodyLen, int outSize);
    template <std::size_t N>
    int BlockGetWebsiteContent(char* url, char (&out)[N], int& outLen, char* body, int bodyLen) {
        return BlockGetWebsiteContent(url, out, outLen, body, bodyLen, static_cast<int>(N));
    }

    // Queues a request for the worker (nothing when `url` lacks "http"). The body is signed when
    // bodyLen > 0; otherwise none is sent. The listener is marked as using the web client; its
    // CallBackAsyncHttpRes(data, length, url, msgType, result) later runs on the engine thread,
    // with answers of up to ASYNC_ANSWER_SIZE - 1 bytes. A request of a listener that is gone
    // (or null) is dropped, and so is its answer.
    void AsyncGetWebsiteContent(char* url, IWebAnswerListener* layer, int msgType, char* body, int bodyLen);
    // Forgets `layer` in every queued request and answer: none of them reaches it any more.
    static void AsyncZorvGameLayerDestory(IWebAnswerListener* layer);

    // Requests to `url` (exact text) go as hex-coded GET from now on.
    void AddUrlUseHex(std::string url);
    static bool IsUrlUseHex(const std::string& url);

    // The signed body of `length` record bytes (n + 32 bytes).
    std::vector<char> GetHttpMD5Packet(const char* body, int length) const;

    // One exchange on `client` into `out` (capacity `outSize`, terminator included).
    static int GetWebsiteContent(char* url, char* out, int& outLen, char* body, int length, ZorvHttpClient* client,
                                 int outSize);

    // The engine tick: delivers one queued answer.
    void OnCocosSchedulerTimer(float dt);

    // Game id for body signing: "game_id" of "agent.txt" section "agent_info" (0 when absent);
    // the application scene may set it again. Engine thread.
    int iGameID;
    // Receive time-out of blocking requests, applied to the pooled client at every request.
    // Callers raise it for slow requests. Engine thread.
    int m_iBlockTimeOut;
    // Receive time-out of the worker's clients.
    const int m_iAsyncTimeOut;
    // The client of the last blocking request (null before the first).
    ZorvHttpClient* m_pLastBlockClient;

protected:
    void Run() override;

private:
    ZorvWebClient();
    ~ZorvWebClient() override;

    using ClientPool = std::map<std::string, std::unique_ptr<ZorvHttpClient>>;
    static ZorvHttpClient* PoolClient(ClientPool& pool, const char* url, int timeOut);
    // The worker's handling of the first queued request; false when the queue was empty.
    bool HandleFirstRequest();

    ClientPool m_mapBlockClient;        // engine thread
    ClientPool m_mapAsyncClient;        // worker
    std::vector<char> m_vcAsyncAnswer;  // worker
};
