// The create dialog and the keypad as they show: the games offered (the Dou Di Zhu switch, a
// game's first room type, a preselection that is not offered), the rule page's rows, places
// and labels with a round option skipped, and screenshots of both windows
// (GC_SCREENSHOT_DIR/lobby_create_room_mahjong.png, lobby_create_room.png, lobby_join_room.png).
#include "lobby/rooms/RoomsTestEnv.h"

namespace {

using namespace roomstest;

class CreateDialogTest : public RoomsTest {
protected:
    // The x of `node` in its row.
    static float X(const engine::Node* node) { return node->getPosition().x; }
    // The left edge of a button in its row (buttons are placed by their centre).
    static float Left(const ZorvButton* button) { return X(button) - button->getContentSize().width / 2; }
    static std::string Text(const AsciiImageLabel* label) { return label ? label->m_strPending : "<none>"; }
    // The game ids of the dialog's list, top to bottom.
    static std::vector<int> ListedGames() {
        std::vector<int> games;
        for (LobbyNewSlideItem* row : Dialog()->GetGameList()->m_vcItems)
            games.push_back(Dialog()->m_vcCreateRoomDef[static_cast<std::size_t>(row->GetTag())].iValue[0]);
        return games;
    }
};

TEST_F(CreateDialogTest, DialogOffersTheShownGamesWithARuleSetAndSelectsThePreselectedOne) {
    ASSERT_TRUE(EnterLobby());
    TapCreate();
    ASSERT_NE(Dialog(), nullptr);
    EXPECT_EQ(ListedGames(), (std::vector<int>{13, 30, 21}));
    EXPECT_EQ(Dialog()->m_iSelectIndex, 0);
    auto* first = dynamic_cast<QuamRuleNameItem*>(Dialog()->GetGameList()->m_vcItems[0]);
    ASSERT_NE(first, nullptr);
    EXPECT_TRUE(first->IsShownSelected());
    EXPECT_STREQ(first->m_szPrefix, "yulkmj_yxgz_mj");
    ASSERT_NO_FATAL_FAILURE(TapGame(30));
    EXPECT_FALSE(first->IsShownSelected());
    EXPECT_TRUE(dynamic_cast<QuamRuleNameItem*>(Dialog()->GetGameList()->m_vcItems[1])->IsShownSelected());
    EXPECT_EQ(Page()->m_iGameID, 30);
    EXPECT_EQ(Page()->m_iRuleIndex, 0) << "the partner game starts at rule 0";
    Dialog()->OnBtnClose(nullptr);
    Step(0.1f);
    EXPECT_EQ(Dialog(), nullptr);

    // The partner game's button on the lobby preselects it; a game not offered selects the first.
    Rooms()->CallOnBtnCreateRoom(30);
    Step(0.2f);
    EXPECT_EQ(Page()->m_iGameID, 30);
    Dialog()->OnBtnClose(nullptr);
    Step(0.1f);
    Rooms()->CallOnBtnCreateRoom(99);
    Step(0.2f);
    EXPECT_EQ(Page()->m_iGameID, 13);
}

TEST_F(CreateDialogTest, DouDiZhuIsNotOfferedWithItsSwitchOffAndAGamesFirstRoomTypeWins) {
    writeFile(writable() + "actDynConf.conf", "[GAME_CONFIG]\nif_show_ddz = 0\n");
    LobbyRoomInfo rooms = DefaultRooms();
    rooms.Type(130002, 1, 20304, 10101).Room(kServerMahjong, 130002);
    web.SetDefault(TXMSG_ROOM_INFO_NEW, rooms.Bytes());
    ASSERT_TRUE(EnterLobby());
    TapCreate();
    ASSERT_NE(Dialog(), nullptr);
    EXPECT_EQ(ListedGames(), (std::vector<int>{13, 30}));
    EXPECT_EQ(QuamLogicLayer::m_mapCreateRoomDef.count(21), 0u);
    EXPECT_EQ(QuamLogicLayer::m_mapCreateRoomDef[13].iValue[1], 8) << "the first mahjong room type's rules";
    EXPECT_EQ(Rooms()->CheckRoomInfo(21), 1) << "the rooms themselves are still listed";
}

TEST_F(CreateDialogTest, SkippedRoundOptionClosesUpTheButtonsAndTheMarkStandsAtTheChosenSlot) {
    // Round options (8, 1 card), (4, 0 cards: skipped), (1, 3 cards).
    LobbyRoomInfo rooms;
    rooms.Server(kServerDdz, table.MainPort()).Type(kTypeDdz, 1, 10408, 30001).Room(kServerDdz, kTypeDdz);
    web.SetDefault(TXMSG_ROOM_INFO_NEW, rooms.Bytes());
    ASSERT_TRUE(EnterLobby());
    TapCreate();
    QuamCreateRoomItem* page = Page();
    ASSERT_NE(page, nullptr);
    ASSERT_EQ(page->m_iGameID, 21);
    ASSERT_NE(page->m_pRoundBtn[0], nullptr);
    EXPECT_EQ(page->m_pRoundBtn[1], nullptr) << "no button for a free option";
    ASSERT_NE(page->m_pRoundBtn[2], nullptr);
    EXPECT_FLOAT_EQ(Left(page->m_pRoundBtn[0]), 175);
    EXPECT_FLOAT_EQ(Left(page->m_pRoundBtn[2]), 175 + 172) << "the buttons close up";
    EXPECT_FLOAT_EQ(X(page->m_pRoundLabel[2]), 174 + 172);
    EXPECT_EQ(Text(page->m_pRoundLabel[0]), "8J");
    EXPECT_EQ(Text(page->m_pRoundLabel[2]), "1J");
    EXPECT_FLOAT_EQ(X(page->m_pRoundMark), 135);
    EXPECT_EQ(Text(page->m_pCostLabel), "x1");

    Tap(page->m_pRoundBtn[2]);
    EXPECT_EQ(page->m_iRoundIndex, 2);
    EXPECT_FLOAT_EQ(X(page->m_pRoundMark), 135 + 172) << "beside the chosen option's button";
    EXPECT_EQ(Text(page->m_pCostLabel), "x3") << "the chosen option's cost";

    // The cap row: "16B" and "32B", the mark beside 16B at first and beside 32B after its tap.
    EXPECT_FLOAT_EQ(X(page->m_pRuleMark), 135);
    Tap(page->m_pRuleBtn[0]);
    EXPECT_FLOAT_EQ(X(page->m_pRuleMark), 305);
    Tap(page->m_pRuleBtn[1]);
    EXPECT_EQ(page->m_iRuleIndex, 1);

    Tap(page->m_pCreateBtn);
    EXPECT_EQ(QuamRoomListLayer::m_iIfCreateRoom, 3) << "the chosen option's 1-based number";
    EXPECT_EQ(QuamRoomListLayer::m_iCreatRuleType, 1);
}

TEST_F(CreateDialogTest, MahjongPageOffersRulePlayersAndRoundsOfThePlayerCount) {
    ASSERT_TRUE(EnterLobby());
    TapCreate();
    QuamCreateRoomItem* page = Page();
    ASSERT_EQ(page->m_iGameID, 13);
    EXPECT_EQ(page->m_iRuleIndex, 1);
    EXPECT_FLOAT_EQ(X(page->m_pRuleMark), 479 - 344);
    for (int p = 0; p < 3; ++p) EXPECT_NE(page->m_pPlayerBtn[p], nullptr) << p;
    EXPECT_EQ(page->m_pPlayerBtn[3], nullptr);
    // Player option 1 reads the second row of counts (W7 10408: 8, 4, 1 as well).
    Tap(page->m_pPlayerBtn[1]);
    EXPECT_EQ(page->m_iPlayerIndex, 1);
    EXPECT_FLOAT_EQ(X(page->m_pPlayerMark), 135 + 172);
    EXPECT_EQ(Text(page->m_pRoundLabel[0]), "8J");
    Tap(page->m_pRuleBtn[0]);
    EXPECT_EQ(page->m_iRuleIndex, 0);
    Tap(page->m_pCreateBtn);
    EXPECT_EQ(QuamRoomListLayer::m_iCreatRuleType, 0);
    EXPECT_EQ(QuamRoomListLayer::m_iCreatPlayerType, 1);
}

TEST_F(CreateDialogTest, DialogAndKeypadAreDrawn) {
    ASSERT_TRUE(EnterLobby());
    TapCreate();
    Step(0.3f);
    EXPECT_GT(Screenshot("lobby_create_room_mahjong"), 8);
    ASSERT_NO_FATAL_FAILURE(TapGame(21));
    Tap(Page()->m_pRoundBtn[1]);
    Step(0.3f);
    EXPECT_GT(Screenshot("lobby_create_room"), 8);
    Dialog()->OnBtnClose(nullptr);
    Step(0.1f);
    TapJoin();
    ASSERT_NO_FATAL_FAILURE(TapKeys({0, 1, 2}));
    Step(0.3f);
    EXPECT_GT(Screenshot("lobby_join_room"), 8);
}

}  // namespace
