#pragma once
// Test environment of the mahjong tile widgets without a table view: the scene environment
// of the framework's tests (scratch writable folder, shipped assets, stepped clock), a running
// scene, the shipped tile and claim-bar sheets in the frame cache, the shipped layout values
// and the tile rows of a view model. Also helpers that write a tile layout fixture and read a
// widget's sprites back.
#include "engine/Director.h"
#include "engine/SpriteFrameCache.h"
#include "engine/testing/FrameStepper.h"
#include "framework/scene/SpineTestEnv.h"
#include "framework/store/ConfFile.h"
#include "mahjong/hand/MJSpriteInterface.h"
#include "mahjong/hand/MJ_SpriteCardManage.h"
#include "mahjong/hand/MahjongTilesBase.h"
#include "mahjong/view/MJ_GameView.h"
#include "mahjong/view/PT.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace mjhand_test {

using namespace fourmj_Zuqhimvelo;

class MJHandTest : public spinetest::SpineTest {
protected:
    void SetUp() override {
        SpineTest::SetUp();
        ASSERT_TRUE(engine::SpriteFrameCache::getInstance()->addSpriteFramesWithFile("mj_mahjong_tile_new.plist"));
        ASSERT_TRUE(engine::SpriteFrameCache::getInstance()->addSpriteFramesWithFile("yulkmj_actbtn.plist"));
        PT::GetPositionInfo(PT::LayoutFileOf(0));
        MJ_SpriteCardManage::m_iBaoCardNum = -1;
        MJ_GameView::m_bNeedShowAnGang = false;
        scene = RunHookedScene();
        Load(0);
    }
    void TearDown() override {
        MJSpriteInterface::ClearConf();
        MJ_SpriteCardManage::m_iBaoCardNum = -1;
        MJ_GameView::m_bNeedShowAnGang = false;
        ClearConfInfo(nullptr);
        SpineTest::TearDown();
    }
    // The rows of a view model (0 3D, 1 2D), built afresh.
    void Load(int model) {
        MJSpriteInterface::ClearConf();
        MJSpriteInterface::LoadConf(model);
        ASSERT_TRUE(MJSpriteInterface::IsLoadConf());
    }
    // Writes a tile layout fixture into the writable folder; returns its path.
    std::string Fixture(const std::string& name, const std::string& text) {
        const std::string path = writable() + name;
        spinetest::writeFile(path, text);
        ClearConfInfo(path.c_str());
        return path;
    }
    // A widget on the stage (the scene holds it).
    template <class T>
    T* Stage(T* widget, int zOrder = 0) {
        return spinetest::AddNew(scene, widget, zOrder);
    }

    engine::Scene* scene = nullptr;
};

// The frame a sprite shows ("" for none).
inline std::string FrameOf(const engine::Node* node) {
    if (!node) return "";
    const std::string text = node->describe();
    const std::string key = "frame=\"";
    std::size_t at = text.find(key);
    if (at == std::string::npos) return "";
    at += key.size();
    return text.substr(at, text.find('"', at) - at);
}

// The tile indices of a holder's loose tiles, in list order.
inline std::vector<int> Tiles(const MJ_SpriteCardManage& holder) {
    std::vector<int> tiles;
    holder.GetCards(tiles);
    return tiles;
}

// Whether two rectangles share more than a hair of area (touching edges do not count).
inline bool Overlap(const engine::Rect& a, const engine::Rect& b) {
    const float eps = 0.5f;
    return std::min(a.getMaxX(), b.getMaxX()) - std::max(a.getMinX(), b.getMinX()) > eps &&
           std::min(a.getMaxY(), b.getMaxY()) - std::max(a.getMinY(), b.getMinY()) > eps;
}

}  // namespace mjhand_test
