#pragma once
// Configuration files: the one reader and writer of the system's text settings.
//
// Format (UTF-8; LF, CR or CR LF line ends): lines are trimmed of spaces (0x20); empty lines
// are skipped; "#" starts a comment line; "[name]" opens a section (name up to the first "]",
// or to the line's end without one); any other line is an entry "key = value" (both trimmed;
// a line without "=" is an entry whose key and value are the whole line). An entry before the
// first section makes the whole file invalid. Names are case-sensitive; of two equal keys in a
// section the first wins. A UTF-8 byte-order mark and "HEXMODE|" wrapping are undone on
// reading (ZorvFileTools).
//
// Every parsed file is kept in a process-wide cache that never notices changes on disk:
// callers that re-read a file call ClearConfInfo first. Setters change the cache only;
// FlushConf writes a file. Where files are read and written:
//   - a name registered with AddExternalConfFile: the external resource path plus the name,
//     read and written directly;
//   - an absolute name: that path;
//   - any other (package) name: read from the writable folder's copy when there is one, else
//     over the engine's search paths; FlushConf writes it into the engine's writable folder
//     (never next to the working directory), so a flushed package file reads back as written.
// Files are written to a temporary file and renamed into place.
//
// Engine thread, except that worker threads may read values (GetConfValue and its typed
// forms) of files already cached: the cache is locked. The records returned by the
// GetConfFileInfo family belong to the engine thread.
// No value read from a file is logged.
#include <atomic>
#include <memory>
#include <string>
#include <vector>

class ZorvFileTools;

// Result codes of the lookups (also kept in g_iConfErrorCode).
enum ConfErrorCode {
    CONF_OK = 0,           // value found (and not empty)
    CONF_NO_FILE = 1,      // the file could not be opened
    CONF_BAD_FILE = 2,     // the file has an entry before its first section
    CONF_NO_VALUE = 3,     // the file was read but the key is missing or its value is empty
};

// Capacity the string forms assume when a caller gives none. Callers in this codebase always
// pass the size of their buffer.
const int kConfValueSize = 128;

struct ConfNameInfo {
    std::string strName;
    std::string strValue;
};

struct ConfSecInfo {
    std::string strSecName;
    std::vector<ConfNameInfo> vcNameInfo;
};

struct ConfFileInfo {
    std::string strFileName;  // the name as passed, or the full path of an external file
    std::vector<ConfSecInfo> vcSecInfo;
};

// The cache, searched by name in order; the names registered as external; the last code.
extern std::vector<std::unique_ptr<ConfFileInfo>> m_vcConfFileInfoDef;
extern std::vector<std::string> m_vcExternalFile;
extern std::atomic<int> g_iConfErrorCode;

// `out` first receives `def` ("" when null); when the key is found with a non-empty value, the
// value. Sections are searched in file order (only those named `section` unless it is null);
// the first section that yields a non-empty value ends the search. `out` holds `outSize`
// bytes: a longer value is cut, always terminated. Returns a ConfErrorCode.
int GetConfValue(char* out, const char* key, const char* file, const char* section, const char* def,
                 int outSize = kConfValueSize);
// Decimal (atoi rules, clamped to int) and floating forms; an empty text gives 0. Each
// returns the code of the string form.
int GetConfValue(int* out, const char* key, const char* file, const char* section, const char* def);
int GetConfValue(float* out, const char* key, const char* file, const char* section, const char* def);
// The string form under another name.
int GetValueStr(char* out, const char* key, const char* file, const char* section, const char* def,
                int outSize = kConfValueSize);

// Sets the value in the cached parse, creating the file's entry (file missing or invalid),
// the section (at the end) or the key (at the end of its section) as needed. With a null
// section the first section holding the key is used, else the first section. Ints are
// written with "%d". Nothing reaches the disk until FlushConf.
void SetConfValue(const char* value, const char* key, const char* file, const char* section);
void SetConfValue(int value, const char* key, const char* file, const char* section);

// Writes the cached parse of `file` (parsed first when not cached), every section as
// "[name]" and every entry as "key = value", one a line, in cache order; comments and blank
// lines are not kept. False (nothing written) when the file is neither cached nor readable,
// or the write failed.
bool FlushConf(const char* file);

// Drops the cached parse of `file` (an external name is resolved first); null drops all.
void ClearConfInfo(const char* file);

// Registers `name` as external: every later lookup of it reads the file at the external
// resource path plus `name`.
void AddExternalConfFile(const char* name);

// --- For the local store and other readers of the same cache ---

// The cache name of `file`: the full external path for an external name, else the name.
std::string ResolveConfFileName(const char* file);
// The cached parse of `file`, read and cached when needed; null with *code 1 or 2 when the
// file is missing or invalid.
ConfFileInfo* GetConfFileInfo(const char* file, int* code);
// The cached parse of `file` only (nothing is read); null when it is not cached.
ConfFileInfo* FindCachedConfFileInfo(const char* file);
// As GetConfFileInfo, but a missing or invalid file gets a new empty cache entry.
ConfFileInfo* GetOrCreateConfFileInfo(const char* file);
// The value of `key` without any capacity limit; returns a ConfErrorCode (value untouched
// unless CONF_OK).
int LookupConfValue(std::string* value, const char* key, const char* file, const char* section);
// Parses the lines of an opened reader into `out`; returns CONF_OK or CONF_BAD_FILE.
int ParseConfText(ZorvFileTools& reader, ConfFileInfo* out);
// The text FlushConf writes for one section.
std::string ConfSectionText(const ConfSecInfo& section);
// Where FlushConf writes `file` (see the header comment).
std::string ConfWritePath(const char* file);
