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

// Steps over one conversion after its '%' (flags, width, precision) and returns its kind:
// 'd' for %d and %i, 's' for %s, 0 for any other conversion or a width or precision of more
// than three digits. `p` is left on the conversion's character.
char ReadConversion(const char*& p) {
    while (*p && std::strchr("-+ #0", *p)) ++p;
    if (!SkipDigits(p)) return 0;
    if (*p == '.') {
        ++p;
        if (!SkipDigits(p)) return 0;
    }
    return (*p == 'd' || *p == 'i') ? 'd' : *p == 's' ? 's' : 0;
}

std::string KindsOf(std::initializer_list<TextFormatArg> args) {
    std::string kinds;
    for (const TextFormatArg& arg : args) kinds += arg.cKind;
    return kinds;
}

}  // namespace

bool IsFormatOf(const char* format, const char* kinds) {
    if (!format || !kinds) return false;
    const char* want = kinds;
    for (const char* p = format; *p; ++p) {
        if (*p != '%') continue;
        ++p;
        if (*p == '%') continue;
        const char kind = ReadConversion(p);
        if (!kind || *want != kind) return false;
        ++want;
    }
    return *want == '\0';
}

bool IsIntFormat(const char* format, int count) {
    if (count < 0) return false;
    return IsFormatOf(format, std::string(static_cast<std::size_t>(count), 'd').c_str());
}

std::string FormatTextArgsOrText(const char* format, std::initializer_list<TextFormatArg> args) {
    if (!IsFormatOf(format, KindsOf(args).c_str())) return format ? format : "";
    return FormatTextArgs(format, args);
}

std::string FormatTextArgs(const char* format, std::initializer_list<TextFormatArg> args) {
    if (!IsFormatOf(format, KindsOf(args).c_str())) return std::string();
    std::string out;
    const TextFormatArg* next = args.begin();
    for (const char* p = format; *p; ++p) {
        if (*p != '%') {
            out += *p;
            continue;
        }
        const char* start = p++;
        if (*p == '%') {
            out += '%';
            continue;
        }
        ReadConversion(p);
        const std::string spec(start, static_cast<std::size_t>(p - start + 1));
        const int n = next->cKind == 's' ? std::snprintf(nullptr, 0, spec.c_str(), next->pText)
                                         : std::snprintf(nullptr, 0, spec.c_str(), next->iValue);
        if (n < 0) return std::string();
        std::vector<char> piece(static_cast<std::size_t>(n) + 1);
        if (next->cKind == 's') {
            std::snprintf(piece.data(), piece.size(), spec.c_str(), next->pText);
        } else {
            std::snprintf(piece.data(), piece.size(), spec.c_str(), next->iValue);
        }
        out.append(piece.data(), static_cast<std::size_t>(n));
        ++next;
    }
    return out;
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
