#pragma once
// Text helpers shared by the labels, the text field and node descriptions: UTF-8
// characters, code points, and the quoted form of a text in a dumpTree line.
// Thread safe (no shared state).
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace engine {

// Byte length of each character of `text`. A character starts at every byte that is not a
// UTF-8 continuation byte (0x80..0xBF) and runs to the next start, so any text, also a
// malformed one, splits into pieces that cover every byte.
std::vector<std::size_t> utf8CharLengths(const std::string& text);
std::size_t utf8CharCount(const std::string& text);
// Byte length of the last character; 0 for an empty text.
std::size_t utf8LastCharLength(const std::string& text);

// The code point of one character as utf8CharLengths() splits a text: `length` bytes at
// `c`; U+FFFD when they are not one well-formed sequence.
uint32_t utf8CodePoint(const char* c, std::size_t length);

// Code points of `text`. A malformed or truncated sequence gives U+FFFD for its first byte
// and decoding goes on with the next byte.
std::vector<uint32_t> utf8Decode(const std::string& text);

// `key="value"` with backslashes, quotes and line breaks escaped, so a description stays on
// its one dumpTree line.
std::string describeText(const char* key, const std::string& value);

}  // namespace engine
