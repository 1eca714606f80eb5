#include "framework/net/ZorvWebClient.h"

#include "engine/Director.h"
#include "engine/Log.h"
#include "engine/Scheduler.h"
#include "framework/net/ZorvAutoLock.h"
#include "framework/store/BaseGlobal.h"
#include "framework/store/ConfFile.h"
#include "framework/store/DeployKeys.h"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <cstring>
#include <deque>
#include <mutex>

namespace {

// The queues shared by the engine thread and the worker. Never destroyed: the worker may still
// run while the process exits.
struct AsyncQueues {
    ZorvMutexLock m_AsyncReqLock;
    std::deque<AsyncHttpReq> m_vcAsyncHttpReq;
    EngineTargetQueue<IWebAnswerListener, AsyncHttpRes> m_vcAsyncHttpRes;
    std::atomic<int> m_iOutstanding{0};            // requests queued and not yet finished
    // The idle worker waits here for m_iOutstanding to rise. A real wait, not a nap through
    // ZorvThread::Sleep: waiting for work measures no time on the engine clock.
    std::mutex wakeMutex;
    std::condition_variable wake;
};

AsyncQueues& Queues() {
    static AsyncQueues* queues = new AsyncQueues;
    return *queues;
}

struct HexUrlList {
    ZorvMutexLock lock;
    std::vector<std::string> urls;
};

HexUrlList& HexUrls() {
    static HexUrlList* list = new HexUrlList;
    return *list;
}

engine::ScheduleSelector TickSelector() { return engine::scheduleSelector(&ZorvWebClient::OnCocosSchedulerTimer); }

}  // namespace

ZorvWebClient* ZorvWebClient::shareWebClient() {
    static ZorvWebClient* client = []() {
        ZorvWebClient* created = new ZorvWebClient();
        created->Start();
        return created;
    }();
    return client;
}

ZorvWebClient::ZorvWebClient()
    : iGameID(0), m_iBlockTimeOut(6), m_iAsyncTimeOut(15), m_pLastBlockClient(nullptr),
      m_vcAsyncAnswer(ASYNC_ANSWER_SIZE) {
    GetConfValue(&iGameID, "game_id", "agent.txt", "agent_info", "0");
    // The HTTP client's settings are read here, on the creating thread, not on the worker.
    ZorvHttpClient::LoadSharedSettings();
}

ZorvWebClient::~ZorvWebClient() = default;

void ZorvWebClient::AddUrlUseHex(std::string url) {
    HexUrlList& list = HexUrls();
    ZorvAutoLock hold(list.lock);
    if (std::find(list.urls.begin(), list.urls.end(), url) == list.urls.end()) list.urls.push_back(url);
}

bool ZorvWebClient::IsUrlUseHex(const std::string& url) {
    HexUrlList& list = HexUrls();
    ZorvAutoLock hold(list.lock);
    return std::find(list.urls.begin(), list.urls.end(), url) != list.urls.end();
}

std::vector<char> ZorvWebClient::GetHttpMD5Packet(const char* body, int length) const {
    std::vector<char> packet;
    if (body && length > 0) packet.assign(body, body + length);
    if (packet.size() >= 4 && iGameID > 0) {
        unsigned char* head = reinterpret_cast<unsigned char*>(packet.data());
        uint32_t first = uint32_t(head[0]) | uint32_t(head[1]) << 8 | uint32_t(head[2]) << 16 | uint32_t(head[3]) << 24;
        if (first <= 0xFFFF) {
            first |= static_cast<uint32_t>(iGameID) << 16;
            for (int i = 0; i < 4; ++i) head[i] = static_cast<unsigned char>(first >> (8 * i));
        } else {
            engine::log("ZorvWebClient::GetHttpMD5Packet  gameid %d  reqMsg firstInt  %x  error", iGameID, first);
        }
    }
    char sign[32];
    DeployKeys::GetWebBodySignString(sign, sizeof sign);
    std::vector<char> material(packet);
    material.insert(material.end(), sign, sign + std::strlen(sign));
    char digest[SIGN_LENGTH + 1];
    MakeMD5(material.data(), static_cast<int>(material.size()), digest);
    std::fill(material.begin(), material.end(), 0);
    std::memset(sign, 0, sizeof sign);
    packet.insert(packet.end(), digest, digest + SIGN_LENGTH);
    return packet;
}

int ZorvWebClient::GetWebsiteContent(char* url, char* out, int& outLen, char* body, int length,
                                     ZorvHttpClient* client, int outSize) {
    if (url && IsUrlUseHex(url)) client->SetUseHexMode(true);
    // One byte of the caller's buffer is kept for the terminator.
    const int room = out && outSize > 0 ? outSize - 1 : 0;
    int code = client->GetWebsiteContent(url, out, outLen, body, length, room);
    if (code == HTTP_RT_EMPTY && length > 0 && !client->IsUseHexMode()) {
        client->SetUseHexMode(true);
        code = client->GetWebsiteContent(url, out, outLen, body, length, room);
    }
    if (out && outSize > 0) out[outLen] = '\0';
    return code;
}

ZorvHttpClient* ZorvWebClient::PoolClient(ClientPool& pool, const char* url, int timeOut) {
    std::string host, path;
    int port = 80;
    ZorvHttpClient::ParseURL(url, host, path, port);
    std::unique_ptr<ZorvHttpClient>& client = pool[host + ":" + std::to_string(port)];
    if (!client) client = std::make_unique<ZorvHttpClient>();
    client->SetRecTimeOut(timeOut);
    return client.get();
}

int ZorvWebClient::BlockGetWebsiteContent(char* url, char* out, int& outLen, char* body, int bodyLen, int outSize) {
    outLen = 0;
    if (!url || !std::strstr(url, "http")) return HTTP_RT_NO_HTTP;
    std::vector<char> packet;
    char* sendBody = nullptr;
    int sendLength = 0;
    if (bodyLen > 0) {
        packet = GetHttpMD5Packet(body, bodyLen);
        sendBody = packet.data();
        sendLength = static_cast<int>(packet.size());
    } else if (bodyLen == ZorvHttpClient::QUERY_FORM) {
        sendBody = body;
        sendLength = bodyLen;
    } else if (bodyLen < 0 && body && *body) {
        sendBody = body;
        sendLength = static_cast<int>(std::strlen(body));
    }
    ZorvHttpClient* client = PoolClient(m_mapBlockClient, url, m_iBlockTimeOut);
    m_pLastBlockClient = client;
    return GetWebsiteContent(url, out, outLen, sendBody, sendLength, client, outSize);
}

void ZorvWebClient::AsyncGetWebsiteContent(char* url, IWebAnswerListener* layer, int msgType, char* body,
                                           int bodyLen) {
    if (!url || !std::strstr(url, "http")) return;
    AsyncHttpReq request{url, bodyLen > 0 ? GetHttpMD5Packet(body, bodyLen) : std::vector<char>(),
                         EngineTargetRef<IWebAnswerListener>(layer), msgType};
    if (layer) layer->m_bUseWebClient = true;
    engine::log("ZorvWebClient::AsyncGetWebsiteContent msgType[%d] bodyLen[%d]", msgType,
                static_cast<int>(request.vcBody.size()));
    AsyncQueues& queues = Queues();
    ++queues.m_iOutstanding;
    {
        ZorvAutoLock hold(queues.m_AsyncReqLock);
        queues.m_vcAsyncHttpReq.push_back(std::move(request));
    }
    {
        std::lock_guard<std::mutex> hold(queues.wakeMutex);
    }
    queues.wake.notify_one();
    ResumeEngineTick(this, TickSelector());
}

void ZorvWebClient::AsyncZorvGameLayerDestory(IWebAnswerListener* layer) {
    if (layer) layer->ForgetQueuedItems();
}

void ZorvWebClient::OnCocosSchedulerTimer(float) {
    AsyncQueues& queues = Queues();
    queues.m_vcAsyncHttpRes.DeliverSome(1, [](IWebAnswerListener& layer, AsyncHttpRes& result) {
        layer.CallBackAsyncHttpRes(result.vcData.data(), result.iDataLen, &result.strUrl[0], result.iMsgType,
                                   result.iResult);
    });
    // Idle: nothing outstanding (read first: a finished request's answer is queued before its
    // count goes) and nothing left to deliver.
    if (queues.m_iOutstanding.load() != 0) return;
    if (queues.m_vcAsyncHttpRes.IsEmpty()) engine::Director::instance().getScheduler().pauseTarget(this);
}

void ZorvWebClient::Run() {
    AsyncQueues& queues = Queues();
    for (;;) {
        if (HandleFirstRequest()) continue;
        std::unique_lock<std::mutex> idle(queues.wakeMutex);
        queues.wake.wait_for(idle, std::chrono::milliseconds(100), [&]() { return queues.m_iOutstanding.load() > 0; });
    }
}

bool ZorvWebClient::HandleFirstRequest() {
    AsyncQueues& queues = Queues();
    AsyncHttpReq request;
    {
        ZorvAutoLock hold(queues.m_AsyncReqLock);
        if (queues.m_vcAsyncHttpReq.empty()) return false;
        request = std::move(queues.m_vcAsyncHttpReq.front());
        queues.m_vcAsyncHttpReq.pop_front();
    }
    if (!request.refLayer.Expired()) {
        ZorvHttpClient* client = PoolClient(m_mapAsyncClient, request.strUrl.c_str(), m_iAsyncTimeOut);
        std::vector<char>& body = request.vcBody;
        int length = 0;
        int code = GetWebsiteContent(&request.strUrl[0], m_vcAsyncAnswer.data(), length,
                                     body.empty() ? nullptr : body.data(), static_cast<int>(body.size()), client,
                                     static_cast<int>(m_vcAsyncAnswer.size()));
        AsyncHttpRes result;
        result.strUrl = request.strUrl;
        result.vcData.assign(m_vcAsyncAnswer.data(), m_vcAsyncAnswer.data() + length);
        result.vcData.push_back('\0');
        result.iDataLen = length;
        result.iResult = code;
        result.iMsgType = request.iMsgType;
        // A listener destroyed meanwhile is skipped at delivery.
        queues.m_vcAsyncHttpRes.Post(request.refLayer, std::move(result));
    }
    --queues.m_iOutstanding;
    return true;
}
