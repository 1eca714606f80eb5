// Resource updates against the scripted web server: which files are fetched, the order of the
// callbacks, the digest rule before a file is renamed into place, and invalid version files.
#include "DownloadTestEnv.h"
#include "framework/store/ZorvFileTools.h"
#include "support/ZipMaker.h"

#include <gtest/gtest.h>

#include <atomic>

namespace {

using downloadtest::DownloadTest;
using downloadtest::Md5;
using downloadtest::NotFound;
using downloadtest::RecordingLayer;
using Lines = std::vector<std::string>;

// Changes ASCII letters only. Version files below carry digests both in this form and as MakeMD5
// writes them, and both must be accepted.
std::string Upper(std::string text) {
    for (char& c : text)
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    return text;
}

class ResourceUpdate : public DownloadTest {
protected:
    // A result of 1 means only that the update was started; its outcome arrives through the
    // layer's callbacks while frames are pumped. The last two arguments ask for no unpacking. A
    // failed ASSERT here leaves this helper but not the calling test.
    void Start(RecordingLayer* layer) {
        ASSERT_EQ(downloader->ResourceUpdate(server.Url("update/files.dat").c_str(), dest.c_str(), layer, false, nullptr),
                  1);
    }
};

// One listed file already matches its digest, one has other text and one is missing. Two are
// therefore fetched, and the totals in the callbacks are 2, not 3.
TEST_F(ResourceUpdate, FetchesOnlyNewAndChangedFilesAndReportsInOrder) {
    Put(dest + "same.txt", "unchanged");
    Put(dest + "changed.txt", "old text");
    // Mixes an upper-case digest, both kinds of line end and an empty line, which the parser must
    // all take.
    const std::string version = "same.txt " + Upper(Md5("unchanged")) + "\r\n\r\nchanged.txt " + Md5("new text") +
                                "\nimg/new.png " + Md5("PNGDATA") + "\n";
    // Answers go out in the order they are pushed, so they must follow the order of requests: the
    // version file, then the files as listed.
    server.Push(ScriptedWebServer::Ok(version));
    server.Push(ScriptedWebServer::Ok("new text"));
    server.Push(ScriptedWebServer::Ok("PNGDATA"));
    RecordingLayer* layer = new RecordingLayer(&journal, "");
    Start(layer);
    const std::string done = "7 " + server.Url("update/files.dat");
    ASSERT_TRUE(PumpUntilLine(done));

    EXPECT_EQ(journal.WithoutProgress(), (Lines{"4", "2 changed.txt 1 2", "2 img/new.png 2 2", done}));
    EXPECT_FALSE(journal.offEngineThread);
    // Each file reported progress before it was done, with its size and the files done so far.
    ASSERT_FALSE(journal.Progress("changed.txt").empty());
    // The values are bytes received, file size, files done and files to fetch: "new text" has 8
    // bytes and no file is finished yet.
    EXPECT_EQ(journal.Progress("changed.txt").back(), "1 changed.txt 8 8 0 2");
    EXPECT_EQ(journal.Progress("img/new.png").back(), "1 img/new.png 7 7 1 2");
    // Index 0 is the version file's line, followed by at least one progress line and the done line
    // of changed.txt, so 3 is the first index img/new.png can have.
    for (std::size_t i = 0; i < journal.lines.size(); ++i) {
        if (journal.lines[i].compare(0, 13, "1 img/new.png") == 0) {
            EXPECT_GT(i, 2u) << "after changed.txt was done";
        }
    }

    EXPECT_EQ(NextRequestLine(), "GET /update/files.dat HTTP/1.0");
    EXPECT_EQ(NextRequestLine(), "GET /update/changed.txt HTTP/1.0");
    EXPECT_EQ(NextRequestLine(), "GET /update/img/new.png HTTP/1.0");
    EXPECT_EQ(Read(dest + "changed.txt"), "new text");
    EXPECT_EQ(Read(dest + "img/new.png"), "PNGDATA");
    EXPECT_EQ(Read(dest + "files.dat"), version);
    // A download is collected under the target's name plus ".bak" and renamed once its digest
    // matches, so nothing may be left under that name.
    EXPECT_FALSE(Exists(dest + "changed.txt.bak"));
    EXPECT_TRUE(layer->m_bUseDownloader);
    layer->release();
}

// The second of three files fails, once by its digest (106) and once by a 404 answer (6). The file
// before it stays done, the old copy of the failing one is untouched, and the update stops there.
TEST_F(ResourceUpdate, FailingFileEndsTheUpdateAndKeepsTheOldCopy) {
    struct Case {
        const char* name;
        std::string answer;     // served for b.txt
        const char* expected;   // its callback
        bool bakDeleted;        // a partial file that failed its digest is not resumed later
    } cases[] = {
        {"digest differs", ScriptedWebServer::OkText("tampered"), "3 b.txt 106", true},
        {"not found", NotFound(), "3 b.txt 6", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        journal.lines.clear();
        // Both rows use the same folder. An a.txt left by the first row would match its digest and
        // not be requested, and the pushed answers would then go to the wrong requests.
        Put(dest + "b.txt", "old b");
        fu->removeFile(dest + "a.txt");
        const std::string version =
            "a.txt " + Md5("fresh a") + "\nb.txt " + Md5("fresh b") + "\nc.txt " + Md5("fresh c") + "\n";
        server.Push(ScriptedWebServer::Ok(version));
        server.Push(ScriptedWebServer::Ok("fresh a"));
        server.Push(ScriptedWebServer::Raw(c.answer));
        RecordingLayer* layer = new RecordingLayer(&journal, "");
        Start(layer);
        ASSERT_TRUE(PumpUntilLine(c.expected));
        EXPECT_EQ(journal.WithoutProgress(), (Lines{"4", "2 a.txt 1 3", c.expected}));
        EXPECT_EQ(Read(dest + "b.txt"), "old b");
        if (c.bakDeleted) {
            EXPECT_FALSE(Exists(dest + "b.txt.bak"));
        }
        EXPECT_EQ(NextRequestLine(), "GET /update/files.dat HTTP/1.0");
        EXPECT_EQ(NextRequestLine(), "GET /update/a.txt HTTP/1.0");
        EXPECT_EQ(NextRequestLine(), "GET /update/b.txt HTTP/1.0");
        // The pointer difference is the row index, and each row makes three requests: 3 in total
        // after the first row, 6 after the second.
        EXPECT_EQ(server.Requests(), 3 * static_cast<int>(&c - cases + 1)) << "c.txt is never asked for";
        fu->removeFile(dest + "b.txt.bak");
        layer->release();
    }
}

// The unzip writer of the next test: writes `g_writesLeft` files, then fails (a full disk).
std::atomic<int> g_writesLeft{0};
// fetch_sub returns the value before the subtraction. Starting from 2, the first two calls see 2
// and 1 and write, the third sees 0 and fails, and later calls see negative numbers and fail too.
bool WriteThenFail(const std::string& path, const void* data, std::size_t size) {
    if (g_writesLeft.fetch_sub(1) <= 0) return false;
    return engine::FileUtils::writeFileAtomically(path, data, size);
}

// An archive of an update that was only partly unpacked (the writer failing after some files,
// or the process killed before the last one) is unpacked again by the next update, without a
// new download; only a completed unzip makes the update a success.
TEST_F(ResourceUpdate, UnzipCutShortIsRedoneOnTheNextRun) {
    const zipmaker::Entries files{{"a.txt", "alpha"}, {"b.txt", "beta"}, {"c/d.txt", "delta"}, {"e.txt", "eps"}};
    const std::string zip = zipmaker::ZipBytes(files);
    ASSERT_FALSE(zip.empty());
    const std::string version = "pack.zip " + Md5(zip) + "\n";
    const std::string out = writable() + "out/";
    const std::string done = "7 " + server.Url("update/files.dat");
    // Runs one update with unpacking and waits for either the success line or an error line, since
    // a run that is cut short ends with the latter. Returns false if neither comes in time. With
    // zipServed false, only the version file has an answer ready.
    auto run = [&](bool zipServed) {
        journal.lines.clear();
        server.Push(ScriptedWebServer::Ok(version));
        if (zipServed) server.Push(ScriptedWebServer::Ok(zip));
        RecordingLayer* layer = new RecordingLayer(&journal, "");
        EXPECT_EQ(downloader->ResourceUpdate(server.Url("update/files.dat").c_str(), dest.c_str(), layer, true,
                                             out.c_str()),
                  1);
        bool finished = PumpUntilIdle([&]() {
            return !journal.lines.empty() &&
                   (journal.lines.back() == done || journal.lines.back().compare(0, 2, "3 ") == 0);
        });
        layer->release();
        return finished;
    };
    struct Case {
        const char* name;
        int filesWritten;  // by the writer before it fails; -1: the process was killed instead
    } cases[] = {{"writer fails after two files", 2}, {"killed after one file", -1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each row starts from empty folders, so nothing unpacked by the row before can pass for
        // this row's work.
        fu->removeDirectory(dest);
        fu->removeDirectory(out);
        const int requestsBefore = server.Requests();
        if (c.filesWritten >= 0) {
            g_writesLeft = c.filesWritten;
            ZorvUnZip::SetFileWriter(&WriteThenFail);
            ASSERT_TRUE(run(true));
            // Null brings back the ordinary writer, which the second run needs to unpack
            // everything.
            ZorvUnZip::SetFileWriter(nullptr);
            // The archive itself arrived whole and counts as done; only the unpacking fails, with
            // 105.
            EXPECT_EQ(journal.WithoutProgress(), (Lines{"4", "2 pack.zip 1 1", "5 pack.zip", "3 pack.zip 105"}));
            EXPECT_EQ(server.Requests(), requestsBefore + 2);
        } else {
            // What a kill part-way leaves: the archive in place with its digest, one file out.
            Put(dest + "files.dat", version);
            Put(dest + "pack.zip", zip);
            Put(out + "a.txt", "alpha");
        }
        EXPECT_EQ(Read(dest + "pack.zip"), zip);
        // The last entry is missing after either kind of interruption, which shows that the
        // unpacking did not finish.
        EXPECT_FALSE(Exists(out + "e.txt"));
        const int requestsBeforeRedo = server.Requests();

        ASSERT_TRUE(run(false));
        // The archive is reported as done although it was not fetched: it still counts as work, is
        // found complete on disk and goes straight to unpacking.
        EXPECT_EQ(journal.WithoutProgress(), (Lines{"4", "2 pack.zip 1 1", "5 pack.zip", "6 pack.zip", done}));
        EXPECT_EQ(server.Requests(), requestsBeforeRedo + 1) << "only the version file is fetched";
        for (const auto& file : files) EXPECT_EQ(Read(out + file.first), file.second) << file.first;

        // Once unpacked whole, the update has nothing left to do.
        ASSERT_TRUE(run(false));
        // No line for pack.zip this time, so a finished unzip is remembered between runs and the
        // archive is left alone.
        EXPECT_EQ(journal.WithoutProgress(), (Lines{"4", done}));
        // Takes the requests of this row off the server's queue; this test only counts them.
        while (server.WaitRequest(nullptr, 10)) {
        }
    }
}

TEST_F(ResourceUpdate, VersionFileWithoutDigestFailsAfterItArrived) {
    server.Push(ScriptedWebServer::Ok("img/a.png\n"));
    RecordingLayer* layer = new RecordingLayer(&journal, "");
    Start(layer);
    ASSERT_TRUE(PumpUntilLine("3 files.dat 104"));
    EXPECT_EQ(journal.lines, (Lines{"4", "3 files.dat 104"}));
    EXPECT_EQ(server.Requests(), 1);
    layer->release();
}

// A digest needs exactly 32 characters, so 31 and 33 both fail, while an empty text is valid and
// lists nothing. Names that climb out of the folder, start at the root, hold a backslash or a
// drive colon, or are empty are refused.
TEST_F(ResourceUpdate, VersionFileEntriesThatLeaveTheFolderMakeItInvalid) {
    const std::string digest = Md5("x");
    struct Case {
        std::string text;
        bool valid;
        std::size_t entries;
    } cases[] = {
        {"img/a.png " + digest + "\n\n\nb.txt " + Upper(digest) + "\r\n", true, 2},
        {"", true, 0},
        {"img/a.png", false, 0},
        {"img/a.png " + digest.substr(1), false, 0},
        {"img/a.png " + digest + "0", false, 0},
        {"ok.txt " + digest + "\n../evil.txt " + digest, false, 0},
        {"img/../../evil.txt " + digest, false, 0},
        {"/etc/evil " + digest, false, 0},
        {"img\\evil.txt " + digest, false, 0},
        {"C:evil.txt " + digest, false, 0},
        {" " + digest, false, 0},
    };
    for (const auto& c : cases) {
        ZorvFileTools reader = ZorvFileTools::FromMemory(c.text.data(), c.text.size());
        std::vector<VerFileEntry> entries;
        EXPECT_EQ(ZorvFileDowndloader::ParseVersionFile(reader, &entries), c.valid) << c.text;
        // One bad entry voids the whole file: the row starting with ok.txt must give 0 entries,
        // not the one read before the error.
        EXPECT_EQ(entries.size(), c.entries) << c.text;
    }
}

TEST_F(ResourceUpdate, TraversingVersionFileWritesNothingOutsideTheFolder) {
    server.Push(ScriptedWebServer::Ok("../outside.txt " + Md5("evil") + "\n"));
    // This answer is ready so that a downloader which followed the entry would really receive the
    // file; the single request shows that it never asked.
    server.Push(ScriptedWebServer::Ok("evil"));
    RecordingLayer* layer = new RecordingLayer(&journal, "");
    Start(layer);
    ASSERT_TRUE(PumpUntilLine("3 files.dat 104"));
    EXPECT_EQ(server.Requests(), 1);
    EXPECT_FALSE(Exists(writable() + "outside.txt"));
    layer->release();
}

}  // namespace
