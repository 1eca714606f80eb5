/*
 * Checks the labels that draw numbers from a character strip, the text label and the image sprite,
 * mostly by comparing glyph positions and texture cells with values worked out from a strip of 10
 * x 20 cells. ZorvLableAscII is told the cell size and the strip's first character and builds its
 * glyphs even without a parent. ZorvLableAscIIEx is given a character map instead and has no batch
 * before it enters the stage, so text set earlier waits in m_szPending. CharMapTest therefore adds
 * its labels to the screen before looking at glyphs.
 */
#include "ButtonsTestSupport.h"
#include "engine/SpriteBatchNode.h"
#include "engine/Values.h"
#include "framework/ui/ZorvImageSprite.h"
#include "framework/ui/ZorvLableAscII.h"
#include "framework/ui/ZorvLableAscIIEx.h"
#include "framework/ui/ZorvLableText.h"
#include "framework/ui/ZorvResourceManage.h"

#include <cstring>

namespace {

using namespace buttonstest;

// strip.png: 15 cells of 10 x 20 pixels for the characters '+' to '9'.
const char kStrip[] = "strip.png";
// The place of a character in this map is its cell on the strip, so order and length must match
// the picture: '1' is at index 6, its cell starts at x = 60.
const char kStripMap[] = "+,-./0123456789";

class LabelsTest : public ButtonsTest {};

// --- ZorvLableAscII -----------------------------------------------------------------------

TEST_F(LabelsTest, DigitStripLayoutFollowsBothPositionRules) {
    // The text is 30 pixels wide; alignment 1 moves it left by half of that, alignment 2 by all of
    // it. Without cellCenter the first glyph gets a fixed 8 pixels that do not scale: 100 - 60 / 2
    // + 8 = 78 at scale 2. With cellCenter it gets half a scaled cell: 100 - 60 + 10 = 50 at scale
    // 2 and alignment 2.
    struct Case {
        bool cellCenter;
        int alignment;
        float scale;
        float firstX;
    };
    // "123" from (100, 50): three cells of 10 pixels.
    const Case cases[] = {
        {false, 0, 1, 108}, {false, 1, 1, 93}, {false, 2, 1, 78},
        {true, 0, 1, 105},  {true, 1, 1, 90},  {true, 2, 1, 75},
        {true, 2, 2, 50},   {false, 1, 2, 78},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "cellCenter " << c.cellCenter << " alignment " << c.alignment);
        ZorvLableAscII* label = ZorvLableAscII::lableAscIIWithFile(kStrip, engine::Size(10, 20), '0', c.alignment,
                                                                   false, c.cellCenter);
        screen->addChild(label);
        label->m_fScale = c.scale;
        label->SetLablePosition(engine::Point(100, 50));
        label->setNum(123);
        ASSERT_EQ(label->m_vcSprites.size(), 3u);
        for (int i = 0; i < 3; ++i) {
            ZorvImageSprite* glyph = label->m_vcSprites[static_cast<std::size_t>(i)];
            EXPECT_FLOAT_EQ(glyph->getPositionX(), c.firstX + static_cast<float>(i) * 10 * c.scale);
            EXPECT_FLOAT_EQ(glyph->getPositionY(), 50);
            EXPECT_FLOAT_EQ(glyph->getScale(), c.scale);
            EXPECT_EQ(glyph->getTextureRect(), engine::Rect(static_cast<float>(i + 1) * 10, 0, 10, 20));
        }
    }
}

TEST_F(LabelsTest, SignStripGivesEveryNumberItsSign) {
    struct Case {
        bool noPlus;
        int n;
        const char* format;
        const char* shown;
    };
    // noPlus drops the plus but never the minus, and zero counts as positive. The plus goes in
    // front of the formatted number, so "%02d" gives "+05". The smallest int is written as a
    // subtraction because 2147483648 does not fit an int.
    const Case cases[] = {
        {false, 7, "%d", "+7"}, {false, -7, "%d", "-7"}, {false, 0, "%d", "+0"},
        {true, 7, "%d", "7"},   {true, -7, "%d", "-7"},  {false, 5, "%02d", "+05"},
        {false, -2147483647 - 1, "%d", "-2147483648"},
    };
    for (const Case& c : cases) {
        ZorvLableAscII* label = ZorvLableAscII::lableAscIIWithFile(kStrip, engine::Size(10, 20), '+', 0, c.noPlus,
                                                                   false);
        label->setNum(c.n, c.format);
        EXPECT_STREQ(label->m_szText, c.shown);
        EXPECT_EQ(label->m_vcSprites.size(), std::strlen(c.shown));
        // The cell follows from the distance to the strip's first character: '7' is 12 codes after
        // '+', so its cell starts at x = 120.
        EXPECT_EQ(label->m_vcSprites[0]->getTextureRect().origin.x, (c.shown[0] - '+') * 10.0f);
    }
}

TEST_F(LabelsTest, DigitLabelShortensFromTheFrontAndComesBackAfterLeavingTheStage) {
    ZorvLableAscII* label = ZorvLableAscII::lableAscIIWithFile(kStrip, engine::Size(10, 20), '0', 0, false, false);
    // Keeps the label alive through removeFromParent, so that the same object can be added again;
    // the release at the end pairs with it.
    label->retain();
    screen->addChild(label);
    label->setNum(1234);
    ZorvImageSprite* last = label->m_vcSprites[3];
    label->setNum(56);
    ASSERT_EQ(label->m_vcSprites.size(), 2u);
    EXPECT_EQ(label->m_vcSprites[1], last) << "surplus glyphs go from the front";
    EXPECT_EQ(label->getChildrenCount(), 2u);
    // The sign still takes a slot: the label holds two glyphs, the first hidden, and both are
    // built again when it returns to the stage.
    label->setNum(-3);
    EXPECT_FALSE(label->m_vcSprites[0]->isVisible()) << "'-' is not on a strip starting at '0'";
    label->removeFromParent();
    EXPECT_TRUE(label->m_vcSprites.empty());
    screen->addChild(label);
    EXPECT_EQ(label->getChildrenCount(), 2u) << "the number is shown again";
    EXPECT_STREQ(label->m_szText, "-3");
    label->release();
}

// --- ZorvLableAscIIEx ---------------------------------------------------------------------

class CharMapTest : public LabelsTest {
protected:
    // Makes a label with a gap of 2 pixels between cells, mode choosing between the two factories.
    // Adding it to the screen is what creates m_pBatch, which Glyph needs.
    ZorvLableAscIIEx* Add(int alignment, int mode = 0) {
        ZorvLableAscIIEx* label = mode == 0 ? ZorvLableAscIIEx::CreateLableAscIIEx(kStrip, kStripMap, 2, alignment)
                                            : ZorvLableAscIIEx::CreateLableAscIIEx2(kStrip, kStripMap, 2, alignment);
        screen->addChild(label);
        return label;
    }
    // Glyphs are tagged with their slot number, counted from 0 at the left. Call it only for a
    // label on the stage, as m_pBatch is null before.
    static engine::Sprite* Glyph(ZorvLableAscIIEx* label, int slot) {
        return static_cast<engine::Sprite*>(label->m_pBatch->getChildByTag(slot));
    }
};

TEST_F(CharMapTest, BatchIsPlacedByAlignmentAndGlyphsBySlot) {
    struct Case {
        int alignment;
        float batchX;
    };
    // "123" is 3 * 10 + 2 * 2 = 34 pixels wide, so the batch moves left by 0, 17 or 34. Inside it
    // the glyphs stand 12 apart, one cell plus the gap, whatever the alignment.
    const Case cases[] = {{0, 0}, {1, -17}, {2, -34}};
    for (const Case& c : cases) {
        ZorvLableAscIIEx* label = Add(c.alignment);
        ASSERT_NE(label->m_pBatch, nullptr);
        EXPECT_EQ(label->m_sizeCell, engine::Size(10, 20));
        label->SetString("123");
        EXPECT_FLOAT_EQ(label->m_pBatch->getPositionX(), c.batchX);
        EXPECT_EQ(label->m_pBatch->getAnchorPoint(), engine::Vec2(0, 0.5f));
        for (int i = 0; i < 3; ++i) {
            EXPECT_FLOAT_EQ(Glyph(label, i)->getPositionX(), static_cast<float>(12 * i));
            EXPECT_EQ(Glyph(label, i)->getTextureRect().origin.x, static_cast<float>((6 + i) * 10));
        }
    }
    ZorvLableAscIIEx* perGlyph = Add(0, 1);
    perGlyph->SetString("1");
    EXPECT_EQ(Glyph(perGlyph, 0)->getAnchorPoint(), engine::Vec2(0, 0.5f));
}

TEST_F(CharMapTest, ChangedTextUpdatesOnlyTheChangedSlotsAndHidesTheRest) {
    ZorvLableAscIIEx* label = Add(0);
    label->SetString("1234");
    // A mark on the glyph of slot 0: a slot that is not rebuilt keeps it.
    const engine::Rect mark(0, 0, 1, 1);
    Glyph(label, 0)->setTextureRect(mark);
    engine::Sprite* slot3 = Glyph(label, 3);
    // Slots 0 and 1 keep their characters, and the mark on slot 0 would be lost if it were set
    // again. Slots 2 and 3 turn to '9', index 14 in the map, so x = 140.
    label->SetString("1299");
    EXPECT_EQ(Glyph(label, 0)->getTextureRect(), mark);
    EXPECT_EQ(Glyph(label, 2)->getTextureRect().origin.x, 140);
    EXPECT_EQ(Glyph(label, 3), slot3) << "an existing glyph takes the new cell";
    EXPECT_EQ(label->m_pBatch->getChildrenCount(), 4u);
    label->SetString("12");
    EXPECT_TRUE(Glyph(label, 1)->isVisible());
    EXPECT_FALSE(Glyph(label, 2)->isVisible());
    EXPECT_FALSE(Glyph(label, 3)->isVisible());
    EXPECT_STREQ(label->m_szShown, "12");
    // Slot 1 still shows the '2' of the text before, index 7 and so x = 70, while slot 2 becomes
    // visible again for the '9'.
    label->SetString("1a9");
    EXPECT_EQ(Glyph(label, 1)->getTextureRect().origin.x, 70) << "a character outside the map leaves its slot";
    EXPECT_TRUE(Glyph(label, 2)->isVisible());
}

TEST_F(CharMapTest, TextOfMoreThanFiftyCharactersIsCut) {
    const std::string longText(80, '7');
    ZorvLableAscIIEx* early = ZorvLableAscIIEx::CreateLableAscIIEx(kStrip, kStripMap, 0, 0);
    early->SetString(longText.c_str());
    EXPECT_EQ(std::strlen(early->m_szPending), 50u) << "kept, cut, before the stage";
    screen->addChild(early);
    EXPECT_EQ(early->m_pBatch->getChildrenCount(), 50u);
    EXPECT_EQ(std::strlen(early->m_szShown), 50u);
    ZorvLableAscIIEx* label = Add(2);
    label->SetString(longText.c_str());
    EXPECT_EQ(label->m_pBatch->getChildrenCount(), 50u);
    // The width comes from the 50 characters kept, not the 80 given: 500 for the cells plus 98 for
    // the 49 gaps.
    EXPECT_FLOAT_EQ(label->m_pBatch->getPositionX(), -(50 * 10 + 2 * 49));
}

TEST_F(CharMapTest, NumbersTakeAPlusOnlyWhenAskedAndPendingTextShowsOnEntering) {
    struct Case {
        int n;
        const char* format;
        bool plus;
        const char* shown;
    };
    // The plus is for positive numbers without a format of their own: 0 stays "0", and "%03d"
    // gives "005" although a plus is asked for.
    const Case cases[] = {{5, nullptr, true, "+5"}, {-5, nullptr, true, "-5"}, {5, nullptr, false, "5"},
                          {0, nullptr, true, "0"},  {5, "%03d", true, "005"}};
    for (const Case& c : cases) {
        ZorvLableAscIIEx* label = Add(0);
        label->SetNum(c.n, c.format, c.plus);
        EXPECT_STREQ(label->m_szShown, c.shown);
        EXPECT_EQ(label->m_iNum, c.n);
    }
    ZorvLableAscIIEx* fresh = ZorvLableAscIIEx::CreateLableAscIIEx(kStrip, kStripMap, 0, 0);
    screen->addChild(fresh);
    EXPECT_STREQ(fresh->m_szShown, "0") << "a label without a text shows its number";
    ZorvLableAscIIEx* pending = ZorvLableAscIIEx::CreateLableAscIIEx(kStrip, kStripMap, 0, 0);
    pending->SetString("42");
    EXPECT_EQ(pending->m_pBatch, nullptr);
    screen->addChild(pending);
    EXPECT_STREQ(pending->m_szShown, "42");
}

TEST_F(CharMapTest, ColourAndOpacityReachShownAndLaterGlyphs) {
    ZorvLableAscIIEx* label = Add(0);
    label->SetString("12");
    label->setColor(engine::Color3B(10, 20, 30));
    label->setOpacity(99);
    EXPECT_EQ(Glyph(label, 1)->getColor(), engine::Color3B(10, 20, 30));
    EXPECT_EQ(Glyph(label, 1)->getOpacity(), 99);
    // Slot 2 did not exist when colour and opacity were set, so the label must have kept both for
    // the new glyph.
    label->SetString("123");
    EXPECT_EQ(Glyph(label, 2)->getColor(), engine::Color3B(10, 20, 30));
    EXPECT_EQ(Glyph(label, 2)->getOpacity(), 99);
    EXPECT_EQ(label->getColor(), engine::Color3B(10, 20, 30));
}

// --- ZorvLableText, ZorvImageSprite -------------------------------------------------------

TEST_F(LabelsTest, TextLabelKeepsABoundedCopyCutAtACharacterBoundary) {
    EXPECT_EQ(ZorvLableText::lableTextWithString("x", 0, "Arial", engine::Size(), engine::TextAlignment::Left),
              nullptr);
    // The font name is cut to its first 15 characters, and Center is stored as the number 1.
    ZorvLableText* label = ZorvLableText::lableTextWithString("hi", 20, "AVeryLongFontNameIndeed", engine::Size(100, 0),
                                                             engine::TextAlignment::Center);
    ASSERT_NE(label, nullptr);
    EXPECT_STREQ(label->m_szFontName, "AVeryLongFontNa");
    EXPECT_EQ(label->m_iAlignment, 1);
    EXPECT_EQ(label->m_sizeDimensions, engine::Size(100, 0));
    char text[1100];
    std::memset(text, 'a', sizeof text);
    text[sizeof text - 1] = '\0';
    label->SetLableString(text);
    EXPECT_EQ(std::strlen(label->m_szText), 1023u);
    text[0] = 'b';
    EXPECT_EQ(label->m_szText[0], 'a') << "the label keeps its own copy";
    std::string wide;
    while (wide.size() < 1030) wide += "\xe4\xb8\x80";  // three bytes a character
    label->SetLableString(wide.c_str());
    EXPECT_EQ(std::strlen(label->m_szText), 1023u - 1023u % 3) << "no character is split";
    EXPECT_EQ(label->getString(), label->m_szText);
}

// The sprite's texture name is counted while its layer is on the stage. When the layer leaves, the
// name moves from m_pTextureNames to m_pUnusedNames rather than vanishing, so the first count
// falls to 0 and the second rises to 1. A null file name gives no sprite.
TEST_F(LabelsTest, ImageSpriteCountsItsTextureForTheLayerUntilItLeaves) {
    ZorvGameLayer* layer = AddNew(scene, new ZorvGameLayer(nullptr));
    ZorvImageSprite* sprite = ZorvImageSprite::spriteWithFile("button.png", layer);
    ASSERT_NE(sprite, nullptr);
    EXPECT_EQ(sprite->getContentSize(), engine::Size(60, 30));
    ZorvResourceManage* resources = ZorvResourceManage::sharedResourceManage();
    ASSERT_EQ(resources->m_pTextureNames->count(), 1u);
    layer->removeFromParent();
    EXPECT_EQ(resources->m_pTextureNames->count(), 0u);
    EXPECT_EQ(resources->m_pUnusedNames->count(), 1u);
    EXPECT_EQ(ZorvImageSprite::spriteWithFile(nullptr, nullptr), nullptr);
}

}  // namespace
