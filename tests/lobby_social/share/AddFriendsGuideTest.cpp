// The follow-account guide: its four pages swipe by real touches (more than 90 pixels), go on
// by themselves every 5 s up to the last page, show the hand hint on the first page, and copy
// the account text to the clipboard.
#include "lobby_social/SocialTestEnv.h"

#include "framework/ui/GameMsgBox.h"
#include "services/WXAddFriendsLayer.h"

namespace {

using socialtest::Calls;
using socialtest::SocialTest;

class AddFriendsGuide : public SocialTest {
protected:
    WXAddFriendsLayer* Show(int kind, const char* text) {
        WXAddFriendsLayer* guide = WXAddFriendsLayer::CreateView(kind, text);
        scene->addChild(guide, 300, 10);
        engine::stepFrames(1);
        return guide;
    }
    // A real swipe across the middle of the window by `dx` design points.
    void Swipe(float dx) {
        const engine::Vec2 from = engine::Director::instance().activeView().designToFrame(engine::Vec2(640, 300));
        const engine::Vec2 to = engine::Director::instance().activeView().designToFrame(engine::Vec2(640 + dx, 300));
        engine::injectTouchBegan(1, from.x, from.y);
        engine::injectTouchMoved(1, (from.x + to.x) / 2, from.y);
        engine::injectTouchEnded(1, to.x, to.y);
        engine::stepSeconds(0.5f);  // the page move
    }
    static float FirstPageX(WXAddFriendsLayer* guide) { return guide->m_vcPages.front()->getPositionX(); }
};

TEST_F(AddFriendsGuide, PagesSwipeAndAdvanceWithinTheirEnds) {
    WXAddFriendsLayer* guide = Show(1, "gzh_account");
    ASSERT_EQ(guide->m_vcPages.size(), 4u);
    const float width = guide->m_vcPages.front()->getContentSize().width;
    EXPECT_EQ(guide->m_iPage, 1);
    Swipe(150);
    EXPECT_EQ(guide->m_iPage, 1) << "nothing before the first page";
    engine::stepSeconds(1.6f);
    ASSERT_TRUE(guide->m_pHand) << "the hand hint after 2 s on the first page";
    engine::Renderer renderer;
    Screenshot("add_friends_guide", &renderer);
    Swipe(-60);
    EXPECT_EQ(guide->m_iPage, 1) << "a short move is no swipe";
    Swipe(-150);
    EXPECT_EQ(guide->m_iPage, 2);
    EXPECT_FLOAT_EQ(FirstPageX(guide), -width);
    EXPECT_FALSE(guide->m_pHand) << "the hint goes with the first page";
    EXPECT_FLOAT_EQ(guide->m_pCurDot->getPositionX(), guide->m_vcDots[1]->getPositionX());

    // After 5 s without a swipe the next page comes by itself, up to the last one.
    engine::stepSeconds(4.4f);
    EXPECT_EQ(guide->m_iPage, 2);
    engine::stepSeconds(1.0f);  // the advance and its page move
    EXPECT_EQ(guide->m_iPage, 3);
    Swipe(150);
    EXPECT_EQ(guide->m_iPage, 2);
    Swipe(-150);
    Swipe(-150);
    EXPECT_EQ(guide->m_iPage, 4);
    Swipe(-150);
    EXPECT_EQ(guide->m_iPage, 4) << "nothing after the last page";
    engine::stepSeconds(6);
    EXPECT_EQ(guide->m_iPage, 4);
    EXPECT_FLOAT_EQ(FirstPageX(guide), -3 * width);
}

TEST_F(AddFriendsGuide, CopyPutsTheAccountOnTheClipboardAndShowsLine117ByTheLobbysLineRules) {
    PutWritable("QuamLobby.txt", [] {
        std::string lines;
        for (int n = 1; n <= 117; ++n) lines += n == 117 ? "Copied!@to the clipboard\n" : "line " + std::to_string(n) + "\n";
        return lines;
    }());
    WXAddFriendsLayer* guide = Show(3, "gzh_account");
    ZorvButton* copy = FindButton(guide, "drebmj_tjhy_btn02.png");
    ASSERT_NE(copy, nullptr);
    Tap(copy);
    EXPECT_EQ(device.calls, (Calls{"Copy gzh_account"}));
    ASSERT_NE(g_pMessageBox, nullptr);
    EXPECT_EQ(g_pMessageBox->m_strMsg, "Copied\nto the clipboard") << "\"!@\" is a line break, as in the lobby's texts";
    engine::stepSeconds(1.5f);
    EXPECT_FALSE(g_pMessageBox->isRunning()) << "the notice closes itself after 1.2 s";
    Tap(FindButton(guide, "msg-cancel-x.png"));
    EXPECT_EQ(scene->getChildByTag(10), nullptr);
}

}  // namespace
