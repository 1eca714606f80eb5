#include "lobby_social/activities/ActConfText.h"

#include <cstdlib>
#include <cstring>

#include "engine/Clock.h"
#include "framework/store/ConfFile.h"
#include "framework/ui/ZorvLableText.h"

bool CopyUtf8Text(char* out, int size, const char* text) {
    if (!out || size <= 0) return false;
    if (!text) text = "";
    const std::size_t n = ZorvUtf8FitLength(text, static_cast<std::size_t>(size) - 1);
    if (n > 0) std::memcpy(out, text, n);
    out[n] = '\0';
    return text[n] == '\0';
}

bool CopyUtf8Text(char* out, int size, const std::string& text) {
    // A value holding a zero byte is taken up to it, as every reader of the field would.
    return CopyUtf8Text(out, size, text.c_str());
}

std::string ReadConfText(const char* key, const char* file, const char* section) {
    std::string value;
    if (LookupConfValue(&value, key, file, section) != CONF_OK) return std::string();
    return value;
}

int ReadConfInt(const char* key, const char* file, const char* section, int def) {
    std::string value;
    if (LookupConfValue(&value, key, file, section) != CONF_OK) return def;
    long long n = std::atoll(value.c_str());
    if (n > 0x7fffffffLL) return 0x7fffffff;
    if (n < -0x7fffffffLL - 1) return -0x7fffffff - 1;
    return static_cast<int>(n);
}

long ActNowSeconds() { return static_cast<long>(engine::clock().timeOfDay().seconds); }
