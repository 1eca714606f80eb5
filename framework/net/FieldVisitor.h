#pragma once
// The field visitors of the table-message codecs. A codec states each message's wire layout
// once, as a record's `template <class IO, class R> static void Fields(IO& io, R& r)` made of
// calls on a visitor; the same description is run with a writer (record -> bytes) and with a
// reader (received bytes -> record, checked), so building and parsing can never disagree.
//
// The visitors here know the plain fields every game shares:
//   io.I8/U8/I32/F32(offset, member)      one field
//   io.I8s/I32s(offset, array)            consecutive fields, one per array entry
//   io.Text(offset, fieldSize, array)     a zero-terminated text in a fixed field
//   io.Seat(offset, member, rule)         an i8 seat: SEAT_PLAYER 0..seats-1, SEAT_OR_NONE also
//                                         -1, SEAT_ANY not checked (seats: Self::kSeatCount)
//   io.Seat32(offset, member, rule)       the same as an i32
//   io.Check(condition, what)             a rule the received values must keep
// A game's codec derives its own writer and reader from FieldWriterBase / FieldReaderBase
// (CRTP: `class MyWriter : public FieldWriterBase<MyWriter>`; the reader names its table's
// seat count as `static constexpr int kSeatCount`) to add its cards or tiles, describes each
// message as a record on TableMsgInfo, and runs them through WriteFieldMsg / ReadFieldMsg
// below.
//
// Texts: a writer copies at most the record's array less one byte (its terminator) and the
// field less one byte; a reader cuts a received text to the record's array and always
// terminates it. A field that does not fit the bytes fails the visitor (ByteReader /
// ByteWriter), and the first failure of a message is logged through engine::log with the
// message's name. Pure functions of their arguments; any thread.
#include "engine/Log.h"
#include "framework/net/ByteReader.h"
#include "framework/net/ByteWriter.h"
#include "framework/net/GameMsgHead.h"

#include <cstddef>
#include <string>

// The id, the size a builder writes and the shortest message a parser accepts (the end of the
// last field read, or the full size where the protocol fixes one) of a record.
template <unsigned short Id, int Size, int MinSize = Size>
struct TableMsgInfo {
    static constexpr unsigned short kMsgId = Id;
    static constexpr int kMsgSize = Size;
    static constexpr int kMinSize = MinSize;
};

// Which values a seat field allows.
enum SeatRule { SEAT_PLAYER, SEAT_OR_NONE, SEAT_ANY };

inline bool SeatAllowed(int seat, SeatRule rule, int seats) {
    return rule == SEAT_ANY || (seat >= 0 && seat < seats) || (rule == SEAT_OR_NONE && seat == -1);
}

// What the writer and the reader share: the bytes, the message name for the log, the array
// forms in terms of the one-field forms, and failing.
template <class Self, class Bytes>
class FieldVisitor {
public:
    FieldVisitor(Bytes& bytes, const char* name) : m_Bytes(bytes), m_szName(name ? name : "") {}

    template <class T, std::size_t N>
    void I8s(int offset, T (&values)[N]) {
        for (std::size_t i = 0; i < N; ++i) static_cast<Self*>(this)->I8(offset + static_cast<int>(i), values[i]);
    }
    template <class T, std::size_t N>
    void I32s(int offset, T (&values)[N]) {
        for (std::size_t i = 0; i < N; ++i) static_cast<Self*>(this)->I32(offset + 4 * static_cast<int>(i), values[i]);
    }
    bool Ok() const { return m_Bytes.Ok(); }

protected:
    // Logs the first failure of a message (the format's first value is the message name).
    template <class... Args>
    void Fail(const char* format, Args... args) {
        if (m_Bytes.Ok()) engine::log(format, m_szName, args...);
        m_Bytes.Fail();
    }

    Bytes& m_Bytes;
    const char* m_szName;
};

// Writes a record's plain fields into a zero-filled message.
template <class Self>
class FieldWriterBase : public FieldVisitor<Self, ByteWriter> {
public:
    using FieldVisitor<Self, ByteWriter>::FieldVisitor;

    template <class T>
    void I8(int offset, const T& value) {
        this->m_Bytes.WriteI8(offset, static_cast<int>(value));
    }
    template <class T>
    void U8(int offset, const T& value) {
        this->m_Bytes.WriteU8(offset, static_cast<int>(value));
    }
    template <class T>
    void I32(int offset, const T& value) {
        this->m_Bytes.WriteI32(offset, static_cast<int>(value));
    }
    void F32(int offset, float value) { this->m_Bytes.WriteF32(offset, value); }
    template <std::size_t N>
    void Text(int offset, int fieldSize, const char (&text)[N]) {
        this->m_Bytes.WriteText(offset, fieldSize, text, static_cast<int>(N) - 1);  // the array's last byte is its terminator
    }
    void Seat(int offset, signed char seat, SeatRule) { this->m_Bytes.WriteI8(offset, seat); }
    void Seat32(int offset, int seat, SeatRule) { this->m_Bytes.WriteI32(offset, seat); }
    void Check(bool, const char*) {}
};

// Reads a record's plain fields and checks them.
template <class Self>
class FieldReaderBase : public FieldVisitor<Self, ByteReader> {
public:
    using FieldVisitor<Self, ByteReader>::FieldVisitor;

    template <class T>
    void I8(int offset, T& value) {
        value = static_cast<T>(this->m_Bytes.ReadI8(offset));
    }
    template <class T>
    void U8(int offset, T& value) {
        value = static_cast<T>(this->m_Bytes.ReadU8(offset));
    }
    template <class T>
    void I32(int offset, T& value) {
        value = static_cast<T>(this->m_Bytes.ReadI32(offset));
    }
    void F32(int offset, float& value) { value = this->m_Bytes.ReadF32(offset); }
    template <std::size_t N>
    void Text(int offset, int fieldSize, char (&text)[N]) {
        this->m_Bytes.ReadText(offset, fieldSize, text, static_cast<int>(N));
    }
    void Seat(int offset, signed char& seat, SeatRule rule) {
        seat = this->m_Bytes.ReadI8(offset);
        CheckSeat(offset, seat, rule);
    }
    void Seat32(int offset, int& seat, SeatRule rule) {
        seat = this->m_Bytes.ReadI32(offset);
        CheckSeat(offset, seat, rule);
    }
    void Check(bool condition, const char* what) {
        if (!condition) this->Fail("ParseTableMsg:%s rule[%s] broken", what);
    }

private:
    void CheckSeat(int offset, int seat, SeatRule rule) {
        if (!SeatAllowed(seat, rule, Self::kSeatCount)) this->Fail("ParseTableMsg:%s seat[%d] at +%d out of range", seat, offset);
    }
};

// The message of `rec` (Rec::kMsgId, exactly `size` bytes, by default Rec::kMsgSize; head
// written, every byte no field names 0), written by `Writer`; empty when a field cannot be
// written (logged).
template <class Writer, class Rec>
std::string WriteFieldMsg(const Rec& rec, const char* name, int size = Rec::kMsgSize) {
    if (size < GAME_MSG_HEAD_LEN) return std::string();
    std::string msg(static_cast<std::size_t>(size), '\0');
    ByteWriter bytes(&msg[0], size);
    WriteGameMsgHead(bytes, Rec::kMsgId);
    Writer io(bytes, name);
    Rec::Fields(io, rec);
    return bytes.Ok() ? msg : std::string();
}

// Reads `length` received bytes (head included) with `Reader` into `*out`. A message shorter
// than Rec::kMinSize, with another id than Rec::kMsgId, or breaking a rule of its fields is
// logged and refused (false, `*out` untouched); nothing past `length` is read.
template <class Reader, class Rec>
bool ReadFieldMsg(const char* msg, int length, Rec* out, const char* name) {
    if (!out) return false;
    ByteReader bytes(msg, length);
    if (bytes.Length() < Rec::kMinSize) {
        engine::log("ParseTableMsg:%s length[%d] below minimum[%d]", name, bytes.Length(), Rec::kMinSize);
        return false;
    }
    unsigned short id = ReadGameMsgId(bytes);
    if (id != Rec::kMsgId) {
        engine::log("ParseTableMsg:%s id[0x%04X] is not [0x%04X]", name, id, Rec::kMsgId);
        return false;
    }
    Rec rec;
    Reader io(bytes, name);
    Rec::Fields(io, rec);
    if (!bytes.Ok()) return false;
    *out = rec;
    return true;
}
