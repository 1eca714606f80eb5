// Share pictures and the share window: pictures of each kind drawn by the renderer into PNG
// files at their background's size and read back with libpng, the red-packet amounts, the
// QR code of the lobby's link picture sampled module by module against libqrencode's own
// symbol, a picture that could not be written now is never shared, and the share window
// sharing a given picture or the invitation link. Windows are driven by real taps.
#include "lobby_social/SocialTestEnv.h"

#include "framework/ui/ZorvLableAscIIEx.h"
#include "lobby_social/share/QuamShareLayer.h"
#include "widgets/QuamComMethod.h"

#include <qrencode.h>

#include <functional>
#include <sys/stat.h>

namespace {

using socialtest::Calls;
using socialtest::SocialTest;

const char kShareNode[] = "wx_game_share_node.png";

class SharePicture : public SocialTest {
protected:
    void SetUp() override {
        SocialTest::SetUp();
        // The build's default share configuration, as the resource update stores it.
        PutWritable("wxshare_def.conf", socialtest::readFile(socialtest::assetsDir() + "/wxshare_def.conf"));
        QuamLogicLayer::m_UserInfo.iUserID = 321;
        CopyBounded(QuamLogicLayer::m_UserInfo.szNickName, 32, "Nick");
        CopyBounded(QuamLogicLayer::m_LobbyInfo.szWxAppID, 64, "wxLobbyApp0123456789012345678901234567");
        CopyBounded(QuamLogicLayer::m_LobbyInfo.szInviteUrl, 128, "http://invite.example.com/join");
    }
    // A layer of `kind` shared to a friend through StatciWxShare.
    void Share(const std::function<void(WxShareLayerBase*)>& init, int target = 2) {
        WxShareLayerBase* layer = WxShareLayerBase::create();
        init(layer);
        WxShareLayerBase::StatciWxShare(layer, target, "test_tag");
    }
    // The picture the last share handed over, read back with libpng.
    engine::RefPtr<engine::Image> SharedPicture() {
        engine::RefPtr<engine::Image> image = engine::adoptRef(new engine::Image());
        EXPECT_TRUE(image->initWithImageFile(writablePath(kShareNode)));
        return image;
    }
    static ZorvLableAscIIEx* FindDigits(engine::Node* node) {
        for (engine::Node* child : node->getChildren()) {
            if (auto* digits = dynamic_cast<ZorvLableAscIIEx*>(child)) return digits;
            if (ZorvLableAscIIEx* found = FindDigits(child)) return found;
        }
        return nullptr;
    }
    static bool Dark(const engine::Image& image, int x, int y) {
        const unsigned char* p = &image.getPixels()[(static_cast<std::size_t>(y) * image.getWidth() + x) * 4];
        return p[0] + p[1] + p[2] < 3 * 128;
    }
};

TEST_F(SharePicture, EveryKindIsDrawnAtItsBackgroundsSizeAndShared) {
    const std::string sharedPath = writablePath(kShareNode);
    const struct {
        const char* what;
        std::function<void(WxShareLayerBase*)> init;
    } cases[] = {
        {"red packet", [](WxShareLayerBase* l) { l->initConfInfo(0, 2), l->initGameComInfo(2, 1500); }},
        {"room cards", [](WxShareLayerBase* l) { l->initConfInfo(0, 3), l->initGameComInfo(3, 8); }},
        {"room picture", [](WxShareLayerBase* l) { l->initConfInfo(0, 4), l->initGameComInfo(4, 0); }},
        {"built-in room cards", [](WxShareLayerBase* l) { l->initFangKaInfo(8); }},
        {"link picture", [](WxShareLayerBase* l) { l->initConfByID(24), l->initShareFromURL("http://x.example.com/?spreadId=1"); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        device.calls.clear();
        std::remove(sharedPath.c_str());
        Share(c.init);
        ASSERT_EQ(device.calls.size(), 1u);
        // The app id goes at most 31 characters long; the thumbnail is 128 x 72.
        EXPECT_EQ(device.calls[0], "GameImgShare 2 " + sharedPath + " [wxLobbyApp012345678901234567890] 128x72 [test_tag]");
        engine::RefPtr<engine::Image> picture = SharedPicture();
        EXPECT_EQ(picture->getWidth(), 1280);
        EXPECT_EQ(picture->getHeight(), 720);
    }
    EXPECT_EQ(scene->getChildrenCount(), 0u) << "the share layer was on the scene for the share only";

    // A layer of no usable kind shares nothing.
    device.calls.clear();
    Share([](WxShareLayerBase* l) { l->initConfByID(99); });
    EXPECT_TRUE(device.calls.empty());
}

TEST_F(SharePicture, RedPacketAmountsShowWholeUnitsTenthsOrHundredths) {
    const struct {
        int cents;
        const char* shown;
    } cases[] = {{1500, "15"}, {1550, "15.5"}, {1555, "15.55"}, {5, "0.05"}, {0, "0"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.cents);
        WxShareLayerBase* layer = WxShareLayerBase::create();
        layer->initConfInfo(0, 2);
        layer->initGameComInfo(2, c.cents);
        scene->addChild(layer);
        ZorvLableAscIIEx* digits = FindDigits(layer);
        ASSERT_NE(digits, nullptr);
        EXPECT_STREQ(digits->m_szPending, c.shown);
        if (c.cents == 1550) {
            engine::Renderer renderer;
            Screenshot("share_red_packet", &renderer);
        }
        layer->removeFromParentAndCleanup(true);
    }
}

TEST_F(SharePicture, LobbyLinkPictureCarriesTheQRCodeOfTheInviteLink) {
    PutWritable("actDynConf.conf", "[GAME_CONFIG]\nhttp_yaoqing_url2 = http://invite.example.com/yaoqing\n");
    PutPicture("mjlb_icon.png", 40, 40, {30, 160, 70, 255});
    QuamLogicLayer::m_LobbyInfo.iShareType = 1;
    QuamShareLayer* window = QuamShareLayer::sharedQuamShareLayer();
    window->m_iShareKind = 1;
    scene->addChild(window);
    engine::stepFrames(20);
    Tap(FindButton(window, "quam_share_btn1.png"));
    ASSERT_EQ(device.calls.size(), 1u);
    EXPECT_EQ(device.calls[0].rfind("GameImgShare 2 " + writablePath(kShareNode), 0), 0u) << device.calls[0];
    EXPECT_NE(device.calls[0].find("[lobby_btn_share]"), std::string::npos);
    engine::RefPtr<engine::Image> picture = SharedPicture();
    if (const char* dir = std::getenv("GC_SCREENSHOT_DIR")) picture->saveToFile(std::string(dir) + "/share_link_picture.png");

    // libqrencode's own symbol of the link, as the share picture must show it.
    const std::string link = "http://invite.example.com/yaoqing?spreadId=321";
    QRcode* code = QRcode_encodeString(link.c_str(), 10, QR_ECLEVEL_H, QR_MODE_8, 1);
    ASSERT_NE(code, nullptr);
    // Setting 24: the QR code centred at (1040, 220) of the picture, 354 pixels wide.
    WxShareInfo* info = WxShareConf::getWxShareInfoByID(24);
    ASSERT_NE(info, nullptr);
    const double size = info->fQrCodeScale;
    const double module = size / (code->width + 2);
    const double left = info->getFlagPos(WXSHARE_FLAG_QRCODE).x - size / 2;
    const double top = picture->getHeight() - (info->getFlagPos(WXSHARE_FLAG_QRCODE).y + size / 2);
    const double logoHalf = size * 0.5477 / 2 + module;
    int sampled = 0, wrong = 0;
    for (int row = 0; row < code->width; ++row) {
        for (int col = 0; col < code->width; ++col) {
            const double x = left + (col + 1.5) * module, y = top + (row + 1.5) * module;
            if (std::abs(x - (left + size / 2)) < logoHalf && std::abs(y - (top + size / 2)) < logoHalf) continue;
            ++sampled;
            const bool dark = code->data[row * code->width + col] & 1;
            wrong += Dark(*picture, static_cast<int>(x), static_cast<int>(y)) != dark;
        }
    }
    EXPECT_GT(sampled, code->width * code->width / 2);
    EXPECT_EQ(wrong, 0) << "modules that differ from the symbol of " << link;
    // The border around the symbol is light.
    EXPECT_FALSE(Dark(*picture, static_cast<int>(left + module / 2), static_cast<int>(top + module / 2)));
    QRcode_free(code);
}

TEST_F(SharePicture, APictureThatCouldNotBeWrittenNowIsNotShared) {
    // Something in the way of the picture file: nothing is written, so nothing is shared.
    ASSERT_EQ(::mkdir(writablePath(kShareNode).c_str(), 0755), 0);
    Share([](WxShareLayerBase* l) { l->initFangKaInfo(8); });
    EXPECT_TRUE(device.calls.empty());
    ::rmdir(writablePath(kShareNode).c_str());

    // Through the photo album: a folder that is not there, or none at all.
    QuamLogicLayer::m_LobbyInfo.iLuckDrawShareType = 1;
    for (const std::string& folder : {writablePath("no_album/"), std::string()}) {
        SCOPED_TRACE(folder);
        device.photoPath = folder;
        Share([](WxShareLayerBase* l) { l->initFangKaInfo(8); });
        EXPECT_TRUE(device.calls.empty());
    }
    // An album that is there: the picture goes into it as a JPEG and is registered.
    fu->createDirectory(writablePath("album"));
    device.photoPath = writablePath("album");
    Share([](WxShareLayerBase* l) { l->initFangKaInfo(8); }, 0);
    char stamp[64];
    QuamComMethod::MakeTime2(static_cast<long>(engine::clock().timeOfDay().seconds), stamp, sizeof stamp);
    const std::string name = std::string("yulkmj_") + stamp + ".jpg";
    EXPECT_EQ(device.calls, (Calls{"SendImageToSysPhoto " + writablePath("album/") + " " + name,
                                   "GameImgShare 4 " + writablePath("album/") + name + " [1] 128x72 [test_tag]"}))
        << "target 0 goes to the setting's moments feed";
    engine::RefPtr<engine::Image> jpeg = engine::adoptRef(new engine::Image());
    ASSERT_TRUE(jpeg->initWithImageFile(writablePath("album/") + name));
    EXPECT_EQ(jpeg->getFormat(), engine::Image::Format::Jpeg);
}

TEST_F(SharePicture, ShareWindowSharesTheGivenPictureNeverTheLink) {
    engine::RefPtr<QuamShareLayer> window = QuamShareLayer::sharedQuamShareLayer();  // kept once closed
    window->m_iShareKind = 3;
    char path[] = "/pictures/result.png";
    window->SetImgShareInfo(path, 128, 72);
    scene->addChild(window);
    engine::stepFrames(20);
    engine::Renderer renderer;
    Screenshot("share_window", &renderer);
    Tap(FindButton(window, "quam_share_btn2.png"));
    EXPECT_EQ(device.calls, (Calls{"GameImgShare 4 /pictures/result.png [wxTestApp0001] 128x72 [lobby_btn_share]"}))
        << "the app id of agent.txt";
    Tap(FindButton(window, "msg-cancel-x.png"));
    EXPECT_FALSE(window->isRunning());
}

TEST_F(SharePicture, InvitationLinkTextsAreFormattedOnlyWhenTheyHoldTheirConversions) {
    SetLobbyText(45, "Play with me");
    SetLobbyText(98, "%s invites you: %s");
    SetLobbyText(53, "%s %s %d");  // not the one %s it is given: used as it is
    SetLobbyText(107, "%s opened room %d");
    CopyBounded(QuamLogicLayer::m_LobbyInfo.szShareTitle, 40, "Lobby title");
    CopyBounded(QuamLogicLayer::m_LobbyInfo.szShareContent, 90, "come and play");
    CopyBounded(QuamLogicLayer::m_LobbyInfo.szShareContent2, 90, "moments text");
    CopyBounded(QuamLogicLayer::m_UserInfo.szNickName, 32, "AVeryLongNicknameOfAPlayer");
    QuamLogicLayer::m_LobbyInfo.iServerConfValues[0] = 8;
    const std::string link = "http://invite.example.com/join?spreadId=321";
    const std::string tail = "][" + link + "][wxLobbyApp0123456789012345678901234567][emptyKeyUrl][lobby_btn_share]";
    const struct {
        int kind, target;
        std::string call;
    } cases[] = {
        {1, 2, "GameShare 2 EMPTY [Lobby title][AVeryLongNicknam.. invites you: come and play" + tail},
        {1, 4, "GameShare 4 EMPTY [moments text][" + tail},
        {2, 2, "GameShare 2 EMPTY [Play with me][%s %s %d" + tail},
        {4, 2, "GameShare 2 EMPTY [Play with me][AVeryLongNicknam.. opened room 8" + tail},
        {4, 4, "GameShare 4 EMPTY [AVeryLongNicknam.. opened room 8][" + tail},
    };
    QuamShareLayer* window = QuamShareLayer::sharedQuamShareLayer();
    scene->addChild(window);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.call);
        device.calls.clear();
        window->m_iShareKind = c.kind;
        window->WeiXinShare(c.target);
        EXPECT_EQ(device.calls, (Calls{c.call}));
    }
}

}  // namespace
