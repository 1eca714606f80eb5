#include "lobby_social/activities/Ex_ActDynamicConf.h"

#include "engine/Clock.h"

Ex_ActDynamicConf::Ex_ActDynamicConf(const ActDynamicData& data) : ZorvGameLayer(nullptr), m_stData(data) {}

int Ex_ActDynamicConf::getActConfState() {
    if (m_stData.iIfActive != 1) return ACT_CONF_NOT_ACTIVE;
    long long now = engine::clock().timeOfDay().seconds;
    if (now < m_stData.iStartTime || now > m_stData.iEndTime) return ACT_CONF_OUT_OF_TIME;
    return ACT_CONF_READY;
}

std::string Ex_ActDynamicConf::getArgByIndex(int) { return std::string(); }

int Ex_ActDynamicConf::callBackOnBtn() { return 0; }

void Ex_ActDynamicConf::StartDownloadApp() {}

Ex_ActDynamicConfManage* Ex_ActDynamicConfManage::sharedActDynManage() {
    static Ex_ActDynamicConfManage* manager = new Ex_ActDynamicConfManage();
    return manager;
}

bool Ex_ActDynamicConfManage::readConf() { return !m_vcConf.empty(); }

Ex_ActDynamicConf* Ex_ActDynamicConfManage::popFront() {
    if (m_vcConf.empty()) return nullptr;
    Ex_ActDynamicConf* first = m_vcConf.front();
    m_vcConf.erase(m_vcConf.begin());
    return first;
}
