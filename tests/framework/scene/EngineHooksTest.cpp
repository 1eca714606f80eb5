/*
 * Checks what the engine does with pictures, pointer moves and frames once a scene has installed
 * its hook object. The first test tries the same two picture paths before and after
 * RunHookedScene, so the change in outcome comes from the scene. The last test clears the static
 * object pointer again and expects the engine's plain behaviour back.
 */
#include "framework/scene/ZorvInterface.h"

#include "engine/AppHooks.h"
#include "engine/Input.h"
#include "engine/Texture2D.h"
#include "engine/TextureCache.h"
#include "framework/scene/SpineTestEnv.h"
#include "framework/ui/ZorvButton.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using namespace spinetest;

// The image-scramble mask of version 2000 in the shipped deploy_keys.conf.
const unsigned char kShippedMask2000 = 0x3C;

// A picture file stored in the packaging tools' scrambled form.
std::string Scrambled(std::string png) {
    // Only the first byte of each 1024-byte block is masked, so a picture shorter than that
    // differs in byte 0 alone. The 12-byte header in front holds the version as little-endian D0
    // 07 00 00, which is 0x07D0 = 2000. Its explicit length keeps the zero bytes.
    for (std::size_t i = 0; i < png.size(); i += 1024) png[i] = static_cast<char>(png[i] ^ kShippedMask2000);
    return std::string("vnds\xd0\x07\x00\x00rsvd", 12) + png;
}

class HoverButton : public ZorvButton {
public:
    void CheckMouseMoveImage(const engine::Point& point) override { seen.push_back(point); }
    std::vector<engine::Point> seen;
};

class EngineHooksTest : public SpineTest {};

TEST_F(EngineHooksTest, ImagesLoadThroughTheImageReaderOnceASceneExists) {
    const std::string png = readFile(std::string(GC_SOURCE_DIR) + "/tests/fixtures/engine/rgba_3x2.png");
    ASSERT_FALSE(png.empty());
    const std::string scrambled = dir / "scrambled.png";
    writeFile(scrambled, Scrambled(png));
    engine::TextureCache* cache = engine::TextureCache::getInstance();
    EXPECT_EQ(cache->addImage(scrambled), nullptr) << "the engine alone cannot read the scrambled form";
    EXPECT_EQ(cache->addImage("missing.png"), nullptr);

    RunHookedScene();
    ASSERT_NE(engine::appHooks(), nullptr);
    engine::Texture2D* texture = cache->addImage(scrambled);
    ASSERT_NE(texture, nullptr);
    EXPECT_EQ(texture->getPixelsWide(), 3);
    EXPECT_EQ(texture->getPixelsHigh(), 2);
    engine::Texture2D* placeholder = cache->addImage("missing.png");
    ASSERT_NE(placeholder, nullptr) << "a missing picture draws as the transparent placeholder";
    EXPECT_EQ(placeholder->getPixelsWide(), 1);
}

TEST_F(EngineHooksTest, PointerMovesReachTheButtonsWithTouchOn) {
    ZorvGameScene* scene = RunHookedScene();
    HoverButton* on = AddNew(scene, new HoverButton());
    on->setTouchEnabled(true);
    HoverButton* off = AddNew(scene, new HoverButton());
    // The y axis is turned over on the way to the button: 620 goes in and 100 arrives, which are
    // complements on a height of 720.
    engine::injectPointerMoved(100, 620);
    ASSERT_EQ(on->seen.size(), 1u);
    EXPECT_EQ(on->seen[0], engine::Point(100, 100));
    EXPECT_TRUE(off->seen.empty());
}

TEST_F(EngineHooksTest, WithoutAnInstalledObjectTheEngineKeepsItsOwnBehaviour) {
    RunHookedScene();
    ZorvInterface::m_pInterface = nullptr;
    EXPECT_EQ(engine::TextureCache::getInstance()->addImage("missing.png"), nullptr);
    engine::stepFrames(1);  // the frame hooks do nothing
}

}  // namespace
