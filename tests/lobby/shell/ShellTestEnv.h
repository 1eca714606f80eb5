#pragma once
// Test environment of the lobby shell: the application scene started with launch data "1" on
// the stepped clock, the shipped assets as resource root with a writable "server.conf" that
// points the lobby at the scripted web interface on 127.0.0.1 (every type answered by
// ScriptLobbyShell), the device-service stand-in, and the lobby's process-wide state reset
// around each test. Screens are driven by touches at the places of their buttons.
#include "app/AppWindowFactory.h"
#include "app/GameScene.h"
#include "engine/AudioEngine.h"
#include "engine/DumpTree.h"
#include "engine/GLView.h"
#include "engine/Input.h"
#include "engine/Renderer.h"
#include "engine/UserDefault.h"
#include "framework/scene/SpineTestEnv.h"
#include "framework/ui/GameMsgBox.h"
#include "framework/ui/SoundManage.h"
#include "framework/ui/ZorvButton.h"
#include "lobby/LobbyTestEnv.h"
#include "lobby/screens/GameLobbyLayer.h"
#include "lobby/screens/GameLobbyLogoLayer.h"
#include "lobby/screens/MJLB_Text.h"
#include "lobby/screens/QuamLoginLayer.h"
#include "lobby/screens/QuamLobbyMainLayer.h"
#include "lobby/screens/QuamUserInfoLayer.h"
#include "lobby/screens/QuamTopBtnLayer.h"
#include "lobby/screens/QuamBottomBtnLayer.h"
#include "framework/scene/RoomListLayer.h"
#include "support/LobbyShellScript.h"
#include "support/FindNode.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstring>
#include <cstdlib>
#include <functional>
#include <string>
#include <thread>
#include <vector>

namespace shelltest {

using lobbytest::kBodySign;
using lobbytest::kHeadSign;
using storetest::LogCapture;
using storetest::readFile;
using storetest::writeFile;

using testsupport::Find;

// The visible ZorvButton under `root` whose normal picture shows `frame`, or null.
inline ZorvButton* FindButton(engine::Node* root, const std::string& frame) {
    if (!root) return nullptr;
    if (auto* button = dynamic_cast<ZorvButton*>(root)) {
        engine::Node* normal = nullptr;
        button->GetBtnSpritePointer(&normal, nullptr, nullptr);
        if (normal && normal->describe().find("frame=\"" + frame + "\"") != std::string::npos) return button;
    }
    for (engine::Node* child : root->getChildren()) {
        if (ZorvButton* hit = FindButton(child, frame)) return hit;
    }
    return nullptr;
}

// Whether `text` is shown by a label under `root` (the dump lists it).
inline bool Shows(engine::Node* root, const std::string& text) {
    return root && engine::dumpTree(root).find("text=\"" + text + "\"") != std::string::npos;
}

class ShellTest : public spinetest::SpineTest {
protected:
    void SetUp() override {
        SpineTest::SetUp();
        engine::GLView::instance().setFrameSize(1136, 640);
        ResetLobbyState();
        ScriptLobbyShell(web);
        web.SetDefault(40961, LobbyRoomInfoAnswer(21, web.Port()));
        WriteServerConf(web.Url("interface"));
        SoundManage* sound = SoundManage::shareSoundManage();
        sound->m_vcSoundFile.clear();
        sound->m_vcMusic.clear();
        sound->m_bMusicOpen = sound->m_bSoundOpen = true;
    }
    void TearDown() override {
        engine::resetEngine();
        QuamLoginLayer::DestroyInstance();
        ResetLobbyState();
        IUpperWindowFactory::Register(&AppWindowFactory::Instance());
        SpineTest::TearDown();
    }
    static void ResetLobbyState() {
        lobbytest::resetLobbyData();
        std::memset(&QuamLogicLayer::m_LobbyInfo, 0, sizeof QuamLogicLayer::m_LobbyInfo);
        std::memset(&QuamLogicLayer::m_GPSInfo, 0, sizeof QuamLogicLayer::m_GPSInfo);
        QuamLogicLayer::FreeAppVersionInfo();
        GameLobbyLayer::m_bFirstEnterLobby = true;
        GameLobbyLayer::m_bServerConfFailShown = false;
        MJLB_Text::Reset();
    }
    // "server.conf" in the writable folder (it shadows the shipped one): every address on
    // the scripted web interface.
    void WriteServerConf(const std::string& url) {
        std::string text = "[release]\nhttp_url = " + url + "\n";
        for (const char* key : {"res_update_url", "http_suggest_url", "http_kefu_url", "spread_url", "invite_url",
                                "http_vac_url", "http_agreement"}) {
            text += std::string(key) + " = " + web.Url(key) + "\n";
        }
        writeFile(writable() + "server.conf", text);
    }

    // The application scene with launch data "1" and the device stand-in, until the lobby
    // view is on the stage.
    GameScene* StartLobby() {
        scene = engine::createNode<GameScene>();
        OsApiCommon::shareOsApiCommon(service ? service : &device);
        if (factory) IUpperWindowFactory::Register(factory);
        engine::Director::instance().runWithScene(scene);
        (service ? service : &device)->m_strUserData = "1";
        StepUntil([] { return GameLobbyLayer::shareGameLobbyLayer() != nullptr; }, 1.0f);
        return scene;
    }
    static GameLobbyLayer* Lobby() { return GameLobbyLayer::shareGameLobbyLayer(); }
    static GameLobbyLogoLayer* Logo() { return Find<GameLobbyLogoLayer>(Lobby()); }
    static QuamLoginLayer* Login() {
        QuamLoginLayer* login = QuamLoginLayer::sharedQuamLoginLayer();
        return login->isRunning() ? login : nullptr;
    }
    static GameMsgBox* ShownBox() {
        GameMsgBox* box = GameMsgBox::shareMessageBox();
        return box->isRunning() ? box : nullptr;
    }
    static std::string BoxText() {
        GameMsgBox* box = ShownBox();
        return box ? box->m_strMsg : std::string();
    }

    // Frames of 1/60 s until `done` holds or `seconds` of game time have passed; frames wait a
    // real millisecond each, so answers of the web client's worker arrive meanwhile.
    bool StepUntil(const std::function<bool()>& done, float seconds) {
        const int frames = static_cast<int>(seconds * 60 + 0.5f);
        for (int i = 0; i < frames; ++i) {
            if (done()) return true;
            engine::stepFrames(1);
            std::this_thread::sleep_for(std::chrono::microseconds(300));
        }
        return done();
    }
    static void Step(float seconds) { engine::stepSeconds(seconds); }
    // Runs the first loading through the 15 s guard to the screen that follows it.
    bool LoadToEnd() {
        return StepUntil([] { return Lobby() && !Logo() && Lobby()->isRunning(); }, 20.0f);
    }
    // The first loading to the login screen.
    bool LoadToLogin() { return LoadToEnd() && StepUntil([] { return Login() != nullptr; }, 1.0f); }

    // Taps the centre of `node` (a button: its position) and lets the touch end one frame later.
    static void Tap(engine::Node* node) {
        ASSERT_NE(node, nullptr);
        engine::Vec2 at = node->getParent()->convertToWorldSpace(node->getPosition());
        engine::tapAtDesignPoint(at);
        engine::stepFrames(1);
    }
    static void TapButton(engine::Node* root, const std::string& frame) {
        ZorvButton* button = FindButton(root, frame);
        ASSERT_NE(button, nullptr) << frame;
        Tap(button);
    }
    // Taps the shown box's first button (its only one, or confirm).
    static void ConfirmBox() {
        GameMsgBox* box = ShownBox();
        ASSERT_NE(box, nullptr);
        ZorvButton* confirm = Find<ZorvButton>(box);
        ASSERT_NE(confirm, nullptr);
        Tap(confirm);
        engine::stepSeconds(0.2f);
    }
    // Ticks the agreement box of the login screen.
    void TickAgreement() {
        ASSERT_NE(Login(), nullptr);
        TapButton(Login(), "quam_loading_kuang.png");
        ASSERT_TRUE(Login()->IsAgreementTicked());
    }
    // The whole road of a first launch to the main lobby: loading, the login screen, the tick,
    // the login button, the authorisation's code.
    bool LoginToLobby() {
        StartLobby();
        if (!LoadToLogin()) return false;
        TapButton(Login(), "quam_loading_kuang.png");
        TapButton(Login(), "quam_login_btn.png");
        if (!StepUntil([&] { return !device.vcAuthRequests.empty(); }, 0.5f)) return false;
        device.AnswerAuth(0, "code");
        return StepUntil(InLobby, 3.0f);
    }
    // The main lobby shows (its main layer is on the stage).
    static bool InLobby() { return Lobby() && Lobby()->m_pMainLayer && Lobby()->m_pMainLayer->isRunning(); }

    // Music files the engine's audio was asked to loop or play ("file, loop=1").
    static std::vector<std::string> Music() {
        std::vector<std::string> out;
        const std::string call = "playBackgroundMusic(";
        for (const std::string& line : engine::AudioEngine::getInstance()->journal()) {
            if (line.compare(0, call.size(), call) == 0) out.push_back(line.substr(call.size(), line.find(')') - call.size()));
        }
        return out;
    }

    // Draws the next frame and saves it as NAME.png in GC_SCREENSHOT_DIR when that is set;
    // returns the number of distinct colours on a coarse grid (a black frame has one).
    static int Screenshot(const char* name) {
        engine::Renderer renderer;
        engine::Director::instance().setRenderer(&renderer);
        engine::stepFrames(1);
        engine::Director::instance().setRenderer(nullptr);
        std::vector<uint32_t> seen;
        for (int y = 0; y < renderer.getFrameHeight(); y += 8) {
            for (int x = 0; x < renderer.getFrameWidth(); x += 8) {
                engine::Color4B c = renderer.framePixelAt(x, y);
                uint32_t v = static_cast<uint32_t>(c.r) << 16 | static_cast<uint32_t>(c.g) << 8 | c.b;
                if (std::find(seen.begin(), seen.end(), v) == seen.end()) seen.push_back(v);
            }
        }
        if (const char* dir = std::getenv("GC_SCREENSHOT_DIR")) renderer.saveFrame(std::string(dir) + "/" + name + ".png");
        return static_cast<int>(seen.size());
    }

    LobbyWebServer web{kBodySign, kHeadSign};
    LobbyDeviceStandIn device;
    OsApiCommon* service = nullptr;  // registered instead of the stand-in when set (the Android bridge)
    IUpperWindowFactory* factory = nullptr;  // registered instead of the application's when set
    GameScene* scene = nullptr;
};

}  // namespace shelltest
