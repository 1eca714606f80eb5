// Club rules as tables: the rule texts by game and rule value, the seats of a room (their
// spacing, fewer players than seats, a game the catalogue does not know), the unread
// invitations from read-invite files, the head-address requests of long id lists and their
// short or unterminated answers, and the club texts that are used as formats.
#include "lobby_social/agent/AgentTestEnv.h"

#include "engine/FileUtils.h"
#include "engine/Scale9Sprite.h"
#include "lobby/logic/MJLB_GameData.h"
#include "lobby/screens/MJLB_Text.h"
#include "lobby_social/clubs/MJLB_ClubCommon.h"
#include "lobby_social/clubs/MJLB_ClubLogic.h"
#include "lobby_social/clubs/MJLB_ClubRoomItem.h"
#include "lobby_social/clubs/MJLB_ClubRuler.h"
#include "lobby_social/clubs/MJLB_ClubTipsLayer.h"
#include "lobby_social/clubs/MJLB_RoomItemHeadIcon.h"
#include "widgets/LobbyNewSlideLayer.h"

namespace {

using agenttest::AgentTest;

// The first node of type T under `root`, or null.
template <class T>
T* Find(engine::Node* root) {
    // The root itself can be the hit; after it the children are searched depth first, in their
    // order. The root must not be null.
    if (auto* hit = dynamic_cast<T*>(root)) return hit;
    for (engine::Node* child : root->getChildren()) {
        if (T* hit = Find<T>(child)) return hit;
    }
    return nullptr;
}

// The rule table of the tests: entry n names itself.
void UseRuleTexts() {
    MJLB_Text::Reset();
    // Entries 2 and 3 are the rule bit on and off, 4 to 6 stand for two to four players, and 7 and
    // 8 are the two texts of game 21.
    MJLB_Text::g_szClubRuler = {"", "R1", "ON", "OFF", "P2", "P3", "P4", "D0", "D1"};
}

TEST(ClubRuler, RuleTextsByGameAndRuleValue) {
    UseRuleTexts();
    // For game 13, bit 0 picks ON or OFF and the next three bits are the player count. 25 is
    // binary 11001: bit 0 is set and (25 >> 1) & 7 is 4, hence "ON P4". 10 gives 5, which has no
    // text, so only the trailing space follows OFF. For game 21 the value itself picks D0 or D1,
    // and the other games give an empty text.
    struct Case {
        int iGame, iValue;
        const char* szText;
    } cases[] = {
        {13, 25, "ON P4"},  // rule bit, four players
        {13, 0, "OFF "},    // no count: the space alone
        {13, 4, "OFF P2"},
        {13, 7, "ON P3"},
        {13, 10, "OFF "},   // five players: no count text
        {13, -1, "ON "},    // every bit set: count 7
        {21, 0, "D0"},
        {21, 1, "D1"},
        {21, 2, ""},
        {21, -1, ""},
        {30, 25, ""},
        {30, 0, ""},
        {99, 25, ""},
        {0, 0, ""},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(MJLB_ClubRuler::GetInstance()->GetRulerText(c.iGame, c.iValue), c.szText) << c.iGame << "/" << c.iValue;
    }
    // The texts are static, so the test table would otherwise reach later tests.
    MJLB_Text::Reset();
}

// Up to four seats stand 82 apart. Beyond that the spacing is 4 / seats * 82, so the row keeps its
// width of 328: five seats at 65.6 or eight at 41.
TEST(ClubRoomSeats, SpacingByTheGamesSeatsAndFourSeatsForAnUnknownGame) {
    struct Case {
        int iSeats;
        float fSpacing;
    } cases[] = {{2, 82}, {3, 82}, {4, 82}, {5, 65.6f}, {6, 4.0f / 6 * 82}, {8, 41}};
    for (const Case& c : cases) EXPECT_FLOAT_EQ(MJLB_ClubRoomItem::SeatSpacing(c.iSeats), c.fSpacing) << c.iSeats;
    EXPECT_EQ(MJLB_ClubRoomItem::SeatCount(nullptr), 4) << "a game the catalogue does not know";
    GameData six;
    six.iMaxPlayerNum = 6;
    EXPECT_EQ(MJLB_ClubRoomItem::SeatCount(&six), 6);
}

// Club texts 19 and 30 come from a replaceable file: formats only with exactly their one conversion.
TEST(ClubTextFormats, OnlyATextWithExactlyItsOneConversionIsUsedAsAFormat) {
    MJLB_Text::Reset();
    // 31 entries, so that 30, the higher of the two indexes used, exists.
    MJLB_Text::g_szClubText.assign(31, "");
    // The first helper accepts just one %s, the second just one %d; anything else is shown as it
    // stands. Formatting with the wrong conversion would be undefined: %s would take the number
    // for a pointer, and %n would write to memory.
    struct Case {
        const char* szFormat;
        const char* szWithText;
        const char* szWithNumber;
    } cases[] = {
        {"码：%s", "码：A1B2", "码：%s"},
        {"ID:%d", "ID:%d", "ID:301001"},
        {"%s%s", "%s%s", "%s%s"},
        {"%d%d", "%d%d", "%d%d"},
        {"%n", "%n", "%n"},
        {"%x", "%x", "%x"},
        {"没有格式", "没有格式", "没有格式"},
    };
    for (const Case& c : cases) {
        // Both slots get the same text, so each row checks what one helper accepts and the other
        // leaves alone.
        MJLB_Text::g_szClubText[19] = c.szFormat;
        MJLB_Text::g_szClubText[30] = c.szFormat;
        EXPECT_EQ(mjlbclub::ClubTextWithText(19, "A1B2"), c.szWithText) << c.szFormat;
        EXPECT_EQ(mjlbclub::ClubTextWithNumber(30, 301001), c.szWithNumber) << c.szFormat;
    }
    MJLB_Text::Reset();
}

class ClubTablesTest : public AgentTest {
protected:
    // Replaces the static list the invite functions read. Only the club id is set; the other
    // fields are zero.
    void SetInvites(const std::vector<int>& clubs) {
        QuamLogicLayer::m_vcUserClubInviteInfo.clear();
        for (int id : clubs) {
            TXUserClubInviteInfo invite{};
            invite.iClubID = id;
            QuamLogicLayer::m_vcUserClubInviteInfo.push_back(invite);
        }
    }
    // The invitations, the game catalogue and the texts are static and outlive a test, so they are
    // reset here before the base class cleans up.
    void TearDown() override {
        QuamLogicLayer::m_vcUserClubInviteInfo.clear();
        MJLB_GameData::DestroyInstance();
        MJLB_Text::Reset();
        AgentTest::TearDown();
    }
    // A 46 answer: entries of (user id, address field of 200 bytes).
    static std::string HeadAnswer(const std::vector<std::pair<int, std::string>>& entries) {
        LobbyAnswer a;
        // A zero, the number of entries, then 204 bytes for each entry: 4 for the id and 200 for
        // the address.
        a.I32(0).I32(static_cast<int>(entries.size()));
        for (const auto& e : entries) a.I32(e.first).Text(e.second, 200);
        return a.Bytes();
    }
};

TEST_F(ClubTablesTest, UnreadInvitationsFromReadInviteFiles) {
    const std::string path = MJLB_ClubLogic::GetInviteFilePath();
    EXPECT_EQ(path, writable() + std::to_string(agenttest::kUserID) + "_readed_club_info.dat");
    struct Case {
        const char* szName;
        std::string strFile;  // "-" for no file
        std::vector<int> vcInvites;
        std::vector<int> vcSeen;
        int iUnread;
    } cases[] = {
        {"12, an empty line, 34 with CRLF; club 56", "12\n\n34\r\n", {56}, {12, 34}, 1},
        {"the same file, both seen", "12\n\n34\r\n", {12, 34}, {12, 34}, 0},
        {"no file: every invitation unseen", "-", {12, 34}, {}, 2},
        {"an empty file", "", {7}, {}, 1},
        {"lines that are no number above 0", "abc\n-5\n0\n7\n", {7, 8}, {7}, 1},
        {"a last line without its line feed", "12\n34", {34}, {12, 34}, 0},
        {"damaged: a zero byte", std::string("12\n\0\n34\n", 8), {12}, {}, 1},
        {"damaged: a line longer than 63", "12\n" + std::string(70, '9') + "\n", {12}, {}, 1},
        {"damaged: bytes that are not text", "12\n\xff\xfe\n", {12}, {}, 1},
    };
    for (const Case& c : cases) {
        // Every round starts without a file, or a "-" row would read the one of the row before.
        engine::FileUtils::getInstance()->removeFile(path);
        if (c.strFile != "-") storetest::writeFile(path, c.strFile);
        SetInvites(c.vcInvites);
        // The 999 must disappear: the function replaces the content of the vector and does not add
        // to it.
        std::vector<int> seen = {999};
        MJLB_ClubLogic::ReadLocalInviteClubInfo(seen);
        EXPECT_EQ(seen, c.vcSeen) << c.szName;
        // Counts the invitations whose id is not among the seen ones: with 7 and 8 invited and 7
        // seen, one is unread.
        EXPECT_EQ(MJLB_ClubLogic::CalculateNotReadInviteClubInfoNum(seen), c.iUnread) << c.szName;
        // Takes no list and reads the file itself, so it must agree with the two calls above.
        EXPECT_EQ(MJLB_ClubLogic::HasUnreadInvite(), c.iUnread > 0) << c.szName;
    }
    // No invitations: no badge, whatever the file holds.
    storetest::writeFile(path, "");
    SetInvites({});
    EXPECT_FALSE(MJLB_ClubLogic::HasUnreadInvite());
    // Written whole, one line per current invitation, with no temporary file left.
    SetInvites({12, 34, 56});
    MJLB_ClubLogic::WriteLocalInviteClubInfo();
    EXPECT_EQ(storetest::readFile(path), "12\n34\n56\n");
    for (const std::string& name : engine::FileUtils::getInstance()->listDirectory(writable())) {
        EXPECT_EQ(name.find(".tmp"), std::string::npos) << name;
    }
    // Writing the file marks every current invitation as seen.
    EXPECT_FALSE(MJLB_ClubLogic::HasUnreadInvite());
}

TEST_F(ClubTablesTest, LongIdListsAreAskedInRequestsOfAtMost59Characters) {
    // Eight seven-digit ids: 63 characters joined, more than one request holds.
    const std::vector<int> ids = {1000001, 1000002, 1000003, 1000004, 1000005, 1000006, 1000007, 1000008};
    // The first answer names only two of its ids, and the second names 1000008 twice. Missing ids
    // must give empty addresses, and the later duplicate must not replace the first.
    web.Answer(TXMSG_USER_HEAD_URLS, HeadAnswer({{1000001, "http://img/1"}, {1000007, "http://img/7"}}));
    web.Answer(TXMSG_USER_HEAD_URLS, HeadAnswer({{1000008, "http://img/8"}, {1000008, "http://img/8b"}}));
    std::vector<std::string> urls;
    MJLB_ClubRoomItem::GetUserHeadURL(ids, urls);
    std::string joined;
    for (int i = 0; i < 2; ++i) {
        LobbyWebRequest request;
        ASSERT_TRUE(web.WaitRequest(TXMSG_USER_HEAD_URLS, &request, 1000)) << i;
        // 144 bytes come before the id field and the field has 60, the last of them for the
        // closing zero. Seven ids with commas take 55 characters; an eighth would make 63.
        ASSERT_EQ(request.strRecord.size(), 204u) << "the 204-byte request";
        const std::string field = request.strRecord.substr(144, 60);
        const std::string text = field.substr(0, field.find('\0'));
        EXPECT_LE(text.size(), 59u);
        EXPECT_NE(field.find('\0'), std::string::npos) << "terminated inside its 60 bytes";
        // Joining the parts with a comma gives back the full list only if no id was split, lost or
        // moved between the requests.
        joined += (joined.empty() ? "" : ",") + text;
    }
    EXPECT_EQ(joined, "1000001,1000002,1000003,1000004,1000005,1000006,1000007,1000008");
    EXPECT_EQ(web.Count(TXMSG_USER_HEAD_URLS), 2);
    const std::vector<std::string> expected = {"http://img/1", "", "", "", "", "", "http://img/7", "http://img/8"};
    EXPECT_EQ(urls, expected) << "one address per id, the first given for an id";
}

TEST_F(ClubTablesTest, ShortOrUnterminatedHeadAnswersAreReadBounded) {
    // A cut-short second entry is dropped; a 200-byte address without its end is cut to 199.
    const std::string full(200, 'a');
    std::string answer = LobbyAnswer().I32(0).I32(2).I32(11).Raw(full).I32(22).Text("http://img/22", 200).Bytes();
    // Whole, the answer has 8 + 2 * 204 = 416 bytes. With 316 left, the second entry has 104 of
    // its 204 bytes while the count still says 2, so the reader must go by the length and not by
    // the count.
    answer.resize(answer.size() - 100);
    web.Answer(TXMSG_USER_HEAD_URLS, answer);
    std::vector<std::string> urls;
    // The ids 0 and -3 are not asked for but keep their places: four ids in, four addresses out,
    // in the same order.
    MJLB_ClubRoomItem::GetUserHeadURL({11, 22, 0, -3}, urls);
    ASSERT_EQ(urls.size(), 4u);
    EXPECT_EQ(urls[0], std::string(199, 'a'));
    EXPECT_EQ(urls[1], "") << "only whole entries count";
    EXPECT_EQ(urls[2], "");
    EXPECT_EQ(urls[3], "");
    LobbyWebRequest request;
    ASSERT_TRUE(web.WaitRequest(TXMSG_USER_HEAD_URLS, &request, 1000));
    EXPECT_STREQ(request.strRecord.c_str() + 144, "11,22") << "ids above 0 only";

    // A refused request leaves every address empty; nothing is asked without a missing picture.
    web.Answer(TXMSG_USER_HEAD_URLS, LobbyAnswer::Fail(2, "busy"));
    // The vector still holds four addresses from before, so the single empty one also shows that
    // it is replaced.
    MJLB_ClubRoomItem::GetUserHeadURL({11}, urls);
    EXPECT_EQ(urls, std::vector<std::string>{""});
    MJLB_ClubRoomItem::GetUserHeadURL({0, -1}, urls);
    // Still the two requests from above: a list without an id above 0 sends nothing.
    EXPECT_EQ(web.Count(TXMSG_USER_HEAD_URLS), 2);
}

TEST_F(ClubTablesTest, RoomSeatsFollowTheCatalogueAndAnUnknownGameDrawsFourSeatsWithoutAName) {
    const std::string conf = writable() + "six_seats.conf";
    storetest::writeFile(conf, "[gameid_40]\ngame_name = 六人牌\nmax_player_num = 6\n");
    // Game 40 is now in the catalogue with six seats; game 77 never is.
    MJLB_GameData::GetInstance()->ReadGamesData(40, conf.c_str());
    web.SetDefault(TXMSG_USER_HEAD_URLS, HeadAnswer({{71, "http://img/71"}}));

    ClubRoomInfo six{};
    six.iRoomCode = 50001;
    six.iGameID = 40;
    // Two ids for six seats, and two nicknames parted by ^&*.
    CopyBounded(six.szUserIDs, 64, "71,72");
    CopyBounded(six.szNickNames, 128, "甲^&*乙");
    ClubRoomInfo unknown{};
    unknown.iRoomCode = 50002;
    unknown.iGameID = 77;
    std::memset(unknown.szUserIDs, '9', sizeof unknown.szUserIDs);  // unterminated: cut at its field
    std::memset(unknown.szText, 'T', sizeof unknown.szText);

    LobbyNewSlideLayer* list = new LobbyNewSlideLayer();
    list->autorelease();
    list->InitVerSlideLayer(0, 0, 30, 30, engine::Rect(0, 0, 928, 340), false, nullptr);
    scene->addChild(list);
    // The first room becomes half 0 of the row and the second half 1, the indexes used below.
    MJLB_ClubRoomItem* item = MJLB_ClubRoomItem::CreateItem(six, unknown);
    list->AddTarget(item, -1);

    const std::vector<MJLB_RoomItemHeadIcon*>& seats = item->GetSeats(0);
    ASSERT_EQ(seats.size(), 6u);
    for (std::size_t i = 0; i < seats.size(); ++i) {
        // Six seats are 54.67 apart starting at 50, so the last one is at about 323.3.
        EXPECT_FLOAT_EQ(seats[i]->getPositionX(), static_cast<float>(i) * (4.0f / 6 * 82) + 50) << i;
        EXPECT_EQ(seats[i]->GetUserID(), i == 0 ? 71 : i == 1 ? 72 : 0) << "fewer ids than seats: the rest stay empty";
    }
    EXPECT_NE(engine::dumpTree(item->GetHalf(0)).find("六人牌"), std::string::npos);

    EXPECT_EQ(item->GetSeats(1).size(), 4u) << "a game the catalogue does not know: four seats";
    const std::string dump = engine::dumpTree(item->GetHalf(1));
    // The quotes on both sides make this an exact match: 19 characters, one less than the field's
    // 20 bytes. A longer run read past the field would not be found.
    EXPECT_NE(dump.find("text=\"" + std::string(20 - 1, 'T') + "\""), std::string::npos) << "the text cut to its field";
    EXPECT_EQ(dump.find("六人牌"), std::string::npos);
}

TEST_F(ClubTablesTest, ATipSizesItsBoxToItsTextAndGoesTwoSecondsLater) {
    fu->setSearchPaths({"./", agenttest::fixtureDir(), std::string(GC_SOURCE_DIR) + "/assets/"});
    engine::RefPtr<MJLB_ClubTipsLayer> tip(MJLB_ClubTipsLayer::create());  // held past its removal
    scene->addChild(tip.get());
    tip->ShowMessage("已复制俱乐部ID");
    // Held like the tip itself, so both stay valid however the tip treats its children.
    engine::RefPtr<ZorvLableText> label(Find<ZorvLableText>(tip.get()));
    engine::RefPtr<engine::Scale9Sprite> box(Find<engine::Scale9Sprite>(tip.get()));
    ASSERT_TRUE(label && box);
    EXPECT_EQ(label->getString(), "已复制俱乐部ID");
    // The width follows the text with 150 to spare; the height is fixed.
    EXPECT_FLOAT_EQ(box->getContentSize().width, label->getContentSize().width + 150);
    EXPECT_FLOAT_EQ(box->getContentSize().height, 80);
    // The two steps enclose the limit: still there at 1.9 s, gone at 2.1 s.
    engine::stepSeconds(1.9f);
    EXPECT_TRUE(tip->isRunning());
    engine::stepSeconds(0.2f);
    EXPECT_FALSE(tip->isRunning()) << "gone 2 s after it was shown";
}

}  // namespace
