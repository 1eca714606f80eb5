/*
 * Downloads files on a worker thread and reports to listeners on the engine thread. Requests enter
 * a locked list; Run takes them from the front, one at a time, and each file goes into a partial
 * file, is checked where a digest is known, renamed into place and, if asked, unpacked. Results
 * travel back through a callback queue that the scheduler tick empties, one callback per tick. The
 * HTTP client reports sizes and data to this object during a transfer, and member fields carry the
 * state of the current file between those calls. Stopping or detaching a listener works through
 * the request lock, which both threads share.
 */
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
    // Guards the request list, m_bHasCurrent, m_pClient, and the stop flag and listener reference
    // of each listed request.
    ZorvMutexLock m_ReqLock;
    // The first request is the worker's current one while m_bHasCurrent is set; only the
    // worker removes it then.
    std::deque<std::unique_ptr<DownloadReqInfo>> m_vcRequest;
    // While this is set, the worker uses the first request through a plain pointer without the
    // lock, so removing that entry would free it under the worker.
    bool m_bHasCurrent = false;
    ZorvHttpClient* m_pClient = nullptr;  // the worker's client, for stopping its transfer
    EngineTargetQueue<IDownloadListener, CallBackInfo> m_vcCallBack;
    // The idle worker waits for requests here: a real wait, not a nap through
    // ZorvThread::Sleep, so waiting for work measures no time on the engine clock.
    std::atomic<int> m_iQueued{0};
    // Serves only the idle wait; the list itself stays under m_ReqLock.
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

// Sizes are counted in 64 bits but reported as int: 3000000000 is reported as 2147483647.
int ClampToInt(int64_t value) { return value > INT_MAX ? INT_MAX : static_cast<int>(value); }

bool EqualsNoCase(const std::string& a, const std::string& b) {
    return a.size() == b.size() && strncasecmp(a.c_str(), b.c_str(), a.size()) == 0;
}

// Compares case, so a name ending in ".ZIP" is not taken for an archive.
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
    // A missing file gives -1, which an age limit never exceeds, so callers need no separate test
    // for existence.
    struct stat st {};
    if (::stat(path.c_str(), &st) != 0) return -1;
    return engine::clock().timeOfDay().seconds - static_cast<int64_t>(st.st_mtime);
}

const int kDigestLength = 32;

// Changes ASCII letters only and does not depend on the locale, so a stored digest always reads
// the same.
std::string Lower(std::string text) {
    for (char& c : text)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    return text;
}

// Removes `path` when it exists; false only when it exists and stays.
bool RemoveIfPresent(const std::string& path) {
    engine::FileUtils* fu = engine::FileUtils::getInstance();
    // A negative size is taken to mean that the file does not exist.
    return fu->getFileSize(path) < 0 || fu->removeFile(path);
}

// The validator kept beside a partial file: its first line, empty when missing or damaged.
std::string ReadValidator(const std::string& bakPath) {
    std::string text;
    // An empty result makes FetchIntoPartial start the file over, so a damaged validator costs a
    // full download but never joins bytes of two versions. A stray carriage return is enough to
    // count as damage.
    if (!engine::FileUtils::readFile(ZorvFileDowndloader::ValidatorPath(bakPath), &text)) return std::string();
    text = text.substr(0, text.find('\n'));
    for (unsigned char c : text) {
        if (c < 0x20 || c == 0x7F) return std::string();
    }
    return text;
}

// The text of an archive's unzip record.
std::string UnZipRecord(const std::string& digest, const std::string& unzipDir) {
    // Holds the digest and the target folder, so a changed archive or another unzip folder no
    // longer matches the record. The digest is lowered because version files may write it in
    // either case.
    return Lower(digest) + "\n" + unzipDir + "\n";
}

}  // namespace

// --- helpers -----------------------------------------------------------------------------

bool ZorvFileDowndloader::IsSafeRelativePath(const std::string& path) {
    // Accepts only names that stay below the folder they are appended to: absolute paths,
    // backslashes and colons are refused.
    if (path.empty() || path[0] == '/') return false;
    if (path.find('\\') != std::string::npos || path.find(':') != std::string::npos) return false;
    std::size_t start = 0;
    // Compares whole segments: "a/../b" is refused, while "a..b/c" passes because no segment
    // equals "..".
    for (;;) {
        std::size_t slash = path.find('/', start);
        std::string segment = path.substr(start, slash == std::string::npos ? std::string::npos : slash - start);
        if (segment == "..") return false;
        if (slash == std::string::npos) return true;
        start = slash + 1;
    }
}

// Each line is a path, one space and a digest of exactly kDigestLength characters. The list is
// accepted as a whole or not at all: one bad line empties it. A path containing a space fails too,
// since "b " plus 32 characters after the first space makes 34.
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

// Reads the whole file into memory. False means that there is no digest, because the file cannot
// be opened or is longer than the int that MakeMD5 takes.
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
    // The initialiser runs once, at the first call, and the object is never deleted. The worker
    // starts last, when the constructor has already published the HTTP client.
    static ZorvFileDowndloader* downloader = []() {
        ZorvFileDowndloader* created = new ZorvFileDowndloader();
        engine::Director::instance().getScheduler().schedule(TickSelector(), created, 0.0f, true);
        created->Start();
        return created;
    }();
    return downloader;
}

ZorvFileDowndloader::ZorvFileDowndloader()
    : m_pBakFile(nullptr), m_pRequest(nullptr), m_iResumeOffset(0), m_iReceived(0), m_iFileSize(0),
      m_bWriteFailed(false), m_bRestart(false), m_bReportProcess(false), m_bProcessSent(false),
      m_uLastProcessTime(0) {
    // Created here, on the engine thread, which also reads the HTTP client's settings.
    m_pHttpClient = std::make_unique<ZorvHttpClient>();
    // Gives the stop functions a way to the client, whose transfers run on the worker.
    DownloadQueues& queues = Queues();
    ZorvAutoLock hold(queues.m_ReqLock);
    queues.m_pClient = m_pHttpClient.get();
}

ZorvFileDowndloader::~ZorvFileDowndloader() = default;

// Returns null when the URL, the folder or the listener is missing, which the public calls turn
// into 0. The caller owns the result until Queue takes it over.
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
    // Logged before the request enters the list; afterwards the worker may finish and free it at
    // any moment.
    engine::log("ZorvFileDowndloader: queued [%s] kind[%d]", request->strUrl.c_str(), request->iKind);
    DownloadQueues& queues = Queues();
    {
        ZorvAutoLock hold(queues.m_ReqLock);
        // The list's unique_ptr takes ownership here. m_iQueued follows the size of the list and
        // changes only under m_ReqLock.
        queues.m_vcRequest.emplace_back(request);
        ++queues.m_iQueued;
    }
    {
        // The empty lock is needed: the worker tests m_iQueued while holding wakeMutex, so taking
        // it once ensures that the worker is either really waiting or has yet to test. Otherwise
        // the notify could fall between its test and its sleep and be lost, and the request would
        // wait out the 100 ms.
        std::lock_guard<std::mutex> hold(queues.wakeMutex);
    }
    queues.wake.notify_one();
    // The tick pauses itself when nothing is left, so every new request has to wake it.
    ResumeEngineTick(this, TickSelector());
    return 1;
}

void ZorvFileDowndloader::StopFileDownload() {
    DownloadQueues& queues = Queues();
    ZorvAutoLock hold(queues.m_ReqLock);
    // Removal runs from the back and spares the worker's current request. Of three requests with
    // one running, two are deleted and the first is only marked and its transfer stopped.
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
    // A layer may own several requests, so the whole list is searched. The entries stay in place;
    // Run removes those with an expired reference when they reach the front.
    for (std::size_t i = 0; i < queues.m_vcRequest.size(); ++i) {
        DownloadReqInfo& request = *queues.m_vcRequest[i];
        if (!request.refLayer.RefersTo(layer)) continue;
        request.refLayer.Reset();
        // The client works only for the current request, so a transfer is stopped only when that
        // one belongs to the layer.
        if (i == 0 && queues.m_bHasCurrent) queues.m_pClient->StopTransfer();
    }
}

void ZorvFileDowndloader::OnCocosSchedulerTimer(float) {
    DownloadQueues& queues = Queues();
    // m_ReqLock is not held during delivery, so a listener can queue or stop downloads from inside
    // its callback without blocking on it.
    queues.m_vcCallBack.DeliverSome(1, [](IDownloadListener& layer, CallBackInfo& info) {
        // The callbacks take a plain char pointer; it points into the queued item and is valid
        // during the call.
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
            // Requests whose listener is gone are dropped before they become current, so nothing
            // is downloaded for them.
            while (!queues.m_vcRequest.empty() && queues.m_vcRequest.front()->refLayer.Expired()) {
                queues.m_vcRequest.pop_front();
                --queues.m_iQueued;
            }
            if (!queues.m_vcRequest.empty()) {
                request = queues.m_vcRequest.front().get();
                // Set under the same lock that picked the request, so a stop cannot delete it in
                // between.
                queues.m_bHasCurrent = true;
            }
        }
        if (!request) {
            std::unique_lock<std::mutex> idle(queues.wakeMutex);
            // The predicate also covers a request queued before the wait began. After a wake-up or
            // a time-out the loop looks at the list again, under its own lock.
            queues.wake.wait_for(idle, std::chrono::milliseconds(100), [&]() { return queues.m_iQueued.load() > 0; });
            continue;
        }
        m_pRequest = request;
        HandleRequest(request);
        // Cleared before the pop, which deletes the request.
        m_pRequest = nullptr;
        ZorvAutoLock hold(queues.m_ReqLock);
        queues.m_vcRequest.pop_front();
        queues.m_bHasCurrent = false;
        --queues.m_iQueued;
    }
}

// Needs a current request, because it reads the front of the list without testing for an empty
// one; it may therefore be called only while a request is being handled.
bool ZorvFileDowndloader::IsCurrentLive() {
    DownloadQueues& queues = Queues();
    ZorvAutoLock hold(queues.m_ReqLock);
    const DownloadReqInfo& current = *queues.m_vcRequest.front();
    return !current.refLayer.Expired() && !current.bStopped;
}

void ZorvFileDowndloader::QueueCallBack(int kind, const std::string& text, int a, int b, int c, int d) {
    DownloadQueues& queues = Queues();
    // The test and the post share one hold of the lock. Once StopFileDownload has returned, the
    // stopped request can therefore queue no further callback.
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
    // A URL that ends in a slash gives an empty name; unless the caller set a local name,
    // DownloadFileInner refuses it with DOWN_ERR_MAKE_DIR.
    file.strName = request->strLocalName.empty() ? name : request->strLocalName;
    request->iFileCount = 1;
    DownloadFileInner(request, request->strUrl, file, false);
}

// Fetches the version file, compares every listed file with the local copy, and then downloads
// only what differs. The first failure or stop ends the update; files already renamed into place
// stay, and the next update finds them by their digest.
void ZorvFileDowndloader::HandleResourceUpdate(DownloadReqInfo* request, const std::string& versionName) {
    SingleDownInfo version;
    version.strName = versionName;
    // DownloadFileInner has already queued the error, so a plain return is enough.
    if (DownloadFileInner(request, request->strUrl, version, true) != DOWN_OK) return;
    // Reports only the arrival of the file. A DOWN_CB_ERROR can still follow when its text does
    // not parse.
    QueueCallBack(DOWN_CB_VER_FILE_DONE, "OK");

    std::vector<VerFileEntry> entries;
    ZorvFileTools reader((request->strLocalDir + versionName).c_str(), true);
    if (!reader.IsFileOpen() || !ParseVersionFile(reader, &entries)) {
        engine::log("ZorvFileDowndloader: version file [%s] is invalid", request->strUrl.c_str());
        QueueCallBack(DOWN_CB_ERROR, versionName, DOWN_ERR_VER_FILE);
        return;
    }
    for (const VerFileEntry& entry : entries) {
        const std::string localPath = request->strLocalDir + entry.strPath;
        SingleDownInfo file;
        file.strName = entry.strPath;
        file.strMD5 = entry.strMD5;
        std::string digest;
        if (LocalFileMD5(localPath, &digest) && EqualsNoCase(digest, entry.strMD5)) {
            // In place; an archive only counts once its unzip has completed.
            if (!request->bUnZip || !EndsWith(entry.strPath, ".zip") ||
                IsUnZipRecorded(*request, localPath, entry.strMD5))
                continue;
            engine::log("ZorvFileDowndloader: [%s] is in place but was never wholly unpacked", localPath.c_str());
            file.bUnZipOnly = true;
        }
        request->vcFiles.push_back(file);
    }
    // Fixed before the first download because each file's callback carries it. With 10 files
    // listed and 7 in place, the callbacks count up to 3; with nothing to fetch, the final
    // callback follows directly.
    request->iFileCount = static_cast<int>(request->vcFiles.size());
    engine::log("ZorvFileDowndloader: [%s] lists %d files, %d to download", request->strUrl.c_str(),
                static_cast<int>(entries.size()), request->iFileCount);
    for (SingleDownInfo& file : request->vcFiles) {
        // A request stopped or abandoned between two files ends silently here.
        if (!IsCurrentLive()) return;
        int code = file.bUnZipOnly ? UnZipAgain(request, file)
                                   : DownloadFileInner(request, request->strBaseUrl + file.strName, file, false);
        if (code != DOWN_OK) return;
    }
    QueueCallBack(DOWN_CB_VER_ALL_DOWN_OK, request->strUrl);
}

// Takes one file from the URL to its final place: partial file, digest check, rename, unzip.
// Nothing appears under the final name before the transfer has succeeded and a known digest has
// matched. Errors are queued as callbacks here or in UnZipFinished, so callers only look at the
// code.
int ZorvFileDowndloader::DownloadFileInner(DownloadReqInfo* request, const std::string& url, SingleDownInfo& file,
                                           bool isVersionFile) {
    engine::FileUtils* fu = engine::FileUtils::getInstance();
    const std::string& name = file.strName;
    auto fail = [&](int code) {
        QueueCallBack(DOWN_CB_ERROR, name, code);
        return code;
    };
    // The name can come from the URL or the version file and is appended to the local folder, so
    // it is checked before any path is built from it.
    if (!IsSafeRelativePath(name)) {
        engine::log("ZorvFileDowndloader: file name [%s] of [%s] is refused", name.c_str(), url.c_str());
        return fail(DOWN_ERR_MAKE_DIR);
    }
    const std::string localPath = request->strLocalDir + name;
    const std::string bakPath = localPath + ".bak";
    const std::string folder = ParentOf(bakPath);
    if (!folder.empty() && !fu->createDirectory(folder)) return fail(DOWN_ERR_MAKE_DIR);
    // The validator goes before the partial file. If the second removal fails, the bytes left have
    // no validator, and the next attempt starts them over instead of continuing them.
    if (FileAgeSeconds(bakPath) > BAK_MAX_AGE_SECONDS &&
        (!RemoveIfPresent(ValidatorPath(bakPath)) || !fu->removeFile(bakPath)))
        return fail(DOWN_ERR_DELETE_BAK);

    m_strFileName = name;
    // Progress is not reported for the version file, which is also left out of the file count.
    m_bReportProcess = !isVersionFile;
    int code = FetchIntoPartial(request, url, bakPath);
    // An offset above zero means that the refused request asked for a range. The second attempt
    // finds no partial file and starts at 0, so this happens once at most.
    if (code == HTTP_RT_BAD_STATUS && m_iResumeOffset > 0) {
        // The server refused the rest of an old partial file: start it over.
        engine::log("ZorvFileDowndloader: resume of [%s] refused, starting over", name.c_str());
        if (!RemoveIfPresent(ValidatorPath(bakPath)) || !fu->removeFile(bakPath)) return fail(DOWN_ERR_DELETE_BAK);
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
    // Single-file requests carry no digest and skip this check.
    if (!file.strMD5.empty()) {
        std::string digest;
        if (!LocalFileMD5(bakPath, &digest) || !EqualsNoCase(digest, file.strMD5)) {
            engine::log("ZorvFileDowndloader: [%s] does not match its version-file digest", name.c_str());
            // Wrong bytes must not stay: the next attempt would take them for the beginning of the
            // file and ask only for what follows.
            RemoveIfPresent(ValidatorPath(bakPath));
            fu->removeFile(bakPath);
            return fail(DOWN_ERR_MD5);
        }
    }
    // A new archive replaces the old one: the old one's unzip record goes first.
    if (!RemoveIfPresent(UnZipMarkPath(localPath))) return fail(DOWN_ERR_RENAME);
    // rename() replaces an old file in one step: the old copy stays until the new one is whole.
    if (!fu->renameFile(bakPath, localPath)) return fail(DOWN_ERR_RENAME);
    RemoveIfPresent(ValidatorPath(bakPath));
    if (isVersionFile) return DOWN_OK;
    ++request->iCurIndex;
    // Queued before the unpacking, so an unzip error may still follow for a file already reported
    // as done.
    QueueCallBack(DOWN_CB_FILE_DONE, name, request->iCurIndex, request->iFileCount);
    return UnZipFinished(request, name, localPath, file.strMD5);
}

int ZorvFileDowndloader::UnZipAgain(DownloadReqInfo* request, SingleDownInfo& file) {
    const std::string localPath = request->strLocalDir + file.strName;
    // An archive that is only unpacked again was included in iFileCount, so it takes an index as
    // well and the numbering still ends at the total.
    ++request->iCurIndex;
    QueueCallBack(DOWN_CB_FILE_DONE, file.strName, request->iCurIndex, request->iFileCount);
    return UnZipFinished(request, file.strName, localPath, file.strMD5);
}

bool ZorvFileDowndloader::IsUnZipRecorded(const DownloadReqInfo& request, const std::string& zipPath,
                                          const std::string& digest) {
    std::string text;
    // A missing record, another digest and another folder all lead to the same answer: unpack
    // again.
    return engine::FileUtils::readFile(UnZipMarkPath(zipPath), &text) &&
           text == UnZipRecord(digest, request.strUnZipDir);
}

// Continues or begins the partial file and returns the transfer's code. The file is open only
// within this call, during which the HTTP callbacks write through m_pBakFile. A continuation that
// turns out not to fit is replaced by one full download.
int ZorvFileDowndloader::FetchIntoPartial(DownloadReqInfo* request, const std::string& url,
                                          const std::string& bakPath) {
    m_strBakPath = bakPath;
    m_bWriteFailed = false;
    const std::string validator = ReadValidator(bakPath);
    // Append mode keeps the bytes of an earlier attempt and creates the file when there is none.
    m_pBakFile = std::fopen(bakPath.c_str(), "ab");
    if (!m_pBakFile) {
        engine::log("ZorvFileDowndloader: cannot open [%s] for appending", bakPath.c_str());
        m_iResumeOffset = 0;
        return DOWN_ERR_OPEN_BAK;
    }
    // Where an append stream stands after opening is left to the C library, so the end is sought
    // before the size is read.
    std::fseek(m_pBakFile, 0, SEEK_END);
    long size = std::ftell(m_pBakFile);
    m_iResumeOffset = size > 0 && size <= INT_MAX ? static_cast<int>(size) : 0;
    int code = HTTP_RT_OK;
    if (m_iResumeOffset > 0 && validator.empty()) {
        // Nothing tells whether the server's copy is still the one these bytes came from.
        engine::log("ZorvFileDowndloader: no validator kept for [%s], starting over", bakPath.c_str());
        RestartPartial();
    }
    if (!m_bWriteFailed) {
        if (m_iResumeOffset > 0) engine::log("ZorvFileDowndloader: resuming [%s] at %d", url.c_str(), m_iResumeOffset);
        code = FetchOnce(request, url, m_iResumeOffset > 0 ? validator : std::string());
        // The stop asked for may come too late to end the transfer; its bytes were dropped.
        if (m_bRestart) {
            // m_bRestart was set by CallBackFileSize, which stopped the transfer itself. Only a
            // request that is still live deserves a second one.
            if (!IsCurrentLive()) {
                code = HTTP_RT_STOPPED;
            } else {
                engine::log("ZorvFileDowndloader: [%s] did not continue the partial file, starting over", url.c_str());
                // When RestartPartial fails it has set m_bWriteFailed, so the stopped code chosen
                // here is replaced by DOWN_ERR_OPEN_BAK below.
                code = RestartPartial() ? FetchOnce(request, url, std::string()) : static_cast<int>(HTTP_RT_STOPPED);
            }
        }
    }
    // Closing writes out what is still buffered, so an error here means lost data just as a failed
    // fwrite does.
    if (m_pBakFile && std::fclose(m_pBakFile) != 0) m_bWriteFailed = true;
    m_pBakFile = nullptr;
    // Comes before the transfer's own code: a failed write stops the transfer, which would
    // otherwise look like a stop asked for by the user and go unreported.
    if (m_bWriteFailed) {
        engine::log("ZorvFileDowndloader: cannot write [%s]", bakPath.c_str());
        return DOWN_ERR_OPEN_BAK;
    }
    return code;
}

int ZorvFileDowndloader::FetchOnce(DownloadReqInfo* request, const std::string& url, const std::string& validator) {
    // Starts at the bytes already on disk, so progress describes the whole file and not just the
    // rest.
    m_iReceived = m_iResumeOffset;
    m_iFileSize = 0;
    m_bRestart = false;
    m_bProcessSent = false;
    const char* ifRange = validator.empty() ? nullptr : validator.c_str();
    std::string target = url;
    // A stop asked for before the transfer starts would be lost: the client clears its stop
    // flag when a transfer begins.
    int code = IsCurrentLive() ? m_pHttpClient->GetDownloadFile(&target[0], this, m_iResumeOffset, nullptr, ifRange)
                               : static_cast<int>(HTTP_RT_STOPPED);
    // One redirect is followed. A second one comes back as HTTP_RT_REDIRECT, which
    // DownloadFileInner reports as a failure.
    if (code == HTTP_RT_REDIRECT && request->bFollowRedirect && !m_bWriteFailed) {
        // Kept in a local string because the next transfer gets a writable pointer to it.
        target = m_pHttpClient->GetRedirectUrl();
        engine::log("ZorvFileDowndloader: [%s] redirected to [%s]", url.c_str(), target.c_str());
        code = m_pHttpClient->GetDownloadFile(&target[0], this, m_iResumeOffset, nullptr, ifRange);
    }
    return code;
}

// Empties the partial file while it is open and sets the offset to 0. The validator goes first, so
// that it can never stand beside bytes it does not describe. Every failure sets m_bWriteFailed,
// which FetchIntoPartial turns into an error.
bool ZorvFileDowndloader::RestartPartial() {
    m_iResumeOffset = 0;
    m_iReceived = 0;
    if (!RemoveIfPresent(ValidatorPath(m_strBakPath))) {
        engine::log("ZorvFileDowndloader: cannot remove the validator of [%s]", m_strBakPath.c_str());
        m_bWriteFailed = true;
        return false;
    }
    // freopen closes the old stream even when it fails. m_pBakFile is then null, which keeps
    // CallBackFileData from writing and FetchIntoPartial from closing it twice.
    m_pBakFile = std::freopen(m_strBakPath.c_str(), "wb", m_pBakFile);
    if (!m_pBakFile) m_bWriteFailed = true;
    return m_pBakFile != nullptr;
}

int ZorvFileDowndloader::UnZipFinished(DownloadReqInfo* request, const std::string& name,
                                       const std::string& localPath, const std::string& digest) {
    if (!request->bUnZip || !EndsWith(name, ".zip")) return DOWN_OK;
    engine::FileUtils* fu = engine::FileUtils::getInstance();
    const std::string mark = UnZipMarkPath(localPath);
    QueueCallBack(DOWN_CB_UNZIP_BEGIN, name);
    ZorvUnZip unzip;
    // The record is removed before the first file is unpacked, so an interrupted unzip leaves none
    // and counts as incomplete. If it cannot be removed, nothing is unpacked, and the write code
    // keeps the archive.
    int code = RemoveIfPresent(mark) ? unzip.UnZip(localPath.c_str(), request->strUnZipDir.c_str())
                                     : static_cast<int>(ZorvUnZip::UNZIP_WRITE);
    if (code == ZorvUnZip::UNZIP_OK) {
        // Written last: only now does the archive count as installed.
        std::string sum = digest;
        // A single-file request brings no digest, so it is computed from the archive itself.
        if (sum.empty() && !LocalFileMD5(localPath, &sum)) sum.clear();
        // A record that cannot be written does not fail the request; the files are unpacked, and a
        // later resource update merely unpacks them again.
        if (sum.empty() || !engine::FileUtils::writeFileAtomically(mark, UnZipRecord(sum, request->strUnZipDir)))
            engine::log("ZorvFileDowndloader: cannot record the unzip of [%s]", localPath.c_str());
        QueueCallBack(DOWN_CB_UNZIP_OK, name);
        return DOWN_OK;
    }
    engine::log("ZorvFileDowndloader: unzip of [%s] failed [%d]", localPath.c_str(), code);
    // A refused or damaged archive goes; one whose files could not be written (a full disk)
    // stays in place and is unpacked again by the next update.
    if (code != ZorvUnZip::UNZIP_WRITE && code != ZorvUnZip::UNZIP_MAKE_DIR) fu->removeFile(localPath);
    QueueCallBack(DOWN_CB_ERROR, name, DOWN_ERR_UNZIP);
    return DOWN_ERR_UNZIP;
}

// Judges the answer to a resumed request before its data is stored: a whole file restarts the
// partial file in place, a wrong range ends the transfer, and the right range is appended.
void ZorvFileDowndloader::CallBackFileSize(int size) {
    if (m_bWriteFailed) return;
    if (m_iResumeOffset > 0) {
        if (m_pHttpClient->GetLastStatus() == 200) {
            // The whole file instead of the rest (the server's copy changed, or it ignores
            // ranges): the partial file starts over with these bytes.
            engine::log("ZorvFileDowndloader: [%s] answered the whole file, starting over", m_strFileName.c_str());
            if (!RestartPartial()) {
                m_pHttpClient->StopTransfer();
                return;
            }
        } else if (m_pHttpClient->GetLastRangeStart() != m_iResumeOffset) {
            // Some other part than the rest: none of it may be appended.
            engine::log("ZorvFileDowndloader: [%s] answered a range from %lld, not %d", m_strFileName.c_str(),
                        m_pHttpClient->GetLastRangeStart(), m_iResumeOffset);
            // Makes CallBackFileData drop whatever still arrives and tells FetchIntoPartial to ask
            // again for the whole file.
            m_bRestart = true;
            m_pHttpClient->StopTransfer();
            return;
        }
    }
    // Also true when RestartPartial has just set the offset to 0, so the new bytes get the
    // validator of this answer.
    if (m_iResumeOffset == 0) {
        // Kept before the first byte, so that the validator always describes the partial file.
        const std::string path = ValidatorPath(m_strBakPath);
        const std::string validator = m_pHttpClient->GetLastValidator();
        // Without a validator in the answer an old one is removed, as it would describe other
        // bytes.
        bool kept = validator.empty() ? RemoveIfPresent(path)
                                      : engine::FileUtils::writeFileAtomically(path, validator + "\n");
        if (!kept) engine::log("ZorvFileDowndloader: cannot keep the validator of [%s]", m_strBakPath.c_str());
    }
    // `size` covers only this answer: 1000 bytes on disk and 500 announced make 1500. A total of 0
    // stands for an unknown size.
    m_iFileSize = size > 0 ? m_iReceived + size : 0;
}

void ZorvFileDowndloader::CallBackFileData(char* data, int length) {
    if (m_bWriteFailed || m_bRestart || !m_pBakFile || length <= 0) return;
    // Flushing every piece shows a full disk at once and leaves the bytes in the file for a later
    // resume even if the process ends.
    if (std::fwrite(data, 1, static_cast<std::size_t>(length), m_pBakFile) != static_cast<std::size_t>(length) ||
        std::fflush(m_pBakFile) != 0) {
        m_bWriteFailed = true;
        m_pHttpClient->StopTransfer();
        return;
    }
    m_iReceived += length;
    if (!m_bReportProcess) return;
    unsigned now = GetTime();
    // Unsigned subtraction survives a wrap of the timer: from 4294967290 to 5 it gives 11. The
    // first piece of each transfer is reported without waiting for the interval.
    if (m_bProcessSent && now - m_uLastProcessTime < static_cast<unsigned>(PROCESS_INTERVAL_MS)) return;
    m_bProcessSent = true;
    m_uLastProcessTime = now;
    // iCurIndex rises only after the rename, so it counts finished files here: the first of three
    // reports 0 of 3 while loading and 1 of 3 when done.
    QueueCallBack(DOWN_CB_PROCESS_SIZE, m_strFileName, ClampToInt(m_iReceived), ClampToInt(m_iFileSize),
                  m_pRequest->iCurIndex, m_pRequest->iFileCount);
}
