#pragma once
// Deployment keys: the secrets of a build are settings, read from "deploy_keys.conf" (a
// configuration file of the package; see that file for its sections and keys), never written
// in the code. The shipped file holds test values. Values read here are never logged; a
// missing or malformed key is logged by name only.
//
// Add a new key as a section/key pair in the file and a getter here built on GetText or
// GetByte. Engine thread; a worker may read a key once the file is in the configuration
// cache (the cache is locked).

class DeployKeys {
public:
    static const char* const kFileName;  // "deploy_keys.conf"

    // The text of `key` in `section` into `out` (capacity `outSize`). False when missing,
    // empty, or longer than the output can hold (then `out` is "").
    static bool GetText(const char* section, const char* key, char* out, int outSize);
    // A byte value 0..255 written in decimal or with "0x". False when missing or malformed.
    static bool GetByte(const char* section, const char* key, unsigned char* out);

    // Key text of the AES wrapper for locally stored values (12 characters).
    static bool GetLocalAesKeyText(char* out, int outSize);
    // Fill byte completing that key to 16 bytes.
    static bool GetLocalAesFillByte(unsigned char* out);
    // Unscrambling mask of scrambled images of `version` (2000 or 2001).
    static bool GetImageMask(int version, unsigned char* out);
    // Signing string (16 characters) mixed into the digest of signed web request bodies.
    static bool GetWebBodySignString(char* out, int outSize);
    // DES key (8 characters) shared with the HTTP-DNS service.
    static bool GetHttpDnsDesKey(char* out, int outSize);
    // Signing text (18 characters) mixed into the digest of the signed web heads.
    static bool GetWebHeadSignText(char* out, int outSize);
    // Fills the voice service's game id and key (g_strVoiceGameID, g_strAppKey) from section
    // "voice_sdk" where they are still empty; the application does it at launch, a table's
    // voice layer again before it starts the service.
    static void LoadVoiceAppInfo();

private:
    // GetText of a value that must have exactly `length` characters.
    static bool GetFixedText(const char* section, const char* key, int length, char* out, int outSize);
};
