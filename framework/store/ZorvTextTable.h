#pragma once
// The games' and the lobby's text tables: lines of a text file used by number. Entry 0 is an
// empty text and entry n (n >= 1) is the n-th non-empty line of the file; screens name their
// texts by these numbers. Engine thread only (the file is read through ZorvFileTools).
#include <string>
#include <vector>

// Replaces `table` with the empty entry 0 and a copy of every non-empty line of `file` (a
// package file: the writable folder's copy first, then the search paths). Lines end at CR or
// LF; nothing is trimmed, so a line of spaces counts. A missing file leaves only entry 0.
void ReadTextTable(const char* file, std::vector<std::string>& table);

// The line-break mark of the lobby's text tables: "QuamLobby.txt" and the club tables write a
// line break inside an entry as "!@".
constexpr const char kTextTableLineBreak[] = "!@";

// The same, with every `lineBreak` mark inside an entry turned into "\n" (the lobby's text
// tables pass kTextTableLineBreak); a null or empty mark changes nothing.
void ReadTextTable(const char* file, std::vector<std::string>& table, const char* lineBreak);

// Entry n of `table`, or "" for a number it does not hold (a missing or short file). The text
// stays valid until the table changes.
const char* TextTableEntry(const std::vector<std::string>& table, int n);
