#pragma once
// The one way a message is written: little-endian fields at byte offsets of a span that the
// writer zero-fills first, so every byte no field names is 0. A field that does not fit
// inside the span writes nothing and marks the writer failed; a builder checks Ok() once at
// the end. The writer does not own the bytes. Any thread, one writer per thread.
//
// Offsets count from the first byte of the span (for a game message: its head).
class ByteWriter {
public:
    // Zero-fills `size` bytes at `data`. A null `data` or a negative `size` gives an empty span.
    ByteWriter(void* data, int size);

    int Size() const { return m_iSize; }
    // False once any write did not fit, or after Fail().
    bool Ok() const { return m_bOk; }
    // Marks the message bad (a builder's own check failed).
    void Fail() { m_bOk = false; }

    // The low bits of `value` are written (i8/u8: 8, i16/u16: 16).
    void WriteI8(int offset, int value);
    void WriteU8(int offset, int value) { WriteI8(offset, value); }
    void WriteI16(int offset, int value);
    void WriteU16(int offset, int value) { WriteI16(offset, value); }
    void WriteI32(int offset, int value);
    void WriteF32(int offset, float value);

    // Copies `text` (null as "") into a fixed field of `fieldSize` bytes: at most
    // fieldSize - 1 bytes, and never past the text's first 0 or `textSize` bytes of it
    // (-1: no such bound), so the field always holds a terminator.
    void WriteText(int offset, int fieldSize, const char* text, int textSize = -1);
    void WriteBytes(int offset, const void* data, int count);

private:
    unsigned char* Field(int offset, int size);

    unsigned char* m_pData;
    int m_iSize;
    bool m_bOk;
};
