#pragma once
// Test environment of the application scene and the base layer: the store environment (a
// scratch writable folder, every store state reset) with the shipped assets as resource
// root, virtual time (a stepped engine clock; framework naps move it), and after each test
// a full engine reset plus the framework's process-wide state: the deferred-removal queue,
// the resource counts, the caches, the table settings, the device and DNS tables.
#include "engine/AudioEngine.h"
#include "engine/Director.h"
#include "engine/MessageBox.h"
#include "engine/SpriteFrameCache.h"
#include "engine/TextureCache.h"
#include "engine/testing/FrameStepper.h"
#include "framework/net/ZorvHttpClient.h"
#include "framework/platform/OsApiDesktop.h"
#include "framework/scene/GameSceneBase.h"
#include "framework/scene/GameViewBase.h"
#include "framework/scene/ZorvInterface.h"
#include "framework/store/StoreTestEnv.h"
#include "framework/ui/BasePT.h"
#include "framework/ui/ZorvRemoveChildManage.h"
#include "framework/ui/ZorvResourceManage.h"
#include "framework/ui/ZorvTouchElement.h"
#include "support/SteppedTime.h"

#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <string>

namespace spinetest {

using storetest::LogCapture;
using storetest::readFile;
using storetest::writeFile;

inline std::string assetsDir() { return std::string(GC_SOURCE_DIR) + "/assets"; }

// Drops every name of a resource-count list, with all its counted users.
inline void DropCountedNames(engine::Array* names) {
    for (engine::Ref* r : *names) {
        while (r->getReferenceCount() > 1) r->release();
    }
    names->removeAllObjects();
}

inline void ResetFrameworkState() {
    ZorvRemoveChildManage::sharedRemoveChildManage()->RemoveAllChild();
    engine::AutoreleasePool::instance().clear();
    ZorvResourceManage* resources = ZorvResourceManage::sharedResourceManage();
    DropCountedNames(resources->m_pPlistNames);
    DropCountedNames(resources->m_pTextureNames);
    DropCountedNames(resources->m_pUnusedNames);
    engine::SpriteFrameCache::destroyInstance();
    engine::TextureCache::destroyInstance();
    engine::AudioEngine::destroyInstance();
    engine::clearMessageBoxes();
    std::memset(&GameViewBase::m_GlobalInfo, 0, sizeof GameViewBase::m_GlobalInfo);
    GameSceneBase::m_iGameOrientation = 0;
    GameSceneBase::m_bIfChangOrientationShowLobby = false;
    ZorvHttpClient::m_mapDns.clear();
    OsApiDesktop::shareOsApiDesktop()->m_strUserData.clear();
    ZorvInterface::m_pInterface = nullptr;
    BasePT::g_iWindowWidth = BasePT::g_iWindowHeight = 0;
    BasePT::g_fContentScaleFactor = 0;
}

class SpineTest : public storetest::StoreTest {
protected:
    void SetUp() override {
        StoreTest::SetUp();
        fu->setResourceRoot(assetsDir());
        time = std::make_unique<SteppedTime>();
        ResetFrameworkState();
    }
    void TearDown() override {
        engine::resetEngine();
        ResetFrameworkState();
        EXPECT_TRUE(ZorvTouchElement::m_vcAllTouch.empty()) << "every touch element is gone";
        time.reset();
        StoreTest::TearDown();
    }

    // A running scene with the application's engine hooks installed, entered (one frame).
    ZorvGameScene* RunHookedScene() {
        ZorvGameScene* scene = engine::createNode<ZorvGameScene>();
        engine::Director::instance().runWithScene(scene);
        engine::stepFrames(1);
        return scene;
    }

    std::unique_ptr<SteppedTime> time;
};

// Adds a node made with new to `parent` and drops the creation reference.
template <class T>
T* AddNew(engine::Node* parent, T* node, int zOrder = 0) {
    parent->addChild(node, zOrder);
    node->release();
    return node;
}

}  // namespace spinetest
