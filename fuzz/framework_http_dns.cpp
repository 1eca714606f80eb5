// The HTTP-DNS answer decoder fed arbitrary texts: it refuses or decodes without overrun, every
// address it keeps is dotted IPv4, and any text encrypted as a host name decodes back to itself.
#include "framework/net/ZorvHttpDnsCodec.h"

#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const unsigned char key[ZorvHttpDnsCodec::KEY_LENGTH] = {'F', 'u', 'z', 'z', 'K', 'e', 'y', '8'};
    const std::string input(reinterpret_cast<const char*>(data), size);

    std::string text;
    if (ZorvHttpDnsCodec::DecryptAnswer(input.data(), static_cast<int>(input.size()), key, &text)) {
        if (text.size() >= input.size() / 2) std::abort();
        std::vector<std::string> list;
        ZorvHttpDnsCodec::SplitAddresses(text, list);
        for (const std::string& address : list) {
            if (!ZorvHttpDnsCodec::IsDottedIPv4(address) || text.find(address) == std::string::npos) std::abort();
        }
    }

    if (size <= ZorvHttpDnsCodec::ANSWER_MAX_BYTES - 8) {
        std::string hex = ZorvHttpDnsCodec::EncryptHostName(input, key);
        std::string back;
        if (!ZorvHttpDnsCodec::DecryptAnswer(hex.data(), static_cast<int>(hex.size()), key, &back) || back != input) {
            std::abort();
        }
    }
    return 0;
}
