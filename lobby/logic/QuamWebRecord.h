#pragma once
// One lobby request being built: a zeroed record of the type's length whose body fields are
// written from offset 144 through Body(), then signed (QuamLogicLayer::FillTXWebMsgHead) with
// the current time. Engine thread only.
#include <initializer_list>
#include <vector>

#include "framework/net/ByteWriter.h"

class QuamWebRecord {
public:
    // A record of `length` bytes.
    QuamWebRecord(int type, int length);
    // A head-only record (144 bytes).
    explicit QuamWebRecord(int type);
    // A record whose body is the given i32 values from offset 144.
    QuamWebRecord(int type, std::initializer_list<int> body);
    QuamWebRecord(const QuamWebRecord&) = delete;
    QuamWebRecord& operator=(const QuamWebRecord&) = delete;

    int Type() const { return m_iType; }
    int Length() const { return static_cast<int>(m_vcData.size()); }
    char* Data() { return m_vcData.data(); }
    // The writer of the body fields (offsets from the record's start).
    ByteWriter& Body() { return m_writer; }
    // Signs the record with the engine clock's time; false when it cannot be signed or a body
    // field did not fit.
    bool Sign();

private:
    int m_iType;
    std::vector<char> m_vcData;
    ByteWriter m_writer;
};
