#pragma once
// Text helpers of the lobby logic: texts from replaceable text files used as formats, and
// secrets shown in logs. Reentrant.
#include <string>

// True when `format` holds exactly `count` integer conversions (%d or %i, with optional
// flags and a width and precision of up to three digits) and no other conversion besides
// "%%". Texts from files that a resource update can replace are checked with it before they
// are used as formats.
bool IsIntFormat(const char* format, int count);

// True when `format` holds exactly the conversions `kinds` names, in that order ('d': %d or
// %i, 's': %s; each with the optional flags, width and precision IsIntFormat allows) and no
// other conversion besides "%%". "sdd" accepts "%s %d-%d" but neither "%d %s %d" nor "%s %d".
bool IsFormatOf(const char* format, const char* kinds);

// `format` filled with `value` when it is a format of one integer conversion; "" otherwise.
std::string FormatTextInt(const char* format, int value);

// A secret as it may appear in a log: its first three characters and "***" (just "***" when
// it is shorter than eight), never the whole value.
std::string MaskSecret(const char* secret);
