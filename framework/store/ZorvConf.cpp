#include "framework/store/ZorvConf.h"

#include "engine/ContentScale.h"
#include "framework/store/BoundedCopy.h"
#include "framework/store/ConfFile.h"

#include <cerrno>
#include <cfloat>
#include <climits>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <string>

char ZorvConf::m_szFileName[256] = {0};
char ZorvConf::m_szSection[256] = {0};

namespace {

int Lookup(std::string* value, const char* key) {
    int code = LookupConfValue(value, key, ZorvConf::m_szFileName,
                               ZorvConf::m_szSection[0] ? ZorvConf::m_szSection : nullptr);
    g_iConfErrorCode = code;
    return code;
}

int ClampInt(long long n) {
    if (n > INT_MAX) return INT_MAX;
    if (n < INT_MIN) return INT_MIN;
    return static_cast<int>(n);
}

float ClampFloat(double d) {
    if (d > FLT_MAX) return HUGE_VALF;
    if (d < -FLT_MAX) return -HUGE_VALF;
    return static_cast<float>(d);
}

// Reads the items of `value` separated by "," with `read(item, index)`, at most `count`.
template <typename Read>
void ForEachListItem(const std::string& value, int count, Read read) {
    std::size_t start = 0;
    for (int i = 0; i < count; ++i) {
        std::size_t comma = value.find(',', start);
        read(value.substr(start, comma == std::string::npos ? std::string::npos : comma - start), i);
        if (comma == std::string::npos) break;
        start = comma + 1;
    }
}

// Reads the items "<tag>(a,b)" of `value`, at most `count`, with `read(a, b, index)`;
// stops at the first item that is not "tag(" integer "," integer ")".
template <typename Read>
void ForEachPair(const std::string& value, const char* tag, int count, Read read) {
    const std::size_t tagLength = std::strlen(tag);
    std::size_t pos = 0;
    for (int i = 0; i < count; ++i) {
        pos = value.find(tag, pos);
        if (pos == std::string::npos) return;
        const char* p = value.c_str() + pos + tagLength;
        char* end = nullptr;
        long long a = std::strtoll(p, &end, 10);
        if (end == p || *end != ',') return;
        p = end + 1;
        long long b = std::strtoll(p, &end, 10);
        if (end == p || *end != ')') return;
        read(ClampInt(a), ClampInt(b), i);
        pos = static_cast<std::size_t>(end + 1 - value.c_str());
    }
}

// A comma-separated list of numbers; a missing key writes one zero.
template <typename T, typename Convert>
int GetNumberList(T* out, const char* key, int count, Convert convert) {
    if (!out || count <= 0) return CONF_NO_VALUE;
    std::string value;
    int code = Lookup(&value, key);
    if (code != CONF_OK) {
        out[0] = T();
        return code;
    }
    ForEachListItem(value, count, [&](const std::string& item, int i) { out[i] = convert(item); });
    return code;
}

// A run of "<tag>(a,b)" items; a missing key leaves the output as it is.
template <typename T, typename Make>
int GetPairList(T* out, const char* key, const char* tag, int count, Make make) {
    if (!out || count <= 0) return CONF_NO_VALUE;
    std::string value;
    int code = Lookup(&value, key);
    if (code == CONF_OK) ForEachPair(value, tag, count, [&](int a, int b, int i) { out[i] = make(a, b); });
    return code;
}

}  // namespace

void ZorvConf::SetFileAndSection(const char* file, const char* section, bool) {
    CopyBounded(m_szFileName, sizeof m_szFileName, file);
    CopyBounded(m_szSection, sizeof m_szSection, section);
}

void ZorvConf::SetFileClose() { ClearConfInfo(m_szFileName); }

int ZorvConf::GetZorvConfInfo(int* out, const char* key, int outCount) {
    return GetNumberList(out, key, outCount,
                         [](const std::string& item) { return ClampInt(std::strtoll(item.c_str(), nullptr, 10)); });
}

int ZorvConf::GetZorvConfInfo(float* out, const char* key, int outCount) {
    return GetNumberList(out, key, outCount,
                         [](const std::string& item) { return ClampFloat(std::strtod(item.c_str(), nullptr)); });
}

int ZorvConf::GetZorvConfInfo(engine::Point* out, const char* key, int outCount) {
    return GetPairList(out, key, "ccp(", outCount,
                       [](int x, int y) { return engine::Point(static_cast<float>(x), static_cast<float>(y)); });
}

int ZorvConf::GetZorvConfInfo(engine::Size* out, const char* key, int outCount) {
    const float factor = engine::contentScaleFactor();
    return GetPairList(out, key, "CCSize(", outCount, [factor](int w, int h) {
        return engine::Size(static_cast<float>(w) / factor, static_cast<float>(h) / factor);
    });
}
