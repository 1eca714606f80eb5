#include "framework/net/ZorvWebClient.h"

#include <algorithm>
#include <cstring>

#include "engine/Log.h"
#include "framework/store/ConfFile.h"
#include "framework/ui/ZorvGameLayer.h"

ZorvWebClient::ZorvWebClient() : iGameID(0), m_iBlockTimeOut(6), m_iAsyncTimeOut(15) {
    GetConfValue(&iGameID, "game_id", "agent.txt", "agent_info", "0");
}

ZorvWebClient* ZorvWebClient::shareWebClient() {
    static ZorvWebClient* client = new ZorvWebClient();
    return client;
}

void ZorvWebClient::AsyncGetWebsiteContent(const char* url, ZorvGameLayer* layer, int msgType, const char*, int bodyLen) {
    if (!url || !std::strstr(url, "http")) return;
    if (layer) layer->m_bUseWebClient = true;
    engine::log("ZorvWebClient::AsyncGetWebsiteContent msgType[%d] bodyLen[%d]: not sent", msgType, bodyLen > 0 ? bodyLen : 0);
}

void ZorvWebClient::AsyncZorvGameLayerDestory(ZorvGameLayer*) {}

void ZorvWebClient::AddUrlUseHex(const std::string& url) {
    if (!IsUrlUseHex(url)) m_vcHexUrl.push_back(url);
}

bool ZorvWebClient::IsUrlUseHex(const std::string& url) const {
    return std::find(m_vcHexUrl.begin(), m_vcHexUrl.end(), url) != m_vcHexUrl.end();
}
