#pragma once
// The device service of a build without the host application's Java side: the desktop host
// and the tests. Its answers are the interface's own defaults (OsApiCommon), except that the
// screen is landscape (orientation 0); the operations OsApiBase adds keep the base's
// behaviour, so listeners set through it are still called. It takes its launch data from the
// host instead of a JNI record:
//
//   Once StartCocosScheduler has run, m_strUserData mirrors engine::launchData() (the
//   host's --launch text) at the start of every frame, before the application scene's
//   per-frame poll. This is the one place where the host's launch data enters the system.
//
//   There is no messaging app on a desktop either: the service stands in for it and answers
//   an authorisation request itself, on the next frame, with the code of its configuration
//   file "desktop_device.conf" (section "wx_auth", key "auth_code"), which the local server
//   accepts; a missing code answers with an error. The listener hears the answer as it
//   would the app's. The code is never logged.
//
// OsApiBase::shareOsApi() hands it out when no Java VM has loaded the library. The object
// lives for the process. Engine thread only.
#include "framework/platform/OsApiBase.h"

class OsApiDesktop : public OsApiBase {
public:
    static OsApiDesktop* shareOsApiDesktop();

    // The interface's defaults instead of the base's placeholders.
    int GetAgentIDInner() override;
    const char* GetNetStatusName() override;
    const char* GetDeviceName() override;
    const char* GetOsVersion() override;
    bool GetSelfVersion(char* out, int outSize) override;
    const char* GetIMSI() override;
    int GetNetStatusID() override;
    const char* GetMacAddr() override;
    const char* GetDeviceToken() override;
    void GetIPV6(const char* in, char* out, int outSize) override;
    // Landscape: 0.
    int GetScreenOrientation() override;

    // Answers on the next frame through CallbackWeiXinAuthRt (see above); a second request
    // before that frame is answered once.
    void WeiXinAuthRequest(const char* state) override;

    // Schedules the launch-data mirror on the director's scheduler (again after an engine
    // reset; at most once per scheduler).
    void StartCocosScheduler() override;

protected:
    // Lives for the process: forgetting it (OsApiBase::destroyOsApi) keeps it.
    void Destroy() override;

private:
    OsApiDesktop();
    class LaunchPump;
    class AuthAnswer;
    LaunchPump* m_pLaunchPump;
    AuthAnswer* m_pAuthAnswer;
};
