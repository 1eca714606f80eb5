#pragma once
// The guide for adding or following the operator's messaging account, in its least form:
// its creation operation. The guide's pictures and buttons come with the share dialogs' own
// work. Engine thread only.
#include <string>

#include "framework/ui/ZorvGameLayer.h"

class WXAddFriendsLayer : public ZorvGameLayer {
public:
    // A new auto-released guide of `kind` showing `text` (null as "").
    static WXAddFriendsLayer* CreateView(int kind, const char* text);

    int m_iKind = 0;
    std::string m_strText;

private:
    WXAddFriendsLayer() = default;
};
