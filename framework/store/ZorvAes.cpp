#include "framework/store/ZorvAes.h"

#include "engine/Log.h"
#include "framework/store/DeployKeys.h"

#include <mbedtls/aes.h>

#include <cstring>

char g_szKey[20] = {0};

namespace {

const int kBlock = 16;
unsigned char g_ucKeyFill = 0;

// One AES context for a call; freed with the object.
class AesBlock {
public:
    AesBlock(const unsigned char key[kBlock], bool encrypt) {
        mbedtls_aes_init(&ctx_);
        ok_ = (encrypt ? mbedtls_aes_setkey_enc(&ctx_, key, 128) : mbedtls_aes_setkey_dec(&ctx_, key, 128)) == 0;
        mode_ = encrypt ? MBEDTLS_AES_ENCRYPT : MBEDTLS_AES_DECRYPT;
    }
    ~AesBlock() { mbedtls_aes_free(&ctx_); }
    AesBlock(const AesBlock&) = delete;
    AesBlock& operator=(const AesBlock&) = delete;
    bool ok() const { return ok_; }
    // in and out may be the same block.
    void run(const unsigned char* in, unsigned char* out) {
        unsigned char tmp[kBlock];
        mbedtls_aes_crypt_ecb(&ctx_, mode_, in, tmp);
        std::memcpy(out, tmp, kBlock);
    }

private:
    mbedtls_aes_context ctx_;
    int mode_;
    bool ok_;
};

void XorInto(unsigned char* out, const unsigned char* a, const unsigned char* b, int n) {
    for (int i = 0; i < n; ++i) out[i] = a[i] ^ b[i];
}

// Loads the key text and fill byte from the deployment settings once.
bool LoadKey() {
    if (g_szKey[0] != '\0') return true;
    char text[sizeof g_szKey];
    unsigned char fill = 0;
    if (!DeployKeys::GetLocalAesKeyText(text, sizeof text) || !DeployKeys::GetLocalAesFillByte(&fill)) {
        engine::log("aes: the local AES key is not configured");
        return false;
    }
    std::memset(g_szKey, 0, sizeof g_szKey);
    std::memcpy(g_szKey, text, std::strlen(text));
    g_ucKeyFill = fill;
    return true;
}

bool BuildKey(int keyLength, unsigned char key[kBlock]) {
    if (!LoadKey()) return false;
    if (keyLength <= 15) {
        std::memset(key, g_ucKeyFill, kBlock);
        std::size_t n = strnlen(g_szKey, sizeof g_szKey);
        std::memcpy(key, g_szKey, n < static_cast<std::size_t>(kBlock) ? n : kBlock);
    } else {
        std::memcpy(key, g_szKey, kBlock);
    }
    return true;
}

}  // namespace

int encbuf(const unsigned char key[16], const void* inData, int n, void* outData) {
    if (!key || n < 0 || (n > 0 && !inData) || !outData) return -1;
    AesBlock aes(key, true);
    if (!aes.ok()) return -1;
    const unsigned char* in = static_cast<const unsigned char*>(inData);
    unsigned char* out = static_cast<unsigned char*>(outData);
    unsigned char first[kBlock] = {0};
    aes.run(first, first);  // E(Z)
    unsigned char block[kBlock];
    if (n < kBlock) {
        std::memcpy(out, first, static_cast<std::size_t>(n));
        std::memcpy(block, first + n, static_cast<std::size_t>(kBlock - n));
        if (n > 0) std::memcpy(block + kBlock - n, in, static_cast<std::size_t>(n));
        aes.run(block, out + n);
        return 0;
    }
    std::memcpy(out, first, kBlock);
    const int m = n / kBlock, r = n % kBlock;
    unsigned char chain[kBlock] = {0};
    for (int i = 1; i <= m; ++i) {
        XorInto(block, in + (i - 1) * kBlock, chain, kBlock);
        aes.run(block, chain);
        if (i < m) std::memcpy(out + i * kBlock, chain, kBlock);
    }
    unsigned char* last = out + m * kBlock;
    if (r == 0) {
        aes.run(chain, last);
        return 0;
    }
    std::memcpy(last, chain, static_cast<std::size_t>(r));
    std::memcpy(block, chain + r, static_cast<std::size_t>(kBlock - r));
    XorInto(block + kBlock - r, in + m * kBlock, chain, r);
    aes.run(block, last + r);
    return 0;
}

int decbuf(const unsigned char key[16], const void* inData, int total, void* outData) {
    if (!key || total < kBlock || !inData || (total > kBlock && !outData)) return -1;
    AesBlock aes(key, false);
    if (!aes.ok()) return -1;
    const unsigned char* in = static_cast<const unsigned char*>(inData);
    unsigned char* out = static_cast<unsigned char*>(outData);
    const int n = total - kBlock;
    unsigned char block[kBlock];
    if (n < kBlock) {
        aes.run(in + n, block);
        if (n > 0) std::memcpy(out, block + kBlock - n, static_cast<std::size_t>(n));
        return 0;
    }
    const int m = n / kBlock, r = n % kBlock;
    unsigned char prev[kBlock] = {0};
    for (int i = 1; i < m; ++i) {
        const unsigned char* c = in + i * kBlock;
        aes.run(c, block);
        XorInto(out + (i - 1) * kBlock, block, prev, kBlock);
        std::memcpy(prev, c, kBlock);
    }
    const unsigned char* last = in + m * kBlock;
    unsigned char cm[kBlock];
    if (r == 0) {
        aes.run(last, cm);
    } else {
        aes.run(last + r, block);
        std::memcpy(cm, last, static_cast<std::size_t>(r));
        std::memcpy(cm + r, block, static_cast<std::size_t>(kBlock - r));
        XorInto(out + m * kBlock, block + kBlock - r, cm, r);
    }
    aes.run(cm, block);
    XorInto(out + (m - 1) * kBlock, block, prev, kBlock);
    return 0;
}

int aes_enc_r(const void* in, int n, const char*, int keyLength, void* out, int* outLength) {
    unsigned char key[kBlock];
    if (n < 0 || !BuildKey(keyLength, key)) return -1;
    int rt = encbuf(key, in, n, out);
    std::memset(key, 0, sizeof key);
    if (rt == 0 && outLength) *outLength = n + kBlock;
    return rt;
}

int aes_dec_r(const void* in, int n, const char*, int keyLength, void* out, unsigned* outLength) {
    if (n < kBlock) {
        engine::log("aes_dec_r inlen error[%d]", n);
        return -1;
    }
    unsigned char key[kBlock];
    if (!BuildKey(keyLength, key)) return -1;
    int rt = decbuf(key, in, n, out);
    std::memset(key, 0, sizeof key);
    if (rt == 0 && outLength) *outLength = static_cast<unsigned>(n - kBlock);
    return rt;
}

int ZorvAesEncryptBlock(const unsigned char key[16], const unsigned char in[16], unsigned char out[16]) {
    AesBlock aes(key, true);
    if (!aes.ok()) return -1;
    aes.run(in, out);
    return 0;
}

int ZorvAesDecryptBlock(const unsigned char key[16], const unsigned char in[16], unsigned char out[16]) {
    AesBlock aes(key, false);
    if (!aes.ok()) return -1;
    aes.run(in, out);
    return 0;
}
