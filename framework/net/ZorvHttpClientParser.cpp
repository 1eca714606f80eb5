#include "framework/net/ZorvHttpClientParser.h"

#include "framework/net/IFileDownloader.h"

#include <climits>
#include <cstring>
#include <strings.h>

namespace {

const char kBlankLine[] = "\r\n\r\n";

bool IsSpace(char c) { return c == ' ' || c == '\t'; }

bool EqualsNoCase(const std::string& text, const char* word) {
    return text.size() == std::strlen(word) && strncasecmp(text.c_str(), word, text.size()) == 0;
}

// The first "\r\n" in [from, end); `end` when there is none. Heads may hold any byte, NUL too.
const char* FindLineEnd(const char* from, const char* end) {
    for (const char* p = from; p + 1 < end; ++p) {
        if (p[0] == '\r' && p[1] == '\n') return p;
    }
    return end;
}

std::string Trim(const char* begin, const char* end) {
    while (begin < end && IsSpace(*begin)) ++begin;
    while (end > begin && IsSpace(end[-1])) --end;
    return std::string(begin, end);
}

// The status number of the first line ("HTTP/1.0 200 OK"); -1 when there is none.
int StatusCode(const char* head, const char* lineEnd) {
    const char* space = static_cast<const char*>(std::memchr(head, ' ', static_cast<size_t>(lineEnd - head)));
    if (!space || lineEnd - space < 4) return -1;
    int code = 0;
    for (int i = 1; i <= 3; ++i) {
        char c = space[i];
        if (c < '0' || c > '9') return -1;
        code = code * 10 + (c - '0');
    }
    if (space + 4 < lineEnd && !IsSpace(space[4])) return -1;
    return code;
}

// Decimal digits only, clamped to INT_MAX; false for anything else.
bool ParseLength(const std::string& text, int* out) {
    if (text.empty()) return false;
    long long value = 0;
    for (char c : text) {
        if (c < '0' || c > '9') return false;
        if (value < INT_MAX) value = value * 10 + (c - '0');
    }
    *out = value > INT_MAX ? INT_MAX : static_cast<int>(value);
    return true;
}

// "bytes FIRST-LAST/SIZE" (or "bytes FIRST-LAST/*"): FIRST; -1 for anything else.
long long ParseRangeStart(const std::string& value) {
    if (value.size() < 6 || strncasecmp(value.c_str(), "bytes", 5) != 0 || !IsSpace(value[5])) return -1;
    std::size_t at = 6;
    while (at < value.size() && IsSpace(value[at])) ++at;
    long long first = 0;
    std::size_t digits = 0;
    for (; at < value.size() && value[at] >= '0' && value[at] <= '9'; ++at, ++digits) {
        if (first > (LLONG_MAX - 9) / 10) return -1;
        first = first * 10 + (value[at] - '0');
    }
    if (digits == 0 || at >= value.size() || value[at] != '-') return -1;
    return first;
}

// Printable text only: a validator goes back to the server as a header line.
bool IsHeaderText(const std::string& text) {
    if (text.empty()) return false;
    for (unsigned char c : text) {
        if (c < 0x20 || c == 0x7F) return false;
    }
    return true;
}

}  // namespace

ZorvHttpClientParser::ZorvHttpClientParser() { Reset(nullptr, 0, nullptr); }

void ZorvHttpClientParser::Reset(char* out, int outSize, IFileDownloader* listener) {
    m_szHead[0] = '\0';
    m_iHeadLen = 0;
    m_bHeadDone = false;
    m_iContentLength = -1;
    m_bHasLength = false;
    m_iReceived = 0;
    m_bClose = false;
    m_bExtraBytes = false;
    m_iFinal = PARSE_MORE;
    m_iStatus = -1;
    m_strLocation.clear();
    m_strETag.clear();
    m_strLastModified.clear();
    m_lRangeStart = -1;
    m_pOut = out;
    m_iOutSize = out && outSize > 0 ? outSize : 0;
    m_pListener = listener;
}

bool ZorvHttpClientParser::IsReusable() const {
    return (m_iFinal == HTTP_RT_OK || m_iFinal == HTTP_RT_EMPTY) && m_bHasLength && !m_bExtraBytes && !m_bClose;
}

std::string ZorvHttpClientParser::GetValidator() const {
    // A weak entity tag ("W/...") may not be used in If-Range.
    bool strongTag = IsHeaderText(m_strETag) && !(m_strETag.size() >= 2 && m_strETag.compare(0, 2, "W/") == 0);
    if (strongTag) return m_strETag;
    if (IsHeaderText(m_strLastModified)) return m_strLastModified;
    return std::string();
}

int ZorvHttpClientParser::Finish(int code) {
    m_iFinal = code;
    return code;
}

int ZorvHttpClientParser::Feed(const char* data, int length) {
    if (m_iFinal != PARSE_MORE) return m_iFinal;
    if (!data || length <= 0) return PARSE_MORE;
    if (!m_bHeadDone) {
        // Keep at most one byte more than the limit: enough to see that the head is too long.
        int old = m_iHeadLen;
        int take = HEAD_LIMIT + 1 - old;
        if (take > length) take = length;
        std::memcpy(m_szHead + old, data, static_cast<size_t>(take));
        m_iHeadLen += take;
        m_szHead[m_iHeadLen] = '\0';
        // The blank line may have started in an earlier piece.
        int from = old >= 3 ? old - 3 : 0;
        const char* found = nullptr;
        for (int i = from; i + 4 <= m_iHeadLen; ++i) {
            if (std::memcmp(m_szHead + i, kBlankLine, 4) == 0) {
                found = m_szHead + i;
                break;
            }
        }
        if (!found) return m_iHeadLen > HEAD_LIMIT ? Finish(HTTP_RT_HEAD_ERROR) : PARSE_MORE;
        int end = static_cast<int>(found - m_szHead) + 4;
        if (end > HEAD_LIMIT) return Finish(HTTP_RT_HEAD_ERROR);
        m_iHeadLen = end;
        m_szHead[end] = '\0';
        m_bHeadDone = true;
        int code = JudgeHead();
        if (code != PARSE_MORE) return Finish(code);
        int consumed = end - old;
        data += consumed;
        length -= consumed;
    }
    if (length > 0) {
        int code = AddBody(data, length);
        if (code != PARSE_MORE) return Finish(code);
    }
    if (m_bHasLength && m_iReceived >= m_iContentLength) return Finish(m_iReceived > 0 ? HTTP_RT_OK : HTTP_RT_EMPTY);
    return PARSE_MORE;
}

int ZorvHttpClientParser::End(bool failed) {
    if (m_iFinal != PARSE_MORE) return m_iFinal;
    if (!m_bHeadDone) return Finish(HTTP_RT_HEAD_ERROR);
    // With a Content-Length a complete answer was finished in Feed; this one is cut short.
    if (m_bHasLength || failed) return Finish(HTTP_RT_BODY_ERROR);
    return Finish(m_iReceived > 0 ? HTTP_RT_OK : HTTP_RT_EMPTY);
}

int ZorvHttpClientParser::JudgeHead() {
    const char* head = m_szHead;
    const char* end = head + m_iHeadLen;
    const char* firstEnd = FindLineEnd(head, end);
    int status = StatusCode(head, firstEnd);
    m_iStatus = status;
    int length = 0;
    bool hasLength = false;
    bool badLength = false;
    bool hasLocation = false;
    for (const char* line = firstEnd + 2; line < end;) {
        const char* lineEnd = FindLineEnd(line, end);
        if (lineEnd == line) break;  // the blank line
        const char* colon = static_cast<const char*>(std::memchr(line, ':', static_cast<size_t>(lineEnd - line)));
        if (colon) {
            std::string name = Trim(line, colon);
            std::string value = Trim(colon + 1, lineEnd);
            if (EqualsNoCase(name, "Content-Length") && !hasLength) {
                hasLength = true;
                badLength = !ParseLength(value, &length);
            } else if (EqualsNoCase(name, "Connection") && EqualsNoCase(value, "close")) {
                m_bClose = true;
            } else if (EqualsNoCase(name, "Location") && !hasLocation) {
                hasLocation = true;
                m_strLocation = value;
            } else if (EqualsNoCase(name, "ETag") && m_strETag.empty()) {
                m_strETag = value;
            } else if (EqualsNoCase(name, "Last-Modified") && m_strLastModified.empty()) {
                m_strLastModified = value;
            } else if (EqualsNoCase(name, "Content-Range") && m_lRangeStart < 0) {
                m_lRangeStart = ParseRangeStart(value);
            }
        }
        line = lineEnd + 2;
    }
    if (status == 301 || status == 302) return hasLocation ? HTTP_RT_REDIRECT : HTTP_RT_BAD_STATUS;
    if ((status != 200 && status != 206) || badLength) return HTTP_RT_BAD_STATUS;
    m_bHasLength = hasLength;
    m_iContentLength = hasLength ? length : 0;
    if (m_pListener) {
        m_pListener->CallBackFileSize(m_iContentLength);
    } else if (m_iContentLength > m_iOutSize) {
        return HTTP_RT_TOO_LONG;
    }
    return PARSE_MORE;
}

int ZorvHttpClientParser::AddBody(const char* data, int length) {
    int take = length;
    if (m_bHasLength && take > m_iContentLength - m_iReceived) {
        take = m_iContentLength - m_iReceived;
        m_bExtraBytes = true;
    }
    if (take <= 0) return PARSE_MORE;
    if (m_pListener) {
        // The listener's interface takes a mutable pointer; the bytes are a copy of ours.
        m_pListener->CallBackFileData(const_cast<char*>(data), take);
    } else {
        if (take > m_iOutSize - m_iReceived) return HTTP_RT_TOO_LONG;
        std::memcpy(m_pOut + m_iReceived, data, static_cast<size_t>(take));
    }
    m_iReceived += take;
    return PARSE_MORE;
}
