// The reader of the device's location results fed arbitrary texts. A text it accepts fills
// every field of the fix terminated inside its size, and the report's address stays within
// its 79 bytes.
#include "lobby/logic/QuamLocationFix.h"

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>

namespace {

template <int N>
void CheckText(const char (&text)[N]) {
    if (strnlen(text, N) >= static_cast<size_t>(N)) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::string text(reinterpret_cast<const char*>(data), size);
    QuamLocationFix fix;
    if (!ReadLocationFix(text.c_str(), &fix)) return 0;
    CheckText(fix.szCity);
    CheckText(fix.szDistrict);
    CheckText(fix.szStreet);
    CheckText(fix.szStreetNum);
    if (LocationAddress(fix).size() > 79) std::abort();
    HasLocationAddress(fix);
    return 0;
}
