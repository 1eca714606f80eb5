// Resource updates against the scripted web server: which files are fetched, the order of the
// callbacks, the digest rule before a file is renamed into place, and invalid version files.
#include "DownloadTestEnv.h"
#include "framework/store/ZorvFileTools.h"

#include <gtest/gtest.h>

namespace {

using downloadtest::DownloadTest;
using downloadtest::Md5;
using downloadtest::NotFound;
using downloadtest::RecordingLayer;
using Lines = std::vector<std::string>;

std::string Upper(std::string text) {
    for (char& c : text)
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    return text;
}

class ResourceUpdate : public DownloadTest {
protected:
    void Start(RecordingLayer* layer) {
        ASSERT_EQ(downloader->ResourceUpdate(server.Url("update/files.dat").c_str(), dest.c_str(), layer, false, nullptr),
                  1);
    }
};

TEST_F(ResourceUpdate, FetchesOnlyNewAndChangedFilesAndReportsInOrder) {
    Put(dest + "same.txt", "unchanged");
    Put(dest + "changed.txt", "old text");
    const std::string version = "same.txt " + Upper(Md5("unchanged")) + "\r\n\r\nchanged.txt " + Md5("new text") +
                                "\nimg/new.png " + Md5("PNGDATA") + "\n";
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
    EXPECT_EQ(journal.Progress("changed.txt").back(), "1 changed.txt 8 8 0 2");
    EXPECT_EQ(journal.Progress("img/new.png").back(), "1 img/new.png 7 7 1 2");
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
    EXPECT_FALSE(Exists(dest + "changed.txt.bak"));
    EXPECT_TRUE(layer->m_bUseDownloader);
    layer->release();
}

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
        EXPECT_EQ(server.Requests(), 3 * static_cast<int>(&c - cases + 1)) << "c.txt is never asked for";
        fu->removeFile(dest + "b.txt.bak");
        layer->release();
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
        EXPECT_EQ(entries.size(), c.entries) << c.text;
    }
}

TEST_F(ResourceUpdate, TraversingVersionFileWritesNothingOutsideTheFolder) {
    server.Push(ScriptedWebServer::Ok("../outside.txt " + Md5("evil") + "\n"));
    server.Push(ScriptedWebServer::Ok("evil"));
    RecordingLayer* layer = new RecordingLayer(&journal, "");
    Start(layer);
    ASSERT_TRUE(PumpUntilLine("3 files.dat 104"));
    EXPECT_EQ(server.Requests(), 1);
    EXPECT_FALSE(Exists(writable() + "outside.txt"));
    layer->release();
}

}  // namespace
