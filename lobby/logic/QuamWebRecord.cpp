#include "lobby/logic/QuamWebRecord.h"

#include "engine/Clock.h"
#include "lobby/logic/QuamLogicLayer.h"

QuamWebRecord::QuamWebRecord(int type, int length)
    : m_iType(type), m_vcData(static_cast<std::size_t>(length > 0 ? length : 0)), m_writer(m_vcData.data(), Length()) {}

bool QuamWebRecord::Sign() {
    int now = static_cast<int>(engine::clock().timeOfDay().seconds);
    return m_writer.Ok() && QuamLogicLayer::FillTXWebMsgHead(m_iType, now, Data(), Length());
}
