#pragma once
// MJLB_ClubCreateLayer: the club rules (club texts 8 to 16) and one button: for a player whose
// user record has flag bit 6 the create button, which tells how to create a club
// ("create_league_txt" of the downloaded "actDynConf.conf" section "LEAGUE_CONF_INFO", else
// club text 27); for everyone else the agent-application button, which opens the page of
// "apply_agent_url" in the in-app web view (the user's id and token only towards the web
// interface's own host), or shows "apply_agent_text" (else club text 28) when there is no
// page. Downloaded texts are read bounded to 255 characters. The dialog closes after either
// button. Modal; it closes through the deferred child removal. Engine thread only.
#include <string>

#include "framework/ui/ZorvGameLayer.h"
#include "framework/ui/ZorvTouchElement.h"

class MJLB_ClubCreateLayer : public ZorvGameLayer, public ZorvTouchElement {
public:
    static constexpr int kTextSize = 256;  // downloaded texts: at most 255 characters
    static constexpr int kWebEffect = 17;

    // Auto-released.
    static MJLB_ClubCreateLayer* create();

    void onEnter() override;
    void OnBtnClubCreate(engine::Ref* sender);
    void OnBtnClubApplyDaLi(engine::Ref* sender);
    void OnBtnClose(engine::Ref* sender);

    // The agent-application page for `address`: with the user's query when it lies on the
    // host of `ownUrl` (the web interface), else the address as it stands.
    static std::string AgentApplyPage(const std::string& address, const std::string& ownUrl);
    // The lower-case host of an "http://" or "https://" address; "" for other addresses and
    // for one whose host part names a user ("@").
    static std::string UrlHost(const std::string& url);

private:
    MJLB_ClubCreateLayer() { m_bDisableOtherTouch = true; }
    // A value of the "LEAGUE_CONF_INFO" section of the downloaded activity configuration.
    static std::string LeagueConf(const char* key);
};
