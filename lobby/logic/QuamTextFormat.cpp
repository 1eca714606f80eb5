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

// The conversions of `format` in order, 'd' for %d and %i, 's' for %s ("%%" skipped), into
// `kinds`; false for any other conversion or a width or precision of more than three digits.
bool ConversionKinds(const char* format, std::string* kinds) {
    if (!format) return false;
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
        if (*p == 'd' || *p == 'i') {
            kinds->push_back('d');
        } else if (*p == 's') {
            kinds->push_back('s');
        } else {
            return false;
        }
    }
    return true;
}

}  // namespace

bool IsIntFormat(const char* format, int count) {
    std::string kinds;
    return count >= 0 && ConversionKinds(format, &kinds) && kinds == std::string(static_cast<std::size_t>(count), 'd');
}

bool IsFormatOf(const char* format, const char* kinds) {
    std::string found;
    return kinds && ConversionKinds(format, &found) && found == kinds;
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
