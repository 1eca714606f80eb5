/*
 * Exercises the number display, the string and time helpers, the cache write and the scrolling
 * text panel. Static helpers reduce a widget or an output buffer to a string, so one table can
 * hold a call beside its expected text and one loop can compare them. The other tests follow state
 * over several calls: a number that keeps its pictures, a file written and read back, and a panel
 * dragged past its limits. The fixture pins the time zone and loads the picture sheet before each
 * test.
 */
#include "widgets/QuamComMethod.h"
#include "widgets/QuamContentLayer.h"
#include "widgets/QuamNumShow.h"

#include "LobbyWidgetsTestSupport.h"
#include "engine/LabelTTF.h"
#include "engine/Sprite.h"
#include "engine/SpriteBatchNode.h"
#include "engine/SpriteFrame.h"

#include <climits>
#include <cstdlib>
#include <ctime>
#include <functional>

namespace {

using namespace lobbywidgetstest;

class LobbyHelpersTest : public LobbyWidgetsTest {
protected:
    void SetUp() override {
        LobbyWidgetsTest::SetUp();
        // The expected clock texts are in UTC, so the zone is pinned to keep them from depending
        // on the machine; tzset makes the C library read TZ again.
        setenv("TZ", "UTC", 1);
        tzset();
        LoadSheet();
    }
    // The number stands at (39, 50), so the anchor cases measure from x = 39. It is put on the
    // screen, which keeps it for the rest of the test.
    QuamNumShow* Number(int value, QuamNumAnchor anchor = QuamNumAnchor_Center, int symbolSide = 0, int symbol = 0) {
        QuamNumShow* show = QuamNumShow::CreateNum("num", value, 39, 50, anchor, symbolSide, symbol, "lobby-widgets.png");
        screen->addChild(show);
        return show;
    }
    // The pictures a number shows, as their numbers: "45", or "[10]45" with a symbol.
    static std::string Shown(const QuamNumShow* show) {
        std::string out;
        for (engine::Node* sprite : show->m_pBatch->getChildren()) {
            std::string frame = sprite->describe();  // frame="num_4.png"
            // The text before the number, frame="num_, is 11 characters and the .png" after it is
            // 5. With num_10 the string is 18 long, which leaves 18 - 11 - 5 = 2 characters, "10".
            const std::string number = frame.substr(11, frame.size() - 11 - 5);
            // Brackets keep symbol picture 10 apart from the digits 1 and 0 standing side by side.
            out += number.size() == 1 ? number : "[" + number + "]";
        }
        return out;
    }
    // The world x of a number's first picture's left edge.
    static float LeftEdge(const QuamNumShow* show) {
        engine::Node* first = show->m_pBatch->getChildren().front();
        // The bounding box is in the parent's coordinates, so it is the parent that converts it to
        // world space. The number must show at least one picture.
        return first->getParent()->convertToWorldSpace(first->boundingBox().origin).x;
    }
    static std::string Fit(const char* text, int maxWidth, int outSize = 64) {
        // The buffer is four bytes longer than the size passed on and is filled with '#', so a
        // write just past the stated end replaces a '#' and shows up in the check below.
        std::vector<char> out(static_cast<std::size_t>(outSize) + 4, '#');
        QuamComMethod::GetStrWithPointedNum(text, static_cast<int>(std::strlen(text)), maxWidth, out.data(), outSize);
        EXPECT_EQ(out[static_cast<std::size_t>(outSize)], '#') << "nothing written past the output";
        return out.data();
    }
    // Takes the formatter as a function pointer, so the three MakeTime variants share one guarded
    // buffer check.
    static std::string Time(void (*make)(long, char*, int), long t, int outSize = 32) {
        std::vector<char> out(static_cast<std::size_t>(outSize) + 4, '#');
        make(t, out.data(), outSize);
        EXPECT_EQ(out[static_cast<std::size_t>(outSize)], '#') << "nothing written past the output";
        return out.data();
    }
};

TEST_F(LobbyHelpersTest, NumbersVersionsWidthsAndTimes) {
    const long t = 1714979289;  // 2024-05-06 07:08:09 UTC
    struct Case {
        const char* name;
        std::function<std::string()> run;
        std::string expected;
    };
    // Some expected values are worked out from sizes. A digit is 14 wide, so "12" takes 28:
    // centred it starts at 39 - 14, right-anchored at 39 - 28. A three-byte character counts as 2
    // towards the width, so five reach 10. In 8 bytes two of them take 6 plus the terminator, and
    // a third would not fit. t is 07:08:09, so 7 hours earlier is 00:08:09 the same day and 8
    // hours earlier is 23:08:09 the day before.
    const std::vector<Case> cases = {
        {"SetNum 0 shows one digit", [&] { return Shown(Number(0)); }, "0"},
        {"SetNum -45 drops the sign", [&] { return Shown(Number(-45)); }, "45"},
        {"SetNum 1000000000 shows ten digits", [&] { return Shown(Number(1000000000)); }, "1000000000"},
        {"SetNum INT_MIN shows its ten digits", [&] { return Shown(Number(INT_MIN)); }, "2147483648"},
        {"a symbol before the digits", [&] { return Shown(Number(7, QuamNumAnchor_Left, -1, 10)); }, "[10]7"},
        {"symbol index 0 shows none", [&] { return Shown(Number(7, QuamNumAnchor_Left, 1, 0)); }, "7"},
        {"anchor -1 at x 39 starts at 39", [&] { return std::to_string(LeftEdge(Number(123, QuamNumAnchor_Left))); },
         std::to_string(39.0f)},
        {"anchor 0 centres", [&] { return std::to_string(LeftEdge(Number(12, QuamNumAnchor_Center))); },
         std::to_string(39.0f - 14)},
        {"anchor 1 ends at the position", [&] { return std::to_string(LeftEdge(Number(12, QuamNumAnchor_Right))); },
         std::to_string(39.0f - 28)},
        {"ConvertVersionNum 2.5", [] { return std::to_string(QuamComMethod::ConvertVersionNum("2.5")); }, "250"},
        {"ConvertVersionNum V1.01", [] { return std::to_string(QuamComMethod::ConvertVersionNum("V1.01")); }, "101"},
        {"ConvertVersionNum v before V", [] { return std::to_string(QuamComMethod::ConvertVersionNum("V9 v1.23")); }, "123"},
        {"ten ASCII characters stay whole", [] { return Fit("abcdefghij", 10); }, "abcdefghij"},
        {"eleven give ten and ..", [] { return Fit("abcdefghijk", 10); }, "abcdefghij.."},
        {"five three-byte characters reach 10", [] { return Fit("一二三四五", 10); }, "一二三四五"},
        {"six give five and ..", [] { return Fit("一二三四五六", 10); }, "一二三四五.."},
        {"an output too small is cut at a whole character", [] { return Fit("一二三四五六", 10, 8); }, "一二"},
        {"MakeTime", [&] { return Time(QuamComMethod::MakeTime, t); }, "2024-05-06 07:08:09"},
        {"MakeTime2", [&] { return Time(QuamComMethod::MakeTime2, t); }, "2024_05_06_07_08_09"},
        {"MakeTime3", [&] { return Time(QuamComMethod::MakeTime3, t); }, "2024-05-06"},
        {"MakeTime into 11 bytes is cut and terminated", [&] { return Time(QuamComMethod::MakeTime, t, 11); }, "2024-05-06"},
        {"ChangeTimeStr", [] { return std::to_string(QuamComMethod::ChangeTimeStr("2024-05-06 07:08:09")); },
         "1714979289"},
        {"ChangeTimeStr without seconds gives 0",
         [] { return std::to_string(QuamComMethod::ChangeTimeStr("2024-05-06 07:08")); }, "0"},
        {"ChangeTimeStr of null gives 0", [] { return std::to_string(QuamComMethod::ChangeTimeStr(nullptr)); }, "0"},
        {"IsSameDay", [&] { return std::to_string(QuamComMethod::IsSameDay(t, t - 7 * 3600)); }, "1"},
        {"IsSameDay across midnight", [&] { return std::to_string(QuamComMethod::IsSameDay(t, t - 8 * 3600)); }, "0"},
        {"markers to line feeds",
         [] {
             // Each two-character marker "!@" shrinks to one line feed in the string itself. The
             // count goes in front of the text, so one comparison covers both results.
             std::string s = "a!@b!@";
             const int n = QuamComMethod::ConverPointedCharToEnter(s);
             return std::to_string(n) + s;
         },
         "2a\nb\n"},
        {"markers to blanks",
         [] {
             std::string s = "#a##";
             const int n = QuamComMethod::ConverPointedCharToSpace(s);
             return std::to_string(n) + s;
         },
         "3 a  "},
    };
    for (const Case& c : cases) EXPECT_EQ(c.run(), c.expected) << c.name;
}

TEST_F(LobbyHelpersTest, NumberKeepsItsDigitsUntilTheValueChangesOrIsForced) {
    QuamNumShow* show = Number(45);
    // Holding the first picture's pointer shows whether SetNum kept the pictures or built new
    // ones, which the digits alone could not tell.
    engine::Node* first = show->m_pBatch->getChildren().front();
    show->SetNum(45);
    EXPECT_EQ(show->m_pBatch->getChildren().front(), first) << "the same value is not drawn again";
    show->SetNum(45, true);
    EXPECT_NE(show->m_pBatch->getChildren().front(), first);
    // The digits are given one by one, so leading zeros survive: 0, 0, 7 shows three pictures, 3 *
    // 14 = 42 wide.
    show->SetNumWithVec({0, 0, 7}, 7, false);
    EXPECT_EQ(Shown(show), "007");
    EXPECT_EQ(show->GetNowNumWidth(), 42);
    EXPECT_EQ(QuamNumShow::CreateNum(nullptr, 1, 0, 0, QuamNumAnchor_Center, 0, 0, "lobby-widgets.png"), nullptr);
    EXPECT_EQ(QuamNumShow::CreateNum("num", 1, 0, 0, QuamNumAnchor_Center, 0, 0, nullptr), nullptr);
}

TEST_F(LobbyHelpersTest, CacheWritesEverythingOrLogsTheFailure) {
    const std::string path = fu->getWritablePath() + "cache.bin";
    FILE* file = std::fopen(path.c_str(), "wb");
    ASSERT_NE(file, nullptr);
    const char data[] = "0123456789";
    // Five bytes times two items writes the ten digits and leaves out the array's terminating
    // zero.
    EXPECT_TRUE(QuamComMethod::WriteLocalCache(data, 5, 2, file));
    // Closing flushes the buffered bytes, so the read that follows sees the whole file.
    std::fclose(file);
    EXPECT_EQ(spinetest::readFile(path), "0123456789");

    // A stream opened for reading refuses writes, which brings about the failure without needing a
    // full disk.
    FILE* readOnly = std::fopen(path.c_str(), "rb");
    ASSERT_NE(readOnly, nullptr);
    LogCapture log;
    EXPECT_FALSE(QuamComMethod::WriteLocalCache(data, 5, 2, readOnly));
    EXPECT_TRUE(log.contains("write file error"));
    std::fclose(readOnly);
}

TEST_F(LobbyHelpersTest, ContentPanelScrollsALongTextWithinAQuarterAndComesBack) {
    std::string text;
    // Forty lines make the text taller than the 200 px panel; the assertion below confirms it,
    // since shorter text would not test the scrolling limits.
    for (int i = 0; i < 40; ++i) text += "line " + std::to_string(i) + "\n";
    const engine::Rect clip(100, 100, 300, 200);
    auto* panel = new QuamContentLayer(text, 40, clip, 20);
    AddNew(screen, panel);
    const float t = panel->m_fTextHeight;
    ASSERT_GT(t, clip.size.height);
    const float top = clip.getMaxY();
    ASSERT_FLOAT_EQ(panel->m_pLabel->getPositionY(), top);
    // Down: the top may go a quarter of the panel below the panel's top.
    Drag({200, 250}, {{200, 230}, {200, 110}});
    // The panel is 200 high, so a quarter is 50 and the label's top stops at 300 - 50 = 250,
    // although the finger went down 140.
    EXPECT_FLOAT_EQ(panel->m_pLabel->getPositionY(), static_cast<float>(static_cast<int>(top - 50)));
    engine::stepSeconds(0.3f);
    EXPECT_FLOAT_EQ(panel->m_pLabel->getPositionY(), top);
    // Far up: the label's bottom stops a quarter above the panel's bottom, and comes back
    // to sit on it.
    Drag({200, 110}, {{200, 130}, {200, 290}});
    Drag({200, 110}, {{200, 130}, {200, 290}});
    Drag({200, 110}, {{200, 130}, {200, 290}});
    Drag({200, 110}, {{200, 130}, {200, 290}});
    Drag({200, 110}, {{200, 130}, {200, 290}});
    // The label's position is its top edge, so subtracting the text height gives its bottom.
    EXPECT_LE(panel->m_pLabel->getPositionY() - t, static_cast<float>(panel->m_iUpperLimit));
    engine::stepSeconds(0.3f);
    EXPECT_FLOAT_EQ(panel->m_pLabel->getPositionY() - t, clip.origin.y);
}

}  // namespace
