#pragma once
// Test environment of the lobby's update, purchase and service screens: the lobby shell's
// environment (tests/lobby/shell/ShellTestEnv.h) with the device reached through the Android
// bridge on the in-process Java VM. The Java stand-ins answer the device's questions (version
// 1.06, a Wi-Fi network, the writable folder as download folder, orientation 0), record the
// calls the lobby makes (the web view, the installer, the payment SDK, the authorisation),
// and the SDK's answer comes back from a host thread as JNI record kind 19. Two more scripted
// web servers stand for the update server ("res_update_url") and the payment server
// ("http_vac_url"); the suggestions go to the lobby's web server ("suggest_url", plain GETs).
#include "framework/platform/JvmTestEnv.h"
#include "framework/platform/OsApiAndroid.h"
#include "lobby/logic/QuamWebMsg.h"
#include "lobby/shell/ShellTestEnv.h"
#include "platform/Jni.h"
#include "support/ScriptedWebServer.h"

#include <memory>
#include <string>
#include <vector>

namespace bridgetest {

using namespace shelltest;

const char kAndroidApi[] = "com/vendrasol/common/AndroidApi";

// Server switch bit 4: purchases.
const int kSwitchPurchase = 1 << 4;

// The server configuration answer (web type 32) with the shop's texts: the offers at 802 and
// the text shown when purchases are not possible at 392.
inline std::string ServerConfWithOffers(const std::string& offers, const std::string& unavailable = "no purchases") {
    return LobbyAnswer()
        .I32(0)
        .I32(kSwitchPurchase)
        .PadTo(104)
        .Text("share title", 40)
        .PadTo(392)
        .Text(unavailable, 200)
        .PadTo(712)
        .Text("new player activity", 89)
        .PadTo(802)
        .Text(offers, 60)
        .PadTo(862)
        .Bytes();
}

// The app version answer (web type 34): latest and minimum version texts, the update level,
// the message and the package address.
inline std::string VersionAnswer(const std::string& latest, const std::string& minimum, int level,
                                 const std::string& message = "A new version is out",
                                 const std::string& url = "http://127.0.0.1:1/app.apk") {
    return LobbyAnswer().I32(0).Text(latest, 12).Text(minimum, 12).I32(level).Text(message, 300).Text(url, 212).Bytes();
}

class BridgeShellTest : public ShellTest {
protected:
    void SetUp() override {
        ShellTest::SetUp();
        env = jvmtest::env();
        ASSERT_NE(env, nullptr);
        JavaVM* vm = nullptr;
        env->GetJavaVM(&vm);
        platform::Jni::setJavaVM(vm);
        frame = std::make_unique<jvmtest::LocalFrame>(env, 256);
        jvmtest::resetStandIns();
        OsApiBase::destroyOsApi();
        OsApiAndroid::ClearJniMsg();
        jvmtest::setAnswer("AndroidApi.GetSelfVersion", "1.06");
        jvmtest::setAnswer("AndroidApi.GetMacAddr", "02:00:00:00:00:01");
        jvmtest::setAnswer("AndroidApi.GetNetStatusName", "WIFI");
        jvmtest::setAnswer("AndroidApi.GetScreenOrientation", "0");
        jvmtest::setAnswer("AndroidApi.getMetaInfo", "nll");
        jvmtest::setAnswer("AndroidApi.GetSDResPath", writable().c_str());
        WriteBridgeServerConf();
        service = OsApiBase::shareOsApi();
        ASSERT_NE(dynamic_cast<OsApiAndroid*>(service), nullptr) << "the Android device service";
        web.SetDefault(TXMSG_APP_VERSION, VersionAnswer("V1.06", "V1.00", 0));
        web.SetDefault(LOBBY_PLAIN_GET, "ok");
    }
    void TearDown() override {
        engine::resetEngine();
        jvmtest::resetStandIns();
        OsApiBase::destroyOsApi();
        OsApiAndroid::ClearJniMsg();
        service = nullptr;
        ShellTest::TearDown();
        frame.reset();
        platform::Jni::setJavaVM(nullptr);
    }

    // "server.conf" of the shell's environment with the update and payment servers and the
    // suggestion address.
    void WriteBridgeServerConf() {
        std::string text = "[release]\nhttp_url = " + web.Url("interface") + "\n";
        for (const char* key : {"http_kefu_url", "spread_url", "invite_url", "http_agreement", "http_suggest_url"})
            text += std::string(key) + " = " + web.Url(key) + "\n";
        text += "suggest_url = " + web.Url("suggest") + "\n";
        text += "res_update_url = " + update.Url("update") + "\n";
        text += "http_vac_url = " + vac.Url("vac") + "\n";
        writeFile(writable() + "server.conf", text);
    }

    // Calls recorded by the Java stand-ins whose text starts with `prefix`
    // ("AndroidApi.InstattPpp", ...), in order; the others are dropped.
    std::vector<std::string> Calls(const std::string& prefix) {
        for (const std::string& call : jvmtest::takeCalls()) calls.push_back(call);
        std::vector<std::string> out;
        for (const std::string& call : calls) {
            if (call.compare(0, prefix.size(), prefix) == 0) out.push_back(call);
        }
        return out;
    }

    // The whole road of a first launch to the main lobby through the bridge: loading, the
    // login screen, the tick, the login button, and the messaging app's code sent back as Java
    // does (record kind 24).
    bool LoginThroughBridge() {
        StartLobby();
        if (!LoadToLogin()) return false;
        TapButton(Login(), "quam_loading_kuang.png");
        TapButton(Login(), "quam_login_btn.png");
        if (!StepUntil([&] { return !Calls("AndroidThirdApi.WeiXinAuth").empty(); }, 0.5f)) return false;
        if (!jvmtest::callStaticVoid(env, kAndroidApi, "nativeCallBackWXAuthReult", "(ILjava/lang/String;)V", 0,
                                     jvmtest::javaString(env, "code"))) {
            return false;
        }
        return StepUntil(InLobby, 3.0f);
    }

    JNIEnv* env = nullptr;
    std::unique_ptr<jvmtest::LocalFrame> frame;
    std::vector<std::string> calls;  // every recorded Java call so far
    ScriptedWebServer update;        // the update server
    ScriptedWebServer vac;           // the payment server
};

}  // namespace bridgetest
