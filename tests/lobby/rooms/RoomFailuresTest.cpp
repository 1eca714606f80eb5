// Why a room is not entered, and what is shown then: too few room cards (personal and club),
// an entry the room-list base refuses (money range, no room open now), a failed or refused
// room lookup, empty room lists, no room-card room type; and the keypad's own rules (a sixth
// digit, delete and clear, leading zeros).
#include "lobby/rooms/RoomsTestEnv.h"

#include <ctime>

namespace {

using namespace roomstest;

// The helpers work on the dialog and on static state, so a test calls them in a fixed order:
// LogInWithNoRoomCards before EnterLobby, because the login reads the queued record, and
// CreateDdzByTouch after it. ExpectNothingEntered can follow any refusal, and RefusedEntryTest and
// LockedRoomTest build on the same set.
class RoomFailuresTest : public RoomsTest {
protected:
    // Creates game 21 with the first round option through the dialog's buttons.
    void CreateDdzByTouch() {
        TapCreate();
        // A failed ASSERT leaves only this helper and not the test, so callers wrap the call in
        // ASSERT_NO_FATAL_FAILURE to stop there as well.
        ASSERT_NE(Dialog(), nullptr);
        ASSERT_NO_FATAL_FAILURE(TapGame(21));
        Tap(Page()->m_pCreateBtn);
        Step(0.1f);
    }
    // No table view was made and nothing was handed over.
    static void ExpectNothingEntered() {
        // The three hand-over values are static and outlive the dialog, so a refused entry that
        // left one set would pass it on to the next entry. A missing view alone would not show
        // that.
        EXPECT_EQ(View(), nullptr);
        EXPECT_EQ(QuamRoomListLayer::m_iIfCreateRoom, 0);
        EXPECT_EQ(QuamRoomListLayer::m_iCreatRuleType, 0);
        EXPECT_EQ(QuamRoomListLayer::m_iRoomCode, 0);
    }
    // The user-information answer of the login gives the player no room cards.
    void LogInWithNoRoomCards() {
        LobbyUserInfoRecord user;
        user.iRoomCards = 0;
        web.SetDefault(TXMSG_USER_INFO, user.Bytes());
    }
    // The local hour of the engine's clock.
    static int LocalHour() {
        // Reads the engine's clock, which tests can move, and converts it to local time, since
        // opening hours are compared with the local hour.
        time_t now = static_cast<time_t>(engine::clock().timeOfDay().seconds);
        tm local{};
        localtime_r(&now, &local);
        return local.tm_hour;
    }
};

TEST_F(RoomFailuresTest, TooFewRoomCardsShowTheirTextAndSendNothing) {
    LogInWithNoRoomCards();
    ASSERT_TRUE(EnterLobby());
    ASSERT_NO_FATAL_FAILURE(CreateDdzByTouch());
    EXPECT_EQ(BoxText(), QuamLobbyText::GetText(16));
    ExpectNothingEntered();
    // The box is closed so that the next BoxText can only come from the club attempt.
    GameMsgBox::shareMessageBox()->CloseDialog(0);

    // A club room is paid from the club's cards.
    QuamLogicLayer::m_ClubInfo.iClubID = 77;
    // The club has 0 cards while the player has 50. If the player's own cards were counted, the
    // create would go through; text 134 instead of 16 shows that the club's count decided.
    QuamLogicLayer::m_ClubInfo.iRoomCardNum = 0;
    QuamLogicLayer::m_UserInfo.iRoomCardNum = 50;
    Dialog()->OnBtnClose(nullptr);
    Step(0.1f);
    Rooms()->OnBtnClubCreateRoom();
    Step(0.2f);
    // The club button leaves its club ID in the static value, and the create button reads its
    // payer from there. This is why ExpectNothingEntered does not check this value.
    EXPECT_EQ(QuamRoomListLayer::m_iCreatClubID, 77);
    ASSERT_NO_FATAL_FAILURE(TapGame(21));
    Tap(Page()->m_pCreateBtn);
    EXPECT_EQ(BoxText(), QuamLobbyText::GetText(134));
    EXPECT_EQ(View(), nullptr);
    // Asked once at the end, after both the personal and the club attempt.
    EXPECT_FALSE(WaitStateReport(1, 4, 300)) << "no create was reported";
}

TEST_F(RoomFailuresTest, FreeGameIsCreatedWithNoRoomCards) {
    LogInWithNoRoomCards();
    ASSERT_TRUE(EnterLobby());
    QuamGameConInfo free{};
    free.iGameID = 21;
    // The free period is laid round the server's time: with a server time of 5000 it runs from
    // 4900 to 15000, so now is inside it. The record is written before TapCreate, so the page is
    // built with it.
    free.iFreeBeginTime = QuamLogicLayer::GetServerTime() - 100;
    free.iFreeEndTime = QuamLogicLayer::GetServerTime() + 10000;
    QuamLogicLayer::m_GameConInfo[21] = free;
    TapCreate();
    ASSERT_NO_FATAL_FAILURE(TapGame(21));
    EXPECT_TRUE(Page()->m_pFreeIcon->isVisible());
    EXPECT_TRUE(Page()->m_pFreeText->isVisible());
    EXPECT_FALSE(Page()->m_pCardIcon->isVisible());
    Tap(Page()->m_pCreateBtn);
    // The opposite of ExpectNothingEntered: with 0 room cards the create is handed over, because
    // the free period lifts the card check.
    EXPECT_EQ(QuamRoomListLayer::m_iIfCreateRoom, 1);
    ASSERT_NO_FATAL_FAILURE(AuthenticateTable());
}

// An entry the room-list base refuses, for a room created and for a room joined by code.
struct RefusedEntry {
    const char* name;
    // Limits of the room type, not of the player; SetUp writes them into the room list the lobby
    // fetches.
    int minMoney, maxMoney;
    bool openNow;
    int lobbyText;          // 0: the text of "authen_error_127"
};

class RefusedEntryTest : public RoomFailuresTest, public ::testing::WithParamInterface<RefusedEntry> {
protected:
    void SetUp() override {
        // The base set-up comes first, so the room list set below replaces the usual one and is in
        // place before EnterLobby fetches it.
        RoomFailuresTest::SetUp();
        const RefusedEntry& c = GetParam();
        // A closed room opens two hours ahead for one hour. At 23 o'clock (23 + 2) % 24 gives 1,
        // so it is open from 1 to 2. With only one hour ahead, a test that runs across the full
        // hour could find the room open.
        const int openHour = c.openNow ? 0 : (LocalHour() + 2) % 24;
        LobbyRoomInfo rooms;
        rooms.Server(kServerDdz, table.MainPort())
            .Type(kTypeDdz, 1, 10408, 30201, 1, 1, c.minMoney, c.maxMoney)
            .Room(kServerDdz, kTypeDdz, openHour, c.openNow ? 24 : 1);
        web.SetDefault(TXMSG_ROOM_INFO_NEW, rooms.Bytes());
    }
    std::string ExpectedText() const {
        // The money refusals take their text from the lobby's numbered texts, while the closed
        // room takes it from base_txt.conf; 0 selects the second source.
        if (GetParam().lobbyText) return QuamLobbyText::GetText(GetParam().lobbyText);
        char text[256];
        GetConfValue(text, "authen_error_127", "base_txt.conf", "game authen error", "", sizeof text);
        return text;
    }
};

TEST_P(RefusedEntryTest, RefusedEntryShowsWhyAndLeavesNoHandOverValues) {
    ASSERT_TRUE(EnterLobby());
    ASSERT_NO_FATAL_FAILURE(CreateDdzByTouch());
    EXPECT_EQ(BoxText(), ExpectedText());
    ExpectNothingEntered();
    // Box and dialog both go before the second half, so the text checked after the lookup cannot
    // be a leftover of the create.
    GameMsgBox::shareMessageBox()->CloseDialog(0);
    Dialog()->OnBtnClose(nullptr);
    Step(0.1f);

    // The lookup itself succeeds and names game 21, so the refusal that follows comes from the
    // entry check and not from the answer.
    web.Answer(TXMSG_JOIN_ROOM, LobbyJoinRoomAnswer(24680, 21, 0, 0));
    TapJoin();
    ASSERT_NO_FATAL_FAILURE(TapKeys({2, 4, 6, 8, 0}));
    // The fifth digit starts the lookup without another key. The steps let the delayed request go
    // out, WaitRequest waits for it, and the step after that lets the room list handle the answer.
    Step(0.4f);
    ASSERT_TRUE(web.WaitRequest(TXMSG_JOIN_ROOM, nullptr, 1000));
    Step(0.1f);
    EXPECT_EQ(BoxText(), ExpectedText());
    ExpectNothingEntered();
}

// The player's money is not set here, so the limits lean on the login's default record: it must be
// below 10 for the first case and at least 0 for the second. The third case has a wide money
// range, which leaves the opening hour as the reason.
INSTANTIATE_TEST_SUITE_P(Entries, RefusedEntryTest,
                         ::testing::Values(RefusedEntry{"MoneyBelowTheMinimum", 10, 1000000, true, 10},
                                           RefusedEntry{"MoneyAtTheMaximum", 0, 0, true, 12},
                                           RefusedEntry{"NoRoomOpenNow", 0, 1000000, false, 0}),
                         [](const ::testing::TestParamInfo<RefusedEntry>& info) { return std::string(info.param.name); });

TEST_F(RoomFailuresTest, InvalidTokenOfTheLookupLeadsToTheLoginScreen) {
    ASSERT_TRUE(EnterLobby());
    // Result 97 is told apart from other refusals: its text is shown like theirs, but confirming
    // the box logs the player out, while result 5 in the next test leaves the keypad open.
    web.Answer(TXMSG_JOIN_ROOM, LobbyAnswer::Fail(97, "登录已失效"));
    TapJoin();
    ASSERT_NO_FATAL_FAILURE(TapKeys({1, 2, 3, 4, 5}));
    Step(0.4f);
    ASSERT_TRUE(web.WaitRequest(TXMSG_JOIN_ROOM, nullptr, 1000));
    Step(0.1f);
    EXPECT_EQ(BoxText(), "登录已失效");
    Lobby()->setTag(77);  // marks this view (a new one may reuse its address)
    // Queued before the confirmation, because the rebuilt lobby logs in by itself. With the
    // default answer it would get back in and never reach the login screen.
    web.Answer(TXMSG_USER_INFO, LobbyAnswer::Fail(97, "登录已失效"));
    ConfirmBox();
    Step(0.1f);
    EXPECT_EQ(QuamLogicLayer::m_UserInfo.iUserID, 0) << "logged out";
    ASSERT_TRUE(StepUntil([] { return Lobby() && Lobby()->getTag() != 77; }, 0.5f)) << "the lobby view is rebuilt";
    ASSERT_TRUE(LoadToLogin()) << "the stored open values are refused as well: the login screen";
}

TEST_F(RoomFailuresTest, RefusedOrGarbledLookupShowsItsTextAndClearsTheKeys) {
    struct Case {
        const char* name;
        std::string answer;  // empty: HTTP status 500
        std::string text;    // empty: the default network text
    };
    // The two short answers stop before the game ID: one holds 8 bytes, the other 2, and its
    // length is given because a zero byte would end the text. The long one starts like a good
    // answer and is refused for its 5000 bytes alone.
    const Case cases[] = {
        {"refused", LobbyAnswer::Fail(5, "房间不存在"), "房间不存在"},
        {"server error", "", ""},
        {"success without the room", LobbyAnswer().I32(0).I32(12345).Bytes(), ""},
        {"result only", std::string("\0\0", 2), ""},
        {"longer than its buffer", LobbyAnswer().I32(0).I32(12345).I32(21).I32(0).I32(0).PadTo(5000).Bytes(), ""},
    };
    ASSERT_TRUE(EnterLobby());
    TapJoin();
    // All cases use the same open keypad, so each depends on the one before it having cleared the
    // digits. A leftover digit would make the next five keys a different code.
    for (const Case& c : cases) {
        if (c.answer.empty()) {
            web.AnswerStatus(TXMSG_JOIN_ROOM, "500 Internal Server Error");
        } else {
            web.Answer(TXMSG_JOIN_ROOM, c.answer);
        }
        ASSERT_NO_FATAL_FAILURE(TapKeys({9, 8, 7, 6, 5}));
        Step(0.4f);
        ASSERT_TRUE(web.WaitRequest(TXMSG_JOIN_ROOM, nullptr, 1000)) << c.name;
        Step(0.1f);
        EXPECT_EQ(BoxText(), c.text.empty() ? std::string(QuamLogicLayer::m_LobbyInfo.szDefaultNetErrText) : c.text)
            << c.name;
        ASSERT_NE(Keypad(), nullptr) << c.name << ": the keypad stays for another try";
        EXPECT_EQ(Keypad()->m_iNumCount, 0) << c.name;
        EXPECT_EQ(DisplayedCode(), "") << c.name;
        ExpectNothingEntered();
        ConfirmBox();
    }
}

TEST_F(RoomFailuresTest, KeypadTakesFiveDigitsKeepsLeadingZerosAndDeletesFromTheEnd) {
    ASSERT_TRUE(EnterLobby());
    TapJoin();
    ASSERT_NO_FATAL_FAILURE(TapKeys({QuamJoinGameLayer::KEY_DELETE}));
    EXPECT_EQ(DisplayedCode(), "") << "delete on an empty display does nothing";
    ASSERT_NO_FATAL_FAILURE(TapKeys({0, 0, 7, QuamJoinGameLayer::KEY_DELETE, 1}));
    EXPECT_EQ(DisplayedCode(), "001") << "the next digit fills the freed place";
    ASSERT_NO_FATAL_FAILURE(TapKeys({QuamJoinGameLayer::KEY_CLEAR}));
    EXPECT_EQ(DisplayedCode(), "");
    EXPECT_EQ(Keypad()->m_iNumCount, 0);

    web.Answer(TXMSG_JOIN_ROOM, LobbyAnswer::Fail(5, "房间不存在"));
    ASSERT_NO_FATAL_FAILURE(TapKeys({0, 0, 1, 2, 3}));
    EXPECT_EQ(DisplayedCode(), "00123");
    // Tapped before the 0.4 s step, while the five digits are still on display and the lookup is
    // pending.
    Tap(Keypad()->GetKey(4));
    EXPECT_EQ(DisplayedCode(), "00123") << "a sixth digit is ignored";
    Step(0.4f);
    LobbyWebRequest lookup;
    ASSERT_TRUE(web.WaitRequest(TXMSG_JOIN_ROOM, &lookup, 1000));
    ByteReader body(lookup.strRecord.data(), static_cast<int>(lookup.strRecord.size()));
    // The request carries the code as a number, so 00123 goes out as 123; the leading zeros exist
    // only on the display.
    EXPECT_EQ(body.ReadI32(144), 123);
    // A further second passes before counting, so that a late second lookup caused by the sixth
    // key would be seen.
    Step(1.0f);
    EXPECT_EQ(web.Count(TXMSG_JOIN_ROOM), 1) << "one lookup";
}

TEST_F(RoomFailuresTest, EmptyRoomListsAreFetchedAgainBeforeTheDialogOpens) {
    // The only room names a server the answer does not hold: no room item.
    LobbyRoomInfo rooms;
    rooms.Server(kServerDdz, table.MainPort()).Type(kTypeDdz, 1, 10408, 30201).Room(9, kTypeDdz);
    web.SetDefault(TXMSG_ROOM_INFO_NEW, rooms.Bytes());
    ASSERT_TRUE(EnterLobby());
    ASSERT_TRUE(Rooms()->m_vcRoomItem.empty());
    // The good list is set only after the lobby has fetched the bad one; set earlier, it would
    // have filled the items at once and the tap would need no fetch.
    web.SetDefault(TXMSG_ROOM_INFO_NEW, DefaultRooms().Bytes());
    engine::steppedClock()->advanceMs(10000);  // past the base's 10 s between fetches
    LogCapture log;
    TapCreate();
    EXPECT_TRUE(log.contains("QuamRoomListLayer: no rooms to show, text 8 and a new fetch"));
    // One fetch on entering the lobby and one from the tap.
    EXPECT_EQ(web.Count(TXMSG_ROOM_INFO_NEW), 2);
    ASSERT_NE(Dialog(), nullptr) << "the fetch brought the rooms";
    EXPECT_EQ(Dialog()->m_vcCreateRoomDef.size(), 3u);
}

TEST_F(RoomFailuresTest, RoomListsWithoutARoomCardRoomShowText86) {
    LobbyRoomInfo rooms;
    // Server, type and room fit together here, so the list is not empty as in the test before.
    // Only the 0 in place of 1 after the type ID keeps the type from counting as a room-card type.
    rooms.Server(kServerDdz, table.MainPort()).Type(kTypeDdz, 0, 10408, 30201).Room(kServerDdz, kTypeDdz);
    web.SetDefault(TXMSG_ROOM_INFO_NEW, rooms.Bytes());
    ASSERT_TRUE(EnterLobby());
    TapCreate();
    EXPECT_EQ(BoxText(), QuamLobbyText::GetText(86));
    EXPECT_EQ(Dialog(), nullptr);
}

// A locked server and room in the player record: the create and the join buttons re-enter it.
class LockedRoomTest : public RoomFailuresTest, public ::testing::WithParamInterface<bool> {};

TEST_P(LockedRoomTest, LockedRoomOfThePlayerTurnsTheButtonIntoItsReEntry) {
    const bool create = GetParam();
    ASSERT_TRUE(EnterLobby());
    // The lock is written after the login, whose answer fills the same record and could overwrite
    // it.
    QuamLogicLayer::m_UserInfo.iServerID = kServerDdz;
    QuamLogicLayer::m_UserInfo.iRoomCode = 13579;
    if (create) {
        TapCreate();
    } else {
        TapJoin();
    }
    EXPECT_EQ(BoxText(), QuamLobbyText::GetText(9));
    EXPECT_EQ(Dialog(), nullptr);
    EXPECT_EQ(Keypad(), nullptr);
    EXPECT_EQ(QuamLogicLayer::m_UserInfo.iServerID, 0) << "the lock is used up";
    EXPECT_EQ(QuamLogicLayer::m_UserInfo.iRoomCode, 0);
    // The table still gets 13579 although the record already holds 0, so the code has to be handed
    // over before the lock is cleared.
    ASSERT_NO_FATAL_FAILURE(AuthenticateTable(13579));
}

INSTANTIATE_TEST_SUITE_P(Buttons, LockedRoomTest, ::testing::Values(true, false),
                         [](const ::testing::TestParamInfo<bool>& info) { return std::string(info.param ? "Create" : "Join"); });

}  // namespace
