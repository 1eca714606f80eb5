#pragma once
// Little-endian i32 fields of the byte records sent to and read from the web interface.
// The caller checks that offset + 4 lies inside the record.
#include <cstdint>

inline void PutInt32LE(char* record, int offset, int32_t value) {
    uint32_t v = static_cast<uint32_t>(value);
    for (int i = 0; i < 4; ++i) record[offset + i] = static_cast<char>((v >> (8 * i)) & 0xff);
}

inline int32_t GetInt32LE(const char* record, int offset) {
    uint32_t v = 0;
    for (int i = 0; i < 4; ++i) v |= static_cast<uint32_t>(static_cast<unsigned char>(record[offset + i])) << (8 * i);
    return static_cast<int32_t>(v);
}
