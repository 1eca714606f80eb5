// Rules of the partner table in tables: seats to screen positions, the clock's seconds, the
// own hand's gap, the played rows' lines, distances, the invitation's text, the layout reader
// and the text table; and hostile messages that must change nothing.
#include "PartnerTableEnv.h"

#include <cmath>
#include <limits>

#include "framework/store/ZorvConf.h"
#include "partner/ui/TalkLayer.h"
#include "widgets/YULKQP_AniFace.h"
#include "partner/ui/TalkTip.h"
#include "partner/ui/YULKTS_OtherDetailInfo.h"
#include "framework/store/ConfFile.h"
#include "engine/ContentScale.h"

namespace {

using namespace partnertable_test;

// The own seat lands on position 1 and the others follow round the table: (seat - own + 1) modulo
// 4. For own seat 2, seat 0 gives -1 modulo 4, which is 3, and seat 1 gives 0.
TEST(PartnerSeats, EachSeatSitsAtItsPositionAroundTheOwnSeat) {
    // Rows: the own seat; columns: seats 0..3.
    const int kPositions[4][4] = {{1, 2, 3, 0}, {0, 1, 2, 3}, {3, 0, 1, 2}, {2, 3, 0, 1}};
    for (int own = 0; own < 4; ++own) {
        for (int seat = 0; seat < 4; ++seat) {
            EXPECT_EQ(SRGameView::SeatToPosition(seat, own), kPositions[own][seat]) << own << "," << seat;
        }
    }
    // A number outside 0..3 gives -1 in either argument, so a caller has to test the result before
    // using it as an index. 255 is how a byte of -1 reads when unsigned.
    for (int bad : {-1, 4, 255}) {
        EXPECT_EQ(SRGameView::SeatToPosition(bad, 2), -1);
        EXPECT_EQ(SRGameView::SeatToPosition(1, bad), -1);
    }
}

// Tests the two stages of a clock's length: PlayTurnSeconds() works out what the view asks for,
// and ClockSeconds() decides what is shown.
TEST(PartnerClock, TheViewAsksBySeatAndCardsLeftAndTheRoomCardClockFixesTheLength) {
    struct Case {
        int iCards;
        bool bOffline;
        bool bTimedOut;
        int iSeconds;
    };
    // The cards left choose the length: 25 s from 20 cards, 20 from 10, 15 from 5, and 10 below
    // that; the cases stand on both sides of each limit. An earlier time-out takes off 5 s, so 27
    // cards give 20. Offline gives 3 s and wins over the time-out, as the last case shows.
    for (const Case& c : std::vector<Case>{{27, false, false, 25}, {20, false, false, 25}, {19, false, false, 20},
                                          {10, false, false, 20}, {9, false, false, 15}, {5, false, false, 15},
                                          {4, false, false, 10}, {0, false, false, 10}, {27, true, false, 3},
                                          {27, false, true, 20}, {4, false, true, 5}, {12, true, true, 3}}) {
        EXPECT_EQ(SRGameView::PlayTurnSeconds(c.iCards, c.bOffline, c.bTimedOut), c.iSeconds)
            << c.iCards << " " << c.bOffline << " " << c.bTimedOut;
    }
    struct ClockCase {
        int iGameType;
        int iAsked;
        CLOCK_TYPE eKind;
        int iShown;
    };
    // Game type 1 shows the length of the kind whatever was asked: 15 and 25 both become 15 for a
    // report, and 3 becomes 25 for a play. Game type 0 shows the asked number, so the 3 s of an
    // offline player survive there.
    for (const ClockCase& c : std::vector<ClockCase>{{1, 3, CLOCK_TYPE_SEND_CARD, 25},
                                                    {1, 15, CLOCK_TYPE_REPORT, 15},
                                                    {1, 25, CLOCK_TYPE_REPORT, 15},
                                                    {1, 5, CLOCK_TYPE_POINT, 10},
                                                    {0, 3, CLOCK_TYPE_SEND_CARD, 3},
                                                    {0, 5, CLOCK_TYPE_POINT, 5}}) {
        EXPECT_EQ(GameClock::ClockSeconds(c.iGameType, c.iAsked, c.eKind), c.iShown);
    }
}

TEST(PartnerOwnHand, TheGapSpreadsTheCardsOverTheWindowWithinItsLimits) {
    struct Case {
        int iCount;
        float fRoom;
        float fGap;
    };
    // The gap is (room - 140) / (count - 1), held between 26 and 90, where 140 is the third
    // argument. With 14 cards 1132 / 13 = 87.077; 13 cards would give 94.3 and are held at 90; 33
    // cards in 900 would give 23.75 and are raised to 26. A single card has no gap to divide by
    // and gets 90.
    for (const Case& c : std::vector<Case>{{1, 1272, 90}, {2, 1272, 90}, {13, 1272, 90}, {14, 1272, 87.077f},
                                          {27, 1272, 43.538f}, {33, 1272, 35.375f}, {33, 900, 26}, {27, 1260, 43.077f}}) {
        EXPECT_NEAR(SRSelfHandCard::ComputeCardGap(c.iCount, c.fRoom, 140), c.fGap, 0.01f) << c.iCount;
    }
}

// The row points, the card size, the scale and the gap used below come from the layout read here,
// so it has to be loaded before a row is built.
class PartnerRowsTest : public spinetest::SpineTest {
protected:
    void SetUp() override {
        SpineTest::SetUp();
        PT::GetPositionInfo("yulkts_pt_game_ip5.conf");
        BasePT::g_iWindowWidth = 1280;
        BasePT::g_iWindowHeight = 720;
    }
};

TEST_F(PartnerRowsTest, PlayedRowsFillLinesOfTheirPositionAndRiseForTheSideSeats) {
    struct Case {
        int iPosition;
        int iCards;
        int iLines;
        float fFirstY;  // above the row point
    };
    // A line takes 10 cards at positions 0, 2 and 3, but 33 at position 1, hence 10 against 11 and
    // 33 against 34. At positions 0 and 2 the first line moves up 28 for each further line, so 21
    // cards in 3 lines start 56 higher. At 1 and 3 it stays on the row point and the further lines
    // go below it.
    for (const Case& c : std::vector<Case>{{0, 10, 1, 0}, {0, 11, 2, 28}, {0, 21, 3, 56}, {2, 11, 2, 28},
                                          {3, 11, 2, 0}, {1, 33, 1, 0}, {1, 34, 2, 0}}) {
        SCOPED_TRACE(testing::Message() << c.iPosition << " " << c.iCards);
        SendCard* row = new SendCard(c.iPosition, PT::g_ptSRSendCard[c.iPosition], PT::g_fSendCardScale);
        for (int i = 0; i < c.iCards; ++i) row->AddCard(2, false);
        // The first card lies on the top line and the last one on the bottom line, so their
        // difference in height counts the lines.
        const float top = row->GetCard(0)->fY;
        const float bottom = row->GetCard(c.iCards - 1)->fY;
        EXPECT_FLOAT_EQ(top - PT::g_ptSRSendCard[c.iPosition].y, c.fFirstY);
        EXPECT_FLOAT_EQ(top - bottom, (c.iLines - 1) * SendCard::kLineHeight);
        // fX is the middle of a card, so half the scaled width leads to its edge. Positions 0 and
        // 3 are aligned by the left edge of the first card.
        const float w = PT::g_sizeSingleCard.width * PT::g_fSendCardScale;
        const float left = row->GetCard(0)->fX - w / 2;
        if (c.iPosition == 0 || c.iPosition == 3) {
            EXPECT_FLOAT_EQ(left, PT::g_ptSRSendCard[c.iPosition].x);
        }
        if (c.iPosition == 2) {
            // Position 2 is aligned on the right. With 11 cards its first line ends at index 9;
            // the last card already begins the second line, so taking that one would measure the
            // wrong edge.
            const float right = row->GetCard(std::min(c.iCards, 10) - 1)->fX + w / 2;
            EXPECT_FLOAT_EQ(right, PT::g_ptSRSendCard[2].x);
        }
        row->release();
    }
}

TEST_F(PartnerRowsTest, ThePlayedGapWidensForShortRowsUpToTenPointsMore) {
    struct Case {
        int iPosition;
        int iCards;
        int iGap;
    };
    const int base = PT::g_iSendCardGap;
    // A short row spreads over the width of a full line, with at most 10 added to the gap. At
    // position 1 a full line has 32 gaps, so 30 cards get base * 32 / 29 in whole numbers. At
    // position 0 the 2 and 5 cards reach the cap of base + 10. A single card, a full line and a
    // longer row keep the base.
    for (const Case& c : std::vector<Case>{{0, 1, base}, {0, 2, base + 10}, {0, 10, base}, {0, 5, base + 10},
                                          {0, 11, base}, {1, 33, base}, {1, 30, base * 32 / 29}}) {
        SendCard* row = new SendCard(c.iPosition, PT::g_ptSRSendCard[c.iPosition], PT::g_fSendCardScale);
        for (int i = 0; i < c.iCards; ++i) row->AddCard(3, false);
        EXPECT_EQ(row->m_iGap, c.iGap) << c.iPosition << " " << c.iCards;
        row->release();
    }
}

// Numbers run 15 to a row over rows 0 to 3, so 88 lies past the end, and 43 = 2 * 15 + 13 falls on
// a joker's place. A refused number must not enter the row either: the list checked below holds a
// 57 and nothing else.
TEST_F(PartnerRowsTest, RowsRefuseNumbersNamingNoCardAndRemoveOneCopyAtATime) {
    SendCard* row = new SendCard(0, PT::g_ptSRSendCard[0], 1);
    EXPECT_EQ(row->AddCard(28 + 60, false), nullptr);
    EXPECT_EQ(row->AddCard(43, false), nullptr) << "no joker in row 2";
    EXPECT_EQ(row->AddCard(-1, false), nullptr);
    row->AddCard(57, false);
    row->AddCard(57, false);
    // Equal numbers can lie in a row twice, so a removal by number has to stop at the first match.
    row->RemoveCard(57);
    EXPECT_EQ(row->GetCardNums(), std::vector<int>{57});
    row->release();
    // The hand still counts its 30 cards; the saving is in the drawing, where two sprites stay
    // visible. Adding isVisible() counts them as 0 or 1.
    OtherHandCard* other = new OtherHandCard(0, nullptr);
    for (int i = 0; i < 30; ++i) other->AddCard(0, true);
    int shown = 0;
    for (int i = 0; i < other->GetCardCount(); ++i) shown += other->GetCard(i)->pCardSprite->isVisible();
    EXPECT_EQ(shown, 2) << "a face-down hand draws two backs";
    other->release();
}

// The results 0 and -1 must not be mixed up: 0 is a real distance between two players at the same
// place, -1 says that none is known.
TEST(PartnerDistance, NoLocationOrCoordinatesThatAreNoNumberGiveNoDistance) {
    PlayerNodeDef own, other;
    std::snprintf(own.szLocation, sizeof own.szLocation, "北京");
    std::snprintf(other.szLocation, sizeof other.szLocation, "天津");
    own.fLongitude = 116.4f;
    own.fLatitude = 39.9f;
    other.fLongitude = 116.4f;
    other.fLatitude = 39.9f;
    EXPECT_EQ(SRGameView::DistanceMetres(own, other), 0);
    other.fLatitude = 40.0f;
    // A tenth of a degree of latitude is about 11.12 km on the globe. The tolerance of 10 m takes
    // up the rounding of coordinates held as float.
    EXPECT_NEAR(SRGameView::DistanceMetres(own, other), 11120, 10);
    const float bad[] = {std::numeric_limits<float>::quiet_NaN(), std::numeric_limits<float>::infinity(),
                         -std::numeric_limits<float>::infinity()};
    // Comparisons with NaN are false, so a check that rejects what is too small or too large lets
    // it through; it has to be caught in a way of its own.
    for (float value : bad) {
        PlayerNodeDef spoilt = other;
        spoilt.fLongitude = value;
        EXPECT_EQ(SRGameView::DistanceMetres(own, spoilt), -1) << value;
    }
    // The coordinates stay valid here. An empty location text alone is enough to leave the
    // distance unknown.
    other.szLocation[0] = '\0';
    EXPECT_EQ(SRGameView::DistanceMetres(own, other), -1);
}

// The text table is static and outlives a test, so it is cleared before and after. Otherwise the
// read-once rule could leave one test with the texts of another.
class PartnerTextsTest : public spinetest::SpineTest {
protected:
    void SetUp() override {
        SpineTest::SetUp();
        YULKTS_GameText::Clear();
    }
    void TearDown() override {
        YULKTS_GameText::Clear();
        SpineTest::TearDown();
    }
};

TEST_F(PartnerTextsTest, EveryLineTheTableNamesHasAText) {
    YULKTS_GameText::ReadGameText();
    // These numbers are positions in the text file, so a line inserted or removed there moves the
    // texts behind it. The two checks catch a number that ends up on no text or on a line marked
    // 未使用, which means unused.
    for (int line : {4, 15, 16, 17, 23, 28, 29, 32, 58, 114, 119, 137, 138, 139, 140, 141, 142, 143, 144, 145, 147,
                     148, 149, 150, 152, 153, 154}) {
        const std::string text = YULKTS_GameText::GetText(line);
        EXPECT_FALSE(text.empty()) << line;
        EXPECT_EQ(text.find("未使用"), std::string::npos) << line;
    }
    // A number past the end and a negative one give an empty string and not null, so the result
    // can be used as text without a test.
    EXPECT_STREQ(YULKTS_GameText::GetText(155), "");
    EXPECT_STREQ(YULKTS_GameText::GetText(-1), "");
    const std::size_t size = YULKTS_GameText::g_szGameText.size();
    // A second read must not append the lines again; the unchanged size shows that the table was
    // left alone.
    YULKTS_GameText::ReadGameText();
    EXPECT_EQ(YULKTS_GameText::g_szGameText.size(), size) << "read once per process";
}

TEST_F(PartnerTextsTest, EmptyLinesTakeNoNumberAndAMissingFileLeavesThePlaceholder) {
    // Five lines, two of them empty, the second of these with a carriage return. Empty lines are
    // not counted, so "three" gets number 3 although it is the fifth line, and "two" loses its
    // carriage return. Number 0 is an empty placeholder, which makes the first text number 1.
    spinetest::writeFile(fu->getWritablePath() + "partner_texts.txt", "one\n\ntwo\r\n\r\nthree");
    YULKTS_GameText::ReadString("partner_texts.txt");
    EXPECT_STREQ(YULKTS_GameText::GetText(0), "");
    EXPECT_STREQ(YULKTS_GameText::GetText(2), "two");
    EXPECT_STREQ(YULKTS_GameText::GetText(3), "three");
    YULKTS_GameText::Clear();
    YULKTS_GameText::ReadString("no_such_texts.txt");
    // The one entry left is the placeholder at 0, so a missing file gives empty texts and no
    // failure.
    EXPECT_EQ(YULKTS_GameText::g_szGameText.size(), 1u);
}

TEST(PartnerDetail, DistancesAreShownInMetresBelowAThousandAndInKilometresFrom) {
    YULKTS_GameText::Clear();
    YULKTS_GameText::g_szGameText = {"", ""};
    // 154 entries reach index 153, the highest one that is filled here.
    YULKTS_GameText::g_szGameText.resize(154);
    YULKTS_GameText::g_szGameText[149] = "unknown";
    YULKTS_GameText::g_szGameText[150] = "distance";
    YULKTS_GameText::g_szGameText[152] = "m";
    YULKTS_GameText::g_szGameText[153] = "km";
    // The unit changes exactly at 1000, from whole metres to kilometres with one decimal. The -1
    // of DistanceMetres() becomes the text for unknown and is not printed as a number.
    EXPECT_EQ(YULKTS_OtherDetailInfo::DistanceText(999), "distance:999m");
    EXPECT_EQ(YULKTS_OtherDetailInfo::DistanceText(1000), "distance:1.0km");
    EXPECT_EQ(YULKTS_OtherDetailInfo::DistanceText(-1), "distance:unknown");
    // This test has no fixture to clean up after it, so it removes its made-up texts itself.
    YULKTS_GameText::Clear();
}

class PartnerLayoutTest : public spinetest::SpineTest {
protected:
    // Puts the given keys under the section header and reads them like a real layout. The tests
    // write to the same file name, so the cached configuration is cleared first; otherwise the
    // reader could return the keys of an earlier file.
    void Read(const std::string& text) {
        spinetest::writeFile(fu->getWritablePath() + "partner_layout.conf", "[game position info]\n" + text);
        ClearConfInfo(nullptr);
        PT::GetPositionInfo("partner_layout.conf");
    }
};

TEST_F(PartnerLayoutTest, TheReaderFillsAsManyEntriesAsItemsAndKeepsWhatAFileLacks) {
    // The values set here are markers: what still holds them after the read was not touched by the
    // reader.
    for (engine::Point& p : PT::g_ptGameRank) p = engine::Point(-1, -1);
    PT::g_iSendCardGap = 5;
    PT::g_ptBgTable = engine::Point(7, 7);
    Read("g_ptGameRank[] = ccp(10,20)ccp(30,40)\ng_ptSendCardEndPublic[] = ccp(1,1)ccp(2,2)ccp(3,3)ccp(4,4)\n");
    EXPECT_EQ(PT::g_ptGameRank[0], engine::Point(10, 20));
    EXPECT_EQ(PT::g_ptGameRank[1], engine::Point(30, 40));
    EXPECT_EQ(PT::g_ptGameRank[2], engine::Point(-1, -1));
    EXPECT_EQ(PT::g_ptGameRank[3], engine::Point(-1, -1));
    // The file gives four points for a key with room for three. The surplus one must not be
    // stored, since it would land behind the array.
    EXPECT_EQ(PT::g_ptSendCardEndPublic[2], engine::Point(3, 3)) << "a three-point key takes three items";
    // What a missing key does depends on its kind: an int falls to 0 while a point keeps its
    // earlier value. A layout that leaves out an int therefore does not inherit it from the layout
    // read before.
    EXPECT_EQ(PT::g_iSendCardGap, 0) << "a missing int key stores 0";
    EXPECT_EQ(PT::g_ptBgTable, engine::Point(7, 7)) << "a missing point key stays";
}

TEST_F(PartnerLayoutTest, SizesAreDividedByTheContentScaleAndKeysKeepTheirKinds) {
    // The factor matters during the read, where CCSize(200,100) becomes 100 by 50 and the point
    // (5,6) stays as written. It is global, so it is set back to 1 before the checks can end the
    // test.
    engine::setContentScaleFactor(2);
    Read("g_sizeSingleCard = CCSize(200,100)\ng_ptSRShowCardLineNum = 11\ng_iRoomDisplayBasePoint = ccp(5,6)\n"
         "g_fSRPlayerHeadScale[] = 0.5,0.25,1.5,2\n");
    engine::setContentScaleFactor(1);
    EXPECT_EQ(PT::g_sizeSingleCard, engine::Size(100, 50));
    // The prefix does not tell a key's kind: g_ptSRShowCardLineNum is read as an int and
    // g_iRoomDisplayBasePoint as a point.
    EXPECT_EQ(PT::g_ptSRShowCardLineNum, 11);
    EXPECT_EQ(PT::g_iRoomDisplayBasePoint, engine::Point(5, 6));
    EXPECT_FLOAT_EQ(PT::g_fSRPlayerHeadScale[3], 2);
}

// The wide screen is decided before the platform, so "ipad" with true still gets the ip5 pair.
// Without it the tablet has two files of its own, while the rest combine the plain base file with
// the game file of the wide screen.
TEST(PartnerLayoutFiles, TheWideScreenTheTabletAndTheRestEachGetTheirPair) {
    PTLayoutFiles wide = PT::ChooseLayoutFiles(true, "ipad");
    EXPECT_STREQ(wide.szBaseFile, "yulkts_pt_base_ip5.conf");
    EXPECT_STREQ(wide.szGameFile, "yulkts_pt_game_ip5.conf");
    PTLayoutFiles pad = PT::ChooseLayoutFiles(false, "ipad");
    EXPECT_STREQ(pad.szBaseFile, "yulkts_pt_base_ipad.conf");
    EXPECT_STREQ(pad.szGameFile, "yulkts_pt_game_ipad.conf");
    EXPECT_TRUE(pad.bPad);
    PTLayoutFiles other = PT::ChooseLayoutFiles(false, "android");
    EXPECT_STREQ(other.szBaseFile, "yulkts_pt_base.conf");
    EXPECT_STREQ(other.szGameFile, "yulkts_pt_game_ip5.conf");
}

// Making a hand registers it as the shared one, and releasing it has to withdraw it again. The
// next request then gets a new, empty hand, and a further request gets that same one; the test
// releases it at the end.
TEST_F(PartnerTextsTest, TheSharedOwnHandNeverNamesAFreedHand) {
    SRSelfHandCard* hand = new SRSelfHandCard(nullptr);
    EXPECT_EQ(SRSelfHandCard::SharedSRSelfHandCard(), hand);
    hand->release();
    SRSelfHandCard* shared = SRSelfHandCard::SharedSRSelfHandCard();
    ASSERT_NE(shared, nullptr);
    EXPECT_EQ(shared->GetCardCount(), 0) << "a live hand, made when none exists";
    EXPECT_EQ(SRSelfHandCard::SharedSRSelfHandCard(), shared);
    shared->release();
}

// --- at the table ----------------------------------------------------------------------------

class TableRulesTest : public PartnerTableTest {};

// A device service that keeps the last link share.
class ShareRecorder : public OsApiBase {
public:
    // Copies the texts into strings, because the pointers passed in need not outlive the call. The
    // parameters without a name are not checked by the tests.
    void GameShare(int platform, const char* image, const char* title, const char* text, const char* url,
                   const char*, const char*, const char*, int, const char*) override {
        iPlatform = platform;
        strImage = image;
        strTitle = title;
        strText = text;
        strUrl = url;
    }
    int iPlatform = 0;
    std::string strImage, strTitle, strText, strUrl;
};

// The text sent is the special one inside its time window, else the normal one, else the game's
// own text when both are empty.
struct InviteCase {
    const char* szName;
    const char* szSpecial;  // used inside its time window
    bool bInWindow;
    const char* szNormal;
    const char* szText;
};

class InviteTest : public TableRulesTest, public ::testing::WithParamInterface<InviteCase> {};

TEST_P(InviteTest, TheInvitationFillsOnlyATextOfExactlyTwoNumbers) {
    const InviteCase& c = GetParam();
    ShareRecorder device;
    // device is a local object, so the static pointer to it has to be cleared again before the
    // test ends.
    OsApiCommon::shareOsApiCommon(&device);
    QuamGameConInfo game = {};
    game.iGameID = 30;
    std::snprintf(game.szShareTitle, sizeof game.szShareTitle, "%s", c.szSpecial);
    std::snprintf(game.szShareExtraText, sizeof game.szShareExtraText, "%s", c.szNormal);
    // The window from 10 to 20 lies far in the past, which rules the special text out; the one
    // from -1 to 2000000000 contains the present.
    game.iShareTitleBeginTime = c.bInWindow ? -1 : 10;
    game.iShareTitleEndTime = c.bInWindow ? 2000000000 : 20;
    QuamLogicLayer::m_GameConInfo[30] = game;
    ASSERT_NO_FATAL_FAILURE(SeatRoomCardTable());
    ASSERT_TRUE(view->m_pBtnInvite->isVisible());
    ASSERT_TRUE(Tap(view->m_pBtnInvite));
    OsApiCommon::m_pOsApiCommon = nullptr;
    EXPECT_EQ(device.iPlatform, 2);
    EXPECT_EQ(device.strImage, "EMPTY");
    // The title comes from text 119. The configured szShareTitle does not appear here: despite its
    // name it supplies the special text of the message.
    EXPECT_EQ(device.strTitle, YULKTS_GameText::GetText(119));
    EXPECT_EQ(device.strText, c.szText);
    EXPECT_EQ(device.strUrl, "http://127.0.0.1:8080/invite?bindType=1&invite=456789");
    EXPECT_FALSE(view->m_pInviteHint->isVisible());
    EXPECT_EQ(view->m_TableItem.iGameState, TABLE_PHASE_WAITING);
}

// A configured text is used as a format only if it holds exactly two %d, for the room code and the
// number of games. Anything else goes out as it stands: a %s or %n handed to printf with these
// numbers would make it read or write through them as addresses.
INSTANTIATE_TEST_SUITE_P(
    Texts, InviteTest,
    ::testing::Values(InviteCase{"GameText", "", false, "", "房号：456789，共8局，四人打朋友，快来一起玩！"},
                      InviteCase{"Special", "Room %d, %d games", true, "Normal %d %d", "Room 456789, 8 games"},
                      InviteCase{"NormalOutsideTheWindow", "Room %d, %d games", false, "Normal %d %d",
                                 "Normal 456789 8"},
                      InviteCase{"OneNumberIsNoFormat", "", false, "Room %d", "Room %d"},
                      InviteCase{"OtherConversionsAreNoFormat", "", false, "Room %s%n %d", "Room %s%n %d"}),
    [](const ::testing::TestParamInfo<InviteCase>& info) { return std::string(info.param.szName); });

// The state of the table a hostile message must not change: what every seat's widgets show,
// the bars, the clock, the dialogs and the table record's fields.
std::string TableState(TestPartnerView* view) {
    // The whole state becomes one string, so a single comparison covers it and a failure prints
    // both versions for reading.
    const SRTableItem& t = view->m_TableItem;
    std::ostringstream out;
    for (int pos = 0; pos < 4; ++pos) {
        out << "pos" << pos << " hand:";
        for (int card : view->m_pHandCard[pos]->GetCardNums()) out << card << ",";
        out << " row:";
        for (int card : view->m_pSendCard[pos]->GetCardNums()) out << card << ",";
        out << " " << view->m_pPlayerGameInfo[pos]->describe() << " " << view->m_pOtherPlayerInfo[pos]->describe()
            << " on=" << (view->m_pOtherPlayerInfo[pos]->getParent() != nullptr) << "\n";
    }
    // The queue length belongs to the state: a message left waiting there would otherwise go
    // unnoticed and take effect later.
    out << view->m_pTopUI->describe() << " " << view->m_pBottomUI->describe() << " clock "
        << view->m_pGameClock->describe() << " shown=" << view->m_pGameClock->isVisible() << " mate "
        << view->m_pTeammateCards->GetCardCount() << " vote " << view->m_pJieSanLayer->IsShown() << " result "
        << (view->m_pResultLayer != nullptr) << " queue " << view->QueueSize();
    out << "|last=" << t.iLastSendPos << " called=" << t.iCalledCard
        << " state=" << t.iGameState << " left=" << t.iGamesLeft << " alone=" << t.bAlone << " table=";
    for (int card : t.vcTableCards) out << card << ",";
    for (int pos = 0; pos < 4; ++pos) {
        // The cast prints the banker side as a number, where a char would come out as a raw
        // character. An empty seat has no node and leaves out its user and score, so a player who
        // appears or vanishes changes the text as well.
        out << " d" << t.iDeclare[pos] << "b" << int(t.cBankerSide[pos]) << "r" << t.iRank[pos];
        if (PlayerNodeDef* node = view->GetPlayerNode(pos)) out << "u" << node->iUserID << "s" << node->iScore;
    }
    return out.str();
}

TEST_F(TableRulesTest, HostileMessagesChangeNothing) {
    ASSERT_NO_FATAL_FAILURE(SeatRoomCardTable());
    ASSERT_TRUE(partner.SendDeal({2, 3, 4, 5, 6}, kOwnSeat, 0));
    Settle();
    ASSERT_TRUE(partner.AskPlay(3, true));
    ASSERT_TRUE(partner.NotifyPlay(3, {33}));
    Settle();
    // Taken after a deal and a first play, so that hand, rows, clock and record hold something a
    // wrong message could spoil.
    const std::string before = TableState(view);
    // Offsets count from the start of the message with its head of 12 bytes, so 12 is the first
    // byte of the body. The message is passed by value and the changed copy returned, which leaves
    // the original as it was.
    const auto withByte = [](std::string msg, int offset, int value) {
        msg[static_cast<std::size_t>(offset)] = static_cast<char>(value);
        return msg;
    };
    using FS = FrameworkServerScript;
    using Script = PartnerServerScript;
    std::string declare = FS::Msg(0xA014, 20);
    FS::PutI32(declare, 12, 12345);
    std::string bigScore = Script::ResultMsg(Script::Result());
    FS::PutI32(bigScore, 12, 7);
    // Set as a whole int, because withByte() changes a single byte and could not make the number
    // -3.
    std::string voice = FS::Msg(0xA044, 24);
    FS::PutI32(voice, 12, -3);
    // Most entries start from a regular message and spoil one thing: a seat outside 0..3, a byte
    // naming no card (0x2F is row 1 with value 15), a count too large, or an end cut off inside
    // the data. 0x80 and 200 turn negative in a signed char, so a check against the upper limit
    // alone would miss them.
    const std::vector<std::pair<const char*, std::string>> hostile = {
        {"play of an empty seat number", withByte(Script::PlayMsg(3, {2}, 0, 0), 45, 4)},
        {"play of seat 0x80", withByte(Script::PlayMsg(3, {2}, 0, 0), 45, 0x80)},
        {"play cut inside its rank", Script::PlayMsg(3, {2}, 0, 5).substr(0, 59)},
        {"turn of seat 9", withByte(FS::Msg(0xA01C, 16), 12, 9)},
        {"ready of seat 4", withByte(FS::Msg(0xA006, 16), 12, 4)},
        {"declaration naming no card", withByte(declare, 16, 1)},
        {"deal with a banker seat of 7", Script::DealMsg({2}, 7, 0, 0)},
        {"deal calling a byte of no card", Script::DealMsg({2}, 1, 0x2F, 0)},
        {"deal cut short", Script::DealMsg({2}, 1, 0, 0).substr(0, 47)},
        {"hand result cut short", bigScore.substr(0, 192)},
        {"player of seat 6", withByte(Script::PlayerMsg(Script::Player()), 88, 6)},
        {"player cut inside the location", Script::PlayerMsg(Script::Player()).substr(0, 391)},
        {"snapshot with a hand of 200 cards", withByte(Script::SnapshotMsg(Script::Snapshot()), 147, 200)},
        {"snapshot cut short", Script::SnapshotMsg(Script::Snapshot()).substr(0, 235)},
        {"room end cut short", Script::RoomEndMsg(Script::RoomEnd()).substr(0, 568)},
        {"vote of seat 5", withByte(FS::Msg(0xA032, 20), 16, 5)},
        {"teammate of seat 4", withByte(FS::Msg(0xA021, 20), 12, 4)},
        {"voice of seat -3", voice},
        {"urge of seat 200", withByte(FS::Msg(0xA042, 16), 12, 200)},
        {"an unknown message", FS::Msg(0xA0EE, 64)},
        {"a head only", FS::Msg(0xA01D, 12)},
    };
    // The state is compared after each message and not once at the end, so the trace names the
    // message that changed it.
    for (const auto& message : hostile) {
        SCOPED_TRACE(message.first);
        ASSERT_TRUE(partner.SendRaw(message.second));
        Settle();
        EXPECT_EQ(TableState(view), before);
    }
    // A thrown item at the thrower itself or at an empty seat flies nowhere, and a valid
    // message still works after all of them.
    ASSERT_TRUE(partner.SendUrge(3, 4 * 10 + 1));
    ASSERT_TRUE(partner.AskPlay(0, false));
    // An empty card list is a pass. Its mark at position 3 shows that the queue still runs after
    // the bad messages.
    ASSERT_TRUE(partner.NotifyPlay(0, {}));
    Settle();
    EXPECT_TRUE(Marks(3)->IsShown(PlayerGameInfo::MARK_PASS));
}

TEST_F(TableRulesTest, AQuickTalkEntryShowsInTheSendersBubbleAndTheUrgeButtonRestsTenSeconds) {
    ASSERT_NO_FATAL_FAILURE(SeatRoomCardTable());
    ASSERT_TRUE(partner.SendDeal({2, 3, 4, 5, 6}, kOwnSeat, 0));
    Settle();
    // A value below 10 names a talk entry and has no target. It shows at the sender's position and
    // is gone after 3 s, when Shown() returns to -1.
    ASSERT_TRUE(partner.SendUrge(0, 2));  // seat 0, position 3, the tease
    Settle();
    EXPECT_EQ(view->m_pTalkTip->Shown(3), 2);
    engine::stepSeconds(3.1f);
    EXPECT_EQ(view->m_pTalkTip->Shown(3), -1);
    ASSERT_TRUE(view->m_pBtnUrge->isVisible());
    ASSERT_TRUE(Tap(view->m_pBtnUrge));
    ZorvButton* entry = nullptr;
    // The tap opens the talk layer as a child of the view, so it is found by its type. Its button
    // at index 1 has to send the value 1.
    for (engine::Node* child : view->getChildren()) {
        if (TalkLayer* talk = dynamic_cast<TalkLayer*>(child)) entry = talk->m_pBtn[1];
    }
    ASSERT_TRUE(Tap(entry));
    int value = -1;
    ASSERT_TRUE(partner.ExpectUrge(&value));
    EXPECT_EQ(value, 1);
    // The button rests from the moment the entry is sent, which holds back a second one until the
    // 10 s are over.
    EXPECT_FALSE(view->m_pBtnUrge->IsButtonEnabled());
    engine::stepSeconds(10.1f);
    EXPECT_TRUE(view->m_pBtnUrge->IsButtonEnabled());

    // Seat 3 throws an egg at seat 0: it flies and its layer goes when it has landed.
    ASSERT_TRUE(partner.SendUrge(3, 2 + 10 * (0 + 1)));
    Settle();
    // Counts the flying layers by type among the view's children. One right after the message and
    // none 2 s later show that the layer removes itself.
    const auto eggs = [this] {
        int count = 0;
        for (engine::Node* child : view->getChildren()) count += dynamic_cast<YULKQP_AniFaceEgg*>(child) != nullptr;
        return count;
    };
    EXPECT_EQ(eggs(), 1);
    engine::stepSeconds(2);
    EXPECT_EQ(eggs(), 0);
}

}  // namespace
