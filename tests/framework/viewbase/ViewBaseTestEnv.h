#pragma once
// Test environment of the table-view base: the scene environment (scratch writable folder,
// shipped assets, stepped clock), a running scene to put views on, a room list that records
// the view's reports, and a table view that records every callback of the base.
#include "engine/Director.h"
#include "engine/Scene.h"
#include "engine/testing/FrameStepper.h"
#include "framework/scene/GameViewBase.h"
#include "framework/scene/IGameViewAuthenResult.h"
#include "framework/scene/RoomListLayer.h"
#include "framework/scene/SpineTestEnv.h"
#include "framework/ui/SoundManage.h"
#include "support/FrameworkServerScript.h"

#include <gtest/gtest.h>

#include <array>
#include <chrono>
#include <functional>
#include <string>
#include <thread>
#include <vector>

namespace viewbasetest {

using Report = std::array<int, 4>;

// A room list that records what the table view reports; `onReport` may act like the real
// one (show the view on 0).
class TestRoomList : public RoomListLayer {
public:
    void GameViewAuthenResult(int result, int value28, int value24, int gameId) override {
        reports.push_back({result, value28, value24, gameId});
        if (onReport) onReport(result);
    }
    std::vector<Report> reports;
    std::function<void(int)> onReport;
};

// A table view that records the base's callbacks.
class TestView : public GameViewBase {
public:
    struct Kick {
        int code;
        int kind;
        std::string text;
    };

    TestView() : GameViewBase(nullptr, nullptr) {}

    void CallBackHandleMainSocketNetMsg(char* message, int length) override {
        mainMsgs.push_back(Id(message, length));
        if (onMain) onMain(Id(message, length));
    }
    int CallBackFirstHandleMainSocketNetMsg(char* message, int length) override {
        firstMsgs.push_back(Id(message, length));
        return onFirst ? onFirst(Id(message, length)) : 0;
    }
    void CallBackHandleAllSocketNetMsg(char* message, int length) override { allMsgs.push_back(Id(message, length)); }
    void CallBackShowBullInfo(char* message, int length) override { bulls.push_back(std::string(message, length)); }
    void CallBackAuthenResOK() override { ++authenOK; }
    void CallBackNetDelayTime() override { ++netDelays; }
    void CallBackKickOutServerNotice(int code, CommonClientRes* notice) override {
        kicks.push_back({code, notice ? notice->iResType : -1, notice ? notice->szText : ""});
        if (onKick) onKick(code);
    }
    void CallBackHandleActiveMoney(char* m, int l) override { activities.push_back(Id(m, l)); }
    void CallBackHandleActGameBaseTaskInfo(char* m, int l) override { activities.push_back(Id(m, l)); }
    void CallBackHandleActGameBaseTaskTips(char* m, int l) override { activities.push_back(Id(m, l)); }
    void CallBackHandleActGameGetLiBao(char* m, int l) override { activities.push_back(Id(m, l)); }
    void CallBackHandleYBInfoNotice(char* m, int l) override { activities.push_back(Id(m, l)); }

    static int Id(const char* message, int length) {
        if (length < 12) return -1;
        return static_cast<unsigned char>(message[4]) | (static_cast<unsigned char>(message[5]) << 8);
    }
    int QueueSize() const { return static_cast<int>(m_vcMsgQueue.size()); }
    bool AllSocketConnected() const { return m_pAllSocket && m_pAllSocket->IsSocketConnectOK(); }
    AniManage* Animations() const { return m_pAniManage; }

    std::vector<int> mainMsgs, firstMsgs, allMsgs, activities;
    std::vector<std::string> bulls;
    std::vector<Kick> kicks;
    int authenOK = 0;
    int netDelays = 0;
    std::function<int(int)> onFirst;
    std::function<void(int)> onMain;
    std::function<void(int)> onKick;
};

class ViewBaseTest : public spinetest::SpineTest {
protected:
    void SetUp() override {
        SpineTest::SetUp();
        GameViewBase::m_iLockMainMsgCount = 0;
        GameViewBase::m_iLockMainMsgTime = 0;
        GameViewBase::s_bProxyOnceGet = false;
        GameViewBase::m_cNowVerType = 0;
        ResetSound();
        scene = engine::createNode<engine::Scene>();
        engine::Director::instance().runWithScene(scene);
        engine::stepFrames(1);
        roomList = new TestRoomList();
        RoomListLayer::shareRoomListLayer(roomList);
    }
    void TearDown() override {
        DropView();
        roomList->release();
        SpineTest::TearDown();
        ResetSound();
    }

    static void ResetSound() {
        SoundManage* sound = SoundManage::shareSoundManage();
        sound->m_vcSoundFile.clear();
        sound->m_vcMusic.clear();
        sound->m_bMusicOpen = sound->m_bSoundOpen = true;
    }

    // A logged-in view (not on the stage) aimed at 127.0.0.1:port.
    TestView* MakeView(int port = 0, int userId = 70001) {
        GameGlobalInfo& g = GameViewBase::m_GlobalInfo;
        g.iUserID = userId;
        g.iNoLoginMode = 0;
        std::snprintf(g.szServerIP, sizeof g.szServerIP, "127.0.0.1");
        g.wServerPort = static_cast<uint16_t>(port);
        view = new TestView();
        return view;
    }
    void Show() { scene->addChild(view); }
    // Takes the view off the stage and releases it (a table case's end).
    void DropView() {
        if (!view) return;
        if (view->getParent()) view->removeFromParentAndCleanup(true);
        view->release();
        view = nullptr;
    }

    // One frame; a view not on the stage is pumped as the room list does.
    void Pump(int frames = 1) {
        for (int i = 0; i < frames; ++i) {
            engine::stepFrames(1);
            if (view && !view->isRunning()) view->update(engine::kDefaultFrameTime);
        }
    }
    // Frames until `done` (real-time bound: proxies relay on threads of their own).
    bool PumpUntil(const std::function<bool()>& done) {
        auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(3);
        while (!done()) {
            if (std::chrono::steady_clock::now() > deadline) return false;
            Pump();
            std::this_thread::sleep_for(std::chrono::microseconds(200));
        }
        return true;
    }

    // Connects the view to `table`, takes its main authentication request into *req and
    // answers `res`; the answer is handled on the next frame.
    bool AuthenticateMain(TableServers& table, const FrameworkServerScript::AuthenRes& res,
                          FrameworkServerScript::AuthenReq* req = nullptr) {
        view->IniMainSocketAuthen();
        return view->IsMainSocketConnect() && table.main->Accept() && table.mainScript->ExpectAuthen(req) &&
               table.mainScript->SendAuthenRes(res);
    }
    // Both sockets connected and authenticated (result 0), the view on the stage.
    bool ConnectTable(TableServers& table) {
        FrameworkServerScript::AuthenRes ok;
        ok.iUserID = GameViewBase::m_GlobalInfo.iUserID;
        if (!AuthenticateMain(table, ok)) return false;
        Show();
        Pump();
        view->firstMsgs.clear();  // the authentication result passed there too
        return view->AllSocketConnected() && table.all->Accept() && table.allScript->ExpectAuthen(nullptr);
    }

    engine::Scene* scene = nullptr;
    TestRoomList* roomList = nullptr;
    TestView* view = nullptr;
};

}  // namespace viewbasetest
