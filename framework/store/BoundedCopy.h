#pragma once
// Bounded text copies of the store: the copy is cut to the capacity of its output and always
// terminated. Never an overrun, whatever the length of the source.
#include <cstring>
#include <string>

// Copies `text` (null as "") into `out` of `outSize` bytes. Returns false when it was cut.
// An output of no capacity receives nothing.
inline bool CopyBounded(char* out, int outSize, const char* text, std::size_t length) {
    if (!out || outSize <= 0) return false;
    if (!text) length = 0;
    std::size_t room = static_cast<std::size_t>(outSize) - 1;
    std::size_t n = length < room ? length : room;
    if (n > 0) std::memcpy(out, text, n);
    out[n] = '\0';
    return n == length;
}

inline bool CopyBounded(char* out, int outSize, const char* text) {
    return CopyBounded(out, outSize, text, text ? std::strlen(text) : 0);
}

inline bool CopyBounded(char* out, int outSize, const std::string& text) {
    return CopyBounded(out, outSize, text.data(), text.size());
}
