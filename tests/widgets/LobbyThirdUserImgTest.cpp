// The head-picture cache against the scripted web server: cache names and their counter, one
// download at a time in request order, shared downloads, removed listeners, refused URLs,
// failed downloads, and downloads that never splice two pictures.
#include "framework/download/DownloadTestEnv.h"

#include "engine/Image.h"
#include "engine/RefPtr.h"
#include "engine/TextureCache.h"
#include "engine/UserDefault.h"
#include "widgets/LobbyThirdUserImg.h"
#include "widgets/LobbyUserImgName.h"

#include <gtest/gtest.h>

namespace {

using downloadtest::DownloadTest;
using Lines = std::vector<std::string>;

// A head icon: writes every delivery as "<tag> <id> <ok> <path in the folder | null>".
class Icon : public IThirdImgInterface {
public:
    // The journal is shared by the icons of a test, so its lines also record the order in which
    // different icons were called.
    Icon(Lines* journal, std::string tag, std::string folder)
        : m_pJournal(journal), m_strTag(std::move(tag)), m_strFolder(std::move(folder)) {}
    void CallBackGetThirdImg(int id, int ok, const char* path) override {
        std::string where = path ? path : "null";
        // Cuts the test's folder off the path, so the expected lines hold just the file name, such
        // as 5_3d_img_1.dat, whatever folder the test runs in. A path outside the folder stays
        // whole and fails the comparison.
        if (path && where.compare(0, m_strFolder.size(), m_strFolder) == 0) where = where.substr(m_strFolder.size());
        m_pJournal->push_back(m_strTag + " " + std::to_string(id) + " " + std::to_string(ok) + " " + where);
    }

private:
    // Not owned: it points to the fixture's list, which outlives the icons made in a test body.
    Lines* m_pJournal;
    std::string m_strTag, m_strFolder;
};

// Joins the scripted server to the shared picture queue. The queue holds plain pointers to icons,
// while the icons die with the test body, before TearDown. A test therefore drains the queue or
// removes its icons before it ends.
class HeadImgTest : public DownloadTest {
protected:
    void SetUp() override {
        DownloadTest::SetUp();
        // Fetched after the base class has set up the writable folder, because the queue works in
        // the folder of the current test.
        queue = LobbyThirdUserImg::shareLobbyThirdUserImg();
        folder = writable();
    }
    void TearDown() override {
        // Requests still waiting are finished while the server is there; after that the queue can
        // be released and the base torn down.
        PumpUntilIdle([&]() { return queue->m_vcQueue.empty(); });
        queue->release();  // the next test makes a queue for its own folder
        DownloadTest::TearDown();
    }
    std::unique_ptr<Icon> NewIcon(const std::string& tag) { return std::make_unique<Icon>(&icons, tag, folder); }
    // Frames until the queue is idle and the downloader has nothing left.
    bool Drain() { return PumpUntilIdle([&]() { return queue->m_vcQueue.empty(); }); }
    std::string UserFile(int id, int n) { return folder + std::to_string(id) + "_3d_img_" + std::to_string(n) + ".dat"; }
    // A user whose URL was not checked yet has no stored counter and reads as 0, which matches the
    // file name ending in _0.
    int Counter(int id) {
        return engine::UserDefault::getInstance()->getIntegerForKey((std::to_string(id) + "_reference_count").c_str(), 0);
    }
    // A real picture file, so that its texture can be cached.
    void PutPicture(const std::string& path) {
        engine::RefPtr<engine::Image> image = engine::adoptRef(new engine::Image());
        // Two by two pixels of four bytes each, 16 in all.
        const unsigned char pixels[16] = {255, 0, 0, 255, 0, 255, 0, 255, 0, 0, 255, 255, 9, 9, 9, 255};
        ASSERT_TRUE(image->initWithRawRGBA(pixels, 2, 2));
        ASSERT_TRUE(image->saveToFile(path));
    }

    LobbyThirdUserImg* queue = nullptr;
    std::string folder;
    Lines icons;
};

TEST_F(HeadImgTest, FirstUrlIsStoredUnderCounterOneAndServedFromTheCacheAfterwards) {
    const std::string url = server.Url("head/1234/132");
    // The server hands out its answers in the order they were pushed, so they are queued before
    // the request is made.
    server.Push(ScriptedWebServer::Ok("PICTURE-1234"));
    auto icon = NewIcon("a");

    // Checking the URL moves the counter from 0 to 1. The download that follows is stored under
    // the name with that number, so the check comes first.
    EXPECT_EQ(queue->CheckIfHeadImgUrlChanged(1234, url.c_str()), 1);
    EXPECT_EQ(Counter(1234), 1);
    EXPECT_EQ(engine::UserDefault::getInstance()->getStringForKey("1234_img_url"), url);
    EXPECT_EQ(queue->GetThirdChannelImgInfo(1234, url.c_str(), icon.get(), false), 0) << "the download starts at once";
    ASSERT_TRUE(Drain());
    EXPECT_EQ(icons, Lines({"a 1234 1 1234_3d_img_1.dat"}));
    EXPECT_EQ(Read(UserFile(1234, 1)), "PICTURE-1234");
    EXPECT_EQ(NextRequestLine(), "GET /head/1234/132 HTTP/1.0");
    EXPECT_EQ(fu->listDirectory(folder), Lines({"1234_3d_img_1.dat", "engine_settings.txt"})) << "nothing left behind";

    // The same URL again: no change, no request, the icon is told at once.
    icons.clear();
    EXPECT_EQ(queue->CheckIfHeadImgUrlChanged(1234, url.c_str()), 0);
    // 1 means the picture was already in the cache: the icon is told within the call and the
    // server still counts one request.
    EXPECT_EQ(queue->GetThirdChannelImgInfo(1234, url.c_str(), icon.get(), false), 1);
    EXPECT_EQ(icons, Lines({"a 1234 1 1234_3d_img_1.dat"}));
    EXPECT_TRUE(queue->m_vcQueue.empty());
    EXPECT_EQ(server.Requests(), 1);
    // An empty or null URL counts as no change, so the stored URL and counter are not advanced for
    // it.
    EXPECT_EQ(queue->CheckIfHeadImgUrlChanged(1234, ""), 0);
    EXPECT_EQ(queue->CheckIfHeadImgUrlChanged(1234, nullptr), 0);
}

TEST_F(HeadImgTest, FourUrlChangesCycleTheNamesAndDropTheStalePictureAndItsTexture) {
    // Pictures of earlier passes of the counter, with their textures cached.
    engine::TextureCache* textures = engine::TextureCache::getInstance();
    // All four names hold a picture and a cached texture, so whichever name the counter reaches
    // has something old to drop.
    for (int n = 0; n < 4; ++n) {
        PutPicture(UserFile(77, n));
        ASSERT_NE(textures->addImage(UserFile(77, n)), nullptr);
    }
    // The stored URL differs from the ones below while the counter is still unset, so the first
    // change goes from 0 to 1 and the fourth wraps from 3 back to 0.
    engine::UserDefault::getInstance()->setStringForKey("77_img_url", "http://old/77");
    const int expected[] = {1, 2, 3, 0};
    for (int change = 0; change < 4; ++change) {
        SCOPED_TRACE(change);
        const std::string url = "http://pictures/77/v" + std::to_string(change);
        const int n = expected[change];
        // Makes sure the old file is really there before the check, or its absence afterwards
        // would prove nothing.
        ASSERT_TRUE(Exists(UserFile(77, n)));
        EXPECT_EQ(queue->CheckIfHeadImgUrlChanged(77, url.c_str()), 1);
        EXPECT_EQ(Counter(77), n);
        EXPECT_EQ(LobbyUserImgName::GetInstance()->GetUserImgName(77), UserFile(77, n));
        EXPECT_FALSE(Exists(UserFile(77, n))) << "the new name holds no older picture";
        EXPECT_EQ(textures->textureForKey(UserFile(77, n)), nullptr) << "nor its texture";
        EXPECT_EQ(queue->CheckIfHeadImgUrlChanged(77, url.c_str()), 0);
    }
    // The check handles names and old files by itself and downloads nothing.
    EXPECT_EQ(server.Requests(), 0);
}

TEST_F(HeadImgTest, IconsAskingForOneIdAndUrlShareOneDownloadAndAreToldInOrder) {
    const std::string url = server.Url("u/5/132");
    const std::string other = server.Url("u/5/0");
    // The gate holds the first answer back, so the calls below are certain to arrive while that
    // download is still running.
    server.Push(ScriptedWebServer::Answer().WaitGate().Send(ScriptedWebServer::OkText("FIRST")));
    server.Push(ScriptedWebServer::Ok("SECOND"));
    auto a = NewIcon("a"), b = NewIcon("b"), c = NewIcon("c");
    queue->CheckIfHeadImgUrlChanged(5, url.c_str());
    EXPECT_EQ(queue->GetThirdChannelImgInfo(5, url.c_str(), a.get(), false), 0);
    EXPECT_EQ(queue->GetThirdChannelImgInfo(5, url.c_str(), b.get(), false), 2) << "joins the running download";
    EXPECT_EQ(queue->GetThirdChannelImgInfo(5, other.c_str(), c.get(), false), 2) << "another URL waits";
    // The same icon asks a second time and is listed again, so it is told twice, after "b".
    EXPECT_EQ(queue->GetThirdChannelImgInfo(5, url.c_str(), a.get(), false), 2);
    // There is one entry for each id and URL, not for each icon: the first has three listeners and
    // the second has one.
    ASSERT_EQ(queue->m_vcQueue.size(), 2u);
    server.OpenGate();
    ASSERT_TRUE(Drain());
    // The second download is stored under the user's name as it stands when it ends: the same
    // name, since its URL was never checked as the user's.
    EXPECT_EQ(icons, Lines({"a 5 1 5_3d_img_1.dat", "b 5 1 5_3d_img_1.dat", "a 5 1 5_3d_img_1.dat",
                            "c 5 1 5_3d_img_1.dat"}));
    // Both downloads end under the same name, so the later picture replaces the earlier one.
    EXPECT_EQ(Read(UserFile(5, 1)), "SECOND");
    EXPECT_EQ(server.Requests(), 2);
}

TEST_F(HeadImgTest, ListenerRemovedWhileWaitingIsNotCalledAndThePictureIsStillCached) {
    server.Push(ScriptedWebServer::Answer().WaitGate().Send(ScriptedWebServer::OkText("ONE")));
    server.Push(ScriptedWebServer::Ok("TWO"));
    auto a = NewIcon("a"), b = NewIcon("b");
    queue->GetThirdChannelImgInfo(1, server.Url("one").c_str(), a.get(), false);
    queue->GetThirdChannelImgInfo(2, server.Url("two").c_str(), b.get(), false);
    queue->GetThirdChannelImgInfo(2, server.Url("two").c_str(), a.get(), false);
    // Takes the icon out of both entries, the running one and the waiting one, while the entries
    // themselves stay queued. This must come before the reset, as the queue would otherwise call a
    // destroyed icon.
    queue->RemoveInterface(a.get());
    a.reset();
    server.OpenGate();
    ASSERT_TRUE(Drain());
    // Neither id had its URL checked, so the counter reads 0 and the name ends in _0.
    EXPECT_EQ(icons, Lines({"b 2 1 2_3d_img_0.dat"}));
    EXPECT_EQ(Read(UserFile(1, 0)), "ONE") << "the download ran for the cache";
    EXPECT_EQ(Read(UserFile(2, 0)), "TWO");
}

// The limit lies between "http", with four characters, and "http:", with five. Both calls return
// 0, so the result does not tell a refusal from a started download; what the icon was told and the
// queue size do. A refused URL still reports the user's file path, unlike a failed download, which
// reports null.
TEST_F(HeadImgTest, UrlsOfFourCharactersOrFewerAreRefusedAtOnce) {
    struct Case {
        const char* url;
        int result;
        const char* told;  // "" when the icon waits
    } cases[] = {
        {nullptr, 0, "a 9 0 9_3d_img_0.dat"},
        {"", 0, "a 9 0 9_3d_img_0.dat"},
        {"http", 0, "a 9 0 9_3d_img_0.dat"},
        {"http:", 0, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.url ? c.url : "null");
        icons.clear();
        auto a = NewIcon("a");
        EXPECT_EQ(queue->GetThirdChannelImgInfo(9, c.url, a.get(), false), c.result);
        EXPECT_EQ(icons, c.told[0] ? Lines({c.told}) : Lines());
        EXPECT_EQ(queue->m_vcQueue.size(), c.told[0] ? 0u : 1u);
        // The icon is destroyed at the end of this pass while the accepted "http:" may still be
        // queued, so it is removed first.
        queue->RemoveInterface(a.get());
    }
    ASSERT_TRUE(Drain());
    // The five-character request ran without a listener, so its end adds no line.
    EXPECT_TRUE(icons.empty());
}

TEST_F(HeadImgTest, FailedFirstOfThreeDownloadsGivesNoPathAndStartsTheSecond) {
    server.Push(ScriptedWebServer::Raw(downloadtest::NotFound()));
    server.Push(ScriptedWebServer::Ok("CLUB"));
    server.Push(ScriptedWebServer::Ok("USER"));
    auto a = NewIcon("a"), b = NewIcon("b"), c = NewIcon("c");
    queue->GetThirdChannelImgInfo(1, server.Url("gone/132").c_str(), a.get(), false);
    // The last argument selects the club name, which has no counter: 8801_3d_img_club.dat.
    queue->GetThirdChannelImgInfo(8801, server.Url("club/132").c_str(), b.get(), true);
    queue->GetThirdChannelImgInfo(3, server.Url("user/132").c_str(), c.get(), false);
    ASSERT_TRUE(Drain());
    // The failure is reported as 0 with no path and does not hold up the queue; the two requests
    // behind it run in their order.
    EXPECT_EQ(icons, Lines({"a 1 0 null", "b 8801 1 8801_3d_img_club.dat", "c 3 1 3_3d_img_0.dat"}));
    EXPECT_EQ(NextRequestLine(), "GET /gone/132 HTTP/1.0");
    EXPECT_EQ(NextRequestLine(), "GET /club/132 HTTP/1.0");
    EXPECT_EQ(NextRequestLine(), "GET /user/132 HTTP/1.0");
    EXPECT_EQ(Read(folder + "8801_3d_img_club.dat"), "CLUB");
    EXPECT_FALSE(Exists(UserFile(1, 0)));
}

TEST_F(HeadImgTest, PartialFileOfAFailedUrlIsNotResumedForAnotherPicture) {
    // User 1's picture breaks off after 6 of its 12 bytes; user 2's URL ends the same way.
    const std::string validator = "Last-Modified: Tue, 01 Dec 2026 10:00:00 GMT";
    // The header promises 12 bytes and the answer stops after 6, so the download fails and leaves
    // a partial file.
    server.Push(ScriptedWebServer::Raw(ScriptedWebServer::Head("200 OK", {"Content-Length: 12", validator}) + "AAAAAA"));
    server.Push(ScriptedWebServer::Ok("BBBBBBBBBBBB"));
    server.Push(ScriptedWebServer::Raw(ScriptedWebServer::Head("206 Partial Content", {"Content-Length: 6", "Content-Range: bytes 6-11/12", validator}) + "aaaaaa"));
    auto a = NewIcon("a"), b = NewIcon("b");
    queue->GetThirdChannelImgInfo(1, server.Url("x/132").c_str(), a.get(), false);
    ASSERT_TRUE(Drain());
    EXPECT_EQ(icons, Lines({"a 1 0 null"}));
    // Takes the first request off the server's record, so the next line read belongs to user 2.
    NextRequestLine();

    queue->GetThirdChannelImgInfo(2, server.Url("y/132").c_str(), b.get(), false);
    ASSERT_TRUE(Drain());
    std::string request;
    EXPECT_EQ(NextRequestLine(&request), "GET /y/132 HTTP/1.0");
    // Both URLs end in 132, so a partial file found by that last part alone would be continued
    // with the wrong picture.
    EXPECT_EQ(request.find("Range:"), std::string::npos) << "nothing of the other picture is resumed";
    EXPECT_EQ(Read(UserFile(2, 0)), "BBBBBBBBBBBB");

    // The same URL for its own user resumes its own partial file.
    queue->GetThirdChannelImgInfo(1, server.Url("x/132").c_str(), a.get(), false);
    ASSERT_TRUE(Drain());
    EXPECT_NE(NextRequestLine(&request), "(none)");
    // Six bytes are on disk, numbered 0 to 5, so the download goes on from byte 6.
    EXPECT_NE(request.find("Range: bytes=6-"), std::string::npos);
    // The six old bytes are followed by the six new ones. The change of case shows where they join
    // and that neither part was fetched twice.
    EXPECT_EQ(Read(UserFile(1, 0)), "AAAAAAaaaaaa");
    EXPECT_EQ(icons, Lines({"a 1 0 null", "b 2 1 2_3d_img_0.dat", "a 1 1 1_3d_img_0.dat"}));
}

}  // namespace
