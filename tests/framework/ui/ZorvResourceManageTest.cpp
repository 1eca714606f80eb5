/*
 * Tests the use counts that decide how long sprite sheets and textures stay loaded. Adding a name
 * counts a user, and removing the last user puts the name on an unused list that is worked off at
 * the end of the frame. A name taken back before then stays loaded, and a texture still referenced
 * elsewhere remains on the list for another try. ZorvGameLayer sits on top of this and gives its
 * own uses back when it leaves the stage.
 */
#include "framework/ui/ZorvResourceManage.h"

#include "engine/SpriteFrameCache.h"
#include "engine/Texture2D.h"
#include "engine/TextureCache.h"
#include "engine/Values.h"
#include "framework/scene/SpineTestEnv.h"
#include "framework/ui/ZorvGameLayer.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using namespace spinetest;

// The engine's sprite-sheet fixture: sheet.plist with its texture sheet.png.
const char* const kSheet = "sheet.plist";
const char* const kSheetTexture = "sheet.png";

class ZorvResourceManageTest : public SpineTest {
protected:
    void SetUp() override {
        SpineTest::SetUp();
        fu->setResourceRoot(std::string(GC_SOURCE_DIR) + "/tests/fixtures/engine");
        scene = RunHookedScene();
    }
    ZorvResourceManage* counts() { return ZorvResourceManage::sharedResourceManage(); }
    engine::SpriteFrameCache* frames() { return engine::SpriteFrameCache::getInstance(); }
    // Null means that the texture is not in the cache; looking it up does not load it.
    engine::Texture2D* texture() { return engine::TextureCache::getInstance()->textureForKey(kSheetTexture); }
    // The user count of a name in a list (0 when absent).
    static unsigned Users(engine::Array* names, const char* name) {
        // The count is kept in the reference count of the name string itself. The list holds one
        // reference and every user one more, so three references mean two users.
        for (engine::Ref* r : *names)
            if (static_cast<engine::String*>(r)->compare(name) == 0) return r->getReferenceCount() - 1;
        return 0;
    }

    ZorvGameScene* scene = nullptr;
};

TEST_F(ZorvResourceManageTest, SheetIsReleasedAtTheEndOfTheFrameOfItsLastUser) {
    counts()->AddPlist(kSheet);
    counts()->AddPlist(kSheet);
    ASSERT_TRUE(frames()->isSpriteFramesFileLoaded(kSheet));
    engine::Texture2D* loaded = texture();
    ASSERT_NE(loaded, nullptr);
    counts()->RemovePlist(kSheet);
    engine::stepFrames(1);
    EXPECT_EQ(Users(counts()->m_pPlistNames, kSheet), 1u);
    EXPECT_TRUE(frames()->isSpriteFramesFileLoaded(kSheet));

    counts()->RemovePlist(kSheet);
    // The name is waiting, but the sheet is still loaded because the frame has not ended.
    EXPECT_EQ(counts()->m_pUnusedNames->count(), 1u);
    counts()->AddPlist(kSheet);  // taken back within the frame: not loaded again
    // The same pointer as before shows that the texture was kept, not loaded a second time.
    EXPECT_EQ(texture(), loaded);
    engine::stepFrames(1);
    EXPECT_TRUE(frames()->isSpriteFramesFileLoaded(kSheet));
    EXPECT_EQ(texture(), loaded);

    counts()->RemovePlist(kSheet);
    engine::stepFrames(1);
    EXPECT_FALSE(frames()->isSpriteFramesFileLoaded(kSheet));
    EXPECT_EQ(texture(), nullptr) << "the sheet a.plist goes with the texture a.png";
    EXPECT_EQ(counts()->m_pUnusedNames->count(), 0u);
}

TEST_F(ZorvResourceManageTest, TextureHeldElsewhereIsKeptAndTriedAgainAfterEachFrame) {
    engine::Texture2D* held = engine::TextureCache::getInstance()->addImage(kSheetTexture);
    ASSERT_NE(held, nullptr);
    // Together with the cache this makes two references, the number the warning prints. NoLoad
    // calls just count the name, so the test loads the texture itself.
    held->retain();
    counts()->AddTextureNoLoad(kSheetTexture);
    counts()->RemoveTextureNoLoad(kSheetTexture);
    LogCapture log;
    // Two frames mean two attempts, and the name must survive both. After the release the cache is
    // the sole holder, and the next frame removes the texture.
    engine::stepFrames(2);
    EXPECT_EQ(counts()->m_pUnusedNames->count(), 1u);
    EXPECT_TRUE(log.contains("ZORV_WaringError:::::ZorvResourceManage::RemoveAllUnusedTexture sheet.png retainCount 2"));
    held->release();
    engine::stepFrames(1);
    EXPECT_EQ(counts()->m_pUnusedNames->count(), 0u);
    EXPECT_EQ(texture(), nullptr);
}

TEST_F(ZorvResourceManageTest, NamesNeverAddedOrOfFullLengthAreHandled) {
    // Removing a name without users must do nothing: no entry may appear on the unused list.
    counts()->RemovePlist("never.plist");
    counts()->RemoveTextureNoLoad("never.png");
    const std::string longest(255, 'n');
    counts()->AddTextureNoLoad(longest.c_str());
    counts()->RemoveTextureNoLoad(longest.c_str());
    engine::stepFrames(1);
    EXPECT_EQ(counts()->m_pTextureNames->count(), 0u);
    EXPECT_EQ(counts()->m_pUnusedNames->count(), 0u);
}

TEST_F(ZorvResourceManageTest, LayerLeavingTheStageReleasesEachOfItsUsesOnce) {
    ZorvGameLayer* layer = AddNew(scene, new ZorvGameLayer());
    layer->AddPlist(kSheet);
    layer->AddPlist(kSheet);
    layer->RemovePlist(kSheet);
    layer->AddTextureNoLoad("a.png");
    // Two adds and one remove leave one use, both in the layer's own list and in the shared count.
    // Leaving the stage must give back exactly that one.
    EXPECT_EQ(layer->m_pPlistArray->count(), 1u);
    EXPECT_EQ(Users(counts()->m_pPlistNames, kSheet), 1u);
    layer->removeFromParent();
    EXPECT_EQ(Users(counts()->m_pPlistNames, kSheet), 0u);
    EXPECT_EQ(Users(counts()->m_pTextureNames, "a.png"), 0u);
    // Leaving lowers the counts at once, but the sheet itself goes when the frame ends.
    engine::stepFrames(1);
    EXPECT_FALSE(frames()->isSpriteFramesFileLoaded(kSheet));
}

}  // namespace
