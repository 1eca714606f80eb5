#include "lobby_social/share/WxShareConf.h"

#include "engine/Log.h"

WxShareInfo* WxShareConf::getWxShareInfoByID(int) { return nullptr; }

void WxShareConf::WXShareTG(int, int, int) {}

WxShareLayerBase* WxShareLayerBase::create() {
    WxShareLayerBase* layer = new WxShareLayerBase();
    layer->autorelease();
    return layer;
}

void WxShareLayerBase::StatciWxShare(WxShareLayerBase* layer, int kind, const char* tag) {
    engine::log("WxShareLayerBase::StatciWxShare conf[%d] kind[%d] tag[%s]: no share configured",
                layer ? layer->m_iConfID : 0, kind, tag ? tag : "");
}
