// The rolling notice: the notices and the pause of the web answer 51 reach Init, each notice
// scrolls across the 530-pixel window in (530 + its width) / 70 seconds, the pause timer
// starts the next one, and the 90-byte records keep at most 89 bytes.
#include "lobby_social/SocialTestEnv.h"

#include "engine/ClippingNode.h"
#include "engine/LabelTTF.h"
#include "lobby/logic/QuamWebMsg.h"

#include <cstring>

namespace {

using socialtest::SocialTest;

class RollBull : public SocialTest {
protected:
    // Attaching the shared layer is what makes it enter the scene, so a cache filled before this
    // call is already scrolling when it returns.
    RollBullLayer* Show() {
        RollBullLayer* layer = RollBullLayer::shareInstance();
        scene->addChild(layer);
        return layer;
    }
    static RoomTopBullInfo Notice(const std::string& text) {
        RoomTopBullInfo notice{};
        // The copy is bounded by the field and the rest stays zero. A short text is therefore
        // terminated, while one of 90 bytes or more fills the field and leaves no terminator,
        // which the 89-byte cases need.
        std::memcpy(notice.szText, text.data(), std::min(text.size(), sizeof notice.szText));
        return notice;
    }
    // Frames until the running notice has crossed (at most `limit` seconds); the seconds taken.
    static float ScrollSeconds(RollBullLayer* layer, float limit = 40) {
        int frames = 0;
        // Time is counted in frames of 1/60 s, so the default limit is 2400 frames. A layer that
        // isn't showing gives 0, and a notice that never finishes gives the limit, which the
        // callers' comparisons then reject.
        while (layer->m_bShowing && frames < limit * 60) {
            engine::stepFrames(1);
            ++frames;
        }
        return frames / 60.0f;
    }
};

TEST_F(RollBull, NoticesOfTheWebAnswerReachInitWithThePauseAndScroll) {
    QuamLogicLayer* logic = Logic();
    web.Answer(TXMSG_TOP_ROLL_BULL,
               LobbyAnswer().I32(0).I32(3).I32(2).Text("first notice", 90).Text("second notice", 90).Bytes());
    logic->AsyncGetTopRollBull();
    // The answer arrives asynchronously. The cache is static, so it can fill before any layer is
    // in the scene.
    ASSERT_TRUE(PumpUntil([] { return RollBullLayer::m_vcNoticeCache.size() == 2; }));
    RollBullLayer* layer = Show();
    EXPECT_EQ(layer->m_iPause, 3);
    ASSERT_TRUE(layer->m_bShowing) << "a layer entering with notices starts the first";
    EXPECT_EQ(layer->m_pLabel->getString(), "first notice");
    EXPECT_TRUE(layer->m_pWindow->isVisible());
    // At 70 pixels a second the notice has moved 140 pixels into the window, so the screenshot has
    // text to show.
    engine::stepSeconds(2);
    engine::Renderer renderer;
    Screenshot("rolling_notice", &renderer);

    ScrollSeconds(layer);
    EXPECT_FALSE(layer->m_pLabel->isVisible());
    // 2.9 s and then 0.2 s bracket the pause of 3 s: still idle at 2.9, running at 3.1.
    engine::stepSeconds(2.9f);
    EXPECT_FALSE(layer->m_bShowing) << "the pause between notices";
    engine::stepSeconds(0.2f);
    ASSERT_TRUE(layer->m_bShowing);
    EXPECT_EQ(layer->m_pLabel->getString(), "second notice");
    ScrollSeconds(layer);
    engine::stepSeconds(3.1f);
    EXPECT_EQ(layer->m_pLabel->getString(), "first notice") << "the index wraps";
}

TEST_F(RollBull, NoticeCrossesInItsWidthPlusTheWindowOverItsSpeed) {
    // A text about as wide as the window: (530 + 530) / 70 is about 15.1 s.
    std::string text = "notice";
    // Grows the text until one more " x" would pass the window's width, so the result is the
    // longest such text that still fits.
    for (;;) {
        engine::LabelTTF* probe = engine::LabelTTF::create(text + " x", "Arial", 24);
        if (probe->getContentSize().width > RollBullLayer::kWindowWidth) break;
        text += " x";
    }
    // A longer text would be cut when the layer stores it, and the label would then be narrower
    // than the one measured here.
    ASSERT_LE(text.size(), 89u);
    RollBullLayer* layer = Show();
    RoomTopBullInfo notice = Notice(text);
    layer->Init(&notice, 1, 5);
    ASSERT_TRUE(layer->m_bShowing);
    const float width = layer->m_pLabel->getContentSize().width;
    EXPECT_GT(width, 510);
    // The label is placed by its centre, with x = 0 in the middle of the window. At a width of 520
    // it starts at 265 + 260 = 525, just outside the right edge, and ends at -525: 1050 pixels, or
    // 15 s.
    EXPECT_NEAR(layer->m_pLabel->getPositionX(), 265 + width / 2, 0.01);
    const float seconds = ScrollSeconds(layer);
    EXPECT_NEAR(seconds, (530 + width) / 70, 2.0 / 60);
    EXPECT_NEAR(seconds, 15.1, 0.3);
    EXPECT_NEAR(layer->m_pLabel->getPositionX(), -265 - width / 2, 0.01);

    // A single notice comes back every pause after each scroll.
    for (int round = 0; round < 2; ++round) {
        SCOPED_TRACE(round);
        int frames = 0;
        // 600 frames are 10 s, twice the pause, so a timer that never fires fails the comparison
        // instead of hanging the test.
        while (!layer->m_bShowing && frames < 600) {
            engine::stepFrames(1);
            ++frames;
        }
        EXPECT_NEAR(frames / 60.0f, 5, 2.0 / 60);
        EXPECT_NEAR(ScrollSeconds(layer), seconds, 2.0 / 60);
    }
}

TEST_F(RollBull, InitTakesNoticesWithAPauseOfZeroButNotWhenBothAreMissing) {
    RoomTopBullInfo notice = Notice("only");
    RollBullLayer* layer = RollBullLayer::shareInstance();
    layer->Init(&notice, 0, 0);
    EXPECT_TRUE(RollBullLayer::m_vcNoticeCache.empty());
    layer->Init(&notice, 1, 0);
    ASSERT_EQ(RollBullLayer::m_vcNoticeCache.size(), 1u);
    EXPECT_EQ(layer->m_iPause, 0);
    // With a count of 0 the array pointer may be null, and the pause is still taken over.
    layer->Init(nullptr, 0, 4);
    EXPECT_TRUE(RollBullLayer::m_vcNoticeCache.empty()) << "a pause alone empties the cache";
    EXPECT_EQ(layer->m_iPause, 4);
}

TEST_F(RollBull, NoticesKeepAtMost89BytesCutAtACharacter) {
    // In the character case Notice stores 90 of the 91 bytes, which is 88 letters and two bytes of
    // the character. Keeping 89 would leave a lone lead byte, so the whole character goes and 88
    // remain.
    const struct {
        const char* what;
        std::string text;
        std::string kept;
    } cases[] = {
        {"90 bytes without a terminator", std::string(90, 'a'), std::string(89, 'a')},
        {"a three-byte character across the end", std::string(88, 'a') + "\xE5\x85\xAC", std::string(88, 'a')},
        {"short", "hello", "hello"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        RoomTopBullInfo notice = Notice(c.text);
        RollBullLayer::shareInstance()->Init(&notice, 1, 1);
        ASSERT_EQ(RollBullLayer::m_vcNoticeCache.size(), 1u);
        EXPECT_EQ(std::string(RollBullLayer::m_vcNoticeCache[0].szText), c.kept);
    }
    std::vector<RoomTopBullInfo> cut;
    // The separator is "!1@". Two in a row produce no empty notice, and the text after the last
    // one counts without a closing separator, cut to 89 bytes like the others.
    RollBullLayer::CutBull(("first!1@!1@second!1@" + std::string(100, 'z')).c_str(), cut);
    ASSERT_EQ(cut.size(), 3u);
    EXPECT_STREQ(cut[0].szText, "first");
    EXPECT_STREQ(cut[1].szText, "second");
    EXPECT_EQ(std::string(cut[2].szText), std::string(89, 'z'));
}

}  // namespace
