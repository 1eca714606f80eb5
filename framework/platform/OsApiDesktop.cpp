#include "framework/platform/OsApiDesktop.h"

#include <string>

#include "engine/Director.h"
#include "engine/LaunchData.h"
#include "engine/Ref.h"
#include "engine/Scheduler.h"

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

int OsApiDesktop::GetAgentIDInner() { return OsApiCommon::GetAgentIDInner(); }

const char* OsApiDesktop::GetNetStatusName() { return OsApiCommon::GetNetStatusName(); }

const char* OsApiDesktop::GetDeviceName() { return OsApiCommon::GetDeviceName(); }

const char* OsApiDesktop::GetOsVersion() { return OsApiCommon::GetOsVersion(); }

bool OsApiDesktop::GetSelfVersion(char* out, int outSize) { return OsApiCommon::GetSelfVersion(out, outSize); }

const char* OsApiDesktop::GetIMSI() { return OsApiCommon::GetIMSI(); }

int OsApiDesktop::GetNetStatusID() { return OsApiCommon::GetNetStatusID(); }

const char* OsApiDesktop::GetMacAddr() { return OsApiCommon::GetMacAddr(); }

const char* OsApiDesktop::GetDeviceToken() { return OsApiCommon::GetDeviceToken(); }

void OsApiDesktop::GetIPV6(const char* in, char* out, int outSize) { OsApiCommon::GetIPV6(in, out, outSize); }

int OsApiDesktop::GetScreenOrientation() { return 0; }

void OsApiDesktop::StartCocosScheduler() {
    engine::Director::instance().getScheduler().scheduleUpdate(
        m_pLaunchPump, engine::scheduleSelector(&LaunchPump::Tick), -1, false);
}

void OsApiDesktop::Destroy() {}
