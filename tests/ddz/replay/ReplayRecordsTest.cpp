// The replay player's records one by one: the start record's cap by its length, hostile
// records skipped without touching the table, an empty replay, a replay of another game, the
// clock that runs out with nothing to press, and a head-picture answer cut short.
#include "ReplayTestEnv.h"

#include "ddz/cards/SendCard.h"
#include "ddz/replay/SanRenReplayRecord.h"
#include "ddz/ui/GameClock.h"
#include "ddz/ui/SR_GameText.h"
#include "ddz/ui/SanRenTopUI.h"
#include "framework/ui/ZorvLableText.h"

namespace {

using namespace replaytest;

// The reader's verdict on records of every kind, by their bytes.
struct RecordCase {
    const char* name;
    std::string bytes;
    SanRenReplayRead expected;
};

class ReadRecordTest : public ::testing::TestWithParam<RecordCase> {};

TEST_P(ReadRecordTest, RecordsAreReadWithinTheirBytes) {
    const RecordCase& c = GetParam();
    SanRenReplayRecord record;
    EXPECT_EQ(ReadSanRenReplayRecord(c.bytes.data(), static_cast<int>(c.bytes.size()), &record), c.expected);
}

std::vector<int> Cards(int n) {
    std::vector<int> cards;
    for (int i = 0; i < n; ++i) cards.push_back(i);
    return cards;
}

INSTANTIATE_TEST_SUITE_P(
    Records, ReadRecordTest,
    ::testing::Values(
        RecordCase{"StartOfFourBytes", GameStart(8, 5, 1), SR_RECORD_OK},
        RecordCase{"StartOfThreeBytes", GameStart(8, 5, 1).substr(0, 3), SR_RECORD_BAD},
        RecordCase{"StartNamingSeatThree", GameStart(8, 5, 3), SR_RECORD_BAD},
        RecordCase{"DealOneByteShort", Deal(0, std::vector<std::vector<int>>(3, Cards(17)).data()).substr(0, 53),
                   SR_RECORD_BAD},
        RecordCase{"BidOfSeatSeven", Bid(7, 1), SR_RECORD_BAD},
        RecordCase{"BidWithoutPoints", Bid(1, 1).substr(0, 2), SR_RECORD_BAD},
        RecordCase{"LandOwnerWithTwoBaseCards", LandOwner(1, 2, {1, 2}), SR_RECORD_BAD},
        RecordCase{"PassOfThreeBytes", Play(2, {}).substr(0, 3), SR_RECORD_OK},
        RecordCase{"PlayOfTwentyCards", Play(0, Cards(20)), SR_RECORD_OK},
        RecordCase{"PlayCountingTwoHundred", std::string{'4', 1, static_cast<char>(200), 0} + std::string(200, 3),
                   SR_RECORD_BAD},
        RecordCase{"PlayCardsPastItsEnd", Play(1, Cards(5)).substr(0, 8), SR_RECORD_BAD},
        RecordCase{"ResultOfSixteenBytes", std::string(1, '5') + std::string(15, 0), SR_RECORD_BAD},
        RecordCase{"OfflineOfSeatThree", Offline(3, true), SR_RECORD_BAD},
        RecordCase{"UnknownKind", std::string("9abc"), SR_RECORD_UNKNOWN}),
    [](const ::testing::TestParamInfo<RecordCase>& info) { return std::string(info.param.name); });

// The start record's cap: none in a record of 4 or 5 bytes, bytes 4-5 from 6 bytes on.
struct CapCase {
    const char* name;
    std::string record;
    int cap;
};

class StartCapTest : public ReplayTest, public ::testing::WithParamInterface<CapCase> {};

TEST_P(StartCapTest, TheStartShowsTheCapOnlyWhenItsRecordHoldsIt) {
    OneReplay replay = MakeReplay({GetParam().record});
    SanRen_ReplayView* view = Open(&replay);
    engine::stepFrames(1, SanRen_ReplayView::kTick);
    ASSERT_EQ(view->m_iPlayedNum, 1);
    EXPECT_EQ(view->TopBar()->m_iFendDing, GetParam().cap);
    EXPECT_EQ(view->TopBar()->m_iTotalNum, 8);
}

INSTANTIATE_TEST_SUITE_P(Caps, StartCapTest,
                         ::testing::Values(CapCase{"FourBytes", GameStart(8, 5, 1), 0},
                                           CapCase{"FiveBytes", GameStart(8, 5, 1) + std::string(1, '\x40'), 0},
                                           CapCase{"SixBytes", GameStart(8, 5, 1, 0x140), 320}),
                         [](const ::testing::TestParamInfo<CapCase>& info) { return std::string(info.param.name); });

// Hostile records are skipped: the progress counts them, the table does not change.
TEST_F(ReplayTest, HostileRecordsAreSkippedAndTheTableStaysAsItWas) {
    std::vector<std::string> records = HandRecords();
    records.resize(6);  // up to the landlord
    const std::string shortDeal = records[1].substr(0, 30);
    records.push_back(std::string{'4', 1, static_cast<char>(200), 0} + std::string(40, 3));  // n = 200
    records.push_back(Play(7, Four(3)));                                                 // seat 7
    records.push_back(Play(1, Four(3)).substr(0, 6));                                     // cut short
    records.push_back(std::string());                                                     // empty
    records.push_back(shortDeal);
    OneReplay replay = MakeReplay(records);
    // A record said to be shorter than it is holds only what its hex length says.
    replay.m_vcMsgLen.back() = 2;
    SanRen_ReplayView* view = Open(&replay);
    PlayUntil(6);
    const std::vector<int> own = Cards(view->HandAt(1));
    ASSERT_EQ(own.size(), 20u);
    PlayUntil(static_cast<int>(records.size()));
    EXPECT_EQ(Cards(view->HandAt(1)), own);
    EXPECT_EQ(view->SendCardAt(1)->GetCardCount(), 0);
    EXPECT_EQ(view->HandAt(0)->GetCardCount(), 17);
}

// An empty replay plays nothing and divides by nothing.
TEST_F(ReplayTest, AReplayWithoutRecordsEndsAtOnce) {
    OneReplay replay = MakeReplay({});
    SanRen_ReplayView* view = Open(&replay);
    EXPECT_EQ(view->m_fProgressStep, 0.0f);
    engine::stepFrames(3, SanRen_ReplayView::kTick);
    EXPECT_EQ(view->m_iPlayedNum, 0);
    EXPECT_FALSE(view->GetButton(SanRen_ReplayView::BTN_PAUSE)->isVisible());
    EXPECT_TRUE(view->GetButton(SanRen_ReplayView::BTN_REPLAY)->isVisible());
}

// A replay of another game never starts: the player leaves and the room list shows game
// text 191.
TEST_F(ReplayTest, AReplayOfAnotherGameNeverStarts) {
    OneReplay replay = MakeReplay(HandRecords(), 30);
    Open(&replay);
    EXPECT_EQ(BoxText(), SR_GameText::GetText(191));
    EXPECT_EQ(GameMsgBox::shareMessageBox()->getParent(), roomList);
    engine::stepFrames(1, SanRen_ReplayView::kTick);
    EXPECT_EQ(View(), nullptr);
    EXPECT_EQ(BasePT::g_iWindowWidth, 1136) << "the lobby's layout was never left";
}

// The own seat's clock runs out after the last record: there is no own hand, nothing is
// pressed and the clock just goes.
TEST_F(ReplayTest, TheClockRunningOutAtTheOwnSeatPressesNothing) {
    std::vector<std::string> records = HandRecords();
    records.resize(6);  // the own seat becomes the landlord: its clock
    OneReplay replay = MakeReplay(records);
    SanRen_ReplayView* view = Open(&replay);
    PlayUntil(6);
    ASSERT_EQ(view->Clock()->m_iSeat, 1);
    engine::stepSeconds(7);
    EXPECT_EQ(view->Clock()->m_iSeconds, 0);
    EXPECT_FALSE(view->Clock()->isVisible());
    EXPECT_EQ(Cards(view->HandAt(1)).size(), 20u);
    EXPECT_EQ(view->SendCardAt(1)->GetCardCount(), 0);
}

// Game texts that a resource update replaced by texts of other conversions are shown as they
// stand, never used as formats.
TEST_F(ReplayTest, GameTextsOfOtherConversionsAreShownAsTheyStand) {
    SanRen_ReplayView* view = SanRen_ReplayView::ShareReplayView();  // the game texts are read now
    SR_GameText::g_szGameText.resize(200);
    SR_GameText::g_szGameText[192] = "%s of %s";
    SR_GameText::g_szGameText[193] = "%n";
    SR_GameText::g_szGameText[194] = "%d-%d %s";
    OneReplay replay = MakeReplay({GameStart(8, 5, 1)});
    view->autorelease();
    view->InitReplayData(&replay);
    roomList->addChild(view, LobbyReplayData::kPlayerZOrder);
    engine::stepFrames(1, SanRen_ReplayView::kTick);
    EXPECT_EQ(view->ProgressLabel()->getString(), "%s of %s");
    EXPECT_EQ(view->SpeedLabel()->getString(), "%n");
    EXPECT_EQ(view->InfoLabel()->getString(), "%d-%d %s");
    SR_GameText::ReadString();
}

// A head-picture answer cut inside its second entry gives the first address only.
TEST_F(ReplayTest, AHeadPictureAnswerCutShortGivesItsWholeEntriesOnly) {
    std::string answer = replayanswers::HeadUrlsAnswer({{kLeftUser, "http://127.0.0.1:9/left.png"},
                                                        {kOwnUser, "http://127.0.0.1:9/own.png"}});
    answer.resize(8 + 204 + 100);
    web.Answer(replayanswers::kHeadUrls, answer);
    OneReplay replay = MakeReplay({GameStart(8, 5, 1)});
    SanRen_ReplayView* view = Open(&replay);
    engine::stepFrames(1, SanRen_ReplayView::kTick);
    EXPECT_STREQ(view->PlayerAt(0).szHeadUrl, "http://127.0.0.1:9/left.png");
    EXPECT_STREQ(view->PlayerAt(1).szHeadUrl, "");
    EXPECT_EQ(web.Count(replayanswers::kHeadUrls), 1);
}

}  // namespace
