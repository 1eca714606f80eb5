// Single-file downloads against the scripted web server: resuming partial files, redirects,
// unzip of downloaded archives, progress pacing, and what destroying a layer or stopping does
// to the queue.
#include "DownloadTestEnv.h"
#include "support/ZipMaker.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <random>

namespace {

using downloadtest::DownloadTest;
using downloadtest::Partial;
using downloadtest::RecordingLayer;
using Answer = ScriptedWebServer::Answer;
using Lines = std::vector<std::string>;

// Runs single-file downloads against a server that answers from a script and checks three things
// afterwards: the lines the layer recorded, the files on disk and the requests sent. A test pushes
// its answers first, starts the download through Get, then pumps until an expected line is in the
// journal before it looks at any result. The journal, the folder and the server live as long as
// the test, so tests that loop over cases clear old lines and files at the start of a round. Tests
// that control timing hold the server at a gate or move the clock by hand while the transfer runs
// on another thread.
class SingleFile : public DownloadTest {
protected:
    // With no localName the file is named after the last part of the path without its query:
    // "files/greeting.txt?v=3" is saved as greeting.txt. The layer stays the caller's to release.
    int Get(RecordingLayer* layer, const std::string& path, bool follow = false, bool unzip = false,
            const std::string& unzipDir = "", const char* localName = nullptr) {
        return downloader->SingleFileDownload(server.Url(path).c_str(), dest.c_str(), layer, follow, unzip,
                                              unzipDir.c_str(), localName);
    }
};

TEST_F(SingleFile, PartialFileIsResumedOnlyWhileYoungAndOnlyAppendedToA206) {
    // "HELLO " is 6 bytes long, so the missing part starts at byte 6. If-Range repeats the kept
    // validator with its quotes but without the newline that ends it in the file.
    const std::string conditional = "Range: bytes=6-\r\nIf-Range: \"v1\"\r\n";
    struct Case {
        const char* name;
        // Age in seconds given to both the partial file and its validator: 600 still resumes, 7200
        // does not.
        int64_t bakAge;
        // Without the validator file even a young partial file is not resumed, since nothing could
        // tell whether the server still has the same version.
        bool validatorKept;
        Answer answer;
        std::string range;  // expected Range and If-Range headers, "" for none
    } cases[] = {
        {"10 minutes old, 206", 600, true, Answer().ServeFile("HELLO WORLD", "ETag: \"v1\""), conditional},
        {"10 minutes old, 200 with the whole file", 600, true, ScriptedWebServer::Ok("HELLO WORLD"), conditional},
        {"2 hours old", 7200, true, Answer().ServeFile("HELLO WORLD", "ETag: \"v1\""), ""},
        {"no validator kept", 600, false, Answer().ServeFile("HELLO WORLD", "ETag: \"v1\""), ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        journal.lines.clear();
        // The previous case left a finished greeting.txt with the same content, which would
        // satisfy the content check below on its own.
        fu->removeFile(dest + "greeting.txt");
        Put(dest + "greeting.txt.bak", "HELLO ", c.bakAge);
        const std::string validator = ZorvFileDowndloader::ValidatorPath(dest + "greeting.txt.bak");
        fu->removeFile(validator);
        if (c.validatorKept) Put(validator, "\"v1\"\n", c.bakAge);
        server.Push(c.answer);
        RecordingLayer* layer = new RecordingLayer(&journal, "");
        ASSERT_EQ(Get(layer, "files/greeting.txt?v=3"), 1);
        ASSERT_TRUE(PumpUntilLine("2 greeting.txt 1 1"));
        EXPECT_EQ(Read(dest + "greeting.txt"), "HELLO WORLD");
        EXPECT_FALSE(Exists(dest + "greeting.txt.bak"));
        EXPECT_FALSE(Exists(validator));
        // The counts cover the whole file, not just this transfer: with a 206 the 6 kept bytes and
        // the 5 received ones give 11 of 11, the same as a full download reports.
        EXPECT_EQ(journal.Progress("greeting.txt").back(), "1 greeting.txt 11 11 0 1");
        std::string request;
        EXPECT_EQ(NextRequestLine(&request), "GET /files/greeting.txt?v=3 HTTP/1.0");
        // Comparing the complete request also proves the absence of Range and If-Range in the
        // cases that expect none.
        EXPECT_EQ(request, "GET /files/greeting.txt?v=3 HTTP/1.0\r\nHost:127.0.0.1\r\n" + httptest::CommonHead(0, c.range));
        layer->release();
    }
}

// A 416 to the resumed request must not end the download. The partial file is dropped and the same
// file is requested again from its start, so one Get uses up both pushed answers and the layer
// sees a success.
TEST_F(SingleFile, RefusedResumeStartsTheFileOverOnce) {
    Put(dest + "a.bin.bak", "stale");
    Put(ZorvFileDowndloader::ValidatorPath(dest + "a.bin.bak"), "\"s\"\n");
    server.Push(Answer().Send(ScriptedWebServer::Head("416 Range Not Satisfiable", {"Content-Length: 0"})));
    server.Push(ScriptedWebServer::Ok("complete"));
    RecordingLayer* layer = new RecordingLayer(&journal, "");
    Get(layer, "a.bin");
    ASSERT_TRUE(PumpUntilLine("2 a.bin 1 1"));
    EXPECT_EQ(Read(dest + "a.bin"), "complete");
    std::string first, second;
    NextRequestLine(&first);
    NextRequestLine(&second);
    // "stale" has 5 bytes, hence the range from byte 5. The second request has to come without a
    // range, or it could be refused in the same way again.
    EXPECT_NE(first.find("Range: bytes=5-"), std::string::npos);
    EXPECT_EQ(second.find("Range:"), std::string::npos);
    layer->release();
}

// A transfer cut short keeps its first answer's validator; the next download asks for the
// rest only on that condition. Whatever does not continue the partial file starts it over,
// so the file is never the old version's first bytes followed by the new one's rest.
TEST_F(SingleFile, ResumeAgainstAChangedFileRestartsFromTheFirstByte) {
    const std::string v1 = "first version of the file";
    const std::string v2 = "SECOND VERSION, LONGER THAN THE FIRST";
    // The part of v2 that a server would send from byte 6. Appended to the 6 bytes kept from v1 it
    // would give "first  VERSION, LONGER...", the mixture that must never appear.
    const std::string rest = v2.substr(6);
    struct Case {
        const char* name;
        std::string firstValidator;
        std::vector<Answer> answers;  // to the resumed request, and to a restart
        std::string file;
        bool restarted;               // a second request without a range
    } cases[] = {
        {"same file: the rest", "ETag: \"a\"", {Answer().ServeFile(v1, "ETag: \"a\"")}, v1, false},
        {"changed file: 200 with all of it", "ETag: \"a\"", {Answer().ServeFile(v2, "ETag: \"b\"")}, v2, false},
        {"changed date: 200 with all of it", "Last-Modified: Mon, 01 Jan 2024 00:00:00 GMT",
         {Answer().ServeFile(v2, "Last-Modified: Tue, 02 Jan 2024 00:00:00 GMT")}, v2, false},
        {"206 from another byte", "ETag: \"a\"",
         {Answer().Send(ScriptedWebServer::Head("206 Partial Content",
                                                {"Content-Length: " + std::to_string(v2.size()),
                                                 "Content-Range: bytes 0-" + std::to_string(v2.size() - 1) + "/" +
                                                     std::to_string(v2.size())}) + v2),
          Answer().ServeFile(v2, "ETag: \"b\"")},
         v2, true},
        {"206 without a range", "ETag: \"a\"", {Answer().Send(Partial(rest)), Answer().ServeFile(v2, "ETag: \"b\"")},
         v2, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        journal.lines.clear();
        fu->removeFile(dest + "doc.txt");
        // The first transfer is cut after 6 bytes.
        server.Push(Answer().ServeFile(v1, c.firstValidator, 6));
        RecordingLayer* layer = new RecordingLayer(&journal, "");
        Get(layer, "doc.txt");
        // A transfer that ends early is reported as failure 7, and the bytes received so far stay
        // in the .bak file, here "first ".
        ASSERT_TRUE(PumpUntilLine("3 doc.txt 7"));
        EXPECT_EQ(Read(dest + "doc.txt.bak"), v1.substr(0, 6));
        std::string request;
        NextRequestLine(&request);
        EXPECT_EQ(request.find("Range:"), std::string::npos);

        // The restart cases push two answers, one for the resumed request and one for the request
        // that follows it. The others push one, because a 200 answer to a conditional request
        // already carries the whole file.
        for (const Answer& answer : c.answers) server.Push(answer);
        Get(layer, "doc.txt");
        ASSERT_TRUE(PumpUntilLine("2 doc.txt 1 1"));
        EXPECT_EQ(Read(dest + "doc.txt"), c.file);
        NextRequestLine(&request);
        // Takes the header's value by skipping the first colon and the space after it: ETag: "a"
        // gives "a" with its quotes. The colons inside a date's time come later and are left
        // alone.
        const std::string value = c.firstValidator.substr(c.firstValidator.find(':') + 2);
        EXPECT_NE(request.find("Range: bytes=6-\r\nIf-Range: " + value + "\r\n"), std::string::npos) << request;
        if (c.restarted) {
            NextRequestLine(&request);
            EXPECT_EQ(request.find("Range:"), std::string::npos) << request;
        }
        // Both must be gone after a success. The next round also relies on it, since its first
        // request is expected to have no range.
        EXPECT_FALSE(Exists(dest + "doc.txt.bak"));
        EXPECT_FALSE(Exists(ZorvFileDowndloader::ValidatorPath(dest + "doc.txt.bak")));
        layer->release();
    }
}

TEST_F(SingleFile, RedirectIsFollowedOnceOnlyWhenAsked) {
    struct Case {
        bool follow;
        Lines expected;
    } cases[] = {
        {true, {"2 app.apk 1 1"}},
        {false, {"3 app.apk 9"}},
    };
    for (const Case& c : cases) {
        journal.lines.clear();
        // Without this the file saved by the following round would still be there and fail the
        // check that an unfollowed redirect saves nothing.
        fu->removeFile(dest + "app.apk");
        // The target ends in v2.apk, yet the file is saved and reported as app.apk: the name comes
        // from the address first asked for.
        server.Push(Answer().Send(ScriptedWebServer::Head("302 Found", {"Location: " + server.Url("mirror/v2.apk")})));
        if (c.follow) server.Push(ScriptedWebServer::Ok("APK"));
        RecordingLayer* layer = new RecordingLayer(&journal, "");
        Get(layer, "get/app.apk", c.follow);
        ASSERT_TRUE(PumpUntilLine(c.expected.back()));
        // The exact list shows that a followed redirect is invisible to the layer, while one that
        // is not followed arrives as the single failure 9.
        EXPECT_EQ(journal.WithoutProgress(), c.expected);
        EXPECT_EQ(NextRequestLine(), "GET /get/app.apk HTTP/1.0");
        if (c.follow) {
            EXPECT_EQ(NextRequestLine(), "GET /mirror/v2.apk HTTP/1.0");
            EXPECT_EQ(Read(dest + "app.apk"), "APK");
        } else {
            EXPECT_FALSE(Exists(dest + "app.apk"));
        }
        layer->release();
    }
    // A second redirect is not followed.
    journal.lines.clear();
    // The request for a is sent on to b, and b answers with another redirect. The second one ends
    // the download with the same failure 9 as a redirect that may not be followed, still under the
    // name a.
    server.Push(Answer().Send(ScriptedWebServer::Head("302 Found", {"Location: " + server.Url("b")})));
    server.Push(Answer().Send(ScriptedWebServer::Head("301 Moved", {"Location: " + server.Url("c")})));
    RecordingLayer* layer = new RecordingLayer(&journal, "");
    Get(layer, "a", true);
    ASSERT_TRUE(PumpUntilLine("3 a 9"));
    layer->release();
}

// A name is taken from the path unless localName replaces it, and both ways are checked. "dir/"
// yields an empty name, which is why its expected line has two spaces. Each of these names fails
// with 100.
TEST_F(SingleFile, FileNameFromOutsideNeverLeavesTheFolder) {
    struct Case {
        std::string path;
        const char* localName;
        const char* expected;
    } cases[] = {
        {"dir/", nullptr, "3  100"},
        {"dir/..", nullptr, "3 .. 100"},
        {"ok.txt", "../escape.txt", "3 ../escape.txt 100"},
        {"ok.txt", "/tmp/escape.txt", "3 /tmp/escape.txt 100"},
    };
    for (const Case& c : cases) {
        journal.lines.clear();
        RecordingLayer* layer = new RecordingLayer(&journal, "");
        Get(layer, c.path, false, false, "", c.localName);
        ASSERT_TRUE(PumpUntilLine(c.expected)) << c.path;
        layer->release();
    }
    // The names are refused before any connection is made, which is also why no answers are
    // pushed.
    EXPECT_EQ(server.Requests(), 0);
    EXPECT_FALSE(Exists(writable() + "escape.txt"));
}

TEST_F(SingleFile, DownloadedArchiveIsUnpackedWithItsFolders) {
    const std::string zip = zipmaker::ZipBytes({{"pack/", ""},
                                                {"pack/a.txt", "alpha"},
                                                {"pack/sub/", ""},
                                                {"pack/sub/b.txt", std::string(5000, 'b')},
                                                {"top.txt", "top"}});
    ASSERT_FALSE(zip.empty());
    server.Push(ScriptedWebServer::Ok(zip));
    RecordingLayer* layer = new RecordingLayer(&journal, "");
    // The target folder is passed without a trailing slash and does not have to end in one: the
    // entries still land below out/.
    Get(layer, "res.zip", false, true, writable() + "out");
    ASSERT_TRUE(PumpUntilLine("6 res.zip"));
    // The download's success is reported first, then 5 and 6 for the unpacking. A layer that needs
    // the unpacked files has to wait for 6, not for 2.
    EXPECT_EQ(journal.WithoutProgress(), (Lines{"2 res.zip 1 1", "5 res.zip", "6 res.zip"}));
    EXPECT_EQ(Read(writable() + "out/pack/a.txt"), "alpha");
    EXPECT_EQ(Read(writable() + "out/pack/sub/b.txt"), std::string(5000, 'b'));
    EXPECT_EQ(Read(writable() + "out/top.txt"), "top");
    // The archive stays after a successful unpacking; the test below shows it deleted after a
    // refused one.
    EXPECT_TRUE(Exists(dest + "res.zip"));
    layer->release();
}

TEST_F(SingleFile, HostileArchiveIsRefusedAndDeleted) {
    // The harmless entry comes first on purpose. If names were checked one at a time while
    // unpacking, fine.txt would already be on disk when the second entry is refused.
    server.Push(ScriptedWebServer::Ok(zipmaker::ZipBytes({{"fine.txt", "fine"}, {"../../evil.txt", "evil"}})));
    RecordingLayer* layer = new RecordingLayer(&journal, "");
    Get(layer, "bad.zip", false, true);
    ASSERT_TRUE(PumpUntilLine("3 bad.zip 105"));
    // The layer first hears that the download succeeded and only then gets failure 105 for the
    // same file, so a 2 is not the last word when unzip was asked for.
    EXPECT_EQ(journal.WithoutProgress(), (Lines{"2 bad.zip 1 1", "5 bad.zip", "3 bad.zip 105"}));
    EXPECT_FALSE(Exists(dest + "bad.zip"));
    EXPECT_FALSE(Exists(dest + "fine.txt")) << "nothing is written from a refused archive";
    EXPECT_FALSE(Exists(writable() + "../evil.txt"));
    layer->release();
}

TEST_F(SingleFile, ProgressReportsOfOneFileAreAtLeast51MsApart) {
    // Larger than the HTTP client's small answers, so that only silence can time it out.
    const std::string body(8000, 'p');
    std::vector<size_t> cuts;
    // Cuts at 500, 1500 and so on up to 7500, eight in all.
    for (size_t at = 500; at < body.size(); at += 1000) cuts.push_back(at);
    // The clock stands still while the pieces arrive: one report only.
    server.Push(Answer().SendInPieces(ScriptedWebServer::OkText(body), cuts, 5));
    RecordingLayer* layer = new RecordingLayer(&journal, "");
    Get(layer, "slow.bin");
    // Waiting for the server to finish first means that the whole transfer ran while the clock
    // stood still.
    ASSERT_TRUE(server.WaitClosed(1));
    ASSERT_TRUE(PumpUntilLine("2 slow.bin 1 1"));
    ASSERT_EQ(journal.Progress("slow.bin").size(), 1u);

    // The clock moves about 100 ms between the pieces: reports as the pieces come, in order.
    journal.lines.clear();
    fu->removeFile(dest + "slow.bin");
    // With 25 ms between pieces and waits of 5 ms, the loop below turns about five times per piece
    // and adds 20 ms each time, so roughly 100 ms pass on the test clock, well over the required
    // 51.
    server.Push(Answer().SendInPieces(ScriptedWebServer::OkText(body), cuts, 25));
    Get(layer, "slow.bin");
    while (!server.WaitClosed(2, 5)) time.Clock().advanceMs(20);
    ASSERT_TRUE(PumpUntilLine("2 slow.bin 1 1"));
    Lines progress = journal.Progress("slow.bin");
    // A lower bound, because real thread timing decides how many pieces fall into one report. The
    // loop below checks what holds for any number of them: received grows strictly and the size
    // stays 8000.
    EXPECT_GE(progress.size(), 3u);
    int last = 0;
    for (const std::string& line : progress) {
        int received = 0, size = 0;
        ASSERT_EQ(std::sscanf(line.c_str(), "1 slow.bin %d %d 0 1", &received, &size), 2) << line;
        EXPECT_GT(received, last);
        EXPECT_EQ(size, 8000);
        last = received;
    }
    layer->release();
}

TEST_F(SingleFile, DestroyedLayerLosesOnlyItsOwnDownloads) {
    RecordingLayer* gone = new RecordingLayer(&journal, "gone");
    RecordingLayer* stays = new RecordingLayer(&journal, "stays");
    const std::string body(3000, 'g');
    // The gate holds first.bin after 1000 characters of the answer, so it is under way while
    // second.bin and third.bin wait in the queue.
    server.Push(Answer().Send(ScriptedWebServer::OkText(body).substr(0, 1000)).WaitGate());
    // Meant for third.bin. If second.bin were still requested it would take this answer, and the
    // content check on third.bin would fail too.
    server.Push(ScriptedWebServer::Ok("kept"));
    Get(gone, "first.bin");
    Get(gone, "second.bin");
    Get(stays, "third.bin");
    // Makes sure first.bin has really been requested; otherwise the layer might be destroyed while
    // all its downloads are still queued.
    ASSERT_TRUE(server.WaitRequest(nullptr));
    gone->release();
    server.OpenGate();
    ASSERT_TRUE(PumpUntilLine("stays:2 third.bin 1 1"));
    for (const std::string& line : journal.lines) EXPECT_NE(line.compare(0, 5, "gone:"), 0) << line;
    EXPECT_EQ(Read(dest + "third.bin"), "kept");
    EXPECT_FALSE(Exists(dest + "first.bin"));
    EXPECT_TRUE(Exists(dest + "first.bin.bak")) << "kept for a later resume";
    EXPECT_EQ(server.Requests(), 2) << "second.bin of the destroyed layer is never asked for";
    stays->release();
}

TEST_F(SingleFile, LayersDestroyedWhileTheWorkerQueuesTheirCallbacksNeverGetThem) {
    // Each round destroys a layer a varying moment after the server got its request, while the
    // worker writes the file and queues its callbacks (the sanitizer build watches both
    // threads). A callback queued for a destroyed layer would reach freed memory when the
    // frames run.
    std::mt19937 random(11);
    const int kRounds = 60;
    for (int i = 0; i < kRounds; ++i) {
        RecordingLayer* layer = new RecordingLayer(&journal, "gone");
        server.Push(ScriptedWebServer::Ok("round " + std::to_string(i)));
        Get(layer, "race.bin");
        ASSERT_TRUE(server.WaitRequest(nullptr));
        // Delays of 0 to 299 microseconds, spent spinning because a sleep is too coarse to hit
        // moments this short.
        auto until = std::chrono::steady_clock::now() + std::chrono::microseconds(random() % 300);
        while (std::chrono::steady_clock::now() < until) {
        }
        layer->release();
    }
    // The rounds never pump, so callbacks they left behind would run during the pump for this
    // layer. Its own success line shows that the queue got that far.
    RecordingLayer* last = new RecordingLayer(&journal, "last");
    server.Push(ScriptedWebServer::Ok("last"));
    Get(last, "race.bin");
    ASSERT_TRUE(PumpUntilLine("last:2 race.bin 1 1"));
    for (const std::string& line : journal.lines) EXPECT_EQ(line.compare(0, 5, "last:"), 0) << line;
    last->release();
}

// Stopping covers both the transfer under way and the one still queued. Neither reports anything
// to the layer, not even a failure, and second.bin never reaches the server.
TEST_F(SingleFile, StopClearsTheWholeQueueAndLaterRequestsRun) {
    RecordingLayer* layer = new RecordingLayer(&journal, "");
    server.Push(Answer().Send(ScriptedWebServer::OkText(std::string(3000, 's')).substr(0, 500)).WaitGate());
    Get(layer, "first.bin");
    Get(layer, "second.bin");
    ASSERT_TRUE(server.WaitRequest(nullptr));
    downloader->StopFileDownload();
    server.OpenGate();
    ASSERT_TRUE(PumpUntilIdle([]() { return true; }));
    EXPECT_EQ(journal.WithoutProgress(), Lines{});
    EXPECT_EQ(server.Requests(), 1);

    // Pushed only after the downloader is idle, so no remainder of the stopped downloads can take
    // this answer.
    server.Push(ScriptedWebServer::Ok("after"));
    Get(layer, "third.bin");
    ASSERT_TRUE(PumpUntilLine("2 third.bin 1 1"));
    EXPECT_EQ(Read(dest + "third.bin"), "after");
    layer->release();
}

}  // namespace
