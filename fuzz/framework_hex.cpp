// Fuzzes the hex decoder: the first byte chooses the output capacity, the rest is the text,
// decoded directly and as a "HEXMODE|" file.
#include "framework/store/BaseGlobal.h"
#include "framework/store/ZorvFileTools.h"

#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size == 0) return 0;
    const int capacity = data[0] % 64;
    std::string text(reinterpret_cast<const char*>(data + 1), size - 1);
    std::vector<char> out(static_cast<std::size_t>(capacity) + 1);
    int written = 0;
    HexStringToCharArray(text.c_str(), out.data(), &written, 0, capacity);
    HexStringToCharArray(text.c_str(), out.data(), &written, static_cast<int>(std::strlen(text.c_str())) / 2 * 2,
                         capacity);

    std::string wrapped = "HEXMODE|" + text;
    ZorvFileTools::UnwrapHexMode(&wrapped);
    std::string hex = CharArrayToHexString(text.data(), static_cast<int>(text.size()));
    std::vector<char> back(text.size() + 1);
    HexStringToCharArray(hex.c_str(), back.data(), &written, 0, static_cast<int>(back.size()));
    return 0;
}
