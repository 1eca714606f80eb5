#pragma once
// The two text rules of the mahjong chat: the character limit of a free message and the
// sensitive-word filter it passes before it is sent. Both work on UTF-8 bytes.
// Thread safe (no shared state).
#include <string>
#include <vector>

namespace fourmj_Zuqhimvelo {

// Zeroes `out` over `outSize` bytes and copies the bytes of `text` up to (not including) the
// byte that would start character `count` + 1, the end of `text` or `outSize` - 1 bytes,
// whichever comes first; every byte that is not a UTF-8 continuation byte (10xxxxxx) starts
// a character. With 15 the copy holds at most 15 whole characters.
void GetLimitChar(const char* text, char* out, int outSize, int count);

// Applies the sensitive words in list order: each occurrence of a word (exact bytes) becomes
// "**", whatever the word's length. After a replacement the search for the same word goes on
// just after the "**" put in, so a word that matches inside "**" (or the replacement itself)
// cannot loop; for words without '*' this gives the same result as searching again from the
// start. Empty words are skipped.
std::string FilterSensitiveWords(const std::string& text, const std::vector<std::string>& words);

// FilterSensitiveWords in place: logs "ReplaceSensitiveText: before %s" and
// "ReplaceSensitiveText: after %s", zeroes `text` over `size` bytes and copies the result
// back, cut to `size` - 1 bytes (never inside a character) and terminated.
void ReplaceSensitiveText(char* text, int size, const std::vector<std::string>& words);

}  // namespace fourmj_Zuqhimvelo
