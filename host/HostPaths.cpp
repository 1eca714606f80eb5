#include "host/HostPaths.h"

#include <unistd.h>

#include <climits>

#include "engine/FileUtils.h"
#include "engine/Log.h"

namespace host {

std::string defaultWritablePath() {
    char exe[PATH_MAX];
    ssize_t n = readlink("/proc/self/exe", exe, sizeof exe - 1);
    if (n <= 0) return "writable";
    std::string path(exe, static_cast<std::size_t>(n));
    std::size_t slash = path.rfind('/');
    return (slash == std::string::npos ? std::string(".") : path.substr(0, slash)) + "/writable";
}

void applyPaths(const HostOptions& options) {
    engine::FileUtils* files = engine::FileUtils::getInstance();
    files->setResourceRoot(options.assets);
    files->setWritablePath(options.writable);
    engine::log("applyPaths: assets[%s] writable[%s]", files->getResourceRoot().c_str(),
                files->getWritablePath().c_str());
}

}  // namespace host
