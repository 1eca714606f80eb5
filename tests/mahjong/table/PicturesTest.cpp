// The mahjong table's pictures: the show-off picture of a winning hand and its share, the
// invitation's link and title, and the red-packet award with its share picture.
#include "mahjong/table/MJTableTestEnv.h"

#include "engine/FileUtils.h"
#include "engine/Image.h"
#include "engine/UserDefault.h"
#include "framework/platform/OsApiBase.h"
#include "framework/store/BoundedCopy.h"
#include "framework/store/ConfFile.h"
#include "framework/ui/ZorvButton.h"
#include "lobby/screens/QuamLobbyText.h"
#include "mahjong/ui/DREBMJ_WXInvitation.h"
#include "mahjong/ui/MJG_HongBaoActAni.h"
#include "mahjong/ui/MJ_ShareResult.h"
#include "mahjong/view/YULKMJ_GameData.h"
#include "support/TableDrawn.h"

#include <fstream>

namespace mjtable_test {

namespace {

// Stands in for the platform layer, so a test can check what the game would have handed to the
// sharing service. The two overrides write different formats: spaces with the tag in square
// brackets for a picture share, vertical bars for a link share. A recorded string therefore also
// tells which of the two calls was made.
class ImageDevice : public OsApiBase {
public:
    void GameImgShare(int platform, const char* path, const char* text, int w, int h, const char* tag) override {
        shares.push_back(std::to_string(platform) + " " + path + " " + text + " " + std::to_string(w) + "x" + std::to_string(h) +
                         " [" + tag + "]");
    }
    // The unnamed parameters are left out of the record, so a change in them goes unnoticed by
    // these tests.
    void GameShare(int platform, const char*, const char* title, const char* text, const char* url, const char*, const char*,
                   const char*, int, const char* tag) override {
        shares.push_back(std::to_string(platform) + "|" + title + "|" + text + "|" + url + "|" + tag);
    }
    // One entry per share call, oldest first. A test that shares in a loop has to clear it before
    // each pass for its size check to hold.
    std::vector<std::string> shares;
};

// Fills the slots from the front and leaves the rest at their defaults. There is no bounds check,
// so a list must fit iCard; the longest one used here has four tiles.
CPGType Meld(std::initializer_list<int> tiles) {
    CPGType meld;
    int i = 0;
    for (int t : tiles) meld.iCard[i++] = t;
    return meld;
}

}  // namespace

// The scaled tiles plus the gaps must fill a row 1180 wide. Fourteen tiles without melds leave
// 1180 - 15 = 1165, so each tile takes about 83.2 and the scale is 1165 / (14 * 94), about 0.885.
TEST(MJShareResultRow, TheRowScaleCountsTheTilesAndOnlyTheMeldGroupsWithTiles) {
    const float width3D = 94.0f;
    struct Case {
        const char* what;
        std::vector<int> tiles;
        std::vector<CPGType> melds;
        // Counts the hand's own tiles as one group and adds one for each meld, even a meld that
        // adds nothing to the scale.
        std::size_t groups;
        float scale;
    };
    const std::vector<int> fourteen = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 9, 9, 10, 10};
    // The second row's meld starts with -1, so its two 5s are not counted and it brings no gap of
    // 5: 11 tiles remain. In the third row the -3 is skipped, which gives 8 + 3 + 4 = 15 tiles and
    // gaps of 2 * 5 + 15 = 25.
    const Case cases[] = {
        {"fourteen tiles, no melds", fourteen, {}, 1, (1180.0f - 15) / (14 * width3D)},
        {"an empty meld is a group but not counted", {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 9}, {Meld({-1, 5, 5})}, 2,
         (1180.0f - 15) / (11 * width3D)},
        {"two melds and eight tiles", {0, 1, 2, 3, 4, 5, -3, 6, 7}, {Meld({9, 9, 9}), Meld({18, 18, 18, 18})}, 3,
         (1180.0f - (2 * 5 + 15)) / (15 * width3D)},
    };
    for (const Case& c : cases) {
        const auto groups = MJ_ShareResult::Groups(c.tiles, c.melds);
        EXPECT_EQ(groups.size(), c.groups) << c.what;
        EXPECT_FLOAT_EQ(MJ_ShareResult::RowScale(groups, width3D), c.scale) << c.what;
    }
}

// Kind 2 is divided by 100: 950 keeps both decimals as 9.50, while 1250 loses its trailing zero
// and 12000 its whole fraction. Kind 1 is a plain count and is shown undivided.
TEST(MJRedPacket, AmountsInCentsShowAsMoney) {
    const struct {
        int kind;
        float value;
        const char* text;
    } cases[] = {{2, 1250, "12.5"}, {2, 950, "9.50"}, {2, 12000, "120"}, {2, 10000, "100"}, {2, 999, "9.99"}, {1, 3, "3"}};
    for (const auto& c : cases) EXPECT_EQ(ns_mjg_Zuqhimvelo::PrizeText(c.kind, c.value), c.text) << c.value;
}

class MJPicturesTest : public MJTableStateTest {
protected:
    void SetUp() override {
        MJTableStateTest::SetUp();
        // The application's first search path: the share-picture maker adds one of its own,
        // and a list of one would leave the resource root unsearched.
        engine::FileUtils::getInstance()->setSearchPaths({"./"});
        OsApiCommon::shareOsApiCommon(&device);
        // The invitation test builds its expected titles from these lobby texts, so they must be
        // loaded before it runs.
        QuamLobbyText::ReadLobbyText("QuamLobby.txt");
    }
    ImageDevice device;
};

TEST_F(MJPicturesTest, TheShowOffPictureLaysTheHandOutAndSharesASavedScreenshot) {
    // Set before the picture is laid out, because the tint depends on it. In the hand below index
    // and tile agree up to 9, so sprite 9 is the first bao tile.
    MJ_SpriteCardManage::m_iBaoCardNum = 9;
    std::vector<int> tiles = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 9, 9, 10, 10};
    view->CallBackShowJueShaView(tiles, {}, "");
    MJ_ShareResult* share = dynamic_cast<MJ_ShareResult*>(view->getChildByTag(12));
    ASSERT_NE(share, nullptr);
    view->CallBackShowJueShaView(tiles, {}, "");
    EXPECT_EQ(share, view->getChildByTag(12)) << "one at a time";
    Pump(3);
    EXPECT_TRUE(share->isVisible()) << "shown again on the next frame";
    ASSERT_EQ(share->m_vcTileSprites.size(), 14u);
    // The tile width depends on the view model, so the expected step is computed from the current
    // one instead of being fixed.
    const float width = YULKMJ_GameData::GetInstance()->m_iViewModel == 1 ? 84.3f : 94.0f;
    const float step = share->m_fScale * width;
    EXPECT_NEAR(share->m_vcTileSprites[1]->getPositionX() - share->m_vcTileSprites[0]->getPositionX(), step, 0.01f);
    // The gap of 15 is added unscaled, matching the 15 that the row scale sets aside.
    EXPECT_NEAR(share->m_vcTileSprites[13]->getPositionX() - share->m_vcTileSprites[12]->getPositionX(), step + 15, 0.01f)
        << "a gap before the hand's last tile";
    EXPECT_EQ(share->m_vcTileSprites[9]->getColor(), engine::Color3B(255, 203, 203)) << "the bao tile is tinted";
    ExpectTableDrawn(scene, "mj_share_result", 3);

    ASSERT_NE(share->m_pBtn[1], nullptr);
    engine::tapAtDesignPoint(share->m_pBtn[1]->convertToWorldSpace(engine::Point(0, 0)));
    const std::string file = engine::FileUtils::getInstance()->getWritablePath() + "yulkmj_share_juesha.png";
    ASSERT_EQ(device.shares.size(), 1u);
    char appId[64];
    GetConfValue(appId, "wx_app_id", "agent.txt", "agent_info", "", static_cast<int>(sizeof appId));
    // The text of the share is the configured app id, read here from the same file so that the
    // test follows the shipped configuration. The thumbnail size is a tenth of a 1280 by 720
    // picture.
    EXPECT_EQ(device.shares[0], "2 " + file + " " + appId + " 128x72 [game_juesha_share]");
    engine::Image picture;
    ASSERT_TRUE(picture.initWithImageFile(file)) << "the saved PNG reads back";
    EXPECT_EQ(picture.getWidth(), 1280);
    EXPECT_TRUE(share->m_pBtn[0]->isVisible()) << "the buttons show again";
    MJ_ShareResult::ClearShareImg(file.c_str());
    EXPECT_FALSE(engine::FileUtils::getInstance()->isFileExist(file));
    // The bao number is static and would otherwise carry over into whatever runs next in this
    // process.
    MJ_SpriteCardManage::m_iBaoCardNum = -1;
}

TEST_F(MJPicturesTest, TheInvitationFallsBackToTheServerAddressAndTheLobbyTitle) {
    const std::string actConf = engine::FileUtils::getInstance()->getWritablePath() + "actDynConf.conf";
    // A file left in the writable folder would override the server address, so the fallback can be
    // seen only once it is gone.
    std::remove(actConf.c_str());
    char section[64];
    // agent.txt names the section of server.conf to read, with "release" as the default when the
    // key is missing.
    GetConfValue(section, "use_section", "agent.txt", "agent_info", "release", static_cast<int>(sizeof section));
    char server[256];
    GetConfValue(server, "wx_invitation_url", "server.conf", section, "", static_cast<int>(sizeof server));
    EXPECT_EQ(DREBMJ_WXInvitation::InvitationLink(345678), std::string(server) + "bindType=1&invite=345678");
    {
        // The inner block closes the stream, which flushes the text to disk before the next link
        // is built from it.
        std::ofstream out(actConf);
        out << "[GAME_CONFIG]\nhttp_yaoqing_url = http://invite.example/?\n";
    }
    // The new address takes effect at once, so the file is read again on each call. The spaces
    // around the equals sign do not end up in the link.
    EXPECT_EQ(DREBMJ_WXInvitation::InvitationLink(12), "http://invite.example/?bindType=1&invite=12");
    std::remove(actConf.c_str());

    // Without an entry for the game the title format is lobby text 65. Its first argument is a
    // text chosen by player count: 62 for two, 63 for three, 64 for four.
    QuamLogicLayer::m_GameConInfo.clear();
    const std::string title65 = QuamLobbyText::GetText(65);
    char expected[256];
    std::snprintf(expected, sizeof expected, title65.c_str(), QuamLobbyText::GetText(63), 345678, 8);
    EXPECT_EQ(DREBMJ_WXInvitation::InvitationTitle(3, 345678, 8), expected) << "three players: lobby text 63";
    QuamGameConInfo game{};
    game.iGameID = 13;
    const int now = QuamLogicLayer::GetServerTime();
    game.iFreeBeginTime = now - 10;
    // The end of the free period is exclusive. With begin = now - 10 and end = now the period is
    // already over, so szShareExtraText supplies the format instead of szShareTitle.
    game.iFreeEndTime = now;  // ends now: outside
    CopyBounded(game.szShareTitle, 92, "free %s %d %d");
    CopyBounded(game.szShareExtraText, 90, "room %s %d/%d");
    QuamLogicLayer::m_GameConInfo[13] = game;
    std::snprintf(expected, sizeof expected, "room %s %d/%d", QuamLobbyText::GetText(64), 1, 8);
    EXPECT_EQ(DREBMJ_WXInvitation::InvitationTitle(4, 1, 8), expected) << "a free period ending now uses the other title";
    game.iFreeEndTime = now + 100;
    // The map holds its own copy of the record, so every change to the local one has to be stored
    // again before the next title is asked for.
    QuamLogicLayer::m_GameConInfo[13] = game;
    std::snprintf(expected, sizeof expected, "free %s %d %d", QuamLobbyText::GetText(62), 1, 8);
    EXPECT_EQ(DREBMJ_WXInvitation::InvitationTitle(2, 1, 8), expected);
    // The format is filled with a string and two integers. A %n would make printf write through an
    // argument, so such a title is refused and lobby text 65 is used, although the free period is
    // running.
    CopyBounded(game.szShareTitle, 92, "free %n %s %d");  // refused by the format check
    QuamLogicLayer::m_GameConInfo[13] = game;
    std::snprintf(expected, sizeof expected, title65.c_str(), QuamLobbyText::GetText(62), 1, 8);
    EXPECT_EQ(DREBMJ_WXInvitation::InvitationTitle(2, 1, 8), expected);
    QuamLogicLayer::m_GameConInfo.clear();
    EXPECT_EQ(DREBMJ_WXInvitation::InvitationText(1), QuamLobbyText::GetText(67));
    EXPECT_EQ(DREBMJ_WXInvitation::InvitationText(5), QuamLobbyText::GetText(68));

    // The button shares to a friend with the invitation tag.
    view->m_TableItem.iRoomNum = 345678;
    view->m_TableItem.iMaxPlayer = 4;
    DREBMJ_WXInvitation* invitation = ShareDREBMJ_WXInvitation();
    view->addChild(invitation, 100);
    Pump();
    ASSERT_NE(invitation->m_pButton, nullptr);
    EXPECT_EQ(invitation->m_pButton->getPosition().y, YULKMJ_GameData::GetInstance()->m_iViewModel == 1 ? 170 : 210);
    engine::tapAtDesignPoint(invitation->m_pButton->convertToWorldSpace(engine::Point(0, 0)));
    ASSERT_EQ(device.shares.size(), 1u);
    EXPECT_EQ(device.shares[0].substr(0, 2), "2|");
    // Link and tag are matched as one piece across the separator, which also proves that nothing
    // follows the room number in the link.
    EXPECT_NE(device.shares[0].find("bindType=1&invite=345678|yulkmj_game_invitation"), std::string::npos) << device.shares[0];
    invitation->removeFromParentAndCleanup(true);
}

TEST_F(MJPicturesTest, TheRedPacketCreditsRoomCardsOnlyForKindOneAndSharesA1280By720Picture) {
    using ns_mjg_Zuqhimvelo::MJG_HongBaoActAni;
    // The second pass starts with no award instance, so it also shows that the first award cleared
    // its static pointer.
    for (int kind : {1, 2}) {
        SCOPED_TRACE(kind);
        device.shares.clear();
        QuamLogicLayer::m_UserInfo.iRoomCardNum = 4;
        EXPECT_EQ(MJG_HongBaoActAni::GetInstance(), nullptr);
        MJG_HongBaoActAni* award = MJG_HongBaoActAni::ShareHongBaoActAni(kind, kind == 1 ? 3 : 1250);
        // The arguments of this second call are ignored while an award exists; the card count
        // checked below still follows the first call.
        EXPECT_EQ(MJG_HongBaoActAni::ShareHongBaoActAni(2, 1), award) << "later calls return the first";
        view->addChild(award, 500);
        Pump();
        if (kind == 2) ExpectTableDrawn(scene, "mj_red_packet_award", 3);
        ZorvButton* share = nullptr;
        // The award's button is found by type among its children; with several, the last one would
        // be taken.
        for (engine::Node* child : award->getChildren()) {
            if (auto* button = dynamic_cast<ZorvButton*>(child)) share = button;
        }
        ASSERT_NE(share, nullptr);
        engine::tapAtDesignPoint(share->convertToWorldSpace(engine::Point(0, 0)));
        EXPECT_EQ(QuamLogicLayer::m_UserInfo.iRoomCardNum, 4) << "credited on the next frame";
        Pump(5);
        // Kind 1 adds its value to the balance, 4 + 3 = 7. The 1250 of kind 2 is money and leaves
        // the 4 cards alone.
        EXPECT_EQ(QuamLogicLayer::m_UserInfo.iRoomCardNum, kind == 1 ? 7 : 4);
        const std::string file = engine::FileUtils::getInstance()->getWritablePath() + "drebmj_circle_shareimg.png";
        ASSERT_EQ(device.shares.size(), 1u);
        EXPECT_EQ(device.shares[0].substr(0, 2 + file.size()), "4 " + file);
        // Unlike the winning-hand picture, this share goes out with an empty tag and to platform
        // 4.
        EXPECT_NE(device.shares[0].find(" 128x72 []"), std::string::npos);
        engine::Image picture;
        ASSERT_TRUE(picture.initWithImageFile(file));
        EXPECT_EQ(picture.getWidth(), 1280);
        EXPECT_EQ(picture.getHeight(), 720);
        // The award is gone from here on, so neither award nor share may be used after the frames
        // above.
        EXPECT_EQ(MJG_HongBaoActAni::GetInstance(), nullptr) << "the award removed itself";
        if (kind == 2) {
            // Kept for a look at the share picture itself.
            const char* dir = std::getenv("GC_SCREENSHOT_DIR");
            if (dir) {
                std::ifstream in(file, std::ios::binary);
                std::ofstream out(std::string(dir) + "/mj_red_packet_share.png", std::ios::binary);
                out << in.rdbuf();
            }
        }
    }
}

}  // namespace mjtable_test
