#pragma once
// Text helpers of the lobby logic: texts from replaceable text files used as formats, and
// secrets shown in logs. Reentrant.
#include <initializer_list>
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

// One value of FormatTextArgs: a text for a %s, a number for a %d.
struct TextFormatArg {
    TextFormatArg(const char* text) : cKind('s'), pText(text ? text : "") {}
    TextFormatArg(int value) : cKind('d'), iValue(value) {}
    char cKind;
    const char* pText = "";
    int iValue = 0;
};

// `format` filled with `args` when it holds exactly their conversions in order
// (IsFormatOf); "" otherwise.
std::string FormatTextArgs(const char* format, std::initializer_list<TextFormatArg> args);
// The same, but a text that is not such a format comes back as it is (null as "").
std::string FormatTextArgsOrText(const char* format, std::initializer_list<TextFormatArg> args);

// A secret as it may appear in a log: its first three characters and "***" (just "***" when
// it is shorter than eight), never the whole value.
std::string MaskSecret(const char* secret);
