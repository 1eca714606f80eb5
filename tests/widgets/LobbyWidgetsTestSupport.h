#pragma once
// Shared set-up of the lobby widget tests (lists, text box, labels, buttons): the spine environment with a running hooked scene,
// the pictures of tests/widgets/fixtures on the search path (make_fixtures.py writes them),
// a screen that owns the widgets and records what they report, and touches in design points
// through the engine's touch dispatcher.
#include "engine/GLView.h"
#include "engine/Input.h"
#include "engine/SpriteFrameCache.h"
#include "engine/testing/FrameStepper.h"
#include "framework/scene/SpineTestEnv.h"
#include "framework/ui/ZorvGameLayer.h"
#include "framework/ui/ZorvTouchElement.h"
#include "widgets/LobbyTextInput.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace lobbywidgetstest {

using spinetest::AddNew;
using spinetest::LogCapture;

// A screen that owns widgets: takes touches and records the callbacks it gets, as short lines.
class Screen : public ZorvGameLayer, public ZorvTouchElement {
public:
    Screen() { setTouchEnabled(true); }
    bool CallBackTextInputChar(engine::Ref*, const char* text, int iLen) override {
        lines.push_back("char:" + std::string(text, static_cast<std::size_t>(iLen)));
        return refuseChars;
    }
    bool CallBackTextDeleteChar(engine::Ref*, const char* text, int iLen) override {
        lines.push_back("delete:" + std::string(text, static_cast<std::size_t>(iLen)));
        return false;
    }
    void CallBackMulLineTextInput(engine::Ref*, int lineCount, float) override {
        lines.push_back("lines:" + std::to_string(lineCount));
    }
    void CallBackTextInputNewStr(engine::Ref*, const char* text) override { lines.push_back("text:" + std::string(text)); }
    bool has(const std::string& line) const {
        for (const std::string& l : lines)
            if (l == line) return true;
        return false;
    }
    std::vector<std::string> lines;
    bool refuseChars = false;
};

// A screen that also hears the keyboard.
class KeyboardScreen : public Screen, public ILobbyTextInput {
public:
    void CallBackKeyboardWillShow(LobbyTextInput*) override { lines.push_back("show"); }
    void CallBackKeyboardWillHide(LobbyTextInput*) override { lines.push_back("hide"); }
    void CallBackKeyboardEnter(LobbyTextInput*) override { lines.push_back("enter"); }
};

inline engine::Vec2 Frame(const engine::Vec2& design) { return engine::GLView::instance().designToFrame(design); }
inline void Down(const engine::Vec2& p, int id = 0) { engine::injectTouchBegan(id, Frame(p).x, Frame(p).y); }
inline void MoveTo(const engine::Vec2& p, int id = 0) { engine::injectTouchMoved(id, Frame(p).x, Frame(p).y); }
inline void Up(const engine::Vec2& p, int id = 0) { engine::injectTouchEnded(id, Frame(p).x, Frame(p).y); }
// Down at `from`, one move to each point of `path`, up at the last point.
inline void Drag(const engine::Vec2& from, const std::vector<engine::Vec2>& path, int id = 0) {
    Down(from, id);
    for (const engine::Vec2& p : path) MoveTo(p, id);
    Up(path.empty() ? from : path.back(), id);
}

inline std::string fixtureDir() { return std::string(GC_SOURCE_DIR) + "/tests/widgets/fixtures/"; }

class LobbyWidgetsTest : public spinetest::SpineTest {
protected:
    void SetUp() override {
        SpineTest::SetUp();
        fu->setSearchPaths({"./", fixtureDir()});
        scene = RunHookedScene();
        screen = AddNew(scene, new Screen());
    }
    void TearDown() override {
        SpineTest::TearDown();
        EXPECT_TRUE(LobbyTextInput::m_vcTextInput.empty()) << "every text box left the stage";
        EXPECT_EQ(LobbyTextInput::m_pKeyboardOwner, nullptr);
        LobbyTextInput::m_vcTextInput.clear();
        LobbyTextInput::m_pKeyboardOwner = nullptr;
        LobbyTextInput::m_bKeyBoardShow = false;
    }
    void LoadSheet() {
        ASSERT_TRUE(engine::SpriteFrameCache::getInstance()->addSpriteFramesWithFile("lobby-widgets.plist"));
    }

    engine::Scene* scene = nullptr;
    Screen* screen = nullptr;
};

}  // namespace lobbywidgetstest
