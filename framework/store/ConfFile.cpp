#include "framework/store/ConfFile.h"

#include "engine/FileUtils.h"
#include "engine/Log.h"
#include "framework/store/BoundedCopy.h"
#include "framework/store/ZorvFileTools.h"
#include "framework/store/ZorvLocalData.h"

#include <algorithm>
#include <mutex>
#include <cfloat>
#include <climits>
#include <cmath>
#include <cstdio>
#include <cstdlib>

std::vector<std::unique_ptr<ConfFileInfo>> m_vcConfFileInfoDef;
std::vector<std::string> m_vcExternalFile;
std::atomic<int> g_iConfErrorCode{CONF_OK};

namespace {

// Guards the cache and the external names: worker threads read cached values.
std::recursive_mutex g_confMutex;

bool IsExternalName(const char* file) {
    return std::find(m_vcExternalFile.begin(), m_vcExternalFile.end(), file) != m_vcExternalFile.end();
}

ConfFileInfo* FindCached(const std::string& name) {
    for (const auto& info : m_vcConfFileInfoDef) {
        if (info->strFileName == name) return info.get();
    }
    return nullptr;
}

ConfFileInfo* AddToCache(std::unique_ptr<ConfFileInfo> info) {
    m_vcConfFileInfoDef.push_back(std::move(info));
    return m_vcConfFileInfoDef.back().get();
}

// Clamped atoi: leading spaces, a sign and digits; anything after them is ignored.
int TextToInt(const std::string& text) {
    long long n = std::strtoll(text.c_str(), nullptr, 10);
    if (n > INT_MAX) return INT_MAX;
    if (n < INT_MIN) return INT_MIN;
    return static_cast<int>(n);
}

float TextToFloat(const std::string& text) {
    double d = std::strtod(text.c_str(), nullptr);
    if (std::isnan(d)) return static_cast<float>(d);
    if (d > FLT_MAX) return HUGE_VALF;
    if (d < -FLT_MAX) return -HUGE_VALF;
    return static_cast<float>(d);
}

// The text the typed forms read: the default, replaced by a found value, cut to the
// 128-byte buffer of the original reader.
int TypedText(std::string* text, const char* key, const char* file, const char* section, const char* def) {
    char buf[kConfValueSize];
    int code = GetConfValue(buf, key, file, section, def, sizeof buf);
    *text = buf;
    return code;
}

}  // namespace

std::string ResolveConfFileName(const char* file) {
    std::lock_guard<std::recursive_mutex> lock(g_confMutex);
    if (!file) return std::string();
    if (IsExternalName(file)) return GetExternalResourcePath(file);
    return file;
}

int ParseConfText(ZorvFileTools& reader, ConfFileInfo* out) {
    reader.SetLineOptions(true, true);
    std::string line;
    while (reader.GetLine(line)) {
        if (line[0] == '#') continue;
        if (line[0] == '[') {
            std::size_t close = line.find(']', 1);
            ConfSecInfo section;
            section.strSecName = line.substr(1, close == std::string::npos ? std::string::npos : close - 1);
            out->vcSecInfo.push_back(std::move(section));
            continue;
        }
        if (out->vcSecInfo.empty()) return CONF_BAD_FILE;
        ConfNameInfo entry;
        std::size_t eq = line.find('=');
        if (eq == std::string::npos) {
            entry.strName = entry.strValue = line;
        } else {
            entry.strName = TrimSpaces(line.substr(0, eq));
            entry.strValue = TrimSpaces(line.substr(eq + 1));
        }
        out->vcSecInfo.back().vcNameInfo.push_back(std::move(entry));
    }
    return CONF_OK;
}

ConfFileInfo* GetConfFileInfo(const char* file, int* code) {
    std::lock_guard<std::recursive_mutex> lock(g_confMutex);
    *code = CONF_NO_FILE;
    if (!file || !*file) return nullptr;
    const bool external = IsExternalName(file);
    const std::string name = external ? GetExternalResourcePath(file) : std::string(file);
    if (ConfFileInfo* cached = FindCached(name)) {
        *code = CONF_OK;
        return cached;
    }
    ZorvFileTools reader(name.c_str(), external);
    if (!reader.IsFileOpen()) return nullptr;
    std::unique_ptr<ConfFileInfo> info(new ConfFileInfo);
    info->strFileName = name;
    *code = ParseConfText(reader, info.get());
    if (*code != CONF_OK) {
        engine::log("GetConfFileInfo: [%s] has an entry before its first section; ignored", name.c_str());
        return nullptr;
    }
    return AddToCache(std::move(info));
}

ConfFileInfo* FindCachedConfFileInfo(const char* file) {
    std::lock_guard<std::recursive_mutex> lock(g_confMutex);
    return file ? FindCached(ResolveConfFileName(file)) : nullptr;
}

ConfFileInfo* GetOrCreateConfFileInfo(const char* file) {
    std::lock_guard<std::recursive_mutex> lock(g_confMutex);
    int code = CONF_OK;
    if (ConfFileInfo* info = GetConfFileInfo(file, &code)) return info;
    if (!file || !*file) return nullptr;
    std::unique_ptr<ConfFileInfo> info(new ConfFileInfo);
    info->strFileName = ResolveConfFileName(file);
    return AddToCache(std::move(info));
}

int LookupConfValue(std::string* value, const char* key, const char* file, const char* section) {
    std::lock_guard<std::recursive_mutex> lock(g_confMutex);
    int code = CONF_NO_FILE;
    ConfFileInfo* info = GetConfFileInfo(file, &code);
    if (!info) return code;
    if (!key) return CONF_NO_VALUE;
    for (const ConfSecInfo& sec : info->vcSecInfo) {
        if (section && sec.strSecName != section) continue;
        for (const ConfNameInfo& entry : sec.vcNameInfo) {
            if (entry.strName != key) continue;
            if (entry.strValue.empty()) break;  // the first entry of the key decides
            *value = entry.strValue;
            return CONF_OK;
        }
    }
    return CONF_NO_VALUE;
}

int GetConfValue(char* out, const char* key, const char* file, const char* section, const char* def, int outSize) {
    CopyBounded(out, outSize, def ? def : "");
    std::string value;
    int code = LookupConfValue(&value, key, file, section);
    g_iConfErrorCode = code;
    if (code == CONF_OK) CopyBounded(out, outSize, value);
    return code;
}

int GetValueStr(char* out, const char* key, const char* file, const char* section, const char* def, int outSize) {
    return GetConfValue(out, key, file, section, def, outSize);
}

int GetConfValue(int* out, const char* key, const char* file, const char* section, const char* def) {
    std::string text;
    int code = TypedText(&text, key, file, section, def);
    if (out) *out = TextToInt(text);
    return code;
}

int GetConfValue(float* out, const char* key, const char* file, const char* section, const char* def) {
    std::string text;
    int code = TypedText(&text, key, file, section, def);
    if (out) *out = TextToFloat(text);
    return code;
}

void SetConfValue(const char* value, const char* key, const char* file, const char* section) {
    std::lock_guard<std::recursive_mutex> lock(g_confMutex);
    if (!value || !key) return;
    ConfFileInfo* info = GetOrCreateConfFileInfo(file);
    if (!info) return;
    ConfSecInfo* target = nullptr;
    if (section) {
        for (ConfSecInfo& sec : info->vcSecInfo) {
            if (sec.strSecName == section) {
                target = &sec;
                break;
            }
        }
        if (!target) {
            info->vcSecInfo.push_back(ConfSecInfo());
            target = &info->vcSecInfo.back();
            target->strSecName = section;
        }
    } else {
        for (ConfSecInfo& sec : info->vcSecInfo) {
            for (ConfNameInfo& entry : sec.vcNameInfo) {
                if (entry.strName == key) {
                    entry.strValue = value;
                    return;
                }
            }
        }
        if (info->vcSecInfo.empty()) {
            engine::log("SetConfValue: no section given and [%s] has none; key [%s] not set", file, key);
            return;
        }
        target = &info->vcSecInfo.front();
    }
    for (ConfNameInfo& entry : target->vcNameInfo) {
        if (entry.strName == key) {
            entry.strValue = value;
            return;
        }
    }
    target->vcNameInfo.push_back(ConfNameInfo{key, value});
}

void SetConfValue(int value, const char* key, const char* file, const char* section) {
    char text[16];
    std::snprintf(text, sizeof text, "%d", value);
    SetConfValue(text, key, file, section);
}

std::string ConfSectionText(const ConfSecInfo& section) {
    std::string text = "[" + section.strSecName + "]\n";
    for (const ConfNameInfo& entry : section.vcNameInfo) text += entry.strName + " = " + entry.strValue + "\n";
    return text;
}

std::string ConfWritePath(const char* file) {
    if (!file || !*file) return std::string();
    if (IsExternalName(file)) return GetExternalResourcePath(file);
    if (engine::FileUtils::isAbsolutePath(file)) return file;
    return engine::FileUtils::getInstance()->getWritablePath() + file;
}

bool FlushConf(const char* file) {
    std::lock_guard<std::recursive_mutex> lock(g_confMutex);
    int code = CONF_NO_FILE;
    ConfFileInfo* info = GetConfFileInfo(file, &code);
    if (!info) {
        engine::log("FlushConf: [%s] is neither cached nor readable (code %d); nothing written", file ? file : "",
                    code);
        return false;
    }
    std::string text;
    for (const ConfSecInfo& sec : info->vcSecInfo) text += ConfSectionText(sec);
    std::string path = ConfWritePath(file);
    std::size_t slash = path.rfind('/');
    if (slash != std::string::npos && slash > 0) engine::FileUtils::getInstance()->createDirectory(path.substr(0, slash));
    return engine::FileUtils::writeFileAtomically(path, text);
}

void ClearConfInfo(const char* file) {
    std::lock_guard<std::recursive_mutex> lock(g_confMutex);
    if (!file) {
        m_vcConfFileInfoDef.clear();
        return;
    }
    const std::string name = ResolveConfFileName(file);
    m_vcConfFileInfoDef.erase(std::remove_if(m_vcConfFileInfoDef.begin(), m_vcConfFileInfoDef.end(),
                                             [&](const std::unique_ptr<ConfFileInfo>& info) {
                                                 return info->strFileName == name;
                                             }),
                              m_vcConfFileInfoDef.end());
}

void AddExternalConfFile(const char* name) {
    std::lock_guard<std::recursive_mutex> lock(g_confMutex);
    if (!name || !*name || IsExternalName(name)) return;
    m_vcExternalFile.push_back(name);
}
