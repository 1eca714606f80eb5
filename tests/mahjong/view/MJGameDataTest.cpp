// The mahjong table's process-wide helpers: the layout values of both shipped layout files
// and of a small fixture, the two text tables, the sound file names with the tile and
// repeat rules, and the game data's lists.
#include "framework/scene/SpineTestEnv.h"
#include "framework/ui/SoundManage.h"
#include "lobby/logic/QuamLogicLayer.h"
#include "mahjong/view/MJ_GameSound.h"
#include "mahjong/view/MJ_GameText.h"
#include "mahjong/view/PT.h"
#include "mahjong/view/YULKMJ_GameData.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <functional>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace {

using namespace fourmj_Zuqhimvelo;

// Base for the tests of the process-wide tables. Those tables keep their contents from one test to
// the next, so each test loads or overwrites what it is going to check.
class MJGameDataTest : public spinetest::SpineTest {
protected:
    // Points file lookups at the small fixture files of the source tree. Call it before the read
    // that is meant to see them.
    void UseFixtures() { fu->setResourceRoot(std::string(GC_SOURCE_DIR) + "/tests/mahjong/view/fixtures"); }
};

// Every key the reader knows, from the same list, with its entry count.
std::map<std::string, int> AllKeys() {
    // The include below expands one macro per layout key, and the two definitions turn each into a
    // map entry. A single value uses its member name as key, while an array brings its key and its
    // entry count along. A key added to the list is thus checked without a change here.
    std::map<std::string, int> keys;
#define PT_ONE(kind, member) keys[#member] = 1;
#define PT_ARR(kind, member, n, key) keys[key] = n;
#include "mahjong/view/PTKeys.inc"
#undef PT_ONE
#undef PT_ARR
    return keys;
}

// The keys of a layout file, in file order.
std::vector<std::string> KeysOfFile(const std::string& path) {
    std::ifstream in(path);
    std::vector<std::string> keys;
    std::string line;
    while (std::getline(in, line)) {
        // Blank lines, # lines and [section] lines hold no key. On the others the key is the text
        // before the first space. A file that cannot be opened gives an empty list, which then
        // fails the size comparison.
        if (line.empty() || line[0] == '#' || line[0] == '[') continue;
        keys.push_back(line.substr(0, line.find(' ')));
    }
    return keys;
}

// Points on the border count as inside.
bool Inside(const engine::Point& p) { return p.x >= 0 && p.x <= 1280 && p.y >= 0 && p.y <= 720; }

TEST_F(MJGameDataTest, ShippedLayoutsHoldEveryKeyAndSeatThePanelsInsideTheWindow) {
    const std::map<std::string, int> keys = AllKeys();
    // Changes with the key list. It also stops the test if the list came out empty, since the loop
    // over the keys would then pass without checking anything.
    ASSERT_EQ(keys.size(), 113u);
    for (const char* file : {"mj_pt_game_ip5.conf", "mj_pt_game_ip5_2D.conf"}) {
        const std::vector<std::string> inFile = KeysOfFile(spinetest::assetsDir() + "/" + file);
        EXPECT_EQ(std::set<std::string>(inFile.begin(), inFile.end()).size(), inFile.size()) << file << ": no key twice";
        for (const auto& key : keys) EXPECT_NE(std::find(inFile.begin(), inFile.end(), key.first), inFile.end()) << file << ": " << key.first;
        // No key occurs twice and every known key was found, so equal counts leave no room for an
        // unknown one.
        EXPECT_EQ(inFile.size(), keys.size()) << file << ": no key the reader does not know";

        PT::GetPositionInfo(file);
        EXPECT_EQ(PT::g_iWindowWidth, 1280) << file;
        EXPECT_EQ(PT::g_iWindowHeight, 720) << file;
        const engine::Point* seatPoints[] = {PT::g_ptOtherPlayerInfoBg, PT::g_ptOtherPlayerInfoBg1, PT::g_ptReady, PT::g_ptOffLine,
                                             PT::g_ptVoiceFlag,          PT::g_ptTextChat,           PT::g_ptFaceSpine, PT::g_ptClock,
                                             PT::g_ptSendingCard,        PT::g_ptAniSpecial,         PT::g_ptDice, PT::g_ptListenBar};
        // Every table in the list is indexed by position and is read for the four seats.
        for (const engine::Point* points : seatPoints) {
            for (int pos = 0; pos < 4; ++pos) EXPECT_TRUE(Inside(points[pos])) << file << " position " << pos;
        }
        // The touch boxes of the seat panels (100 x 130 from 50 left and 75 below each centre)
        // lie inside the window and apart from each other, so a touch names one seat.
        for (int a = 0; a < 4; ++a) {
            const engine::Point c = PT::g_ptOtherPlayerInfoBg[a];
            // A centre of (100, 200) gives a box from 50 to 150 across and from 125 to 255 in
            // height.
            const engine::Rect box(c.x - 50, c.y - 75, 100, 130);
            EXPECT_TRUE(Inside(box.origin) && Inside(engine::Point(box.getMaxX(), box.getMaxY()))) << file << " box " << a;
            // Starting at a + 1 compares each pair of seats once and never a box with itself.
            for (int b = a + 1; b < 4; ++b) {
                const engine::Point d = PT::g_ptOtherPlayerInfoBg[b];
                EXPECT_FALSE(box.intersectsRect(engine::Rect(d.x - 50, d.y - 75, 100, 130))) << file << " boxes " << a << " and " << b;
            }
        }
    }
    PT::GetPositionInfo("mj_pt_game_ip5.conf");
    // Has to be a copy, because the next read writes into the same static point.
    const engine::Point clock3D = PT::g_ptClock5;
    PT::GetPositionInfo("mj_pt_game_ip5_2D.conf");
    EXPECT_NE(PT::g_ptClock5, clock3D) << "the two tables differ";
}

TEST_F(MJGameDataTest, LayoutReaderFillsArraysByEntryAndDividesSizes) {
    UseFixtures();
    // These two values are planted before the read, so that an entry the reader leaves alone can
    // be told from one it sets.
    PT::g_ptOtherPlayerInfoBg[2] = engine::Point(5, 5);
    PT::g_ptClock5 = engine::Point(1, 2);
    // Must be set before the read, which is when the sizes are divided. The expected 24 x 34 thus
    // stands for 48 x 68 in the file, while the points are compared undivided.
    engine::setContentScaleFactor(2.0f);
    PT::GetPositionInfo("mj_pt_fixture.conf");
    EXPECT_EQ(PT::g_ptOtherPlayerInfoBg[0], engine::Point(10, 20));
    EXPECT_EQ(PT::g_ptOtherPlayerInfoBg[1], engine::Point(30, 40));
    EXPECT_EQ(PT::g_ptOtherPlayerInfoBg[2], engine::Point(5, 5)) << "an entry the value does not reach keeps its value";
    EXPECT_EQ((std::vector<int>(PT::g_iPlayerHead_Z, PT::g_iPlayerHead_Z + 4)), (std::vector<int>{5, 6, 7, 8})) << "extra items ignored";
    EXPECT_EQ(PT::g_sizeClockNum, engine::Size(24, 34)) << "sizes divided by the content scale factor";
    EXPECT_EQ(PT::g_ptReplayActBtn_2[5], engine::Point(280, 0));
    EXPECT_EQ(PT::g_ptClock5, engine::Point(1, 2)) << "a missing point key leaves its value";
    // Points and ints differ here: a point missing from a layout keeps the value of the layout
    // read before it, an int falls back to 0.
    EXPECT_EQ(PT::g_iGameSetVolumeWidth, 0) << "a missing int key reads as 0";
}

TEST_F(MJGameDataTest, TextTablesNumberNonEmptyLinesAndAreReadOncePerProcess) {
    // Makes sure that the call further down is not the first one of the process, whichever tests
    // ran before.
    MJ_GameText::ReadGameText();  // the one read of the process (an earlier test may have made it)
    UseFixtures();
    MJ_GameText::ReadString("mj_text_fixture.txt");
    // Entry 0 is an empty string, so the three lines of text get the numbers 1 to 3.
    ASSERT_EQ(MJ_GameText::g_szGameText.size(), 4u);
    EXPECT_EQ(MJ_GameText::g_szGameText[0], "");
    EXPECT_STREQ(MJ_GameText::GetText(1), "第一行") << "the byte-order mark is dropped";
    EXPECT_STREQ(MJ_GameText::GetText(3), "第三行") << "blank lines do not count; the last needs no line end";
    // Numbers past either end give an empty string and not null, so callers can use the result
    // directly.
    EXPECT_STREQ(MJ_GameText::GetText(4), "");
    EXPECT_STREQ(MJ_GameText::GetText(-1), "");
    MJ_GameText::ReadGameText();
    EXPECT_EQ(MJ_GameText::g_szGameText.size(), 4u) << "a second read of the process reads nothing";
    MJ_GameText::ReadNewString("no_such_file.txt");
    EXPECT_EQ(MJ_GameText::g_szNewGameText.size(), 1u) << "a missing file leaves entry 0";
}

int CountPlaceholders(const std::string& text) {
    int n = 0;
    // Counts every percent sign, so an escaped one written as two would count twice.
    for (char c : text) n += c == '%';
    return n;
}

TEST_F(MJGameDataTest, ShippedTextsHoldEveryLineTheTableNames) {
    // Reads both tables explicitly. Another test may have filled them from the fixtures, and
    // ReadGameText would not load them again in the same process.
    MJ_GameText::ReadString();
    MJ_GameText::ReadNewString();
    struct Line {
        // The second number is how many values are formatted into the line. A text with more or
        // fewer placeholders than that would not match the arguments passed for it.
        int number, placeholders;
    };
    // The game text: dialogs, kick-out texts, quick phrases, result and fan texts, safety
    // check, voice, replay, start-now texts and the two voice sets' phrases.
    std::vector<Line> game = {{3, 1},  {6, 0},  {7, 0},  {8, 1},  {9, 1},  {10, 0}, {11, 0}, {12, 0}, {13, 0},  {15, 0},
                              {16, 0}, {17, 0}, {20, 0}, {24, 0}, {34, 0}, {36, 0}, {56, 0}, {57, 0}, {64, 0},  {73, 0},
                              {77, 0}, {86, 0}, {90, 1}, {91, 2}, {92, 2}, {93, 2}, {137, 0}};
    // Covers 17, 20 and 24 again, which are also in the list above; checking a line twice does no
    // harm.
    for (int n = 17; n <= 32; ++n) game.push_back({n, 0});
    for (int n = 38; n <= 42; ++n) game.push_back({n, 0});
    for (int n = 44; n <= 46; ++n) game.push_back({n, 0});
    for (int n = 48; n <= 51; ++n) game.push_back({n, 0});
    for (int n = 58; n <= 62; ++n) game.push_back({n, 0});
    for (int n = 65; n <= 70; ++n) game.push_back({n, 0});
    for (int n = 652; n <= 659; ++n) game.push_back({n, 0});
    for (int n = 661; n <= 668; ++n) game.push_back({n, 0});
    const std::vector<Line> newText = {{7, 0},  {8, 1},  {10, 0}, {12, 0}, {13, 0}, {14, 0}, {15, 0}, {16, 0}, {65, 0},
                                       {66, 0}, {67, 0}, {68, 0}, {69, 0}, {70, 0}, {78, 0}, {80, 0}, {81, 0}, {82, 0},
                                       {83, 0}, {84, 0}, {85, 0}, {92, 2}, {93, 2}, {100, 0}};
    // The table is passed as its getter function, so one check serves both tables. A line missing
    // from a file arrives as an empty string and fails the first expectation.
    auto check = [](const char* table, const std::vector<Line>& lines, const char* (*get)(int)) {
        for (const Line& line : lines) {
            const std::string text = get(line.number);
            EXPECT_FALSE(text.empty()) << table << " " << line.number;
            // The searched text means "not in use" and must not appear in a line that is listed
            // here.
            EXPECT_EQ(text.find("未使用"), std::string::npos) << table << " " << line.number;
            EXPECT_EQ(CountPlaceholders(text), line.placeholders) << table << " " << line.number << ": " << text;
        }
    };
    check("game text", game, MJ_GameText::GetText);
    check("new game text", newText, MJ_GameText::GetNewText);
}

class MJGameSoundTest : public MJGameDataTest {
protected:
    // The sound objects are shared by the whole process, so the path type, both waiting lists and
    // the switches are put into a known state for each test.
    void SetUp() override {
        MJGameDataTest::SetUp();
        sound = MJ_GameSound::shareGameSound();
        sound->SetSoundPathType(1);
        SoundManage* manager = SoundManage::shareSoundManage();
        manager->m_vcSoundFile.clear();
        manager->m_vcMusic.clear();
        manager->m_bMusicOpen = manager->m_bSoundOpen = true;
    }
    void TearDown() override {
        sound->SetSoundPathType(1);
        SoundManage::shareSoundManage()->m_vcSoundFile.clear();
        SoundManage::shareSoundManage()->m_vcMusic.clear();
        MJGameDataTest::TearDown();
    }
    // Reads the list of sounds still waiting in the manager. These tests step no frames, so
    // nothing has been taken from it and the order of the calls is kept.
    std::vector<std::string> Played() const { return SoundManage::shareSoundManage()->m_vcSoundFile; }
    MJ_GameSound* sound = nullptr;
};

TEST_F(MJGameSoundTest, FileNamesOfEverySound) {
    struct Case {
        std::function<void()> play;
        const char* file;
    };
    // Tile 40 shares the sound of tile 36. In the names the voice type comes first, though card,
    // act, status and quick chat calls take it second, while talk and urge calls take it first.
    // Quick chat uses the urge files, and the last number of a status sound is its variant.
    const Case cases[] = {
        {[&] { sound->PlayCardSound(40, 1); }, "sound1/sound-1-36.mp3"},
        {[&] { sound->PlayCardSound(35, 0); }, "sound1/sound-0-35.mp3"},
        {[&] { sound->PlayCardSound(36, 0); }, "sound1/sound-0-36.mp3"},
        {[&] { sound->PlayActSound(12, 1); }, "sound1/actSound-1-12.mp3"},
        {[&] { sound->PlayStatusSound(2, 0); }, "sound1/statusSound-0-2-0.mp3"},
        {[&] { sound->PlayTalkSound(1, 4); }, "sound1/talkSound-1-4.mp3"},
        {[&] { sound->PlayUrgeSound(0, 3); }, "sound1/urgeSound-0-3.mp3"},
        {[&] { sound->PlayQuickChatSound(3, 1); }, "sound1/urgeSound-1-3.mp3"},
        {[&] { sound->PlayGameSound(10); }, "gamesound/gameSound-10.mp3"},
        {[&] { sound->PlayBtnSound(); }, "gamesound/btnSound-0.mp3"},
    };
    for (const Case& c : cases) {
        SoundManage::shareSoundManage()->m_vcSoundFile.clear();
        c.play();
        EXPECT_EQ(Played(), std::vector<std::string>{c.file});
    }
    sound->SetSoundPathType(0);
    SoundManage::shareSoundManage()->m_vcSoundFile.clear();
    sound->PlayCardSound(3, 1);
    sound->PlayActSound(1, 0);
    sound->PlayQuickChatSound(2, 0);
    EXPECT_EQ(Played(), (std::vector<std::string>{"sound/sound-1-3.mp3", "sound/actSound-0-1.mp3", "sound1/urgeSound-0-2.mp3"}))
        << "path type 0 moves every voice but the quick phrases to \"sound\"";
    EXPECT_EQ(MJ_GameSound::GetPlayerSoundType(2), 1);
    EXPECT_EQ(MJ_GameSound::GetPlayerSoundType(3), 0);
}

// Status 4 has three variants, status 3 two and status 1 one. The exact set demands that each
// variant turns up in the 200 rounds and that no number beyond the range does.
TEST_F(MJGameSoundTest, StatusVariantsStayInTheirRanges) {
    std::set<std::string> files;
    for (int i = 0; i < 200; ++i) {
        sound->PlayStatusSound(4, 0);
        sound->PlayStatusSound(3, 1);
        sound->PlayStatusSound(1, 1);
    }
    for (const std::string& file : Played()) files.insert(file);
    EXPECT_EQ(files, (std::set<std::string>{"sound1/statusSound-0-4-0.mp3", "sound1/statusSound-0-4-1.mp3", "sound1/statusSound-0-4-2.mp3",
                                            "sound1/statusSound-1-3-0.mp3", "sound1/statusSound-1-3-1.mp3",
                                            "sound1/statusSound-1-1-0.mp3"}));
}

TEST_F(MJGameSoundTest, GameSoundFiveIsNotRepeatedWithin100Ms) {
    // The test's clock stands still unless it is advanced by hand, so the gaps between the calls
    // are exact.
    sound->PlayGameSound(5);
    time->Clock().advanceMs(60);
    sound->PlayGameSound(5);
    sound->PlayGameSound(9);
    EXPECT_EQ(Played(), (std::vector<std::string>{"gamesound/gameSound-5.mp3", "gamesound/gameSound-9.mp3"}));
    // The refused call at 60 ms must not restart the wait. If it did, only 50 ms would have passed
    // here and this call would be refused too.
    time->Clock().advanceMs(50);
    sound->PlayGameSound(5);
    EXPECT_EQ(Played().size(), 3u) << "110 ms after the first start";
}

TEST_F(MJGameSoundTest, TableMusicOnlyWhileTheMusicSwitchIsOn) {
    // SetUp has switched the manager's own music flag on, so the empty list below is due to this
    // global setting alone.
    GameViewBase::m_GlobalInfo.bMusicOpen = 0;
    sound->PlayBackgroundMusic(3);
    EXPECT_TRUE(SoundManage::shareSoundManage()->m_vcMusic.empty());
    GameViewBase::m_GlobalInfo.bMusicOpen = 1;
    sound->PlayBackgroundMusic(3);
    ASSERT_EQ(SoundManage::shareSoundManage()->m_vcMusic.size(), 1u);
    EXPECT_EQ(sound->LastFile(), "lobby_01.mp3");
}

TEST_F(MJGameDataTest, GameDataListsAndTheirReset) {
    YULKMJ_GameData* data = YULKMJ_GameData::GetInstance();
    // Fills the shared object with values that differ from the reset state, so that InitData has
    // something to clear.
    data->m_iUserID = 5;
    data->m_bAutoHu = true;
    data->m_vcHistoryChat.resize(3);
    data->m_iTingCard[0] = 7;
    data->InitData();
    EXPECT_EQ(data->m_iUserID, 0);
    EXPECT_FALSE(data->m_bAutoHu);
    EXPECT_TRUE(data->m_vcHistoryChat.empty());
    // Room stays reserved although the list is empty. The comparison is not exact because a vector
    // may hold more than was asked for.
    EXPECT_GE(data->m_vcHistoryChat.capacity(), 64u);
    EXPECT_GE(data->m_vcQuickText.capacity(), 24u);
    EXPECT_EQ(data->m_iTingCard[0], -1);

    // The sex decides which phrases are loaded, so it has to be set before each load.
    QuamLogicLayer::m_UserInfo.iSex = 0;
    data->LoadLocalQuickText();
    ASSERT_EQ(data->m_vcQuickText.size(), 8u);
    // A copy, since the next load replaces the list.
    const std::string man = data->m_vcQuickText[0];
    QuamLogicLayer::m_UserInfo.iSex = 1;
    data->LoadLocalQuickText();
    ASSERT_EQ(data->m_vcQuickText.size(), 8u) << "the list is replaced, not appended to";
    EXPECT_NE(data->m_vcQuickText[0], man) << "the woman's phrases";
    // The user info is static, so it goes back to 0 for the tests that follow.
    QuamLogicLayer::m_UserInfo.iSex = 0;
    data->LoadLocalSensitiveText();
    EXPECT_FALSE(data->m_vcSensitiveText.empty());
    const size_t words = data->m_vcSensitiveText.size();
    // A second load must leave the same number of words, which shows that the list is not appended
    // to.
    data->LoadLocalSensitiveText();
    EXPECT_EQ(data->m_vcSensitiveText.size(), words);
    data->m_iTingCard[3] = 4;
    // Starting a game resets the whole array, including the entry set just before.
    data->OnGameStart();
    for (int tile : data->m_iTingCard) EXPECT_EQ(tile, -1);
}

}  // namespace
