/*
 * Splits UTF-8 text into characters, decodes it to code points and escapes it for descriptions,
 * going on past malformed bytes. utf8CharLengths() and utf8LastCharLength() cut by the same rule,
 * and utf8CodePoint() decodes one such piece. utf8Decode() walks the bytes itself, so malformed
 * text can give more entries than characters: the bytes E4 B8 are one character but decode to two
 * U+FFFD.
 */
#include "engine/LabelText.h"

namespace engine {
namespace {
bool isContinuation(unsigned char c) { return c >= 0x80 && c < 0xC0; }
}  // namespace

std::vector<std::size_t> utf8CharLengths(const std::string& text) {
    std::vector<std::size_t> lengths;
    std::size_t i = 0;
    while (i < text.size()) {
        // Takes the first byte whatever it is, so each pass moves on even when the text opens with
        // a continuation byte.
        std::size_t start = i++;
        while (i < text.size() && isContinuation(static_cast<unsigned char>(text[i]))) ++i;
        lengths.push_back(i - start);
    }
    return lengths;
}

std::size_t utf8CharCount(const std::string& text) { return utf8CharLengths(text).size(); }

std::size_t utf8LastCharLength(const std::string& text) {
    if (text.empty()) return 0;
    // The search stops at 0, so a text of continuation bytes alone is one character, as in
    // utf8CharLengths().
    std::size_t start = text.size() - 1;
    while (start > 0 && isContinuation(static_cast<unsigned char>(text[start]))) --start;
    return text.size() - start;
}

uint32_t utf8CodePoint(const char* c, std::size_t length) {
    constexpr uint32_t kReplacement = 0xFFFD;
    if (length == 0) return kReplacement;
    const auto lead = static_cast<unsigned char>(c[0]);
    if (length == 1) return lead < 0x80 ? lead : kReplacement;
    uint32_t cp = 0, minimum = 0;
    // The lead byte gives the top bits and each further byte adds six: C3 A9 gives 3, then 3 * 64
    // + 0x29 = 0xE9.
    if (length == 2 && lead >= 0xC2 && lead < 0xE0) cp = lead & 0x1Fu, minimum = 0x80;
    else if (length == 3 && lead >= 0xE0 && lead < 0xF0) cp = lead & 0x0Fu, minimum = 0x800;
    else if (length == 4 && lead >= 0xF0 && lead < 0xF5) cp = lead & 0x07u, minimum = 0x10000;
    else return kReplacement;
    for (std::size_t k = 1; k < length; ++k) {
        const auto next = static_cast<unsigned char>(c[k]);
        if (!isContinuation(next)) return kReplacement;
        cp = (cp << 6) | (next & 0x3Fu);
    }
    // minimum refuses a code point spelled with more bytes than it needs: E0 80 AF gives 0x2F,
    // below 0x800. D800 to DFFF are surrogates, which are not characters.
    if (cp < minimum || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) return kReplacement;
    return cp;
}

std::vector<uint32_t> utf8Decode(const std::string& text) {
    constexpr uint32_t kReplacement = 0xFFFD;
    std::vector<uint32_t> out;
    std::size_t i = 0;
    while (i < text.size()) {
        const auto lead = static_cast<unsigned char>(text[i]);
        std::size_t extra = 0;
        uint32_t cp = 0;
        uint32_t minimum = 0;
        if (lead < 0x80) {
            out.push_back(lead);
            ++i;
            continue;
        } else if (lead >= 0xC2 && lead < 0xE0) {
            extra = 1, cp = lead & 0x1Fu, minimum = 0x80;
        } else if (lead >= 0xE0 && lead < 0xF0) {
            extra = 2, cp = lead & 0x0Fu, minimum = 0x800;
        } else if (lead >= 0xF0 && lead < 0xF5) {
            extra = 3, cp = lead & 0x07u, minimum = 0x10000;
        } else {
            out.push_back(kReplacement);
            ++i;
            continue;
        }
        // Tested first so that the loop does not read past the end of the text.
        bool ok = i + extra < text.size();  // the whole sequence is there
        for (std::size_t k = 1; ok && k <= extra; ++k) {
            const auto c = static_cast<unsigned char>(text[i + k]);
            if (!isContinuation(c)) ok = false;
            else cp = (cp << 6) | (c & 0x3Fu);
        }
        if (!ok || cp < minimum || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) {
            out.push_back(kReplacement);
            ++i;
            continue;
        }
        out.push_back(cp);
        i += extra + 1;
    }
    return out;
}

std::string describeText(const char* key, const std::string& value) {
    std::string out = key;
    out += "=\"";
    for (char c : value) {
        switch (c) {
        // Doubled so that a backslash followed by an n stays distinct from an escaped line break.
        case '\\': out += "\\\\"; break;
        case '"': out += "\\\""; break;
        case '\n': out += "\\n"; break;
        case '\r': out += "\\r"; break;
        default: out += c;
        }
    }
    out += '"';
    return out;
}

}  // namespace engine
