/*
 * Splits the payment server's "#"-separated answer into fields and fills a VacOrderAnswer from
 * them. ReadVacOrderAnswer drives the rest: it bounds the raw bytes, splits them, parses field 0
 * as the verdict and then copies either the refusal text or the seven order texts. No state is
 * kept between calls, so the result depends on the arguments alone.
 */
#include "lobby/logic/QuamVacOrder.h"

#include <climits>
#include <cstring>

namespace {

template <int N>
void CopyField(char (&out)[N], const std::vector<std::string>& fields, std::size_t index) {
    // Terminated before the range check, so a missing field reads as an empty string.
    out[0] = 0;
    if (index >= fields.size()) return;
    const std::string& text = fields[index];
    // One byte is kept for the terminator: a 200-byte text going into char[128] is cut to 127
    // bytes.
    std::size_t n = text.size() < static_cast<std::size_t>(N - 1) ? text.size() : static_cast<std::size_t>(N - 1);
    std::memcpy(out, text.data(), n);
    out[n] = 0;
}

bool IsBlank(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; }

}  // namespace

std::vector<std::string> SplitVacOrderFields(const std::string& text) {
    std::vector<std::string> fields;
    std::size_t start = 0;
    for (;;) {
        std::size_t hash = text.find('#', start);
        // Runs at least once, so even an empty text yields one empty field and fields[0] exists
        // for the caller. A trailing "#" adds an empty last field: "0#" gives "0" and "".
        fields.push_back(text.substr(start, hash == std::string::npos ? std::string::npos : hash - start));
        if (hash == std::string::npos) break;
        start = hash + 1;
    }
    return fields;
}

bool ParseVacWholeNumber(const std::string& text, int* value) {
    std::size_t i = 0, n = text.size();
    while (i < n && IsBlank(text[i])) ++i;
    bool negative = false;
    // The index moves past either sign, but only "-" sets the flag. Blanks between sign and digits
    // are not skipped, so "- 5" ends with no digits and fails.
    if (i < n && (text[i] == '-' || text[i] == '+')) negative = text[i++] == '-';
    long long number = 0;
    std::size_t digits = 0;
    for (; i < n && text[i] >= '0' && text[i] <= '9'; ++i, ++digits) {
        number = number * 10 + (text[i] - '0');
        // The bound is INT_MAX + 1 because the sign is applied later: 2147483648 must pass here
        // for "-2147483648" to parse. Leaving early also keeps a long run of digits from
        // overflowing the long long.
        if (number > static_cast<long long>(INT_MAX) + 1) return false;
    }
    while (i < n && IsBlank(text[i])) ++i;
    if (digits == 0 || i != n) return false;
    if (negative) number = -number;
    // Rejects the one value the loop lets through too far, 2147483648 without a minus. `*value` is
    // written only after this, so a failed parse leaves it alone.
    if (number > INT_MAX || number < INT_MIN) return false;
    *value = static_cast<int>(number);
    return true;
}

bool ReadVacOrderAnswer(const char* answer, int length, VacOrderAnswer* out) {
    std::memset(out, 0, sizeof *out);
    std::string text;
    // strnlen stays within `length`, so the answer needs no terminator.
    if (answer && length > 0) text.assign(answer, strnlen(answer, static_cast<std::size_t>(length)));
    const std::vector<std::string> fields = SplitVacOrderFields(text);
    out->bVerdict = ParseVacWholeNumber(fields[0], &out->iVerdict);
    // iVerdict is also 0 after a failed parse, because of the memset, so bVerdict has to be tested
    // with it. "7#Closed" gives verdict 7 and the text "Closed"; "<html>" gives no verdict and no
    // text.
    out->bAccepted = out->bVerdict && out->iVerdict == 0;
    if (!out->bAccepted) {
        // Only the server's own refusal carries a text for the player, not an error page.
        if (out->bVerdict) CopyField(out->szText, fields, 1);
        return false;
    }
    CopyField(out->szAppID, fields, 1);
    CopyField(out->szNonceStr, fields, 2);
    CopyField(out->szPackage, fields, 3);
    CopyField(out->szPartnerID, fields, 4);
    CopyField(out->szPrepayID, fields, 5);
    CopyField(out->szSign, fields, 6);
    CopyField(out->szTimestamp, fields, 7);
    return true;
}
