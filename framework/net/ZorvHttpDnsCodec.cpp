#include "framework/net/ZorvHttpDnsCodec.h"

#include "framework/store/BaseGlobal.h"

#include <mbedtls/des.h>

#include <arpa/inet.h>
#include <cstring>

namespace {

const int kBlock = 8;

// One DES context for one direction; wiped on destruction.
class DesEcb {
public:
    DesEcb(const unsigned char key[ZorvHttpDnsCodec::KEY_LENGTH], bool encrypt) {
        mbedtls_des_init(&m_ctx);
        m_bReady = (encrypt ? mbedtls_des_setkey_enc(&m_ctx, key) : mbedtls_des_setkey_dec(&m_ctx, key)) == 0;
    }
    ~DesEcb() { mbedtls_des_free(&m_ctx); }
    DesEcb(const DesEcb&) = delete;
    DesEcb& operator=(const DesEcb&) = delete;

    // Transforms whole blocks in place.
    bool Run(unsigned char* data, size_t length) {
        if (!m_bReady) return false;
        for (size_t at = 0; at < length; at += kBlock) {
            if (mbedtls_des_crypt_ecb(&m_ctx, data + at, data + at) != 0) return false;
        }
        return true;
    }

private:
    mbedtls_des_context m_ctx;
    bool m_bReady;
};

std::string TrimAddress(const std::string& text) {
    const char* blanks = " \t\r\n";
    size_t begin = text.find_first_not_of(blanks);
    if (begin == std::string::npos) return std::string();
    size_t end = text.find_last_not_of(blanks);
    return text.substr(begin, end - begin + 1);
}

}  // namespace

std::string ZorvHttpDnsCodec::EncryptHostName(const std::string& host, const unsigned char key[KEY_LENGTH]) {
    size_t padding = kBlock - host.size() % kBlock;
    std::string data = host + std::string(padding, static_cast<char>(padding));
    DesEcb des(key, true);
    if (!des.Run(reinterpret_cast<unsigned char*>(&data[0]), data.size())) return std::string();
    return des_CharArrayToHexString(data.data(), static_cast<int>(data.size()));
}

bool ZorvHttpDnsCodec::DecryptAnswer(const char* hex, int length, const unsigned char key[KEY_LENGTH],
                                     std::string* text) {
    if (!hex || length <= 0 || length % (2 * kBlock) != 0 || length / 2 > ANSWER_MAX_BYTES) return false;
    std::string data(static_cast<size_t>(length / 2), '\0');
    int decoded = 0;
    if (!HexStringToCharArray(hex, &data[0], &decoded, length, static_cast<int>(data.size())) ||
        decoded != static_cast<int>(data.size())) {
        return false;
    }
    DesEcb des(key, false);
    if (!des.Run(reinterpret_cast<unsigned char*>(&data[0]), data.size())) return false;
    unsigned char padding = static_cast<unsigned char>(data.back());
    if (padding < 1 || padding > kBlock) return false;
    for (size_t i = data.size() - padding; i < data.size(); ++i) {
        if (static_cast<unsigned char>(data[i]) != padding) return false;
    }
    data.resize(data.size() - padding);
    if (text) *text = data;
    return true;
}

int ZorvHttpDnsCodec::SplitAddresses(const std::string& text, std::vector<std::string>& out) {
    std::vector<std::string> pieces;
    CutString(pieces, text, ";");
    int refused = 0;
    for (const std::string& piece : pieces) {
        std::string address = TrimAddress(piece);
        if (address.empty()) continue;
        if (IsDottedIPv4(address)) {
            out.push_back(address);
        } else {
            ++refused;
        }
    }
    return refused;
}

bool ZorvHttpDnsCodec::IsDottedIPv4(const std::string& text) {
    // inet_pton takes exactly four decimal parts (no hex, octal or shortened forms).
    in_addr address{};
    return text.size() <= 15 && text.find('\0') == std::string::npos && inet_pton(AF_INET, text.c_str(), &address) == 1;
}
