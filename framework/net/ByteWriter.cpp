/*
 * Fills a caller-owned buffer with little-endian fields at given offsets. The constructor zeroes
 * the buffer, and each write asks Field for its range first; a range that does not fit writes
 * nothing and clears m_bOk.
 */
#include "framework/net/ByteWriter.h"

#include <cstdint>
#include <cstring>

namespace {

void PutLittleEndian(unsigned char* p, std::uint32_t value, int size) {
    for (int i = 0; i < size; ++i) p[i] = static_cast<unsigned char>(value >> (8 * i));
}

}  // namespace

ByteWriter::ByteWriter(void* data, int size)
    : m_pData(static_cast<unsigned char*>(data)), m_iSize(data && size > 0 ? size : 0), m_bOk(true) {
    if (m_iSize > 0) std::memset(m_pData, 0, static_cast<std::size_t>(m_iSize));
}

unsigned char* ByteWriter::Field(int offset, int size) {
    // Comparing size with the remaining room avoids overflow in offset + size. In a 12-byte
    // buffer, 4 bytes at offset 10 fail because only 2 remain.
    if (offset < 0 || size < 0 || offset > m_iSize || size > m_iSize - offset) {
        m_bOk = false;
        return nullptr;
    }
    return m_pData + offset;
}

void ByteWriter::WriteI8(int offset, int value) {
    if (unsigned char* p = Field(offset, 1)) PutLittleEndian(p, static_cast<std::uint32_t>(value), 1);
}

void ByteWriter::WriteI16(int offset, int value) {
    if (unsigned char* p = Field(offset, 2)) PutLittleEndian(p, static_cast<std::uint32_t>(value), 2);
}

void ByteWriter::WriteI32(int offset, int value) {
    if (unsigned char* p = Field(offset, 4)) PutLittleEndian(p, static_cast<std::uint32_t>(value), 4);
}

void ByteWriter::WriteF32(int offset, float value) {
    std::uint32_t bits;
    std::memcpy(&bits, &value, sizeof bits);
    if (unsigned char* p = Field(offset, 4)) PutLittleEndian(p, bits, 4);
}

void ByteWriter::WriteText(int offset, int fieldSize, const char* text, int textSize) {
    unsigned char* p = Field(offset, fieldSize);
    if (!p || fieldSize <= 0 || !text) return;
    // The last byte is never written, so an 8-byte field takes at most 7 characters and ends in
    // the constructor's zero unless an earlier write changed it. A negative textSize means that
    // the text ends at its own terminator.
    int limit = fieldSize - 1;
    if (textSize >= 0 && textSize < limit) limit = textSize;
    int n = 0;
    while (n < limit && text[n] != '\0') ++n;
    std::memcpy(p, text, static_cast<std::size_t>(n));
}

void ByteWriter::WriteBytes(int offset, const void* data, int count) {
    if (count <= 0) return;
    unsigned char* p = Field(offset, count);
    // Null data still has its range checked but leaves the bytes as they are.
    if (p && data) std::memcpy(p, data, static_cast<std::size_t>(count));
}
