#include "framework/net/ZorvFileDowndloader.h"

#include "engine/Clock.h"
#include "engine/Director.h"
#include "engine/FileUtils.h"
#include "engine/Log.h"
#include "engine/Scheduler.h"
#include "framework/net/ZorvAutoLock.h"
#include "framework/net/ZorvHttpClient.h"
#include "framework/net/ZorvMutexLock.h"
#include "framework/store/BaseGlobal.h"
#include "framework/store/ZorvFileTools.h"

#include <strings.h>
#include <sys/stat.h>

#include <atomic>
#include <chrono>
#include <climits>
#include <condition_variable>
#include <deque>
#include <memory>
#include <mutex>

namespace {

// The request list and the callback queue shared by the engine thread and the worker. Never
// destroyed: the worker may still run while the process exits.
struct DownloadQueues {
    ZorvMutexLock m_ReqLock;
    // The first request is the worker's current one while m_bHasCurrent is set; only the
    // worker removes it then.
    std::deque<std::unique_ptr<DownloadReqInfo>> m_vcRequest;
    bool m_bHasCurrent = false;
    ZorvHttpClient* m_pClient = nullptr;  // the worker's client, for stopping its transfer
    EngineTargetQueue<IDownloadListener, CallBackInfo> m_vcCallBack;
    // The idle worker waits for requests here: a real wait, not a nap through
    // ZorvThread::Sleep, so waiting for work measures no time on the engine clock.
    std::atomic<int> m_iQueued{0};
    std::mutex wakeMutex;
    std::condition_variable wake;
};

DownloadQueues& Queues() {
    static DownloadQueues* queues = new DownloadQueues;
    return *queues;
}

engine::ScheduleSelector TickSelector() {
    return engine::scheduleSelector(&ZorvFileDowndloader::OnCocosSchedulerTimer);
}

int ClampToInt(int64_t value) { return value > INT_MAX ? INT_MAX : static_cast<int>(value); }

bool EqualsNoCase(const std::string& a, const std::string& b) {
    return a.size() == b.size() && strncasecmp(a.c_str(), b.c_str(), a.size()) == 0;
}

bool EndsWith(const std::string& text, const char* tail) {
    std::string end(tail);
    return text.size() >= end.size() && text.compare(text.size() - end.size(), end.size(), end) == 0;
}

std::string WithTrailingSlash(const char* dir) {
    std::string out = dir ? dir : "";
    if (!out.empty() && out.back() != '/' && out.back() != '\\') out += '/';
    return out;
}

// The folder part of a path ("" when it has none).
std::string ParentOf(const std::string& path) {
    std::size_t slash = path.rfind('/');
    return slash == std::string::npos ? std::string() : path.substr(0, slash);
}

// Seconds since the file was last changed, by the engine's clock; -1 when it does not exist.
int64_t FileAgeSeconds(const std::string& path) {
    struct stat st {};
    if (::stat(path.c_str(), &st) != 0) return -1;
    return engine::clock().timeOfDay().seconds - static_cast<int64_t>(st.st_mtime);
}

const int kDigestLength = 32;

}  // namespace

// --- helpers -----------------------------------------------------------------------------

bool ZorvFileDowndloader::IsSafeRelativePath(const std::string& path) {
    if (path.empty() || path[0] == '/') return false;
    if (path.find('\\') != std::string::npos || path.find(':') != std::string::npos) return false;
    std::size_t start = 0;
    for (;;) {
        std::size_t slash = path.find('/', start);
        std::string segment = path.substr(start, slash == std::string::npos ? std::string::npos : slash - start);
        if (segment == "..") return false;
        if (slash == std::string::npos) return true;
        start = slash + 1;
    }
}

bool ZorvFileDowndloader::ParseVersionFile(ZorvFileTools& reader, std::vector<VerFileEntry>* out) {
    out->clear();
    std::string line;
    while (reader.GetLine(line)) {
        std::size_t space = line.find(' ');
        if (space == std::string::npos || line.size() - space - 1 != static_cast<std::size_t>(kDigestLength)) {
            out->clear();
            return false;
        }
        VerFileEntry entry;
        entry.strPath = line.substr(0, space);
        entry.strMD5 = line.substr(space + 1);
        if (!IsSafeRelativePath(entry.strPath)) {
            engine::log("ZorvFileDowndloader: version-file entry [%s] leaves the update folder", entry.strPath.c_str());
            out->clear();
            return false;
        }
        out->push_back(std::move(entry));
    }
    return true;
}

bool ZorvFileDowndloader::LocalFileMD5(const std::string& path, std::string* digest) {
    ZorvFileTools reader(path.c_str(), true);
    if (!reader.IsFileOpen()) return false;
    const std::string& text = reader.GetText();
    if (text.size() > static_cast<std::size_t>(INT_MAX)) return false;
    char out[kDigestLength + 1];
    MakeMD5(text.data(), static_cast<int>(text.size()), out);
    digest->assign(out, kDigestLength);
    return true;
}

void ZorvFileDowndloader::SplitUrl(const std::string& url, std::string* baseUrl, std::string* fileName) {
    std::string bare = url.substr(0, url.find('?'));
    std::size_t scheme = bare.find("://");
    std::size_t pathStart = scheme == std::string::npos ? 0 : scheme + 3;
    std::size_t slash = bare.rfind('/');
    if (slash == std::string::npos || slash < pathStart) {
        *baseUrl = bare + "/";
        fileName->clear();
        return;
    }
    *baseUrl = bare.substr(0, slash + 1);
    *fileName = bare.substr(slash + 1);
}

// --- the engine thread's side ------------------------------------------------------------

ZorvFileDowndloader* ZorvFileDowndloader::shareFileDownloader() {
    static ZorvFileDowndloader* downloader = []() {
        ZorvFileDowndloader* created = new ZorvFileDowndloader();
        engine::Director::instance().getScheduler().schedule(TickSelector(), created, 0.0f, true);
        created->Start();
        return created;
    }();
    return downloader;
}

ZorvFileDowndloader::ZorvFileDowndloader()
    : m_pBakFile(nullptr), m_pRequest(nullptr), m_iResumeOffset(0), m_iReceived(0),
      m_iFileSize(0), m_bWriteFailed(false), m_bReportProcess(false), m_bProcessSent(false), m_uLastProcessTime(0) {
    // Created here, on the engine thread, which also reads the HTTP client's settings.
    m_pHttpClient = std::make_unique<ZorvHttpClient>();
    DownloadQueues& queues = Queues();
    ZorvAutoLock hold(queues.m_ReqLock);
    queues.m_pClient = m_pHttpClient.get();
}

ZorvFileDowndloader::~ZorvFileDowndloader() = default;

DownloadReqInfo* ZorvFileDowndloader::NewRequest(int kind, const char* url, const char* localDir,
                                                IDownloadListener* layer, bool unzip, const char* unzipDir) {
    if (!url || !*url || !localDir || !*localDir || !layer) return nullptr;
    DownloadReqInfo* request = new DownloadReqInfo;
    request->iKind = kind;
    request->strUrl = url;
    request->strLocalDir = WithTrailingSlash(localDir);
    request->refLayer = EngineTargetRef<IDownloadListener>(layer);
    layer->m_bUseDownloader = true;
    request->bUnZip = unzip;
    request->strUnZipDir = unzipDir ? unzipDir : "";
    return request;
}

int ZorvFileDowndloader::ResourceUpdate(const char* versionFileUrl, const char* localDir, IDownloadListener* layer,
                                        bool unzip, const char* unzipDir) {
    DownloadReqInfo* request =
        NewRequest(DownloadReqInfo::RESOURCE_UPDATE, versionFileUrl, localDir, layer, unzip, unzipDir);
    return request ? Queue(request) : 0;
}

int ZorvFileDowndloader::SingleFileDownload(const char* url, const char* localDir, IDownloadListener* layer,
                                            bool followRedirect, bool unzip, const char* unzipDir,
                                            const char* localName) {
    DownloadReqInfo* request = NewRequest(DownloadReqInfo::SINGLE_FILE, url, localDir, layer, unzip, unzipDir);
    if (!request) return 0;
    request->bFollowRedirect = followRedirect;
    request->strLocalName = localName ? localName : "";
    return Queue(request);
}

int ZorvFileDowndloader::Queue(DownloadReqInfo* request) {
    engine::log("ZorvFileDowndloader: queued [%s] kind[%d]", request->strUrl.c_str(), request->iKind);
    DownloadQueues& queues = Queues();
    {
        ZorvAutoLock hold(queues.m_ReqLock);
        queues.m_vcRequest.emplace_back(request);
        ++queues.m_iQueued;
    }
    {
        std::lock_guard<std::mutex> hold(queues.wakeMutex);
    }
    queues.wake.notify_one();
    ResumeEngineTick(this, TickSelector());
    return 1;
}

void ZorvFileDowndloader::StopFileDownload() {
    DownloadQueues& queues = Queues();
    ZorvAutoLock hold(queues.m_ReqLock);
    const std::size_t keep = queues.m_bHasCurrent ? 1 : 0;
    while (queues.m_vcRequest.size() > keep) {
        queues.m_vcRequest.pop_back();
        --queues.m_iQueued;
    }
    if (queues.m_bHasCurrent) {
        queues.m_vcRequest.front()->bStopped = true;
        queues.m_pClient->StopTransfer();
    }
}

void ZorvFileDowndloader::AsyncZorvGameLayerDestory(IDownloadListener* layer) {
    if (!layer) return;
    // Callbacks queued so far never reach it, also when the layer lives on.
    layer->ForgetQueuedItems();
    DownloadQueues& queues = Queues();
    ZorvAutoLock holdRequests(queues.m_ReqLock);
    for (std::size_t i = 0; i < queues.m_vcRequest.size(); ++i) {
        DownloadReqInfo& request = *queues.m_vcRequest[i];
        if (!request.refLayer.RefersTo(layer)) continue;
        request.refLayer.Reset();
        if (i == 0 && queues.m_bHasCurrent) queues.m_pClient->StopTransfer();
    }
}

void ZorvFileDowndloader::OnCocosSchedulerTimer(float) {
    DownloadQueues& queues = Queues();
    queues.m_vcCallBack.DeliverSome(1, [](IDownloadListener& layer, CallBackInfo& info) {
        char* text = &info.strText[0];
        const int* v = info.iValue;
        switch (info.iKind) {
            case DOWN_CB_PROCESS_SIZE: layer.CallBackDownloadProcessSize(text, v[0], v[1], v[2], v[3]); break;
            case DOWN_CB_FILE_DONE: layer.CallBackDownloadFileDone(text, v[0], v[1]); break;
            case DOWN_CB_ERROR: layer.CallBackDownloadError(text, v[0]); break;
            case DOWN_CB_VER_FILE_DONE: layer.CallBackDownloadVerFileDone(); break;
            case DOWN_CB_UNZIP_BEGIN: layer.CallBackDownloadUnZipBegin(text); break;
            case DOWN_CB_UNZIP_OK: layer.CallBackDownloadUnZipOK(text); break;
            case DOWN_CB_VER_ALL_DOWN_OK: layer.CallBackVerAllDownOK(text); break;
            default: break;
        }
    });
    // Idle: no request left (looked at first: a request leaves the list only after its last
    // callback was queued) and no callback waiting.
    bool idle;
    {
        ZorvAutoLock hold(queues.m_ReqLock);
        idle = queues.m_vcRequest.empty();
    }
    if (idle) idle = queues.m_vcCallBack.IsEmpty();
    if (idle) engine::Director::instance().getScheduler().pauseTarget(this);
}

// --- the worker --------------------------------------------------------------------------

void ZorvFileDowndloader::Run() {
    DownloadQueues& queues = Queues();
    for (;;) {
        DownloadReqInfo* request = nullptr;
        {
            ZorvAutoLock hold(queues.m_ReqLock);
            while (!queues.m_vcRequest.empty() && queues.m_vcRequest.front()->refLayer.Expired()) {
                queues.m_vcRequest.pop_front();
                --queues.m_iQueued;
            }
            if (!queues.m_vcRequest.empty()) {
                request = queues.m_vcRequest.front().get();
                queues.m_bHasCurrent = true;
            }
        }
        if (!request) {
            std::unique_lock<std::mutex> idle(queues.wakeMutex);
            queues.wake.wait_for(idle, std::chrono::milliseconds(100), [&]() { return queues.m_iQueued.load() > 0; });
            continue;
        }
        m_pRequest = request;
        HandleRequest(request);
        m_pRequest = nullptr;
        ZorvAutoLock hold(queues.m_ReqLock);
        queues.m_vcRequest.pop_front();
        queues.m_bHasCurrent = false;
        --queues.m_iQueued;
    }
}

bool ZorvFileDowndloader::IsCurrentLive() {
    DownloadQueues& queues = Queues();
    ZorvAutoLock hold(queues.m_ReqLock);
    const DownloadReqInfo& current = *queues.m_vcRequest.front();
    return !current.refLayer.Expired() && !current.bStopped;
}

void ZorvFileDowndloader::QueueCallBack(int kind, const std::string& text, int a, int b, int c, int d) {
    DownloadQueues& queues = Queues();
    ZorvAutoLock holdRequests(queues.m_ReqLock);
    const DownloadReqInfo& current = *queues.m_vcRequest.front();
    // A stopped request reports nothing more, even when its transfer ended some other way
    // (the peer closed) before it saw the stop.
    if (current.bStopped || current.refLayer.Expired()) return;
    CallBackInfo info;
    info.iKind = kind;
    info.strText = text;
    info.iValue[0] = a;
    info.iValue[1] = b;
    info.iValue[2] = c;
    info.iValue[3] = d;
    queues.m_vcCallBack.Post(current.refLayer, std::move(info));
}

void ZorvFileDowndloader::HandleRequest(DownloadReqInfo* request) {
    std::string name;
    SplitUrl(request->strUrl, &request->strBaseUrl, &name);
    if (request->iKind == DownloadReqInfo::RESOURCE_UPDATE) {
        HandleResourceUpdate(request, name);
        return;
    }
    SingleDownInfo file;
    file.strName = request->strLocalName.empty() ? name : request->strLocalName;
    request->iFileCount = 1;
    DownloadFileInner(request, request->strUrl, file, false);
}

void ZorvFileDowndloader::HandleResourceUpdate(DownloadReqInfo* request, const std::string& versionName) {
    SingleDownInfo version;
    version.strName = versionName;
    if (DownloadFileInner(request, request->strUrl, version, true) != DOWN_OK) return;
    QueueCallBack(DOWN_CB_VER_FILE_DONE, "OK");

    std::vector<VerFileEntry> entries;
    ZorvFileTools reader((request->strLocalDir + versionName).c_str(), true);
    if (!reader.IsFileOpen() || !ParseVersionFile(reader, &entries)) {
        engine::log("ZorvFileDowndloader: version file [%s] is invalid", request->strUrl.c_str());
        QueueCallBack(DOWN_CB_ERROR, versionName, DOWN_ERR_VER_FILE);
        return;
    }
    for (const VerFileEntry& entry : entries) {
        std::string digest;
        if (LocalFileMD5(request->strLocalDir + entry.strPath, &digest) && EqualsNoCase(digest, entry.strMD5)) continue;
        SingleDownInfo file;
        file.strName = entry.strPath;
        file.strMD5 = entry.strMD5;
        request->vcFiles.push_back(file);
    }
    request->iFileCount = static_cast<int>(request->vcFiles.size());
    engine::log("ZorvFileDowndloader: [%s] lists %d files, %d to download", request->strUrl.c_str(),
                static_cast<int>(entries.size()), request->iFileCount);
    for (SingleDownInfo& file : request->vcFiles) {
        if (!IsCurrentLive()) return;
        if (DownloadFileInner(request, request->strBaseUrl + file.strName, file, false) != DOWN_OK) return;
    }
    QueueCallBack(DOWN_CB_VER_ALL_DOWN_OK, request->strUrl);
}

int ZorvFileDowndloader::DownloadFileInner(DownloadReqInfo* request, const std::string& url, SingleDownInfo& file,
                                           bool isVersionFile) {
    engine::FileUtils* fu = engine::FileUtils::getInstance();
    const std::string& name = file.strName;
    auto fail = [&](int code) {
        QueueCallBack(DOWN_CB_ERROR, name, code);
        return code;
    };
    if (!IsSafeRelativePath(name)) {
        engine::log("ZorvFileDowndloader: file name [%s] of [%s] is refused", name.c_str(), url.c_str());
        return fail(DOWN_ERR_MAKE_DIR);
    }
    const std::string localPath = request->strLocalDir + name;
    const std::string bakPath = localPath + ".bak";
    const std::string folder = ParentOf(bakPath);
    if (!folder.empty() && !fu->createDirectory(folder)) return fail(DOWN_ERR_MAKE_DIR);
    if (FileAgeSeconds(bakPath) > BAK_MAX_AGE_SECONDS && !fu->removeFile(bakPath)) return fail(DOWN_ERR_DELETE_BAK);

    m_strFileName = name;
    m_bReportProcess = !isVersionFile;
    int code = FetchIntoPartial(request, url, bakPath);
    if (code == HTTP_RT_BAD_STATUS && m_iResumeOffset > 0) {
        // The server refused the rest of an old partial file: start it over.
        engine::log("ZorvFileDowndloader: resume of [%s] refused, starting over", name.c_str());
        if (!fu->removeFile(bakPath)) return fail(DOWN_ERR_DELETE_BAK);
        code = FetchIntoPartial(request, url, bakPath);
    }
    if (code == HTTP_RT_STOPPED) {
        engine::log("ZorvFileDowndloader: [%s] stopped", name.c_str());
        return DOWN_STOPPED;
    }
    if (code != HTTP_RT_OK) {
        engine::log("ZorvFileDowndloader: [%s] failed [%d]", url.c_str(), code);
        return fail(code);
    }
    file.iReceived = ClampToInt(m_iReceived);
    file.iSize = ClampToInt(m_iFileSize);
    if (!file.strMD5.empty()) {
        std::string digest;
        if (!LocalFileMD5(bakPath, &digest) || !EqualsNoCase(digest, file.strMD5)) {
            engine::log("ZorvFileDowndloader: [%s] does not match its version-file digest", name.c_str());
            fu->removeFile(bakPath);
            return fail(DOWN_ERR_MD5);
        }
    }
    // rename() replaces an old file in one step: the old copy stays until the new one is whole.
    if (!fu->renameFile(bakPath, localPath)) return fail(DOWN_ERR_RENAME);
    if (isVersionFile) return DOWN_OK;
    ++request->iCurIndex;
    QueueCallBack(DOWN_CB_FILE_DONE, name, request->iCurIndex, request->iFileCount);
    UnZipFinished(request, name, localPath);
    return DOWN_OK;
}

int ZorvFileDowndloader::FetchIntoPartial(DownloadReqInfo* request, const std::string& url,
                                          const std::string& bakPath) {
    m_strBakPath = bakPath;
    m_pBakFile = std::fopen(bakPath.c_str(), "ab");
    if (!m_pBakFile) {
        engine::log("ZorvFileDowndloader: cannot open [%s] for appending", bakPath.c_str());
        m_iResumeOffset = 0;
        return DOWN_ERR_OPEN_BAK;
    }
    std::fseek(m_pBakFile, 0, SEEK_END);
    long size = std::ftell(m_pBakFile);
    m_iResumeOffset = size > 0 && size <= INT_MAX ? static_cast<int>(size) : 0;
    m_iReceived = m_iResumeOffset;
    m_iFileSize = 0;
    m_bWriteFailed = false;
    m_bProcessSent = false;
    if (m_iResumeOffset > 0) engine::log("ZorvFileDowndloader: resuming [%s] at %d", url.c_str(), m_iResumeOffset);

    std::string target = url;
    // A stop asked for before the transfer starts would be lost: the client clears its stop
    // flag when a transfer begins.
    int code = IsCurrentLive() ? m_pHttpClient->GetDownloadFile(&target[0], this, m_iResumeOffset, nullptr)
                               : static_cast<int>(HTTP_RT_STOPPED);
    if (code == HTTP_RT_REDIRECT && request->bFollowRedirect && !m_bWriteFailed) {
        target = m_pHttpClient->GetRedirectUrl();
        engine::log("ZorvFileDowndloader: [%s] redirected to [%s]", url.c_str(), target.c_str());
        code = m_pHttpClient->GetDownloadFile(&target[0], this, m_iResumeOffset, nullptr);
    }
    if (m_pBakFile && std::fclose(m_pBakFile) != 0) m_bWriteFailed = true;
    m_pBakFile = nullptr;
    if (m_bWriteFailed) {
        engine::log("ZorvFileDowndloader: cannot write [%s]", bakPath.c_str());
        return DOWN_ERR_OPEN_BAK;
    }
    return code;
}

void ZorvFileDowndloader::UnZipFinished(DownloadReqInfo* request, const std::string& name,
                                        const std::string& localPath) {
    if (!request->bUnZip || !EndsWith(name, ".zip")) return;
    QueueCallBack(DOWN_CB_UNZIP_BEGIN, name);
    ZorvUnZip unzip;
    int code = unzip.UnZip(localPath.c_str(), request->strUnZipDir.c_str());
    if (code == ZorvUnZip::UNZIP_OK) {
        QueueCallBack(DOWN_CB_UNZIP_OK, name);
        return;
    }
    engine::log("ZorvFileDowndloader: unzip of [%s] failed [%d]", localPath.c_str(), code);
    engine::FileUtils::getInstance()->removeFile(localPath);
    QueueCallBack(DOWN_CB_ERROR, name, DOWN_ERR_UNZIP);
}

void ZorvFileDowndloader::CallBackFileSize(int size) {
    if (m_bWriteFailed) return;
    if (m_iResumeOffset > 0 && m_pHttpClient->GetLastStatus() == 200) {
        // The server sent the whole file instead of the rest: the partial file starts over.
        engine::log("ZorvFileDowndloader: [%s] answered the whole file, starting over", m_strFileName.c_str());
        m_pBakFile = std::freopen(m_strBakPath.c_str(), "wb", m_pBakFile);
        m_iResumeOffset = 0;
        m_iReceived = 0;
        if (!m_pBakFile) {
            m_bWriteFailed = true;
            m_pHttpClient->StopTransfer();
            return;
        }
    }
    m_iFileSize = size > 0 ? m_iReceived + size : 0;
}

void ZorvFileDowndloader::CallBackFileData(char* data, int length) {
    if (m_bWriteFailed || !m_pBakFile || length <= 0) return;
    if (std::fwrite(data, 1, static_cast<std::size_t>(length), m_pBakFile) != static_cast<std::size_t>(length) ||
        std::fflush(m_pBakFile) != 0) {
        m_bWriteFailed = true;
        m_pHttpClient->StopTransfer();
        return;
    }
    m_iReceived += length;
    if (!m_bReportProcess) return;
    unsigned now = GetTime();
    if (m_bProcessSent && now - m_uLastProcessTime < static_cast<unsigned>(PROCESS_INTERVAL_MS)) return;
    m_bProcessSent = true;
    m_uLastProcessTime = now;
    QueueCallBack(DOWN_CB_PROCESS_SIZE, m_strFileName, ClampToInt(m_iReceived), ClampToInt(m_iFileSize),
                  m_pRequest->iCurIndex, m_pRequest->iFileCount);
}
