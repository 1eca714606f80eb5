#pragma once
// The device service on Android: each operation that needs the phone calls a static method
// of the host application's Java classes (com/vendrasol/common/AndroidApi, AndroidThirdApi,
// AndroidShare) by name and JNI signature and converts the answer. Results the host produces
// later arrive through the JNI natives (JniNatives.cpp), which push JniMsg records onto the
// engine-thread queue below; the per-frame pump hands one record per frame to the forwarding
// operation of OsApiBase, which calls the registered listener.
//
// Threads: the natives run on the host's threads and touch only their new record and the
// queue (locked inside). Everything else, every Java call and every switch of
// g_strPackageName included, runs on the engine thread.
#include <jni.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/Ref.h"
#include "framework/net/EngineThreadQueue.h"
#include "framework/platform/JniMsg.h"
#include "framework/platform/OsApiBase.h"

// Java class paths (slash form).
extern const char g_strCallPackName[];   // "com/vendrasol/common/AndroidApi": device operations
extern const char g_strPackVacName[];    // "com/vendrasol/common/AndroidThirdApi": payment, authorisation
extern const char g_strPackShareName[];  // "com/vendrasol/common/AndroidShare": sharing
// The class of the next static call: g_strCallPackName, except while an operation on one of
// the other two classes makes its call.
extern char g_strPackageName[256];

// --- Java call functions ---------------------------------------------------------------------
// Each calls static method `name` of the class in g_strPackageName, passing the texts as Java
// strings (null as ""), and releases every local reference it made. When the method is not
// found it logs "<function> <name> error" and returns false; a Java exception thrown by the
// method is cleared and also gives false. An output text is then empty; a null Java answer
// gives an empty text (and true).
bool GetStringByJavaNoParam(const char* name, std::string& out);
bool GetStringByJavaOneParam(const char* name, const char* a, std::string& out);
bool GetStringByJavaTwoParam(const char* name, const char* a, const char* b, std::string& out);
bool GetStringByJavaFiveParam(const char* name, const char* a, const char* b, const char* c, const char* d,
                              const char* e, std::string& out);
// Methods of one to ten string parameters and no result.
bool CallJavaOneStringParam(const char* name, const char* a);
bool CallJavaTwoStringParam(const char* name, const char* a, const char* b);
bool CallJavaThreeStringParam(const char* name, const char* a, const char* b, const char* c);
bool CallJavaFourStringParam(const char* name, const char* a, const char* b, const char* c, const char* d);
bool CallJavaFiveStringParam(const char* name, const char* a, const char* b, const char* c, const char* d,
                             const char* e);
bool CallJavaSixStringParam(const char* name, const char* a, const char* b, const char* c, const char* d,
                            const char* e, const char* f);
bool CallJavaSevenStringParam(const char* name, const char* a, const char* b, const char* c, const char* d,
                              const char* e, const char* f, const char* g);
bool CallJavaEightStringParam(const char* name, const char* a, const char* b, const char* c, const char* d,
                              const char* e, const char* f, const char* g, const char* h);
bool CallJavaNineStringParam(const char* name, const char* a, const char* b, const char* c, const char* d,
                             const char* e, const char* f, const char* g, const char* h, const char* i);
bool CallJavaTenStringParam(const char* name, const char* a, const char* b, const char* c, const char* d,
                            const char* e, const char* f, const char* g, const char* h, const char* i,
                            const char* j);
// "(Ljava/lang/String;Ljava/lang/String;[B)[B": the `inLen` bytes of `in` converted from
// `from` to `to`; the answer's bytes go to `out`. Logs "CallJavaConvertCode <name> find" when
// the method is found.
bool CallJavaConvertCode(const char* name, const char* from, const char* to, const char* in, int inLen,
                         std::string& out);
// The UTF-8 bytes of a Java string (String.getBytes("utf-8")); "" for null or on failure.
std::string jstringTostring(JNIEnv* env, jstring text);

// Queue functions (the plain name is what the natives call): appends the record to the
// queue, which owns it from then on. Any thread.
extern "C" void PushJniMsg(void* record);

// The engine object base comes first so that the scheduler's selector calls on it need no
// adjustment of the object address.
class OsApiAndroid : public engine::Ref, public OsApiBase {
public:
    OsApiAndroid();
    ~OsApiAndroid() override;

    int GetAgentIDInner() override;
    const char* GetNetStatusName() override;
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
    void ShowOSMsg(const char* title, const char* text, const char* ok, const char* cancel) override;
    void GameExit() override;
    bool OooPpp(const char* package, const char* activity, const char* a, const char* b, const char* c) override;
    const char* GetOsTypeName(bool flag) override;
    const char* GetMacAddr() override;
    const char* GetWifiMac() override;
    const char* GetIMEI() override;
    bool GetSDResPath(char* out, int outSize) override;
    void StartCocosScheduler() override;
    int ConvertToPointedCode(const char* from, const char* to, const char* in, int inLen, char* out,
                             int outLen) override;
    void GetAesEncryptStr(const char* in, char* out, int outSize, const char* key) override;
    void SendHttpsReq(const char* url, int msgType) override;

    const char* GetSpreadName() override;
    const char* GetChannelSpread() override;
    void OpenWebView(const char* url, WebEffectType effect, const char* a, const char* b) override;
    void OpenWebViewWithSize(const char* url, WebEffectType effect, const char* a, const char* b,
                             const char* c) override;
    void OpenBrowser(const char* url) override;
    bool CheckNickNameCorrect(const char* name) override;
    const char* GetPhoneNum() override;
    const char* GetDeviceUserName() override;
    const char* GetICCID() override;
    void WWVac(const char* appId, const char* nonce, const char* package, const char* partnerId,
               const char* prepayId, const char* sign, const char* timestamp) override;
    void GameShare(int platform, const char* image, const char* title, const char* text, const char* url,
                   const char* appId, const char* keyUrl, const char* extra, int kind, const char* tag) override;
    void GameImgShare(int platform, const char* path, const char* text, int thumbWidth, int thumbHeight,
                      const char* tag) override;
    bool CanOooPpp(const char* package, const char* activity) override;
    void InstattPpp(const char* path) override;
    void GetAppVersionBegin(const char* text) override;
    bool GetAppVersionRt(char* out, int outSize) override;
    int GetAppVersionCode(const char* package) override;
    bool GetSelfPackageName(char* out, int outSize) override;
    std::string GetContactInfo() override;
    void GetImageFromLocal() override;
    void GetImageFromCamera() override;
    void SetInputString(const char* text) override;
    void DeleteTempApkFile(const char* path) override;
    void SetInterceptSmsContent(const char* text) override;
    void StartListenInstallPackage(const char* package, int a, int b) override;
    void DeleteLowVerRes(const char* path) override;
    void WeiXinAuthRequest(const char* state) override;
    void QQAuthRequest(const char* text) override;
    void CopyTextToSysClipBoard(const char* text) override;
    void GetImagePhotoPath(char* out, int outSize) override;
    void SendImageToSysPhoto(const char* path, const char* name) override;

    // Asks the payment SDK to check its account; the answer is dropped.
    virtual void MMBAccountCheck();

    // The pump, scheduled every frame by StartCocosScheduler: takes the oldest record and
    // dispatches it, one record per frame.
    void OnCocosSchedulerTimer(float dt);

    // Tests: the number of records waiting, and dropping them all.
    static std::size_t JniMsgCount();
    static void ClearJniMsg();

    // The queue, oldest first.
    static EngineThreadQueue<std::unique_ptr<JniMsg>> m_vcJniMsg;

    char m_szAppVersionBegin[64];

protected:
    // Stops the pump and drops the creation reference.
    void Destroy() override;

private:
    void DispatchJniMsg(const JniMsg& msg);

    bool m_bDeviceUserNameAsked = false;
    bool m_bOsVersionAsked = false;
    bool m_bWifiMacAsked = false;
    bool m_bMacAddrAsked = false;
};
