#include "lobby/logic/QuamTextFormat.h"

#include <cstdio>
#include <cstring>
#include <vector>

namespace {

// Skips at most three digits (a wider field is refused by the caller); false on more.
bool SkipDigits(const char*& p) {
    int n = 0;
    while (*p >= '0' && *p <= '9') {
        ++p;
        if (++n > 3) return false;
    }
    return true;
}

}  // namespace

bool IsFormatOf(const char* format, const char* kinds) {
    if (!format) return false;
    if (!kinds) kinds = "";
    const char* next = kinds;
    for (const char* p = format; *p; ++p) {
        if (*p != '%') continue;
        ++p;
        if (*p == '%') continue;
        while (*p && std::strchr("-+ #0", *p)) ++p;
        if (!SkipDigits(p)) return false;
        if (*p == '.') {
            ++p;
            if (!SkipDigits(p)) return false;
        }
        const char kind = (*p == 'd' || *p == 'i') ? 'd' : *p == 's' ? 's' : '\0';
        if (kind == '\0' || *next != kind) return false;
        ++next;
    }
    return *next == '\0';
}

bool IsIntFormat(const char* format, int count) {
    if (count < 0) return false;
    return IsFormatOf(format, std::string(static_cast<std::size_t>(count), 'd').c_str());
}

std::string FormatTextInt(const char* format, int value) {
    if (!IsIntFormat(format, 1)) return std::string();
    int n = std::snprintf(nullptr, 0, format, value);
    if (n < 0) return std::string();
    std::vector<char> out(static_cast<std::size_t>(n) + 1);
    std::snprintf(out.data(), out.size(), format, value);
    return std::string(out.data(), static_cast<std::size_t>(n));
}

std::string MaskSecret(const char* secret) {
    std::size_t length = secret ? std::strlen(secret) : 0;
    if (length < 8) return "***";
    return std::string(secret, 3) + "***";
}
