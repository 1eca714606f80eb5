#include "framework/platform/OsApiAndroid.h"

#include <climits>
#include <cstdlib>
#include <cstring>
#include <initializer_list>

#include "engine/Director.h"
#include "engine/Log.h"
#include "engine/Scheduler.h"
#include "framework/store/BoundedCopy.h"
#include "platform/Jni.h"

const char g_strCallPackName[] = "com/vendrasol/common/AndroidApi";
const char g_strPackVacName[] = "com/vendrasol/common/AndroidThirdApi";
const char g_strPackShareName[] = "com/vendrasol/common/AndroidShare";
char g_strPackageName[256] = "com/vendrasol/common/AndroidApi";

EngineThreadQueue<std::unique_ptr<JniMsg>> OsApiAndroid::m_vcJniMsg;

namespace {

const char kJavaString[] = "Ljava/lang/String;";

// "(" + n string parameters + ")" + result.
std::string StringParamSignature(std::size_t n, const char* result) {
    std::string signature = "(";
    for (std::size_t i = 0; i < n; ++i) signature += kJavaString;
    return signature + ")" + result;
}

// One static call: looks the method up in the class of g_strPackageName inside a local
// reference frame, so every reference made for the call (class, arguments, answer) goes
// when the scope ends.
class JavaCall {
public:
    JavaCall(const char* function, const char* name, const std::string& signature, bool logClass = false)
        : m_function(function), m_name(name ? name : "") {
        m_env = platform::Jni::env();
        if (m_env && m_env->PushLocalFrame(64) == 0) {
            m_framed = true;
            m_found = platform::Jni::findStaticMethod(&m_method, g_strPackageName, m_name, signature.c_str());
        }
        if (!m_found) {
            if (logClass) {
                engine::log("%s %s error g_strPackageName=%s", m_function, m_name, g_strPackageName);
            } else {
                engine::log("%s %s error", m_function, m_name);
            }
        }
    }
    ~JavaCall() {
        if (m_framed) m_env->PopLocalFrame(nullptr);
    }
    JavaCall(const JavaCall&) = delete;
    JavaCall& operator=(const JavaCall&) = delete;

    bool found() const { return m_found; }
    JNIEnv* env() const { return m_env; }

    // A Java string of the UTF-8 text (null as ""), built with String(byte[], "UTF-8") so that
    // any bytes, also malformed ones, make a valid string.
    jvalue Text(const char* text) {
        jvalue v;
        v.l = Bytes(text ? text : "", text ? static_cast<int>(std::strlen(text)) : 0);
        if (!v.l) return v;
        jclass stringClass = m_env->FindClass("java/lang/String");
        jmethodID init = stringClass ? m_env->GetMethodID(stringClass, "<init>", "([BLjava/lang/String;)V") : nullptr;
        jstring charset = m_env->NewStringUTF("UTF-8");
        v.l = (init && charset) ? m_env->NewObject(stringClass, init, static_cast<jbyteArray>(v.l), charset) : nullptr;
        platform::Jni::clearException(m_env);
        return v;
    }

    jbyteArray Bytes(const char* data, int length) {
        if (length < 0) length = 0;
        jbyteArray array = m_env->NewByteArray(length);
        if (array && length > 0) m_env->SetByteArrayRegion(array, 0, length, reinterpret_cast<const jbyte*>(data));
        if (platform::Jni::clearException(m_env)) return nullptr;
        return array;
    }

    bool CallVoid(const jvalue* args) {
        m_env->CallStaticVoidMethodA(m_method.classRef, m_method.method, args);
        return Succeeded();
    }

    bool CallObject(const jvalue* args, jobject* answer) {
        *answer = m_env->CallStaticObjectMethodA(m_method.classRef, m_method.method, args);
        return Succeeded();
    }

private:
    bool Succeeded() {
        if (!platform::Jni::clearException(m_env)) return true;
        engine::log("%s %s exception", m_function, m_name);
        return false;
    }

    const char* m_function;
    const char* m_name;
    JNIEnv* m_env = nullptr;
    platform::JniStaticMethod m_method;
    bool m_framed = false;
    bool m_found = false;
};

bool CallStringMethod(const char* function, const char* name, std::initializer_list<const char*> args,
                      std::string& out) {
    out.clear();
    JavaCall call(function, name, StringParamSignature(args.size(), kJavaString));
    if (!call.found()) return false;
    std::vector<jvalue> values;
    for (const char* a : args) values.push_back(call.Text(a));
    jobject answer = nullptr;
    if (!call.CallObject(values.data(), &answer)) return false;
    out = jstringTostring(call.env(), static_cast<jstring>(answer));
    return true;
}

bool CallVoidMethod(const char* function, const char* name, std::initializer_list<const char*> args,
                    bool logClass = false) {
    JavaCall call(function, name, StringParamSignature(args.size(), "V"), logClass);
    if (!call.found()) return false;
    std::vector<jvalue> values;
    for (const char* a : args) values.push_back(call.Text(a));
    return call.CallVoid(values.data());
}

// Switches g_strPackageName to another Java class for one operation.
class JavaClassScope {
public:
    explicit JavaClassScope(const char* classPath) {
        CopyBounded(g_strPackageName, sizeof g_strPackageName, classPath);
    }
    ~JavaClassScope() { CopyBounded(g_strPackageName, sizeof g_strPackageName, g_strCallPackName); }
    JavaClassScope(const JavaClassScope&) = delete;
    JavaClassScope& operator=(const JavaClassScope&) = delete;
};

// Decimal text of the host to int: leading spaces and a sign allowed, clamped to int, 0 when
// there is no number.
int DecimalToInt(const std::string& text) {
    long long v = std::strtoll(text.c_str(), nullptr, 10);
    if (v > INT_MAX) return INT_MAX;
    if (v < INT_MIN) return INT_MIN;
    return static_cast<int>(v);
}

std::string Decimal(int n) { return std::to_string(n); }

// The answer of a no-argument AndroidApi method.
std::string AskText(const char* name) {
    std::string answer;
    GetStringByJavaNoParam(name, answer);
    return answer;
}

int AskInt(const char* name) { return DecimalToInt(AskText(name)); }

bool AskFlag(const char* name, const char* arg) {
    std::string answer;
    GetStringByJavaOneParam(name, arg, answer);
    return answer == "1";
}

// Copies an answer into an output buffer, cut to it; true when the answer is not empty.
bool AnswerInto(const std::string& answer, char* out, int outSize) {
    CopyBounded(out, outSize, answer);
    return !answer.empty() && out && outSize > 0;
}

}  // namespace

// --- Java call functions ---------------------------------------------------------------------------

bool GetStringByJavaNoParam(const char* name, std::string& out) {
    return CallStringMethod("GetStringByJavaNoParam", name, {}, out);
}

bool GetStringByJavaOneParam(const char* name, const char* a, std::string& out) {
    return CallStringMethod("GetStringByJavaOneParam", name, {a}, out);
}

bool GetStringByJavaTwoParam(const char* name, const char* a, const char* b, std::string& out) {
    return CallStringMethod("GetStringByJavaTwoParam", name, {a, b}, out);
}

bool GetStringByJavaFiveParam(const char* name, const char* a, const char* b, const char* c, const char* d,
                              const char* e, std::string& out) {
    return CallStringMethod("GetStringByJavaFiveParam", name, {a, b, c, d, e}, out);
}

bool CallJavaOneStringParam(const char* name, const char* a) {
    return CallVoidMethod("CallJavaOneStringParam", name, {a});
}

bool CallJavaTwoStringParam(const char* name, const char* a, const char* b) {
    return CallVoidMethod("CallJavaTwoStringParam", name, {a, b});
}

bool CallJavaThreeStringParam(const char* name, const char* a, const char* b, const char* c) {
    return CallVoidMethod("CallJavaThreeStringParam", name, {a, b, c});
}

bool CallJavaFourStringParam(const char* name, const char* a, const char* b, const char* c, const char* d) {
    return CallVoidMethod("CallJavaFourStringParam", name, {a, b, c, d});
}

bool CallJavaFiveStringParam(const char* name, const char* a, const char* b, const char* c, const char* d,
                             const char* e) {
    return CallVoidMethod("CallJavaFiveStringParam", name, {a, b, c, d, e}, true);
}

bool CallJavaSixStringParam(const char* name, const char* a, const char* b, const char* c, const char* d,
                            const char* e, const char* f) {
    return CallVoidMethod("CallJavaSixStringParam", name, {a, b, c, d, e, f});
}

bool CallJavaSevenStringParam(const char* name, const char* a, const char* b, const char* c, const char* d,
                              const char* e, const char* f, const char* g) {
    return CallVoidMethod("CallJavaSevenStringParam", name, {a, b, c, d, e, f, g});
}

bool CallJavaEightStringParam(const char* name, const char* a, const char* b, const char* c, const char* d,
                              const char* e, const char* f, const char* g, const char* h) {
    return CallVoidMethod("CallJavaEightStringParam", name, {a, b, c, d, e, f, g, h});
}

bool CallJavaNineStringParam(const char* name, const char* a, const char* b, const char* c, const char* d,
                             const char* e, const char* f, const char* g, const char* h, const char* i) {
    return CallVoidMethod("CallJavaNineStringParam", name, {a, b, c, d, e, f, g, h, i});
}

bool CallJavaTenStringParam(const char* name, const char* a, const char* b, const char* c, const char* d,
                            const char* e, const char* f, const char* g, const char* h, const char* i,
                            const char* j) {
    return CallVoidMethod("CallJavaTenStringParam", name, {a, b, c, d, e, f, g, h, i, j});
}

bool CallJavaConvertCode(const char* name, const char* from, const char* to, const char* in, int inLen,
                         std::string& out) {
    out.clear();
    JavaCall call("CallJavaConvertCode", name, "(Ljava/lang/String;Ljava/lang/String;[B)[B");
    if (!call.found()) return false;
    engine::log("CallJavaConvertCode %s find", name);
    jvalue args[3];
    args[0] = call.Text(from);
    args[1] = call.Text(to);
    args[2].l = call.Bytes(in, in ? inLen : 0);
    jobject answer = nullptr;
    if (!call.CallObject(args, &answer)) return false;
    if (!answer) return true;
    jbyteArray bytes = static_cast<jbyteArray>(answer);
    jsize length = call.env()->GetArrayLength(bytes);
    out.resize(static_cast<std::size_t>(length));
    if (length > 0) call.env()->GetByteArrayRegion(bytes, 0, length, reinterpret_cast<jbyte*>(&out[0]));
    return true;
}

std::string jstringTostring(JNIEnv* env, jstring text) {
    std::string out;
    if (!env || !text) return out;
    jclass stringClass = env->GetObjectClass(text);
    jmethodID getBytes = stringClass ? env->GetMethodID(stringClass, "getBytes", "(Ljava/lang/String;)[B") : nullptr;
    jstring charset = env->NewStringUTF("utf-8");
    jbyteArray bytes =
        (getBytes && charset) ? static_cast<jbyteArray>(env->CallObjectMethod(text, getBytes, charset)) : nullptr;
    if (!platform::Jni::clearException(env) && bytes) {
        jsize length = env->GetArrayLength(bytes);
        out.resize(static_cast<std::size_t>(length));
        if (length > 0) env->GetByteArrayRegion(bytes, 0, length, reinterpret_cast<jbyte*>(&out[0]));
    }
    platform::Jni::clearException(env);
    if (bytes) env->DeleteLocalRef(bytes);
    if (charset) env->DeleteLocalRef(charset);
    if (stringClass) env->DeleteLocalRef(stringClass);
    return out;
}

// --- The queue ---------------------------------------------------------------------------------------

extern "C" void PushJniMsg(void* record) {
    if (!record) return;
    OsApiAndroid::m_vcJniMsg.Post(std::unique_ptr<JniMsg>(static_cast<JniMsg*>(record)));
}

std::size_t OsApiAndroid::JniMsgCount() { return m_vcJniMsg.Size(); }

void OsApiAndroid::ClearJniMsg() { m_vcJniMsg.Clear(); }

// --- The service ---------------------------------------------------------------------------------------

OsApiAndroid::OsApiAndroid() {
    CopyBounded(g_strPackageName, sizeof g_strPackageName, g_strCallPackName);
    // The spread name is the host's: asked on first use instead of the base's placeholder.
    m_szSpreadName[0] = '\0';
    m_szAppVersionBegin[0] = '\0';
}

OsApiAndroid::~OsApiAndroid() = default;

void OsApiAndroid::Destroy() {
    if (engine::Director::exists()) {
        engine::Director::instance().getScheduler().unschedule(
            engine::scheduleSelector(&OsApiAndroid::OnCocosSchedulerTimer), this);
    }
    release();
}

int OsApiAndroid::GetAgentIDInner() {
    if (m_iAgentID > 0) return m_iAgentID;
    std::string answer;
    GetStringByJavaOneParam("getMetaInfo", "agentid_", answer);
    if (answer.empty() || answer == "nll") return OsApiBase::GetAgentIDInner();
    m_iAgentID = DecimalToInt(answer);
    return m_iAgentID;
}

const char* OsApiAndroid::GetNetStatusName() {
    CopyBounded(m_szNetStatusName, sizeof m_szNetStatusName, AskText("GetNetStatusName"));
    return m_szNetStatusName;
}

const char* OsApiAndroid::GetOsVersion() {
    if (!m_bOsVersionAsked) {
        m_bOsVersionAsked = true;
        std::string version = AskText("GetOsVersion");
        if (m_iTVGameType > 0) version = "tv" + version;
        if (version.size() > 11) version.resize(11);
        CopyBounded(m_szOsVersion, sizeof m_szOsVersion, version);
    }
    return m_szOsVersion;
}

bool OsApiAndroid::GetSelfVersion(char* out, int outSize) {
    bool ok = AnswerInto(AskText("GetSelfVersion"), out, outSize);
    engine::log("GetSelfVersion  %s ", ok ? out : "");
    return ok;
}

int OsApiAndroid::GetNetWorkOperator() {
    std::string answer = AskText("GetNetWorkOperator");
    if (answer == "1") return 1;
    if (answer == "2") return 2;
    if (answer == "3") return 3;
    return 0;
}

const char* OsApiAndroid::GetIMSI() {
    if (m_szIMSI[0] == '\0') CopyBounded(m_szIMSI, sizeof m_szIMSI, AskText("GetIMSI"));
    return m_szIMSI;
}

bool OsApiAndroid::CanSendSMS() { return AskText("CanSendSMS") == "1"; }

int OsApiAndroid::SendSMS(const char* number, const char* text) {
    CallJavaTwoStringParam("SendSMS", number, text);
    return 1;
}

int OsApiAndroid::GetSMSResult() { return 0; }

void OsApiAndroid::SetScreenOrientation(int orientation) {
    CallJavaOneStringParam("SetScreenOrientation", Decimal(orientation).c_str());
}

int OsApiAndroid::GetScreenOrientation() { return AskInt("GetScreenOrientation"); }

int OsApiAndroid::GetScreenHeight() { return AskInt("GetScreenHeight"); }

int OsApiAndroid::GetScreenWidth() { return AskInt("GetScreenWidth"); }

int OsApiAndroid::GetKeybordHeight() { return AskInt("GetKeybordHeight"); }

int OsApiAndroid::GetDevicePower() { return AskInt("GetDevicePower"); }

void OsApiAndroid::ShowOSMsg(const char* title, const char* text, const char* ok, const char* cancel) {
    CallJavaFourStringParam("ShowOSMsg", title, text, ok, cancel);
}

void OsApiAndroid::GameExit() { CallJavaOneStringParam("GameExit", "exit"); }

bool OsApiAndroid::OooPpp(const char* package, const char* activity, const char* a, const char* b, const char* c) {
    std::string answer;
    GetStringByJavaFiveParam("OooPpp", package, activity, a, b, c, answer);
    return answer == "1";
}

const char* OsApiAndroid::GetOsTypeName(bool) { return m_iTVGameType > 0 ? "tv" : "android"; }

const char* OsApiAndroid::GetMacAddr() {
    if (m_iTVGameType > 0) return GetWifiMac();
    if (!m_bMacAddrAsked) {
        m_bMacAddrAsked = true;
        std::string mac = AskText("GetMacAddr");
        CopyBounded(m_szMacAddr, sizeof m_szMacAddr, mac.empty() ? std::string("android_unknown_mac") : mac);
    }
    return m_szMacAddr;
}

const char* OsApiAndroid::GetWifiMac() {
    if (!m_bWifiMacAsked) {
        m_bWifiMacAsked = true;
        std::string mac = AskText("GetWifiMac");
        CopyBounded(m_szWifiMac, sizeof m_szWifiMac, mac.empty() ? std::string("null") : mac);
    }
    return m_szWifiMac;
}

const char* OsApiAndroid::GetIMEI() {
    if (m_szIMEI[0] == '\0') CopyBounded(m_szIMEI, sizeof m_szIMEI, AskText("GetIMEI"));
    return m_szIMEI;
}

bool OsApiAndroid::GetSDResPath(char* out, int outSize) {
    // A cut folder would be another folder: one that does not fit is not handed out.
    std::string path = AskText("GetSDResPath");
    if (!CopyBounded(out, outSize, path)) {
        if (out && outSize > 0) out[0] = '\0';
        return false;
    }
    return !path.empty();
}

void OsApiAndroid::StartCocosScheduler() {
    engine::log("OsApiAndroid::StartCocosScheduler()---------");
    engine::Director::instance().getScheduler().schedule(engine::scheduleSelector(&OsApiAndroid::OnCocosSchedulerTimer),
                                                         this, 0.0f, false);
}

int OsApiAndroid::ConvertToPointedCode(const char* from, const char* to, const char* in, int inLen, char* out,
                                       int outLen) {
    if (!out || outLen <= 0) return 0;
    std::memset(out, 0, static_cast<std::size_t>(outLen));
    std::string converted;
    if (CallJavaConvertCode("convertToPointedCode", from, to, in, inLen, converted)) {
        CopyBounded(out, outLen, converted.data(), converted.size());
    }
    return 0;
}

void OsApiAndroid::GetAesEncryptStr(const char* in, char* out, int outSize, const char* key) {
    std::string answer;
    GetStringByJavaTwoParam("GetAesEncryptStr", in, key, answer);
    CopyBounded(out, outSize, answer);
}

void OsApiAndroid::SendHttpsReq(const char* url, int msgType) {
    std::string type = Decimal(msgType);
    engine::log("SendHttpsReq:szHttpsUrl[%s],iMsgType[%s]", url ? url : "", type.c_str());
    CallJavaTwoStringParam("SendHttpsReq", url, type.c_str());
}

const char* OsApiAndroid::GetSpreadName() {
    if (m_szSpreadName[0] == '\0') {
        std::string answer;
        GetStringByJavaOneParam("getMetaInfo", "spread_", answer);
        CopyBounded(m_szSpreadName, sizeof m_szSpreadName, answer);
    }
    return m_szSpreadName;
}

const char* OsApiAndroid::GetChannelSpread() {
    if (m_szChannelSpread[0] == '\0') {
        std::string answer;
        GetStringByJavaOneParam("getMetaInfo", "channel_", answer);
        CopyBounded(m_szChannelSpread, sizeof m_szChannelSpread, answer);
    }
    return m_szChannelSpread;
}

void OsApiAndroid::OpenWebView(const char* url, WebEffectType effect, const char* a, const char* b) {
    m_eWebEffectType = effect;
    if (effect < 1 || effect > 18) return;
    CallJavaThreeStringParam("OpenWebView", url, a, b ? b : "0");
}

void OsApiAndroid::OpenWebViewWithSize(const char* url, WebEffectType effect, const char* a, const char* b,
                                       const char* c) {
    m_eWebEffectType = effect;
    if (effect < 1 || effect > 17) return;
    CallJavaFourStringParam("OpenWebViewWithSize", url, a, b, c);
}

void OsApiAndroid::OpenBrowser(const char* url) { CallJavaOneStringParam("OpenBrowser", url); }

bool OsApiAndroid::CheckNickNameCorrect(const char* name) { return AskFlag("CheckNickNameCorrect", name); }

const char* OsApiAndroid::GetPhoneNum() {
    std::string number = AskText("GetPhoneNum");
    if (number.find("null") != std::string::npos) number.clear();
    CopyBounded(m_szPhoneNum, sizeof m_szPhoneNum, number);
    return m_szPhoneNum;
}

const char* OsApiAndroid::GetDeviceUserName() {
    if (!m_bDeviceUserNameAsked) {
        m_bDeviceUserNameAsked = true;
        CopyBounded(m_szDeviceUserName, sizeof m_szDeviceUserName, AskText("GetDeviceUserName"));
    }
    return m_szDeviceUserName;
}

const char* OsApiAndroid::GetICCID() {
    if (m_szICCID[0] == '\0') CopyBounded(m_szICCID, sizeof m_szICCID, AskText("GetICCID"));
    return m_szICCID;
}

void OsApiAndroid::WWVac(const char* appId, const char* nonce, const char* package, const char* partnerId,
                         const char* prepayId, const char* sign, const char* timestamp) {
    JavaClassScope third(g_strPackVacName);
    CallJavaSevenStringParam("WWVac", appId, nonce, package, partnerId, prepayId, sign, timestamp);
}

void OsApiAndroid::GameShare(int platform, const char* image, const char* title, const char* text, const char* url,
                             const char* appId, const char* keyUrl, const char* extra, int kind, const char* tag) {
    engine::log("GameShare[%d],szTitle[%s],szSharedText[%s],szDownloadUrl[%s],szAppId[%s]szTransParam[%s]", platform,
                title ? title : "", text ? text : "", url ? url : "", appId ? appId : "", tag ? tag : "");
    JavaClassScope share(g_strPackShareName);
    CallJavaTenStringParam("GameShare", Decimal(platform).c_str(), image, title, text, url, appId, keyUrl, extra,
                           Decimal(kind).c_str(), tag);
}

void OsApiAndroid::GameImgShare(int platform, const char* path, const char* text, int thumbWidth, int thumbHeight,
                                const char* tag) {
    JavaClassScope share(g_strPackShareName);
    CallJavaSevenStringParam("GameImgShare", Decimal(platform).c_str(), path, text, Decimal(thumbWidth).c_str(),
                             Decimal(thumbHeight).c_str(), "0", tag);
}

bool OsApiAndroid::CanOooPpp(const char* package, const char*) { return AskFlag("CanOooPpp", package); }

void OsApiAndroid::InstattPpp(const char* path) { CallJavaOneStringParam("InstattPpp", path); }

void OsApiAndroid::GetAppVersionBegin(const char* text) {
    CopyBounded(m_szAppVersionBegin, sizeof m_szAppVersionBegin, text);
}

bool OsApiAndroid::GetAppVersionRt(char* out, int outSize) {
    std::string answer;
    GetStringByJavaOneParam("GetAppVersionRt", m_szAppVersionBegin, answer);
    return AnswerInto(answer, out, outSize);
}

int OsApiAndroid::GetAppVersionCode(const char* package) {
    std::string answer;
    GetStringByJavaOneParam("GetAppVersionCode", package, answer);
    return DecimalToInt(answer);
}

bool OsApiAndroid::GetSelfPackageName(char* out, int outSize) {
    bool ok = AnswerInto(AskText("GetSelfPackageName"), out, outSize);
    engine::log("GetSelfPackageName  %s ", ok ? out : "");
    return ok;
}

std::string OsApiAndroid::GetContactInfo() {
    std::string info = AskText("GetContactInfo");
    return info == "null" ? std::string() : info;
}

void OsApiAndroid::GetImageFromLocal() { CallJavaOneStringParam("GetImageFromLocal", "1"); }

void OsApiAndroid::GetImageFromCamera() { CallJavaOneStringParam("GetImageFromCamera", "1"); }

void OsApiAndroid::SetInputString(const char* text) { CallJavaOneStringParam("SetInputString", text); }

void OsApiAndroid::DeleteTempApkFile(const char* path) { CallJavaOneStringParam("DeleteTempApkFile", path); }

void OsApiAndroid::SetInterceptSmsContent(const char* text) {
    CallJavaOneStringParam("SetInterceptSmsContent", text);
}

void OsApiAndroid::StartListenInstallPackage(const char* package, int a, int b) {
    CallJavaThreeStringParam("StartListenInstallPackage", package, Decimal(a).c_str(), Decimal(b).c_str());
}

void OsApiAndroid::DeleteLowVerRes(const char* path) {
    if (AskFlag("DeleteLowVerRes", path)) {
        engine::log("DeleteLowVerRes OK  path = %s", path ? path : "");
    } else {
        engine::log("DeleteLowVerRes ERROR  path = %s", path ? path : "");
    }
}

void OsApiAndroid::WeiXinAuthRequest(const char* state) {
    JavaClassScope third(g_strPackVacName);
    CallJavaOneStringParam("WeiXinAuth", state);
}

void OsApiAndroid::QQAuthRequest(const char* text) {
    JavaClassScope third(g_strPackVacName);
    CallJavaOneStringParam("QQAuth", text);
}

void OsApiAndroid::CopyTextToSysClipBoard(const char* text) {
    CallJavaOneStringParam("CopyTextToSysClipBoard", text);
}

void OsApiAndroid::GetImagePhotoPath(char* out, int outSize) {
    CopyBounded(out, outSize, AskText("GetImagePhotoPath"));
}

void OsApiAndroid::SendImageToSysPhoto(const char* path, const char* name) {
    CallJavaTwoStringParam("SendImageToSysPhoto", path, name);
}

void OsApiAndroid::MMBAccountCheck() {
    JavaClassScope third(g_strPackVacName);
    std::string dropped;
    GetStringByJavaNoParam("CheckAlixAccount", dropped);
}

// --- The pump ---------------------------------------------------------------------------------------------

void OsApiAndroid::OnCocosSchedulerTimer(float) {
    // Dispatched after the pop: a listener may push records or unregister itself.
    m_vcJniMsg.DeliverSome(1, [this](std::unique_ptr<JniMsg>& msg) { DispatchJniMsg(*msg); });
}

void OsApiAndroid::DispatchJniMsg(const JniMsg& msg) {
    OsApiBase* service = OsApiBase::shareOsApi();
    switch (msg.iKind) {
        case JNI_WebViewClose:
            engine::log("OsApiAndroid::OnCocosSchedulerTimer  JNI_WebViewClose");
            service->CallbackCloseWebView();
            break;
        case JNI_SendShareLogByPlatformType:
            engine::log("OsApiAndroid::OnCocosSchedulerTimer  JNI_SendShareLogByPlatformType  %d %d %s",
                        msg.stShareLog.iPlatform, msg.stShareLog.iResult, msg.stShareLog.szTag);
            service->SendShareLogByPlatformType(msg.stShareLog.iPlatform, msg.stShareLog.iResult, msg.stShareLog.szTag);
            break;
        case JNI_SendUserData:
            service->m_strUserData = msg.stUserData.szInfo;
            break;
        case JNI_SetUserNameAndPwd:
            service->SendSetUserNameAndPwd(msg.stUserPwd.szUser, msg.stUserPwd.szPwd, msg.stUserPwd.bFlag);
            break;
        case JNI_CallBackImageTake:
            if (service->m_pCallBackImageTake) service->m_pCallBackImageTake->CallBackImageTake(msg.stInt.iValue);
            break;
        case JNI_KeyboardHeightChanged:
            service->CallbackKeyboardHeightChanged(msg.stTwoInt.iFirst, msg.stTwoInt.iSecond);
            break;
        case JNI_CallBackIntentMsg:
            service->CallBackIntentMsg(msg.stIntent.szUser, msg.stIntent.szPwd, msg.stIntent.szMsg);
            break;
        case JNI_CallBackWebReturnParam:
            engine::log("OsApiAndroid::OnCocosSchedulerTimer  JNI_CallBackWebReturnParam  %s", msg.stWebParam.szParam);
            service->CallbackWebReturnParam(msg.stWebParam.szParam);
            break;
        case JNI_CallBackKeyDown:
            service->CallBackKeyDown(msg.stTwoInt.iFirst, msg.stTwoInt.iSecond);
            break;
        case JNI_CallBackVacResult:
            service->CallBackVacResult(msg.stVac.iResult, msg.stVac.szInfo, msg.stVac.szFailReason, msg.stVac.iCode);
            break;
        case JNI_CallBackHttpsRes:
            CallBackHttpsRes(msg.stHttps.iRespCode, msg.stHttps.iMsgType, msg.stHttps.szRes);
            break;
        case JNI_ListenInstallGame:
            engine::log("JNI_ListenInstallGame:[%s][%d]", msg.stInstall.szPackage, msg.stInstall.iA);
            service->CallBackListenInstallGame(msg.stInstall.szPackage, msg.stInstall.iA, msg.stInstall.iB);
            break;
        case JNI_ListenKeyboardAction:
            engine::log("JNI_ListenKeyboardAction:[%d]", msg.stInt.iValue);
            service->CallbackKeyboardDoneAction(msg.stInt.iValue);
            break;
        case JNI_WeiXinAuthResult:
            service->CallbackWeiXinAuthRt(msg.stWXAuth.iErr, msg.stWXAuth.szCode);
            break;
        case JNI_QQAuthResult:
            service->CallbackQQAuthRt(msg.stQQAuth.iResult, msg.stQQAuth.szA, msg.stQQAuth.szB, msg.stQQAuth.szC);
            break;
        case JNI_CallBackGPS:
            service->CallBackGPS(msg.stGPS.iErr, msg.stGPS.szText);
            break;
        default:  // JNI_CallBackMMBCheck and unknown kinds: dropped
            break;
    }
}
