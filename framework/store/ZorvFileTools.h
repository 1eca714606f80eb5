#pragma once
// Whole-file reader of the configuration files: reads one file into memory, undoes the
// "HEXMODE|" wrapping and hands out its lines. One object per read; the buffer goes with it.
//
// Package files (external false) are looked up first in the engine's writable folder and then
// over the engine's search paths, so a copy written by FlushConf or downloaded by an update
// shadows the one shipped in the package. External files are read from the path as given.
//
// "HEXMODE|" files: after these eight bytes the real content follows as hexadecimal digit
// pairs (either case). An odd number of digits or any other character leaves the text as read.
#include <cstddef>
#include <string>

class ZorvFileTools {
public:
    ZorvFileTools(const char* path, bool external);
    // A reader of bytes in memory instead of a file (same unwrapping and line rules).
    static ZorvFileTools FromMemory(const void* data, std::size_t size);

    // The buffer exists (the file was read).
    bool IsFileOpen() const { return m_bOpen; }

    // The next non-empty line into `line`; false at the end of the buffer. Lines end at every
    // CR and every LF. With the cut option (on by default) the line ends before its CR/LF,
    // otherwise its line-end characters stay on it; with the trim option (off by default)
    // leading and trailing spaces (0x20 only) are removed. A line empty after these steps is
    // skipped. A UTF-8 byte-order mark is dropped from the first line when that line is longer
    // than the mark itself.
    bool GetLine(std::string& line);
    void SetLineOptions(bool cutAtLineEnd, bool trimSpaces);

    // The content read (after unwrapping).
    const std::string& GetText() const { return m_strText; }

    // Where a package file name is read from: the writable folder's copy when there is one,
    // else the engine's search-path lookup. Absolute names stay as they are.
    static std::string ResolvePackagePath(const std::string& name);

    // Replaces a "HEXMODE|" text by its decoded bytes; false (text unchanged) when the text is
    // not wrapped or the wrapping is damaged.
    static bool UnwrapHexMode(std::string* text);

private:
    ZorvFileTools() = default;

    bool m_bOpen = false;
    std::string m_strText;
    std::size_t m_iPos = 0;
    bool m_bCutAtLineEnd = true;
    bool m_bTrimSpaces = false;
    bool m_bFirstLine = true;
};

// Trims leading and trailing 0x20 spaces (tabs stay).
std::string TrimSpaces(const std::string& text);
