#include "services/WXAddFriendsLayer.h"

WXAddFriendsLayer* WXAddFriendsLayer::CreateView(int kind, const char* text) {
    WXAddFriendsLayer* layer = new WXAddFriendsLayer();
    layer->m_iKind = kind;
    layer->m_strText = text ? text : "";
    layer->autorelease();
    return layer;
}
