#pragma once
// The answer reader of ZorvHttpClient: takes an HTTP/1.0 answer in whatever pieces the socket
// delivers and judges it. It does no input or output itself.
//
// Head: everything up to and including the first blank line "\r\n\r\n" (which may be cut
// across pieces). It may be at most HEAD_LIMIT (512) bytes, blank line included; a longer
// one fails with HTTP_RT_HEAD_ERROR at its 513th byte. The status is the number after the
// first space of the first line:
//   200, 206      the body follows;
//   301, 302      with a "Location:" header: HTTP_RT_REDIRECT, the target is kept (the text
//                 after the colon and its spaces, up to the line end); without: bad status;
//   anything else HTTP_RT_BAD_STATUS.
// Headers are matched by name without regard to case: "Content-Length" (decimal digits only,
// otherwise HTTP_RT_BAD_STATUS; clamped to INT_MAX), "Connection: close", and for resumed
// downloads the validators "ETag" and "Last-Modified" and the first byte of "Content-Range"
// ("bytes FIRST-LAST/SIZE").
//
// Body: goes to the download listener when there is one, otherwise into the output buffer,
// which holds `outSize` bytes. An answer that does not fit fails with HTTP_RT_TOO_LONG
// (judged from the Content-Length as soon as the head is in, else when a piece would
// overflow); nothing is ever written past the capacity.
//   - With a Content-Length the answer is complete when that many body bytes arrived; bytes
//     beyond it are dropped and make the connection unfit for reuse. A close before that is
//     HTTP_RT_BODY_ERROR.
//   - Without one the body ends when the peer closes the connection.
// A complete answer gives HTTP_RT_OK, or HTTP_RT_EMPTY when its body is empty.
//
// Not thread safe: one owner drives it.
#include <string>

class IFileDownloader;

// Result codes of ZorvHttpClient and ZorvWebClient.
enum ZorvHttpResult {
    HTTP_RT_OK = 0,
    HTTP_RT_NO_HTTP = 1,       // the URL does not contain "http" (web client)
    HTTP_RT_RESOLVE = 2,       // name resolution or socket creation failed
    HTTP_RT_CONNECT = 3,       // connect failed
    HTTP_RT_SEND = 4,          // sending the request failed
    HTTP_RT_HEAD_ERROR = 5,    // head over 512 bytes, or the connection ended before it was complete
    HTTP_RT_BAD_STATUS = 6,    // neither 200 nor 206, and no redirect; or a malformed head
    HTTP_RT_BODY_ERROR = 7,    // reading failed or the connection ended during the body
    HTTP_RT_TIMEOUT = 8,       // time-out
    HTTP_RT_REDIRECT = 9,      // 301 or 302 with a Location header
    HTTP_RT_EMPTY = 10,        // the answer has an empty body
    HTTP_RT_STOPPED = 11,      // stopped
    HTTP_RT_PROXY = 12,        // proxy handshake failed
    HTTP_RT_TOO_LONG = 13,     // the answer does not fit the caller's buffer (nothing copied past it)
    HTTP_RT_BAD_HEX = 14,      // a hex-mode answer is not hexadecimal text
};

class ZorvHttpClientParser {
public:
    enum {
        HEAD_LIMIT = 512,
        PARSE_MORE = -1,  // Feed: the answer is not complete yet
    };

    ZorvHttpClientParser();

    // Starts a new answer. Body bytes go to `listener` when it is not null, else into `out`
    // (capacity `outSize` bytes; null or 0 accepts only an empty body).
    void Reset(char* out, int outSize, IFileDownloader* listener);
    // Adds `length` received bytes. PARSE_MORE, or the final code (repeated by later calls).
    int Feed(const char* data, int length);
    // The connection ended: `failed` for a failed receive, false for the peer's close.
    // Returns the final code.
    int End(bool failed);

    bool IsHeadComplete() const { return m_bHeadDone; }
    // -1 while the head is incomplete; then the Content-Length, 0 when there is none.
    int GetContentLength() const { return m_iContentLength; }
    bool HasContentLength() const { return m_bHasLength; }
    // Body bytes taken so far.
    int GetReceived() const { return m_iReceived; }
    bool IsCloseFlag() const { return m_bClose; }
    // The answer was complete and the connection may carry another request: a
    // Content-Length, nothing behind the body and no "Connection: close".
    bool IsReusable() const;
    // The redirect target after HTTP_RT_REDIRECT.
    const std::string& GetLocation() const { return m_strLocation; }
    // The head received so far (terminated).
    const char* GetHead() const { return m_szHead; }
    // The status number of the answer once its head is complete (also when the listener hears
    // of the size); -1 before or when the first line has none.
    int GetStatus() const { return m_iStatus; }
    // The answer's validator for a later "If-Range": its strong "ETag" when it gives one,
    // else its "Last-Modified"; empty when neither (or the text holds control characters).
    std::string GetValidator() const;
    // The first byte position of "Content-Range: bytes FIRST-..."; -1 without a readable one.
    long long GetRangeStart() const { return m_lRangeStart; }

private:
    int JudgeHead();
    int AddBody(const char* data, int length);
    int Finish(int code);

    char m_szHead[1024];
    int m_iHeadLen;
    bool m_bHeadDone;
    int m_iContentLength;
    bool m_bHasLength;
    int m_iReceived;
    bool m_bClose;
    bool m_bExtraBytes;
    int m_iFinal;
    int m_iStatus;
    std::string m_strLocation;
    std::string m_strETag;
    std::string m_strLastModified;
    long long m_lRangeStart;
    char* m_pOut;
    int m_iOutSize;
    IFileDownloader* m_pListener;
};
