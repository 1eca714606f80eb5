// The local replay store: writing and reading back room games and rounds, pruning, the club
// list and club indexes, users kept apart, and damaged files.
#include "lobby/LobbyTestEnv.h"

#include "lobby/replay/MJLB_LocalReplayManager.h"

#include <cstdint>
#include <cstring>

namespace {

using lobbytest::LobbyTest;
using lobbytest::readFile;
using lobbytest::writeFile;

QuamZhanJiInfo Game(int tableId, int time) {
    QuamZhanJiInfo info{};
    info.iTableID = tableId;
    info.iGameID = 21;
    info.iTime = time;
    const char* names[4] = {"east", "south", "west", ""};
    for (int i = 0; i < 4; ++i) {
        std::strcpy(info.szNickName[i], names[i]);
        info.iAccount[i] = (i + 1) * 10;
    }
    return info;
}

// Values follow from the arguments: Round(10, 100110, 100) has time 1700000010 and scores 100,
// 101, 102, 103, so each field can be told apart in the file.
QuamZhanJiAccount Round(int index, int replayId, int base) {
    QuamZhanJiAccount round{};
    round.iTime = 1700000000 + index;
    round.iReplayID = replayId;
    round.iRoundIndex = index;
    for (int i = 0; i < 4; ++i) round.iAccount[i] = base + i;
    return round;
}

// `count` little-endian i32 of `bytes` from `offset` (an empty list when they are not all there).
std::vector<int> I32s(const std::string& bytes, std::size_t offset, std::size_t count) {
    std::vector<int> values;
    // A file that is too short gives an empty list, which fails the comparison in the test instead
    // of reading past the end.
    if (offset + 4 * count > bytes.size()) return values;
    for (std::size_t i = 0; i < count; ++i) {
        // Unsigned bytes and 32-bit unsigned shifts keep bytes of 0x80 and above from being
        // sign-extended, and the result does not depend on the host's byte order.
        const unsigned char* p = reinterpret_cast<const unsigned char*>(bytes.data() + offset + 4 * i);
        values.push_back(static_cast<int>(static_cast<uint32_t>(p[0]) | static_cast<uint32_t>(p[1]) << 8 |
                                          static_cast<uint32_t>(p[2]) << 16 | static_cast<uint32_t>(p[3]) << 24));
    }
    return values;
}

// Numbers come in the order in which the index holds them, so a comparison with a list checks the
// sorting as well as the contents.
std::vector<int> RoomNumbers(MJLB_LocalReplayData* data) {
    std::vector<int> numbers;
    for (int i = 0; i < data->GetGameNum(); ++i) numbers.push_back(data->ObjectAtIndex(i)->getFriendGameNum());
    return numbers;
}

std::vector<int> RoundIndexes(MJLB_LocalReplayGameData* game) {
    std::vector<int> indexes;
    for (int i = 0; i < game->GetOneGameNum(); ++i) indexes.push_back(game->ObjectAtIndex(i)->getRoundIndex());
    return indexes;
}

class LocalReplay : public LobbyTest {
protected:
    // Looked up anew on each call, because Reloaded destroys the old object; pointers taken from
    // it before a reload must not be used afterwards.
    MJLB_LocalReplayManager* Store() { return MJLB_LocalReplayManager::GetInstance(); }
    // A fresh store object that reads `userId`'s files.
    MJLB_LocalReplayManager* Reloaded(int userId) {
        // The old object has to go first: ReadLocalData does not read again for a user whose index
        // is loaded, so the files would otherwise not be looked at.
        MJLB_LocalReplayManager::DestroyInstance();
        Store()->ReadLocalData(userId);
        return Store();
    }
    std::string File(const std::string& relative) const { return writable() + relative; }
};

TEST_F(LocalReplay, RoomGamesAndRoundsReadBackAsWrittenWithRoundsInRoundIndexOrder) {
    Store()->WriteLocalReplayData(5, 1001, Game(88, 1700000100), 0);
    // Written in the order 2, 10, 1, so that neither the order of writing nor that of the file
    // names gives the expected 1, 2, 10.
    Store()->WriteLocalReplayOneGameData(5, 1001, Round(2, 100102, 20), 0);
    Store()->WriteLocalReplayOneGameData(5, 1001, Round(10, 100110, 100), 0);
    Store()->WriteLocalReplayOneGameData(5, 1001, Round(1, 100101, 10), 0);
    Store()->WriteLocalReplayData(5, 1002, Game(89, 1700000200), 0);
    // The files as the store's format has them: 0.dat = table id, game id, time, room game
    // number, n, then n times (account, nickname[32]); <round>.dat = time, replay id, round
    // index, n, then n accounts.
    const std::string room = readFile(File("Replay/5/1001/0.dat"));
    ASSERT_EQ(room.size(), 20u + 4 * 36u);
    EXPECT_EQ(I32s(room, 0, 5), (std::vector<int>{88, 21, 1700000100, 1001, 4}));
    const char* names[4] = {"east", "south", "west", ""};
    for (int i = 0; i < 4; ++i) {
        SCOPED_TRACE(i);
        const std::size_t at = 20 + 36 * static_cast<std::size_t>(i);
        EXPECT_EQ(I32s(room, at, 1), std::vector<int>{(i + 1) * 10});
        EXPECT_EQ(room.substr(at + 4, 32), std::string(names[i]) + std::string(32 - std::strlen(names[i]), '\0'));
    }
    const std::string tenth = readFile(File("Replay/5/1001/10.dat"));
    ASSERT_EQ(tenth.size(), 16u + 4 * 4u);
    EXPECT_EQ(I32s(tenth, 0, 8), (std::vector<int>{1700000010, 100110, 10, 4, 100, 101, 102, 103}));
    EXPECT_EQ(I32s(readFile(File("Replay/5/1001/1.dat")), 0, 8),
              (std::vector<int>{1700000001, 100101, 1, 4, 10, 11, 12, 13}));

    // The pass in memory must come first, since Reloaded throws away what the writes left in the
    // store.
    for (bool reloaded : {false, true}) {
        SCOPED_TRACE(reloaded ? "read back from the files" : "in memory");
        MJLB_LocalReplayData* personal = (reloaded ? Reloaded(5) : Store())->GetLocalReplayData(0);
        EXPECT_EQ(RoomNumbers(personal), (std::vector<int>{1002, 1001}));
        MJLB_LocalReplayGameData* game = personal->GetGameData(1001);
        ASSERT_NE(game, nullptr);
        EXPECT_EQ(game->getTableID(), 88);
        EXPECT_EQ(game->getGameID(), 21);
        EXPECT_EQ(game->getTime(), 1700000100);
        ASSERT_EQ(game->GetPlayerNum(), 4);
        EXPECT_EQ(game->GetPlayerNickName(1), "south");
        EXPECT_EQ(game->GetPlayerNickName(3), "");
        EXPECT_EQ(game->GetPlayAccount(2), 30);
        // One past the last seat gives 0, not a neighbouring value.
        EXPECT_EQ(game->GetPlayAccount(4), 0);
        // "10.dat" lists before "2.dat" in the folder; the rounds still come in index order.
        EXPECT_EQ(RoundIndexes(game), (std::vector<int>{1, 2, 10}));
        MJLB_LocalReplayOneGameData* round = game->GetOneGameData(10);
        ASSERT_NE(round, nullptr);
        EXPECT_EQ(round->getReplayID(), 100110);
        EXPECT_EQ(round->getTime(), 1700000010);
        EXPECT_EQ(round->GetPlayAccount(3), 103);
    }
}

TEST_F(LocalReplay, ARoundWrittenAgainReplacesItsScoresInsteadOfDoublingThem) {
    Store()->WriteLocalReplayData(5, 1001, Game(1, 1), 0);
    Store()->WriteLocalReplayOneGameData(5, 1001, Round(1, 7, 10), 0);
    // Same round index, but another replay id and other scores, so it is plain which of the two
    // writes remains.
    Store()->WriteLocalReplayOneGameData(5, 1001, Round(1, 8, 50), 0);
    for (bool reloaded : {false, true}) {
        SCOPED_TRACE(reloaded ? "read back" : "in memory");
        MJLB_LocalReplayGameData* game = (reloaded ? Reloaded(5) : Store())->GetLocalReplayData(0)->GetGameData(1001);
        ASSERT_NE(game, nullptr);
        ASSERT_EQ(game->GetOneGameNum(), 1);
        MJLB_LocalReplayOneGameData* round = game->ObjectAtIndex(0);
        // Four players, not eight: the second write must replace the list and not append to it.
        EXPECT_EQ(round->GetPlayerNum(), 4);
        EXPECT_EQ(round->GetPlayAccount(0), 50);
        EXPECT_EQ(round->getReplayID(), 8);
    }
}

TEST_F(LocalReplay, TwentyFiveRoomFoldersArePrunedToTheTwentyLargestNumbers) {
    for (int room = 1; room <= 25; ++room) Store()->WriteLocalReplayData(5, room, Game(room, room), 0);
    writeFile(File("Replay/5/old-x/0.dat"), std::string(20, '\0'));  // not a number: counts as 0

    // With 25 numbered folders and a limit of 20, rooms 6 to 25 stay. The folder old-x ranks as 0
    // and so goes with rooms 1 to 5.
    MJLB_LocalReplayData* personal = Reloaded(5)->GetLocalReplayData(0);
    std::vector<int> expected;
    for (int room = 25; room >= 6; --room) expected.push_back(room);
    EXPECT_EQ(RoomNumbers(personal), expected);
    for (int room = 1; room <= 5; ++room) EXPECT_FALSE(fu->isDirectoryExist(File("Replay/5/" + std::to_string(room))));
    EXPECT_FALSE(fu->isDirectoryExist(File("Replay/5/old-x")));
    EXPECT_TRUE(fu->isFileExist(File("Replay/5/6/0.dat")));
}

// Rooms whose game file was never written (the game cut short by a kill, or the write
// failing on a full disk) hold only rounds. They never count towards the 20 kept rooms, so
// they cannot push out finished ones; they go only once a newer room has finished.
TEST_F(LocalReplay, UnfinishedRoomsNeverPushOutFinishedOnes) {
    for (int room = 1; room <= 5; ++room) {
        Store()->WriteLocalReplayData(5, room, Game(room, room), 0);
        Store()->WriteLocalReplayOneGameData(5, room, Round(1, room * 100 + 1, room), 0);
    }
    // These 20 rooms get a round but no game file. Counted by number alone they would fill the
    // limit, and rooms 1 to 5, the finished ones, would be removed.
    for (int room = 6; room <= 25; ++room) Store()->WriteLocalReplayOneGameData(5, room, Round(1, room * 100 + 1, 0), 0);

    MJLB_LocalReplayData* personal = Reloaded(5)->GetLocalReplayData(0);
    EXPECT_EQ(RoomNumbers(personal), (std::vector<int>{5, 4, 3, 2, 1}));
    ASSERT_NE(personal->GetGameData(3), nullptr);
    EXPECT_EQ(RoundIndexes(personal->GetGameData(3)), (std::vector<int>{1}));
    // All 25 folders are still there: rooms 6 to 25 are newer than the newest finished room, 5,
    // and may yet be finished.
    for (int room = 1; room <= 25; ++room) {
        EXPECT_TRUE(fu->isDirectoryExist(File("Replay/5/" + std::to_string(room)))) << room;
    }

    // Room 26 finishes: the unfinished rooms older than it go, the finished ones stay.
    Store()->WriteLocalReplayData(5, 26, Game(26, 26), 0);
    // Six finished rooms are far below the limit, so what removes rooms 6 to 25 here is the newer
    // finished room 26 and not the count.
    personal = Reloaded(5)->GetLocalReplayData(0);
    EXPECT_EQ(RoomNumbers(personal), (std::vector<int>{26, 5, 4, 3, 2, 1}));
    for (int room = 6; room <= 25; ++room) {
        EXPECT_FALSE(fu->isDirectoryExist(File("Replay/5/" + std::to_string(room)))) << room;
    }
    EXPECT_TRUE(fu->isFileExist(File("Replay/5/1/1.dat")));
}

TEST_F(LocalReplay, ClubListFileNamesEveryClubOnceNewestFirst) {
    Store()->WriteLocalReplayData(5, 1, Game(1, 1), 7);
    EXPECT_EQ(readFile(File("Replay_Club/5/club_info.dat")), "7\n");
    // A second game of a listed club leaves the file unchanged, while a new club goes on the first
    // line.
    Store()->WriteLocalReplayData(5, 2, Game(2, 2), 7);
    EXPECT_EQ(readFile(File("Replay_Club/5/club_info.dat")), "7\n");
    Store()->WriteLocalReplayData(5, 3, Game(3, 3), 9);
    EXPECT_EQ(readFile(File("Replay_Club/5/club_info.dat")), "9\n7\n");

    // A club seen while no index of this user is in memory keeps the ones already listed.
    MJLB_LocalReplayManager::DestroyInstance();
    // The empty line, -4, 0 and the second 9 are skipped on reading, which leaves 9 and 7. Adding
    // 11 then writes the whole list anew, so the skipped lines are gone from the file as well.
    writeFile(File("Replay_Club/5/club_info.dat"), "9\n\n-4\n7\n0\n9\n");
    EXPECT_EQ(Store()->ReadClubList(5), (std::vector<int>{9, 7}));
    // No ReadLocalData has run on this store object, so the clubs already listed can only have
    // come from the file; a list built from loaded indexes alone would hold just 11.
    Store()->AddClubList(5, 11);
    EXPECT_EQ(readFile(File("Replay_Club/5/club_info.dat")), "11\n9\n7\n");
}

TEST_F(LocalReplay, EachClubIndexHoldsOnlyThatClubsGamesAfterAReload) {
    Store()->WriteLocalReplayData(5, 101, Game(1, 1), 7);
    Store()->WriteLocalReplayOneGameData(5, 101, Round(1, 10101, 1), 7);
    Store()->WriteLocalReplayData(5, 201, Game(2, 2), 9);
    Store()->WriteLocalReplayData(5, 301, Game(3, 3), 0);

    MJLB_LocalReplayManager* store = Reloaded(5);
    // A club game is listed twice, in the personal index 0 and in its club's index; a game written
    // with club 0 is in the personal one only.
    EXPECT_EQ(RoomNumbers(store->GetLocalReplayData(0)), (std::vector<int>{301, 201, 101}));
    EXPECT_EQ(RoomNumbers(store->GetLocalReplayData(7)), (std::vector<int>{101}));
    EXPECT_EQ(RoomNumbers(store->GetLocalReplayData(9)), (std::vector<int>{201}));
    EXPECT_EQ(store->GetLocalReplayData(7)->GetGameData(101)->GetOneGameNum(), 1);
    EXPECT_TRUE(fu->isFileExist(File("Replay_Club/5/7/101/1.dat")));
}

TEST_F(LocalReplay, ASecondUserLoggingInSeesOnlyTheirOwnGames) {
    Store()->WriteLocalReplayData(5, 1001, Game(1, 1), 7);
    Store()->WriteLocalReplayData(6, 2001, Game(2, 2), 0);

    // The same store object serves both users, so the change of user alone must clear out what was
    // read for the first.
    Store()->ReadLocalData(5);
    EXPECT_EQ(RoomNumbers(Store()->GetLocalReplayData(0)), (std::vector<int>{1001}));
    Store()->ReadLocalData(6);
    EXPECT_EQ(Store()->GetLastUserID(), 6);
    EXPECT_EQ(RoomNumbers(Store()->GetLocalReplayData(0)), (std::vector<int>{2001}));
    // Club 7 comes from user 5's game; for user 6 the call still returns an index, and it is
    // empty.
    EXPECT_EQ(Store()->GetLocalReplayData(7)->GetGameNum(), 0);
}

TEST_F(LocalReplay, TheSameUsersIndexIsReadAgainOnlyWhenEmptiedAndADayOld) {
    Store()->ReadLocalData(5);
    // Put on disk without going through the store. The explicit length of 20 is needed because the
    // text contains zero bytes. It is a head without players: game id 21 (0x15), room number 1,
    // count 0.
    writeFile(File("Replay/5/1/0.dat"), std::string("\0\0\0\0\x15\0\0\0\0\0\0\0\x01\0\0\0\0\0\0\0", 20));
    Store()->ReadLocalData(5);
    EXPECT_EQ(Store()->GetLocalReplayData(0)->GetGameNum(), 0);  // loaded: not read again

    Store()->RemoveAllDatas();
    Store()->ReadLocalData(5);
    EXPECT_EQ(Store()->GetLocalReplayData(0)->GetGameNum(), 0);  // emptied, but within a day
    Store()->RemoveAllDatas();
    // 86401 seconds is one second more than a day. Both conditions are needed: the index was just
    // emptied as well, and the check above shows that emptying alone does not cause a read.
    time.Clock().advanceMs(86401LL * 1000);
    Store()->ReadLocalData(5);
    EXPECT_EQ(RoomNumbers(Store()->GetLocalReplayData(0)), (std::vector<int>{1}));
}

TEST_F(LocalReplay, DamagedOrTruncatedFilesAreSkippedAndTheRestIsRead) {
    Store()->WriteLocalReplayData(5, 40, Game(1, 1), 0);
    Store()->WriteLocalReplayOneGameData(5, 40, Round(1, 1, 1), 0);
    Store()->WriteLocalReplayOneGameData(5, 40, Round(2, 2, 2), 0);
    std::string good = readFile(File("Replay/5/40/0.dat"));
    // The first 16 bytes end just before the player count, so the lines below can put a count of
    // their own at byte 16.
    std::string head = good.substr(0, 16);
    auto count = [](int n) { return std::string(reinterpret_cast<const char*>(&n), 4); };
    writeFile(File("Replay/5/41/0.dat"), good.substr(0, good.size() - 1));        // truncated player
    writeFile(File("Replay/5/42/0.dat"), head + count(1000000) + good.substr(20));  // hostile count
    writeFile(File("Replay/5/43/0.dat"), head + count(-1));                        // negative count
    writeFile(File("Replay/5/44/0.dat"), "");                                      // empty
    writeFile(File("Replay/5/45/0.dat"), "abc");                                   // shorter than its head
    std::string zeroRoom = good;
    std::memset(&zeroRoom[12], 0, 4);
    writeFile(File("Replay/5/46/0.dat"), zeroRoom);  // room game number 0: not listed
    // 20 of the round's 32 bytes: the head of 16, which promises four scores, and only one score
    // after it.
    writeFile(File("Replay/5/40/2.dat"), readFile(File("Replay/5/40/2.dat")).substr(0, 20));  // round cut short

    MJLB_LocalReplayGameData* game = nullptr;
    MJLB_LocalReplayData* personal = Reloaded(5)->GetLocalReplayData(0);
    EXPECT_EQ(RoomNumbers(personal), (std::vector<int>{40}));
    game = personal->GetGameData(40);
    ASSERT_NE(game, nullptr);
    EXPECT_EQ(RoundIndexes(game), (std::vector<int>{1}));
}

TEST_F(LocalReplay, RoomFileNamingAnotherRoomIsSkippedInsteadOfListingThatRoomTwice) {
    Store()->WriteLocalReplayData(5, 40, Game(1, 1), 0);
    Store()->WriteLocalReplayOneGameData(5, 40, Round(1, 4001, 1), 0);
    writeFile(File("Replay/5/41/0.dat"), readFile(File("Replay/5/40/0.dat")));  // names room 40
    // Folder 41 also gets a round, to show that it is not added to room 40 either.
    writeFile(File("Replay/5/41/2.dat"), readFile(File("Replay/5/40/1.dat")));

    MJLB_LocalReplayData* personal = Reloaded(5)->GetLocalReplayData(0);
    EXPECT_EQ(RoomNumbers(personal), (std::vector<int>{40}));
    ASSERT_NE(personal->GetGameData(40), nullptr);
    EXPECT_EQ(RoundIndexes(personal->GetGameData(40)), (std::vector<int>{1}));
}

TEST_F(LocalReplay, RoundIndexZeroAndInvalidOwnersAreRefusedAndNeverOverwriteTheRoomFile) {
    Store()->WriteLocalReplayData(5, 40, Game(1, 1), 0);
    std::string room = readFile(File("Replay/5/40/0.dat"));
    // Round files are named after their index, so index 0 would land on 0.dat, the room's own
    // file.
    Store()->WriteLocalReplayOneGameData(5, 40, Round(0, 9, 9), 0);
    // User 0 and room 0 are refused as well: neither call adds an index entry, and user 0 gets no
    // folder.
    Store()->WriteLocalReplayData(0, 41, Game(1, 1), 0);
    Store()->WriteLocalReplayData(5, 0, Game(1, 1), 0);
    EXPECT_EQ(readFile(File("Replay/5/40/0.dat")), room);
    EXPECT_EQ(Store()->GetLocalReplayData(0)->GetGameData(40)->GetOneGameNum(), 0);
    EXPECT_FALSE(fu->isDirectoryExist(File("Replay/0")));
    EXPECT_EQ(RoomNumbers(Store()->GetLocalReplayData(0)), (std::vector<int>{40}));
}

}  // namespace
