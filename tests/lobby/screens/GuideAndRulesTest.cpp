// The new-player guide and the rule browser by touches: the guide's swipe threshold, its
// pages, its hints and its closing (logged as game states 2 and 3 of web type 241); the rule
// browser's games (the Dou Di Zhu switch), tabs and rule pictures.
#include "lobby/shell/ShellTestEnv.h"

#include "engine/Input.h"
#include "engine/Sprite.h"
#include "framework/ui/ZorvButton.h"
#include "framework/ui/ZorvLableText.h"
#include "lobby/logic/QuamWebMsg.h"
#include "lobby/rooms/QuamRuleNameItem.h"
#include "lobby/screens/PlayerGuidanceLayer.h"
#include "lobby/screens/QuamBottomBtnLayer.h"
#include "lobby/screens/QuamRtRuleItem.h"
#include "lobby/screens/QuamRuleLayer.h"
#include "widgets/LobbyNewSlideLayer.h"

#include <cstring>

namespace {

using namespace shelltest;

// A closed guide reads as null here, which the tests take as the sign of its closing.
PlayerGuidanceLayer* Guide() { return PlayerGuidanceLayer::IsShown() ? PlayerGuidanceLayer::Existing() : nullptr; }

// A finger from design point (x, y) moved by dx, in three moves.
void Swipe(float x, float y, float dx) {
    // Injected touches count y from the opposite edge to design points, so y is flipped with the
    // design height.
    const float frameY = engine::GLView::instance().getDesignResolutionSize().height - y;
    engine::injectTouchBegan(1, x, frameY);
    engine::stepFrames(1);
    // With x 700 and dx -90 the moves land on 670, 640 and 610. A frame after each lets the guide
    // handle them one by one.
    for (int i = 1; i <= 3; ++i) {
        engine::injectTouchMoved(1, x + dx * static_cast<float>(i) / 3, frameY);
        engine::stepFrames(1);
    }
    // The finger lifts where the last move left it, so the whole travel is exactly dx. The cases
    // on both sides of the 90 px limit depend on that.
    engine::injectTouchEnded(1, x + dx, frameY);
    engine::stepFrames(1);
}

class GuideTest : public ShellTest {
protected:
    // The user answer is set before the login, so the lobby already starts with it. The guide then
    // has 1 s of frames to come up.
    bool OpenGuide() {
        LobbyUserInfoRecord user;
        user.iRoomCards = 3;  // a new player
        web.SetDefault(TXMSG_USER_INFO, user.Bytes());
        if (!LoginToLobby()) return false;
        return StepUntil([] { return Guide() != nullptr; }, 1.0f);
    }
    // The states of log type 1 reported so far (web type 241: state at 144, log type at 148);
    // the lobby's start reports state 1.
    std::vector<int> GuideStates() {
        // Requests are taken off as they are read, while the states found gather in the member.
        // Each call therefore returns the whole history so far, not just what is new, and polling
        // it repeatedly loses nothing.
        LobbyWebRequest request;
        while (web.WaitRequest(TXMSG_RECORD_GAME_STATE, &request, 5)) {
            int state = 0, type = 0;
            // The later field ends at 148 + 4 = 152, so a shorter record is passed over before the
            // copies could read beyond its end.
            if (request.strRecord.size() < 152) continue;
            std::memcpy(&state, request.strRecord.data() + 144, 4);
            std::memcpy(&type, request.strRecord.data() + 148, 4);
            if (type == 1) states.push_back(state);
        }
        return states;
    }
    // Kept between calls of GuideStates(), in the order the reports arrived.
    std::vector<int> states;
};

TEST_F(GuideTest, SwipesLongerThan90PxTurnAndALeftSwipeOnTheLastPageCloses) {
    ASSERT_TRUE(OpenGuide());
    PlayerGuidanceLayer* guide = Guide();
    // Past the hint's 2.5 s but well before the automatic turn at 7 s, so the first page is still
    // up for the swipes.
    Step(2.6f);
    EXPECT_NE(guide->m_pArrow, nullptr) << "the swipe hint after 2.5 s";
    EXPECT_GT(Screenshot("lobby_guide_first"), 10);
    Swipe(700, 320, -90);
    Step(0.6f);
    EXPECT_EQ(guide->GetCurPage(), 1) << "90 px is no swipe";
    EXPECT_NE(Guide(), nullptr) << "nor a closing tap on the first page";
    Swipe(700, 320, -91);
    EXPECT_TRUE(guide->IsMoving());
    // If this were handled, it would turn back to the first page; page 2 after the move shows that
    // it was dropped.
    Swipe(300, 320, 200);  // during the move: ignored
    Step(0.6f);
    EXPECT_FALSE(guide->IsMoving());
    EXPECT_EQ(guide->GetCurPage(), 2);
    EXPECT_FALSE(guide->m_pArrow->isVisible()) << "the hints go with the turn";
    Step(1.6f);
    ASSERT_NE(guide->m_pHand, nullptr);
    EXPECT_TRUE(guide->m_pHand->isVisible()) << "the tap hint on the last page";
    EXPECT_GT(Screenshot("lobby_guide_last"), 10);

    Swipe(300, 320, 91);
    Step(0.6f);
    EXPECT_EQ(guide->GetCurPage(), 1) << "a right swipe goes back";
    Swipe(700, 320, -150);
    Step(0.6f);
    ASSERT_EQ(guide->GetCurPage(), 2);
    // The 1 comes from the lobby's start and the 2 from the guide's opening; the turns made so far
    // have added no state.
    EXPECT_EQ(GuideStates(), (std::vector<int>{1, 2})) << "opening logged";
    Swipe(700, 320, -150);
    Step(0.2f);
    EXPECT_EQ(Guide(), nullptr) << "a left swipe on the last page closes";
    // The closing report may arrive some frames after the guide has gone, so frames run until the
    // third state is in. The list is then read from the member, which the last poll filled.
    EXPECT_TRUE(StepUntil([&] { return GuideStates().size() == 3; }, 1.0f));
    EXPECT_EQ(states, (std::vector<int>{1, 2, 3})) << "closing logged";
}

TEST_F(GuideTest, AutomaticTurnStopsAtTheLastPageAndATapThereCloses) {
    ASSERT_TRUE(OpenGuide());
    PlayerGuidanceLayer* guide = Guide();
    Step(7.2f);
    EXPECT_EQ(guide->GetCurPage(), 2) << "turned after 7 s";
    // Two more periods of 7 s fit into these 14.5 s, so a turn past the last page would have shown
    // by now.
    Step(14.5f);
    EXPECT_EQ(guide->GetCurPage(), 2) << "never past the last page";
    EXPECT_FALSE(guide->IsMoving());
    engine::tapAtDesignPoint(engine::Vec2(568, 320));
    Step(0.2f);
    EXPECT_EQ(Guide(), nullptr);
}

class RuleTest : public ShellTest {
protected:
    static QuamRuleLayer* Rules() { return QuamRuleLayer::IsShown() ? QuamRuleLayer::Existing() : nullptr; }
    void OpenRules() {
        TapButton(Lobby()->m_pBottomBtnLayer.get(), "drebmj_dt_help.png");
        Step(0.3f);
        ASSERT_NE(Rules(), nullptr);
    }
    // Looks the item up afresh on each call, because choosing a tab or a game can replace it. Null
    // when the browser is closed or has no content list.
    static QuamRtRuleItem* Content() {
        QuamRuleLayer* rules = Rules();
        if (!rules || !rules->m_pContentList) return nullptr;
        return dynamic_cast<QuamRtRuleItem*>(rules->m_pContentList->GetSlideItemByIndex(0));
    }
    // A missing label becomes an empty text, so it fails the comparison instead of being
    // dereferenced.
    static std::vector<std::string> TabTexts() {
        std::vector<std::string> out;
        for (ZorvLableText* label : Rules()->m_pTabLabel) out.push_back(label ? label->getString() : "");
        return out;
    }
    // Expected tab texts come from the lobby's text table by number, so rewording an entry there
    // does not break the tests.
    static std::vector<std::string> Texts(std::initializer_list<int> lines) {
        std::vector<std::string> out;
        for (int n : lines) out.push_back(QuamLobbyText::GetText(n));
        return out;
    }
};

TEST_F(RuleTest, TabsAndGamesChooseTheRulePictureAndANewGameStartsAtItsFirstTab) {
    ASSERT_TRUE(LoginToLobby());
    OpenRules();
    QuamRuleLayer* rules = Rules();
    ASSERT_EQ(rules->m_pGameList->GetItemCount(), 3) << "the Dou Di Zhu switch is on by default";
    EXPECT_EQ(rules->GetSelGame(), QuamRuleLayer::GAME_MAHJONG);
    EXPECT_EQ(rules->GetSelTab(), 1);
    EXPECT_EQ(TabTexts(), Texts({89, 90, 91, 92}));
    ASSERT_NE(Content(), nullptr);
    EXPECT_EQ(Content()->m_iGameID, 13);
    EXPECT_EQ(Content()->m_iTab, 1);
    EXPECT_GT(Screenshot("lobby_rules"), 20);

    // The button arrays count from 0 and GetSelTab() from 1, so index 2 is tab 3. The chosen tab's
    // plain button is hidden and its selected twin is shown in its place.
    Tap(rules->m_pTabBtn[2]);
    EXPECT_EQ(rules->GetSelTab(), 3);
    EXPECT_EQ(Content()->m_iTab, 3);
    EXPECT_TRUE(rules->m_pTabSelBtn[2]->isVisible());
    EXPECT_FALSE(rules->m_pTabBtn[2]->isVisible());
    EXPECT_TRUE(rules->m_pTabBtn[0]->isVisible());
    // Kept to compare identity: the same pointer afterwards means that the content was not
    // rebuilt.
    QuamRtRuleItem* shown = Content();
    Tap(rules->m_pTabSelBtn[2]);
    EXPECT_EQ(Content(), shown) << "the current tab again changes nothing";

    // The order matters: mahjong, row 0, is selected at the start and therefore comes last, so
    // that each tap really changes the game.
    struct Case {
        int row;  // 0-based in the list
        int game;
        int gameId;
        std::vector<std::string> tabs;
    } cases[] = {
        {1, QuamRuleLayer::GAME_PARTNER, 30, Texts({93, 94, 95, 96})},
        {2, QuamRuleLayer::GAME_DDZ, 21, Texts({89, 131, 91, 92})},
        {0, QuamRuleLayer::GAME_MAHJONG, 13, Texts({89, 90, 91, 92})},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.gameId);
        // Leaves the first tab beforehand; otherwise the reset to tab 1 could not be told from no
        // change at all.
        Tap(rules->m_pTabBtn[1]);
        ASSERT_EQ(rules->GetSelTab(), 2);
        auto* row = dynamic_cast<QuamRuleNameItem*>(rules->m_pGameList->GetSlideItemByIndex(c.row));
        ASSERT_NE(row, nullptr);
        Tap(row);
        Step(0.3f);
        EXPECT_EQ(rules->GetSelGame(), c.game);
        EXPECT_EQ(rules->GetSelTab(), 1) << "a new game resets the tab";
        EXPECT_EQ(TabTexts(), c.tabs);
        EXPECT_EQ(Content()->m_iGameID, c.gameId);
        EXPECT_EQ(Content()->m_iTab, 1);
        EXPECT_TRUE(row->IsShownSelected());
        // Checks the other rows too, since the former game's row has to lose its mark.
        for (int i = 0; i < rules->m_pGameList->GetItemCount(); ++i) {
            auto* other = dynamic_cast<QuamRuleNameItem*>(rules->m_pGameList->GetSlideItemByIndex(i));
            if (other != row) {
                EXPECT_FALSE(other->IsShownSelected());
            }
        }
        EXPECT_GT(Content()->GetSize().height, 0) << "the picture is there";
    }
    TapButton(rules, "msg-cancel-x.png");
    Step(0.1f);
    EXPECT_EQ(Rules(), nullptr);
}

TEST_F(RuleTest, WithTheDouDiZhuSwitchOffOnlyTwoGamesAreListed) {
    // Written before the login, so that the switch is already off when the lobby starts.
    writeFile(writable() + "actDynConf.conf", "[GAME_CONFIG]\nif_show_ddz = 0\n");
    ASSERT_TRUE(LoginToLobby());
    OpenRules();
    ASSERT_EQ(Rules()->m_pGameList->GetItemCount(), 2);
    // Rows carry their game as tag, so a game that is not listed is looked up as null.
    EXPECT_EQ(Rules()->m_pGameList->GetSlideItemByTag(QuamRuleLayer::GAME_DDZ), nullptr);
    EXPECT_NE(Rules()->m_pGameList->GetSlideItemByTag(QuamRuleLayer::GAME_PARTNER), nullptr);
}

}  // namespace
