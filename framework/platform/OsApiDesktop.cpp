#include "framework/platform/OsApiDesktop.h"

#include <cstring>
#include <string>

#include "engine/Director.h"
#include "engine/LaunchData.h"
#include "engine/Log.h"
#include "engine/Ref.h"
#include "engine/Scheduler.h"
#include "framework/store/ConfFile.h"

namespace {

const char kDeviceConf[] = "desktop_device.conf";
const char kAuthSection[] = "wx_auth";
const char kAuthCodeKey[] = "auth_code";
const int kAuthError = -1;

}  // namespace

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

// The stand-in of the messaging app's answer: a one-shot of the director's scheduler that
// hands the configured code to the authorisation listener.
class OsApiDesktop::AuthAnswer : public engine::Ref {
public:
    explicit AuthAnswer(OsApiDesktop* device) : m_pDevice(device) {}
    void Request() {
        char code[sizeof m_szCode];
        GetConfValue(code, kAuthCodeKey, kDeviceConf, kAuthSection, "", sizeof code);
        std::memcpy(m_szCode, code, sizeof m_szCode);
        engine::Director::instance().getScheduler().schedule(engine::scheduleSelector(&AuthAnswer::Answer), this, 0, 0,
                                                             0, false);
    }
    void Answer(float) {
        engine::Director::instance().getScheduler().unschedule(engine::scheduleSelector(&AuthAnswer::Answer), this);
        const bool found = m_szCode[0] != '\0';
        engine::log("OsApiDesktop: authorisation answered %s", found ? "with the configured code" : "with an error (no code)");
        m_pDevice->CallbackWeiXinAuthRt(found ? 0 : kAuthError, m_szCode);
    }

private:
    OsApiDesktop* m_pDevice;
    char m_szCode[64] = {};
};

OsApiDesktop::OsApiDesktop() : m_pLaunchPump(new LaunchPump(this)), m_pAuthAnswer(new AuthAnswer(this)) {}

void OsApiDesktop::WeiXinAuthRequest(const char*) { m_pAuthAnswer->Request(); }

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
