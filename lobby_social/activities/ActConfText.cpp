#include "lobby_social/activities/ActConfText.h"

#include <climits>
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

int ConfTextToInt(const std::string& text) {
    const long long n = std::strtoll(text.c_str(), nullptr, 10);
    return n > INT_MAX ? INT_MAX : n < INT_MIN ? INT_MIN : static_cast<int>(n);
}

int ReadConfInt(const char* key, const char* file, const char* section, int def) {
    std::string value;
    if (LookupConfValue(&value, key, file, section) != CONF_OK) return def;
    return ConfTextToInt(value);
}

long ActNowSeconds() { return static_cast<long>(engine::clock().timeOfDay().seconds); }
