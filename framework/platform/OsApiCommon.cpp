#include "framework/platform/OsApiCommon.h"

#include "engine/Director.h"
#include "engine/FileUtils.h"
#include "engine/LaunchData.h"
#include "engine/Ref.h"
#include "engine/Scheduler.h"
#include "framework/store/BoundedCopy.h"

#include <cstring>
#include <string>

OsApiCommon* OsApiCommon::m_pOsApiCommon = nullptr;
int OsApiCommon::m_iAgentID = 0;

int OsApiCommon::GetAgentIDInner() { return 0; }

bool OsApiCommon::GetSelfVersion(char* out, int outSize) {
    CopyBounded(out, outSize, "1.06");
    return true;
}

void OsApiCommon::SetScreenOrientation(int) {}

int OsApiCommon::GetScreenOrientation() { return 1; }

int OsApiCommon::GetScreenHeight() { return 0; }

int OsApiCommon::GetScreenWidth() { return 0; }

int OsApiCommon::GetDevicePower() { return 100; }

void OsApiCommon::GameExit() {}

const char* OsApiCommon::GetOsTypeName(bool) { return "android"; }

const char* OsApiCommon::GetMacAddr() { return "win32"; }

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

void OsApiCommon::CallBackEnterForeground() {}

void OsApiCommon::CallBackEnterBackGround() {}

void OsApiCommon::StartCocosScheduler() {}

int OsApiCommon::ConvertToPointedCode(const char*, const char*, const char*, int, char*, int) { return 0; }

OsApiCommon* OsApiCommon::shareOsApiCommon(OsApiCommon* p) {
    if (p) {
        m_pOsApiCommon = p;
        m_iAgentID = p->GetAgentIDInner();
    }
    return m_pOsApiCommon;
}

// --- the desktop device service ---------------------------------------------------------

// The per-frame tick that mirrors the host's launch data into the launch string. An update
// selector of priority -1, so it runs before the application scene's update of the frame.
class OsApiDesktop::LaunchPump : public engine::Ref {
public:
    explicit LaunchPump(OsApiCommon* device) : m_pDevice(device) {}
    void Tick(float) {
        const std::string& data = engine::launchData();
        if (m_pDevice->m_strUserData != data) m_pDevice->m_strUserData = data;
    }

private:
    OsApiCommon* m_pDevice;
};

OsApiDesktop::OsApiDesktop() : m_pLaunchPump(new LaunchPump(this)) {}

OsApiDesktop* OsApiDesktop::shareOsApiDesktop() {
    static OsApiDesktop* desktop = new OsApiDesktop();
    return desktop;
}

int OsApiDesktop::GetScreenOrientation() { return 0; }

void OsApiDesktop::StartCocosScheduler() {
    engine::Director::instance().getScheduler().scheduleUpdate(
        m_pLaunchPump, engine::scheduleSelector(&LaunchPump::Tick), -1, false);
}
