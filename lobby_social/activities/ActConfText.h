#pragma once
// Reading the downloaded activity files ("actDynConf.conf", "quam_bull.conf") into the fixed
// text fields of their records: a value is read whole, then copied into its field cut at a
// whole UTF-8 character and always terminated, so a long or broken text from the server can
// neither overrun a field nor leave half a character at its end. Engine thread only.
#include <string>

// Copies `text` (null as "") into `out` of `size` bytes, cut at a whole UTF-8 character.
// False when it was cut.
bool CopyUtf8Text(char* out, int size, const char* text);
bool CopyUtf8Text(char* out, int size, const std::string& text);

// The value of `key` in `section` of `file` (the configuration cache's rules); "" when the
// key is missing or empty.
std::string ReadConfText(const char* key, const char* file, const char* section);
// A decimal int (atoi rules), clamped to the int range.
int ConfTextToInt(const std::string& text);
// The value as a decimal int (ConfTextToInt); `def` when the key is missing or empty.
int ReadConfInt(const char* key, const char* file, const char* section, int def);

// Seconds since the epoch of the engine's clock.
long ActNowSeconds();
