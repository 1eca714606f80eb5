#pragma once
// Shared set-up of the node tests: the engine fixture with the resource root on the engine
// fixture folder (the node fixtures first, then the media ones such as the sprite sheet), and
// every cache torn down afterwards.
#include "engine/AnimationCache.h"
#include "engine/ContentScale.h"
#include "engine/FileUtils.h"
#include "engine/LabelTTF.h"
#include "engine/SpriteFrameCache.h"
#include "engine/TextureCache.h"
#include "engine/EngineFixture.h"
#include "engine/media/MediaTestSupport.h"

namespace nodetest {

// The size of a one-line TTF label of `text`: the engine font's advance by its line height.
inline engine::Size textSize(const std::string& text, float fontSize) {
    return engine::Size(engine::LabelTTF::measureWidth(text, fontSize), engine::LabelTTF::lineHeightFor(fontSize));
}

class NodesFixture : public enginetest::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        engine::FileUtils::destroyInstance();
        engine::FileUtils::getInstance()->setResourceRoot(mediatest::fixturePath(""));
        engine::FileUtils::getInstance()->setSearchPaths({"nodes/", "./"});
    }
    void TearDown() override {
        EngineFixture::TearDown();
        engine::AnimationCache::destroyInstance();
        engine::SpriteFrameCache::destroyInstance();
        engine::TextureCache::destroyInstance();
        engine::FileUtils::destroyInstance();
        engine::setContentScaleFactor(1.0f);
    }
    // Loads the media fixtures' sheet: frames "btn_ok.png" and "btn_no.png" on sheet.png.
    static void loadSheet() { ASSERT_TRUE(engine::SpriteFrameCache::getInstance()->addSpriteFramesWithFile("sheet.plist")); }
};

}  // namespace nodetest
