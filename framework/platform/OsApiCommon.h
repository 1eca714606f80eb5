#pragma once
// The device-service interface: everything the library needs from the phone and the host
// application goes through one registered object of this type. Each operation has a
// harmless default here; the platform's class derives from it and performs them for real.
//
// This declares the operations in their slot order; operations not yet declared belong in
// their place between these. Engine thread only.
#include <string>

class ICallBackGPS;

class OsApiCommon {
public:
    OsApiCommon() = default;
    virtual ~OsApiCommon() = default;
    OsApiCommon(const OsApiCommon&) = delete;
    OsApiCommon& operator=(const OsApiCommon&) = delete;

    // Agent (channel) id of the build. Default 0.
    virtual int GetAgentIDInner();

    // The application's version text into `out` (capacity `outSize`, always terminated).
    // Default "1.06", true.
    virtual bool GetSelfVersion(char* out, int outSize);

    // Asks the host to turn the screen to `orientation` (0 landscape, 1 portrait). Default:
    // nothing.
    virtual void SetScreenOrientation(int orientation);
    // The current orientation. Default 1.
    virtual int GetScreenOrientation();
    // Screen size in pixels. Default 0.
    virtual int GetScreenHeight();
    virtual int GetScreenWidth();

    // Battery level 0..100. Default 100.
    virtual int GetDevicePower();

    // Ends the application. Default: nothing.
    virtual void GameExit();

    // Operating-system type name ("ipad" picks the tablet layout). Default "android".
    virtual const char* GetOsTypeName(bool flag);

    // MAC address text for the signed web heads. Default "win32".
    virtual const char* GetMacAddr();

    // The external resource folder (ending in "/") into `out`, which holds `outSize` bytes.
    // Default: the engine's writable folder, true. False, with `out` empty, when the folder
    // does not fit.
    virtual bool GetSDResPath(char* out, int outSize);

    // The application came to the foreground / went to the background (called by the
    // application scene). Default: nothing.
    virtual void CallBackEnterForeground();
    virtual void CallBackEnterBackGround();

    // Starts the pump that delivers the host's records (the launch data among them) on the
    // engine thread; the application scene calls it on entering the stage. Default: nothing.
    virtual void StartCocosScheduler();

    // Converts `inLen` bytes of `in` from the character set `from` to `to` into `out`, writing
    // at most `outLen` bytes. Default: converts nothing and returns 0.
    virtual int ConvertToPointedCode(const char* from, const char* to, const char* in, int inLen, char* out,
                                     int outLen);

    // When `p` is not null, registers it as the device service and stores its agent id in
    // m_iAgentID. Always returns the registered object (null before registration). The
    // object is not owned: it lives for the process.
    static OsApiCommon* shareOsApiCommon(OsApiCommon* p);

    // Launch data delivered by the host: "1" to open the lobby, or the hex text of a launch
    // record. Empty until delivered; the application scene polls it.
    std::string m_strUserData;
    // Location listener; the main lobby screen sets it while it is shown, the application
    // scene clears it at start-up. Not owned.
    ICallBackGPS* m_pCallBackGPS = nullptr;

    static OsApiCommon* m_pOsApiCommon;
    static int m_iAgentID;
};

// The device service of a build without the host application's Java side: the desktop host
// and the tests. It answers as the base device service does (the screen is landscape,
// orientation 0) and takes its launch data from the host instead of a JNI record:
//
//   Once StartCocosScheduler has run, m_strUserData mirrors engine::launchData() (the
//   host's --launch text) at the start of every frame, before the application scene's
//   per-frame poll. This is the one place where the host's launch data enters the system.
//
// The object lives for the process. Engine thread only.
class OsApiDesktop : public OsApiCommon {
public:
    static OsApiDesktop* shareOsApiDesktop();

    int GetScreenOrientation() override;
    // Schedules the launch-data mirror on the director's scheduler (again after an engine
    // reset; at most once per scheduler).
    void StartCocosScheduler() override;

private:
    OsApiDesktop();
    class LaunchPump;
    LaunchPump* m_pLaunchPump;
};
