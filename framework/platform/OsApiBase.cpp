#include "framework/platform/OsApiBase.h"

#include <cstdio>
#include <cstring>
#include <vector>

#include "engine/FileUtils.h"
#include "engine/Log.h"
#include "framework/platform/OsApiAndroid.h"
#include "framework/platform/OsApiDesktop.h"
#include "framework/store/BaseGlobal.h"
#include "framework/store/BoundedCopy.h"
#include "framework/store/ConfFile.h"
#include "framework/store/ZorvAes.h"
#include "framework/store/ZorvLocalData.h"
#include "platform/Jni.h"

OsApiBase* m_pOsApiBase = nullptr;
char g_szMacAddr[128] = {0};

namespace {

// The key text the local value encryption is called with; the wrapper uses its own key.
const char kLocalValueKeyText[] = "zorv";

struct OsTypeName {
    const char* name;
    int id;
};
const OsTypeName kOsTypes[] = {
    {"iphone", 0}, {"ipad", 1}, {"itouch", 2}, {"iphone_j", 3}, {"ipad_j", 4}, {"itouch_j", 5}, {"wp8", 7}, {"tv", 8},
};

}  // namespace

OsApiBase::OsApiBase() {
    CopyBounded(m_szSpreadName, sizeof m_szSpreadName, "nll");
    m_szChannelSpread[0] = '\0';
    m_szPhoneNum[0] = '\0';
    CopyBounded(m_szNetStatusName, sizeof m_szNetStatusName, "WIFI");
    CopyBounded(m_szMacAddr, sizeof m_szMacAddr, "wnull");
    CopyBounded(m_szWifiMac, sizeof m_szWifiMac, "null");
    CopyBounded(m_szDeviceUserName, sizeof m_szDeviceUserName, "null");
    CopyBounded(m_szDeviceToken, sizeof m_szDeviceToken, "Win32_DeviceToken");
    CopyBounded(m_szOsVersion, sizeof m_szOsVersion, "5.1");
    m_szIMSI[0] = '\0';
    m_szIMEI[0] = '\0';
    m_szICCID[0] = '\0';
    m_szJWD[0] = '\0';
    engine::log("---------OsApiBase Start---------");
}

OsApiBase::~OsApiBase() = default;

OsApiBase* OsApiBase::shareOsApi() {
    if (!m_pOsApiBase) {
        if (platform::Jni::javaVM()) {
            m_pOsApiBase = new OsApiAndroid();
        } else {
            m_pOsApiBase = OsApiDesktop::shareOsApiDesktop();
        }
    }
    return m_pOsApiBase;
}

void OsApiBase::destroyOsApi() {
    OsApiBase* service = m_pOsApiBase;
    if (!service) return;
    m_pOsApiBase = nullptr;
    if (m_pOsApiCommon == service) m_pOsApiCommon = nullptr;
    service->Destroy();
}

void OsApiBase::Destroy() { delete this; }

// --- Operations of OsApiCommon ------------------------------------------------------------------

int OsApiBase::GetAgentIDInner() {
    if (m_iAgentID > 0) return m_iAgentID;
    GetConfValue(&m_iAgentID, "agent_id", "agent.txt", nullptr, "0");
    return m_iAgentID;
}

const char* OsApiBase::GetNetStatusName() { return m_szNetStatusName; }

const char* OsApiBase::GetDeviceName() { return GetDeviceUserName(); }

const char* OsApiBase::GetOsVersion() { return m_szOsVersion; }

bool OsApiBase::GetSelfVersion(char* out, int outSize) { return CopyBounded(out, outSize, "2.0"); }

int OsApiBase::GetNetWorkOperator() { return 0; }

const char* OsApiBase::GetIMSI() { return m_szIMSI; }

bool OsApiBase::CanSendSMS() { return false; }

int OsApiBase::SendSMS(const char*, const char*) { return 1; }

int OsApiBase::GetSMSResult() { return 0; }

void OsApiBase::SetScreenOrientation(int) {}

int OsApiBase::GetScreenOrientation() { return 0; }

int OsApiBase::GetScreenHeight() { return 0; }

int OsApiBase::GetScreenWidth() { return 0; }

int OsApiBase::GetKeybordHeight() { return 0; }

int OsApiBase::GetDevicePower() { return 100; }

int OsApiBase::GetNetStatusID() {
    const char* name = GetNetStatusName();
    if (!name) return 0;
    if (std::strcmp(name, "WIFI") == 0) return 2;
    if (std::strcmp(name, "3G/GPRS") == 0) return 1;
    return 0;
}

void OsApiBase::ShowOSMsg(const char*, const char*, const char*, const char*) {}

void OsApiBase::GameExit() {}

bool OsApiBase::OooPpp(const char*, const char*, const char*, const char*, const char*) { return false; }

const char* OsApiBase::GetOsTypeName(bool) { return "android"; }

const char* OsApiBase::GetMacAddr() {
    g_szMacAddr[0] = '\0';
    return g_szMacAddr;
}

const char* OsApiBase::GetWifiMac() { return "null"; }

const char* OsApiBase::GetIMEI() { return m_szIMEI; }

const char* OsApiBase::GetDeviceToken() { return "defaultToken"; }

int OsApiBase::GetOsTypeID(bool flag) {
    const char* name = GetOsTypeName(flag);
    if (!name) return 6;
    for (const OsTypeName& t : kOsTypes) {
        if (std::strcmp(name, t.name) == 0) return t.id;
    }
    return 6;
}

void OsApiBase::SetCallBackKeyDown(ICallBackKeyDown* listener) { m_pCallBackKeyDown = listener; }

void OsApiBase::CallBackKeyDown(int key, int action) {
    if (m_pCallBackKeyDown) m_pCallBackKeyDown->CallBackKeyDown(key, action);
}

void OsApiBase::CallBackEnterForeground() {
    if (m_pWebViewDeleget) m_pWebViewDeleget->CallbackGameEnterForeground();
}

void OsApiBase::CallBackEnterBackGround() {
    if (m_pWebViewDeleget) m_pWebViewDeleget->CallbackGameEnterBackground();
}

void OsApiBase::StartCocosScheduler() {}

int OsApiBase::ConvertToPointedCode(const char*, const char*, const char*, int, char*, int) { return 0; }

void OsApiBase::GetIPV6(const char* in, char* out, int outSize) { CopyBounded(out, outSize, in); }

// --- Operations of the base -----------------------------------------------------------------------

const char* OsApiBase::GetSpreadName() { return m_szSpreadName; }

const char* OsApiBase::GetChannelSpread() { return m_szChannelSpread; }

void OsApiBase::SendSetUserNameAndPwd(const char* user, const char* pwd, bool) {
    ZorvLocalData* store = ZorvLocalData::sharedLocalData();
    store->setStringForKey("key_str_username", user ? user : "");
    const char* plain = pwd ? pwd : "";
    int length = static_cast<int>(std::strlen(plain));
    std::vector<char> sealed(static_cast<std::size_t>(length) + 16);
    int sealedLength = 0;
    if (aes_enc_r(plain, length, kLocalValueKeyText, static_cast<int>(sizeof kLocalValueKeyText - 1), sealed.data(),
                  &sealedLength) == 0) {
        store->setStringForKey("key_str_pwd", CharArrayToHexString(sealed.data(), sealedLength));
    } else {
        engine::log("SendSetUserNameAndPwd aes_enc_r pwd error");
    }
    store->flush();
}

void OsApiBase::SetWebViewDeleget(ILobbyView* listener) { m_pWebViewDeleget = listener; }

void OsApiBase::OpenWebView(const char*, WebEffectType effect, const char*, const char*) {
    m_eWebEffectType = effect;
}

void OsApiBase::OpenWebViewWithSize(const char*, WebEffectType effect, const char*, const char*, const char*) {
    m_eWebEffectType = effect;
}

void OsApiBase::CallbackCloseWebView() {
    if (m_pWebViewDeleget) m_pWebViewDeleget->CallbackCloseWebView(m_eWebEffectType);
}

void OsApiBase::CallbackWebReturnParam(const char* param) {
    if (m_pWebViewDeleget) m_pWebViewDeleget->CallbackWebReturnParam(param);
}

void OsApiBase::CallBackListenInstallGame(const char* package, int a, int b) {
    if (m_pWebViewDeleget) m_pWebViewDeleget->CallBackListenInstallGame(package, a, b);
}

void OsApiBase::OpenBrowser(const char*) {}

bool OsApiBase::CheckNickNameCorrect(const char*) { return true; }

const char* OsApiBase::GetPhoneNum() { return m_szPhoneNum; }

const char* OsApiBase::GetDeviceUserName() { return m_szDeviceUserName; }

void OsApiBase::SetDeviceToken(const char*) {}

const char* OsApiBase::GetICCID() { return m_szICCID; }

void OsApiBase::CompleteTransaction(int) {}

void OsApiBase::WWVac(const char*, const char*, const char*, const char*, const char*, const char*, const char*) {}

void OsApiBase::IOSPay(int, const char*, const char*, int, float, int) {}

void OsApiBase::SetVacView(IVacView* listener) { m_pVacView = listener; }

void OsApiBase::CallBackVacResult(int rt, const char* info, const char* failReason, int code) {
    if (m_pVacView) m_pVacView->CallbackVacRt(rt, info, failReason, code);
}

void OsApiBase::SetGameShareDeleget(IGameShare* listener) { m_pGameShareDeleget = listener; }

void OsApiBase::GameShare(int, const char*, const char*, const char*, const char*, const char*, const char*,
                          const char*, int, const char*) {}

void OsApiBase::GameImgShare(int, const char*, const char*, int, int, const char*) {}

void OsApiBase::CloseShareWindow() {}

void OsApiBase::SendShareLogByPlatformType(int platform, int result, const char* tag) {
    if (m_pGameShareDeleget) m_pGameShareDeleget->SendShareLogReq(platform, result, tag);
}

bool OsApiBase::CanOooPpp(const char*, const char*) { return false; }

bool OsApiBase::IsStoreControllerPresented() { return true; }

void OsApiBase::InstattPpp(const char*) {}

void OsApiBase::GetAppVersionBegin(const char*) {}

bool OsApiBase::GetAppVersionRt(char* out, int outSize) { return CopyBounded(out, outSize, "2.0"); }

int OsApiBase::GetAppVersionCode(const char*) { return 1; }

bool OsApiBase::GetSelfPackageName(char* out, int outSize) {
    return CopyBounded(out, outSize, "com.vendrasol.lobby");
}

int OsApiBase::InstallExtraPatch(const char*, const char*) { return 0; }

std::string OsApiBase::GetContactInfo() { return std::string(); }

void OsApiBase::GetImageFromLocal() {}

void OsApiBase::GetImageFromCamera() {}

void OsApiBase::SetCallBackImageTake(ICallBackImageTake* listener) { m_pCallBackImageTake = listener; }

void OsApiBase::DataRecordByThirdPlatform() {}

void OsApiBase::SendAddCoinByAdScoreReq(const char*, int) {}

void OsApiBase::SetInputInsertEnabled(bool) {}

void OsApiBase::SetInputString(const char*) {}

void OsApiBase::CallbackKeyboardHeightChanged(int lastHeight, int newHeight) {
    if (m_pKeyboardHeightListen) m_pKeyboardHeightListen->CallBackKeyboardHeightChanged(lastHeight, newHeight);
}

void OsApiBase::CallbackKeyboardDoneAction(int action) {
    if (m_pKeyboardDoneListen) m_pKeyboardDoneListen->CallbackKeyboardDoneAction(action);
}

void OsApiBase::CallBackIntentMsg(const char* user, const char* pwd, const char* msg) {
    if (!m_pIntentMsg) m_pIntentMsg.reset(new IntentMsgInfo());
    std::memset(m_pIntentMsg.get(), 0, sizeof(IntentMsgInfo));
    CopyBounded(m_pIntentMsg->szUserName, sizeof m_pIntentMsg->szUserName, user);
    CopyBounded(m_pIntentMsg->szPassword, sizeof m_pIntentMsg->szPassword, pwd);
    CopyBounded(m_pIntentMsg->szMsg, sizeof m_pIntentMsg->szMsg, msg);
}

void OsApiBase::DeleteTempApkFile(const char*) {}

void OsApiBase::SetInterceptSmsContent(const char*) {}

void OsApiBase::XGSetLocalNotification(const char*, int, const char*) {}

void OsApiBase::XGDelLocalNotification(const char*) {}

void OsApiBase::StartListenInstallPackage(const char*, int, int) {}

int OsApiBase::YiDongJDSoundOpen() { return 0; }

void OsApiBase::DeleteLowVerRes(const char*) {}

void OsApiBase::WeiXinAuthRequest(const char*) {}

void OsApiBase::CallbackWeiXinAuthRt(int err, const char* code) {
    if (m_pWeXinAuthListen) m_pWeXinAuthListen->CallBackWeXinAuthRt(err, code);
}

void OsApiBase::QQAuthRequest(const char*) {}

void OsApiBase::CallbackQQAuthRt(int result, const char* a, const char* b, const char* c) {
    if (m_pQQAuthListen) m_pQQAuthListen->CallbackQQAuthRt(result, a, b, c);
}

void OsApiBase::CopyTextToSysClipBoard(const char*) {}

bool OsApiBase::GetJWD(float& lat, float& lng) {
    if (SetJWDBase(2) == 0) return false;
    float a = 0, b = 0;
    if (std::sscanf(m_szJWD, "%f,%f", &a, &b) != 2) return false;
    lat = a;
    lng = b;
    return true;
}

int OsApiBase::SetJWDBase(int) { return 0; }

void OsApiBase::CallBackGPS(int err, const char* text) {
    if (m_pCallBackGPS) m_pCallBackGPS->CallBackGPSResult(err, text);
}

void OsApiBase::GetImagePhotoPath(char* out, int outSize) {
    CopyBounded(out, outSize, engine::FileUtils::getInstance()->getWritablePath());
}

void OsApiBase::SendImageToSysPhoto(const char*, const char*) {}

bool OsApiBase::IsWXAppInstalled() { return true; }
