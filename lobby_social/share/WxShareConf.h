#pragma once
// The share configuration and the share layer base, in their least form: the look-ups and
// operations the lobby room list uses. Reading the share configuration and running a share
// come with the share configuration's own work. Engine thread only.
#include <string>

#include "framework/ui/ZorvGameLayer.h"

// One configured share.
struct WxShareInfo {
    int iID;
};

class WxShareConf {
public:
    // The configured share with that id, or null. Least form: no shares are configured.
    static WxShareInfo* getWxShareInfoByID(int id);
    // Runs the game share configured for the game id and position. Least form: none is
    // configured, so nothing happens.
    static void WXShareTG(int gameId, int confPos, int extra);
};

// A share layer: a configured share or a link, shared by StatciWxShare.
class WxShareLayerBase : public ZorvGameLayer {
public:
    // A new auto-released share layer.
    static WxShareLayerBase* create();
    // Selects the configured share by id.
    virtual void initConfByID(int id) { m_iConfID = id; }
    // Sets the shared link.
    virtual void initShareFromURL(const std::string& url) { m_strUrl = url; }
    // Runs the layer's share action with the share kind and the log tag. Least form: only
    // logs, no share is started.
    static void StatciWxShare(WxShareLayerBase* layer, int kind, const char* tag);

    int m_iConfID = 0;
    std::string m_strUrl;

protected:
    WxShareLayerBase() = default;
};
