#pragma once
// The one way a received message is read: little-endian fields at byte offsets of a span that
// holds exactly the bytes received. Every read checks its field against the received length
// before it touches a byte; a field that does not fit reads as 0 (an empty text, zeroed
// bytes) and marks the reader failed, so a parser reads its fields and asks Ok() once.
// Nothing outside the span is ever read. The reader does not own the bytes; it must not
// outlive them. Any thread, one reader per thread.
//
// Offsets count from the first byte of the span (for a game message: its head, so the body
// starts at 12). Signed fields are two's complement; f32 is an IEEE single.
class ByteReader {
public:
    // A null `data` or a negative `length` gives an empty span.
    ByteReader(const void* data, int length);

    int Length() const { return m_iLength; }
    // False once any read did not fit, or after Fail().
    bool Ok() const { return m_bOk; }
    // Marks the message bad (a parser's own check failed).
    void Fail() { m_bOk = false; }
    // The `size` bytes from `offset` lie inside the span (no state change).
    bool Has(int offset, int size) const {
        return offset >= 0 && size >= 0 && offset <= m_iLength && size <= m_iLength - offset;
    }

    // The one-field reads are inline: a codec reads hundreds of them per message.
    signed char ReadI8(int offset) { return static_cast<signed char>(ReadU8(offset)); }
    unsigned char ReadU8(int offset) {
        const unsigned char* p = Field(offset, 1);
        return p ? *p : 0;
    }
    short ReadI16(int offset);
    unsigned short ReadU16(int offset);
    int ReadI32(int offset) {
        const unsigned char* p = Field(offset, 4);
        return p ? static_cast<int>(static_cast<unsigned>(p[0]) | static_cast<unsigned>(p[1]) << 8 |
                                    static_cast<unsigned>(p[2]) << 16 | static_cast<unsigned>(p[3]) << 24)
                 : 0;
    }
    float ReadF32(int offset);

    // A zero-terminated text in a fixed field of `fieldSize` bytes, copied into `out` of
    // `outSize` bytes: up to the field's first 0, the field's end, the end of the received
    // bytes or outSize - 1 bytes, whichever comes first; `out` is always terminated. A field
    // cut short by the end of the message is read as far as it arrived; one that starts at
    // or past the end fails (out becomes "").
    void ReadText(int offset, int fieldSize, char* out, int outSize);
    // `count` raw bytes into `out`; when they do not all fit, `out` is zeroed and the read fails.
    void ReadBytes(int offset, void* out, int count);

private:
    // The field's first byte, or null (and the reader failed) when it does not fit.
    const unsigned char* Field(int offset, int size) {
        if (!Has(offset, size)) {
            m_bOk = false;
            return nullptr;
        }
        return m_pData + offset;
    }

    const unsigned char* m_pData;
    int m_iLength;
    bool m_bOk;
};
