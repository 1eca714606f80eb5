#include "framework/net/ZorvHttpClient.h"

#include "engine/Clock.h"
#include "engine/Log.h"
#include "framework/net/IFileDownloader.h"
#include "framework/net/Proxy.h"
#include "framework/net/ZorvAutoLock.h"
#include "framework/net/ZorvHttpDnsCodec.h"
#include "framework/net/ZorvThread.h"
#include "framework/store/BaseGlobal.h"
#include "framework/store/ConfFile.h"
#include "framework/store/DeployKeys.h"

#include <arpa/inet.h>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <map>
#include <mutex>
#include <netdb.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <random>
#include <sys/socket.h>
#include <unistd.h>

std::atomic<int> ZorvHttpClient::m_iDPlusState{0};
// Never destroyed: workers may still resolve while the process exits.
std::map<std::string, std::string>& ZorvHttpClient::m_mapDns = *new std::map<std::string, std::string>;

namespace {

// How long one wait for input lasts; time-outs and the stop flag are checked between waits.
const int kPollMs = 1;
// Naps between the checks of a proxy handshake.
const int kProxyNapMs = 100;

// One HTTP-DNS cache entry.
struct DPlusUrl {
    std::string strHost;
    std::vector<std::string> vcIp;
    int64_t lLastQuery = 0;  // seconds of the time of day; 0: never answered
};

// The tables every client shares. Never destroyed: workers may still use them at exit.
struct SharedTables {
    ZorvMutexLock lock;                              // guards these and ZorvHttpClient::m_mapDns
    std::map<std::string, DPlusUrl> m_mapDPlusUrl;  // HTTP-DNS cache
    std::minstd_rand random{static_cast<unsigned>(engine::clock().monotonicMs())};
};

SharedTables& Shared() {
    static SharedTables* tables = new SharedTables;
    return *tables;
}

int64_t NowMs() { return engine::clock().monotonicMs(); }

bool IsTransient(int error) { return error == EINTR || error == EAGAIN || error == EWOULDBLOCK; }

// Failures before any answer head arrived: a kept socket that the server has since closed.
// A time-out or a broken body is not retried: the server got the request and may be slow.
bool IsRetryable(int code) { return code == HTTP_RT_SEND || code == HTTP_RT_HEAD_ERROR; }

std::string SystemResolve(const std::string& host) {
    addrinfo hints{};
    hints.ai_family = AF_INET;
    hints.ai_socktype = SOCK_STREAM;
    addrinfo* found = nullptr;
    int rc = getaddrinfo(host.c_str(), nullptr, &hints, &found);
    std::string address;
    if (rc == 0 && found) {
        char text[INET_ADDRSTRLEN] = {0};
        const sockaddr_in* in = reinterpret_cast<const sockaddr_in*>(found->ai_addr);
        if (inet_ntop(AF_INET, &in->sin_addr, text, sizeof text)) address = text;
    }
    if (found) freeaddrinfo(found);
    return address;
}

// A connected blocking socket to address:port, switched to non-blocking. HTTP_RT_OK with the
// descriptor in *out, HTTP_RT_RESOLVE for a bad address or no socket, HTTP_RT_CONNECT.
int OpenSocket(const std::string& address, int port, int* out) {
    sockaddr_in target{};
    target.sin_family = AF_INET;
    target.sin_port = htons(static_cast<uint16_t>(port));
    if (inet_pton(AF_INET, address.c_str(), &target.sin_addr) != 1) {
        engine::log("ZorvHttpClient::ConnectServer: [%s] is no address", address.c_str());
        return HTTP_RT_RESOLVE;
    }
    int fd = socket(AF_INET, SOCK_STREAM, 0);
    if (fd < 0) {
        engine::log("ZorvHttpClient::ConnectServer: socket failed [%d] %s", errno, std::strerror(errno));
        return HTTP_RT_RESOLVE;
    }
    int on = 1;
    setsockopt(fd, SOL_SOCKET, SO_REUSEADDR, &on, sizeof on);
    setsockopt(fd, IPPROTO_TCP, TCP_NODELAY, &on, sizeof on);
    timeval ioTimeout{ZorvHttpClient::SOCKET_IO_TIMEOUT, 0};
    setsockopt(fd, SOL_SOCKET, SO_SNDTIMEO, &ioTimeout, sizeof ioTimeout);
    if (connect(fd, reinterpret_cast<sockaddr*>(&target), sizeof target) != 0) {
        engine::log("ZorvHttpClient::ConnectServer: connect [%s:%d] failed [%d] %s", address.c_str(), port, errno,
                    std::strerror(errno));
        close(fd);
        return HTTP_RT_CONNECT;
    }
    setsockopt(fd, SOL_SOCKET, SO_RCVTIMEO, &ioTimeout, sizeof ioTimeout);
    int flags = fcntl(fd, F_GETFL, 0);
    if (flags < 0 || fcntl(fd, F_SETFL, flags | O_NONBLOCK) < 0) {
        close(fd);
        return HTTP_RT_CONNECT;
    }
    *out = fd;
    return HTTP_RT_OK;
}

// The section of "server.conf" in use ("use_section" of "agent.txt", default "release").
std::string ServerSection() {
    char section[64];
    GetConfValue(section, "use_section", "agent.txt", "agent_info", "release", sizeof section);
    return section;
}

}  // namespace

ZorvHttpClient::ZorvHttpClient()
    : m_iRecTimeOutSec(DEFAULT_REC_TIMEOUT),
      m_iKeepAliveSec(DEFAULT_KEEP_ALIVE),
      m_iSocket(-1),
      m_iLastPort(0),
      m_lLastUseMs(0),
      m_iResumeOffset(0),
      m_pListener(nullptr),
      m_bStop(false) {
    LoadSharedSettings();
}

ZorvHttpClient::~ZorvHttpClient() { CloseSocket(); }

void ZorvHttpClient::LoadSharedSettings() {
    static std::once_flag once;
    std::call_once(once, []() {
        int state = 0;
        GetConfValue(&state, "d_plus_state", "agent.txt", "agent_info", "0");
        m_iDPlusState = state;
    });
}

void ZorvHttpClient::SetUseHexMode(bool on) {
    if (on && !m_pHexBuff) m_pHexBuff = std::make_unique<char[]>(HEX_BUFF_SIZE);
    if (!on) {
        m_pHexBuff.reset();
    }
}

void ZorvHttpClient::SetConnectiongKeepAlive(int seconds) {
    m_iKeepAliveSec = seconds > 0 ? seconds : 0;
    if (m_iKeepAliveSec == 0) CloseSocket();
}

void ZorvHttpClient::CloseSocket() {
    if (m_iSocket >= 0) close(m_iSocket);
    m_iSocket = -1;
}

void ZorvHttpClient::ParseURL(std::string url, std::string& host, std::string& path, int& port) {
    size_t at = 0;
    if (url.compare(0, 7, "http://") == 0) {
        at = 7;
    } else if (url.compare(0, 8, "https://") == 0) {
        at = 8;
    }
    size_t slash = url.find('/', at);
    if (slash == std::string::npos) {
        host = url.substr(at);
        path.clear();
    } else {
        host = url.substr(at, slash - at);
        path = url.substr(slash + 1);
    }
    port = 80;
    size_t colon = host.find(':');
    if (colon != std::string::npos) {
        port = std::atoi(host.c_str() + colon + 1);
        host.resize(colon);
    }
}

int ZorvHttpClient::GetWebsiteContent(char* url, char* out, int& outLen, char* body, int length, int outSize) {
    m_iResumeOffset = 0;
    m_bStop = false;
    m_pListener = nullptr;
    m_strRedirectUrl.clear();
    outLen = 0;
    if (!out) outSize = 0;
    const bool hexAnswer = m_pHexBuff && length >= 0;
    char* collect = hexAnswer ? m_pHexBuff.get() : out;
    int collectSize = hexAnswer ? static_cast<int>(HEX_BUFF_SIZE) : outSize;
    const std::string urlText = url ? url : "";

    std::string host, path;
    int port = 80;
    ParseURL(urlText, host, path, port);
    if (m_iSocket >= 0 &&
        (host != m_strLastHost || port != m_iLastPort || NowMs() - m_lLastUseMs >= int64_t(m_iKeepAliveSec) * 1000)) {
        CloseSocket();
    }
    const bool reused = m_iSocket >= 0;
    if (!reused) {
        int code = ConnectServer(host, port, host);
        if (code != HTTP_RT_OK) return code;
    }
    m_strLastHost = host;
    m_iLastPort = port;
    m_lLastUseMs = NowMs();
    int code = SendAndReceive(path, body, length, collect, collectSize, std::string());
    if (reused && IsRetryable(code)) {
        engine::log("ZorvHttpClient: kept connection to [%s:%d] failed [%d]; retrying on a new one", host.c_str(),
                    port, code);
        code = ConnectServer(host, port, host);
        if (code != HTTP_RT_OK) return code;
        code = SendAndReceive(path, body, length, collect, collectSize, std::string());
    }
    if (code == HTTP_RT_BAD_STATUS) {
        engine::log("get size error url[%s]", urlText.c_str());
        engine::log("%s", m_Parser.GetHead());
    }
    m_lLastUseMs = NowMs();
    int received = m_Parser.GetReceived();
    if (!hexAnswer) {
        outLen = received;
        return code;
    }
    if (code != HTTP_RT_OK) return code;
    if (received / 2 > outSize) return HTTP_RT_TOO_LONG;
    if (!HexStringToCharArray(m_pHexBuff.get(), out, &outLen, received, outSize)) {
        engine::log("ZorvHttpClient: hex answer of [%s] is no hex text", urlText.c_str());
        outLen = 0;
        return HTTP_RT_BAD_HEX;
    }
    return HTTP_RT_OK;
}

int ZorvHttpClient::GetDownloadFile(char* url, IFileDownloader* listener, int resumeOffset, char* proxyUrl,
                                    const char* ifRange) {
    m_bStop = false;
    m_strRedirectUrl.clear();
    CloseSocket();
    std::string host, path;
    int port = 80;
    ParseURL(url ? url : "", host, path, port);
    std::string tunnelBytes;
    int code;
    if (proxyUrl && *proxyUrl) {
        std::string proxyHost, proxyPath;
        int proxyPort = 80;
        ParseURL(proxyUrl, proxyHost, proxyPath, proxyPort);
        code = ConnectServer(proxyHost, proxyPort, host);
        if (code == HTTP_RT_OK) code = ProxyHandshake(host, port, &tunnelBytes);
    } else {
        code = ConnectServer(host, port, host);
    }
    if (code == HTTP_RT_OK) {
        m_iResumeOffset = resumeOffset > 0 ? resumeOffset : 0;
        m_strIfRange = m_iResumeOffset > 0 && ifRange ? ifRange : "";
        // The validator goes out as a header line: no line breaks from a damaged file.
        if (m_strIfRange.find_first_of("\r\n") != std::string::npos) m_strIfRange.clear();
        m_pListener = listener;
        code = SendAndReceive(path, nullptr, 0, nullptr, 0, tunnelBytes);
        if (code == HTTP_RT_BAD_STATUS) {
            engine::log("get size error url[%s]", url ? url : "");
            engine::log("%s", m_Parser.GetHead());
        }
    }
    CloseSocket();
    m_iResumeOffset = 0;
    m_strIfRange.clear();
    m_pListener = nullptr;
    return code;
}

int ZorvHttpClient::ConnectServer(const std::string& host, int port, const std::string& hostHeaderName) {
    CloseSocket();
    m_strHostName = hostHeaderName;
    if (port <= 0 || port > 65535) {
        engine::log("ZorvHttpClient::ConnectServer: bad port %d for [%s]", port, host.c_str());
        return HTTP_RT_CONNECT;
    }
    std::string address;
    bool fromResolver = false;
    if (ZorvHttpDnsCodec::IsDottedIPv4(host)) {
        address = host;
    } else {
        if (m_iDPlusState != 0) {
            address = GetIPFromMapDPlusUrl(host);
            if (!address.empty()) engine::log("----ConnectServer D+ strIP=[%s]------", address.c_str());
        }
        if (address.empty()) {
            address = SystemResolve(host);
            fromResolver = !address.empty();
        }
        if (address.empty()) address = GetDNSInfo(host);
        if (address.empty()) {
            engine::log("ZorvHttpClient::ConnectServer: cannot resolve [%s]", host.c_str());
            return HTTP_RT_RESOLVE;
        }
    }
    int fd = -1;
    int code = OpenSocket(address, port, &fd);
    if (code == HTTP_RT_CONNECT && fromResolver) {
        std::string table = GetDNSInfo(host);
        if (!table.empty() && table != address) code = OpenSocket(table, port, &fd);
    }
    if (code != HTTP_RT_OK) return code;
    m_iSocket = fd;
    return HTTP_RT_OK;
}

int ZorvHttpClient::ProxyHandshake(const std::string& host, int port, std::string* tunnelBytes) {
    Proxy proxy;
    proxy.Initialize(PROXY_TYPE_HTTP, true, host.c_str(), static_cast<unsigned short>(port), nullptr, nullptr);
    int length = proxy.MakePacket(nullptr, 0);
    if (length <= 0 || !SendAll(proxy.GetPacketBuff(), static_cast<size_t>(length))) {
        engine::log("ZorvHttpClient: proxy request for [%s:%d] failed [%d]", host.c_str(), port, length);
        return HTTP_RT_PROXY;
    }
    const int64_t start = NowMs();
    char piece[1024];
    for (;;) {
        if (m_bStop) return HTTP_RT_STOPPED;
        pollfd readable{m_iSocket, POLLIN, 0};
        if (poll(&readable, 1, kPollMs) > 0) {
            ssize_t received = recv(m_iSocket, piece, sizeof piece, 0);
            if (received <= 0) {
                if (received < 0 && IsTransient(errno)) continue;
                engine::log("ZorvHttpClient: proxy closed during the handshake for [%s:%d]", host.c_str(), port);
                return HTTP_RT_PROXY;
            }
            int result = proxy.MakePacket(piece, received);
            if (result == Proxy::PROXY_NEED_MORE) continue;
            if (result == Proxy::PROXY_OPEN) {
                int tunnel = proxy.GetTunnelDataLen();
                tunnelBytes->assign(piece + received - tunnel, static_cast<size_t>(tunnel));
                return HTTP_RT_OK;
            }
            if (result > 0 && SendAll(proxy.GetPacketBuff(), static_cast<size_t>(result))) continue;
            engine::log("ZorvHttpClient: proxy handshake for [%s:%d] failed [%d]", host.c_str(), port, result);
            return HTTP_RT_PROXY;
        }
        if (NowMs() - start >= int64_t(PROXY_WAITS) * 1000) {
            engine::log("ZorvHttpClient: proxy gave no answer for [%s:%d]", host.c_str(), port);
            return HTTP_RT_PROXY;
        }
        ZorvThread::Sleep(kProxyNapMs);
    }
}

std::string ZorvHttpClient::BuildRequest(const std::string& path, const char* body, int length) const {
    const bool post = length > 0 && !m_pHexBuff;
    std::string request;
    if (length == QUERY_FORM) {
        request = "GET /" + path + "?" + (body ? body : "");
    } else if (length > 0 && m_pHexBuff) {
        request = "GET /" + path + "?v=" + CharArrayToHexString(body, length);
    } else {
        request = (post ? "POST /" : "GET /") + path;
    }
    char line[64];
    request += " HTTP/1.0\r\n";
    request += "Host:" + m_strHostName + "\r\n";
    std::snprintf(line, sizeof line, "Content-Length:%d\r\n", post ? length : 0);
    request += line;
    request += "Content-type:application/octet-stream\r\n";
    request += "Accept:*/*\r\n";
    request += "User-Agent:Mozilla/5.0 (compatible; MSIE 7.0; Windows NT 5.1)\r\n";
    request += "Connection:Keep-Alive\r\n";
    if (m_iResumeOffset > 0) {
        std::snprintf(line, sizeof line, "Range: bytes=%d-\r\n", m_iResumeOffset);
        request += line;
        if (!m_strIfRange.empty()) request += "If-Range: " + m_strIfRange + "\r\n";
    }
    request += "Cache-Control:no-cache\r\n\r\n";
    if (post && body) request.append(body, static_cast<size_t>(length));
    return request;
}

bool ZorvHttpClient::SendAll(const char* data, size_t length) {
    while (length > 0) {
        ssize_t sent = send(m_iSocket, data, length, MSG_NOSIGNAL);
        if (sent > 0) {
            data += sent;
            length -= static_cast<size_t>(sent);
            continue;
        }
        if (sent < 0 && errno == EINTR) continue;
        if (sent < 0 && IsTransient(errno)) {
            // The socket is non-blocking: wait for room as long as its send time-out.
            pollfd writable{m_iSocket, POLLOUT, 0};
            if (poll(&writable, 1, SOCKET_IO_TIMEOUT * 1000) > 0) continue;
        }
        return false;
    }
    return true;
}

int ZorvHttpClient::SendAndReceive(const std::string& path, const char* body, int length, char* out, int outSize,
                                   const std::string& earlyBytes) {
    std::string request = BuildRequest(path, body, length);
    if (!SendAll(request.data(), request.size())) {
        engine::log("ZorvHttpClient: sending to [%s] failed [%d] %s", m_strHostName.c_str(), errno,
                    std::strerror(errno));
        m_Parser.Reset(out, outSize, m_pListener);
        CloseSocket();
        return HTTP_RT_SEND;
    }
    m_Parser.Reset(out, outSize, m_pListener);
    int code = Receive(earlyBytes);
    if (code == HTTP_RT_REDIRECT) m_strRedirectUrl = m_Parser.GetLocation();
    if (!MayKeepSocket()) CloseSocket();
    return code;
}

bool ZorvHttpClient::MayKeepSocket() const { return m_iKeepAliveSec > 0 && !m_pListener && m_Parser.IsReusable(); }

int ZorvHttpClient::Receive(const std::string& earlyBytes) {
    const int64_t timeoutMs = int64_t(m_iRecTimeOutSec) * 1000;
    const int64_t start = NowMs();
    int64_t lastData = start;
    int code = m_Parser.Feed(earlyBytes.data(), static_cast<int>(earlyBytes.size()));
    char piece[RECV_SIZE];
    while (code == ZorvHttpClientParser::PARSE_MORE) {
        if (m_bStop) return HTTP_RT_STOPPED;
        pollfd readable{m_iSocket, POLLIN, 0};
        int ready = poll(&readable, 1, kPollMs);
        if (ready > 0) {
            ssize_t received = recv(m_iSocket, piece, sizeof piece, 0);
            if (received > 0) {
                lastData = NowMs();
                code = m_Parser.Feed(piece, static_cast<int>(received));
                if (code != ZorvHttpClientParser::PARSE_MORE) break;
            } else if (received == 0 || !IsTransient(errno)) {
                code = m_Parser.End(received < 0);
                break;
            }
        } else if (ready < 0 && errno != EINTR) {
            code = m_Parser.End(true);
            break;
        }
        int64_t now = NowMs();
        // Web requests are bounded as a whole; a download only while bytes keep coming.
        bool tooLong = !m_pListener && now - start > timeoutMs;
        if (tooLong || now - lastData > timeoutMs) {
            engine::log("ZorvHttpClient m_iRecTimeOutSec:%d", m_iRecTimeOutSec);
            return HTTP_RT_TIMEOUT;
        }
    }
    return code;
}

void ZorvHttpClient::AddDNSInfo(const char* host, const char* address) {
    if (!host || !*host) return;
    ZorvAutoLock hold(Shared().lock);
    m_mapDns[host] = address ? address : "";
}

std::string ZorvHttpClient::GetDNSInfo(const std::string& host) {
    ZorvAutoLock hold(Shared().lock);
    auto found = m_mapDns.find(host);
    return found == m_mapDns.end() ? std::string() : found->second;
}

std::string ZorvHttpClient::GetIPFromMapDPlusUrl(const std::string& host) {
    if (m_iDPlusState == 0) return std::string();
    SharedTables& shared = Shared();
    const int64_t now = engine::clock().timeOfDay().seconds;
    bool query;
    {
        ZorvAutoLock hold(shared.lock);
        auto found = shared.m_mapDPlusUrl.find(host);
        query = found == shared.m_mapDPlusUrl.end() || now - found->second.lLastQuery > DPLUS_CACHE_SECONDS;
        if (query && found != shared.m_mapDPlusUrl.end()) found->second.vcIp.clear();
    }
    // The query is a blocking request of its own; the tables stay free meanwhile.
    std::vector<std::string> answered;
    if (query) GetIPFromDPlusDRS(host, answered);

    ZorvAutoLock hold(shared.lock);
    DPlusUrl& entry = shared.m_mapDPlusUrl[host];
    entry.strHost = host;
    if (!answered.empty()) {
        entry.vcIp = answered;
        entry.lLastQuery = now;
    }
    if (entry.vcIp.empty()) return std::string();
    std::uniform_int_distribution<size_t> pick(0, entry.vcIp.size() - 1);
    std::string address = entry.vcIp[pick(shared.random)];
    engine::log("GetIPFromMapDPlusUrl:szUrl[%s],szIp[%s]", host.c_str(), address.c_str());
    return address;
}

bool ZorvHttpClient::GetIPFromDPlusDRS(const std::string& host, std::vector<std::string>& list) {
    char keyText[16];
    if (!DeployKeys::GetHttpDnsDesKey(keyText, sizeof keyText)) return false;
    unsigned char key[ZorvHttpDnsCodec::KEY_LENGTH];
    std::memcpy(key, keyText, sizeof key);
    std::memset(keyText, 0, sizeof keyText);

    char resolver[256];
    GetConfValue(resolver, "http_dns_url", "server.conf", ServerSection().c_str(), "", sizeof resolver);
    std::string resolverHost, resolverPath;
    int resolverPort = 80;
    ParseURL(resolver, resolverHost, resolverPath, resolverPort);
    bool ok = false;
    if (!ZorvHttpDnsCodec::IsDottedIPv4(resolverHost)) {
        // A resolver reached by name would need HTTP-DNS itself.
        engine::log("GetIPFromDPlusDRS: the resolver address [%s] is not a dotted address", resolver);
    } else {
        std::string query = "dn=" + ZorvHttpDnsCodec::EncryptHostName(host, key) + "&id=24";
        std::string url = "http://" + resolverHost + ":" + std::to_string(resolverPort) + "/d";
        ZorvHttpClient client;
        client.SetConnectiongKeepAlive(0);
        char answer[ZorvHttpDnsCodec::ANSWER_MAX_BYTES * 2];
        int length = 0;
        int code = client.GetWebsiteContent(&url[0], answer, length, &query[0], QUERY_FORM,
                                            static_cast<int>(sizeof answer));
        std::string text;
        if (code != HTTP_RT_OK) {
            engine::log("GetIPFromDPlusDRS: query for [%s] failed [%d]", host.c_str(), code);
        } else if (!ZorvHttpDnsCodec::DecryptAnswer(answer, length, key, &text)) {
            engine::log("GetIPFromDPlusDRS: answer for [%s] does not decrypt (%d bytes)", host.c_str(), length);
        } else {
            engine::log("szUrl=%s,dec=%s", host.c_str(), text.c_str());
            int refused = ZorvHttpDnsCodec::SplitAddresses(text, list);
            if (refused > 0) engine::log("GetIPFromDPlusDRS: %d pieces for [%s] are no addresses", refused, host.c_str());
            ok = true;
        }
    }
    std::memset(key, 0, sizeof key);
    return ok;
}
