/*
 * Formats and parses local times, swaps marker characters, reads version numbers, shortens names
 * and writes cache data. The methods that fill a caller's buffer all end in CopyWhole, which alone
 * enforces the capacity and the terminator. Times pass through LocalTime, so their results depend
 * on the device's time zone.
 */
#include "widgets/QuamComMethod.h"

#include <cstdlib>
#include <cstring>
#include <ctime>

#include "engine/Log.h"
#include "framework/ui/ZorvLableText.h"

namespace {

// Copies `text` into `out`, cut at a whole UTF-8 character to fit, terminated.
void CopyWhole(char* out, int outSize, const std::string& text) {
    // Without this check a capacity of 0 would wrap to a huge size_t in the subtraction below.
    if (!out || outSize <= 0) return;
    const std::size_t n = ZorvUtf8FitLength(text.c_str(), static_cast<std::size_t>(outSize) - 1);
    std::memcpy(out, text.data(), n);
    out[n] = '\0';
}

bool LocalTime(long t, std::tm* out) {
    const std::time_t at = static_cast<std::time_t>(t);
    return localtime_r(&at, out) != nullptr;
}

// The local time of `t` printed with the six fields year, month, day, hour, minute, second.
void PrintTime(long t, const char* format, char* out, int outSize) {
    std::tm tm{};
    if (!LocalTime(t, &tm)) {
        // A time that cannot be converted leaves an empty text rather than the buffer's old
        // content.
        CopyWhole(out, outSize, "");
        return;
    }
    char text[64];
    // The formats are the three fixed ones of this file.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wformat-nonliteral"
    std::snprintf(text, sizeof text, format, tm.tm_year + 1900, tm.tm_mon + 1, tm.tm_mday, tm.tm_hour, tm.tm_min,
                  tm.tm_sec);
#pragma GCC diagnostic pop
    // The caller's capacity applies only here: the 19 characters of "2024-01-05 09:07:03" need 20
    // bytes.
    CopyWhole(out, outSize, text);
}

// The search resumes behind the inserted text, so a replacement is never scanned again. `from`
// must not be empty, as an empty one matches everywhere.
int ReplaceAll(std::string& text, const std::string& from, const std::string& to) {
    int count = 0;
    for (std::size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size())) {
        text.replace(at, from.size(), to);
        ++count;
    }
    return count;
}

// Bytes 0x80 to 0xBF continue a UTF-8 character; all others start one.
bool IsCharStart(unsigned char c) { return c < 0x80 || c >= 0xC0; }

}  // namespace

void QuamComMethod::MakeTime(long t, char* out, int outSize) {
    PrintTime(t, "%d-%02d-%02d %02d:%02d:%02d", out, outSize);
}

void QuamComMethod::MakeTime2(long t, char* out, int outSize) {
    PrintTime(t, "%04d_%02d_%02d_%02d_%02d_%02d", out, outSize);
}

void QuamComMethod::MakeTime3(long t, char* out, int outSize) {
    std::tm tm{};
    char text[32] = "";
    if (LocalTime(t, &tm)) std::snprintf(text, sizeof text, "%04d-%02d-%02d", tm.tm_year + 1900, tm.tm_mon + 1, tm.tm_mday);
    CopyWhole(out, outSize, text);
}

long QuamComMethod::ChangeTimeStr(const char* text) {
    if (!text || !text[0]) return 0;
    std::tm tm{};
    if (std::sscanf(text, "%d-%d-%d %d:%d:%d", &tm.tm_year, &tm.tm_mon, &tm.tm_mday, &tm.tm_hour, &tm.tm_min,
                    &tm.tm_sec) != 6) {
        return 0;
    }
    // std::tm counts years from 1900 and months from 0, so 2024-03 becomes 124 and 2. mktime then
    // carries fields out of range over: 2024-02-30 reads as March 1.
    tm.tm_year -= 1900;
    tm.tm_mon -= 1;
    tm.tm_isdst = 0;
    return static_cast<long>(std::mktime(&tm));
}

bool QuamComMethod::IsSameDay(long a, long b) {
    std::tm ta{}, tb{};
    if (!LocalTime(a, &ta) || !LocalTime(b, &tb)) return false;
    return ta.tm_year == tb.tm_year && ta.tm_mon == tb.tm_mon && ta.tm_mday == tb.tm_mday;
}

int QuamComMethod::ConverPointedCharToEnter(std::string& text) { return ReplaceAll(text, "!@", "\n"); }

int QuamComMethod::ConverPointedCharToSpace(std::string& text) { return ReplaceAll(text, "#", " "); }

int QuamComMethod::ConvertVersionNum(const char* text) {
    if (!text) return 0;
    const char* number = std::strchr(text, 'v');
    if (!number) number = std::strchr(text, 'V');
    number = number ? number + 1 : text;
    // strtof stops at the first character that does not fit, so "v1.2.3" reads as 1.2 and gives
    // 120, and a text without a number gives 0.
    const float value = std::strtof(number, nullptr);
    // Decimals such as 1.23 have no exact binary form; the small addition keeps a product just
    // under a whole number from losing 1 in the cut.
    return static_cast<int>((value + 0.001f) * 100.0f);
}

void QuamComMethod::GetStrWithPointedNum(const char* text, int length, int maxWidth, char* out, int outSize) {
    std::string kept;
    if (text && length > 0) {
        std::size_t end = 0;
        const std::size_t limit = static_cast<std::size_t>(length);
        while (end < limit && text[end]) ++end;
        int columns = 0;
        std::size_t at = 0;
        while (at < end && columns < maxWidth) {
            std::size_t next = at + 1;
            while (next < end && !IsCharStart(static_cast<unsigned char>(text[next]))) ++next;
            // A two-column character may pass the limit by one: with maxWidth 3, "ab" and a longer
            // character are all kept, 4 columns. The ".." comes on top of that.
            columns += next - at == 1 ? 1 : 2;
            at = next;
        }
        kept.assign(text, at);
        if (at < end) kept += "..";
    }
    // The capacity cut comes last, so a small buffer can lose the ".." again.
    CopyWhole(out, outSize, kept);
}

bool QuamComMethod::WriteLocalCache(const char* data, int size, int count, FILE* file) {
    if (!data || !file || size <= 0 || count <= 0) return false;
    // Widening before multiplying keeps the product out of int arithmetic.
    std::size_t left = static_cast<std::size_t>(size) * static_cast<std::size_t>(count);
    while (left > 0) {
        // An item size of 1 makes the result a byte count, which the pointer and the remainder
        // advance by. After a failure the bytes already written stay in the file, which remains
        // the caller's to close.
        const std::size_t written = std::fwrite(data, 1, left, file);
        if (written == 0) {
            engine::log("write file error");
            return false;
        }
        data += written;
        left -= written;
    }
    return true;
}
