#pragma once
// AES-128 wrappers for values the application keeps locally (the lobby's stored login
// values). The format is fixed by the values already stored on devices:
//   n < 16:  the first n bytes of E(Z), then E(bytes n..15 of E(Z) followed by the n input
//            bytes); n + 16 bytes in all.
//   n >= 16: E(Z), then the input's whole blocks chained from Z (Ci = E(Pi xor Ci-1), C0 = Z)
//            with C1..Cm-1 written as they are; the last whole block is written as E(Cm) when
//            no bytes are left over, else (ciphertext stealing) as the first r bytes of Cm and
//            E(bytes r..15 of Cm followed by the r left-over bytes xor the first r bytes of Cm).
//            n + 16 bytes in all, no padding.
// E is one AES block encryption, Z the all-zero block.
//
// The key is built from g_szKey, a 20-byte buffer holding the deployment's key text (read
// from "deploy_keys.conf" on first use): when the caller's key length is 15 or less, 16 fill
// bytes (also a deployment setting) overwritten from the start by the key text; otherwise the
// buffer's first 16 bytes. The caller's key text itself is not used. Reentrant once the key
// is loaded; the first call loads it (engine thread).

// The key text buffer; all zero until loaded. Clearing its first byte reloads it.
extern char g_szKey[20];

// Encrypts `n` bytes of `in` into `out` (room for n + 16 bytes, not overlapping `in`);
// *outLength = n + 16. 0, or -1 when the key is not available or its schedule fails.
int aes_enc_r(const void* in, int n, const char* key, int keyLength, void* out, int* outLength);
// Decrypts `n` bytes (at least 16) of `in` into `out` (room for n - 16 bytes);
// *outLength = n - 16. 0, or -1 ("aes_dec_r inlen error[%d]" logged when n is below 16).
int aes_dec_r(const void* in, int n, const char* key, int keyLength, void* out, unsigned* outLength);

// The buffer transforms above under a raw 16-byte key: encbuf writes n + 16 bytes; decbuf
// reads n bytes (at least 16) and writes n - 16. 0, or -1 on a bad length or key.
int encbuf(const unsigned char key[16], const void* in, int n, void* out);
int decbuf(const unsigned char key[16], const void* in, int n, void* out);

// One AES-128 block (FIPS-197) under a raw 16-byte key. 0, or -1.
int ZorvAesEncryptBlock(const unsigned char key[16], const unsigned char in[16], unsigned char out[16]);
int ZorvAesDecryptBlock(const unsigned char key[16], const unsigned char in[16], unsigned char out[16]);
