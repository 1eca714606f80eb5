#include "framework/store/BaseGlobal.h"

#include "engine/Clock.h"
#include "engine/FileUtils.h"
#include "engine/Log.h"

#include <mbedtls/md.h>

#include <cmath>
#include <cstring>
#include <dirent.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

const char kUpperHex[] = "0123456789ABCDEF";
const char kLowerHex[] = "0123456789abcdef";

std::string ToHex(const char* data, int length, const char* digits) {
    std::string text;
    if (!data || length <= 0) return text;
    text.reserve(static_cast<std::size_t>(length) * 2);
    for (int i = 0; i < length; ++i) {
        unsigned char b = static_cast<unsigned char>(data[i]);
        text += digits[b >> 4];
        text += digits[b & 15];
    }
    return text;
}

int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// Bytes of the UTF-8 character that `lead` starts; 0 for a byte that starts none.
int Utf8CharBytes(unsigned char lead) {
    if (lead < 0x80) return 1;
    if (lead >= 0xC0 && lead <= 0xDF) return 2;
    if (lead >= 0xE0 && lead <= 0xEF) return 3;
    if (lead >= 0xF0 && lead <= 0xF7) return 4;
    if (lead >= 0xF8 && lead <= 0xFB) return 5;
    if (lead >= 0xFC && lead <= 0xFD) return 6;
    return 0;
}

// Walks the characters of `text`, stopping after `limit` of them (limit < 0: all). Returns
// the number of characters walked; *end receives the offset just past the last one.
int WalkUtf8(const char* text, int limit, std::size_t* end) {
    std::size_t i = 0, last = 0;
    int count = 0;
    while (text[i] != '\0' && (limit < 0 || count < limit)) {
        int bytes = Utf8CharBytes(static_cast<unsigned char>(text[i]));
        if (bytes == 0) {
            ++i;
            continue;
        }
        ++count;
        std::size_t k = 1;
        while (k < static_cast<std::size_t>(bytes) && text[i + k] != '\0') ++k;
        i += k;
        last = i;
    }
    if (end) *end = last;
    return count;
}

std::string UnderWritable(const char* dir, bool absolute) {
    return absolute ? std::string(dir) : engine::FileUtils::getInstance()->getWritablePath() + dir;
}

int RemoveTree(const std::string& path) {
    struct stat st {};
    if (::lstat(path.c_str(), &st) != 0) return -1;
    if (!S_ISDIR(st.st_mode)) return ::unlink(path.c_str()) == 0 ? 0 : -1;
    DIR* d = ::opendir(path.c_str());
    if (!d) return -1;
    std::vector<std::string> names;
    while (dirent* e = ::readdir(d)) {
        if (std::strcmp(e->d_name, ".") != 0 && std::strcmp(e->d_name, "..") != 0) names.emplace_back(e->d_name);
    }
    ::closedir(d);
    for (const std::string& name : names) {
        if (RemoveTree(path + "/" + name) != 0) return -1;
    }
    return ::rmdir(path.c_str()) == 0 ? 0 : -1;
}

}  // namespace

unsigned GetTime() {
    engine::TimeOfDay now = engine::clock().timeOfDay();
    return static_cast<unsigned>((now.seconds % 1000000) * 1000 + now.microseconds / 1000);
}

int MakeMD5(const char* data, int length, char* out) {
    unsigned char digest[16];
    if (!data || length < 0) length = 0;
    // The generic digest call: mbed TLS 2.28 and 3.x both provide it (the MD5-specific
    // "_ret" calls of 2.x are gone in 3.x).
    const mbedtls_md_info_t* md5 = mbedtls_md_info_from_type(MBEDTLS_MD_MD5);
    if (!md5 || mbedtls_md(md5, reinterpret_cast<const unsigned char*>(data ? data : ""),
                           static_cast<std::size_t>(length), digest) != 0) {
        engine::log("MakeMD5: the MD5 digest is not available");
        std::memset(digest, 0, sizeof digest);
    }
    std::string hex = ToHex(reinterpret_cast<const char*>(digest), 16, kLowerHex);
    if (out) std::memcpy(out, hex.c_str(), 33);
    return 1;
}

std::string CharArrayToHexString(const char* data, int length) { return ToHex(data, length, kUpperHex); }

std::string des_CharArrayToHexString(const char* data, int length) { return ToHex(data, length, kLowerHex); }

bool HexStringToCharArray(const char* text, char* out, int* outLength, int length, int outSize) {
    int written = 0;
    if (outLength) *outLength = 0;
    if (!text || !out) return false;
    if (length == 0) length = static_cast<int>(std::strlen(text));
    if (length < 0 || length % 2 != 0) return false;
    bool ok = true;
    for (int i = 0; i < length; i += 2) {
        int hi = HexDigit(text[i]);
        int lo = hi < 0 ? -1 : HexDigit(text[i + 1]);  // never reads past a terminator
        if (hi < 0 || lo < 0 || (outSize >= 0 && written >= outSize)) {
            ok = false;
            break;
        }
        out[written++] = static_cast<char>(hi * 16 + lo);
    }
    if (outLength) *outLength = written;
    return ok;
}

char* NewCharArray(int n) {
    if (n < 0) n = 0;
    return new char[static_cast<std::size_t>((n + 3) / 4 * 4 + 4)]();
}

bool DeleteCharArrayEnter(char* text) {
    if (!text) return false;
    char* end = std::strpbrk(text, "\r\n");
    if (!end) return false;
    *end = '\0';
    return true;
}

void CutString(std::vector<std::string>& parts, const std::string& text, const char* separator) {
    if (!separator || !*separator) {
        parts.push_back(text);
        return;
    }
    const std::size_t sepLength = std::strlen(separator);
    std::size_t start = 0;
    for (;;) {
        std::size_t pos = text.find(separator, start, sepLength);
        if (pos == std::string::npos) break;
        parts.push_back(text.substr(start, pos - start));
        start = pos + sepLength;
    }
    parts.push_back(text.substr(start));
}

std::string BaseGlobal::GetJSON(const char* key, const char* text) {
    if (!key || !text) return std::string();
    std::string json(text);
    std::string head = std::string("\"") + key + "\":\"";
    std::size_t pos = json.find(head);
    if (pos == std::string::npos) return std::string();
    std::size_t start = pos + head.size();
    std::size_t end = json.find("\",", start);
    if (end == std::string::npos) end = json.find("\"}", start);
    if (end == std::string::npos) return std::string();
    return json.substr(start, end - start);
}

int BaseGlobal::GetUTF8TextNum(const char* text) { return text ? WalkUtf8(text, -1, nullptr) : 0; }

void BaseGlobal::CutUTF8TextNum(const char* text, char* out, int n) {
    if (!text || !out || n < 0) return;
    std::size_t end = 0;
    if (n > 0) WalkUtf8(text, n, &end);
    std::memcpy(out, text, end);
    out[end] = '\0';
}

int BaseGlobal::removeDir(const char* dir, bool absolute) {
    if (!dir || !*dir) return -1;
    std::string path = UnderWritable(dir, absolute);
    engine::log(" removeDir [%s]", path.c_str());
    return RemoveTree(path);
}

bool BaseGlobal::WriteBinaryFiles(const char* path, const void* data, int length) {
    if (!path || !*path || length < 0 || (length > 0 && !data)) return false;
    engine::FileUtils* fu = engine::FileUtils::getInstance();
    std::string full = UnderWritable(path, engine::FileUtils::isAbsolutePath(path));
    std::size_t slash = full.rfind('/');
    if (slash != std::string::npos && slash > 0) fu->createDirectory(full.substr(0, slash));
    return engine::FileUtils::writeFileAtomically(full, data, static_cast<std::size_t>(length));
}

void BaseGlobal::ListDir(const char* dir, std::vector<std::string>& out, bool absolute, bool foldersOnly) {
    if (!dir) return;
    engine::FileUtils* fu = engine::FileUtils::getInstance();
    std::string path = UnderWritable(dir, absolute);
    for (const std::string& name : fu->listDirectory(path)) {
        if (foldersOnly && !fu->isDirectoryExist(path + "/" + name)) continue;
        out.push_back(std::string(dir) + "/" + name);
    }
}

void BaseGlobal::GetDirAllFiles(const char* dir, std::vector<std::string>& out, bool absolute) {
    ListDir(dir, out, absolute, false);
}

void BaseGlobal::GetDirAllFolder(const char* dir, std::vector<std::string>& out, bool absolute) {
    ListDir(dir, out, absolute, true);
}

double BaseGlobal::GetDistance(double lon1, double lat1, double lon2, double lat2) {
    const double kEarthRadiusKm = 6371.004;
    const double rad = 3.14159265358979323846 / 180.0;
    double phi1 = lat1 * rad, phi2 = lat2 * rad;
    double cosAngle = std::sin(phi1) * std::sin(phi2) + std::cos(phi1) * std::cos(phi2) * std::cos((lon1 - lon2) * rad);
    if (cosAngle > 1.0) cosAngle = 1.0;
    if (cosAngle < -1.0) cosAngle = -1.0;
    return kEarthRadiusKm * std::acos(cosAngle);
}
