#include "services/RollBullLayer.h"

std::vector<RoomTopBullInfo> RollBullLayer::m_vcNoticeCache;

RollBullLayer* RollBullLayer::shareInstance() {
    static RollBullLayer* layer = new RollBullLayer();
    return layer;
}

void RollBullLayer::Init(RoomTopBullInfo* notices, int count, int repeat) {
    if (count < 1 && repeat < 1) return;
    m_iRepeat = repeat;
    m_vcNoticeCache.clear();
    if (notices && count > 0) m_vcNoticeCache.assign(notices, notices + count);
}
