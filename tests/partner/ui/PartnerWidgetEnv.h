#pragma once
// Test environment of the partner table's widgets on their own: the scene environment of the
// framework's tests (scratch writable folder, shipped assets, stepped clock), the table tests'
// application scene (the frame's deferred removals run), the partner layout read and laid
// across as the table view does, the game texts and the table's sprite sheets. Widgets are
// added to the scene; time is stepped; touches go through the engine's touch dispatcher.
#include "engine/Director.h"
#include "engine/DumpTree.h"
#include "engine/GLView.h"
#include "engine/SpriteFrameCache.h"
#include "engine/testing/FrameStepper.h"
#include "framework/ui/BasePT.h"
#include "partner/PartnerTaps.h"
#include "partner/table/PartnerTableEnv.h"
#include "partner/ui/PT.h"
#include "partner/ui/YULKTS_GameText.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <utility>

namespace partnerwidget_test {

using namespace ns_yulkts_Zuqhimvelo;

class PartnerWidgetTest : public spinetest::SpineTest {
protected:
    void SetUp() override {
        SpineTest::SetUp();
        GameViewBase::m_iLockMainMsgCount = 0;
        GameViewBase::m_iLockMainMsgTime = 0;
        YULKTS_GameText::Clear();
        YULKTS_GameText::ReadGameText();
        BasePT::GetPositionInfo("yulkts_pt_base_ip5.conf");
        PT::GetPositionInfo("yulkts_pt_game_ip5.conf");
        std::swap(BasePT::g_iWindowWidth, BasePT::g_iWindowHeight);
        engine::Director::instance().activeView().setDesignResolutionSize(
            static_cast<float>(BasePT::g_iWindowWidth), static_cast<float>(BasePT::g_iWindowHeight),
            engine::ResolutionPolicy::ExactFit);
        scene = engine::createNode<partnertable_test::PartnerTestScene>();
        engine::Director::instance().runWithScene(scene);
        engine::stepFrames(1);
        for (const char* sheet : {"yulkts_bottom_res.plist", "kletddz_result_res.plist", "CardLayer1.plist"}) {
            engine::SpriteFrameCache::getInstance()->addSpriteFramesWithFile(sheet);
        }
    }
    void TearDown() override {
        GameViewBase::m_iLockMainMsgCount = 0;
        SpineTest::TearDown();
    }

    // Adds a widget made with new to the scene (which takes it over).
    template <class T>
    T* Add(T* widget, int zOrder = 0) {
        scene->addChild(widget, zOrder);
        widget->release();
        return widget;
    }
    // The frames a subtree shows, in dump order.
    static std::string Frames(const engine::Node* node) {
        std::string out;
        const std::string dump = engine::dumpTree(node);
        for (std::size_t at = dump.find("frame=\""); at != std::string::npos; at = dump.find("frame=\"", at + 1)) {
            const std::size_t end = dump.find('"', at + 7);
            out += dump.substr(at + 7, end - at - 7) + ",";
        }
        return out;
    }
    static bool Shows(const engine::Node* node, const std::string& frame) {
        return Frames(node).find(frame + ",") != std::string::npos;
    }

    engine::Scene* scene = nullptr;
};

}  // namespace partnerwidget_test
