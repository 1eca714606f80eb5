/*
 * Keeps settings as strings in a map and mirrors them in one checksummed text file. The
 * constructor loads the file through decode, the typed getters parse what find returns, and the
 * typed setters format their value and pass it to set, which raises dirty_. Nothing reaches the
 * disk until flush, which encodes the whole map and writes it only while dirty_ is true. The
 * single instance is created on first use and lives until destroyInstance.
 */
#include "engine/UserDefault.h"

#include "engine/FileUtils.h"
#include "engine/Log.h"

#include <cerrno>
#include <cfloat>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <zlib.h>

namespace engine {
namespace {

// File layout, one record a line ('\n'):
//   "engine-settings 1"
//   key=value            one line per entry, keys sorted; both escaped (see escape())
//   "end <count> <crc>"  count of entries, CRC-32 (8 lowercase hex digits) of every byte
//                        before this line
// A file without a matching trailer was cut short or damaged and is read as empty.
const char kHeader[] = "engine-settings 1\n";
const char kFileName[] = "engine_settings.txt";

UserDefault* g_instance = nullptr;

// Escapes line breaks and '=' so that a record stays on one line and its first bare '=' is the
// separator: the key "a=b" becomes a\=b. Iterating as unsigned char matters, since bytes from 0x80
// up (UTF-8 text) must fail the control-character test and pass through unchanged. Byte 0x1b
// becomes \x1b.
void escapeInto(const std::string& in, std::string* out) {
    static const char hex[] = "0123456789abcdef";
    for (unsigned char c : in) {
        switch (c) {
        case '\\': *out += "\\\\"; break;
        case '\n': *out += "\\n"; break;
        case '\r': *out += "\\r"; break;
        case '=': *out += "\\="; break;
        default:
            if (c < 0x20 || c == 0x7f) {
                *out += "\\x";
                *out += hex[c >> 4];
                *out += hex[c & 15];
            } else {
                *out += static_cast<char>(c);
            }
        }
    }
}

int hexValue(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// Unescapes line[begin, end); false on a malformed escape.
bool unescape(const std::string& line, std::size_t begin, std::size_t end, std::string* out) {
    out->clear();
    for (std::size_t i = begin; i < end; ++i) {
        char c = line[i];
        if (c != '\\') {
            *out += c;
            continue;
        }
        if (++i >= end) return false;
        switch (line[i]) {
        case '\\': *out += '\\'; break;
        case 'n': *out += '\n'; break;
        case 'r': *out += '\r'; break;
        case '=': *out += '='; break;
        case 'x': {
            // i stands on the 'x', so two more digits need end - i to be at least 3. For \x1b, hi
            // = 1 and lo = 11 give byte 27, and i then skips both digits.
            if (end - i < 3) return false;
            int hi = hexValue(line[i + 1]), lo = hexValue(line[i + 2]);
            if (hi < 0 || lo < 0) return false;
            *out += static_cast<char>(hi * 16 + lo);
            i += 2;
            break;
        }
        default: return false;
        }
    }
    return true;
}

unsigned long crcOf(const std::string& text, std::size_t size) {
    return crc32(0L, reinterpret_cast<const Bytef*>(text.data()), static_cast<uInt>(size));
}

}  // namespace

std::string UserDefault::encode(const std::map<std::string, std::string>& values) {
    std::string text = kHeader;
    for (const auto& kv : values) {
        escapeInto(kv.first, &text);
        text += '=';
        escapeInto(kv.second, &text);
        text += '\n';
    }
    char trailer[64];
    // The CRC is taken before the trailer is appended, so it covers the header and the records but
    // not itself.
    std::snprintf(trailer, sizeof trailer, "end %zu %08lx\n", values.size(), crcOf(text, text.size()));
    return text + trailer;
}

bool UserDefault::decode(const std::string& text, std::map<std::string, std::string>* out) {
    const std::size_t headerLen = sizeof kHeader - 1;
    if (text.size() < headerLen || text.compare(0, headerLen, kHeader) != 0) return false;
    if (text.back() != '\n') return false;
    // The search starts at size - 2 to step over the final '\n' and find the one before the
    // trailer. The header check already guarantees that the text is long enough for this
    // subtraction.
    std::size_t trailerStart = text.rfind('\n', text.size() - 2);
    if (trailerStart == std::string::npos || trailerStart + 1 < headerLen) return false;
    ++trailerStart;
    std::size_t count = 0;
    unsigned long crc = 0;
    char tail = 0;
    std::string trailer = text.substr(trailerStart);
    // Requiring a third conversion equal to '\n' rejects anything between the checksum and the end
    // of the line, such as a ninth hex digit.
    if (std::sscanf(trailer.c_str(), "end %zu %8lx%c", &count, &crc, &tail) != 3 || tail != '\n') return false;
    if (crc != crcOf(text, trailerStart)) return false;

    std::map<std::string, std::string> values;
    std::size_t pos = headerLen;
    std::string key, value;
    while (pos < trailerStart) {
        std::size_t eol = text.find('\n', pos);
        // Finds the separating '=' by stepping two bytes over each backslash pair, so an escaped
        // '=' in a key is not taken for it. A backslash right before the line end carries eq past
        // eol, which the next check rejects.
        std::size_t eq = pos;
        while (eq < eol && text[eq] != '=') eq += text[eq] == '\\' ? 2 : 1;
        if (eq >= eol) return false;
        if (!unescape(text, pos, eq, &key) || !unescape(text, eq + 1, eol, &value)) return false;
        values[key] = value;
        pos = eol + 1;
    }
    // A repeated key collapses into one map entry, so the size then falls short of the number of
    // records.
    if (values.size() != count) return false;
    out->swap(values);
    return true;
}

// path_ is fixed here, so later flushes go to this file even if the writable folder changes. After
// a missing or damaged file dirty_ stays false, and the file on disk is left as it is until a
// setter changes something and flush runs.
UserDefault::UserDefault() : path_(getFilePath()) {
    std::string text;
    if (!FileUtils::readFile(path_, &text)) return;  // no file yet: empty
    if (!decode(text, &values_)) {
        log("UserDefault: settings file [%s] is damaged (%zu bytes); read as empty", path_.c_str(), text.size());
        values_.clear();
    }
}

UserDefault* UserDefault::getInstance() {
    if (!g_instance) g_instance = new UserDefault();
    return g_instance;
}

void UserDefault::destroyInstance() {
    if (!g_instance) return;
    // Must come before the delete, because destruction alone writes nothing. Pointers obtained
    // from getInstance dangle afterwards.
    g_instance->flush();
    delete g_instance;
    g_instance = nullptr;
}

std::string UserDefault::getFilePath() { return FileUtils::getInstance()->getWritablePath() + kFileName; }

const std::string* UserDefault::find(const char* key) const {
    if (!key) return nullptr;
    auto it = values_.find(key);
    return it == values_.end() ? nullptr : &it->second;
}

void UserDefault::set(const char* key, std::string value) {
    if (!key) return;
    auto it = values_.find(key);
    // Storing an equal value leaves dirty_ alone, which spares the next flush a needless write.
    if (it != values_.end() && it->second == value) return;
    values_[key] = std::move(value);
    dirty_ = true;
}

bool UserDefault::getBoolForKey(const char* key, bool defaultValue) const {
    const std::string* v = find(key);
    if (!v) return defaultValue;
    if (*v == "true" || *v == "1") return true;
    if (*v == "false" || *v == "0") return false;
    return defaultValue;
}

int UserDefault::getIntegerForKey(const char* key, int defaultValue) const {
    const std::string* v = find(key);
    // Empty text has to be caught here: strtol would stop at once on the terminator and look like
    // a successful parse of 0.
    if (!v || v->empty()) return defaultValue;
    // strtol sets errno on overflow but does not clear it on success, so a stale value would
    // reject a good number. The explicit range test matters where long is 64 bits: "3000000000"
    // parses there but does not fit the int result.
    errno = 0;
    char* end = nullptr;
    long n = std::strtol(v->c_str(), &end, 10);
    if (errno != 0 || *end != '\0' || n < -2147483647L - 1 || n > 2147483647L) return defaultValue;
    return static_cast<int>(n);
}

double UserDefault::getDoubleForKey(const char* key, double defaultValue) const {
    const std::string* v = find(key);
    if (!v || v->empty()) return defaultValue;
    char* end = nullptr;
    double d = std::strtod(v->c_str(), &end);
    // Rejects trailing text, "inf", "nan" and overflow such as "1e999", which strtod returns as
    // infinity.
    if (*end != '\0' || !std::isfinite(d)) return defaultValue;
    return d;
}

float UserDefault::getFloatForKey(const char* key, float defaultValue) const {
    if (!find(key)) return defaultValue;
    double d = getDoubleForKey(key, defaultValue);
    // A double beyond the float range, such as 1e39, must not reach the cast, whose result would
    // be undefined.
    if (std::fabs(d) > static_cast<double>(FLT_MAX)) return defaultValue;
    return static_cast<float>(d);
}

std::string UserDefault::getStringForKey(const char* key, const std::string& defaultValue) const {
    const std::string* v = find(key);
    return v ? *v : defaultValue;
}

void UserDefault::setBoolForKey(const char* key, bool value) { set(key, value ? "true" : "false"); }

void UserDefault::setIntegerForKey(const char* key, int value) { set(key, std::to_string(value)); }

void UserDefault::setFloatForKey(const char* key, float value) {
    char buf[32];
    // Nine significant digits are enough to get the same float back, as seventeen are for a
    // double. Infinities and NaN are stored as words that getDoubleForKey refuses, so they read
    // back as the default.
    std::snprintf(buf, sizeof buf, "%.9g", static_cast<double>(value));
    set(key, buf);
}

void UserDefault::setDoubleForKey(const char* key, double value) {
    char buf[40];
    std::snprintf(buf, sizeof buf, "%.17g", value);
    set(key, buf);
}

void UserDefault::setStringForKey(const char* key, const std::string& value) { set(key, value); }

bool UserDefault::flush() {
    if (!dirty_) return true;
    if (!FileUtils::writeFileAtomically(path_, encode(values_))) {
        log("UserDefault::flush: writing [%s] failed; values kept in memory", path_.c_str());
        return false;
    }
    dirty_ = false;
    return true;
}

}  // namespace engine
