// The table view's choice of its layout file by screen shape and system type: the wide
// layout on frames longer than 1.65 times their height, else the tablet layout on an "ipad",
// else the wide one again.
#include "app/GameScene.h"
#include "ddz/ui/PT.h"
#include "ddz/view/SanRenGameView.h"
#include "engine/GLView.h"
#include "framework/platform/OsApiBase.h"
#include "framework/scene/SpineTestEnv.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using namespace ns_ddz_Zuqhimvelo;

// A device service of a chosen system type.
class TypedDevice : public OsApiBase {
public:
    std::string type = "android";
    const char* GetOsTypeName(bool) override { return type.c_str(); }
};

class LayoutChoiceTest : public spinetest::SpineTest {
protected:
    // The hand-card gap of the file the view read: 55 in the wide layout, 52 in the tablet one.
    int GapOfNewView(GameSceneBase* scene) {
        PT::g_iSelfHandCardGap = -1;
        SanRenGameView* view = new SanRenGameView(scene, nullptr, 0);
        view->release();
        return PT::g_iSelfHandCardGap;
    }
    TypedDevice device;
};

TEST_F(LayoutChoiceTest, WideFramesAndNonTabletsReadTheWideLayout) {
    GameScene* scene = GameScene::create();
    OsApiCommon::shareOsApiCommon(&device);
    const int kWide = 55, kTablet = 52;
    struct Case {
        float width, height;
        const char* type;
        int gap;
    };
    const Case cases[] = {{1136, 640, "ipad", kWide},  {640, 1136, "ipad", kWide},  {960, 640, "ipad", kTablet},
                          {2048, 1536, "ipad", kTablet}, {1650, 1000, "ipad", kTablet}, {1651, 1000, "ipad", kWide},
                          {960, 640, "android", kWide}, {1024, 768, "tv", kWide}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.width << "x" << c.height << " " << c.type);
        engine::GLView::instance().setFrameSize(c.width, c.height);
        device.type = c.type;
        EXPECT_EQ(GapOfNewView(scene), c.gap);
    }
    device.type = "ipad";
    engine::GLView::instance().setFrameSize(1136, 640);
    EXPECT_EQ(GapOfNewView(nullptr), kTablet) << "without a scene the frame is not judged";
}

}  // namespace
