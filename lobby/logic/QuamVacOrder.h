#pragma once
// The payment server's answer to an order request of the room-card purchase: text fields
// separated by "#". Field 0 is the server's verdict, a whole decimal number (0: the order is
// accepted); a refusal may carry the text for the player in field 1. An accepted order
// carries in fields 1 to 7 the texts the payment SDK takes: app id, random text, package
// text, partner id, prepay id, signature and timestamp; further fields are ignored. An empty
// field keeps its place, so a missing text is passed on empty and never shifts the following
// ones; a missing field is empty. Texts are cut to their fields and always terminated.
// Reentrant; the standard library only.
#include <string>
#include <vector>

struct VacOrderAnswer {
    bool bAccepted;       // field 0 is the whole number 0
    bool bVerdict;        // field 0 is a whole number at all
    int iVerdict;         // field 0 when it is one
    char szText[128];     // field 1 of a refusal (a whole number other than 0)
    char szAppID[32];
    char szNonceStr[40];
    char szPackage[32];
    char szPartnerID[32];
    char szPrepayID[60];
    char szSign[60];
    char szTimestamp[32];
};

// Reads the first `length` bytes of `answer` (up to a 0 byte, if any) into `out` (zeroed
// first); returns out->bAccepted. An empty answer, or one whose field 0 is not a whole number
// (an error page, say), is not accepted.
bool ReadVacOrderAnswer(const char* answer, int length, VacOrderAnswer* out);

// The "#"-separated fields of `text`, empty ones kept ("a##b" gives "a", "", "b").
std::vector<std::string> SplitVacOrderFields(const std::string& text);
// Whether `text` is a whole decimal number: blanks, an optional sign, at least one digit,
// blanks, and nothing else, within the range of an int; the number goes to `value`.
bool ParseVacWholeNumber(const std::string& text, int* value);
