/*
 * Rewrites a configuration text line by line, remembering the section it is in, and moves web
 * addresses to another base; the file version reads, converts and writes in one go. Lines that
 * don't qualify go out as read.
 */
#include "support/localserver/LocalClientConf.h"

#include "engine/FileUtils.h"

#include <sstream>

namespace localserver {

namespace {

const char kScheme[] = "http://";
const char kDnsKey[] = "http_dns_url";
const char kDnsSection[] = "dns_info";

std::string Trim(const std::string& text) {
    size_t from = text.find_first_not_of(" \t\r");
    if (from == std::string::npos) return "";
    size_t to = text.find_last_not_of(" \t\r");
    return text.substr(from, to - from + 1);
}

}  // namespace

std::string PointServerConf(const std::string& shipped, const std::string& webBase) {
    std::istringstream lines(shipped);
    std::string line, out, section;
    while (std::getline(lines, line)) {
        const std::string trimmed = Trim(line);
        if (!trimmed.empty() && trimmed[0] == '[') {
            // For "[abc]" the bracket is at 4, so 3 characters are taken.
            section = trimmed.substr(1, trimmed.find(']') - 1);
        } else if (!trimmed.empty() && trimmed[0] != '#' && section != kDnsSection) {
            size_t equals = trimmed.find('=');
            std::string key = equals == std::string::npos ? "" : Trim(trimmed.substr(0, equals));
            std::string value = equals == std::string::npos ? "" : Trim(trimmed.substr(equals + 1));
            // sizeof counts the terminating zero, so sizeof - 1 is the scheme's 7 characters.
            if (key != kDnsKey && value.compare(0, sizeof kScheme - 1, kScheme) == 0) {
                size_t path = value.find('/', sizeof kScheme - 1);
                line = key + " = " + webBase + (path == std::string::npos ? "" : value.substr(path));
            }
        }
        out += line + "\n";
    }
    return out;
}

bool WriteClientServerConf(const std::string& shippedPath, const std::string& outPath, const std::string& webBase) {
    std::string shipped;
    if (!engine::FileUtils::readFile(shippedPath, &shipped)) return false;
    return engine::FileUtils::writeFileAtomically(outPath, PointServerConf(shipped, webBase));
}

}  // namespace localserver
