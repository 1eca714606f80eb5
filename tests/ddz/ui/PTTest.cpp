// The table layout reader: each kind of key, arrays filled in part, missing keys and the
// shipped layout files.
#include "ddz/ui/PT.h"

#include "engine/ContentScale.h"
#include "framework/store/ConfFile.h"
#include "framework/store/StoreTestEnv.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using namespace ns_ddz_Zuqhimvelo;
using engine::Point;
using engine::Size;

// Marks an entry the reader has not touched; the values expected from the fixture differ from it.
const Point kUnset(-1, -1);
const Size kUnsetSize(-1, -1);

class PTTest : public storetest::StoreTest {
protected:
    void SetUp() override {
        StoreTest::SetUp();
        fu->setResourceRoot(std::string(GC_SOURCE_DIR) + "/tests/ddz/ui/fixtures");
        // The members are static and outlive a test, so each test starts by marking them again.
        // Without this a value read by an earlier test could pass for one read now.
        PT::g_ptBgTable = PT::g_ptBgChair = PT::g_iRoomDisplayBasePoint = kUnset;
        for (Point& p : PT::g_ptSRPlayerHead) p = kUnset;
        for (Point& p : PT::g_ptShowAlert) p = kUnset;
        // The prefixes do not tell the type: g_ptCmpResultNowAmountNum is a size, and further down
        // g_ptSRShowCardHGap is an integer and g_ptDDZSmallGameScale a float.
        PT::g_sizeSingleCard = PT::g_ptCmpResultNowAmountNum = PT::g_sizeClockNum = kUnsetSize;
        PT::g_iSelfHandCardGap = PT::g_ptSRShowCardHGap = PT::g_iBaseCardGap = -1;
        for (int& i : PT::g_iCSMGAllToLDis) i = -1;
        for (int& i : PT::g_iCSMGCardDis) i = -1;
        for (float& f : PT::g_fSRPlayerHeadScale) f = -1;
        for (float& f : PT::g_fBombEffectRotate) f = -1;
        PT::g_ptDDZSmallGameScale = PT::g_fSelfHandScale = -1;
    }
};

TEST_F(PTTest, ReadsEveryKindSizesDividedByTheScaleFactor) {
    // Set before the read, because the members hold sizes already divided: with a factor of 2, a
    // width of 70 comes from 140 and a height of 20.5 from 41.
    engine::setContentScaleFactor(2.0f);
    PT::GetPositionInfo("ddz_pt_fixture.conf");
    EXPECT_EQ(PT::g_ptBgTable, Point(10, -20));
    EXPECT_EQ(PT::g_iRoomDisplayBasePoint, Point(5, 6));  // a point, whatever its name
    EXPECT_EQ(PT::g_sizeSingleCard, Size(70, 95));
    EXPECT_EQ(PT::g_ptCmpResultNowAmountNum, Size(15, 20.5f));
    EXPECT_EQ(PT::g_iSelfHandCardGap, 55);  // not the other section's value
    EXPECT_EQ(PT::g_ptSRShowCardHGap, 33);
    EXPECT_FLOAT_EQ(PT::g_ptDDZSmallGameScale, 1.25f);
    EXPECT_TRUE(m_vcConfFileInfoDef.empty()) << "the layout file is dropped from the cache";
}

TEST_F(PTTest, ArraysFillTheirFirstEntriesAndIgnoreExtraItems) {
    PT::GetPositionInfo("ddz_pt_fixture.conf");
    EXPECT_EQ(PT::g_ptSRPlayerHead[0], Point(10, 20));
    EXPECT_EQ(PT::g_ptSRPlayerHead[1], Point(30, 40));
    // The key lists two points, so entries 2 and 3 still hold the mark; the reader does not clear
    // the rest of an array.
    EXPECT_EQ(PT::g_ptSRPlayerHead[2], kUnset);
    EXPECT_EQ(PT::g_ptSRPlayerHead[3], kUnset);
    // An array key without the "[]" ending; its fifth item has no entry.
    EXPECT_EQ(PT::g_ptShowAlert[3], Point(7, 8));
    EXPECT_EQ(PT::g_iCSMGAllToLDis[2], 3);
    EXPECT_EQ(PT::g_iCSMGAllToLDis[3], -1);
    EXPECT_FLOAT_EQ(PT::g_fSRPlayerHeadScale[1], 1.5f);
    EXPECT_FLOAT_EQ(PT::g_fSRPlayerHeadScale[2], -1.0f);
}

TEST_F(PTTest, MissingPointsAndSizesKeepTheirValuesMissingNumbersStartAtZero) {
    PT::GetPositionInfo("ddz_pt_fixture.conf");
    EXPECT_EQ(PT::g_ptBgChair, kUnset);
    EXPECT_EQ(PT::g_sizeClockNum, kUnsetSize);
    // A missing number is written as 0, and a missing array of numbers acts like a list with the
    // one item 0: entry 0 becomes 0 while entry 1 keeps its -1.
    EXPECT_EQ(PT::g_iBaseCardGap, 0);
    EXPECT_EQ(PT::g_iCSMGCardDis[0], 0);
    EXPECT_EQ(PT::g_iCSMGCardDis[1], -1);
    EXPECT_EQ(PT::g_fSelfHandScale, 0.0f);
    EXPECT_EQ(PT::g_fBombEffectRotate[0], 0.0f);
    EXPECT_EQ(PT::g_fBombEffectRotate[1], -1.0f);

    // This second read starts from the values of the first: the point stays at (10, -20), while
    // the gap falls back to 0.
    PT::GetPositionInfo("no_such_layout.conf");
    EXPECT_EQ(PT::g_ptBgTable, Point(10, -20)) << "a missing file changes no point";
    EXPECT_EQ(PT::g_iSelfHandCardGap, 0);
}

// Every key the reader knows, from the same list.
std::vector<std::string> AllKeys() {
    std::vector<std::string> keys;
// The included list expands to one push_back per key. A single member's key is its own name; an
// array brings its key as a string, since that may end in "[]".
#define PT_ONE(kind, member) keys.push_back(#member);
#define PT_ARR(kind, member, n, key) keys.push_back(key);
#include "ddz/ui/PTKeys.inc"
#undef PT_ONE
#undef PT_ARR
    return keys;
}

TEST_F(PTTest, ShippedLayoutsHoldEveryKeyAndSeatTheTableInsideTheWindow) {
    fu->setResourceRoot(std::string(GC_SOURCE_DIR) + "/assets");
    const std::vector<std::string> keys = AllKeys();
    // Pins the length of the key list; adding or removing a key means changing this number too.
    ASSERT_EQ(keys.size(), 529u);
    const engine::Rect window(0, 0, 1280, 720);
    for (const char* file : {"ddz_pt_game.conf", "ddz_pt_game_ip5.conf", "ddz_pt_game_ipad.conf"}) {
        for (const std::string& key : keys) {
            std::string value;
            // Each key is looked up by itself because the read below would hide a gap: a missing
            // point would keep the value of the layout read before it.
            EXPECT_EQ(LookupConfValue(&value, key.c_str(), file, "game position info"), CONF_OK) << file << " " << key;
        }
        PT::GetPositionInfo(file);
        for (const Point* seats : {PT::g_ptSRPlayerHead, PT::g_ptSRSendCard, PT::g_ptSRHandCard, PT::g_ptClock,
                                   PT::g_ptSRLandOwner, PT::g_ptSROffLine, PT::g_ptSRReady, PT::g_ptSRGameTalkTip,
                                   PT::g_ptSRLanderCard, PT::g_ptPlayerInfoBG}) {
            // The first three entries are the seats' positions: 0 left, 1 the own seat, 2 right. y
            // grows upwards, so the own seat has the smaller y.
            for (int pos = 0; pos < 3; ++pos) {
                EXPECT_TRUE(window.containsPoint(seats[pos])) << file << " position " << pos;
            }
            EXPECT_LT(seats[0].x, seats[2].x) << file << ": position 0 is the left seat";
            EXPECT_LT(seats[1].y, seats[0].y) << file << ": the own seat is at the bottom";
        }
        EXPECT_GT(PT::g_sizeSingleCard.width, 0) << file;
        EXPECT_GT(PT::g_iSelfHandCardGap, 0) << file;
        EXPECT_GT(PT::g_fSendCardScale, 0) << file;
        // Goes over the whole array, so a layout that lists too few scales fails on an entry still
        // at -1.
        for (float scale : PT::g_fSRPlayerHeadScale) EXPECT_GT(scale, 0) << file;
    }
}

}  // namespace
