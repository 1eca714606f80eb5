#pragma once
// The HTTP client, in its least form: the process-wide built-in table of host names and
// addresses that name resolution falls back to. Engine thread only.
#include <map>
#include <string>

class ZorvHttpClient {
public:
    // Adds the pair, or replaces the address of a host already in the table. Null or empty
    // host names are ignored.
    static void AddDNSInfo(const char* host, const char* address);

    static std::map<std::string, std::string> m_mapDns;  // host name -> address text
};
