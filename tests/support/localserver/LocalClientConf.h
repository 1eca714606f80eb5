#pragma once
// The client's server configuration pointed at a local server: a copy of the shipped
// "server.conf" in which every web address of the server sections ("http://host:port/path")
// names the local web interface instead, its path kept. The HTTP-DNS resolver's address
// ("http_dns_url") and the other sections are copied as they stand. The host reads the copy
// from its writable folder, ahead of the shipped file, which stays untouched.
#include <string>

namespace localserver {

// The copy of `shipped` (the text of server.conf) with its web addresses on `webBase`
// ("http://127.0.0.1:<port>").
std::string PointServerConf(const std::string& shipped, const std::string& webBase);

// Reads `shippedPath`, writes the copy to `outPath` (atomically). False when either fails.
bool WriteClientServerConf(const std::string& shippedPath, const std::string& outPath, const std::string& webBase);

}  // namespace localserver
