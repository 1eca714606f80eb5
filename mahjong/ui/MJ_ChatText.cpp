/*
 * Cuts chat text to a number of whole characters and masks listed words, the in-place filter using
 * the cutter to write its result back into the fixed buffer.
 */
#include "mahjong/ui/MJ_ChatText.h"

#include <cstring>

#include "engine/Log.h"

namespace fourmj_Zuqhimvelo {

namespace {

bool IsContinuation(unsigned char byte) { return (byte & 0xC0) == 0x80; }

}  // namespace

void GetLimitChar(const char* text, char* out, int outSize, int count) {
    if (!out || outSize <= 0) return;
    std::memset(out, 0, static_cast<std::size_t>(outSize));
    if (!text) return;
    // With count 2 and the bytes 61 C3 A9 62, the second character starts at C3, and 62 would
    // start a third, so three bytes are copied.
    int chars = 0;
    int i = 0;
    for (; text[i] != '\0' && i < outSize - 1; ++i) {
        if (!IsContinuation(static_cast<unsigned char>(text[i]))) {
            if (chars == count) break;
            ++chars;
        }
    }
    // A cut inside a character (the buffer ran out) drops the partial character.
    if (text[i] != '\0' && IsContinuation(static_cast<unsigned char>(text[i]))) {
        while (i > 0 && IsContinuation(static_cast<unsigned char>(text[i]))) --i;
    }
    std::memcpy(out, text, static_cast<std::size_t>(i));
}

std::string FilterSensitiveWords(const std::string& text, const std::vector<std::string>& words) {
    static const char kMask[] = "**";
    std::string work = text;
    for (const std::string& word : words) {
        if (word.empty()) continue;
        std::size_t from = 0;
        for (;;) {
            const std::size_t at = work.find(word, from);
            if (at == std::string::npos) break;
            work.replace(at, word.size(), kMask);
            // Steps over the two mask characters; sizeof also counts the terminator.
            from = at + sizeof kMask - 1;
        }
    }
    return work;
}

void ReplaceSensitiveText(char* text, int size, const std::vector<std::string>& words) {
    if (!text || size <= 0) return;
    // Copied out first because GetLimitChar zeroes the buffer; strnlen keeps the read inside it
    // when no terminator is found.
    const std::string before(text, strnlen(text, static_cast<std::size_t>(size)));
    const std::string after = FilterSensitiveWords(before, words);
    engine::log("ReplaceSensitiveText: before %s", before.c_str());
    engine::log("ReplaceSensitiveText: after %s", after.c_str());
    // Fewer than `size` characters fit into `size` - 1 bytes, so only the byte limit can cut here.
    GetLimitChar(after.c_str(), text, size, size);
}

}  // namespace fourmj_Zuqhimvelo
