#include "framework/store/ZorvLocalData.h"

#include "engine/FileUtils.h"
#include "engine/Log.h"
#include "engine/UserDefault.h"
#include "framework/store/DeviceService.h"
#include "framework/store/ConfFile.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <sys/stat.h>

std::string g_strExternalResourcePath;
ZorvLocalData* g_pLocalData = nullptr;

namespace {

const char kLocalSection[] = "LOCAL_DATA_INFO";
const char kLocalFile[] = "local_data.conf";

std::string WithSlash(std::string path) {
    if (!path.empty() && path.back() != '/') path += '/';
    return path;
}

// The device service's external resource folder, or "" when it gives none.
std::string DevicePath() {
    char path[512] = {0};
    return DeviceService().GetSDResPath(path, sizeof path) ? std::string(path) : std::string();
}

bool IsDirectory(const std::string& path) {
    struct stat st {};
    return ::stat(path.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

}  // namespace

std::string GetExternalResourcePath(const char* name) {
    std::string& path = g_strExternalResourcePath;
    if (path.empty()) {
        path = WithSlash(DevicePath());
        if (path.empty()) path = engine::FileUtils::getInstance()->getWritablePath();
    }
    return name ? path + name : path;
}

void SetExternalResourcePath(const char* path) {
    if (!path || !*path) return;
    std::string& stored = g_strExternalResourcePath;
    stored = WithSlash(path);
    if (stored == engine::FileUtils::getInstance()->getWritablePath()) return;  // swept when it was set
    CheckLocalDir(stored);
    // Writes cut short by a kill in an earlier run leave their temporary files here.
    int swept = engine::FileUtils::sweepStaleTemporaryFiles(stored);
    if (swept > 0) engine::log("SetExternalResourcePath: removed %d stale temporary files under [%s]", swept, stored.c_str());
}

bool CheckLocalDir(std::string path) {
    std::replace(path.begin(), path.end(), '\\', '/');
    std::vector<std::string> prefixes;  // deepest last
    for (std::size_t pos = path.find('/'); pos != std::string::npos; pos = path.find('/', pos + 1)) {
        if (pos == 0) continue;  // a leading "/" alone is not a prefix
        prefixes.push_back(path.substr(0, pos + 1));
    }
    std::size_t firstMissing = prefixes.size();
    while (firstMissing > 0 && !IsDirectory(prefixes[firstMissing - 1])) --firstMissing;
    for (std::size_t i = firstMissing; i < prefixes.size(); ++i) {
        engine::log("%s  no exsit --  create !", prefixes[i].c_str());
        if (::mkdir(prefixes[i].c_str(), 0777) != 0 && errno != EEXIST) {
            engine::log("CheckLocalDir: mkdir [%s] failed: %s", prefixes[i].c_str(), std::strerror(errno));
            return false;
        }
    }
    return true;
}

ZorvLocalData* ZorvLocalData::sharedLocalData(const char* prefix) {
    if (!g_pLocalData) g_pLocalData = new ZorvLocalData(prefix);
    return g_pLocalData;
}

void ZorvLocalData::destroyInstance() {
    delete g_pLocalData;
    g_pLocalData = nullptr;
}

ZorvLocalData::ZorvLocalData(const char* prefix) {
    if (prefix && *prefix) {
        m_strFileName = std::string(prefix) + "_" + kLocalFile;
    } else {
        m_strFileName = kLocalFile;
    }
    std::string device = DevicePath();
    if (!device.empty()) SetExternalResourcePath(device.c_str());
    bUseUserDefault = GetExternalResourcePath(nullptr) == engine::FileUtils::getInstance()->getWritablePath();
    if (!bUseUserDefault) AddExternalConfFile(m_strFileName.c_str());
}

int ZorvLocalData::getIntegerForKey(const char* key, int def) {
    if (bUseUserDefault) return engine::UserDefault::getInstance()->getIntegerForKey(key, def);
    char text[16];
    std::snprintf(text, sizeof text, "%d", def);
    int value = def;
    GetConfValue(&value, key, m_strFileName.c_str(), kLocalSection, text);
    return value;
}

std::string ZorvLocalData::getStringForKey(const char* key, const std::string& def) {
    if (bUseUserDefault) return engine::UserDefault::getInstance()->getStringForKey(key, def);
    std::string value = def;
    int code = LookupConfValue(&value, key, m_strFileName.c_str(), kLocalSection);
    g_iConfErrorCode = code;
    return code == CONF_OK ? value : def;
}

void ZorvLocalData::setIntegerForKey(const char* key, int value) {
    if (bUseUserDefault) {
        engine::UserDefault::getInstance()->setIntegerForKey(key, value);
        return;
    }
    char text[16];
    std::snprintf(text, sizeof text, "%d", value);
    setStringForKey(key, text);
}

void ZorvLocalData::setStringForKey(const char* key, const std::string& value) {
    if (!key) return;
    if (bUseUserDefault) {
        engine::UserDefault::getInstance()->setStringForKey(key, value);
        return;
    }
    ConfFileInfo* info = GetOrCreateConfFileInfo(m_strFileName.c_str());
    if (!info) return;
    if (info->vcSecInfo.empty()) {
        info->vcSecInfo.push_back(ConfSecInfo());
        info->vcSecInfo.back().strSecName = kLocalSection;
    }
    ConfSecInfo& section = info->vcSecInfo.front();
    for (ConfNameInfo& entry : section.vcNameInfo) {
        if (entry.strName == key) {
            entry.strValue = value;
            return;
        }
    }
    section.vcNameInfo.push_back(ConfNameInfo{key, value});
}

bool ZorvLocalData::flush() {
    if (bUseUserDefault) return engine::UserDefault::getInstance()->flush();
    ConfFileInfo* info = FindCachedConfFileInfo(m_strFileName.c_str());
    if (!info || info->vcSecInfo.empty()) return true;  // nothing read or set: nothing to write
    std::string path = GetExternalResourcePath(m_strFileName.c_str());
    if (!engine::FileUtils::writeFileAtomically(path, ConfSectionText(info->vcSecInfo.front()))) {
        engine::log("ZorvLocalData::flush: writing [%s] failed; values kept in memory", path.c_str());
        return false;
    }
    return true;
}

void ZorvLocalData::reset() {
    if (!bUseUserDefault) ClearConfInfo(m_strFileName.c_str());
}
