#pragma once
// The texts exchanged with the HTTP-DNS service, under the 8-byte DES key shared with it.
//
// Query: the host name encrypted with DES in ECB mode, PKCS#5 padded (the last partial block
// filled with bytes equal to the number missing; a name whose length is a multiple of 8 gets
// a whole block of eight 0x08 bytes), written as lower-case hexadecimal digits.
// Answer: hexadecimal digits (either case) of the addresses "a.b.c.d;e.f.g.h" encrypted the
// same way. Only whole blocks with a valid padding decode; every address is checked to be a
// dotted IPv4 address before it is used.
//
// Reentrant. The key is never kept or logged here.
#include <string>
#include <vector>

class ZorvHttpDnsCodec {
public:
    enum {
        KEY_LENGTH = 8,
        ANSWER_MAX_BYTES = 1024,  // decrypted answers longer than this are refused
    };

    // The lower-case hex text of the encrypted `host`. Empty when the key fails.
    static std::string EncryptHostName(const std::string& host, const unsigned char key[KEY_LENGTH]);
    // Decrypts the hex text `hex` (`length` characters) into `text`, padding removed. False for
    // a text that is not hex digits of whole blocks, a bad padding or a key failure.
    static bool DecryptAnswer(const char* hex, int length, const unsigned char key[KEY_LENGTH], std::string* text);
    // Appends the pieces of `text` between ";" that are dotted IPv4 addresses (spaces, CR and
    // LF around a piece are ignored); returns how many pieces were refused.
    static int SplitAddresses(const std::string& text, std::vector<std::string>& out);
    // "a.b.c.d" with four decimal parts 0..255 (no leading zeros), nothing else.
    static bool IsDottedIPv4(const std::string& text);
};
