/*
 * Finds the default writable folder from the running executable's location, and checks both
 * folders before either reaches the engine's file utilities. The assets are checked first, so a
 * wrong --assets does not create a writable folder.
 */
#include "host/HostPaths.h"

#include <dirent.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <cstring>

#include "engine/FileUtils.h"
#include "engine/Log.h"

namespace host {

std::string defaultWritablePath() {
    char exe[PATH_MAX];
    // readlink adds no terminating zero, so the string below is built from the returned length.
    ssize_t n = readlink("/proc/self/exe", exe, sizeof exe - 1);
    if (n <= 0) return "writable";
    std::string path(exe, static_cast<std::size_t>(n));
    std::size_t slash = path.rfind('/');
    return (slash == std::string::npos ? std::string(".") : path.substr(0, slash)) + "/writable";
}

bool applyPaths(const HostOptions& options, std::string* error) {
    engine::FileUtils* files = engine::FileUtils::getInstance();
    DIR* assets = opendir(options.assets.c_str());
    if (!assets) {
        *error = "--assets folder [" + options.assets + "] is missing or cannot be read: " + std::strerror(errno);
        return false;
    }
    closedir(assets);
    // X_OK is asked for as well, because files inside a folder cannot be opened without search
    // permission.
    if (!files->createDirectory(options.writable) || access(options.writable.c_str(), W_OK | X_OK) != 0) {
        *error = "--writable folder [" + options.writable + "] cannot be created or written";
        return false;
    }
    files->setResourceRoot(options.assets);
    files->setWritablePath(options.writable);
    engine::log("applyPaths: assets[%s] writable[%s]", files->getResourceRoot().c_str(),
                files->getWritablePath().c_str());
    return true;
}

}  // namespace host
