/*
 * Tests three label kinds: text laid out with a font file, text from a bitmap font description,
 * and text cut from an image grid. For the first, expected sizes are mostly built at run time from
 * measureWidth and lineHeightFor; the other two compare fixed rectangles that follow from the
 * fixture data. Layout is read straight after create or a setter, with no frame step between. Line
 * origins and glyph boxes count from the bottom left, with y growing upwards.
 */
#include <cstring>
#include <vector>

#include "NodesTestSupport.h"
#include "engine/LabelAtlas.h"
#include "engine/LabelBMFont.h"
#include "engine/LabelTTF.h"
#include "engine/LabelText.h"
#include "engine/TtfFont.h"

namespace {
using namespace engine;
using nodetest::NodesFixture;

class LabelTest : public NodesFixture {};

std::vector<std::string> textsOf(const LabelTTF* label) {
    std::vector<std::string> texts;
    for (const LabelLine& line : label->getLines()) texts.push_back(line.text);
    return texts;
}

// Widths of texts at size 20 in the engine font, and its line height.
float w(const std::string& text) { return LabelTTF::measureWidth(text, 20); }
float lh() { return LabelTTF::lineHeightFor(20); }

TEST_F(LabelTest, TtfMeasuresWithTheChineseFontsOwnMetrics) {
    TtfFont* font = TtfFont::get();
    ASSERT_NE(font, nullptr) << "install fonts-wqy-microhei";
    EXPECT_NE(font->getPath().find("wqy"), std::string::npos) << font->getPath();
    EXPECT_TRUE(font->hasGlyph(0x4E2D));
    // Latin letters are narrower than Chinese characters, which share one advance; widths
    // add up character by character and scale with the size; the line is taller than the size.
    EXPECT_LT(w("a"), w("\xe4\xb8\xad"));
    EXPECT_GT(w("a"), 0);
    EXPECT_FLOAT_EQ(w("\xe4\xb8\xad"), w("\xe6\x96\x87"));
    // No kerning: a pair is as wide as its parts together. The wrapping cases further down count
    // on this where they add widths up.
    EXPECT_FLOAT_EQ(w("a\xe4\xb8\xad"), w("a") + w("\xe4\xb8\xad"));
    EXPECT_FLOAT_EQ(LabelTTF::measureWidth("abc", 40), 2 * w("abc"));
    EXPECT_GT(lh(), 20);
    EXPECT_LT(lh(), 30);
    // measureWidth gives a newline no width and does not start over at it, so it does not return
    // the widest line.
    EXPECT_FLOAT_EQ(w("ab\ncd"), w("abcd"));
}

TEST_F(LabelTest, TtfLinesBreakAtNewlinesAndWrapAtTheMeasuredWidth) {
    // Each character is three bytes long in UTF-8, so a break at an arbitrary byte would split
    // one.
    const std::string zhong = "\xe4\xb8\xad", wen = "\xe6\x96\x87", zi = "\xe5\xad\x97", ti = "\xe4\xbd\x93";
    struct Case {
        std::string text;
        float width;  // wrapping width, 0 for none
        std::vector<std::string> lines;
        Size size;
    };
    // With a width of 0 the size follows the widest line; with a width set, that width is reported
    // even if the lines are shorter. Empty text has no lines and no height, while a trailing
    // newline adds an empty line. In the verylongword case the first break is at the space, the
    // word is then half a unit too wide and loses its d, and the d shares the last line with b.
    const Case cases[] = {
        {"abc", 0, {"abc"}, Size(w("abc"), lh())},
        {zhong + wen, 0, {zhong + wen}, Size(2 * w(zhong), lh())},
        {"ab\ncdef\n", 0, {"ab", "cdef", ""}, Size(w("cdef"), 3 * lh())},
        {"", 0, {}, Size(0, 0)},
        // Wrapping: at the last space (dropped), else before the character that does not fit.
        {"hello world", w("hello world") - 1, {"hello", "world"}, Size(w("hello world") - 1, 2 * lh())},
        {"ab cd ef gh", w("ab cd e"), {"ab cd", "ef gh"}, Size(w("ab cd e"), 2 * lh())},
        {"aaaaaaaa", w("aaa"), {"aaa", "aaa", "aa"}, Size(w("aaa"), 3 * lh())},
        {zhong + wen + zi + ti, w(zhong + wen) + 1, {zhong + wen, zi + ti}, Size(w(zhong + wen) + 1, 2 * lh())},
        {"a verylongword b", w("verylongword") - 0.5f, {"a", "verylongwor", "d b"},
         Size(w("verylongword") - 0.5f, 3 * lh())},
        {zhong, w(zhong) / 2, {zhong}, Size(w(zhong) / 2, lh())},  // wider than the width: alone on its line
    };
    for (const Case& c : cases) {
        LabelTTF* label = LabelTTF::create(c.text, "Arial", 20, Size(c.width, 0), TextAlignment::Left);
        ASSERT_NE(label, nullptr);
        EXPECT_EQ(textsOf(label), c.lines) << c.text;
        EXPECT_EQ(label->getContentSize(), c.size) << c.text;
        // Every wrapped line fits the width it was cut to (one character alone may not).
        for (const LabelLine& line : label->getLines()) {
            if (c.width > 0 && utf8CharCount(line.text) > 1) {
                EXPECT_LE(line.width, c.width + 1e-3f) << line.text;
            }
        }
    }
}

TEST_F(LabelTest, TtfLinesAreAlignedInsideTheDimensions) {
    struct Case {
        TextAlignment h;
        VerticalTextAlignment v;
        Vec2 first, second;  // origins of the lines "abcd" and "ab"
    };
    // With a line height of 24, for example, the gap above is (100 - 48) / 2 = 26, top is 74, and
    // the two lines have their origins at 50 and 26.
    const float top = 100 - (100 - 2 * lh()) / 2;  // of the two lines centred
    const Case cases[] = {
        {TextAlignment::Left, VerticalTextAlignment::Top, Vec2(0, 100 - lh()), Vec2(0, 100 - 2 * lh())},
        {TextAlignment::Center, VerticalTextAlignment::Center, Vec2((100 - w("abcd")) / 2, top - lh()),
         Vec2((100 - w("ab")) / 2, top - 2 * lh())},
        {TextAlignment::Right, VerticalTextAlignment::Bottom, Vec2(100 - w("abcd"), lh()), Vec2(100 - w("ab"), 0)},
    };
    for (const Case& c : cases) {
        // The two lines differ in width, which shows that each is aligned by itself and not as one
        // block.
        LabelTTF* label = LabelTTF::create("abcd\nab", "Arial", 20, Size(100, 100), c.h, c.v);
        EXPECT_EQ(label->getContentSize(), Size(100, 100));
        ASSERT_EQ(label->getLines().size(), 2u);
        EXPECT_NEAR(label->getLines()[0].origin.x, c.first.x, 1e-3f) << static_cast<int>(c.h);
        EXPECT_NEAR(label->getLines()[0].origin.y, c.first.y, 1e-3f) << static_cast<int>(c.h);
        EXPECT_NEAR(label->getLines()[1].origin.x, c.second.x, 1e-3f) << static_cast<int>(c.h);
        EXPECT_NEAR(label->getLines()[1].origin.y, c.second.y, 1e-3f) << static_cast<int>(c.h);
    }
}

TEST_F(LabelTest, TtfChangesRelayoutAndRefuseABadFontSize) {
    LabelTTF* label = LabelTTF::create("ab", "Arial", 20);
    label->setString("abcd");
    EXPECT_EQ(label->getContentSize(), nodetest::textSize("abcd", 20));
    label->setFontSize(10);
    EXPECT_EQ(label->getContentSize(), nodetest::textSize("abcd", 10));
    // abc exactly fills the width at size 10, so d wraps, and the reported size is the box, not
    // the text.
    label->setDimensions(Size(LabelTTF::measureWidth("abc", 10), 30));
    EXPECT_EQ(textsOf(label), (std::vector<std::string>{"abc", "d"}));
    EXPECT_EQ(label->getContentSize(), Size(LabelTTF::measureWidth("abc", 10), 30));
    label->setColor(Color3B(1, 2, 3));
    EXPECT_EQ(label->getColor(), Color3B(1, 2, 3));
    EXPECT_EQ(LabelTTF::create("x", "Arial", 0), nullptr);
}

TEST_F(LabelTest, BitmapFontLaysGlyphsOutByAdvanceAndSkipsUnknownCharacters) {
    LabelBMFont* label = LabelBMFont::create("AB", "font.fnt");
    ASSERT_NE(label, nullptr);
    ASSERT_NE(label->getTexture(), nullptr);
    EXPECT_EQ(label->getContentSize(), Size(22, 20));
    ASSERT_EQ(label->getGlyphs().size(), 2u);
    // Box y is measured from the bottom of the 20 unit line: 20 - 2 - 14 = 4.
    EXPECT_EQ(label->getGlyphs()[0].box, Rect(1, 4, 10, 14));  // x offset 1, y offset 2 below the top
    EXPECT_EQ(label->getGlyphs()[1].box, Rect(12, 4, 9, 14));
    EXPECT_EQ(label->getGlyphs()[1].textureRect, Rect(10, 0, 9, 14));

    label->setString("A Z\n\xe4\xb8\xad");  // Z is not in the font
    EXPECT_EQ(label->getContentSize(), Size(18, 40));
    // The glyphs are A, the space and the Chinese character; Z and the newline leave none. For the
    // last one, 20 - 1 - 16 = 3 gives its y.
    ASSERT_EQ(label->getGlyphs().size(), 3u);
    EXPECT_EQ(label->getGlyphs()[2].code, 0x4E2Du);
    EXPECT_EQ(label->getGlyphs()[2].box, Rect(0, 3, 16, 16));  // second line: top at 20, y offset 1
    EXPECT_EQ(label->describe(), "text=\"A Z\\n\xe4\xb8\xad\"");
}

TEST_F(LabelTest, BitmapFontRefusesFilesItCannotTrust) {
    struct Case {
        const char* what;
        const char* fnt;
        const char* error;
    };
    // Numbers must be used up whole, so 1x fails rather than reading as 1, and 1114112 is one past
    // the last Unicode code point, 0x10FFFF. Three of the texts with a bad number also lack a page
    // line, but the bad value takes precedence in the error.
    const Case cases[] = {
        {"no common line", "page id=0 file=\"a.png\"\n", "no common line with a line height"},
        {"zero line height", "common lineHeight=0\npage id=0 file=\"a.png\"\n", "no common line with a line height"},
        {"no page", "common lineHeight=10\n", "no page"},
        {"bad number", "common lineHeight=10\npage id=0 file=\"a.png\"\nchar id=65 x=1x\n", "char: bad x [1x]"},
        {"huge number", "common lineHeight=99999999999999999999\n", "common: bad lineHeight [99999999999999999999]"},
        {"negative width", "common lineHeight=10\nchar id=65 width=-3\n", "char: bad width [-3]"},
        {"code point out of range", "common lineHeight=10\nchar id=1114112\n", "char: bad id [1114112]"},
        {"page without file", "common lineHeight=10\npage id=0\n", "page: no file"},
    };
    for (const Case& c : cases) {
        BMFontConfig config;
        std::string error;
        EXPECT_FALSE(parseBMFont(c.fnt, std::strlen(c.fnt), &config, &error)) << c.what;
        EXPECT_EQ(error, c.error) << c.what;
    }
    BMFontConfig config;
    const char crlf[] = "info face=\"a b\"\r\ncommon lineHeight=10 base=8\r\npage id=0 file=\"my font.png\"\r\n";
    // sizeof counts the terminating zero, which is no part of the text. The carriage returns must
    // not end up in the values, and the quoted file name keeps its space.
    ASSERT_TRUE(parseBMFont(crlf, sizeof crlf - 1, &config, nullptr));
    EXPECT_EQ(config.pages.at(0), "my font.png");

    mediatest::LogCapture logs;
    EXPECT_EQ(LabelBMFont::create("A", "no_such_font.fnt"), nullptr);
    EXPECT_TRUE(logs.contains("cannot read [no_such_font.fnt]"));
}

TEST_F(LabelTest, CharMapLabelMapsEachCharacterToItsCell) {
    LabelAtlas* label = LabelAtlas::create("0129", "digits.png", 8, 12, '0');
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->getContentSize(), Size(32, 12));
    EXPECT_EQ(label->getGlyphIndexes(), (std::vector<int>{0, 1, 2, 9}));
    EXPECT_EQ(label->getGlyphRect(3), Rect(72, 0, 8, 12));

    // ':' is cell 10, the first of the second row; '%' lies before the start character.
    label->setString(":%");
    // Both characters take up a cell, 2 x 8 = 16, though % has index -1 and an empty rectangle.
    EXPECT_EQ(label->getContentSize(), Size(16, 12));
    EXPECT_EQ(label->getGlyphIndexes(), (std::vector<int>{10, -1}));
    // A row holds ten cells, so cell 10 is at column 0 of row 1, where y is 12.
    EXPECT_EQ(label->getGlyphRect(0), Rect(0, 12, 8, 12));
    EXPECT_EQ(label->getGlyphRect(1), Rect());
    EXPECT_EQ(label->describe(), "text=\":%\"");

    LabelAtlas* fromPlist = LabelAtlas::create("42", "digits.plist");
    ASSERT_NE(fromPlist, nullptr);
    EXPECT_EQ(fromPlist->getContentSize(), Size(16, 12));
    EXPECT_EQ(fromPlist->getGlyphIndexes(), (std::vector<int>{4, 2}));
    EXPECT_EQ(fromPlist->getTexture(), label->getTexture());

    EXPECT_EQ(LabelAtlas::create("1", "digits.png", 0, 12, '0'), nullptr);
    // Ten cells of 8 make the image 80 wide, so not even one cell of 81 fits.
    EXPECT_EQ(LabelAtlas::create("1", "digits.png", 81, 12, '0'), nullptr);
    EXPECT_EQ(LabelAtlas::create("1", "no_such_image.png", 8, 12, '0'), nullptr);
    EXPECT_EQ(LabelAtlas::create("1", "burst.plist"), nullptr);  // a plist without the label's keys
}

// An item size from a char-map plist beyond any image is refused before it is converted.
TEST_F(LabelTest, CharMapPlistWithAnItemSizeBeyondAnyImageIsRefused) {
    mediatest::ScratchDir dir;
    // The image lies beside the plists, so a refusal cannot be put down to a missing texture.
    mediatest::writeFile(dir / "digits.png", mediatest::readFile(mediatest::fixturePath("nodes/digits.png")));
    // The first two are beyond the range of int, where converting a double is undefined in C++;
    // 16385 would convert, so it must fail on a limit for sizes.
    for (const char* width : {"1e300", "-1e300", "16385"}) {
        mediatest::writeFile(dir / "huge.plist", std::string("<plist><dict>"
                                                             "<key>textureFilename</key><string>digits.png</string>"
                                                             "<key>itemWidth</key><real>") +
                                                     width +
                                                     "</real><key>itemHeight</key><integer>12</integer>"
                                                     "<key>firstChar</key><integer>48</integer></dict></plist>");
        // A new capture each pass, so a message from an earlier width cannot satisfy the check.
        mediatest::LogCapture logs;
        EXPECT_EQ(LabelAtlas::create("1", dir / "huge.plist"), nullptr) << width;
        EXPECT_TRUE(logs.contains("fits no image")) << width;
    }
}

}  // namespace
