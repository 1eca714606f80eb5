// The round head picture against the head-picture cache and a scripted web server: a picture
// is downloaded and shown; a downloaded file that is no picture shows the default picture and
// is deleted, so that the next visit fetches it again; a cached file that is no picture goes
// the same way; a player without an address shows the default at once.
#include "framework/download/DownloadTestEnv.h"

#include "ddz/ui/ThirdUserIcon.h"
#include "engine/Image.h"
#include "engine/RefPtr.h"
#include "engine/Scene.h"
#include "widgets/LobbyThirdUserImg.h"
#include "widgets/LobbyUserImgName.h"

#include <gtest/gtest.h>

namespace {

using namespace ns_ddz_Zuqhimvelo;

class ThirdUserIconTest : public downloadtest::DownloadTest {
protected:
    void SetUp() override {
        DownloadTest::SetUp();
        scene = engine::Scene::create();
        engine::Director::instance().runWithScene(scene);
        engine::stepFrames(1);
    }
    void TearDown() override {
        PumpUntilIdle([] { return LobbyThirdUserImg::shareLobbyThirdUserImg()->m_vcQueue.empty(); });
        LobbyThirdUserImg::shareLobbyThirdUserImg()->release();
        DownloadTest::TearDown();
    }
    // A head icon on the stage.
    ThirdUserIcon* Icon(int user, const std::string& url) {
        auto* icon = new ThirdUserIcon(user, url.c_str(), 0);
        scene->addChild(icon);
        icon->release();
        return icon;
    }
    std::string PngBytes() {
        const std::string path = writable() + "picture.png";
        engine::RefPtr<engine::Image> image = engine::adoptRef(new engine::Image());
        const unsigned char pixels[16] = {255, 0, 0, 255, 0, 255, 0, 255, 0, 0, 255, 255, 9, 9, 9, 255};
        EXPECT_TRUE(image->initWithRawRGBA(pixels, 2, 2));
        EXPECT_TRUE(image->saveToFile(path));
        return Read(path);
    }
    bool Drain() { return PumpUntilIdle([] { return LobbyThirdUserImg::shareLobbyThirdUserImg()->m_vcQueue.empty(); }); }

    engine::Scene* scene = nullptr;
};

TEST_F(ThirdUserIconTest, DownloadedPictureIsShownRound) {
    server.Push(ScriptedWebServer::Ok(PngBytes()));
    ThirdUserIcon* icon = Icon(4401, server.Url("head/4401/132"));
    ASSERT_TRUE(Drain());
    const std::string file = LobbyUserImgName::GetInstance()->GetUserImgName(4401);
    EXPECT_EQ(icon->m_strShown, file);
    EXPECT_TRUE(Exists(file));
}

TEST_F(ThirdUserIconTest, DownloadThatIsNoPictureShowsTheDefaultAndIsDeleted) {
    server.Push(ScriptedWebServer::Ok("<html>not a picture</html>"));
    ThirdUserIcon* icon = Icon(4402, server.Url("head/4402/132"));
    ASSERT_TRUE(Drain());
    const std::string file = LobbyUserImgName::GetInstance()->GetUserImgName(4402);
    EXPECT_EQ(icon->m_strShown, ThirdUserIcon::kDefaultPicture);
    EXPECT_FALSE(Exists(file)) << "deleted, so that it is fetched again";
    EXPECT_NE(icon->getChildByTag(ThirdUserIcon::TAG_PICTURE), nullptr) << "the default picture shows";

    // The next visit downloads it again.
    icon->removeFromParentAndCleanup(true);
    server.Push(ScriptedWebServer::Ok(PngBytes()));
    ThirdUserIcon* again = Icon(4402, server.Url("head/4402/132"));
    ASSERT_TRUE(Drain());
    EXPECT_EQ(again->m_strShown, file);
}

TEST_F(ThirdUserIconTest, CachedFileThatIsNoPictureShowsTheDefaultAndIsDeleted) {
    const std::string url = server.Url("head/4403/132");
    LobbyThirdUserImg::shareLobbyThirdUserImg()->CheckIfHeadImgUrlChanged(4403, url.c_str());
    const std::string file = LobbyUserImgName::GetInstance()->GetUserImgName(4403);
    Put(file, std::string(600, '\x7f'));
    ThirdUserIcon* icon = Icon(4403, url);
    EXPECT_EQ(icon->m_strShown, ThirdUserIcon::kDefaultPicture);
    EXPECT_FALSE(Exists(file));
}

TEST_F(ThirdUserIconTest, PlayerWithoutAnAddressShowsTheDefaultWithoutADownload) {
    ThirdUserIcon* icon = Icon(4404, "");
    EXPECT_EQ(icon->m_strShown, ThirdUserIcon::kDefaultPicture);
    EXPECT_TRUE(LobbyThirdUserImg::shareLobbyThirdUserImg()->m_vcQueue.empty());
}

}  // namespace
