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

    // Schedules the launch-data mirror on the director's scheduler (again after an engine
    // reset; at most once per scheduler).
    void StartCocosScheduler() override;

protected:
    // Lives for the process: forgetting it (OsApiBase::destroyOsApi) keeps it.
    void Destroy() override;

private:
    OsApiDesktop();
    class LaunchPump;
    LaunchPump* m_pLaunchPump;
};
