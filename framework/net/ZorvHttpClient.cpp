#include "framework/net/ZorvHttpClient.h"

std::map<std::string, std::string> ZorvHttpClient::m_mapDns;

void ZorvHttpClient::AddDNSInfo(const char* host, const char* address) {
    if (!host || !*host) return;
    m_mapDns[host] = address ? address : "";
}
