// The host renderer's native, called from Java as the host does: the first initialisation
// starts the application on a GL view of the reported size; a later one (the GL context was
// created anew) reloads the textures, tells the application it is back and restores the
// director's drawing defaults.
#include "app/GameScene.h"

#include "JvmAppTest.h"
#include "engine/Director.h"
#include "engine/GLView.h"
#include "engine/NotificationCenter.h"
#include "engine/Texture2D.h"
#include "engine/TextureCache.h"
#include "engine/media/MediaTestSupport.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using namespace platformtest;

const char kRenderer[] = "com/vendrasol/common/HostRenderer";

// Counts the notifications it observes.
class Observer : public engine::Ref {
public:
    void OnNotice(engine::Ref*) { ++count; }
    int count = 0;
};

class HostRendererTest : public JvmAppTest {
protected:
    bool NativeInit(int width, int height) {
        return jvmtest::callStaticVoid(env, kRenderer, "nativeInit", "(II)V", static_cast<jint>(width),
                                       static_cast<jint>(height));
    }
};

TEST_F(HostRendererTest, FirstInitialisationRunsTheApplicationOnAViewOfTheReportedSize) {
    engine::Director& director = engine::Director::instance();
    ASSERT_EQ(director.getOpenGLView(), nullptr);
    ASSERT_TRUE(NativeInit(1136, 640));
    EXPECT_EQ(director.getOpenGLView(), &engine::GLView::instance());
    EXPECT_EQ(engine::GLView::instance().getFrameSize(), engine::Size(1136, 640));
    EXPECT_DOUBLE_EQ(director.getAnimationInterval(), 1.0 / 60);
    EXPECT_EQ(fu->getSearchPaths().size(), 7u);
    engine::stepFrames(1);
    auto* scene = dynamic_cast<GameScene*>(director.getRunningScene());
    ASSERT_NE(scene, nullptr) << "the application runs its scene";
    EXPECT_EQ(GameSceneBase::m_pGameScene, scene);
}

TEST_F(HostRendererTest, RecreatedContextReloadsTexturesPostsTheForegroundAndRestoresTheDefaults) {
    ASSERT_TRUE(NativeInit(1136, 640));
    engine::stepFrames(1);
    engine::Director& director = engine::Director::instance();
    engine::Scene* scene = director.getRunningScene();
    ASSERT_NE(scene, nullptr);

    // A texture whose file changed while the context was gone comes back from the file.
    const std::string file = writable() + "recreated.png";
    writeFile(file, mediatest::readFile(mediatest::fixturePath("rgba_3x2.png")));
    engine::Texture2D* texture = engine::TextureCache::getInstance()->addImage(file);
    ASSERT_NE(texture, nullptr);
    ASSERT_EQ(texture->getPixelsWide(), 3);
    writeFile(file, mediatest::readFile(mediatest::fixturePath("sheet.png")));
    Observer observer;
    engine::NotificationCenter::instance().addObserver(
        &observer, engine::notificationSelector(&Observer::OnNotice), "event_come_to_foreground", nullptr);
    director.setAlphaBlending(false);
    director.setDepthTest(true);
    director.setProjection(engine::Projection::TwoD);

    ASSERT_TRUE(NativeInit(640, 1136));
    EXPECT_EQ(texture->getPixelsWide(), 16) << "reloaded";
    EXPECT_EQ(observer.count, 1);
    EXPECT_TRUE(director.isAlphaBlending());
    EXPECT_FALSE(director.isDepthTest());
    EXPECT_EQ(director.getProjection(), engine::Projection::TwoD) << "the projection in use stays";
    EXPECT_EQ(engine::GLView::instance().getFrameSize(), engine::Size(1136, 640)) << "the frame is the first one";
    engine::stepFrames(1);
    EXPECT_EQ(director.getRunningScene(), scene) << "the application is not started again";
    engine::NotificationCenter::instance().removeAllObservers(&observer);
}

}  // namespace
