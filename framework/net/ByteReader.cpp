/*
 * Decodes little-endian fields from a received message. Multi-byte reads get a checked pointer
 * from Field and assemble the value byte by byte, so neither alignment nor the host's byte order
 * matters. A failed check yields zero and stays recorded in m_bOk for later reads.
 */
#include "framework/net/ByteReader.h"

#include <cstdint>
#include <cstring>

namespace {

std::uint32_t LittleEndian(const unsigned char* p, int size) {
    std::uint32_t value = 0;
    for (int i = size - 1; i >= 0; --i) value = value << 8 | p[i];
    return value;
}

}  // namespace

ByteReader::ByteReader(const void* data, int length)
    : m_pData(static_cast<const unsigned char*>(data)), m_iLength(data && length > 0 ? length : 0), m_bOk(true) {}

short ByteReader::ReadI16(int offset) { return static_cast<short>(ReadU16(offset)); }

unsigned short ByteReader::ReadU16(int offset) {
    const unsigned char* p = Field(offset, 2);
    return p ? static_cast<unsigned short>(LittleEndian(p, 2)) : 0;
}

float ByteReader::ReadF32(int offset) {
    const unsigned char* p = Field(offset, 4);
    if (!p) return 0.0f;
    std::uint32_t bits = LittleEndian(p, 4);
    float value;
    // Copying the bits reinterprets them as a float without breaking aliasing rules.
    std::memcpy(&value, &bits, sizeof value);
    return value;
}

void ByteReader::ReadText(int offset, int fieldSize, char* out, int outSize) {
    if (!out || outSize <= 0) {
        // Called only for its side effect: a bad offset still marks the reader failed.
        Field(offset, 1);
        return;
    }
    out[0] = '\0';
    const unsigned char* p = Field(offset, 1);
    if (!p || fieldSize <= 0) return;
    int available = m_iLength - offset;
    int limit = fieldSize < available ? fieldSize : available;
    // Keeps a byte for the terminator: a 16-byte field with 5 bytes received and outSize 4 copies
    // at most 3.
    if (limit > outSize - 1) limit = outSize - 1;
    int n = 0;
    while (n < limit && p[n] != 0) ++n;
    std::memcpy(out, p, static_cast<std::size_t>(n));
    out[n] = '\0';
}

void ByteReader::ReadBytes(int offset, void* out, int count) {
    if (!out || count <= 0) return;
    const unsigned char* p = Field(offset, count);
    if (p) std::memcpy(out, p, static_cast<std::size_t>(count));
    else std::memset(out, 0, static_cast<std::size_t>(count));
}
