#pragma once
// Shared set-up of the button, label and message-box tests: the spine environment with a
// running hooked scene, the shipped message-box sheet loaded, the fixture pictures of this
// folder on the search path, the base layout values of the shipped layout, and a touch-taking
// screen that records the callbacks it receives.
#include "engine/Director.h"
#include "engine/GLView.h"
#include "engine/Input.h"
#include "engine/LabelTTF.h"
#include "engine/Sprite.h"
#include "engine/SpriteFrameCache.h"
#include "engine/TouchDispatcher.h"
#include "framework/scene/SpineTestEnv.h"
#include "framework/ui/BasePT.h"
#include "framework/ui/MessageBoxLook.h"
#include "framework/ui/ZorvButton.h"
#include "framework/ui/ZorvGameLayer.h"
#include "framework/ui/ZorvTouchElement.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace buttonstest {

using spinetest::AddNew;
using spinetest::LogCapture;

// A screen behind the dialogs: takes touches, and records the callbacks a box hands it.
class Screen : public ZorvGameLayer, public ZorvTouchElement {
public:
    struct Call {
        std::string name;
        engine::Ref* sender;
        unsigned frame;
    };
    Screen() {
        setTouchEnabled(true);
        setKeypadEnabled(true);
    }
    void OnOk(engine::Ref* sender) { calls.push_back({"ok", sender, engine::Director::instance().getTotalFrames()}); }
    void OnCancel(engine::Ref* sender) {
        calls.push_back({"cancel", sender, engine::Director::instance().getTotalFrames()});
    }
    std::vector<std::string> names() const {
        std::vector<std::string> out;
        for (const Call& c : calls) out.push_back(c.name);
        return out;
    }
    std::vector<Call> calls;
};

// Every descendant of `root` of kind T, depth first in child order.
template <class T>
void CollectAll(engine::Node* root, std::vector<T*>* out) {
    for (engine::Node* child : root->getChildren()) {
        if (T* found = dynamic_cast<T*>(child)) out->push_back(found);
        CollectAll(child, out);
    }
}
template <class T>
std::vector<T*> FindAll(engine::Node* root) {
    std::vector<T*> out;
    CollectAll(root, &out);
    return out;
}

// The frame a node shows, as its dump line names it ("" for none).
inline std::string FrameOf(const engine::Node* node) {
    const std::string d = node ? node->describe() : std::string();
    const std::string key = "frame=\"";
    if (d.compare(0, key.size(), key) != 0) return {};
    return d.substr(key.size(), d.size() - key.size() - 1);
}

// The world point of a node's position (its anchor point).
inline engine::Vec2 WorldOf(const engine::Node* node) {
    return node->getParent() ? node->getParent()->convertToWorldSpace(node->getPosition()) : node->getPosition();
}

inline void Touch(engine::TouchPhase phase, const engine::Vec2& design, int id = 0) {
    const engine::Vec2 f = engine::GLView::instance().designToFrame(design);
    if (phase == engine::TouchPhase::Began) engine::injectTouchBegan(id, f.x, f.y);
    if (phase == engine::TouchPhase::Ended) engine::injectTouchEnded(id, f.x, f.y);
}

inline void Tap(const engine::Node* node) { engine::tapAtDesignPoint(WorldOf(node)); }

// A look class's statics as a fresh process has them (never initialised).
template <class Box>
void ForgetLook() {
    using Look = MessageBoxLook<Box>;
    Look::m_cImgPlistName[0] = '\0';
    Look::m_cImgBG[0][0] = Look::m_cImgBG[1][0] = '\0';
    Look::m_cColor = engine::Color3B(105, 54, 33);
    Look::m_fWordSize = 28.0f;
}

class ButtonsTest : public spinetest::SpineTest {
protected:
    void SetUp() override {
        SpineTest::SetUp();
        fu->setSearchPaths({"./", std::string(GC_SOURCE_DIR) + "/tests/framework/buttons/fixtures/"});
        scene = RunHookedScene();
        BasePT::GetPositionInfo("pt_base.conf");
        BasePT::g_iWindowWidth = 1280;  // the lobby's landscape window
        BasePT::g_iWindowHeight = 720;
        screen = AddNew(scene, new Screen());
    }
    void LoadSheet() { ASSERT_TRUE(engine::SpriteFrameCache::getInstance()->addSpriteFramesWithFile("msg-box.plist")); }

    engine::Scene* scene = nullptr;
    Screen* screen = nullptr;
};

}  // namespace buttonstest
