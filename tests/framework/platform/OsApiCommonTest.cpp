// The device service's defaults, its mappings and the base's own behaviour, without Java.
#include "framework/platform/OsApiBase.h"
#include "framework/platform/OsApiDesktop.h"

#include "PlatformTestEnv.h"
#include "engine/LaunchData.h"
#include "engine/UserDefault.h"
#include "framework/store/BaseGlobal.h"
#include "framework/store/ZorvAes.h"
#include "framework/store/ZorvLocalData.h"
#include "platform/Jni.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

namespace {

using namespace platformtest;

struct TextCase {
    const char* name;
    std::function<std::string(OsApiCommon&)> call;
    const char* common;
    const char* base;
};

std::string text(const char* t) { return t ? t : "<null>"; }

// What the interface itself answers and what the base answers instead, side by side.
const TextCase kTextCases[] = {
    {"GetNetStatusName", [](OsApiCommon& d) { return text(d.GetNetStatusName()); }, "", "WIFI"},
    {"GetDeviceName", [](OsApiCommon& d) { return text(d.GetDeviceName()); }, "", "null"},
    {"GetOsVersion", [](OsApiCommon& d) { return text(d.GetOsVersion()); }, "", "5.1"},
    {"GetIMSI", [](OsApiCommon& d) { return text(d.GetIMSI()); }, "null", ""},
    {"GetOsTypeName", [](OsApiCommon& d) { return text(d.GetOsTypeName(false)); }, "android", "android"},
    {"GetMacAddr", [](OsApiCommon& d) { return text(d.GetMacAddr()); }, "win32", ""},
    {"GetWifiMac", [](OsApiCommon& d) { return text(d.GetWifiMac()); }, "null", "null"},
    {"GetIMEI", [](OsApiCommon& d) { return text(d.GetIMEI()); }, "", ""},
    {"GetDeviceToken", [](OsApiCommon& d) { return text(d.GetDeviceToken()); }, "null", "defaultToken"},
    {"GetSelfVersion",
     [](OsApiCommon& d) {
         char out[16] = "x";
         return std::to_string(d.GetSelfVersion(out, sizeof out)) + ":" + out;
     },
     "1:1.06", "1:2.0"},
    {"GetAgentIDInner", [](OsApiCommon& d) { return std::to_string(d.GetAgentIDInner()); }, "0", "1000"},
    {"GetNetWorkOperator", [](OsApiCommon& d) { return std::to_string(d.GetNetWorkOperator()); }, "0", "0"},
    {"CanSendSMS", [](OsApiCommon& d) { return std::to_string(d.CanSendSMS()); }, "0", "0"},
    {"SendSMS", [](OsApiCommon& d) { return std::to_string(d.SendSMS("10086", "hi")); }, "1", "1"},
    {"GetSMSResult", [](OsApiCommon& d) { return std::to_string(d.GetSMSResult()); }, "0", "0"},
    {"GetScreenOrientation", [](OsApiCommon& d) { return std::to_string(d.GetScreenOrientation()); }, "1", "0"},
    {"GetScreenHeight", [](OsApiCommon& d) { return std::to_string(d.GetScreenHeight()); }, "0", "0"},
    {"GetScreenWidth", [](OsApiCommon& d) { return std::to_string(d.GetScreenWidth()); }, "0", "0"},
    {"GetKeybordHeight", [](OsApiCommon& d) { return std::to_string(d.GetKeybordHeight()); }, "0", "0"},
    {"GetDevicePower", [](OsApiCommon& d) { return std::to_string(d.GetDevicePower()); }, "100", "100"},
    {"GetNetStatusID", [](OsApiCommon& d) { return std::to_string(d.GetNetStatusID()); }, "2", "2"},
    {"OooPpp", [](OsApiCommon& d) { return std::to_string(d.OooPpp("p", "a", "", "", "")); }, "0", "0"},
    {"GetOsTypeID", [](OsApiCommon& d) { return std::to_string(d.GetOsTypeID(false)); }, "6", "6"},
    {"GetSystemVersion", [](OsApiCommon& d) { return std::to_string(d.GetSystemVersion()); }, "1.000000",
     "1.000000"},
    {"MakeOOPment", [](OsApiCommon& d) { return std::to_string(d.MakeOOPment(1, "a", "b")); }, "1", "1"},
    {"ConvertToPointedCode",
     [](OsApiCommon& d) {
         char out[8] = "keep";
         return std::to_string(d.ConvertToPointedCode("gb2312", "utf-8", "ab", 2, out, sizeof out)) + ":" + out;
     },
     "0:keep", "0:keep"},
    {"GetIPV6",
     [](OsApiCommon& d) {
         char out[32] = "";
         d.GetIPV6("10.0.0.1", out, sizeof out);
         return std::string(out);
     },
     "", "10.0.0.1"},
    {"GetAesEncryptStr",
     [](OsApiCommon& d) {
         char out[16] = "";
         d.GetAesEncryptStr("in", out, sizeof out, "key");
         return std::string(out);
     },
     "", ""},
};

class DeviceDefaultsTest : public PlatformTest {
protected:
    void SetUp() override {
        PlatformTest::SetUp();
        writeAgentFile("[agent_info]\nagent_id = 1000\ntv_game_type = 0\n");
    }
    // The writable folder's copy of a package file is the one read.
    void writeAgentFile(const std::string& text) {
        ClearConfInfo(nullptr);
        writeFile(writable() + "agent.txt", text);
    }
};

TEST_F(DeviceDefaultsTest, EveryOperationAnswersItsDefault) {
    OsApiCommon common;
    OsApiBase base;
    for (const TextCase& c : kTextCases) {
        EXPECT_EQ(c.call(common), c.common) << "OsApiCommon::" << c.name;
        EXPECT_EQ(c.call(base), c.base) << "OsApiBase::" << c.name;
    }
}

TEST_F(DeviceDefaultsTest, BaseOperationsAnswerTheirDefaults) {
    OsApiBase base;
    char out[32];
    EXPECT_STREQ(base.GetSpreadName(), "nll");
    EXPECT_STREQ(base.GetChannelSpread(), "");
    EXPECT_STREQ(base.GetPhoneNum(), "");
    EXPECT_STREQ(base.GetDeviceUserName(), "null");
    EXPECT_STREQ(base.GetICCID(), "");
    EXPECT_TRUE(base.CheckNickNameCorrect("name"));
    EXPECT_FALSE(base.CanOooPpp("pkg", "act"));
    EXPECT_TRUE(base.IsStoreControllerPresented());
    EXPECT_TRUE(base.IsWXAppInstalled());
    EXPECT_EQ(base.GetAppVersionCode("pkg"), 1);
    EXPECT_EQ(base.InstallExtraPatch("a", "b"), 0);
    EXPECT_EQ(base.YiDongJDSoundOpen(), 0);
    EXPECT_EQ(base.SetJWDBase(1), 0);
    EXPECT_EQ(base.GetContactInfo(), "");
    ASSERT_TRUE(base.GetAppVersionRt(out, sizeof out));
    EXPECT_STREQ(out, "2.0");
    ASSERT_TRUE(base.GetSelfPackageName(out, sizeof out));
    EXPECT_STREQ(out, "com.vendrasol.lobby");
    char path[256];
    base.GetImagePhotoPath(path, sizeof path);
    EXPECT_EQ(path, writable());
    ASSERT_TRUE(base.GetSDResPath(path, sizeof path));
    EXPECT_EQ(path, writable());
}

TEST_F(DeviceDefaultsTest, OutputTextsAreCutToTheirBufferWithTheTerminator) {
    OsApiBase base;
    char small[4] = {'x', 'x', 'x', 'x'};
    EXPECT_FALSE(base.GetSelfPackageName(small, sizeof small));
    EXPECT_STREQ(small, "com");
    char tiny[2];
    EXPECT_FALSE(base.GetSDResPath(tiny, sizeof tiny));
    EXPECT_STREQ(tiny, "") << "a folder that does not fit is not handed out cut";
    char ipv6[5];
    base.GetIPV6("2001:db8::1", ipv6, sizeof ipv6);
    EXPECT_STREQ(ipv6, "2001");
}

// A base whose network and OS texts the test chooses.
class ScriptedBase : public OsApiBase {
public:
    const char* GetOsTypeName(bool) override { return osName.c_str(); }
    std::string osName;
};

TEST_F(DeviceDefaultsTest, NetworkKindComparesTheNetworkTextExactly) {
    const struct {
        const char* name;
        int id;
    } cases[] = {{"WIFI", 2}, {"3G/GPRS", 1}, {"wifi", 0}, {"3g/gprs", 0}, {"", 0}, {"4G", 0}, {"WIFI ", 0}};
    ScriptedBase device;
    for (const auto& c : cases) {
        std::strcpy(device.m_szNetStatusName, c.name);
        EXPECT_EQ(device.GetNetStatusID(), c.id) << "[" << c.name << "]";
    }
}

TEST_F(DeviceDefaultsTest, OsTypeIdMapsTheTypeNameExactly) {
    const struct {
        const char* name;
        int id;
    } cases[] = {{"iphone", 0}, {"ipad", 1},    {"itouch", 2}, {"iphone_j", 3}, {"ipad_j", 4}, {"itouch_j", 5},
                 {"android", 6}, {"wp8", 7},    {"tv", 8},     {"TV", 6},       {"", 6},       {"ipad2", 6}};
    ScriptedBase device;
    for (const auto& c : cases) {
        device.osName = c.name;
        EXPECT_EQ(device.GetOsTypeID(false), c.id) << "[" << c.name << "]";
    }
}

TEST_F(DeviceDefaultsTest, TelevisionFlagComesFromTheAgentFile) {
    EXPECT_EQ(OsApiBase().m_iTVGameType, 0);
    writeAgentFile("[agent_info]\ntv_game_type = 3\n");
    EXPECT_EQ(OsApiBase().m_iTVGameType, 3);
}

TEST_F(DeviceDefaultsTest, AgentIdIsReadFromTheAgentFileOnlyWhileUnknown) {
    writeAgentFile("[other]\nx = 1\n[agent_info]\nagent_id = 4321\n");
    OsApiBase base;
    EXPECT_EQ(OsApiCommon::shareOsApiCommon(&base), &base);
    EXPECT_EQ(OsApiCommon::m_iAgentID, 4321) << "registering stores the agent id";

    writeAgentFile("[agent_info]\nagent_id = 77\n");
    EXPECT_EQ(base.GetAgentIDInner(), 4321) << "a known id is not read again";

    OsApiCommon::m_iAgentID = -1;
    EXPECT_EQ(base.GetAgentIDInner(), 77) << "a negative id is not known";
    EXPECT_EQ(OsApiCommon::shareOsApiCommon(nullptr), &base) << "null only asks";
}

TEST_F(DeviceDefaultsTest, AgentIdWithoutAgentFileIsZero) {
    ClearConfInfo(nullptr);
    fu->removeFile(writable() + "agent.txt");
    OsApiBase base;
    EXPECT_EQ(base.GetAgentIDInner(), 0);
}

TEST_F(DeviceDefaultsTest, ResultsWithoutListenerAreDropped) {
    OsApiBase base;
    base.CallbackCloseWebView();
    base.CallbackWebReturnParam("p");
    base.CallBackListenInstallGame("pkg", 1, 2);
    base.CallBackVacResult(0, "i", "f", 1);
    base.SendShareLogByPlatformType(1, 0, "t");
    base.CallbackKeyboardHeightChanged(0, 300);
    base.CallbackKeyboardDoneAction(6);
    base.CallbackWeiXinAuthRt(0, "code");
    base.CallbackQQAuthRt(0, "a", "b", "c");
    base.CallBackGPS(0, "1,2");
    base.CallBackKeyDown(4, 1);
    base.CallBackHttpsRes(200, 1, "t");
    base.CallbackCCCHResult(0, "o", "i");
    base.CallBackEnterForeground();
    base.CallBackEnterBackGround();

    // Results without a JNI record of their own reach their listeners too.
    ListenerRecorder recorder;
    base.SetWebViewDeleget(&recorder);
    base.SetCCCHDeleget(&recorder);
    base.SetCallBackKeyDown(&recorder);
    base.CallBackEnterBackGround();
    base.CallBackEnterForeground();
    base.CallbackCCCHResult(3, "order", "info");
    base.CallBackKeyDown(4, 0);
    EXPECT_EQ(recorder.take(),
              (std::vector<std::string>{"CallbackGameEnterBackground()", "CallbackGameEnterForeground()",
                                        "CallbackCCCHResult(3,order,info)", "CallBackKeyDown(4,0)"}));
    OsApiCommon common;
    common.SetCallBackKeyDown(&recorder);
    common.CallBackKeyDown(1, 1);
    EXPECT_TRUE(recorder.take().empty()) << "the interface itself keeps no key listener";
}

TEST_F(DeviceDefaultsTest, WebViewCloseReportsTheEffectOfTheLastOpenEvenWhenNothingOpened) {
    OsApiBase base;
    ListenerRecorder recorder;
    base.SetWebViewDeleget(&recorder);
    base.OpenWebView("http://a", static_cast<WebEffectType>(19), "t", nullptr);
    base.CallbackCloseWebView();
    base.OpenWebViewWithSize("http://a", static_cast<WebEffectType>(5), "t", "1", "2");
    base.CallbackCloseWebView();
    EXPECT_EQ(recorder.take(), (std::vector<std::string>{"CallbackCloseWebView(19)", "CallbackCloseWebView(5)"}));
}

TEST_F(DeviceDefaultsTest, StoredPasswordIsEncryptedAndReadsBack) {
    OsApiBase base;
    base.SendSetUserNameAndPwd("player7", "s3cret-pass", true);
    ZorvLocalData* store = ZorvLocalData::sharedLocalData();
    EXPECT_EQ(store->getStringForKey("key_str_username", ""), "player7");
    std::string sealed = store->getStringForKey("key_str_pwd", "");
    ASSERT_EQ(sealed.size(), 2u * (11 + 16));
    EXPECT_EQ(sealed.find("s3cret"), std::string::npos);

    char bytes[64];
    int n = 0;
    ASSERT_TRUE(HexStringToCharArray(sealed.c_str(), bytes, &n, 0, sizeof bytes));
    char plain[64] = {0};
    unsigned plainLength = 0;
    ASSERT_EQ(aes_dec_r(bytes, n, "zorv", 4, plain, &plainLength), 0);
    EXPECT_EQ(std::string(plain, plainLength), "s3cret-pass");

    // Flushed: a fresh store reads the same values back.
    ZorvLocalData::destroyInstance();
    engine::UserDefault::destroyInstance();
    EXPECT_EQ(ZorvLocalData::sharedLocalData()->getStringForKey("key_str_pwd", ""), sealed);
}

TEST_F(DeviceDefaultsTest, IntentMessageTextsAreCutToTheirFields) {
    OsApiBase base;
    EXPECT_EQ(base.m_pIntentMsg, nullptr);
    std::string user(40, 'u'), pwd(200, 'p'), msg(2000, 'm');
    base.CallBackIntentMsg(user.c_str(), pwd.c_str(), msg.c_str());
    ASSERT_NE(base.m_pIntentMsg, nullptr);
    EXPECT_EQ(std::string(base.m_pIntentMsg->szUserName), std::string(15, 'u'));
    EXPECT_EQ(std::string(base.m_pIntentMsg->szPassword), std::string(127, 'p'));
    EXPECT_EQ(std::string(base.m_pIntentMsg->szMsg), std::string(1023, 'm'));
    base.CallBackIntentMsg("a", "b", nullptr);
    EXPECT_STREQ(base.m_pIntentMsg->szUserName, "a");
    EXPECT_STREQ(base.m_pIntentMsg->szMsg, "") << "the buffer is cleared before each message";
}

TEST_F(DeviceDefaultsTest, PositionIsNotReportedWhileLocationIsOff) {
    OsApiBase base;
    std::strcpy(base.m_szJWD, "31.5,121.25");
    float lat = -1, lng = -1;
    EXPECT_FALSE(base.GetJWD(lat, lng));
    EXPECT_EQ(lat, -1);

    class LocatingBase : public OsApiBase {
    public:
        int SetJWDBase(int) override { return 1; }
    } on;
    std::strcpy(on.m_szJWD, "31.5,121.25");
    ASSERT_TRUE(on.GetJWD(lat, lng));
    EXPECT_FLOAT_EQ(lat, 31.5f);
    EXPECT_FLOAT_EQ(lng, 121.25f);
    std::strcpy(on.m_szJWD, "no position");
    EXPECT_FALSE(on.GetJWD(lat, lng)) << "a text that is no position is not reported as one";
}

TEST_F(DeviceDefaultsTest, WithoutJavaTheSharedServiceIsTheDesktopOne) {
    JavaVM* vm = platform::Jni::javaVM();
    platform::Jni::setJavaVM(nullptr);
    OsApiBase* service = OsApiBase::shareOsApi();
    platform::Jni::setJavaVM(vm);
    ASSERT_NE(service, nullptr);
    EXPECT_EQ(service, OsApiDesktop::shareOsApiDesktop());
    EXPECT_EQ(OsApiBase::shareOsApi(), service) << "created once";
    // The interface's answers (landscape), the base's forwarding.
    for (const TextCase& c : kTextCases) {
        if (std::string(c.name) != "GetScreenOrientation") {
            EXPECT_EQ(c.call(*service), c.common) << c.name;
        }
    }
    EXPECT_EQ(service->GetScreenOrientation(), 0);
    ListenerRecorder recorder;
    service->SetWebViewDeleget(&recorder);
    service->CallBackEnterBackGround();
    service->SetWebViewDeleget(nullptr);
    EXPECT_EQ(recorder.take(), std::vector<std::string>{"CallbackGameEnterBackground()"});

    // Its launch data is the host's --launch text, from the first frame after the start.
    engine::setLaunchData("1");
    service->m_strUserData.clear();
    service->StartCocosScheduler();
    EXPECT_EQ(service->m_strUserData, "");
    engine::stepFrames(1);
    EXPECT_EQ(service->m_strUserData, "1");
    service->m_strUserData.clear();

    OsApiBase::destroyOsApi();
    EXPECT_EQ(OsApiBase::shareOsApi(), service) << "forgetting it keeps the process-wide object";
}

}  // namespace
