#pragma once
// Test environment of the activity and share windows: the lobby's environment (scratch
// writable folder, the lobby fixtures with the deployment's test keys, stepped time, the
// scripted web interface, the lobby logic and data reset), the shipped assets on the search
// path for the windows' pictures, a 1280 x 720 frame and layout, a running scene with the
// application's engine hooks (deferred removals), a device service that records what the
// windows ask of it, and a lobby stand-in that records the pop-up chain and button calls.
#include "lobby/LobbyTestEnv.h"

#include "engine/GLView.h"
#include "engine/Image.h"
#include "engine/Input.h"
#include "engine/MenuItem.h"
#include "engine/SpriteFrameCache.h"
#include "engine/Renderer.h"
#include "engine/UserDefault.h"
#include "framework/scene/SpineTestEnv.h"
#include "framework/scene/ZorvGameScene.h"
#include "framework/ui/ZorvButton.h"
#include "lobby_social/activities/Ex_ActDynamicConfManage.h"
#include "services/IQuamLobbyActCallBack.h"
#include "lobby_social/activities/QuamBullListLayer.h"
#include "lobby_social/activities/QuamPopActLayer.h"
#include "lobby_social/activities/YULKMJ_BirdAct.h"
#include "lobby_social/share/WxShareConf.h"
#include "services/RollBullLayer.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <ctime>
#include <utility>
#include <string>
#include <vector>

namespace socialtest {

using lobbytest::LogCapture;
using lobbytest::readFile;
using lobbytest::writeFile;
using Calls = std::vector<std::string>;

inline std::string assetsDir() { return std::string(GC_SOURCE_DIR) + "/assets"; }
inline std::string fixtureDir() { return std::string(GC_SOURCE_DIR) + "/tests/lobby_social/fixtures"; }

// The device service: the lobby's test device, recording the calls of the windows.
class RecordingDevice : public lobbytest::LobbyDevice {
public:
    std::vector<std::string> installed;  // "package/activity" pairs that CanOooPpp knows
    std::string photoPath;               // the album folder GetImagePhotoPath gives
    Calls calls;

    void OpenBrowser(const char* url) override { calls.push_back(std::string("OpenBrowser ") + url); }
    void OpenWebView(const char* url, WebEffectType effect, const char* a, const char* b) override {
        calls.push_back("OpenWebView " + std::to_string(static_cast<int>(effect)) + " " + url + " [" + a + "][" + b + "]");
    }
    bool CanOooPpp(const char* package, const char* activity) override {
        const std::string app = std::string(package) + "/" + activity;
        for (const std::string& known : installed)
            if (known == app) return true;
        return false;
    }
    bool OooPpp(const char* package, const char* activity, const char*, const char*, const char*) override {
        calls.push_back(std::string("OooPpp ") + package + "/" + activity);
        return true;
    }
    void InstattPpp(const char* path) override { calls.push_back(std::string("InstattPpp ") + path); }
    void GameShare(int platform, const char* image, const char* title, const char* text, const char* url,
                   const char* appId, const char* keyUrl, const char*, int, const char* tag) override {
        calls.push_back("GameShare " + std::to_string(platform) + " " + image + " [" + title + "][" + text + "][" + url +
                        "][" + appId + "][" + keyUrl + "][" + tag + "]");
    }
    void GameImgShare(int platform, const char* path, const char* text, int w, int h, const char* tag) override {
        calls.push_back("GameImgShare " + std::to_string(platform) + " " + path + " [" + text + "] " + std::to_string(w) +
                        "x" + std::to_string(h) + " [" + tag + "]");
    }
    void CopyTextToSysClipBoard(const char* text) override { calls.push_back(std::string("Copy ") + text); }
    void GetImagePhotoPath(char* out, int outSize) override { CopyBounded(out, outSize, photoPath); }
    void SendImageToSysPhoto(const char* path, const char* name) override {
        calls.push_back(std::string("SendImageToSysPhoto ") + path + " " + name);
    }
    void SetGameShareDeleget(IGameShare* listener) override {
        calls.push_back(listener ? "SetGameShareDeleget set" : "SetGameShareDeleget null");
    }
};

// The lobby screen as the windows reach it.
class RecordingLobby : public IQuamLobbyActCallBack {
public:
    bool running = true;
    bool guidance = false;
    Calls calls;

    bool IsLobbyRunning() override { return running; }
    bool IsPlayerGuidanceRunning() override { return guidance; }
    void JudgePopLayer(int from) override { calls.push_back("JudgePopLayer " + std::to_string(from)); }
    void ShowBullListNewFlag(bool show) override { calls.push_back(std::string("ShowBullListNewFlag ") + (show ? "1" : "0")); }
    void CallBackBtnActivity() override { calls.push_back("CallBackBtnActivity"); }
    void CallBackBtnCreateRoom() override { calls.push_back("CallBackBtnCreateRoom"); }
    void CallBackBtnJoinRoom() override { calls.push_back("CallBackBtnJoinRoom"); }
    void CallBackBtnSpread() override { calls.push_back("CallBackBtnSpread"); }
    void CallBackBtnNewPlayerAct() override { calls.push_back("CallBackBtnNewPlayerAct"); }
    void CallBackGetMonthVip() override { calls.push_back("CallBackGetMonthVip"); }
    void CallBackTokenInvalidBoxClue(bool back) override {
        calls.push_back(std::string("CallBackTokenInvalidBoxClue ") + (back ? "1" : "0"));
    }
    void CallBackJudgeActNewFlag() override { calls.push_back("CallBackJudgeActNewFlag"); }
};

inline void resetSocialState() {
    Ex_ActDynamicConfManage::DestroySharedActDynManage();
    WxShareConf::ClearConf();
    QuamBullListLayer::m_pBullListInfo.reset();
    QuamBullListLayer::m_bLoadBullListInfo = false;
    QuamPopActLayer::m_pPopActInfo.reset();
    RollBullLayer::shareDelete();
    RollBullLayer::m_vcNoticeCache.clear();
    YULKMJ_BirdAct::Destory();
}

class SocialTest : public lobbytest::LobbyTest {
protected:
    void SetUp() override {
        LobbyTest::SetUp();
        std::memset(&QuamLogicLayer::m_LobbyInfo, 0, sizeof QuamLogicLayer::m_LobbyInfo);
        fu->setSearchPaths({"./", assetsDir()});
        OsApiCommon::shareOsApiCommon(&device);
        IQuamLobbyActCallBack::Register(&lobby);
        spinetest::ResetFrameworkState();
        resetSocialState();
        BasePT::g_iWindowWidth = 1280;
        BasePT::g_iWindowHeight = 720;
        engine::GLView::instance().setFrameSize(1280, 720);
        engine::GLView::instance().setDesignResolutionSize(1280, 720, engine::ResolutionPolicy::ShowAll);
        scene = engine::createNode<ZorvGameScene>();
        engine::Director::instance().runWithScene(scene);
        engine::stepFrames(1);
    }
    void TearDown() override {
        resetSocialState();
        engine::resetEngine();
        spinetest::ResetFrameworkState();
        IQuamLobbyActCallBack::Register(nullptr);
        EXPECT_TRUE(ZorvTouchElement::m_vcAllTouch.empty()) << "every window is gone";
        LobbyTest::TearDown();
    }

    std::string writablePath(const std::string& name) const { return fu->getWritablePath() + name; }
    // `text` with every "{KEY}" of `values` replaced by its value, then every "{NOW}",
    // "{NOW+N}" and "{NOW-N}" by the local time of the test's clock moved by N seconds.
    static std::string FillIn(std::string text, const std::vector<std::pair<std::string, std::string>>& values = {}) {
        for (const auto& value : values) {
            for (std::size_t at; (at = text.find(value.first)) != std::string::npos;) text.replace(at, value.first.size(), value.second);
        }
        const long long now = engine::clock().timeOfDay().seconds;
        for (std::size_t at; (at = text.find("{NOW")) != std::string::npos;) {
            const std::size_t end = text.find('}', at);
            const long long offset = end > at + 4 ? std::atoll(text.substr(at + 4, end - at - 4).c_str()) : 0;
            text.replace(at, end - at + 1, lobbytest::LocalTimeText(now + offset));
        }
        return text;
    }
    // The fixture `name` of tests/lobby_social/fixtures, filled in, as `name` in the writable
    // folder.
    void PutFixture(const std::string& name, const std::vector<std::pair<std::string, std::string>>& values = {}) {
        PutWritable(name, FillIn(readFile(fixtureDir() + "/" + name), values));
    }
    // Writes a file of the writable folder (the downloaded files live there).
    void PutWritable(const std::string& name, const std::string& text) { writeFile(writablePath(name), text); }
    // A plain picture file of the writable folder.
    void PutPicture(const std::string& name, int width, int height, engine::Color4B colour = {200, 60, 60, 255}) {
        std::vector<unsigned char> rgba(static_cast<std::size_t>(width) * height * 4);
        for (std::size_t i = 0; i < rgba.size(); i += 4) {
            rgba[i] = colour.r;
            rgba[i + 1] = colour.g;
            rgba[i + 2] = colour.b;
            rgba[i + 3] = colour.a;
        }
        engine::RefPtr<engine::Image> image = engine::adoptRef(new engine::Image());
        ASSERT_TRUE(image->initWithRawRGBA(rgba.data(), width, height));
        ASSERT_TRUE(image->saveToFile(writablePath(name)));
    }
    // Lobby texts by line number.
    static void SetLobbyText(int line, const std::string& text) {
        if (QuamLobbyText::g_szLobbyText.size() <= static_cast<std::size_t>(line)) QuamLobbyText::g_szLobbyText.resize(line + 1);
        QuamLobbyText::g_szLobbyText[static_cast<std::size_t>(line)] = text;
    }
    // The world position of a node's origin (a button's centre), in design points.
    static engine::Point WorldOf(const engine::Node* node) {
        return node->getParent() ? node->getParent()->convertToWorldSpace(node->getPosition()) : node->getPosition();
    }
    // A real tap on the button through the touch dispatcher, then a few frames for its
    // callback and the deferred removals.
    void Tap(const engine::Node* node, int frames = 2) {
        ASSERT_NE(node, nullptr);
        engine::tapAtDesignPoint(WorldOf(node));
        engine::stepFrames(frames);
    }
    void TapAt(const engine::Point& point, int frames = 2) {
        engine::tapAtDesignPoint(point);
        engine::stepFrames(frames);
    }
    // The first visible ZorvButton below `node` whose normal picture shows the sprite frame
    // `frame`.
    static ZorvButton* FindButton(engine::Node* node, const std::string& frame) {
        engine::SpriteFrame* wanted = engine::SpriteFrameCache::getInstance()->spriteFrameByName(frame);
        if (!node || !wanted) return nullptr;
        for (engine::Node* child : node->getChildren()) {
            ZorvButton* button = dynamic_cast<ZorvButton*>(child);
            if (button && button->isVisible() && button->m_pMenuItem) {
                auto* normal = dynamic_cast<engine::Sprite*>(button->m_pMenuItem->getNormalImage());
                if (normal && normal->isFrameDisplayed(wanted)) return button;
            }
            if (ZorvButton* found = FindButton(child, frame)) return found;
        }
        return nullptr;
    }
    // Draws the running scene into a frame; saved as NAME.png in GC_SCREENSHOT_DIR when set.
    void Screenshot(const char* name, engine::Renderer* renderer) {
        engine::Director::instance().setRenderer(renderer);
        renderer->beginFrame(engine::Director::instance().activeView());
        scene->visit();
        renderer->endFrame();
        engine::Director::instance().setRenderer(nullptr);
        if (const char* dir = std::getenv("GC_SCREENSHOT_DIR")) {
            EXPECT_TRUE(renderer->saveFrame(std::string(dir) + "/" + name + ".png"));
        }
    }

    RecordingDevice device;
    RecordingLobby lobby;
    engine::Scene* scene = nullptr;
};

}  // namespace socialtest
