#pragma once
// The guide for adding or following the operator's messaging account, in its least form: a
// layer that keeps its kind and account text. Its pictures and buttons come with the share
// dialogs' own work. Engine thread only.
#include <string>

#include "framework/ui/ZorvGameLayer.h"

class WXAddFriendsLayer : public ZorvGameLayer {
public:
    // A new guide layer (auto-released), or null when it cannot be initialised.
    static WXAddFriendsLayer* CreateView(int kind, const char* text);

    int m_iKind = 0;
    std::string m_strText;

private:
    WXAddFriendsLayer() : ZorvGameLayer(nullptr) {}
};
