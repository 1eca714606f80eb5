#include "lobby_social/activities/QuamActLink.h"

#include <cctype>
#include <cstdio>
#include <cstring>

#include "engine/Log.h"
#include "framework/platform/OsApiBase.h"
#include "framework/store/DeviceService.h"
#include "lobby/logic/QuamLogicLayer.h"

namespace {

const int kWebViewEffect = 17;

// The host of an http or https address, in lower case; false for any other text.
bool HostOf(const char* link, std::string* host) {
    if (!link) return false;
    std::string text(link);
    std::size_t scheme = text.find("://");
    if (scheme == std::string::npos) return false;
    std::string name = text.substr(0, scheme);
    for (char& c : name) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    if (name != "http" && name != "https") return false;
    std::size_t start = scheme + 3;
    std::size_t end = text.find_first_of("/?#\\", start);
    std::string authority = text.substr(start, end == std::string::npos ? std::string::npos : end - start);
    std::size_t at = authority.rfind('@');
    if (at != std::string::npos) authority = authority.substr(at + 1);
    std::size_t colon = authority.rfind(':');
    if (colon != std::string::npos && authority.find(']') == std::string::npos) authority = authority.substr(0, colon);
    if (authority.empty()) return false;
    for (char& c : authority) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    *host = authority;
    return true;
}

}  // namespace

OsApiBase& ActDevice() {
    OsApiBase* device = dynamic_cast<OsApiBase*>(&DeviceService());
    return device ? *device : *OsApiBase::shareOsApi();
}

bool IsSameWebHost(const char* link, const char* base) {
    std::string a, b;
    return HostOf(link, &a) && HostOf(base, &b) && a == b;
}

std::string MakeUserQueryLink(const char* link) {
    const QuamUserInfo& user = QuamLogicLayer::m_UserInfo;
    const QuamLobbyInfo& lobby = QuamLogicLayer::m_LobbyInfo;
    const char* mac = DeviceService().GetMacAddr();
    if (!link) link = "";
    if (!mac) mac = "";
    const bool own = IsSameWebHost(link, lobby.szWebInterfaceUrl);
    char userPart[96];
    std::snprintf(userPart, sizeof userPart, "userId=%d", user.iUserID);
    std::string query = std::string(link) + "?" + userPart;
    if (own) query += std::string("&userToken=") + user.szUserToken;
    char rest[160];
    std::snprintf(rest, sizeof rest, "&platform=%d&version=V%.2f&mac=", QuamLogicLayer::GetPlatForm(),
                  static_cast<double>(lobby.fClientVersion));
    return query + rest + mac;
}

void OpenUserQueryLink(const char* link, bool browser) {
    std::string url = MakeUserQueryLink(link);
    engine::log("Open web=%s", link ? link : "");
    OsApiBase& device = ActDevice();
    if (browser) {
        device.OpenBrowser(url.c_str());
    } else {
        device.OpenWebView(url.c_str(), static_cast<WebEffectType>(kWebViewEffect), "", "1");
    }
}
