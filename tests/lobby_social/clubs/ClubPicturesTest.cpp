// Club pictures through the head-picture cache, served by the scripted web server: a club
// item shows the downloaded picture scaled into its frame, and a downloaded file that is no
// picture is deleted and leaves the default picture.
#include "lobby_social/clubs/ClubsTestEnv.h"

#include "engine/Image.h"
#include "framework/ui/ZorvImageSprite.h"
#include "support/ScriptedWebServer.h"
#include "widgets/LobbyUserImgName.h"

namespace {

using namespace clubstest;

// Two servers are at work: the inherited one answers the club requests, and `pictures` serves only
// the image files, so its request count covers downloads alone.
class ClubPicturesTest : public ClubsTest {
protected:
    // The bytes of a real 48 x 48 picture.
    std::string PictureBytes() {
        // 48 x 48 pixels of 4 bytes, 9216 in all. The known width makes the expected scale
        // kPictureWidth / 48.
        std::vector<unsigned char> pixels(48 * 48 * 4, 200);
        engine::Image image;
        EXPECT_TRUE(image.initWithRawRGBA(pixels.data(), 48, 48));
        const std::string path = writable() + "picture_source.png";
        EXPECT_TRUE(image.saveToFile(path));
        return readFile(path);
    }
    static MJLB_ClubInfoItem* ClubItem(int index) {
        return dynamic_cast<MJLB_ClubInfoItem*>(Window()->GetClubList()->GetSlideItemByIndex(index));
    }
    ScriptedWebServer pictures;
};

TEST_F(ClubPicturesTest, ADownloadedClubPictureFillsItsFrameAndABrokenOneIsDeleted) {
    const int good = 601001, broken = 601002;
    // Pictures cached by an earlier run would stand in for the downloads, so both files go first.
    for (int id : {good, broken}) engine::FileUtils::getInstance()->removeFile(LobbyUserImgName::GetInstance()->GetClubHeadImgName(id));
    // Pushed in the order of the clubs below. Swapped, the good club would receive the text.
    pictures.Push(ScriptedWebServer::Ok(PictureBytes()));
    pictures.Push(ScriptedWebServer::Ok("NOT A PICTURE AT ALL"));
    ASSERT_TRUE(EnterClubs({{good, "有图", pictures.Url("club/good.png")}, {broken, "坏图", pictures.Url("club/broken.png")}},
                           {}));
    const std::string goodFile = LobbyUserImgName::GetInstance()->GetClubHeadImgName(good);
    ASSERT_TRUE(StepUntil([&] { return dynamic_cast<ZorvImageSprite*>(ClubItem(0)->GetPicture()) != nullptr; }, 3.0f))
        << "the downloaded picture replaces the default";
    EXPECT_TRUE(engine::FileUtils::getInstance()->isFileExist(goodFile));
    EXPECT_FLOAT_EQ(ClubItem(0)->GetPicture()->getScale(), MJLB_ClubInfoItem::kPictureWidth / 48);

    const std::string brokenFile = LobbyUserImgName::GetInstance()->GetClubHeadImgName(broken);
    // The file is also absent before its download, so absence alone proves nothing; the second
    // request must have arrived too. The check is repeated after a short step, in case the file
    // was written after that request was counted.
    ASSERT_TRUE(StepUntil([&] { return pictures.Requests() >= 2 && !engine::FileUtils::getInstance()->isFileExist(brokenFile); },
                          3.0f));
    Step(0.2f);
    EXPECT_FALSE(engine::FileUtils::getInstance()->isFileExist(brokenFile)) << "a file that is no picture is deleted";
    EXPECT_EQ(dynamic_cast<ZorvImageSprite*>(ClubItem(1)->GetPicture()), nullptr) << "the default picture stays";
    // The default picture is scaled from a width of 96, not 48.
    EXPECT_FLOAT_EQ(ClubItem(1)->GetPicture()->getScale(), MJLB_ClubInfoItem::kPictureWidth / 96);
}

}  // namespace
