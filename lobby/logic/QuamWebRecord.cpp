/*
 * Builds a zeroed request buffer with a writer over it and signs it as the last step before
 * sending.
 */
#include "lobby/logic/QuamWebRecord.h"

#include "engine/Clock.h"
#include "lobby/logic/QuamLogicLayer.h"
#include "lobby/logic/QuamWebMsg.h"

// m_vcData must stay declared before m_writer, which takes its pointer and length; resizing the
// vector later would leave the writer on old memory.
QuamWebRecord::QuamWebRecord(int type, int length)
    : m_iType(type), m_vcData(static_cast<std::size_t>(length > 0 ? length : 0)), m_writer(m_vcData.data(), Length()) {}

QuamWebRecord::QuamWebRecord(int type) : QuamWebRecord(type, QUAM_WEB_HEAD_SIZE) {}

// Two values make 152 bytes, written at 144 and 148.
QuamWebRecord::QuamWebRecord(int type, std::initializer_list<int> body)
    : QuamWebRecord(type, QUAM_WEB_HEAD_SIZE + 4 * static_cast<int>(body.size())) {
    int offset = QUAM_WEB_HEAD_SIZE;
    for (int value : body) {
        m_writer.WriteI32(offset, value);
        offset += 4;
    }
}

bool QuamWebRecord::Sign() {
    int now = static_cast<int>(engine::clock().timeOfDay().seconds);
    // A failed body write stops here, before the head is filled.
    return m_writer.Ok() && QuamLogicLayer::FillTXWebMsgHead(m_iType, now, Data(), Length());
}
