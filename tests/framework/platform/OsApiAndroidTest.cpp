// The Android device service's operations: what reaches the host's Java classes and how
// their answers are converted.
#include "framework/platform/OsApiAndroid.h"

#include "JvmPlatformTest.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace {

using namespace platformtest;
using Calls = std::vector<std::string>;
using Answers = std::vector<std::pair<const char*, const char*>>;

class OsApiAndroidTest : public JvmPlatformTest {
protected:
    void SetUp() override {
        JvmPlatformTest::SetUp();
        android = dynamic_cast<OsApiAndroid*>(OsApiBase::shareOsApi());
        ASSERT_NE(android, nullptr) << "with the host's VM the shared service is the Android one";
    }
    static void script(const Answers& answers) {
        for (const auto& a : answers) jvmtest::setAnswer(a.first, a.second);
    }
    OsApiAndroid* android = nullptr;
};

std::string text(const char* t) { return t ? t : "<null>"; }

std::string intText(int n) { return std::to_string(n); }

struct OpCase {
    const char* name;
    Answers answers;
    std::function<std::string(OsApiAndroid&)> op;
    std::string result;
    Calls calls;
};

// Each operation's Java call and the conversion of its answer.
const std::vector<OpCase>& opCases() {
    static const std::vector<OpCase> cases = {
        {"IMSI cut to its field",
         {{"AndroidApi.GetIMSI", "4600012345678901234567"}},
         [](OsApiAndroid& d) { return text(d.GetIMSI()); },
         "4600012345678901234",
         {"AndroidApi.GetIMSI()"}},
        {"IMEI", {{"AndroidApi.GetIMEI", "86012"}}, [](OsApiAndroid& d) { return text(d.GetIMEI()); }, "86012",
         {"AndroidApi.GetIMEI()"}},
        {"ICCID", {{"AndroidApi.GetICCID", "8986"}}, [](OsApiAndroid& d) { return text(d.GetICCID()); }, "8986",
         {"AndroidApi.GetICCID()"}},
        {"battery", {{"AndroidApi.GetDevicePower", "57"}}, [](OsApiAndroid& d) { return intText(d.GetDevicePower()); },
         "57", {"AndroidApi.GetDevicePower()"}},
        {"orientation", {{"AndroidApi.GetScreenOrientation", "1"}},
         [](OsApiAndroid& d) { return intText(d.GetScreenOrientation()); }, "1", {"AndroidApi.GetScreenOrientation()"}},
        {"width not a number", {{"AndroidApi.GetScreenWidth", "wide"}},
         [](OsApiAndroid& d) { return intText(d.GetScreenWidth()); }, "0", {"AndroidApi.GetScreenWidth()"}},
        {"height beyond int is clamped", {{"AndroidApi.GetScreenHeight", "99999999999"}},
         [](OsApiAndroid& d) { return intText(d.GetScreenHeight()); }, "2147483647", {"AndroidApi.GetScreenHeight()"}},
        {"keyboard height", {{"AndroidApi.GetKeybordHeight", "420"}},
         [](OsApiAndroid& d) { return intText(d.GetKeybordHeight()); }, "420", {"AndroidApi.GetKeybordHeight()"}},
        {"carrier 3", {{"AndroidApi.GetNetWorkOperator", "3"}},
         [](OsApiAndroid& d) { return intText(d.GetNetWorkOperator()); }, "3", {"AndroidApi.GetNetWorkOperator()"}},
        {"carrier 4 is none", {{"AndroidApi.GetNetWorkOperator", "4"}},
         [](OsApiAndroid& d) { return intText(d.GetNetWorkOperator()); }, "0", {"AndroidApi.GetNetWorkOperator()"}},
        {"phone number with null is empty", {{"AndroidApi.GetPhoneNum", "+86null"}},
         [](OsApiAndroid& d) { return text(d.GetPhoneNum()); }, "", {"AndroidApi.GetPhoneNum()"}},
        {"phone number cut to its field", {{"AndroidApi.GetPhoneNum", "+86 138 0013 8000"}},
         [](OsApiAndroid& d) { return text(d.GetPhoneNum()); }, "+86 138 0013 80", {"AndroidApi.GetPhoneNum()"}},
        {"SMS possible", {{"AndroidApi.CanSendSMS", "1"}}, [](OsApiAndroid& d) { return intText(d.CanSendSMS()); }, "1",
         {"AndroidApi.CanSendSMS()"}},
        {"SMS not possible", {{"AndroidApi.CanSendSMS", "true"}},
         [](OsApiAndroid& d) { return intText(d.CanSendSMS()); }, "0", {"AndroidApi.CanSendSMS()"}},
        {"SMS sent", {}, [](OsApiAndroid& d) { return intText(d.SendSMS("10086", "hi")); }, "1",
         {"AndroidApi.SendSMS(10086|hi)"}},
        {"SMS result is the service's own", {}, [](OsApiAndroid& d) { return intText(d.GetSMSResult()); }, "0", {}},
        {"OS version cut to 11 characters", {{"AndroidApi.GetOsVersion", "13.0.0-abcdefghij"}},
         [](OsApiAndroid& d) { return text(d.GetOsVersion()); }, "13.0.0-abcd", {"AndroidApi.GetOsVersion()"}},
        {"network name every call", {{"AndroidApi.GetNetStatusName", "3G/GPRS"}},
         [](OsApiAndroid& d) { return intText(d.GetNetStatusID()) + text(d.GetNetStatusName()); }, "13G/GPRS",
         {"AndroidApi.GetNetStatusName()", "AndroidApi.GetNetStatusName()"}},
        {"no Wi-Fi MAC is null", {}, [](OsApiAndroid& d) { return text(d.GetWifiMac()); }, "null",
         {"AndroidApi.GetWifiMac()"}},
        {"no MAC is unknown", {}, [](OsApiAndroid& d) { return text(d.GetMacAddr()); }, "android_unknown_mac",
         {"AndroidApi.GetMacAddr()"}},
        {"MAC", {{"AndroidApi.GetMacAddr", "02:00:00:aa:bb:cc"}}, [](OsApiAndroid& d) { return text(d.GetMacAddr()); },
         "02:00:00:aa:bb:cc", {"AndroidApi.GetMacAddr()"}},
        {"contact null is empty", {{"AndroidApi.GetContactInfo", "null"}},
         [](OsApiAndroid& d) { return d.GetContactInfo(); }, "", {"AndroidApi.GetContactInfo()"}},
        {"device user name", {{"AndroidApi.GetDeviceUserName", "Pixel"}},
         [](OsApiAndroid& d) { return text(d.GetDeviceName()); }, "Pixel", {"AndroidApi.GetDeviceUserName()"}},
        {"channel", {{"AndroidApi.getMetaInfo", "ch_9"}}, [](OsApiAndroid& d) { return text(d.GetChannelSpread()); },
         "ch_9", {"AndroidApi.getMetaInfo(channel_)"}},
        {"spread name", {{"AndroidApi.getMetaInfo", "nll"}}, [](OsApiAndroid& d) { return text(d.GetSpreadName()); },
         "nll", {"AndroidApi.getMetaInfo(spread_)"}},
        {"OS type", {}, [](OsApiAndroid& d) { return text(d.GetOsTypeName(false)) + intText(d.GetOsTypeID(false)); },
         "android6", {}},
        {"version code", {{"AndroidApi.GetAppVersionCode", "208"}},
         [](OsApiAndroid& d) { return intText(d.GetAppVersionCode("com.x")); }, "208",
         {"AndroidApi.GetAppVersionCode(com.x)"}},
        {"version answer", {{"AndroidApi.GetAppVersionRt", "2.1.0"}},
         [](OsApiAndroid& d) {
             char out[16];
             d.GetAppVersionBegin("2.0.9");
             return intText(d.GetAppVersionRt(out, sizeof out)) + out;
         },
         "12.1.0", {"AndroidApi.GetAppVersionRt(2.0.9)"}},
        {"own package", {{"AndroidApi.GetSelfPackageName", "com.vendrasol.lobby"}},
         [](OsApiAndroid& d) {
             char out[8];
             return intText(d.GetSelfPackageName(out, sizeof out)) + out;
         },
         "1com.ven", {"AndroidApi.GetSelfPackageName()"}},
        {"own version", {{"AndroidApi.GetSelfVersion", "3.2"}},
         [](OsApiAndroid& d) {
             char out[8];
             return intText(d.GetSelfVersion(out, sizeof out)) + out;
         },
         "13.2", {"AndroidApi.GetSelfVersion()"}},
        {"no own version", {},
         [](OsApiAndroid& d) {
             char out[8] = "stale";
             return intText(d.GetSelfVersion(out, sizeof out)) + out;
         },
         "0", {"AndroidApi.GetSelfVersion()"}},
        {"external folder", {{"AndroidApi.GetSDResPath", "/sdcard/lobby/"}},
         [](OsApiAndroid& d) {
             char out[64];
             return intText(d.GetSDResPath(out, sizeof out)) + out;
         },
         "1/sdcard/lobby/", {"AndroidApi.GetSDResPath()"}},
        {"external folder that does not fit", {{"AndroidApi.GetSDResPath", "/sdcard/lobby/"}},
         [](OsApiAndroid& d) {
             char out[8];
             return intText(d.GetSDResPath(out, sizeof out)) + out;
         },
         "0", {"AndroidApi.GetSDResPath()"}},
        {"photo folder", {{"AndroidApi.GetImagePhotoPath", "/sdcard/DCIM/"}},
         [](OsApiAndroid& d) {
             char out[64];
             d.GetImagePhotoPath(out, sizeof out);
             return std::string(out);
         },
         "/sdcard/DCIM/", {"AndroidApi.GetImagePhotoPath()"}},
        {"nickname", {{"AndroidApi.CheckNickNameCorrect", "1"}},
         [](OsApiAndroid& d) { return intText(d.CheckNickNameCorrect("nick")); }, "1",
         {"AndroidApi.CheckNickNameCorrect(nick)"}},
        {"installed app", {{"AndroidApi.CanOooPpp", "1"}},
         [](OsApiAndroid& d) { return intText(d.CanOooPpp("com.app", "Main")); }, "1", {"AndroidApi.CanOooPpp(com.app)"}},
        {"open app", {{"AndroidApi.OooPpp", "1"}},
         [](OsApiAndroid& d) { return intText(d.OooPpp("com.app", "Main", "", "", "")); }, "1",
         {"AndroidApi.OooPpp(com.app|Main|||)"}},
        {"host encryption", {{"AndroidApi.GetAesEncryptStr", "ENCRYPTED-TEXT"}},
         [](OsApiAndroid& d) {
             char out[10];
             d.GetAesEncryptStr("plain", out, sizeof out, "k");
             return std::string(out);
         },
         "ENCRYPTED", {"AndroidApi.GetAesEncryptStr(plain|k)"}},
        {"code conversion cut with its terminator", {},
         [](OsApiAndroid& d) {
             char out[6] = "xxxxx";
             int rt = d.ConvertToPointedCode("gb2312", "utf-8", "\xD6\xD0\xCE\xC4", 4, out, sizeof out);
             return intText(rt) + ":" + out;
         },
         "0:\xE4\xB8\xAD\xE6\x96", {"AndroidApi.convertToPointedCode(gb2312|utf-8|4)"}},
        {"requests",
         {},
         [](OsApiAndroid& d) {
             d.CopyTextToSysClipBoard("12345");
             d.SetInterceptSmsContent("sms");
             d.DeleteTempApkFile("/a.apk");
             d.SetInputString("typed");
             d.InstattPpp("/b.apk");
             d.OpenBrowser("http://act");
             d.GetImageFromCamera();
             d.GetImageFromLocal();
             d.SetScreenOrientation(0);
             d.GameExit();
             d.SendImageToSysPhoto("/p.png", "p");
             d.StartListenInstallPackage("com.game", 3, -1);
             d.ShowOSMsg("t", "m", "ok", "no");
             return std::string();
         },
         "",
         {"AndroidApi.CopyTextToSysClipBoard(12345)", "AndroidApi.SetInterceptSmsContent(sms)",
          "AndroidApi.DeleteTempApkFile(/a.apk)", "AndroidApi.SetInputString(typed)", "AndroidApi.InstattPpp(/b.apk)",
          "AndroidApi.OpenBrowser(http://act)", "AndroidApi.GetImageFromCamera(1)", "AndroidApi.GetImageFromLocal(1)",
          "AndroidApi.SetScreenOrientation(0)", "AndroidApi.GameExit(exit)", "AndroidApi.SendImageToSysPhoto(/p.png|p)",
          "AndroidApi.StartListenInstallPackage(com.game|3|-1)", "AndroidApi.ShowOSMsg(t|m|ok|no)"}},
        {"web views of effects 1..18 and 1..17 only",
         {},
         [](OsApiAndroid& d) {
             d.OpenWebView("http://kf", static_cast<WebEffectType>(5), "title", nullptr);
             d.OpenWebView("http://kf", static_cast<WebEffectType>(18), "title", "1");
             d.OpenWebView("http://kf", static_cast<WebEffectType>(0), "title", "1");
             d.OpenWebView("http://kf", static_cast<WebEffectType>(19), "title", "1");
             d.OpenWebViewWithSize("http://s", static_cast<WebEffectType>(17), "a", "b", "c");
             d.OpenWebViewWithSize("http://s", static_cast<WebEffectType>(18), "a", "b", "c");
             return intText(d.m_eWebEffectType);
         },
         "18",
         {"AndroidApi.OpenWebView(http://kf|title|0)", "AndroidApi.OpenWebView(http://kf|title|1)",
          "AndroidApi.OpenWebViewWithSize(http://s|a|b|c)"}},
        {"payment, authorisation and share classes",
         {{"AndroidThirdApi.CheckAlixAccount", "dropped"}},
         [](OsApiAndroid& d) {
             d.WWVac("wxapp", "nonce", "Sign=WXPay", "1900", "wx201", "SIGN", "1700000000");
             d.WeiXinAuthRequest("login_state");
             d.QQAuthRequest("qq");
             d.MMBAccountCheck();
             d.GameImgShare(2, "/shot.png", "text", 128, 72, "lobby_btn_share");
             d.GameShare(4, "icon", "title", "text", "http://dl", "wxapp", "http://key", "p8", 9, "tag");
             d.CopyTextToSysClipBoard("back");
             return std::string(g_strPackageName);
         },
         "com/vendrasol/common/AndroidApi",
         {"AndroidThirdApi.WWVac(wxapp|nonce|Sign=WXPay|1900|wx201|SIGN|1700000000)",
          "AndroidThirdApi.WeiXinAuth(login_state)", "AndroidThirdApi.QQAuth(qq)", "AndroidThirdApi.CheckAlixAccount()",
          "AndroidShare.GameImgShare(2|/shot.png|text|128|72|0|lobby_btn_share)",
          "AndroidShare.GameShare(4|icon|title|text|http://dl|wxapp|http://key|p8|9|tag)",
          "AndroidApi.CopyTextToSysClipBoard(back)"}},
    };
    return cases;
}

TEST_F(OsApiAndroidTest, OperationsCallTheHostAndConvertItsAnswers) {
    for (const OpCase& c : opCases()) {
        SCOPED_TRACE(c.name);
        OsApiBase::destroyOsApi();
        jvmtest::resetStandIns();
        script(c.answers);
        OsApiAndroid* device = dynamic_cast<OsApiAndroid*>(OsApiBase::shareOsApi());
        ASSERT_NE(device, nullptr);
        EXPECT_EQ(c.op(*device), c.result);
        EXPECT_EQ(jvmtest::takeCalls(), c.calls);
    }
}

TEST_F(OsApiAndroidTest, IdentityTextsAreAskedOnceAndThenKept) {
    script({{"AndroidApi.GetIMSI", "460"}, {"AndroidApi.GetOsVersion", "13"}, {"AndroidApi.GetWifiMac", "w"},
            {"AndroidApi.GetMacAddr", "m"}, {"AndroidApi.GetDeviceUserName", "d"}, {"AndroidApi.getMetaInfo", "c"}});
    for (int round = 0; round < 2; ++round) {
        android->GetIMSI();
        android->GetOsVersion();
        android->GetWifiMac();
        android->GetMacAddr();
        android->GetDeviceUserName();
        android->GetChannelSpread();
    }
    EXPECT_EQ(jvmtest::takeCalls(),
              (Calls{"AndroidApi.GetIMSI()", "AndroidApi.GetOsVersion()", "AndroidApi.GetWifiMac()",
                     "AndroidApi.GetMacAddr()", "AndroidApi.GetDeviceUserName()", "AndroidApi.getMetaInfo(channel_)"}));

    // A field still empty is asked again.
    OsApiBase::destroyOsApi();
    OsApiAndroid* fresh = dynamic_cast<OsApiAndroid*>(OsApiBase::shareOsApi());
    jvmtest::setAnswer("AndroidApi.GetIMEI", "");
    fresh->GetIMEI();
    fresh->GetIMEI();
    EXPECT_EQ(jvmtest::takeCalls(), (Calls{"AndroidApi.GetIMEI()", "AndroidApi.GetIMEI()"}));
}

TEST_F(OsApiAndroidTest, TelevisionBuildReportsTvAndItsWifiMac) {
    android->m_iTVGameType = 1;
    script({{"AndroidApi.GetOsVersion", "9"}});
    EXPECT_STREQ(android->GetOsTypeName(false), "tv");
    EXPECT_EQ(android->GetOsTypeID(false), 8);
    EXPECT_STREQ(android->GetOsVersion(), "tv9");
    EXPECT_STREQ(android->GetMacAddr(), "null") << "no Wi-Fi MAC from the host";
    EXPECT_EQ(jvmtest::takeCalls(), (Calls{"AndroidApi.GetOsVersion()", "AndroidApi.GetWifiMac()"}));

    OsApiBase::destroyOsApi();
    OsApiAndroid* tv = dynamic_cast<OsApiAndroid*>(OsApiBase::shareOsApi());
    tv->m_iTVGameType = 1;
    jvmtest::setAnswer("AndroidApi.GetWifiMac", "aa:bb");
    EXPECT_STREQ(tv->GetMacAddr(), "aa:bb");
}

TEST_F(OsApiAndroidTest, AgentIdComesFromTheHostElseFromTheAgentFile) {
    writeFile(writable() + "agent.txt", "[agent_info]\nagent_id = 1000\n");
    jvmtest::setAnswer("AndroidApi.getMetaInfo", "2468");
    EXPECT_EQ(OsApiCommon::shareOsApiCommon(android), android);
    EXPECT_EQ(OsApiCommon::m_iAgentID, 2468);
    EXPECT_EQ(android->GetAgentIDInner(), 2468);
    EXPECT_EQ(jvmtest::takeCalls(), Calls{"AndroidApi.getMetaInfo(agentid_)"}) << "a known id is not asked again";

    const char* const fallbacks[] = {"nll", ""};
    for (const char* answer : fallbacks) {
        OsApiCommon::m_iAgentID = 0;
        jvmtest::setAnswer("AndroidApi.getMetaInfo", answer);
        EXPECT_EQ(android->GetAgentIDInner(), 1000) << "[" << answer << "]";
    }
}

TEST_F(OsApiAndroidTest, LowVersionResourceRemovalIsLogged) {
    LogCapture log;
    jvmtest::setAnswer("AndroidApi.DeleteLowVerRes", "1");
    android->DeleteLowVerRes("/sd/res_v1");
    jvmtest::setAnswer("AndroidApi.DeleteLowVerRes", "0");
    android->DeleteLowVerRes("/sd/res_v2");
    EXPECT_TRUE(log.contains("DeleteLowVerRes OK  path = /sd/res_v1"));
    EXPECT_TRUE(log.contains("DeleteLowVerRes ERROR  path = /sd/res_v2"));
}

TEST_F(OsApiAndroidTest, MissingHostMethodGivesEmptyResultsWithTheLog) {
    // The class exists, so only a method of another name is missing: switch to a class that
    // has none of them.
    std::strcpy(g_strPackageName, "com/vendrasol/common/AndroidShare");
    LogCapture log;
    char out[16] = "stale";
    EXPECT_STREQ(android->GetIMSI(), "");
    EXPECT_EQ(android->GetDevicePower(), 0);
    EXPECT_FALSE(android->GetSelfVersion(out, sizeof out));
    EXPECT_STREQ(out, "");
    std::strcpy(g_strPackageName, g_strCallPackName);
    EXPECT_TRUE(log.contains("GetStringByJavaNoParam GetIMSI error"));
    EXPECT_TRUE(log.contains("GetStringByJavaNoParam GetDevicePower error"));
}

TEST_F(OsApiAndroidTest, RequestsAndPumpStartAreLogged) {
    LogCapture log;
    android->SendHttpsReq("https://pay.example/q", 33);
    android->StartCocosScheduler();
    EXPECT_TRUE(log.contains("SendHttpsReq:szHttpsUrl[https://pay.example/q],iMsgType[33]"));
    EXPECT_TRUE(log.contains("OsApiAndroid::StartCocosScheduler()---------"));
    EXPECT_EQ(jvmtest::takeCalls(), Calls{"AndroidApi.SendHttpsReq(https://pay.example/q|33)"});
}

}  // namespace
