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
// Queued requests are guarded by the request lock, queued results by the result lock, always
// taken in that order. The worker moves a finished request into the result queue holding both,
// and AsyncZorvGameLayerDestory clears a layer from both holding both, so a result can never be
// queued for a layer that has been destroyed. Requests are handled strictly in queue order; the
// idle worker waits for the next one to be queued. The worker never touches the engine
// scheduler: AsyncGetWebsiteContent schedules or resumes the engine tick (OnCocosSchedulerTimer),
// which delivers one result per tick and pauses itself once nothing is queued or in flight.
#include "engine/Ref.h"
#include "framework/net/ZorvHttpClient.h"
#include "framework/net/ZorvThread.h"

#include <cstddef>
#include <map>
#include <string>
#include <vector>

class ZorvGameLayer;

// One queued asynchronous request.
struct AsyncHttpReq {
    std::string strUrl;
    std::vector<char> vcBody;  // signed; empty: no body
    ZorvGameLayer* pLayer;     // cleared when the layer goes
    int iMsgType;
};

// One answer waiting for the engine thread.
struct AsyncHttpRes {
    std::string strUrl;
    std::vector<char> vcData;  // the answer and a 0 byte
    int iDataLen;
    int iResult;               // a ZorvHttpResult
    ZorvGameLayer* pLayer;     // cleared when the layer goes
    int iMsgType;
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
    // bodyLen > 0; otherwise none is sent. The layer is marked as using the web client; its
    // CallBackAsyncHttpRes(data, length, url, msgType, result) later runs on the engine thread,
    // with answers of up to ASYNC_ANSWER_SIZE - 1 bytes. A request of a cleared layer is dropped.
    void AsyncGetWebsiteContent(char* url, ZorvGameLayer* layer, int msgType, char* body, int bodyLen);
    // Forgets `layer` in every queued request and result (the base layer's destructor calls it).
    static void AsyncZorvGameLayerDestory(ZorvGameLayer* layer);

    // Requests to `url` (exact text) go as hex-coded GET from now on.
    void AddUrlUseHex(std::string url);
    static bool IsUrlUseHex(const std::string& url);

    // The signed body of `length` record bytes (n + 32 bytes).
    std::vector<char> GetHttpMD5Packet(const char* body, int length) const;

    // One exchange on `client` into `out` (capacity `outSize`, terminator included).
    static int GetWebsiteContent(char* url, char* out, int& outLen, char* body, int length, ZorvHttpClient* client,
                                 int outSize);

    // The engine tick: delivers one queued result.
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

    static ZorvHttpClient* PoolClient(std::map<std::string, ZorvHttpClient*>& pool, const char* url, int timeOut);
    void ResumeTick();
    // The worker's handling of the first queued request; false when the queue was empty.
    bool HandleFirstRequest();

    std::map<std::string, ZorvHttpClient*> m_mapBlockClient;  // engine thread
    std::map<std::string, ZorvHttpClient*> m_mapAsyncClient;  // worker
    std::vector<char> m_vcAsyncAnswer;                        // worker
};
