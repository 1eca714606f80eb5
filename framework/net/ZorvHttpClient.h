#pragma once
// A small HTTP/1.0 client over a raw socket, for the web client's pools and the resource
// downloader. One request at a time: it builds the request, reads the answer with its own
// limits and time-outs (ZorvHttpClientParser.h), follows no redirect itself, can resume a
// download with a Range header, can send a byte record as a hex-coded GET, and keeps its
// socket for the next request to the same host for a while.
//
// Request (every line ends "\r\n"):
//   "POST /path HTTP/1.0"         a byte record (length > 0); "GET /path" without one;
//   "GET /path?v=HEX HTTP/1.0"    hex mode: the record as upper-case hex digits;
//   "GET /path?TEXT HTTP/1.0"     query form (length QUERY_FORM): the body text as query;
//   "Host:host" "Content-Length:n" (0 for every GET) "Content-type:application/octet-stream"
//   "Accept:*/*" "User-Agent:Mozilla/5.0 (compatible; MSIE 7.0; Windows NT 5.1)"
//   "Connection:Keep-Alive" ["Range: bytes=N-" ["If-Range: VALIDATOR"]] "Cache-Control:no-cache",
//   a blank line and, for POST only, the record.
//
// Time-outs (engine clock): a transfer fails with HTTP_RT_TIMEOUT when nothing arrives for the
// receive time-out. A web request (GetWebsiteContent) also fails so when its whole answer
// takes longer than that, whatever its size: a server that drips bytes cannot hold the
// caller (the engine thread, for blocking requests) past the time-out plus one receive wait.
// Downloads (GetDownloadFile, on the downloader's worker, stoppable) may take as long as
// bytes keep coming.
//
// Keep-alive: after a complete answer with a Content-Length and without "Connection: close"
// the socket is kept; the next request reuses it when it goes to the same host and port within
// the keep-alive seconds of the last use. A reused socket that fails before an answer head
// arrived (codes 4 and 5: the server closed it meanwhile) is retried once on a new connection.
//
// Name resolution of a host that is not a dotted address, in this order: the HTTP-DNS service
// (when "d_plus_state" of "agent.txt" section "agent_info" is not 0), the system resolver, the
// built-in host table (AddDNSInfo). An address from the system resolver that refuses the
// connection is replaced once by the table's address for the host.
//
// Threads: one client is used by one thread at a time; StopTransfer may come from any thread.
// The host table and the HTTP-DNS cache are shared by all clients under one mutex.
#include "framework/net/ZorvHttpClientParser.h"

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

class IFileDownloader;

class ZorvHttpClient {
public:
    enum {
        HEX_BUFF_SIZE = 40960,   // hex-mode answers: at most this many hex digits
        RECV_SIZE = 4096,        // bytes per receive
        QUERY_FORM = -100,       // GetWebsiteContent length: the body text is the query
        DEFAULT_REC_TIMEOUT = 6,
        DEFAULT_KEEP_ALIVE = 15,
        SOCKET_IO_TIMEOUT = 10,  // seconds of the socket's own send and receive time-outs
        PROXY_WAITS = 11,        // seconds given to a proxy handshake
        DPLUS_CACHE_SECONDS = 3599,
    };

    ZorvHttpClient();
    ~ZorvHttpClient();
    ZorvHttpClient(const ZorvHttpClient&) = delete;
    ZorvHttpClient& operator=(const ZorvHttpClient&) = delete;

    // One request. `length` > 0: `body` is a byte record of that length (POST, or hex GET in
    // hex mode); 0: a plain GET; QUERY_FORM: `body` is a text appended to the path after "?";
    // other negative values: a plain GET whose answer is never hex-decoded. The answer goes
    // into `out`, which holds `outSize` bytes (not terminated); `outLen` receives its length
    // (on a failure, what was read). In hex mode (and length >= 0) the answer is hex text that
    // is decoded into `out`. Returns a ZorvHttpResult.
    int GetWebsiteContent(char* url, char* out, int& outLen, char* body, int length, int outSize);
    template <std::size_t N>
    int GetWebsiteContent(char* url, char (&out)[N], int& outLen, char* body, int length) {
        return GetWebsiteContent(url, out, outLen, body, length, static_cast<int>(N));
    }

    // A GET whose Content-Length goes to listener->CallBackFileSize and whose body goes to
    // CallBackFileData in pieces. A resume offset above 0 sends "Range: bytes=offset-", and
    // with a validator (`ifRange`, the ETag or Last-Modified of the answer the partial file
    // came from) also "If-Range: ifRange", so that a server whose copy changed answers with
    // the whole new file (200) instead of the rest of another one. `proxyUrl` ("host:port",
    // "http://" allowed; null or empty: none) names an HTTP CONNECT proxy to go through.
    // Always on a new connection, closed afterwards. Returns a ZorvHttpResult; after
    // HTTP_RT_REDIRECT the target is GetRedirectUrl().
    int GetDownloadFile(char* url, IFileDownloader* listener, int resumeOffset, char* proxyUrl,
                        const char* ifRange = nullptr);

    // Hex mode on allocates the hex buffer; off frees it.
    void SetUseHexMode(bool on);
    bool IsUseHexMode() const { return m_pHexBuff != nullptr; }
    // Seconds a kept socket stays usable; 0 also closes the socket at once.
    void SetConnectiongKeepAlive(int seconds);
    // The receive time-out in seconds (at least 1).
    void SetRecTimeOut(int seconds) { m_iRecTimeOutSec = seconds > 0 ? seconds : 1; }
    int GetRecTimeOut() const { return m_iRecTimeOutSec; }
    // Asks a running transfer to stop (HTTP_RT_STOPPED). Any thread.
    void StopTransfer() { m_bStop = true; }
    // The "Location" of the last redirect answer.
    const std::string& GetRedirectUrl() const { return m_strRedirectUrl; }
    // The status number of the answer being read (200 or 206 once a download listener heard
    // of the size: a resumed download tells from it whether the server sent the rest or the
    // whole file); -1 before a head. Same thread as the request.
    int GetLastStatus() const { return m_Parser.GetStatus(); }
    // Of the same answer: its validator for a later If-Range (empty when it gave none) and
    // the first byte of its Content-Range (-1 without one).
    std::string GetLastValidator() const { return m_Parser.GetValidator(); }
    long long GetLastRangeStart() const { return m_Parser.GetRangeStart(); }
    // A socket is kept for reuse.
    bool HasKeptSocket() const { return m_iSocket >= 0; }

    // Adds host -> address to the built-in host table, or replaces the host's address. Null or
    // empty host names are ignored.
    static void AddDNSInfo(const char* host, const char* address);
    // The table's address for `host`; empty when there is none.
    static std::string GetDNSInfo(const std::string& host);
    // The built-in host table (host name -> address text), shared under the clients' lock: use
    // the two operations above; touch it directly only while no client resolves (tests).
    static std::map<std::string, std::string>& m_mapDns;

    // Skips "http://" or "https://"; the host runs to the first "/" (the whole rest when there
    // is none, and then the path is empty); the path is the text after that "/"; a ":" in the
    // host splits off the port (atoi), otherwise the port is 80.
    static void ParseURL(std::string url, std::string& host, std::string& path, int& port);

    // The HTTP-DNS answer for `host`: one of its cached addresses chosen at random, asking the
    // service when the host is not cached or was last asked more than 3,599 s ago. Empty when
    // HTTP-DNS is off or knows no address. Any thread.
    static std::string GetIPFromMapDPlusUrl(const std::string& host);
    // Asks the HTTP-DNS service (address "http_dns_url" of "server.conf", a dotted address) for
    // `host`; appends the valid addresses of the answer to `list`. False when the query failed.
    static bool GetIPFromDPlusDRS(const std::string& host, std::vector<std::string>& list);

    // "d_plus_state" of "agent.txt": read when the first client is created; 0 disables HTTP-DNS.
    static std::atomic<int> m_iDPlusState;
    // Reads the settings above once per process (every constructor calls it; owners that create
    // clients on a worker call it first on their own thread).
    static void LoadSharedSettings();

private:
    int ConnectServer(const std::string& host, int port, const std::string& hostHeaderName);
    int ProxyHandshake(const std::string& host, int port, std::string* tunnelBytes);
    int SendAndReceive(const std::string& path, const char* body, int length, char* out, int outSize,
                       const std::string& earlyBytes);
    std::string BuildRequest(const std::string& path, const char* body, int length) const;
    int Receive(const std::string& earlyBytes);
    bool SendAll(const char* data, size_t length);
    bool MayKeepSocket() const;
    void CloseSocket();

    int m_iRecTimeOutSec;
    int m_iKeepAliveSec;
    int m_iSocket;                  // -1 when none is open
    std::string m_strHostName;      // sent in "Host:"
    std::string m_strLastHost;
    int m_iLastPort;
    int64_t m_lLastUseMs;
    std::unique_ptr<char[]> m_pHexBuff;  // HEX_BUFF_SIZE bytes while hex mode is on
    int m_iResumeOffset;
    std::string m_strIfRange;       // sent with the Range header when not empty
    IFileDownloader* m_pListener;
    std::atomic<bool> m_bStop;
    std::string m_strRedirectUrl;
    ZorvHttpClientParser m_Parser;
};
