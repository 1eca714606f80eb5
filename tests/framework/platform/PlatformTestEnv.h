#pragma once
// Test environment of the device-service tests: the store environment (scratch writable
// folder, fixture resources, store state reset) plus a fresh device service and record queue
// per test, and a listener that records every result forwarded to it as text.
#include "engine/testing/FrameStepper.h"
#include "framework/platform/OsApiAndroid.h"
#include "framework/platform/OsApiBase.h"
#include "framework/store/StoreTestEnv.h"

#include <string>
#include <vector>

namespace platformtest {

using storetest::LogCapture;
using storetest::writeFile;

// Every listener interface of the device service, writing "Operation(value,value)" lines.
class ListenerRecorder : public ILobbyView,
                         public IVacView,
                         public IGameShare,
                         public IKeyboardHeightListen,
                         public IKeyboardDoneListen,
                         public ICallBackWeXinAuth,
                         public IQQAuthListen,
                         public ICallBackGPS,
                         public ICallBackImageTake,
                         public ICallBackKeyDown,
                         public IHttpsResListen,
                         public IMallLayer {
public:
    void CallbackCloseWebView(WebEffectType effect) override { add("CallbackCloseWebView", {num(effect)}); }
    void CallbackWebReturnParam(const char* param) override { add("CallbackWebReturnParam", {param}); }
    void CallbackGameEnterForeground() override { add("CallbackGameEnterForeground", {}); }
    void CallbackGameEnterBackground() override { add("CallbackGameEnterBackground", {}); }
    void CallBackListenInstallGame(const char* package, int a, int b) override {
        add("CallBackListenInstallGame", {package, num(a), num(b)});
    }
    void CallbackVacRt(int rt, const char* info, const char* failReason, int code) override {
        add("CallbackVacRt", {num(rt), info, failReason, num(code)});
    }
    void MMBAccountCheck(int result) override { add("MMBAccountCheck", {num(result)}); }
    void CallBackGetOrderID(const char* id) override { add("CallBackGetOrderID", {id}); }
    void SendShareLogReq(int platform, int result, const char* tag) override {
        add("SendShareLogReq", {num(platform), num(result), tag});
    }
    void CallBackKeyboardHeightChanged(int last, int now) override {
        add("CallBackKeyboardHeightChanged", {num(last), num(now)});
    }
    void CallbackKeyboardDoneAction(int action) override { add("CallbackKeyboardDoneAction", {num(action)}); }
    void CallBackWeXinAuthRt(int err, const char* code) override { add("CallBackWeXinAuthRt", {num(err), code}); }
    void CallbackQQAuthRt(int result, const char* a, const char* b, const char* c) override {
        add("CallbackQQAuthRt", {num(result), a, b, c});
    }
    void CallBackGPSResult(int err, const char* text) override { add("CallBackGPSResult", {num(err), text}); }
    void CallBackImageTake(int value) override { add("CallBackImageTake", {num(value)}); }
    void CallBackKeyDown(int key, int action) override { add("CallBackKeyDown", {num(key), num(action)}); }
    void CallBackHttpsRes(int code, int type, const char* text) override {
        add("CallBackHttpsRes", {num(code), num(type), text});
    }
    void CallbackCCCHResult(int result, const char* order, const char* info) override {
        add("CallbackCCCHResult", {num(result), order, info});
    }

    // Sets every listener pointer of the service to this recorder.
    void listenTo(OsApiBase* service) {
        service->m_pWebViewDeleget = this;
        service->m_pVacView = this;
        service->m_pGameShareDeleget = this;
        service->m_pKeyboardHeightListen = this;
        service->m_pKeyboardDoneListen = this;
        service->m_pWeXinAuthListen = this;
        service->m_pQQAuthListen = this;
        service->m_pCallBackGPS = this;
        service->m_pCallBackImageTake = this;
        service->m_pCallBackKeyDown = this;
        service->m_pHttpsResListen = this;
        service->m_pCCCHDeleget = this;
    }

    // The lines recorded since the last take; clears them.
    std::vector<std::string> take() {
        std::vector<std::string> out;
        out.swap(lines_);
        return out;
    }

private:
    struct Text {
        Text(const char* t) : s(t ? t : "<null>") {}
        Text(std::string t) : s(std::move(t)) {}
        std::string s;
    };
    static std::string num(int v) { return std::to_string(v); }
    void add(const char* op, std::initializer_list<Text> values) {
        std::string line = std::string(op) + "(";
        bool first = true;
        for (const Text& v : values) {
            if (!first) line += ",";
            line += v.s;
            first = false;
        }
        lines_.push_back(line + ")");
    }

    std::vector<std::string> lines_;
};

// Store environment plus a fresh device service, an empty record queue and a fresh engine.
class PlatformTest : public storetest::StoreTest {
protected:
    void SetUp() override {
        StoreTest::SetUp();
        resetService();
    }
    void TearDown() override {
        resetService();
        StoreTest::TearDown();
    }
    static void resetService() {
        OsApiBase::destroyOsApi();
        OsApiAndroid::ClearJniMsg();
        engine::resetEngine();
    }
};

}  // namespace platformtest
