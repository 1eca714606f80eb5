/*
 * Drives sheet and file buttons with injected touches and pointer moves, and checks which state
 * picture shows, where its overlays sit and which callbacks reach the screen. A case creates a
 * button, fetches its normal, pressed and disabled pictures through GetBtnSpritePointer, and finds
 * captions and veils by searching their children. Each callback lands in the screen's calls list
 * with its sender, so a test can tell both how often and from which button a press arrived.
 * Further cases cover the hit rectangle in pixels, the user counts of texture files and a toggle
 * made of two buttons.
 */
#include "framework/ui/ZorvButton.h"

#include "ButtonsTestSupport.h"
#include "engine/ContentScale.h"
#include "engine/MenuItem.h"
#include "engine/Values.h"
#include "framework/ui/ZorvResourceManage.h"
#include "framework/ui/ZorvSelButton.h"

namespace {

using namespace buttonstest;

// The expected numbers in the tests follow from these sizes: half of 180 x 70 is the (90, 35)
// where captions and hover pictures must sit.
const char kFrame0[] = "btn_msg_bg_normal_0.png";  // 180 x 70
const char kFrame1[] = "btn_msg_bg_normal_1.png";
const char kFrame3[] = "btn_msg_bg_normal_3.png";
const char kCaption[] = "msg-confirm.png";  // 100 x 40

// A modal dialog: disables every other touch element while it is on the stage.
class Dialog : public ZorvGameLayer, public ZorvTouchElement {
public:
    // Set in the constructor so that it already holds when the dialog enters the stage.
    Dialog() { m_bDisableOtherTouch = true; }
};

// The sprite drawn above a state picture, and the veil holder (a plain node) on it.
engine::Sprite* AboveOf(engine::Node* state) {
    // The veil holder is not a sprite, so the cast skips it and the first match is the caption. A
    // picture without a sprite on it gives null.
    for (engine::Node* c : state->getChildren()) {
        if (auto* s = dynamic_cast<engine::Sprite*>(c)) return s;
    }
    return nullptr;
}
engine::Sprite* VeilOf(engine::Node* state) {
    for (engine::Node* c : state->getChildren()) {
        // The holder is known by its shape: a child that is no sprite and has exactly one child,
        // the veil itself.
        if (!dynamic_cast<engine::Sprite*>(c) && c->getChildrenCount() == 1) {
            return dynamic_cast<engine::Sprite*>(c->getChildren()[0]);
        }
    }
    return nullptr;
}

// The reference count of a listed name doubles as its number of users. One reference is taken off,
// so a count of 2 reads as one user; a name that is not listed gives 0.
int UsersOf(engine::Array* names, const char* name) {
    for (engine::Ref* r : *names) {
        if (static_cast<engine::String*>(r)->compare(name) == 0) return static_cast<int>(r->getReferenceCount()) - 1;
    }
    return 0;
}

class ZorvButtonTest : public ButtonsTest {
protected:
    void SetUp() override {
        ButtonsTest::SetUp();
        // The frame names above can be found only once the sheet is loaded, so this precedes the
        // creation of a button.
        LoadSheet();
    }
    // A frame button with a caption on the screen at `pixels`, calling Screen::OnOk.
    ZorvButton* AddButton(const engine::Point& pixels, const char* hover = nullptr) {
        // No pressed or disabled frame is given, so both states fall back to the normal frame:
        // shrunk when pressed, veiled when disabled.
        ZorvButton* b = ZorvButton::create(kFrame0, nullptr, nullptr, kCaption, screen,
                                           engine::menuSelector(&Screen::OnOk), hover);
        b->SetBtnPos(pixels);
        screen->addChild(b);
        return b;
    }
    // Looks at normal, pressed and disabled in that order and returns the first visible one, or
    // null. Since normal comes first, a result of pressed or disabled also proves that the
    // pictures before it are hidden. The disabled picture may be missing, hence the null test.
    engine::Node* Shown(ZorvButton* b) {
        engine::Node *n, *s, *d;
        b->GetBtnSpritePointer(&n, &s, &d);
        for (engine::Node* p : {n, s, d}) {
            if (p && p->isVisible()) return p;
        }
        return nullptr;
    }
};

// Each row lists the optional pictures and what must appear in their place. A missing pressed
// frame becomes the normal frame at scale 0.93, a missing disabled frame the normal frame under a
// veil, and a missing caption the normal caption. The third row gives a pressed frame only:
// pressed keeps scale 1 while disabled still gets the veil.
TEST_F(ZorvButtonTest, StatePicturesFallBackToTheNormalFrameScaledOrVeiled) {
    struct Case {
        const char* pressed;
        const char* disabled;
        const char* pressedAbove;
        const char* disabledAbove;
        const char* wantPressed;
        float wantPressedScale;
        const char* wantPressedAbove;
        const char* wantDisabled;
        const char* wantDisabledAbove;
        bool wantVeil;
    };
    const Case cases[] = {
        {nullptr, nullptr, nullptr, nullptr, kFrame0, 0.93f, kCaption, kFrame0, kCaption, true},
        {kFrame1, kFrame3, "msg-get.png", "msg-change.png", kFrame1, 1.0f, "msg-get.png", kFrame3, "msg-change.png", false},
        {kFrame1, nullptr, nullptr, nullptr, kFrame1, 1.0f, kCaption, kFrame0, kCaption, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.wantPressedAbove);
        ZorvButton* b = ZorvButton::create(kFrame0, c.pressed, c.disabled, kCaption, screen,
                                           engine::menuSelector(&Screen::OnOk), nullptr, c.pressedAbove,
                                           c.disabledAbove);
        ASSERT_NE(b, nullptr);
        EXPECT_EQ(b->getContentSize(), engine::Size(180, 70));
        engine::Node *normal, *pressed, *disabled;
        b->GetBtnSpritePointer(&normal, &pressed, &disabled);
        EXPECT_EQ(FrameOf(normal), kFrame0);
        EXPECT_EQ(FrameOf(AboveOf(normal)), kCaption);
        EXPECT_EQ(AboveOf(normal)->getPosition(), engine::Vec2(90, 35)) << "centred";
        EXPECT_EQ(FrameOf(pressed), c.wantPressed);
        EXPECT_FLOAT_EQ(pressed->getScale(), c.wantPressedScale);
        EXPECT_EQ(FrameOf(AboveOf(pressed)), c.wantPressedAbove);
        EXPECT_EQ(FrameOf(disabled), c.wantDisabled);
        EXPECT_EQ(FrameOf(AboveOf(disabled)), c.wantDisabledAbove);
        engine::Sprite* veil = VeilOf(disabled);
        ASSERT_EQ(veil != nullptr, c.wantVeil);
        if (veil) {
            // The veil reuses the normal frame, so its outline matches the button, and is tinted
            // grey at opacity 130 of 255, about half. Its holder must be the last child to be
            // drawn over the caption.
            EXPECT_EQ(FrameOf(veil), kFrame0);
            EXPECT_EQ(veil->getColor(), engine::Color3B(104, 104, 104));
            EXPECT_EQ(veil->getOpacity(), 130);
            EXPECT_EQ(veil->getAnchorPoint(), engine::Vec2(0, 0));
            EXPECT_EQ(disabled->getChildren().back(), veil->getParent()) << "the veil covers the caption";
        }
    }
    // Unlike create, this factory makes no disabled picture when no frame is given, so callers
    // must expect null there. The pressed picture still falls back to the shrunk normal frame.
    ZorvButton* plain = ZorvButton::buttonWithSpriteFrame(kFrame0, nullptr, nullptr, screen, nullptr);
    engine::Node *normal, *pressed, *disabled;
    plain->GetBtnSpritePointer(&normal, &pressed, &disabled);
    EXPECT_FLOAT_EQ(pressed->getScale(), 0.93f);
    EXPECT_EQ(disabled, nullptr) << "no disabled frame: no disabled picture";
    // An unknown normal frame gives null instead of a button without a picture.
    EXPECT_EQ(ZorvButton::create("no-such-frame.png", nullptr, nullptr, nullptr, screen, nullptr), nullptr);
    // A button without pictures must still write its outputs. The variable normal holds plain's
    // picture at this point, so the null check proves that it was overwritten.
    ZorvButton* empty = new ZorvButton();
    empty->GetBtnSpritePointer(&normal, &pressed, &disabled);
    EXPECT_EQ(normal, nullptr);
    EXPECT_EQ(disabled, nullptr);
    EXPECT_FALSE(empty->isTouchEnabled()) << "a button made with new starts with touch off";
    // A button made with new is not autoreleased, so its one reference is given back by hand.
    empty->release();
}

TEST_F(ZorvButtonTest, PressedButtonShrinksAboutItsCentreAndDisabledOneShowsTheVeil) {
    ZorvButton* b = AddButton(engine::Point(400, 300));
    engine::Node *normal, *pressed, *disabled;
    b->GetBtnSpritePointer(&normal, &pressed, &disabled);
    Touch(engine::TouchPhase::Began, engine::Vec2(400, 300));
    EXPECT_EQ(Shown(b), pressed);
    // Scaling about the left edge would shift the centre: 180 points shrink by 12.6 at 0.93, which
    // moves it 6.3 points to the left.
    EXPECT_EQ(WorldOf(pressed), engine::Vec2(400, 300)) << "the shrunk picture stays on the button's centre";
    Touch(engine::TouchPhase::Ended, engine::Vec2(400, 300));
    EXPECT_EQ(Shown(b), normal);
    b->SetButtonEnabled(false);
    EXPECT_FALSE(b->IsButtonEnabled());
    EXPECT_EQ(Shown(b), disabled);
    // The one call in the list comes from the release above, before the button was disabled; this
    // tap must not add a second.
    engine::tapAtDesignPoint(engine::Vec2(400, 300));
    EXPECT_EQ(screen->calls.size(), 1u) << "a disabled button takes no press";
}

// The last argument of Touch is the finger. Finger 0 holds the first button, so finger 1 is
// refused when it goes down: the second button stays in Waiting and lifting finger 1 calls
// nothing.
TEST_F(ZorvButtonTest, SecondButtonIsIgnoredWhileOneIsHeld) {
    ZorvButton* a = AddButton(engine::Point(400, 300));
    ZorvButton* b = AddButton(engine::Point(800, 300));
    Touch(engine::TouchPhase::Began, engine::Vec2(400, 300), 0);
    // Starts after the first press, so the logged line can only come from the refused one.
    LogCapture log;
    Touch(engine::TouchPhase::Began, engine::Vec2(800, 300), 1);
    EXPECT_TRUE(log.contains("ZorvButton::touchBegan---"));
    EXPECT_EQ(b->getState(), engine::MenuState::Waiting);
    Touch(engine::TouchPhase::Ended, engine::Vec2(800, 300), 1);
    EXPECT_TRUE(screen->calls.empty());
    Touch(engine::TouchPhase::Ended, engine::Vec2(400, 300), 0);
    ASSERT_EQ(screen->calls.size(), 1u);
    EXPECT_TRUE(a->IsButtonObject(screen->calls[0].sender));
    EXPECT_FALSE(b->IsButtonObject(screen->calls[0].sender));
    engine::tapAtDesignPoint(engine::Vec2(800, 300));
    ASSERT_EQ(screen->calls.size(), 2u) << "after the release the second button responds";
    EXPECT_TRUE(b->IsButtonObject(screen->calls[1].sender));
}

// Adding the dialog turns touch off for the held button, which drops the press at once instead of
// waiting for the release. The release then finds no press to complete. Removing the dialog gives
// touch back, as the last tap shows.
TEST_F(ZorvButtonTest, ModalDialogOpeningWhileHeldEndsThePressWithoutCallingBack) {
    ZorvButton* b = AddButton(engine::Point(400, 300));
    Touch(engine::TouchPhase::Began, engine::Vec2(400, 300));
    LogCapture log;
    Dialog* dialog = AddNew(scene, new Dialog());
    EXPECT_TRUE(log.contains("ZorvButton::setTouchEnabled---button set unselected"));
    EXPECT_EQ(b->getState(), engine::MenuState::Waiting);
    engine::Node* normal;
    // Null is accepted for pictures the caller does not need.
    b->GetBtnSpritePointer(&normal, nullptr, nullptr);
    EXPECT_EQ(Shown(b), normal);
    Touch(engine::TouchPhase::Ended, engine::Vec2(400, 300));
    EXPECT_TRUE(screen->calls.empty());
    dialog->removeFromParent();
    engine::tapAtDesignPoint(engine::Vec2(400, 300));
    EXPECT_EQ(screen->calls.size(), 1u);
}

TEST_F(ZorvButtonTest, HoverPictureFollowsThePointerAndLeavesADisabledButton) {
    ZorvButton* b = AddButton(engine::Point(400, 300), "msg-cancel-x.png");
    engine::Node* normal;
    b->GetBtnSpritePointer(&normal, nullptr, nullptr);
    // Tests think in design points while injected pointer events take frame coordinates, hence the
    // conversion.
    auto move = [](float x, float y) {
        const engine::Vec2 f = engine::GLView::instance().designToFrame(engine::Vec2(x, y));
        engine::injectPointerMoved(f.x, f.y);
    };
    // The button covers x 310 to 490 and y 265 to 335, so (460, 320) is inside and (600, 320)
    // outside.
    move(460, 320);
    ASSERT_NE(b->m_pHoverSprite, nullptr);
    EXPECT_EQ(b->m_pHoverSprite->getParent(), normal);
    EXPECT_EQ(b->m_pHoverSprite->getPosition(), engine::Vec2(90, 35));
    ASSERT_NE(b->m_pHoverAbove, nullptr);
    EXPECT_EQ(FrameOf(b->m_pHoverAbove), kCaption);
    EXPECT_EQ(b->m_pHoverAbove->getParent(), b->m_pHoverSprite);
    // Measured inside the hover picture, which is the caption's parent here, so the value differs
    // from the button's own (90, 35).
    EXPECT_EQ(b->m_pHoverAbove->getPosition(), engine::Vec2(25, 25));
    move(600, 320);
    // Leaving the button detaches the hover picture but keeps the object, so the member can still
    // be read.
    EXPECT_EQ(b->m_pHoverSprite->getParent(), nullptr);
    move(460, 320);
    b->SetButtonEnabled(false);
    // One point further is still inside the button, so only its disabled state can keep the
    // picture away.
    move(461, 320);
    EXPECT_EQ(b->m_pHoverSprite->getParent(), nullptr) << "a disabled button hides its hover picture";
}

// At factor 1 the rectangle spans x 210 to 390 and y 115 to 185. Its edges count as inside: (390,
// 185) hits, x 390.5 and y 114 miss. A scaleX of 2 widens it to x 120 to 480. At factor 2 it spans
// x 310 to 490 and y 165 to 235, or x 220 to 580 when widened.
TEST_F(ZorvButtonTest, WorldRectangleHitTestInPixelsAtContentScaleOneAndTwo) {
    struct Case {
        float factor;
        float scaleX;
        engine::Point pixels;
        bool inside;
    };
    // A parent at (100, 50) points and the button placed at (200, 100) pixels: the centre is
    // (300, 150) pixels at factor 1 and (400, 200) at factor 2; 180 x 70 pixels either way.
    const Case cases[] = {
        {1, 1, {300, 150}, true},  {1, 1, {390, 185}, true},    {1, 1, {390.5f, 150}, false},
        {1, 1, {300, 114}, false}, {1, 2, {480, 150}, true},    {1, 2, {481, 150}, false},
        {2, 1, {400, 200}, true},  {2, 1, {490, 235}, true},    {2, 1, {491, 200}, false},
        {2, 1, {300, 150}, false}, {2, 2, {580, 200}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "factor " << c.factor << " point " << c.pixels.x << "," << c.pixels.y);
        engine::setContentScaleFactor(c.factor);
        // The sheet is loaded again after the factor changes, so that the frames are made under
        // the factor of this row and not of the one before.
        engine::SpriteFrameCache::destroyInstance();
        LoadSheet();
        engine::Node* parent = engine::Node::create();
        parent->setPosition(100, 50);
        ZorvButton* b = ZorvButton::create(kFrame0, nullptr, nullptr, nullptr, screen, nullptr);
        // SetBtnPos takes pixels but the parent was placed in points. At factor 2 the parent's
        // (100, 50) points are (200, 100) pixels, and adding the button's (200, 100) gives the
        // centre (400, 200).
        b->SetBtnPos(engine::Point(200, 100));
        b->setScaleX(c.scaleX);
        parent->addChild(b);
        EXPECT_EQ(b->isPointInContentWordRectPixels(c.pixels), c.inside);
    }
}

TEST_F(ZorvButtonTest, FileButtonCountsItsTexturesUntilDestroyed) {
    EXPECT_EQ(ZorvButton::createWithFile(nullptr, nullptr, nullptr, nullptr, screen, nullptr), nullptr);
    ZorvResourceManage* resources = ZorvResourceManage::sharedResourceManage();
    ZorvButton* b = ZorvButton::createWithFile("button.png", nullptr, nullptr, "strip.png", screen,
                                               engine::menuSelector(&Screen::OnOk));
    ASSERT_NE(b, nullptr);
    // Keeps the button alive over the frame step below, so that the later release is the one that
    // destroys it.
    b->retain();
    // All three state pictures draw on these two files, yet the button counts as one user of each.
    EXPECT_EQ(UsersOf(resources->m_pTextureNames, "button.png"), 1);
    EXPECT_EQ(UsersOf(resources->m_pTextureNames, "strip.png"), 1);
    EXPECT_STREQ(b->m_szNormalFile, "button.png");
    engine::Node *normal, *pressed, *disabled;
    b->GetBtnSpritePointer(&normal, &pressed, &disabled);
    EXPECT_EQ(disabled->getColor(), engine::Color3B(104, 104, 104)) << "greyed by the tint only";
    EXPECT_EQ(VeilOf(disabled), nullptr);
    for (engine::Node* state : {normal, pressed, disabled}) EXPECT_EQ(AboveOf(state)->getPosition(), engine::Vec2(30, 15));
    engine::stepFrames(1);  // the creation reference goes
    b->release();
    EXPECT_EQ(UsersOf(resources->m_pTextureNames, "button.png"), 0);
    EXPECT_EQ(resources->m_pUnusedNames->count(), 2u) << "both files' last user has gone";
}

// The toggle owns two buttons and shows one: m_pBtn[0] when not selected, m_pBtn[1] when selected.
// They become its children only on entering the stage, so a value set earlier is stored and
// applied then.
TEST_F(ZorvButtonTest, ToggleOffTheStageStoresTheStateAndShowsItOnEntering) {
    ZorvSelButton* toggle = ZorvSelButton::selBtnWithSpriteFrame(kFrame0, nullptr, nullptr, kFrame1, nullptr, nullptr,
                                                                 screen, engine::menuSelector(&Screen::OnOk));
    ASSERT_NE(toggle, nullptr);
    toggle->SetButtonPosition(engine::Point(400, 300));
    toggle->SetButtonSelected(true);
    EXPECT_TRUE(toggle->IsButtonSelected());
    EXPECT_EQ(toggle->getChildrenCount(), 0u) << "off the stage only the value changes";
    screen->addChild(toggle);
    EXPECT_FALSE(toggle->m_pBtn[0]->isVisible());
    EXPECT_TRUE(toggle->m_pBtn[1]->isVisible());
    engine::tapAtDesignPoint(engine::Vec2(400, 300));
    ASSERT_EQ(screen->calls.size(), 1u);
    EXPECT_TRUE(toggle->IsButtonObject(screen->calls[0].sender));
    EXPECT_TRUE(toggle->m_pBtn[1]->IsButtonObject(screen->calls[0].sender)) << "the shown look takes the touch";
    toggle->SetButtonSelected(false);
    EXPECT_TRUE(toggle->m_pBtn[0]->isVisible());
    EXPECT_FALSE(toggle->m_pBtn[1]->isVisible());
    // Holds the toggle between its two stays on the stage; once it is added again the parent keeps
    // it, and this reference can go.
    toggle->retain();
    toggle->removeFromParent();
    screen->addChild(toggle);
    toggle->release();
    // Two and not four: entering again must not add the looks a second time.
    EXPECT_EQ(toggle->getChildrenCount(), 2u) << "both looks come back after leaving the stage";
    EXPECT_TRUE(toggle->m_pBtn[0]->isVisible());
}

}  // namespace
