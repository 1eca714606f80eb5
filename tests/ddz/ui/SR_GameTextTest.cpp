// The game text table: numbering by non-empty lines, the placeholder entry, out-of-range
// numbers, and the lines the shipped text file must hold.
#include "ddz/ui/SR_GameText.h"

#include "framework/store/StoreTestEnv.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using namespace ns_ddz_Zuqhimvelo;

class SR_GameTextTest : public storetest::StoreTest {
protected:
    void SetUp() override {
        StoreTest::SetUp();
        fu->setResourceRoot(std::string(GC_SOURCE_DIR) + "/tests/ddz/ui/fixtures");
    }
};

TEST_F(SR_GameTextTest, BlankLinesDoNotCountAndEntryZeroIsEmpty) {
    SR_GameText::ReadString("text_fixture.txt");
    ASSERT_EQ(SR_GameText::g_szGameText.size(), 5u);
    EXPECT_EQ(SR_GameText::g_szGameText[0], "");
    EXPECT_STREQ(SR_GameText::GetText(1), "第一行");
    EXPECT_STREQ(SR_GameText::GetText(2), "第二行");
    EXPECT_STREQ(SR_GameText::GetText(3), "   ") << "a line of spaces is not empty";
    EXPECT_STREQ(SR_GameText::GetText(4), "第四行") << "the last line needs no line end";
}

TEST_F(SR_GameTextTest, NumbersTheTableDoesNotHoldGiveAnEmptyText) {
    SR_GameText::ReadString("no_such_text.txt");
    EXPECT_EQ(SR_GameText::g_szGameText.size(), 1u);
    EXPECT_STREQ(SR_GameText::GetText(151), "");
    SR_GameText::ReadString("text_fixture.txt");
    EXPECT_STREQ(SR_GameText::GetText(5), "");
    EXPECT_STREQ(SR_GameText::GetText(-1), "");
}

TEST_F(SR_GameTextTest, GameTextsAreReadOncePerProcess) {
    fu->setResourceRoot(std::string(GC_SOURCE_DIR) + "/assets");
    SR_GameText::ReadGameText();  // the one read of the process (an earlier test may have made it)
    SR_GameText::ReadString();    // the shipped table, whatever was read before
    const std::string line151 = SR_GameText::GetText(151);
    EXPECT_FALSE(line151.empty());
    fu->setResourceRoot(std::string(GC_SOURCE_DIR) + "/tests/ddz/ui/fixtures");
    SR_GameText::ReadGameText();
    EXPECT_EQ(SR_GameText::GetText(151), line151);
}

// The lines the table shows by number, with the printf placeholders each is formatted with.
struct LineCase {
    int line;
    int placeholders;
};

int CountPlaceholders(const std::string& text) {
    int n = 0;
    for (char c : text) n += c == '%';
    return n;
}

TEST_F(SR_GameTextTest, ShippedTextHoldsEveryLineTheTableUsesWithItsPlaceholders) {
    fu->setResourceRoot(std::string(GC_SOURCE_DIR) + "/assets");
    SR_GameText::ReadString();
    const LineCase lines[] = {
        {4, 0},   {15, 0},  {16, 0},  {17, 0},  {21, 1},  {22, 1},  {23, 0},  {24, 0},  {25, 0},  {26, 0},
        {27, 2},  {28, 1},  {29, 0},  {31, 0},  {33, 0},  {119, 0}, {137, 0}, {138, 0}, {139, 0}, {141, 0},
        {142, 1}, {143, 0}, {144, 0}, {145, 0}, {146, 0}, {147, 0}, {148, 0}, {149, 0}, {150, 0}, {151, 0},
        {159, 0}, {160, 0}, {161, 0}, {162, 0}, {173, 0}, {182, 0}, {189, 0}, {191, 0}, {192, 2}, {193, 1},
        {194, 6}, {233, 0}, {234, 2}, {236, 1},
    };
    for (const LineCase& c : lines) {
        const std::string text = SR_GameText::GetText(c.line);
        EXPECT_FALSE(text.empty()) << "line " << c.line;
        EXPECT_EQ(text.find("未使用"), std::string::npos) << "line " << c.line;
        EXPECT_EQ(CountPlaceholders(text), c.placeholders) << "line " << c.line << ": " << text;
    }
}

}  // namespace
