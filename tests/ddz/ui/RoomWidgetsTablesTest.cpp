// The room widgets' rules as tables: where a volume puts the settings knob and what volume a
// knob place gives (pinned to the track), the leave button's mode by the room's state, and how
// a notice splits into the parts the notice bar shows.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ddz/ui/LobbyTopBull.h"
#include "ddz/ui/SetLayer.h"

namespace {

using namespace ns_ddz_Zuqhimvelo;

struct SliderCase {
    float volume;
    float knobX;  // on a track of 300 centred at 343
};

class SliderMathTest : public ::testing::TestWithParam<SliderCase> {};

TEST_P(SliderMathTest, KnobPlaceAndVolumeAreEachOthersInverseOnTheTrack) {
    const SliderCase& c = GetParam();
    EXPECT_FLOAT_EQ(SetLayer::KnobX(343, 300, c.volume), c.knobX);
    EXPECT_FLOAT_EQ(SetLayer::VolumeAt(343, 300, c.knobX), c.volume);
}

INSTANTIATE_TEST_SUITE_P(Track, SliderMathTest,
                         ::testing::Values(SliderCase{0, 193}, SliderCase{0.4f, 313}, SliderCase{0.5f, 343},
                                           SliderCase{1, 493}));

TEST(SliderPinTest, PlacesBeyondTheTrackPinTheVolume) {
    EXPECT_FLOAT_EQ(SetLayer::VolumeAt(343, 300, 100), 0);
    EXPECT_FLOAT_EQ(SetLayer::VolumeAt(343, 300, 900), 1);
    EXPECT_FLOAT_EQ(SetLayer::KnobX(343, 300, 1.7f), 493);
    EXPECT_FLOAT_EQ(SetLayer::KnobX(343, 300, -0.2f), 193);
    EXPECT_FLOAT_EQ(SetLayer::VolumeAt(343, 0, 343), 0) << "a track of no width";
}

TEST(LeaveModeTest, StartedRoomAsksEvenForTheOwnerBeforeItTheOwnerDissolvesAndOthersLeave) {
    EXPECT_EQ(SetLayer::LeaveModeFor(false, false), SetLayer::LEAVE_QUIT_ROOM);
    EXPECT_EQ(SetLayer::LeaveModeFor(false, true), SetLayer::LEAVE_OWNER_DISSOLVE);
    EXPECT_EQ(SetLayer::LeaveModeFor(true, false), SetLayer::LEAVE_ASK_DISSOLVE);
    EXPECT_EQ(SetLayer::LeaveModeFor(true, true), SetLayer::LEAVE_ASK_DISSOLVE);
}

struct SplitCase {
    const char* name;
    std::string text;
    std::vector<std::string> parts;
};

class NoticeSplitTest : public ::testing::TestWithParam<SplitCase> {};

// Only three parts highlight their middle; a text that splits otherwise shows whole instead of
// blocking the bar.
TEST_P(NoticeSplitTest, OnlyThreePartsAreShownApart) {
    const SplitCase& c = GetParam();
    EXPECT_EQ(LobbyTopBull::SplitNotice(c.text), c.parts);
}

INSTANTIATE_TEST_SUITE_P(
    Parts, NoticeSplitTest,
    ::testing::Values(SplitCase{"One", "plain notice", {"plain notice"}},
                      SplitCase{"Two", "half^&*half", {"half^&*half"}},
                      SplitCase{"Three", "Room ^&*345678^&* is open", {"Room ", "345678", " is open"}},
                      SplitCase{"Four", "a^&*b^&*c^&*d", {"a^&*b^&*c^&*d"}},
                      SplitCase{"ThreeWithEmptyEnds", "^&*red^&*", {"", "red", ""}},
                      SplitCase{"Empty", "", {""}}),
    [](const ::testing::TestParamInfo<SplitCase>& info) { return std::string(info.param.name); });

}  // namespace
