// The mahjong table's bars, settings panel, first-time view choice, activity button and
// reward pop-up: the bars alone on the stage, the rest on the table of the hand-flow scripts,
// driven by touches through the engine's dispatcher.
#include "engine/AudioEngine.h"
#include "engine/DumpTree.h"
#include "engine/Layer.h"
#include "engine/Scale9Sprite.h"
#include "engine/UserDefault.h"
#include "framework/platform/OsApiBase.h"
#include "framework/ui/GameMsgBox.h"
#include "framework/ui/SoundManage.h"
#include "framework/ui/ZorvButton.h"
#include "framework/ui/ZorvLableAscIIEx.h"
#include "lobby_social/activities/Ex_ActDynamicConfManage.h"
#include "app/AppWindowFactory.h"
#include "mahjong/hand/MJSpriteInterface.h"
#include "mahjong/ui/DREBMJ_BaoPai.h"
#include "mahjong/ui/DREBMJ_ComPopBox.h"
#include "mahjong/ui/DREBMJ_DissolutionLayer.h"
#include "mahjong/ui/DREBMJ_NowGameInfo.h"
#include "mahjong/ui/MJ_ActivityUI.h"
#include "mahjong/ui/MJ_AniSpecialNew.h"
#include "mahjong/ui/MJ_AddWXGZHView.h"
#include "mahjong/ui/MJ_GameFaceUI.h"
#include "mahjong/ui/MJ_GameInfo.h"
#include "mahjong/ui/MJ_SelectViewGuidance.h"
#include "mahjong/ui/MJ_SettingLayer.h"
#include "mahjong/ui/MJ_TopUI.h"
#include "mahjong/ui/MJ_TipBubble.h"
#include "mahjong/view/MJ_GameSound.h"
#include "services/GameActAni.h"
#include "support/TableDrawn.h"
#include "mahjong/table/MJFlowTestEnv.h"

#include <cstring>
#include <string>
#include <vector>

namespace mjtable_test {

namespace {

// The shared box's buttons, left (confirm) to right.
std::vector<ZorvButton*> BoxButtons() {
    // The walk goes depth first through the box's node tree, where the order says nothing about
    // places on the screen, so the buttons are sorted afterwards. Without a running box the result
    // is empty, and front() may then not be called on it.
    std::vector<ZorvButton*> found;
    // A std::function rather than auto, because the lambda calls itself by name.
    std::function<void(engine::Node*)> walk = [&](engine::Node* node) {
        if (ZorvButton* b = dynamic_cast<ZorvButton*>(node)) found.push_back(b);
        for (engine::Node* child : node->getChildren()) walk(child);
    };
    if (g_pMessageBox && g_pMessageBox->isRunning()) walk(g_pMessageBox);
    // Buttons can hang under different parents, so only their world x values can be compared.
    std::sort(found.begin(), found.end(), [](ZorvButton* a, ZorvButton* b) {
        return a->convertToWorldSpace(engine::Vec2()).x < b->convertToWorldSpace(engine::Vec2()).x;
    });
    return found;
}

// Aims at the button's local origin turned into world coordinates, so the touch lands right
// however the parents are placed. A failed ASSERT leaves only this helper: the calling test runs
// on and fails at its end.
void TapButton(ZorvButton* button) {
    ASSERT_NE(button, nullptr);
    ASSERT_TRUE(button->isRunning());
    engine::tapAtDesignPoint(button->convertToWorldSpace(engine::Point(0, 0)));
}

// The device service of the activity test: records the pages it is asked to open.
class RecordingDevice : public OsApiBase {
public:
    // One call becomes one string, the method's name first, so a test can compare the start of an
    // entry and leave the variable tail open.
    void OpenBrowser(const char* url) override { calls.push_back(std::string("OpenBrowser ") + url); }
    // The effect is written as its number, so an entry begins like "OpenWebView 17 http:", and the
    // last two arguments follow in brackets, also when they are empty.
    void OpenWebView(const char* url, WebEffectType effect, const char* a, const char* b) override {
        calls.push_back("OpenWebView " + std::to_string(static_cast<int>(effect)) + " " + url + " [" + a + "][" + b + "]");
    }
    std::vector<std::string> calls;
};

// Packs face and position into one number, face 1 at position 2 giving 12. That stays unambiguous
// while positions are below 10.
struct FaceCalls : fourmj_Zuqhimvelo::IMJ_FaceCallBack {
    void CallOnFaceBtn(int face, int position) override { calls.push_back(face * 10 + position); }
    std::vector<int> calls;
};

}  // namespace

// --- the bars alone ----------------------------------------------------------------------------

class MJBarsTest : public MJTableStateTest {};

// The limit itself belongs to the warning: 11 shows nothing, 10 shows the frame. ShowCardCount
// only ever turns the frame on here; taking it away needs a view switch or HideAllInfo.
TEST_F(MJBarsTest, TilesLeftWarningFromTenKeptUntilHiddenOrSwitched) {
    MJ_GameInfo* centre = view->m_pGameInfo;
    ASSERT_TRUE(centre->isRunning());
    centre->ShowCardCount(true, 11);
    EXPECT_FALSE(centre->IsWarningShown()) << "11 left";
    centre->ShowCardCount(true, 10);
    EXPECT_TRUE(centre->IsWarningShown()) << "10 left";
    centre->ShowCardCount(true, 12);
    EXPECT_TRUE(centre->IsWarningShown()) << "a count rising again keeps the frame";
    // The stored count is 12 at this point, above the limit, so the switch drops a frame that the
    // count alone had kept.
    centre->SwitchViewModel();
    EXPECT_FALSE(centre->IsWarningShown()) << "a switch judges the stored count";
    // Brings the count back into the warning range, so that the hide below starts from there and
    // not from a bar without a warning.
    centre->ShowCardCount(true, 3);
    centre->HideAllInfo();
    EXPECT_FALSE(centre->IsWarningShown());
    // Hiding also forgets the values: -1 stands for no count and no direction, so a later rebuild
    // finds nothing old to show.
    EXPECT_EQ(centre->m_iCardCount, -1);
    EXPECT_EQ(centre->m_iDirect, -1);
}

TEST_F(MJBarsTest, DirectionOffTheStageIsOnlyStoredUntilTheArrowsAreRebuilt) {
    // Deliberately not added to a parent, so the reference from new stays with the test, which
    // gives it back at the end.
    auto* centre = new MJ_GameInfo();
    centre->ShowTableDirect(2, false);
    EXPECT_EQ(centre->m_iDirect, 2);
    EXPECT_EQ(centre->m_pArrow[2], nullptr) << "nothing is built off the stage";
    // This call builds the arrows, and the new ones pick up direction 2, which was stored while
    // there was nothing to show it on.
    centre->SetBanker(0);
    ASSERT_NE(centre->m_pArrow[2], nullptr);
    EXPECT_TRUE(centre->m_pArrow[2]->isVisible()) << "the stored direction blinks";
    for (int pos : {0, 1, 3}) EXPECT_FALSE(centre->m_pArrow[pos]->isVisible());
    EXPECT_EQ(centre->m_pArrow[2]->getPosition(), MJ_GameInfo::GetArrowPos(2, 0));
    // Positions run from 0 to 3, so 4 is the first one out of range and gives the default point
    // instead of reading on.
    EXPECT_EQ(MJ_GameInfo::GetArrowPos(4, 0), engine::Point());
    centre->release();
}

TEST_F(MJBarsTest, RoomBarCountsFromZeroKeepsUnknownValuesAndHasNoFreeMarkIn2D) {
    DREBMJ_NowGameInfo* bar = SHareDREBMJ_NowGameInfo();
    ASSERT_TRUE(bar->isRunning());
    // The second argument is an index from 0 and the label adds one: -1, before the first game,
    // reads "0/8", and 0 reads "1/8".
    bar->SetGameNum(8, -1);
    EXPECT_STREQ(bar->m_pGameNum->m_szPending, "0/8");
    bar->SetGameNum(8, 0);
    EXPECT_STREQ(bar->m_pGameNum->m_szPending, "1/8");
    bar->SetPlayerNum(3);
    bar->SetMJGameType(1);
    // Neither 5 players nor game type 2 is known to the bar, so the stored 3 and 1 have to survive
    // both calls.
    bar->SetPlayerNum(5);
    bar->SetMJGameType(2);
    EXPECT_EQ(bar->m_iPlayerNum, 3);
    EXPECT_EQ(bar->m_iGameType, 1);
    engine::SpriteFrameCache* cache = engine::SpriteFrameCache::getInstance();
    // Checks the pictures as well as the fields: a refused value must not have changed the sprite
    // either.
    EXPECT_TRUE(bar->m_pPlayerNum->isFrameDisplayed(cache->spriteFrameByName("yulkmj_yx_fx3r.png")));
    EXPECT_TRUE(bar->m_pGameType->isFrameDisplayed(cache->spriteFrameByName("yulkmj_yx_fx2.png")));
    bar->SetFreeState(1);
    EXPECT_NE(bar->m_pFreeState, nullptr) << "3D";
    // The shared view model is set together with the argument, so the bar finds the same mode
    // whichever of the two it reads.
    YULKMJ_GameData::GetInstance()->m_iViewModel = 1;
    bar->SwitchViewModel(1);
    EXPECT_EQ(bar->m_pFreeState, nullptr) << "never in 2D";
    EXPECT_TRUE(bar->m_pDivider[0]->isVisible());
    YULKMJ_GameData::GetInstance()->m_iViewModel = 0;
    bar->SwitchViewModel(0);
    // The mark returns without a second SetFreeState, so the bar has to remember the free state
    // while 2D shows no sprite for it.
    EXPECT_NE(bar->m_pFreeState, nullptr);
    EXPECT_FALSE(bar->m_pDivider[0]->isVisible());
}

TEST_F(MJBarsTest, PropPressDuringItsCoolDownDoesNothing) {
    FaceCalls calls;
    // The row is built for position 2, hence the 2 at the end of every number recorded below.
    auto* row = spinetest::AddNew(view, new MJ_GameFaceUI(&calls, 2), 500);
    row->setPosition(engine::Point(640, 360));
    TapButton(row->m_pButton[1]);
    EXPECT_EQ(calls.calls, std::vector<int>{12});
    // Pressed again at once and then after 240 frames. One check after both is enough, as the list
    // still holds the single 12.
    TapButton(row->m_pButton[1]);
    Pump(60 * 4);
    TapButton(row->m_pButton[1]);
    EXPECT_EQ(calls.calls, std::vector<int>{12}) << "4 s into the cool-down";
    // The cool-down belongs to a single button, so prop 3 answers while prop 1 is still waiting.
    TapButton(row->m_pButton[3]);
    EXPECT_EQ(calls.calls, (std::vector<int>{12, 32})) << "the other props are ready";
    // 240 and 70 frames make a little over 5 s since the first press. The ignored presses must not
    // have restarted the wait, or button 1 would still be cooling down from the one at 4 s.
    Pump(70);
    TapButton(row->m_pButton[1]);
    EXPECT_EQ(calls.calls, (std::vector<int>{12, 32, 12}));
}

TEST_F(MJBarsTest, SettingsOpenOnceAndCloseWithTheBarsTouches) {
    MJ_TopUI* top = g_pMJ_TopUI;
    ASSERT_NE(top, nullptr);
    TapButton(top->m_pBtnSet);
    Pump();
    ASSERT_TRUE(top->IsSetLayerShown());
    engine::Node* first = top->getChildByTag(MJ_TopUI::kSetLayerTag);
    // The button's handler and ShowSetLayer are called directly, as two more ways to open the
    // panel. Both have to leave the panel already there in place, which the unchanged pointer
    // proves.
    top->onBtnSet(nullptr);
    top->ShowSetLayer(true);
    EXPECT_EQ(top->getChildByTag(MJ_TopUI::kSetLayerTag), first) << "one panel";
    // The lookup by tag returns one child, so a second panel under the same tag would go unnoticed
    // without this count.
    int panels = 0;
    for (engine::Node* child : top->getChildren()) panels += dynamic_cast<MJ_SettingLayer*>(child) != nullptr;
    EXPECT_EQ(panels, 1);
    // Taking the touches away closes an open panel and also blocks the handler, even when it is
    // called directly as below.
    top->SetCanTouch(false);
    EXPECT_FALSE(top->IsSetLayerShown());
    top->onBtnSet(nullptr);
    EXPECT_FALSE(top->IsSetLayerShown()) << "no touches while a result shows";
    // Gives the bar its touches back after the check.
    top->SetCanTouch(true);
}

TEST_F(MJBarsTest, BaoBoxShowsItsLabelBeforeTheTileAndHidesOnFalse) {
    DREBMJ_BaoPai* box = view->m_pBaoPai;
    // Tile -1 means that no tile is known yet: the box shows, but neither a tile nor the
    // background behind it.
    box->Show(-1, true);
    EXPECT_TRUE(box->isVisible());
    EXPECT_EQ(box->m_pCard, nullptr);
    EXPECT_FALSE(box->m_pCardBg->isVisible());
    box->Show(6, true);
    ASSERT_NE(box->m_pCard, nullptr);
    EXPECT_FLOAT_EQ(box->m_pCard->getScale(), 0.6f);
    EXPECT_TRUE(box->m_pCardBg->isVisible());
    // Hiding goes by the flag alone; the tile given with it does not matter.
    box->Show(6, false);
    EXPECT_FALSE(box->isVisible());
    // This is the box's 3D place. In 2D it moves left to x 65 at the same height, which the view
    // switch test checks.
    EXPECT_EQ(box->getPosition(), engine::Point(127, 652));
}

TEST_F(MJBarsTest, ConfirmBoxCopiesAShortTextOnlyUpToItsEndAndCutsALongOne) {
    DREBMJ_ComPopBox* box = ShareDREBMJ_ComPopBox();
    const char shortText[] = "ok?";  // four bytes: a copy of 1,024 would read far past them
    // The last two arguments are null in both calls, and the OK button further down still has to
    // close the box.
    box->ShowMessage(shortText, DREBMJ_MS_OK, view, view, nullptr, nullptr);
    EXPECT_STREQ(box->m_szText, "ok?");
    const std::string longText(3000, 'x');
    // A second message goes into the box that is already there. The cancel button exists because
    // of the kind given here, the first message having asked for OK only.
    box->ShowMessage(longText.c_str(), DREBMJ_MS_OK_CANCEL, view, view, nullptr, nullptr);
    // kTextSize includes the closing zero, so 3000 letters are cut to one less than that.
    EXPECT_EQ(std::strlen(box->m_szText), static_cast<std::size_t>(DREBMJ_ComPopBox::kTextSize - 1));
    Pump();
    EXPECT_NE(box->m_pBtnCancel, nullptr);
    TapButton(box->m_pBtnOK);
    // The box is checked two frames after the tap, when the shared pointer must be null so that
    // the next user does not reach a removed box.
    Pump(2);
    EXPECT_EQ(g_pDREBMJ_ComPopBox, nullptr) << "gone from the table";
}

TEST_F(MJBarsTest, TipBubbleLinesAndSize) {
    EXPECT_EQ(MJ_SplitTipLines("one line"), std::vector<std::string>{"one line"});
    // "!@" ends a line and starts the next, so a separator at the very end leaves an empty last
    // line: two separators make three lines.
    EXPECT_EQ(MJ_SplitTipLines("a!@b!@"), (std::vector<std::string>{"a", "b", ""}));
    engine::SpriteFrameCache::getInstance()->addSpriteFramesWithFile("yulkmj_table_bars.plist");
    // One letter needs less room than the 140 by 70 picture, so the size stays at that lower
    // bound.
    engine::Scale9Sprite* small = MJ_MakeTipBubble("x", 20, true);
    ASSERT_NE(small, nullptr);
    EXPECT_EQ(small->getContentSize(), engine::Size(140, 70)) << "never below the picture";
    engine::Scale9Sprite* two = MJ_MakeTipBubble("a rather long first line of text!@second", 20, true);
    // Each line is a child of its own, so two children mean that the text was split at "!@"; the
    // long first line then pushes the width beyond 140.
    EXPECT_EQ(two->getChildrenCount(), 2u);
    EXPECT_GT(two->getContentSize().width, 140);
}

TEST_F(MJBarsTest, FollowAccountTextsAreReadWithinTheirFieldsAndShortOnesMakeNoBubble) {
    // The switch is a static shared by the whole process, so it is on only for this test and goes
    // back to 0 at the end.
    QuamLogicLayer::m_LobbyInfo.iSwitchBit4 = 1;
    const std::string path = writable() + "yulkqp_up_to_date.conf";
    struct Case {
        // The lengths are what the two fields must hold after reading, which is less than what the
        // file holds when a text is cut.
        std::string account, tips;
        std::size_t accountLength, tipsLength;
        bool bubble;
    };
    // The first case overflows both fields: 50 letters are cut to 29, and 305 characters to 159,
    // which also loses the separator at the end. The others fit but are too short for a bubble,
    // once through an account of 2 letters and once through a tip of 4.
    const Case cases[] = {
        {std::string(50, 'a'), std::string(300, 'b') + "!@end", 29, 159, true},
        {"ab", "long enough tip", 2, 15, false},
        {"account", "four", 7, 4, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.account.size());
        spinetest::writeFile(path, "[lobby_tips]\ntips_1=" + c.account + "\ntips_2=" + c.tips + "\n");
        // Every case rewrites the same path, so what was read from it before has to go first, or
        // the view could still get the texts of the previous case.
        ClearConfInfo(path.c_str());
        MJ_AddWXGZHView* follow = MJ_AddWXGZHView::CreateView();
        view->addChild(follow, 500);
        EXPECT_EQ(std::strlen(follow->m_szAccount), c.accountLength);
        EXPECT_EQ(std::strlen(follow->m_szTips), c.tipsLength);
        EXPECT_EQ(follow->m_pTips != nullptr, c.bubble);
        EXPECT_NE(follow->m_pBtn, nullptr) << "the button shows either way";
        // Only the first case has a bubble. 125 frames are just over 2 s, so the bubble must be
        // hidden at first and visible after them.
        if (follow->m_pTips) {
            EXPECT_FALSE(follow->m_pTips->isVisible());
            Pump(125);
            EXPECT_TRUE(follow->m_pTips->isVisible()) << "2 s after the table shows";
        }
        // Takes the view off the table, so the next case starts without it.
        follow->removeFromParentAndCleanup(true);
    }
    QuamLogicLayer::m_LobbyInfo.iSwitchBit4 = 0;
}

// --- settings, view choice, activity and rewards on the table of the flow scripts ---------------

class MJSettingsTest : public MJFlowTest {
protected:
    // The base comes first, then known values replace whatever an earlier test left in the stored
    // settings. The table is created later, by Connect or SeatRoom in each test, so it already
    // finds these values.
    void SetUp() override {
        MJFlowTest::SetUp();
        engine::UserDefault* settings = engine::UserDefault::getInstance();
        settings->setBoolForKey("yulkmj_view_select", true);  // the first-time choice has its own test
        settings->setIntegerForKey("key_sound_type", 1);
        settings->setFloatForKey("key_sound_vol", 0.4f);
        // The odd spelling is part of the key. The slider test reads the result back under the
        // same name, so a corrected spelling here would miss the panel's value.
        settings->setFloatForKey("key_musci_vol", 0.4f);
        YULKMJ_GameData::GetInstance()->m_iViewModel = 0;
    }
    // Undoes what the tests change in objects that live as long as the process: the window
    // factory, the activity records and the view model. Anything left there would reach the next
    // test's table.
    void TearDown() override {
        IUpperWindowFactory::Register(nullptr);
        Ex_ActDynamicConfManage::sharedActDynManage()->m_vcActDynamicData.clear();
        YULKMJ_GameData::GetInstance()->m_iViewModel = 0;
        MJFlowTest::TearDown();
    }
    // Opens the panel by a real touch on the bar's button and then looks it up by its tag. Null
    // means that there is no bar or that no panel opened, so callers check before using it.
    MJ_SettingLayer* OpenSettings() {
        MJ_TopUI* top = g_pMJ_TopUI;
        if (!top) return nullptr;
        engine::tapAtDesignPoint(top->m_pBtnSet->convertToWorldSpace(engine::Point(0, 0)));
        Pump();
        return dynamic_cast<MJ_SettingLayer*>(top->getChildByTag(MJ_TopUI::kSetLayerTag));
    }
    // The knob's position counts in the panel's own coordinates while touches need world ones. It
    // moves with the volume, so it has to be asked for again before each drag.
    engine::Point KnobPoint(MJ_SettingLayer* panel, int row) const {
        return panel->m_pPanel->convertToWorldSpace(panel->m_pKnob[row]->getPosition());
    }
    // Moves in two steps, as a finger would: from x 300 to 2300 it passes 1300, still at the
    // starting height, and lifts exactly at the target.
    void Drag(const engine::Point& from, const engine::Point& to) {
        Began(from);
        Moved(engine::Point((from.x + to.x) / 2, from.y));
        Moved(to);
        Ended(to);
        Pump();
    }
};

TEST_F(MJSettingsTest, SliderDragClampsAndStoresAndRaisingSwitchedOffMusicStartsIt) {
    ASSERT_NO_FATAL_FAILURE(SeatRoom());
    // Both the shared flag and the sound manager are switched off before the panel opens, since
    // its sliders take their places while it is built. The stored 0.4 must not show through.
    GameViewBase::m_GlobalInfo.bMusicOpen = 0;
    SoundManage::shareSoundManage()->SetBackgroundMusicOpen(false);
    MJ_SettingLayer* panel = OpenSettings();
    ASSERT_NE(panel, nullptr);
    EXPECT_FLOAT_EQ(panel->m_fVolume[MJ_SettingLayer::ROW_MUSIC], 0) << "music off: both sliders at 0";
    EXPECT_FLOAT_EQ(panel->m_fVolume[MJ_SettingLayer::ROW_SOUND], 0);
    // Clears the earlier entries, so a music start found below can only come from the drag.
    engine::AudioEngine::getInstance()->clearJournal();
    const engine::Point knob = KnobPoint(panel, MJ_SettingLayer::ROW_MUSIC);
    // 2000 to the right is far beyond the track, so the value has to stop at 1. The finger also
    // lifts out there without that counting as a tap outside the panel.
    Drag(knob, engine::Point(knob.x + 2000, knob.y));
    EXPECT_FLOAT_EQ(panel->m_fVolume[MJ_SettingLayer::ROW_MUSIC], 1) << "beyond the track's end";
    engine::UserDefault* settings = engine::UserDefault::getInstance();
    // The fallback of -1 can never be a volume, so a key that was not written fails the check.
    EXPECT_FLOAT_EQ(settings->getFloatForKey("key_musci_vol", -1), 1);
    EXPECT_FLOAT_EQ(settings->getFloatForKey("key_musci_open", 0), 1);
    EXPECT_EQ(GameViewBase::m_GlobalInfo.bMusicOpen, 1);
    EXPECT_FLOAT_EQ(GameViewBase::m_GlobalInfo.fMusicVolume, 1);
    bool music = false;
    // Looks for entries that begin with the call's name, whatever arguments follow.
    for (const std::string& line : engine::AudioEngine::getInstance()->journal()) music |= line.rfind("playBackgroundMusic", 0) == 0;
    EXPECT_TRUE(music) << "the table music starts";

    const engine::Point sound = KnobPoint(panel, MJ_SettingLayer::ROW_SOUND);
    // The knob is at 0 already and is pulled further left, so the value must not turn negative.
    // The drag still stores it, replacing the 0.4 from SetUp.
    Drag(sound, engine::Point(sound.x - 500, sound.y));
    EXPECT_FLOAT_EQ(panel->m_fVolume[MJ_SettingLayer::ROW_SOUND], 0);
    EXPECT_FLOAT_EQ(settings->getFloatForKey("key_sound_vol", -1), 0);
    EXPECT_TRUE(g_pMJ_TopUI->IsSetLayerShown()) << "drags keep the panel";

    Tap(engine::Point(100, 100));  // outside the panel
    Pump(2);
    EXPECT_FALSE(g_pMJ_TopUI->IsSetLayerShown());
}

TEST_F(MJSettingsTest, VoiceSetIsStoredOnlyWhenItChanges) {
    ASSERT_NO_FATAL_FAILURE(SeatRoom());
    MJ_SettingLayer* panel = OpenSettings();
    ASSERT_NE(panel, nullptr);
    EXPECT_TRUE(panel->m_pSoundTypeCheck[0]->isVisible());
    // Button order and stored type run opposite ways: button 0 stands for type 1, which SetUp
    // stored, and button 1 for type 0.
    TapButton(panel->m_pBtnSoundType[1]);
    EXPECT_EQ(engine::UserDefault::getInstance()->getIntegerForKey("key_sound_type", -1), 0);
    EXPECT_EQ(MJ_GameSound::shareGameSound()->GetSoundPathType(), 0);
    EXPECT_TRUE(panel->m_pSoundTypeCheck[1]->isVisible());
    EXPECT_FALSE(panel->m_pSoundTypeCheck[0]->isVisible());
    // Changes the sound object behind the panel's back as a marker. If a tap on the chosen button
    // stored its type again, the 1 would turn into 0.
    MJ_GameSound::shareGameSound()->SetSoundPathType(1);
    TapButton(panel->m_pBtnSoundType[1]);
    EXPECT_EQ(MJ_GameSound::shareGameSound()->GetSoundPathType(), 1) << "the set already chosen: nothing";
    MJ_GameSound::shareGameSound()->SetSoundPathType(1);
}

TEST_F(MJSettingsTest, SwitchTo2DRebuildsTheTileRowsAndBars) {
    ASSERT_NO_FATAL_FAILURE(SeatRoom());
    ASSERT_NO_FATAL_FAILURE(Play([&] { return mj.SendTableInfo(MJServerScript::Room(345678, 2, 4)); }));
    MJ_SettingLayer* panel = OpenSettings();
    ASSERT_NE(panel, nullptr);
    // The button of the current mode is hidden behind its check, so only the other mode can be
    // tapped.
    EXPECT_FALSE(panel->m_pBtn3D->isVisible()) << "3D shows its check";
    // Taken while the panel is open and compared after the switch has closed it, so neither the
    // panel nor the new positions may make a difference. A piece lost or built twice would.
    const std::string before = TableDump({"DREBMJ_BaoPai", "MJ_GameInfo", "DREBMJ_NowGameInfo"});
    TapButton(panel->m_pBtn2D);
    Pump(2);
    EXPECT_EQ(YULKMJ_GameData::GetInstance()->m_iViewModel, 1);
    EXPECT_EQ(engine::UserDefault::getInstance()->getIntegerForKey("view_model", -1), 1);
    EXPECT_FALSE(g_pMJ_TopUI->IsSetLayerShown()) << "a switch closes the panel";
    EXPECT_EQ(view->m_pBaoPai->getPosition(), engine::Point(65, 652));
    EXPECT_EQ(view->m_pGameInfo->m_pBg->getPosition(), engine::Point(784, 374));
    EXPECT_TRUE(g_pDREBMJ_NowGameInfo->m_pDivider[1]->isVisible());
    // The tile sprites keep a view model of their own, which has to follow the shared one, or the
    // tiles would stay in the 3D layout under 2D bars.
    EXPECT_EQ(MJSpriteInterface::GetViewModel(), 1) << "the tile rows take the 2D layout";
    EXPECT_EQ(TableDump({"DREBMJ_BaoPai", "MJ_GameInfo", "DREBMJ_NowGameInfo"}), before) << "the same pieces, placed anew";
    ExpectTableDrawn(scene, "mj_table_2d", 20);
    // The switch closed the first panel, so the old pointer must not be used again and the panel
    // is opened anew for the way back.
    panel = OpenSettings();
    ASSERT_NE(panel, nullptr);
    TapButton(panel->m_pBtn3D);
    Pump(2);
    EXPECT_EQ(YULKMJ_GameData::GetInstance()->m_iViewModel, 0);
    EXPECT_EQ(view->m_pBaoPai->getPosition(), engine::Point(127, 652));
}

TEST_F(MJSettingsTest, QuitSendsTheLeaveRequestClosesTheSocketsAndReturnsToTheLobbyOnce) {
    ASSERT_NO_FATAL_FAILURE(Connect());
    QuamRoomListLayer::m_iRoomCode = 345678;
    Deliver([&] { return mj.SendGameInfo(1); });
    // The sit request is expected but never answered. That leaves the player without a seat, which
    // is what makes the panel offer quitting instead of a vote.
    Request<SitReq>();
    Pump(2);
    MJ_SettingLayer* panel = OpenSettings();
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(panel->m_iBtnType, MJ_SettingLayer::BTN_QUIT) << "no seat yet: only quitting";
    TapButton(panel->m_pBtnApply);
    Pump();
    // Calling front() on an empty list would be undefined, so the test stops here if no box came
    // up.
    ASSERT_FALSE(BoxButtons().empty());
    EXPECT_EQ(g_pMessageBox->m_strMsg, MJ_GameText::GetNewText(10));
    TapButton(BoxButtons().front());
    Pump(4);  // the confirmation is queued for a later tick
    Request<LeaveTableReq>();
    EXPECT_TRUE(view->IsMainSocketConnect());
    // With the 4 frames above this is at least 16 frames, about 0.27 s, after the tap: past the
    // 0.2 s of the sockets but short of the 0.5 s of the lobby, so the order of the two steps
    // shows.
    Pump(12);
    EXPECT_FALSE(view->IsMainSocketConnect()) << "closed 0.2 s after the confirmation";
    EXPECT_TRUE(quitScene->quits.empty());
    // Now at least 36 frames, or 0.6 s, have passed. Exactly one quit is expected, so closing the
    // sockets must not have caused a second one.
    Pump(20);
    EXPECT_EQ(quitScene->quits.size(), 1u) << "the lobby 0.5 s after it";
}

TEST_F(MJSettingsTest, DissolveDuringPlayOpensTheVoteAndSendsTheRequest) {
    ASSERT_NO_FATAL_FAILURE(SeatRoom());
    MJ_SettingLayer* panel = OpenSettings();
    ASSERT_NE(panel, nullptr);
    // The same button as in the quit test, but a seated player during play has to ask the others
    // first.
    EXPECT_EQ(panel->m_iBtnType, MJ_SettingLayer::BTN_VOTE);
    TapButton(panel->m_pBtnApply);
    Pump();
    EXPECT_EQ(g_pMessageBox->m_strMsg, MJ_GameText::GetNewText(4));
    TapButton(BoxButtons().front());
    Pump(4);
    const DissolveRoomReq req = Request<DissolveRoomReq>();
    EXPECT_EQ(req.iKind, 1);
    Pump(2);
    EXPECT_FALSE(g_pMJ_TopUI->IsSetLayerShown());
    // The script sends no dissolution notice here, so the dialog has to come from the player's own
    // confirmation.
    EXPECT_NE(GetDissolutionLayer(), nullptr) << "the vote dialog";
}

TEST_F(MJSettingsTest, FirstTimeChoiceShowsOncePerDeviceAndAppliesAfterTenSeconds) {
    // Takes back what SetUp stored. It has to happen before the room is seated, as the table
    // decides about the choice while it comes up.
    engine::UserDefault::getInstance()->setBoolForKey("yulkmj_view_select", false);
    ASSERT_NO_FATAL_FAILURE(SeatRoom());
    // Searches the view's children anew each time, because the choice removes itself and a kept
    // pointer would then be stale.
    auto find = [&] {
        for (engine::Node* child : view->getChildren()) {
            if (auto* guidance = dynamic_cast<MJ_SelectViewGuidance*>(child)) return guidance;
        }
        return static_cast<MJ_SelectViewGuidance*>(nullptr);
    };
    MJ_SelectViewGuidance* guidance = find();
    ASSERT_NE(guidance, nullptr);
    // The mark is set when the choice appears and not when it is made, so leaving within the ten
    // seconds does not bring it back.
    EXPECT_TRUE(engine::UserDefault::getInstance()->getBoolForKey("yulkmj_view_select", false)) << "written at once";
    TapButton(guidance->m_pBtn[2]);  // 2D, not applied yet
    EXPECT_EQ(guidance->m_iModel, 1);
    EXPECT_EQ(YULKMJ_GameData::GetInstance()->m_iViewModel, 0);
    ExpectTableDrawn(scene, "mj_view_guidance", 10);
    // 9.5 s must still leave the old mode and 10.5 s must have applied the new one, which puts the
    // change close to ten seconds without counting frames.
    RunSeconds(9.5f);
    EXPECT_EQ(YULKMJ_GameData::GetInstance()->m_iViewModel, 0);
    RunSeconds(1.0f);
    EXPECT_EQ(YULKMJ_GameData::GetInstance()->m_iViewModel, 1) << "applied 10 s after it appeared";
    EXPECT_EQ(find(), nullptr);
    // Asks the view directly once more; the stored mark alone has to keep the choice away.
    view->JudgeShowViewSelect();
    EXPECT_EQ(find(), nullptr) << "once per device";
}

TEST_F(MJSettingsTest, ActivityButtonShowsTheLastReadyRecordItsTipOnceADayAndOpensItsLink) {
    IUpperWindowFactory::Register(&AppWindowFactory::Instance());
    QuamLogicLayer::m_UserInfo.iUserID = kOwnUser;
    // The records' times are set against the engine's clock, the one the test can steer, and not
    // against the system's.
    const int64_t now = engine::clock().timeOfDay().seconds;
    // Builds a record that started 10 s ago. A ready one runs for another hour, the other ended a
    // second ago, so only its end time rules it out.
    auto record = [&](const char* link, int action, bool ready) {
        ActDynamicData data{};
        data.bGameBtnShow = data.bGameTipsShow = true;
        data.iIfActive = 1;
        data.iActivityNext = action;
        data.iArgNum = 1;
        data.iStartTime = static_cast<int>(now - 10);
        data.iEndTime = static_cast<int>(ready ? now + 3600 : now - 1);
        std::snprintf(data.szArg[0], sizeof data.szArg[0], "%s", link);
        std::snprintf(data.szGameTipsMsg, sizeof data.szGameTipsMsg, "%s", "a new!@activity");
        return data;
    };
    std::vector<ActDynamicData>& records = Ex_ActDynamicConfManage::sharedActDynManage()->m_vcActDynamicData;
    // The last ready record is in the middle, so neither taking the first nor simply taking the
    // last of the list passes.
    records = {record("http://first.example/a", 100, true), record("http://second.example/b", 99, true),
               record("http://third.example/c", 100, false)};
    // The key ends in the own user's number, so the day is kept per user. It is reset before
    // Connect, since the tip is made along with the table.
    engine::UserDefault::getInstance()->setStringForKey("key_string_act_tips_last_date_70001", "");
    ASSERT_NO_FATAL_FAILURE(Connect());
    MJ_ActivityUI* activity = view->m_pActivityUI;
    ASSERT_TRUE(activity->IsShowActivity());
    EXPECT_STREQ(activity->m_ActData.szArg[0], "http://second.example/b") << "the last ready record";
    ASSERT_NE(activity->m_pTips, nullptr);
    EXPECT_EQ(activity->m_pTips->getChildrenCount(), 2u) << "two lines";
    // Index 0 is the text for an inactive activity and index 1 is szArg[0], so the index runs one
    // ahead of the array. iArgNum limits the index: with a count of 1, index 1 gives null.
    EXPECT_EQ(activity->getArgByIndex(0), activity->m_ActData.szNotActiveMsg) << "counted from the inactive text";
    EXPECT_EQ(activity->getArgByIndex(1), nullptr) << "one argument";
    activity->m_ActData.iArgNum = 2;
    EXPECT_EQ(activity->getArgByIndex(1), activity->m_ActData.szArg[0]);
    // The index is held against the count and against the room in the record: with 500 claimed, 99
    // is still answered and 100 is not.
    activity->m_ActData.iArgNum = 500;  // a count from the file beyond the 100 kept
    EXPECT_NE(activity->getArgByIndex(99), nullptr);
    EXPECT_EQ(activity->getArgByIndex(100), nullptr);
    EXPECT_EQ(activity->getArgByIndex(-1), nullptr);
    // Puts the record's own count back before its link is opened.
    activity->m_ActData.iArgNum = 1;

    // Static because the registration keeps a pointer after the test ends; a local object would
    // leave it dangling. Its list outlives the test too and is therefore cleared.
    static RecordingDevice device;  // registered for the rest of the process, as devices are
    OsApiCommon::shareOsApiCommon(&device);
    device.calls.clear();
    activity->setVisible(true);
    TapButton(activity->m_pBtn);
    EXPECT_FALSE(activity->m_pTips->isVisible());
    ASSERT_EQ(device.calls.size(), 1u);
    EXPECT_EQ(device.calls[0].rfind("OpenBrowser http://second.example/b?userId=70001&platform=1&version=V", 0), 0u)
        << device.calls[0] << ": code 99 opens the browser, and the token stays with the web interface's own host";
    // Changes the live record, so the action code has to be read at the tap and not when the
    // button was built.
    activity->m_ActData.iActivityNext = 100;
    TapButton(activity->m_pBtn);
    ASSERT_EQ(device.calls.size(), 2u);
    EXPECT_EQ(device.calls[1].rfind("OpenWebView 17 http://second.example/b?userId=70001", 0), 0u) << "code 100: the web view";
    // The end time is checked again at each tap, so the count of calls stays at 2.
    activity->m_ActData.iEndTime = static_cast<int>(now - 1);
    TapButton(activity->m_pBtn);
    EXPECT_EQ(device.calls.size(), 2u) << "over while the table was open: nothing opens";
    EXPECT_FALSE(MJ_ActivityUI::CheckDayShowActBtnTips()) << "dismissed for today";
    // A fresh table is built with the same records. The day stored by the first tap is what keeps
    // the tip away.
    DropView();
    ASSERT_NO_FATAL_FAILURE(Connect());
    EXPECT_EQ(view->m_pActivityUI->m_pTips, nullptr) << "the tip once a day";
}

TEST_F(MJSettingsTest, RewardNoticesPlayOneAfterTheOtherHoldingTheTable) {
    ASSERT_NO_FATAL_FAILURE(SeatRoom());
    // 20 bytes with two numbers at the end: the word at 12 decides whether the notice counts, the
    // one at 16 is the amount.
    std::string notice = FrameworkServerScript::Msg(0xFFA3, 20);
    FrameworkServerScript::PutI32(notice, 12, 1);
    FrameworkServerScript::PutI32(notice, 16, 30);
    // Differs in both numbers, so if it were played by mistake, its 99 would turn up among the
    // amounts seen.
    std::string ignored = notice;
    FrameworkServerScript::PutI32(ignored, 12, 2);
    FrameworkServerScript::PutI32(ignored, 16, 99);
    ASSERT_TRUE(table.main->SendFrame(ignored));
    ASSERT_TRUE(table.main->SendFrame(notice));
    FrameworkServerScript::PutI32(notice, 16, 40);
    ASSERT_TRUE(table.main->SendFrame(notice));
    // Sent last, so it has to wait in the view's queue behind both pop-ups.
    ASSERT_TRUE(mj.SendReady(2));
    ASSERT_TRUE(RunUntil([&] { return dynamic_cast<GameActAni*>(BaseQueue()->m_pNowAni) != nullptr; }, 2));
    std::vector<int> seen{static_cast<const GameActAni*>(BaseQueue()->m_pNowAni)->m_iAmount};
    // Starts at 1 for the frame on which the wait above found the first pop-up.
    int playing = 1;
    bool waited = true;
    // 8 s leave room for two pop-ups of 3 s and the change between them, whose frames are not
    // counted.
    for (int frame = 0; frame < 8 * 60; ++frame) {
        Pump();
        const auto* now = dynamic_cast<const GameActAni*>(BaseQueue()->m_pNowAni);
        if (!now) continue;
        ++playing;
        // Adds an amount only when it changes, so the list gives the order of the pop-ups whatever
        // the number of frames.
        if (now->m_iAmount != seen.back()) seen.push_back(now->m_iAmount);
        // One single frame with an empty queue or a released table turns this false for good.
        waited &= view->QueueSize() >= 1 && Held();
        if (playing == 60) ExpectTableDrawn(scene, "mj_reward", 10);  // a second in, everything faded in
    }
    EXPECT_EQ(seen, (std::vector<int>{30, 40})) << "one pop-up after the other; a first word other than 1 shows nothing";
    EXPECT_NEAR(playing, 6 * 60, 4) << "3 s each";
    EXPECT_TRUE(waited) << "the ready notice waits meanwhile";
    RunSeconds(0.2f);
    EXPECT_EQ(view->QueueSize(), 0) << "both over, the table goes on";
}

}  // namespace mjtable_test

namespace mjtable_test {

// The table in play with a banner and its bars, in both view models (the pictures are left in
// GC_SCREENSHOT_DIR for a look).
TEST_F(MJSettingsTest, TableInPlayShowsBannersAndBarsInBothViewModels) {
    ASSERT_NO_FATAL_FAILURE(SeatRoom(4));
    ASSERT_TRUE(mj.SendDeal(FirstDeal()));
    // The last number is the count of tiles left; 10 is just enough for the warning checked below.
    ASSERT_TRUE(mj.SendDraw(0, 0, 10));
    ASSERT_TRUE(RunUntil([&] { return view->m_pBankerUI != nullptr; }, 10)) << "after the safety check";
    ASSERT_TRUE(RunUntil([&] { return view->QueueSize() == 0 && !Held(); }, 20)) << "the deal plays out";
    EXPECT_TRUE(view->m_pGameInfo->IsWarningShown()) << "10 tiles left";
    EXPECT_TRUE(view->m_pBaoPai->isVisible());
    Play([&] { return mj.SendDiscard(0, 3); });
    ASSERT_TRUE(mj.SendPeng(2, 0, 3));
    // Waits for the peng banner itself, then a little longer, so that the picture catches it in
    // full view.
    ASSERT_TRUE(RunUntil([&] { return dynamic_cast<const MJ_AniSpecialNew*>(BaseQueue()->m_pNowAni) != nullptr; }, 3));
    RunSeconds(0.3f);
    ExpectTableDrawn(scene, "mj_table_3d_banner", 20);

    // Lets the banner finish before the settings open, so it does not lie over their picture.
    RunUntil([&] { return view->QueueSize() == 0 && !Held(); }, 5);
    MJ_SettingLayer* panel = OpenSettings();
    ASSERT_NE(panel, nullptr);
    ExpectTableDrawn(scene, "mj_settings", 20);
    TapButton(panel->m_pBtn2D);
    Pump(2);
    ASSERT_EQ(YULKMJ_GameData::GetInstance()->m_iViewModel, 1);
    Play([&] { return mj.SendDiscard(2, 9); });
    ASSERT_TRUE(mj.SendHu(3, 2, 9));
    ASSERT_TRUE(RunUntil([&] {
        // The hu banner runs in the view's own animation manager, not in the base queue where the
        // peng banner was. Its kind is checked too, so another banner does not end the wait.
        const auto* banner = dynamic_cast<const MJ_AniSpecialNew*>(view->m_pViewAniManage->m_pNowAni);
        return banner && banner->m_iKind == MJ_BANNER_HU;
    }, 4));
    RunSeconds(0.4f);
    ExpectTableDrawn(scene, "mj_table_2d_banner", 20);
}

}  // namespace mjtable_test
