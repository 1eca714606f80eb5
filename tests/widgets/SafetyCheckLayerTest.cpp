// The shared safety check on a stage of its own, driven by the stepped clock: the status
// lines in order and the close after the all-clear line without findings; the rows' spacing
// by the number of groups, the checks' order and the moment the warnings show.
#include "WidgetsTestEnv.h"

#include "engine/ClippingNode.h"
#include "engine/Sprite.h"
#include "framework/ui/ZorvLableText.h"
#include "widgets/SafetyCheckLayer.h"

#include <algorithm>

namespace {

using widgetstest::WidgetsTest;

const SafetyCheckLook kLook = {"kletddz_jiance.plist", "kletddz_jc_bg.png", "kletddz_jc_ld.png", "kletddz_jc_q.png",
                               "kletddz_jc_x.png",     "kletddz_jc_mask.jpg", "Arial", engine::Color3B(221, 166, 113)};

// A table that finds `groups` warning groups of two pictures in its IP check and records the
// order of the calls with their times.
class FakeTable : public ISafetyCheckCallback {
public:
    int CheckUserDisSmall() override {
        calls.push_back("distance");
        return 0;
    }
    int CheckUserIPSame() override {
        calls.push_back("ip");
        for (int g = 0; g < groups; ++g) {
            engine::Node* nodes[2] = {engine::Sprite::create(), engine::Sprite::create()};
            for (engine::Node* node : nodes) node->setScale(0.5f);
            check->addWarningInfo(nodes, 2, ("group " + std::to_string(g)).c_str());
        }
        return groups > 0;
    }
    void CallBackCheckOver() override { calls.push_back("over@" + std::to_string(frame)); }
    void CallBackCheckShowPlayerInfo() override { calls.push_back("shown@" + std::to_string(frame)); }

    SafetyCheckLayer* check = nullptr;
    int groups = 0;
    int frame = 0;
    std::vector<std::string> calls;
};

class SafetyCheckLayerTest : public WidgetsTest {
protected:
    void Start(int groups) {
        table.groups = groups;
        check = engine::adoptRef(new SafetyCheckLayer(kLook, &table));
        table.check = check;
        for (int i = 0; i < SafetyCheckLayer::kStatusCount; ++i) check->m_strStatus[i] = "line " + std::to_string(i + 1);
        scene->addChild(check);
        check->open();
    }
    // Frames until the check is over (at most 10 s), noting the first frame each status line
    // shows.
    void RunToEnd() {
        while (table.frame < 600) {
            Step();
            for (int i = 0; i < SafetyCheckLayer::kStatusCount; ++i) {
                if (check->m_pStatus[i] && check->m_pStatus[i]->isVisible() && firstShown[i] == 0) {
                    firstShown[i] = table.frame;
                }
            }
            if (!table.calls.empty() && table.calls.back().rfind("over@", 0) == 0) return;
        }
    }
    // One frame; the fake table notes the frame's number.
    void Step() {
        ++table.frame;
        engine::stepFrames(1);
    }
    void TearDown() override {
        if (check) check->removeFromParentAndCleanup(true);
        check = nullptr;
        WidgetsTest::TearDown();
    }

    FakeTable table;
    engine::RefPtr<SafetyCheckLayer> check;
    int firstShown[SafetyCheckLayer::kStatusCount] = {};
};

TEST_F(SafetyCheckLayerTest, WithoutFindingsTheFourLinesPassInOrderAndTheCheckClosesAfterTheLast) {
    Start(0);
    RunToEnd();
    // Open 0.5 s; each line comes in for 0.3 s and its stage waits 1 s; the close takes 0.5 s.
    EXPECT_EQ(firstShown[0], 30);
    EXPECT_EQ(firstShown[1], 30 + 18 + 60);
    EXPECT_EQ(firstShown[2], 30 + 2 * 78);
    EXPECT_EQ(firstShown[3], 30 + 3 * 78);
    EXPECT_EQ(table.calls, (std::vector<std::string>{"ip", "distance", "over@" + std::to_string(30 + 4 * 78 + 30)}));
    EXPECT_FALSE(check->m_pWarningNode->isVisible());
}

struct SpacingCase {
    const char* name;
    int groups;
    std::vector<float> rows;  // the rows' y, top first
};

class RowSpacingTest : public SafetyCheckLayerTest, public ::testing::WithParamInterface<SpacingCase> {};

TEST_P(RowSpacingTest, RowsStand52ApartUpToTwoGroupsAnd44FromThree) {
    const SpacingCase& c = GetParam();
    Start(c.groups);
    std::vector<float> rows;
    std::vector<engine::Node*> pictures;
    while (table.frame < 600 && rows.empty()) {
        Step();
        for (engine::Node* child : check->m_pWarningNode->getChildren()) {
            if (dynamic_cast<engine::ClippingNode*>(child)) {
                rows.push_back(child->getPositionY());
            } else {
                pictures.push_back(child);
            }
        }
    }
    EXPECT_EQ(rows, c.rows);
    ASSERT_EQ(pictures.size(), 2u * c.groups);
    EXPECT_TRUE(check->m_vcWarning.empty()) << "the rows hold the pictures now";
    RunToEnd();
    ASSERT_EQ(table.calls.size(), 4u);
    EXPECT_EQ(table.calls[0], "ip") << "the IP check runs first";
    EXPECT_EQ(table.calls[1], "distance");
    // The warnings start 4.4 s in; the last row ends 0.3 + 0.2 (groups - 1) + 0.1 + 0.25 + 0.3 s
    // later, the players' details open 0.1 s after it and the check closes 1.5 + 0.5 s later.
    const int shown = 264 + (18 + 12 * (c.groups - 1) + 6 + 15 + 18) + 6;
    EXPECT_EQ(table.calls[2], "shown@" + std::to_string(shown));
    EXPECT_EQ(table.calls[3], "over@" + std::to_string(shown + 90 + 30));
    EXPECT_EQ(check->m_pWarningNode->getChildrenCount(), 0u) << "the rows went with the close";
}

INSTANTIATE_TEST_SUITE_P(Groups, RowSpacingTest,
                         ::testing::Values(SpacingCase{"One", 1, {0}}, SpacingCase{"Two", 2, {26, -26}},
                                           SpacingCase{"Three", 3, {44, 0, -44}}),
                         [](const ::testing::TestParamInfo<SpacingCase>& info) { return std::string(info.param.name); });

}  // namespace
