#pragma once
// The resource downloader and its unzip. ZorvFileDowndloader downloads files on one worker
// thread: a single file, or a resource update that first fetches a version file and then
// every listed file whose local copy is missing or has another MD5 digest. Partial files are
// kept beside the target with the ending ".bak" and resumed with a Range request while they
// are younger than 3,600 s (engine clock); finished ".zip" files can be unpacked (ZorvUnZip).
// Progress and results reach the requesting listener's download callbacks (IDownloadListener,
// which the base layer implements) on the engine thread, one callback per engine tick.
//
// Version file: text lines (empty lines skipped) "<relative path> <md5>", the path and a
// digest of exactly 32 characters (compared without regard to case) parted by the line's
// first space. Any other line, or a path that could leave the update folder, makes the whole
// file invalid (DOWN_ERR_VER_FILE).
//
// Paths from outside (version-file entries, zip entry names, the file name taken from a URL)
// stay inside their destination folder: empty names, absolute paths, ".." segments,
// backslashes and drive letters (any ":") are refused.
//
// One file: the partial file is appended to and flushed as data arrives; a failed write ends
// the file with DOWN_ERR_OPEN_BAK. Only a complete file is renamed into place, and a file of a
// resource update only when its digest matches its version-file entry (else DOWN_ERR_MD5, and
// the partial file is deleted so that the next update starts it afresh).
//
// Resuming is conditional, so that a file changed on the server is never glued from two
// versions: the validator of the answer a partial file came from (its ETag, else its
// Last-Modified) is kept beside it in "<name>.bak.validator" (one line of text), and the rest
// is asked for with "Range: bytes=<size>-" and "If-Range: <validator>". A partial file without
// a validator, an answer of 200 (the server's copy changed, or it ignores ranges) and an
// answer of 206 whose Content-Range does not start at the partial file's size all start the
// file over from its first byte.
//
// Unzip: an archive counts as installed only once its last file is written, which is then
// recorded in "<zip>.unzipped" (the archive's digest and the unzip folder), written last. A
// resource update whose archive is already in place with its digest, but without that record
// (an unzip cut short by a kill or a full disk), unpacks it again without downloading it. An
// unzip that fails ends the update (DOWN_ERR_UNZIP); the archive is deleted when it is itself
// refused or damaged, and kept for the next run when only writing its files failed.
//
// Threads and locks: the public operations belong to the engine thread, except
// AsyncZorvGameLayerDestory (the thread that destroys layers: the engine thread). The worker
// owns the HTTP client and the partial file. The request list has its own lock; callbacks go
// to the engine thread through the framework's engine-thread queue, which holds the listener
// weakly, so no callback is ever delivered to a destroyed listener. A destroyed listener is
// cleared from the request list (its running transfer stopped). The worker never touches the
// engine scheduler: queuing a request schedules or resumes the engine tick, which pauses
// itself once no request is left and no callback is waiting.
#include "engine/Ref.h"
#include "framework/net/IDownloadListener.h"
#include "framework/net/IFileDownloader.h"
#include "framework/net/ZorvThread.h"

#include <cstdint>
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

class ZorvHttpClient;
class ZorvFileTools;

// Error codes of CallBackDownloadError besides the HTTP client's result codes (1-12).
enum ZorvDownloadError {
    DOWN_ERR_MAKE_DIR = 100,   // the local file's folder could not be created, or its name is refused
    DOWN_ERR_OPEN_BAK = 101,   // the partial file could not be opened for appending, or written
    DOWN_ERR_DELETE_BAK = 102, // an old partial file could not be deleted
    DOWN_ERR_RENAME = 103,     // the finished file could not be renamed into place
    DOWN_ERR_VER_FILE = 104,   // the version file is invalid
    DOWN_ERR_UNZIP = 105,      // unzipping failed (the zip is deleted)
    DOWN_ERR_MD5 = 106,        // a downloaded file's digest differs from its version-file entry
};

// Kinds of queued callbacks and the listener operation each one calls.
enum ZorvDownloadCallBack {
    DOWN_CB_PROCESS_SIZE = 1,   // CallBackDownloadProcessSize(name, received, size, filesDone, fileCount)
    DOWN_CB_FILE_DONE = 2,      // CallBackDownloadFileDone(name, filesDone, fileCount)
    DOWN_CB_ERROR = 3,          // CallBackDownloadError(name, code)
    DOWN_CB_VER_FILE_DONE = 4,  // CallBackDownloadVerFileDone()
    DOWN_CB_UNZIP_BEGIN = 5,    // CallBackDownloadUnZipBegin(name)
    DOWN_CB_UNZIP_OK = 6,       // CallBackDownloadUnZipOK(name)
    DOWN_CB_VER_ALL_DOWN_OK = 7 // CallBackVerAllDownOK(version-file URL)
};

// One file of a request.
struct SingleDownInfo {
    std::string strName;     // relative to the request's local directory
    std::string strMD5;      // expected digest (resource updates); empty: not checked
    bool bUnZipOnly = false; // in place with its digest, but its unzip never completed
    int iReceived = 0;
    int iSize = 0;
};

// One queued request.
struct DownloadReqInfo {
    enum Kind { RESOURCE_UPDATE = 1, SINGLE_FILE = 2 };
    int iKind = SINGLE_FILE;
    std::string strUrl;
    std::string strLocalDir;        // ends in "/" or "\"
    EngineTargetRef<IDownloadListener> refLayer;  // reset when the listener goes (request lock)
    bool bStopped = false;          // StopFileDownload while current (request lock)
    bool bUnZip = false;
    std::string strUnZipDir;        // empty: the zip's own folder
    bool bFollowRedirect = false;   // single files
    std::string strLocalName;       // single files; empty: the URL's last path segment
    std::string strBaseUrl;         // the URL up to and including its last "/"
    std::vector<SingleDownInfo> vcFiles;  // worker
    int iCurIndex = 0;              // files finished (worker)
    int iFileCount = 0;             // worker
};

// One queued callback (its listener is the queue entry's target).
struct CallBackInfo {
    int iKind = 0;
    std::string strText;
    int iValue[4] = {0, 0, 0, 0};
};

// One entry of a version file.
struct VerFileEntry {
    std::string strPath;
    std::string strMD5;
};

class ZorvFileDowndloader : public engine::Ref, public ZorvThread, public IFileDownloader {
public:
    enum {
        BAK_MAX_AGE_SECONDS = 3600,  // older partial files are deleted, not resumed
        PROCESS_INTERVAL_MS = 51,    // progress callbacks of one file at least this far apart
    };

    // The singleton: the first call (engine thread) creates it, starts its worker and
    // schedules its engine tick paused. It lives for the process.
    static ZorvFileDowndloader* shareFileDownloader();

    // Queues a resource update: the version file at `versionFileUrl` is downloaded into
    // `localDir`, then every entry whose local copy is missing or differs, from the version
    // file's folder URL plus the entry's path. `unzip`: finished ".zip" files are unpacked into
    // `unzipDir` (null or empty: the zip's folder). 1 when queued; 0 (nothing queued) for a
    // null listener, URL or folder.
    int ResourceUpdate(const char* versionFileUrl, const char* localDir, IDownloadListener* layer, bool unzip,
                       const char* unzipDir);
    // Queues one file into `localDir`, named `localName` (null or empty: the URL's last path
    // segment without its query). `followRedirect`: one redirect is followed. 1 or 0 as above.
    int SingleFileDownload(const char* url, const char* localDir, IDownloadListener* layer, bool followRedirect,
                           bool unzip, const char* unzipDir, const char* localName);
    // Drops every queued request and stops the running one (its partial file stays for a
    // later resume; no callback). Requests queued afterwards run as usual.
    void StopFileDownload();
    // Forgets `layer`: its queued requests are dropped, its running one stopped and its queued
    // callbacks never delivered, also when the layer lives on. Other listeners' downloads go
    // on. The base layer's destructor calls it for layers that queued downloads, the lobby
    // logic object when it leaves the stage.
    static void AsyncZorvGameLayerDestory(IDownloadListener* layer);

    // The HTTP client's listener (worker).
    void CallBackFileSize(int size) override;
    void CallBackFileData(char* data, int length) override;

    // The engine tick: delivers one queued callback; pauses itself when nothing is left.
    void OnCocosSchedulerTimer(float dt);

    // --- helpers, any thread ---------------------------------------------------------------
    // Reads a version file's lines into `out` (cleared first). False when any line is invalid.
    static bool ParseVersionFile(ZorvFileTools& reader, std::vector<VerFileEntry>* out);
    // `path` names a file inside its folder (see the header comment).
    static bool IsSafeRelativePath(const std::string& path);
    // The digest (32 lower-case hex digits) of a file's content as the configuration reader
    // reads it; false when the file cannot be read.
    static bool LocalFileMD5(const std::string& path, std::string* digest);
    // Splits a URL (its query dropped) into the part up to and including its last "/" and the
    // last path segment.
    static void SplitUrl(const std::string& url, std::string* baseUrl, std::string* fileName);
    // The file beside a partial file that keeps the validator of its answer.
    static std::string ValidatorPath(const std::string& bakPath) { return bakPath + ".validator"; }
    // The record written once an archive at `zipPath` is wholly unpacked.
    static std::string UnZipMarkPath(const std::string& zipPath) { return zipPath + ".unzipped"; }

protected:
    void Run() override;

private:
    ZorvFileDowndloader();
    ~ZorvFileDowndloader() override;

    // A new request with the common fields; null (nothing to queue) for a missing argument.
    static DownloadReqInfo* NewRequest(int kind, const char* url, const char* localDir, IDownloadListener* layer,
                                       bool unzip, const char* unzipDir);
    int Queue(DownloadReqInfo* request);
    void HandleRequest(DownloadReqInfo* request);
    void HandleResourceUpdate(DownloadReqInfo* request, const std::string& versionName);
    // Downloads `url` into the request's folder as `file`; DOWN_OK, DOWN_STOPPED, or a
    // failure that has been reported to the layer.
    int DownloadFileInner(DownloadReqInfo* request, const std::string& url, SingleDownInfo& file, bool isVersionFile);
    // Appends the answer to the partial file (resuming from its size when its validator is
    // kept), following one redirect when the request allows it; starts over once when the
    // answer does not continue the partial file. An HTTP result, or DOWN_ERR_OPEN_BAK.
    int FetchIntoPartial(DownloadReqInfo* request, const std::string& url, const std::string& bakPath);
    int FetchOnce(DownloadReqInfo* request, const std::string& url, const std::string& validator);
    // The partial file starts over: its validator goes first, then its bytes.
    bool RestartPartial();
    // Unpacks a finished archive when the request asks for it; DOWN_OK, or DOWN_ERR_UNZIP
    // (reported). `digest`: the archive's digest when known.
    int UnZipFinished(DownloadReqInfo* request, const std::string& name, const std::string& localPath,
                      const std::string& digest);
    // A file of a resource update already in place whose archive still needs unpacking.
    int UnZipAgain(DownloadReqInfo* request, SingleDownInfo& file);
    // The archive's unzip record names this digest and the request's unzip folder.
    static bool IsUnZipRecorded(const DownloadReqInfo& request, const std::string& zipPath, const std::string& digest);
    // Queues a callback for the current request's listener (nothing once it is cleared).
    void QueueCallBack(int kind, const std::string& text, int a = 0, int b = 0, int c = 0, int d = 0);
    // The current request still has its listener and was not stopped.
    bool IsCurrentLive();

    enum { DOWN_OK = 0, DOWN_STOPPED = -1 };

    std::unique_ptr<ZorvHttpClient> m_pHttpClient;  // worker (StopTransfer: any thread)
    // The file being received (worker).
    FILE* m_pBakFile;
    std::string m_strBakPath;
    std::string m_strFileName;
    DownloadReqInfo* m_pRequest;
    int m_iResumeOffset;
    int64_t m_iReceived;
    int64_t m_iFileSize;  // 0 while unknown
    bool m_bWriteFailed;
    bool m_bRestart;        // the answer does not continue the partial file: start over
    bool m_bReportProcess;  // progress callbacks for this file (not for a version file)
    bool m_bProcessSent;
    unsigned m_uLastProcessTime;
};

// Unpacks a zip archive with the engine's zip reader. Entry names are checked like the other
// outside paths and the declared sizes are capped (each entry and the sum) before anything is
// written; a refused archive writes nothing. Each file is written to a temporary file and
// renamed into place, replacing an old one. Directory entries (size 0, name ending "/") are
// skipped; the folders of the files are created. One object per thread at a time.
class ZorvUnZip {
public:
    enum Result {
        UNZIP_OK = 0,
        UNZIP_OPEN = 1,         // the archive is missing or unreadable (also a damaged entry list)
        UNZIP_FIRST_ENTRY = 3,  // the archive holds no entry
        UNZIP_REFUSED = 4,      // an entry name is refused, or a size is over its cap
        UNZIP_READ_ENTRY = 6,   // an entry could not be read whole (damaged, encrypted, short)
        UNZIP_MAKE_DIR = 7,     // a destination folder could not be created
        UNZIP_WRITE = 8,        // a destination file could not be written
    };
    static const uint64_t kMaxEntrySize = 64ull << 20;
    static const uint64_t kMaxTotalSize = 256ull << 20;

    explicit ZorvUnZip(uint64_t maxEntrySize = kMaxEntrySize, uint64_t maxTotalSize = kMaxTotalSize);

    // Writes one unpacked file whole; FileUtils::writeFileAtomically unless replaced (tests
    // simulate a full disk). Set while no unzip runs; null restores the default.
    using FileWriter = bool (*)(const std::string& path, const void* data, std::size_t size);
    static void SetFileWriter(FileWriter writer);

    // Unpacks `zipPath` into `destDir` ("/" appended when needed; null or empty: the zip's own
    // folder). Returns a Result.
    int UnZip(const char* zipPath, const char* destDir);

private:
    uint64_t m_uMaxEntrySize;
    uint64_t m_uMaxTotalSize;
};
