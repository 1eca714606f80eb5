#include "widgets/LobbyNewSlideLayer.h"

#include "LobbyWidgetsTestSupport.h"
#include "widgets/LobbyNewSlideItem.h"

namespace {

using namespace lobbywidgetstest;
using engine::Vec2;

// Display (100, 100) 400 x 300: its top is at 400, its bottom at 100. Rows are 300 x 80.
const engine::Rect kDisplay(100, 100, 400, 300);
const float kRowHeight = 80;
const int kGap = 10;
const int kPull = 40;

// A row that records what the list tells it.
class Row : public LobbyNewSlideItem {
public:
    void CallBackSlideHorizontal(bool horizontal) override {
        if (horizontal) ++handedOver;
    }
    void CallBackItemMoveOver(bool visible) override {
        ++told;
        this->visible = visible;
    }
    void CallBackItemSelected(bool selected) override { pressedLook = selected; }
    int handedOver = 0;
    int told = 0;
    bool visible = false;
    bool pressedLook = false;
};

// The list's owner: records the rows pressed, and may clear the list from the press.
class ListScreen : public Screen {
public:
    void OnRowPressed(LobbyNewSlideItem*, int tag) {
        pressed.push_back(tag);
        if (clearOnPress) list->ClearAllTarget();
    }
    std::vector<int> pressed;
    bool clearOnPress = false;
    LobbyNewSlideLayer* list = nullptr;
};

class LobbyNewSlideLayerTest : public LobbyWidgetsTest {
protected:
    void SetUp() override {
        LobbyWidgetsTest::SetUp();
        owner = AddNew(scene, new ListScreen());
    }
    // A list entered on the owner with `rows` rows tagged 0, 1, ...
    void MakeList(int rows, bool snap = false, int topInset = 0) {
        list = new LobbyNewSlideLayer();
        list->InitVerSlideLayer(kGap, topInset, kPull, kPull, kDisplay, snap, nullptr);
        AddNew(owner, list);
        owner->list = list;
        for (int i = 0; i < rows; ++i) list->AddTarget(NewRow(i), -1);
    }
    Row* NewRow(int tag) {
        Row* row = new Row();
        row->InitSlideItem(owner, slideItemPressSelector(&ListScreen::OnRowPressed), nullptr);
        row->SetTag(tag);
        row->SetSize(engine::Size(300, kRowHeight));
        row->autorelease();
        return row;
    }
    Row* RowAt(int i) const { return static_cast<Row*>(list->GetSlideItemByIndex(i)); }
    float TopOf(int i) const { return RowAt(i)->GetRect().getMaxY(); }
    void Settle() { engine::stepSeconds(1.0f); }

    ListScreen* owner = nullptr;
    LobbyNewSlideLayer* list = nullptr;
};

TEST_F(LobbyNewSlideLayerTest, DragsDecideAtFifteenPixelsAndHandOverAtFiftyToTheLeft) {
    struct Case {
        const char* name;
        Vec2 from;
        std::vector<Vec2> path;
        std::vector<int> pressed;   // rows pressed at the end of the touch
        int handedTo;               // the row given the horizontal drag, -1 none
        float firstTopAfterMoves;   // the first row's top before the list settles
    };
    const std::vector<Case> cases = {
        {"14 px down is a tap", {300, 360}, {{300, 346}}, {0}, -1, 400},
        {"14 px sideways is a tap", {300, 270}, {{314, 270}}, {1}, -1, 400},
        {"15 px down drags", {300, 360}, {{300, 345}}, {}, -1, 385},
        {"a drag down stops at the top pull", {300, 360}, {{300, 300}}, {}, -1, 400 - kPull},
        {"49 px left hands nothing over", {300, 270}, {{251, 270}}, {}, -1, 400},
        {"50 px left hands the drag to the row under the finger", {300, 270}, {{250, 270}}, {}, 1, 400},
        {"once per touch", {300, 270}, {{280, 270}, {250, 270}, {200, 270}, {150, 200}}, {}, 1, 400},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        MakeList(3);
        Down(c.from);
        for (const Vec2& p : c.path) MoveTo(p);
        EXPECT_FLOAT_EQ(TopOf(0), c.firstTopAfterMoves);
        Up(c.path.back());
        EXPECT_EQ(owner->pressed, c.pressed);
        for (int i = 0; i < 3; ++i) {
            EXPECT_EQ(RowAt(i)->handedOver, i == c.handedTo ? 1 : 0) << "row " << i;
            EXPECT_EQ(RowAt(i)->IsSlideHSelect(), i == c.handedTo) << "row " << i;
        }
        Settle();
        EXPECT_FLOAT_EQ(TopOf(0), 400) << "short content settles back to its top";
        owner->pressed.clear();
        list->removeFromParent();
    }
}

TEST_F(LobbyNewSlideLayerTest, ShortContentSettlesToItsTopWhicheverWayItWasDragged) {
    // Three rows take 260 px of a 300 px display; the rest position is 20 px under the top.
    MakeList(3, false, 20);
    ASSERT_FLOAT_EQ(TopOf(0), 380);
    for (float dy : {-30.0f, 30.0f, -200.0f, 200.0f}) {
        SCOPED_TRACE(dy);
        Drag({300, 300}, {{300, 300 + dy}});
        EXPECT_NE(TopOf(0), 380);
        Settle();
        EXPECT_FLOAT_EQ(TopOf(0), 380);
        EXPECT_FLOAT_EQ(TopOf(2), 380 - 2 * (kRowHeight + kGap));
    }
}

TEST_F(LobbyNewSlideLayerTest, ATenPixelSettleMovesOneTwoThreeAndFourPixels) {
    MakeList(3);
    Down({300, 300});
    MoveTo({300, 275});  // decides: 25 px down
    MoveTo({300, 290});  // and 15 back up: the top is 10 px under the display top
    Up({300, 290});
    ASSERT_FLOAT_EQ(TopOf(0), 390);
    std::vector<float> steps;
    for (float last = TopOf(0); steps.size() < 6; last = TopOf(0)) {
        engine::stepFrames(1);
        steps.push_back(TopOf(0) - last);
    }
    EXPECT_EQ(steps, (std::vector<float>{1, 2, 3, 4, 0, 0}));
    EXPECT_FALSE(list->m_bSettling);
    EXPECT_GE(RowAt(0)->told, 1) << "the rows hear their visibility once settled";
}

TEST_F(LobbyNewSlideLayerTest, SnappingPutsARowBoundaryOnTheDisplayTop) {
    struct Case {
        const char* name;
        bool snap;
        float dragUp;
        float firstTopSettled;
    };
    // Six rows (530 px) in 300 px: the last row's bottom is at -130, far under the display.
    const std::vector<Case> cases = {
        {"without snapping the list stays where the finger left it", false, 50, 450},
        {"a row less than half above the top comes back to it", true, 30, 400},
        {"a row more than half above the top goes up to its bottom", true, 50, 400 + kRowHeight},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        MakeList(6, c.snap);
        Drag({300, 200}, {{300, 200 + 15}, {300, 200 + c.dragUp}});
        Settle();
        EXPECT_FLOAT_EQ(TopOf(0), c.firstTopSettled);
        // A row is in view when it meets the display and its centre is under the display top.
        for (int i = 0; i < 6; ++i) {
            const engine::Rect& r = RowAt(i)->GetRect();
            const bool expected = r.intersectsRect(kDisplay) && r.getMidY() <= kDisplay.getMaxY();
            EXPECT_EQ(RowAt(i)->visible, expected) << "row " << i;
        }
        list->removeFromParent();
    }
}

TEST_F(LobbyNewSlideLayerTest, AddingPastTheCountChangesNothingAndRemovingTheFirstRowRestacks) {
    MakeList(3);
    Row* stray = NewRow(9);
    list->AddTarget(stray, 4);
    list->AddTarget(stray, -2);
    EXPECT_EQ(list->GetItemCount(), 3);
    EXPECT_EQ(stray->getParent(), nullptr);
    list->RemoveTarget(nullptr, -1, true);
    EXPECT_EQ(list->GetItemCount(), 3);

    // Inserted in the middle: it takes the place under row 0 and pushes the others down.
    Row* middle = NewRow(7);
    list->AddTarget(middle, 1);
    EXPECT_EQ(list->GetSlideItemByIndex(1), middle);
    EXPECT_FLOAT_EQ(TopOf(1), 400 - kRowHeight - kGap);
    EXPECT_FLOAT_EQ(TopOf(3), 400 - 3 * (kRowHeight + kGap));
    EXPECT_EQ(list->m_iTotalHeight, static_cast<int>(4 * kRowHeight) + 3 * kGap);

    list->RemoveTarget(RowAt(0), 0, true);
    EXPECT_EQ(list->GetSlideItemByTag(7), RowAt(0));
    EXPECT_FLOAT_EQ(TopOf(0), 400) << "restacked from the display top";
    EXPECT_FLOAT_EQ(TopOf(2), 400 - 2 * (kRowHeight + kGap));
    EXPECT_EQ(list->m_iTotalHeight, static_cast<int>(3 * kRowHeight) + 2 * kGap);

    // Emptied and filled again: the height counts only the new row.
    list->ClearAllTarget();
    list->AddTarget(NewRow(1), 0);
    EXPECT_EQ(list->m_iTotalHeight, static_cast<int>(kRowHeight));
}

TEST_F(LobbyNewSlideLayerTest, ListEmptiedDuringATouchStopsMoving) {
    MakeList(3);
    owner->clearOnPress = true;
    Drag({300, 360}, {{300, 355}});
    EXPECT_EQ(owner->pressed, std::vector<int>{0});
    EXPECT_EQ(list->GetItemCount(), 0);
    Settle();

    // Emptied by the screen in the middle of a drag.
    for (int i = 0; i < 3; ++i) list->AddTarget(NewRow(i), -1);
    Down({300, 300});
    MoveTo({300, 330});
    list->ClearAllTarget();
    MoveTo({300, 350});
    Up({300, 350});
    Settle();
    EXPECT_EQ(list->GetItemCount(), 0);
    EXPECT_FALSE(list->m_bSettling);
}

}  // namespace
