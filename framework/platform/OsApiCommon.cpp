#include "framework/platform/OsApiCommon.h"

#include "engine/FileUtils.h"

#include <cstring>
#include <string>

OsApiCommon* OsApiCommon::m_pOsApiCommon = nullptr;
int OsApiCommon::m_iAgentID = 0;

int OsApiCommon::GetAgentIDInner() { return 0; }

const char* OsApiCommon::GetOsTypeName(bool) { return "android"; }

bool OsApiCommon::GetSDResPath(char* out, int outSize) {
    if (!out || outSize <= 0) return false;
    std::string path = engine::FileUtils::getInstance()->getWritablePath();
    if (path.size() >= static_cast<std::size_t>(outSize)) {
        out[0] = '\0';
        return false;
    }
    std::memcpy(out, path.c_str(), path.size() + 1);
    return true;
}

int OsApiCommon::ConvertToPointedCode(const char*, const char*, const char*, int, char*, int) { return 0; }

OsApiCommon* OsApiCommon::shareOsApiCommon(OsApiCommon* p) {
    if (p) {
        m_pOsApiCommon = p;
        m_iAgentID = p->GetAgentIDInner();
    }
    return m_pOsApiCommon;
}
