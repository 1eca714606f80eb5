#pragma once
// The device-service interface: everything the library needs from the phone and the host
// application goes through one registered object of this type. Each operation has a harmless
// default here; OsApiBase (framework/platform/OsApiBase.h) adds the web view, payment, share,
// authorisation, location and package operations, and OsApiAndroid performs them on the
// phone. Callers use the singleton accessors and the virtual operations only.
//
// Texts returned as const char* belong to the service and stay valid until its next call of
// the same operation. Output buffers are always passed with their size; a text that does not
// fit is cut so that its terminator fits.
//
// Engine thread only: the host's results reach the listeners through the record queue of the
// Android bridge, which delivers them on the engine thread.
#include <string>

// Receiver of mall purchase results (no class of this system implements it).
class IMallLayer {
public:
    virtual ~IMallLayer() = default;
    virtual void CallbackCCCHResult(int result, const char* order, const char* info) = 0;
};

// Receiver of the host's HTTPS answers (no class of this system implements it).
class IHttpsResListen {
public:
    virtual ~IHttpsResListen() = default;
    virtual void CallBackHttpsRes(int respCode, int msgType, const char* text) = 0;
};

// Receiver of hardware keys reported by the host (no class of this system implements it).
class ICallBackKeyDown {
public:
    virtual ~ICallBackKeyDown() = default;
    virtual void CallBackKeyDown(int key, int action) = 0;
};

// Location listener (the main lobby screen while it is shown).
class ICallBackGPS {
public:
    virtual ~ICallBackGPS() = default;
    virtual void CallBackGPSResult(int err, const char* text) = 0;
};

class OsApiCommon {
public:
    OsApiCommon();
    virtual ~OsApiCommon() = default;
    OsApiCommon(const OsApiCommon&) = delete;
    OsApiCommon& operator=(const OsApiCommon&) = delete;

    // --- Operations, in slot order -----------------------------------------------------------
    // Agent (channel) id of the build. Default 0.
    virtual int GetAgentIDInner();
    // Network kind as text, "WIFI" or "3G/GPRS". Default "".
    virtual const char* GetNetStatusName();
    virtual const char* GetDeviceName();
    virtual const char* GetOsVersion();
    // Application version text into `out`. Default "1.06", true.
    virtual bool GetSelfVersion(char* out, int outSize);
    // Mobile carrier 1, 2 or 3; 0 otherwise.
    virtual int GetNetWorkOperator();
    virtual const char* GetIMSI();
    virtual bool CanSendSMS();
    virtual int SendSMS(const char* number, const char* text);
    virtual int GetSMSResult();
    virtual void SetScreenOrientation(int orientation);
    // Current orientation; the application scene chooses its layout from it. Default 1.
    virtual int GetScreenOrientation();
    virtual int GetScreenHeight();
    virtual int GetScreenWidth();
    // Soft-keyboard height in pixels.
    virtual int GetKeybordHeight();
    // Battery level 0..100. Default 100.
    virtual int GetDevicePower();
    // Network kind: 0 none, 1 mobile data, 2 Wi-Fi. Default 2.
    virtual int GetNetStatusID();
    // The host's system message box.
    virtual void ShowOSMsg(const char* title, const char* text, const char* ok, const char* cancel);
    // Ends the application.
    virtual void GameExit();
    // Opens another installed application. Default false.
    virtual bool OooPpp(const char* package, const char* activity, const char* a, const char* b, const char* c);
    // Operating-system type name ("ipad" picks the tablet layout, "tv" a television build).
    // Default "android".
    virtual const char* GetOsTypeName(bool flag);
    virtual const char* GetMacAddr();
    virtual const char* GetWifiMac();
    virtual const char* GetIMEI();
    virtual const char* GetDeviceToken();
    // OS type number of the lobby's requests. Default 6.
    virtual int GetOsTypeID(bool flag);
    virtual float GetSystemVersion();
    // The external resource folder (ending in "/") into `out`. Default: the engine's writable
    // folder, true. False, with `out` empty, when the folder does not fit.
    virtual bool GetSDResPath(char* out, int outSize);
    virtual void SendTouchPosition(int x, int y);
    virtual void SetCallBackKeyDown(ICallBackKeyDown* listener);
    virtual void CallBackKeyDown(int key, int action);
    // Mall listener; not owned.
    virtual void SetCCCHDeleget(IMallLayer* listener);
    virtual int MakeOOPment(int kind, const char* a, const char* b);
    // Forwards to the mall listener when one is set.
    virtual void CallbackCCCHResult(int result, const char* order, const char* info);
    // The application came to the foreground / went to the background (application scene).
    virtual void CallBackEnterForeground();
    virtual void CallBackEnterBackGround();
    // Starts the delivery of the host's results (the application scene calls it on entering
    // the stage). Default: nothing.
    virtual void StartCocosScheduler();
    // Converts `inLen` bytes of `in` from the character set `from` to `to` into `out`, writing
    // at most `outLen` bytes. Default: converts nothing and returns 0.
    virtual int ConvertToPointedCode(const char* from, const char* to, const char* in, int inLen, char* out,
                                     int outLen);
    // Encryption by the host into `out`. Default: nothing.
    virtual void GetAesEncryptStr(const char* in, char* out, int outSize, const char* key);
    // HTTPS request by the host; the answer comes through CallBackHttpsRes.
    virtual void SendHttpsReq(const char* url, int msgType);
    // Forwards to m_pHttpsResListen when it is set.
    virtual void CallBackHttpsRes(int respCode, int msgType, const char* text);
    // Address conversion for IPv6 networks into `out`. Default: nothing.
    virtual void GetIPV6(const char* in, char* out, int outSize);

    // When `p` is not null, registers it as the device service and stores its agent id in
    // m_iAgentID. Always returns the registered object (null before registration). The
    // object is not owned: it lives for the process.
    static OsApiCommon* shareOsApiCommon(OsApiCommon* p);

    // Launch data delivered by the host ("1" or the hex text of a launch record); empty until
    // it arrives. The application scene polls it.
    std::string m_strUserData;
    // Above 0 on a television build: key "tv_game_type" of section "agent_info" of "agent.txt".
    int m_iTVGameType = 0;
    IMallLayer* m_pCCCHDeleget = nullptr;
    IHttpsResListen* m_pHttpsResListen = nullptr;
    // Location listener of CallBackGPS (OsApiBase); the main lobby screen sets it while it is
    // shown, the application scene clears it at start-up. Not owned.
    ICallBackGPS* m_pCallBackGPS = nullptr;

    static OsApiCommon* m_pOsApiCommon;
    static int m_iAgentID;
};
