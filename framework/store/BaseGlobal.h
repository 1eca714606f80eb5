#pragma once
// Free helpers used across the framework and the games: the millisecond clock, MD5 text
// digests, hexadecimal text, small text helpers, and class BaseGlobal with the UTF-8,
// JSON, file and distance helpers. All reentrant.
#include <string>
#include <vector>

// The wrapping millisecond clock: (seconds of the time of day modulo 1,000,000) x 1000 plus
// the milliseconds. It wraps every 1,000,000 seconds; callers compare differences. Read from
// the engine's clock, so tests step it.
unsigned GetTime();

// The MD5 digest of `length` bytes as 32 lower-case hex digits and a terminating 0 in `out`
// (33 bytes). Returns 1.
int MakeMD5(const char* data, int length, char* out);

// Two hex digits per byte: upper case, and lower case for the des_ form.
std::string CharArrayToHexString(const char* data, int length);
std::string des_CharArrayToHexString(const char* data, int length);

// Decodes hex digit pairs of `text` into bytes. `length` 0 means the text's string length.
// `outSize` is the capacity of `out` in bytes; -1 means the caller sized it for length / 2
// bytes (callers decoding outside input always pass the capacity). Fails (false) at once on
// an odd length or on a character other than 0-9, a-f, A-F, and when the bytes would not fit
// in `out`; `*outLength` then counts the bytes written so far. Nothing is written past
// `outSize`.
bool HexStringToCharArray(const char* text, char* out, int* outLength, int length, int outSize = -1);

// A new zeroed char array of n rounded up to a multiple of 4, plus 4 bytes; free with delete[].
char* NewCharArray(int n);

// Ends the text at its first CR or LF; true when one was found.
bool DeleteCharArrayEnter(char* text);

// Appends to `parts` the pieces of `text` between occurrences of `separator`, in order, the
// last piece included (an empty text gives one empty piece). A null or empty separator gives
// the whole text as one piece.
void CutString(std::vector<std::string>& parts, const std::string& text, const char* separator);

class BaseGlobal {
public:
    // In flat JSON text, the string value of `key`: the text after "key":" up to the next
    // quote followed by a comma or, when there is none, the next quote followed by "}".
    // Empty when the key, the value's end or the text is missing. No unescaping.
    static std::string GetJSON(const char* key, const char* text);

    // Number of UTF-8 characters: bytes below 0x80 count one each; a lead byte 0xC0-0xDF
    // starts a character of 2 bytes, 0xE0-0xEF of 3, 0xF0-0xF7 of 4, 0xF8-0xFB of 5, 0xFC-0xFD
    // of 6; any other byte is skipped uncounted. A character cut short by the end of the text
    // counts as one and ends it. Null gives 0.
    static int GetUTF8TextNum(const char* text);

    // Copies the first `n` characters (rules above) and a terminating 0 into `out`, which must
    // hold the text's length plus 1 at most. n 0 gives "", a null text or a negative n writes
    // nothing.
    static void CutUTF8TextNum(const char* text, char* out, int n);

    // When the label is wider than `width` (and `width` is at least 1), shortens its text one
    // character at a time from the end, showing the shortened text followed by "...", until it
    // fits or one character is left. Works on any label type with getString(),
    // setString(const std::string&) and getContentSize().width.
    template <typename Label>
    static void CutTTFWidth(Label* label, float width);

    // Removes the directory `dir` (under the engine's writable folder unless `absolute`) with
    // everything in it. 0 on success, -1 on the first failure or for an empty name.
    static int removeDir(const char* dir, bool absolute);

    // Writes the bytes to `path`, replacing the file (a temporary file renamed into place).
    // A relative path lies in the engine's writable folder; missing folders are created.
    static bool WriteBinaryFiles(const char* path, const void* data, int length);

    // The entries of a directory (under the writable folder unless `absolute`), except "." and
    // "..", sorted, appended as "<dir>/<entry>" with `dir` as passed. GetDirAllFolder keeps
    // directories only.
    static void GetDirAllFiles(const char* dir, std::vector<std::string>& out, bool absolute);
    static void GetDirAllFolder(const char* dir, std::vector<std::string>& out, bool absolute);

    // Great-circle distance in kilometres (spherical law of cosines, radius 6371.004 km).
    // Identical points give 0: rounding never takes the arccos argument outside [-1, 1].
    static double GetDistance(double lon1, double lat1, double lon2, double lat2);

private:
    static void ListDir(const char* dir, std::vector<std::string>& out, bool absolute, bool foldersOnly);
};

template <typename Label>
void BaseGlobal::CutTTFWidth(Label* label, float width) {
    if (!label || width < 1 || label->getContentSize().width <= width) return;
    const std::string text = label->getString();
    std::vector<char> cut(text.size() + 1);
    for (int n = GetUTF8TextNum(text.c_str()) - 1; n >= 1; --n) {
        CutUTF8TextNum(text.c_str(), cut.data(), n);
        label->setString(std::string(cut.data()) + "...");
        if (label->getContentSize().width <= width) return;
    }
}
