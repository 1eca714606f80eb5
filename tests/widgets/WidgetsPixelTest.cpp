// What the lobby widgets put into pixels: the lists' clipping, the clipped sprite's stencil,
// and a screenshot of the widgets together (saved as lobby_widgets.png in the folder
// GC_SCREENSHOT_DIR names, when it is set, for a look).
#include "LobbyWidgetsTestSupport.h"
#include "engine/LabelTTF.h"
#include "engine/Layer.h"
#include "engine/RenderTexture.h"
#include "engine/Renderer.h"
#include "framework/ui/LobbySlideItem.h"
#include "widgets/AsciiImageLabel.h"
#include "widgets/ClipSprite.h"
#include "widgets/LobbyHSliderLayer.h"
#include "widgets/LobbyNewSlideItem.h"
#include "widgets/LobbyNewSlideLayer.h"
#include "widgets/LobbyTextInput.h"
#include "widgets/QuamNumShow.h"
#include "widgets/VeskControlButton.h"

#include <cstdlib>
#include <set>

namespace {

using namespace lobbywidgetstest;
using engine::Color4B;
using engine::Vec2;

// What a pixel of a cleared render texture reads when nothing was drawn on it.
const Color4B kTransparent(0, 0, 0, 0);

// A list row: a coloured 300 x 80 box centred on the row's position, with its name.
class ColourRow : public LobbyNewSlideItem {
public:
    // The box is shifted by half its size because its position is its lower left corner, while the
    // list places a row by its centre.
    ColourRow(const Color4B& colour, const std::string& name) {
        SetSize(engine::Size(300, 80));
        engine::LayerColor* box = engine::LayerColor::create(colour, 300, 80);
        box->setPosition(-150, -40);
        addChild(box);
        // The name is optional: without a label the row still has its box, which is what the pixel
        // checks look at.
        if (engine::LabelTTF* label = engine::LabelTTF::create(name, "Arial", 28)) {
            label->setColor(engine::Color3B(255, 255, 255));
            addChild(label, 1);
        }
    }
    // The base layer drops its children on leaving the stage; these rows never leave.
};

// A strip tile: a coloured 120 x 90 box centred on the tile's x.
class ColourTile : public LobbySlideItem {
public:
    // The box is 4 px narrower than the tile, so neighbouring tiles show a 4 px gap. It stands on
    // the tile's y instead of being centred on it.
    explicit ColourTile(const Color4B& colour) {
        setContentSize(engine::Size(120, 90));
        engine::LayerColor* box = engine::LayerColor::create(colour, 116, 90);
        box->setPosition(-58, 0);
        addChild(box);
    }
};

// Gives each row its own colour, so a pixel tells which row it belongs to; row 3 is (150, 125,
// 140). Keep i at 6 or below: at 7 red would be 270 and wrap around to 14.
Color4B RowColour(int i) {
    return Color4B(static_cast<uint8_t>(60 + 30 * i), static_cast<uint8_t>(200 - 25 * i), 140, 255);
}

class WidgetsPixelTest : public LobbyWidgetsTest {
protected:
    // Builds a vertical list with 10 px between its 80 px rows, so row i starts 90 px below row i
    // - 1. The list is set up and added to its parent before it gets rows.
    LobbyNewSlideLayer* List(engine::Node* parent, const engine::Rect& display, int rows) {
        auto* list = new LobbyNewSlideLayer();
        list->InitVerSlideLayer(10, 0, 40, 40, display, false, nullptr);
        AddNew(parent, list);
        for (int i = 0; i < rows; ++i) {
            auto* row = new ColourRow(RowColour(i), "row " + std::to_string(i));
            list->AddTarget(row, -1);
            // Drops the reference from new; from here on the list keeps the row alive.
            row->release();
        }
        return list;
    }
};

TEST_F(WidgetsPixelTest, ListRowsOutsideTheDisplayLeaveNoPixels) {
    // Six rows of 80 px from the display top at 400 down to -130; the display ends at 100.
    const engine::Rect display(100, 100, 400, 300);
    LobbyNewSlideLayer* list = List(screen, display, 6);
    // Guards the test's premise: the last row, from -50 down to -130, must lie wholly below the
    // display, or there would be nothing to clip.
    ASSERT_LT(list->GetSlideItemByIndex(5)->GetRect().getMaxY(), display.getMinY());
    engine::RenderTexture* rt = engine::RenderTexture::create(600, 500);
    rt->beginWithClear(0, 0, 0, 0);
    // Draws the list alone, so any pixel that is not transparent comes from it.
    list->visit();
    rt->end();
    int inside = 0, outside = 0;
    for (int y = 0; y < rt->getPixelsHigh(); ++y) {
        for (int x = 0; x < rt->getPixelsWide(); ++x) {
            const Color4B p = rt->pixelAt(x, y);
            // Pixel rows count from the top and design y from the bottom: pixel row 0 is y 499.
            const Vec2 design(static_cast<float>(x), static_cast<float>(rt->getPixelsHigh() - 1 - y));
            // The two extra comparisons leave out the far edges: the display covers pixels 100 to
            // 499 across and 100 to 399 up, so x 500 or y 400 counts as outside.
            const bool inDisplay = display.containsPoint(design) && design.x < display.getMaxX() && design.y < display.getMaxY();
            if (p.a == 0) continue;
            (inDisplay ? inside : outside) += 1;
        }
    }
    EXPECT_EQ(outside, 0) << "nothing is drawn outside the display";
    // Three whole rows and the top 30 px of the fourth give 270 px of height, times 300 px of
    // width 81000 pixels; the bound of 70000 leaves some room.
    EXPECT_GT(inside, 250 * 280) << "the rows fill the display";
    // The fourth row (top 130) is cut at the display bottom: its colour just above 100.
    EXPECT_EQ(rt->pixelAt(300, 500 - 1 - 101), RowColour(3));
    // The fourth row reaches down to 50, so at 98 only the clipping can leave the pixel empty.
    EXPECT_EQ(rt->pixelAt(300, 500 - 1 - 98), kTransparent);
}

TEST_F(WidgetsPixelTest, ClipSpriteShowsItsPictureOnlyThroughARoundStencil) {
    ClipSprite* sprite = ClipSprite::create("head.png", "round_stencil.png");
    ASSERT_NE(sprite, nullptr);
    sprite->setPosition(32, 32);
    screen->addChild(sprite);
    engine::RenderTexture* rt = engine::RenderTexture::create(64, 64);
    rt->beginWithClear(0, 0, 0, 0);
    sprite->visit();
    rt->end();
    EXPECT_EQ(rt->pixelAt(32, 32), Color4B(200, 40, 40, 255)) << "the centre shows the picture";
    // The point (6, 6) lies about 37 px from the centre, inside the square picture but outside the
    // circle; (32, 3) below is 29 px away and must be drawn.
    for (const auto& corner : std::vector<std::pair<int, int>>{{0, 0}, {63, 0}, {0, 63}, {63, 63}, {6, 6}}) {
        EXPECT_EQ(rt->pixelAt(corner.first, corner.second).a, 0) << corner.first << "," << corner.second;
    }
    EXPECT_EQ(rt->pixelAt(32, 3).a, 255) << "inside the circle near its edge";
}

TEST_F(WidgetsPixelTest, ScreenshotOfTheWidgetsTogether) {
    LoadSheet();
    screen->addChild(engine::LayerColor::create(Color4B(235, 228, 214, 255)), -10);

    // The vertical list, clipped to its display (framed in grey to show the cut).
    const engine::Rect display(60, 160, 360, 420);
    // The frame stands out 4 px on each side of the well, which covers its middle because it is
    // added later at the same z order.
    engine::LayerColor* frame = engine::LayerColor::create(Color4B(150, 150, 150, 255), 368, 428);
    frame->setPosition(56, 156);
    screen->addChild(frame);
    engine::LayerColor* well = engine::LayerColor::create(Color4B(250, 250, 250, 255), 360, 420);
    well->setPosition(60, 160);
    screen->addChild(well);
    LobbyNewSlideLayer* list = List(screen, display, 7);
    list->setZOrder(2);
    // Seven rows take 7 x 80 + 6 x 10 = 620 px in a display of 420, so there are 200 px to scroll
    // and a shift of 70 stays within the range.
    Drag({240, 400}, {{240, 420}, {240, 470}});  // scrolled up by 70 px and left there

    // The strip of tiles, cut at its right edge.
    auto* strip = new LobbyHSliderLayer();
    strip->InitHorSlideLayer(0, 0, 0, engine::Rect(480, 520, 500, 100), true, nullptr);
    AddNew(screen, strip);
    // Six tiles of 120 px make 720 px in a strip 500 px wide, so the last ones run past the right
    // edge.
    for (int i = 0; i < 6; ++i) {
        auto* tile = new ColourTile(Color4B(static_cast<uint8_t>(40 * i), 90, static_cast<uint8_t>(230 - 30 * i), 255));
        strip->AddTarget(tile, nullptr);
        tile->release();
    }

    // Two text boxes: one with the keyboard, its cursor after the first character.
    auto textBox = [this](const char* placeholder, float y) {
        // The box is 400 px wide around x 700, so the white back from 498 to 902 shows 2 px on
        // either side. The back is added at z order 0 and the box at 3, which keeps text and
        // cursor on top.
        LobbyTextInput* box = LobbyTextInput::textInputWithDefaultText(
            placeholder, engine::Size(400, 0), "input_cursor.png", screen, true, engine::TextAlignment::Left, "Arial", 28);
        box->setPosition(700, y);
        engine::LayerColor* back = engine::LayerColor::create(Color4B(255, 255, 255, 255), 404, 40);
        back->setPosition(498, y - 20);
        screen->addChild(back);
        screen->addChild(box, 3);
        return box;
    };
    LobbyTextInput* name = textBox("your suggestion", 440);
    textBox("room code", 380);
    name->SetInputString("\xE5\xBB\xBA\xE8\xAE\xAE abc");
    // The touch is at x 542, 42 px from the box's left edge at 500.
    name->SetInputSelected(true, Vec2(702 - 200 + 40, 440));

    // Numbers, a price button, an image-character label and a round head picture.
    QuamNumShow* number = QuamNumShow::CreateNum("num", 2048, 500, 300, QuamNumAnchor_Left, -1, 10, "lobby-widgets.png");
    screen->addChild(number, 3);
    VeskControlButton* price = VeskControlButton::createBtn("btn_price.png", 0.95f, 1.0f);
    price->setTitleForState("6 yuan", engine::ControlState::Normal);
    price->setPosition(800, 300);
    screen->addChild(price, 3);
    VeskControlButton* disabled = VeskControlButton::createBtn("btn_price.png", 0.95f, 1.0f);
    disabled->setTitleForState("sold out", engine::ControlState::Normal);
    disabled->setPosition(960, 300);
    disabled->setEnabled(false);
    screen->addChild(disabled, 3);
    // One entry for each of the ten characters in the set.
    const int extra[10] = {-2, -2, -2, -2, -2, -2, -2, -2, -2, -2};
    AsciiImageLabel* digits = AsciiImageLabel::CreateLableAscIIEx("digits20.png", "0123456789", extra, 0);
    digits->setPosition(500, 220);
    screen->addChild(digits, 3);
    digits->SetString("1058");
    ClipSprite* head = ClipSprite::create("head.png", "round_stencil.png");
    head->setPosition(900, 200);
    head->setScale(1.5f);
    screen->addChild(head, 3);

    engine::stepSeconds(1.0f);
    engine::Renderer renderer;
    // The renderer is a local object, so it is attached for a single frame and detached right
    // after; the director must not keep a pointer to it past this test. The frame stays readable
    // from the renderer itself.
    engine::Director::instance().setRenderer(&renderer);
    engine::stepFrames(1);
    engine::Director::instance().setRenderer(nullptr);

    std::set<uint32_t> colours;
    for (int y = 0; y < renderer.getFrameHeight(); y += 3) {
        for (int x = 0; x < renderer.getFrameWidth(); x += 3) {
            const Color4B c = renderer.framePixelAt(x, y);
            colours.insert(static_cast<uint32_t>(c.r) << 16 | static_cast<uint32_t>(c.g) << 8 | c.b);
        }
    }
    // A coarse check that something varied was drawn: every third pixel is sampled in both
    // directions, and an empty frame would give a single colour.
    EXPECT_GT(colours.size(), 30u);
    const int frameHeight = renderer.getFrameHeight();
    auto pixel = [&](int x, int y) { return renderer.framePixelAt(x, frameHeight - 1 - y); };
    // After the scroll row 5 spans y 200 down to 120. Unclipped it would cover both this point on
    // the frame's lower border, 156 to 160, and the one at 150 on the background.
    EXPECT_EQ(pixel(240, 158), Color4B(150, 150, 150, 255)) << "no row over the frame under the list's display";
    EXPECT_EQ(pixel(240, 150), Color4B(235, 228, 214, 255)) << "nor under it";
    EXPECT_EQ(pixel(900, 200), Color4B(200, 40, 40, 255)) << "the head picture's centre";
    // At scale 1.5 the picture reaches 48 px from its centre, so 46 px along both axes is inside
    // its square but about 65 px away, beyond the circle.
    EXPECT_EQ(pixel(900 - 46, 200 - 46), Color4B(235, 228, 214, 255)) << "the head picture's corner is cut";
    if (const char* dir = std::getenv("GC_SCREENSHOT_DIR")) {
        EXPECT_TRUE(renderer.saveFrame(std::string(dir) + "/lobby_widgets.png"));
    }
}

}  // namespace
