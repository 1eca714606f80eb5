/*
 * Drags a horizontal strip of tiles with simulated touches and checks where it stands during the
 * drag and after it has settled. MakeStrip must run first in a test, as it sets the strip that the
 * position helpers read. They add the container's offset to a tile's own place, which gives screen
 * positions to compare with the display's edges at 100 and 500.
 */
#include "widgets/LobbyHSliderLayer.h"

#include "LobbyWidgetsTestSupport.h"
#include "framework/ui/LobbySlideItem.h"

namespace {

using namespace lobbywidgetstest;
using engine::Vec2;

// Display (100, 100) 400 x 120: left edge 100, right edge 500. Items are 150 x 100.
const engine::Rect kDisplay(100, 100, 400, 120);

// Records the last answer of each callback, so a test can ask whether the strip counts a tile as
// in view.
class Tile : public LobbySlideItem {
public:
    Tile() { setContentSize(engine::Size(150, 100)); }
    void CallBackItemMoveOver(bool visible) override { this->visible = visible; }
    void CallBackItemSelected(bool selected) override { this->selected = selected; }
    bool visible = false;
    bool selected = false;
};

class LobbyHSliderLayerTest : public LobbyWidgetsTest {
protected:
    void MakeStrip(int tiles, int leftInset, int pull, bool snap) {
        strip = new LobbyHSliderLayer();
        strip->InitHorSlideLayer(leftInset, pull, 0, kDisplay, snap, nullptr);
        AddNew(screen, strip);
        for (int i = 0; i < tiles; ++i) {
            Tile* tile = new Tile();
            strip->AddTarget(tile, nullptr);
            // Gives up the reference from new once the strip has taken the tile; before AddTarget
            // this would destroy it.
            tile->release();
        }
    }
    float LeftOf(int i) const {
        // A tile is placed by its centre, hence minus half its width of 150. With no inset the
        // first tile has x 175, and 175 - 75 + 0 = 100 is the display's left edge.
        LobbySlideItem* item = strip->GetSlideItemByIndex(i);
        return item->getPositionX() - 75 + strip->GetContainer()->getPositionX();
    }
    float RightOf(int i) const { return LeftOf(i) + 150; }
    void Settle() { engine::stepSeconds(0.5f); }

    LobbyHSliderLayer* strip = nullptr;
};

TEST_F(LobbyHSliderLayerTest, NarrowContentSettlesAtTheLeftInsetWhicheverWayItWasDragged) {
    MakeStrip(2, 20, 30, false);
    ASSERT_FLOAT_EQ(LeftOf(0), 120);
    struct Case {
        float dx;
        float leftAfterDrag;  // the pull limits: display x + 30 to the right, display x - 30 to the left
    };
    // Two tiles take 300 of the 400 pixels. From 120, a drag of 50 would reach 170 but is held at
    // 130; -50 lands exactly on 70, and -200 is held there.
    for (const Case& c : std::vector<Case>{{50, 130}, {-50, 70}, {-200, 70}}) {
        SCOPED_TRACE(c.dx);
        Drag({250, 150}, {{250 + c.dx, 150}});
        EXPECT_FLOAT_EQ(LeftOf(0), c.leftAfterDrag);
        Settle();
        EXPECT_FLOAT_EQ(LeftOf(0), 120);
        EXPECT_FALSE(strip->m_bSettling);
    }
    EXPECT_TRUE(static_cast<Tile*>(strip->GetSlideItemByIndex(1))->visible);
}

TEST_F(LobbyHSliderLayerTest, PullZeroStopsARightDrag) {
    MakeStrip(4, 0, 0, false);
    Drag({250, 150}, {{300, 150}, {350, 150}});
    EXPECT_FLOAT_EQ(strip->GetContainer()->getPositionX(), 0);
    Settle();
    EXPECT_FLOAT_EQ(LeftOf(0), 100);
}

TEST_F(LobbyHSliderLayerTest, SnappingPullsTheItemCutByTheRightEdgeIntoView) {
    for (bool snap : {false, true}) {
        SCOPED_TRACE(snap);
        MakeStrip(4, 0, 0, snap);
        // 180 px to the left: the first tile is gone, the last one is cut at 500 (370..520).
        Drag({400, 150}, {{380, 150}, {220, 150}});
        ASSERT_FLOAT_EQ(LeftOf(3), 370);
        Settle();
        // The snap moves the strip 20 pixels further left, so that the tile's right edge goes from
        // 520 to 500; without it the strip stays where the drag left it.
        EXPECT_FLOAT_EQ(RightOf(3), snap ? 500 : 520);
        // In view: the tiles whose centre lies in the display.
        EXPECT_FALSE(static_cast<Tile*>(strip->GetSlideItemByIndex(0))->visible);
        EXPECT_TRUE(static_cast<Tile*>(strip->GetSlideItemByIndex(3))->visible);
        // Takes the strip off the screen so that the next round's touches meet only the new one.
        strip->removeFromParent();
    }
}

TEST_F(LobbyHSliderLayerTest, FourteenPixelsPressFifteenScroll) {
    MakeStrip(4, 0, 0, false);
    {
        LogCapture log;
        Drag({280, 150}, {{266, 150}});  // in the second tile (250..400)
        EXPECT_TRUE(log.contains("[1]:containsPoint[266.000000,150.000000]"));
    }
    {
        LogCapture log;
        Drag({280, 150}, {{265, 150}});
        EXPECT_FALSE(log.contains("containsPoint"));
        // Once the drag counts as scrolling, the strip follows by the full 15 pixels, not just by
        // the part beyond the threshold.
        EXPECT_FLOAT_EQ(strip->GetContainer()->getPositionX(), -15);
    }
}

}  // namespace
