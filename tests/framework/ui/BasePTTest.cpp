/*
 * Checks that BasePT::GetPositionInfo fills the static layout values from the [game position info]
 * section of a file. The values are process-wide and StoreTest does not reset them, so the fixture
 * here presets markers before each test. The last test loads the shipped layouts one after another
 * and checks ranges instead of exact numbers.
 */
#include "framework/ui/BasePT.h"

#include "engine/ContentScale.h"
#include "framework/store/StoreTestEnv.h"

#include <gtest/gtest.h>

namespace {

using namespace storetest;

class BasePTTest : public StoreTest {
protected:
    // The marker is -1 and not 0, because a missing number is read as 0: this way a zeroed value
    // can be told from one that was not written.
    void SetUp() override {
        StoreTest::SetUp();
        BasePT::g_iWindowWidth = BasePT::g_iWindowHeight = -1;
        BasePT::g_fContentScaleFactor = -1;
        BasePT::g_ptMsgBoxLeftBtn = BasePT::g_ptMsgBoxXBtn = engine::Point(-1, -1);
        BasePT::g_sizeMsgBoxStrSize = engine::Size(-1, -1);
    }
};

TEST_F(BasePTTest, ReadsTheLayoutSectionWithSizesDividedByTheScaleFactor) {
    engine::setContentScaleFactor(2.0f);
    BasePT::GetPositionInfo("pt_fixture.conf");
    EXPECT_EQ(BasePT::g_iWindowWidth, 640);  // not the other section's value
    EXPECT_EQ(BasePT::g_iWindowHeight, 1136);
    EXPECT_FLOAT_EQ(BasePT::g_fContentScaleFactor, 1.5f);
    EXPECT_EQ(BasePT::g_ptMsgBoxLeftBtn, engine::Point(150, 70));
    EXPECT_EQ(BasePT::g_ptMsgBoxRightBtn, engine::Point(430, 70));
    EXPECT_EQ(BasePT::g_ptMsgBoxCenterBtn, engine::Point(290, 70));
    EXPECT_EQ(BasePT::g_ptMsgBoxLabelPos, engine::Point(290, 210));
    EXPECT_EQ(BasePT::g_sizeMsgBoxStrSize, engine::Size(200, 100));  // points are not divided
    EXPECT_EQ(BasePT::g_ptMsgBoxXBtn, engine::Point(555, -25));
    EXPECT_TRUE(m_vcConfFileInfoDef.empty()) << "the layout file is dropped from the cache";
}

// Only the height is in the file. The width and the scale factor become 0, while points and sizes
// keep the -1 markers.
TEST_F(BasePTTest, MissingKeysZeroTheNumbersAndKeepTheRest) {
    writeFile(dir / "partial.conf", "[game position info]\ng_iWindowHeight = 720\n");
    BasePT::GetPositionInfo((dir / "partial.conf").c_str());
    EXPECT_EQ(BasePT::g_iWindowWidth, 0);
    EXPECT_EQ(BasePT::g_iWindowHeight, 720);
    EXPECT_EQ(BasePT::g_fContentScaleFactor, 0.0f);
    EXPECT_EQ(BasePT::g_ptMsgBoxLeftBtn, engine::Point(-1, -1));
    EXPECT_EQ(BasePT::g_sizeMsgBoxStrSize, engine::Size(-1, -1));
}

// Each file overwrites the values of the one before, so the checks sit inside the loop and name
// the file.
TEST_F(BasePTTest, ShippedLayoutsGiveAWholePortraitWindowAndABoxInsideIt) {
    fu->setResourceRoot(std::string(GC_SOURCE_DIR) + "/assets");
    for (const char* file : {"pt_base.conf", "pt_base_ip5.conf", "pt_base_ipad.conf"}) {
        BasePT::GetPositionInfo(file);
        EXPECT_GT(BasePT::g_iWindowWidth, 0) << file;
        EXPECT_GT(BasePT::g_iWindowHeight, BasePT::g_iWindowWidth) << file << ": portrait in the file";
        EXPECT_GT(BasePT::g_fContentScaleFactor, 0.0f) << file;
        for (const engine::Point& p : {BasePT::g_ptMsgBoxLeftBtn, BasePT::g_ptMsgBoxRightBtn,
                                       BasePT::g_ptMsgBoxCenterBtn, BasePT::g_ptMsgBoxLabelPos, BasePT::g_ptMsgBoxXBtn}) {
            // Points are tested against a box of 580 by 350 with its origin at 0,0, so a negative
            // coordinate fails.
            EXPECT_TRUE(engine::Rect(0, 0, 580, 350).containsPoint(p)) << file << " " << p.x << "," << p.y;
        }
        EXPECT_GT(BasePT::g_sizeMsgBoxStrSize.height, 0.0f) << file;
    }
}

}  // namespace
