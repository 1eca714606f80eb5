#pragma once
// The device service with the operations of the web view, payment, sharing, authorisation,
// location and package installation, the device's identity texts and the listeners that the
// host's later results are forwarded to. On its own it is the desktop's device service: every
// operation keeps its harmless default. OsApiAndroid derives from it and reaches the phone.
//
// Listeners are not owned: a screen sets its pointer while it is on the stage and clears it
// before it goes. A result that arrives with no listener set is dropped. Engine thread only.
#include <memory>
#include <string>

#include "framework/platform/OsApiCommon.h"

// Effect type of an in-app web view, handed back when the view closes. The host opens views
// of effects 1 to 18; 0 and other values open nothing.
enum WebEffectType : int {
    WebEffect_None = 0,
};

// Web-view and application-state listener (the lobby room list).
class ILobbyView {
public:
    virtual ~ILobbyView() = default;
    virtual void CallbackCloseWebView(WebEffectType effect) = 0;
    virtual void CallbackWebReturnParam(const char* param) = 0;
    virtual void CallbackGameEnterForeground() = 0;
    virtual void CallbackGameEnterBackground() = 0;
    virtual void CallBackListenInstallGame(const char* package, int a, int b) = 0;
};

// Payment listener (the room-card purchase).
class IVacView {
public:
    virtual ~IVacView() = default;
    virtual void CallbackVacRt(int rt, const char* info, const char* failReason, int code) = 0;
    virtual void MMBAccountCheck(int result) = 0;
    virtual void CallBackGetOrderID(const char* orderId) = 0;
};

// Share-result listener.
class IGameShare {
public:
    virtual ~IGameShare() = default;
    virtual void SendShareLogReq(int platform, int result, const char* tag) = 0;
};

// Soft-keyboard height listener (the text-input field).
class IKeyboardHeightListen {
public:
    virtual ~IKeyboardHeightListen() = default;
    virtual void CallBackKeyboardHeightChanged(int lastHeight, int newHeight) = 0;
};

// Listener of the keyboard's done action (nothing in this system sets one).
class IKeyboardDoneListen {
public:
    virtual ~IKeyboardDoneListen() = default;
    virtual void CallbackKeyboardDoneAction(int action) = 0;
};

// Messaging-app authorisation listener (the login screen).
class ICallBackWeXinAuth {
public:
    virtual ~ICallBackWeXinAuth() = default;
    virtual void CallBackWeXinAuthRt(int err, const char* code) = 0;
};

// QQ authorisation listener (nothing in this system sets one).
class IQQAuthListen {
public:
    virtual ~IQQAuthListen() = default;
    virtual void CallbackQQAuthRt(int result, const char* a, const char* b, const char* c) = 0;
};

// Photo-taking listener (no class of this system implements it).
class ICallBackImageTake {
public:
    virtual ~ICallBackImageTake() = default;
    virtual void CallBackImageTake(int value) = 0;
};

// The texts of the last intent message the host delivered.
struct IntentMsgInfo {
    char szUserName[16];
    char szPassword[128];
    char szMsg[1024];
};

class OsApiBase : public OsApiCommon {
public:
    OsApiBase();
    ~OsApiBase() override;

    // The device service, created on the first call: the Android one when the host's Java VM
    // has loaded the library, otherwise the desktop one (OsApiDesktop: the base's defaults,
    // the launch data from the host). Lives for the process.
    static OsApiBase* shareOsApi();
    // Tests: destroys the device service (unregistering it when it is the registered one);
    // the next shareOsApi() creates a new one.
    static void destroyOsApi();

    // --- Operations of OsApiCommon with the base's behaviour -----------------------------------
    int GetAgentIDInner() override;
    const char* GetNetStatusName() override;
    const char* GetDeviceName() override;
    const char* GetOsVersion() override;
    bool GetSelfVersion(char* out, int outSize) override;
    int GetNetWorkOperator() override;
    const char* GetIMSI() override;
    bool CanSendSMS() override;
    int SendSMS(const char* number, const char* text) override;
    int GetSMSResult() override;
    void SetScreenOrientation(int orientation) override;
    int GetScreenOrientation() override;
    int GetScreenHeight() override;
    int GetScreenWidth() override;
    int GetKeybordHeight() override;
    int GetDevicePower() override;
    // 2 for "WIFI", 1 for "3G/GPRS", else 0 (exact comparison of GetNetStatusName()).
    int GetNetStatusID() override;
    void ShowOSMsg(const char* title, const char* text, const char* ok, const char* cancel) override;
    void GameExit() override;
    bool OooPpp(const char* package, const char* activity, const char* a, const char* b, const char* c) override;
    const char* GetOsTypeName(bool flag) override;
    // Clears g_szMacAddr and returns it.
    const char* GetMacAddr() override;
    const char* GetWifiMac() override;
    const char* GetIMEI() override;
    const char* GetDeviceToken() override;
    // Maps GetOsTypeName(flag): iphone 0, ipad 1, itouch 2, iphone_j 3, ipad_j 4, itouch_j 5,
    // wp8 7, tv 8, anything else 6.
    int GetOsTypeID(bool flag) override;
    void SetCallBackKeyDown(ICallBackKeyDown* listener) override;
    void CallBackKeyDown(int key, int action) override;
    void CallBackEnterForeground() override;
    void CallBackEnterBackGround() override;
    void StartCocosScheduler() override;
    int ConvertToPointedCode(const char* from, const char* to, const char* in, int inLen, char* out,
                             int outLen) override;
    // Copies the address unchanged.
    void GetIPV6(const char* in, char* out, int outSize) override;

    // --- Operations added by the base, in slot order -------------------------------------------
    virtual const char* GetSpreadName();
    virtual const char* GetChannelSpread();
    // Stores the user name under "key_str_username" and the password, encrypted and
    // hex-encoded as the lobby keeps its login values, under "key_str_pwd" in the local store,
    // then flushes it.
    virtual void SendSetUserNameAndPwd(const char* user, const char* pwd, bool flag);
    virtual void SetWebViewDeleget(ILobbyView* listener);
    // Opens the in-app web view; the base only stores `effect` for the close report.
    virtual void OpenWebView(const char* url, WebEffectType effect, const char* a, const char* b);
    virtual void OpenWebViewWithSize(const char* url, WebEffectType effect, const char* a, const char* b,
                                     const char* c);
    virtual void CallbackCloseWebView();
    virtual void CallbackWebReturnParam(const char* param);
    virtual void CallBackListenInstallGame(const char* package, int a, int b);
    virtual void OpenBrowser(const char* url);
    virtual bool CheckNickNameCorrect(const char* name);
    virtual const char* GetPhoneNum();
    virtual const char* GetDeviceUserName();
    virtual void SetDeviceToken(const char* token);
    virtual const char* GetICCID();
    virtual void CompleteTransaction(int id);
    // Starts a payment with the payment SDK; the result comes through CallBackVacResult.
    virtual void WWVac(const char* appId, const char* nonce, const char* package, const char* partnerId,
                       const char* prepayId, const char* sign, const char* timestamp);
    virtual void IOSPay(int kind, const char* a, const char* b, int c, float price, int d);
    virtual void SetVacView(IVacView* listener);
    virtual void CallBackVacResult(int rt, const char* info, const char* failReason, int code);
    virtual void SetGameShareDeleget(IGameShare* listener);
    virtual void GameShare(int platform, const char* image, const char* title, const char* text, const char* url,
                           const char* appId, const char* keyUrl, const char* extra, int kind, const char* tag);
    virtual void GameImgShare(int platform, const char* path, const char* text, int thumbWidth, int thumbHeight,
                              const char* tag);
    virtual void CloseShareWindow();
    virtual void SendShareLogByPlatformType(int platform, int result, const char* tag);
    virtual bool CanOooPpp(const char* package, const char* activity);
    virtual bool IsStoreControllerPresented();
    virtual void InstattPpp(const char* path);
    virtual void GetAppVersionBegin(const char* text);
    virtual bool GetAppVersionRt(char* out, int outSize);
    virtual int GetAppVersionCode(const char* package);
    virtual bool GetSelfPackageName(char* out, int outSize);
    virtual int InstallExtraPatch(const char* a, const char* b);
    virtual std::string GetContactInfo();
    virtual void GetImageFromLocal();
    virtual void GetImageFromCamera();
    virtual void SetCallBackImageTake(ICallBackImageTake* listener);
    virtual void DataRecordByThirdPlatform();
    virtual void SendAddCoinByAdScoreReq(const char* a, int b);
    virtual void SetInputInsertEnabled(bool enabled);
    // Mirrors the text-input field's text to the host's input box.
    virtual void SetInputString(const char* text);
    virtual void CallbackKeyboardHeightChanged(int lastHeight, int newHeight);
    virtual void CallbackKeyboardDoneAction(int action);
    // Keeps the three texts in m_pIntentMsg (created on first use), each cut to its field.
    virtual void CallBackIntentMsg(const char* user, const char* pwd, const char* msg);
    virtual void DeleteTempApkFile(const char* path);
    virtual void SetInterceptSmsContent(const char* text);
    virtual void XGSetLocalNotification(const char* a, int b, const char* c);
    virtual void XGDelLocalNotification(const char* a);
    // Asks the host to report when the package is installed (CallBackListenInstallGame).
    virtual void StartListenInstallPackage(const char* package, int a, int b);
    virtual int YiDongJDSoundOpen();
    virtual void DeleteLowVerRes(const char* path);
    // Starts the messaging app's login authorisation; the result comes through
    // CallbackWeiXinAuthRt.
    virtual void WeiXinAuthRequest(const char* state);
    virtual void CallbackWeiXinAuthRt(int err, const char* code);
    virtual void QQAuthRequest(const char* text);
    virtual void CallbackQQAuthRt(int result, const char* a, const char* b, const char* c);
    virtual void CopyTextToSysClipBoard(const char* text);
    // The last position: true with both values when SetJWDBase(2) is non-zero and m_szJWD
    // holds "latitude,longitude".
    virtual bool GetJWD(float& lat, float& lng);
    // Location switch: 1 on (foreground), 0 off; 2 asks whether it is on. Default 0.
    virtual int SetJWDBase(int mode);
    virtual void CallBackGPS(int err, const char* text);
    // Folder of the photo album into `out`. Default: the engine's writable folder.
    virtual void GetImagePhotoPath(char* out, int outSize);
    virtual void SendImageToSysPhoto(const char* path, const char* name);
    virtual bool IsWXAppInstalled();

    char m_szSpreadName[32];
    char m_szChannelSpread[64];
    WebEffectType m_eWebEffectType = WebEffect_None;
    ILobbyView* m_pWebViewDeleget = nullptr;
    char m_szPhoneNum[16];
    char m_szNetStatusName[32];
    char m_szMacAddr[128];
    char m_szWifiMac[128];
    char m_szDeviceUserName[64];
    char m_szDeviceToken[128];  // kept, never returned (GetDeviceToken)
    char m_szOsVersion[32];
    char m_szIMSI[20];
    char m_szIMEI[20];
    char m_szICCID[24];
    IVacView* m_pVacView = nullptr;
    IGameShare* m_pGameShareDeleget = nullptr;
    ICallBackImageTake* m_pCallBackImageTake = nullptr;
    IKeyboardHeightListen* m_pKeyboardHeightListen = nullptr;
    IKeyboardDoneListen* m_pKeyboardDoneListen = nullptr;
    std::unique_ptr<IntentMsgInfo> m_pIntentMsg;
    ICallBackKeyDown* m_pCallBackKeyDown = nullptr;
    ICallBackWeXinAuth* m_pWeXinAuthListen = nullptr;
    IQQAuthListen* m_pQQAuthListen = nullptr;
    char m_szJWD[64];

protected:
    // Ends this service's life (destroyOsApi); the Android service stops its pump first.
    virtual void Destroy();
};

// The device service created by OsApiBase::shareOsApi (null before the first call).
extern OsApiBase* m_pOsApiBase;
// The MAC text buffer of the base implementation.
extern char g_szMacAddr[128];
