/*
 * Exercises file lookup, reading, atomic writing, directory handling and the sweep of stale
 * temporary files against real files in a scratch folder. Each test gets a new FileUtils instance
 * whose resource root is the assets folder inside that scratch folder, so relative names resolve
 * there while absolute ones reach the rest of it. The later tests cover named pipes, which could
 * block a reader, and lookups from worker threads while the search paths change.
 */
#include "engine/FileUtils.h"

#include "MediaTestSupport.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <memory>
#include <thread>

namespace {

using engine::FileUtils;
using mediatest::ReturnsWithoutBlocking;
using mediatest::ScratchDir;
using mediatest::writeFile;

// TearDown runs before the members are destroyed, and the destructor of dir asks for the FileUtils
// instance again to delete the folder. The pointer fu is therefore valid only between SetUp and
// TearDown, and a test must not destroy the instance while it still uses fu.
class FileUtilsTest : public ::testing::Test {
protected:
    void SetUp() override {
        FileUtils::destroyInstance();
        fu = FileUtils::getInstance();
        fu->setResourceRoot(dir.path() + "assets");
    }
    void TearDown() override { FileUtils::destroyInstance(); }
    std::string root() const { return dir.path() + "assets"; }

    ScratchDir dir;
    FileUtils* fu = nullptr;
};

TEST_F(FileUtilsTest, SearchPathsAreTriedInTheirExactOrder) {
    writeFile(root() + "/x.txt", "root");
    writeFile(root() + "/a/x.txt", "a");
    writeFile(root() + "/b/x.txt", "b");
    writeFile(root() + "/b/only_b.txt", "b");
    writeFile(dir / "abs/x.txt", "abs");

    struct Case {
        std::vector<std::string> paths;
        std::string name;
        std::string expected;
    };
    const Case cases[] = {
        {{"a", "b", "./"}, "x.txt", root() + "/a/x.txt"},
        {{"b", "a", "./"}, "x.txt", root() + "/b/x.txt"},
        {{"./", "a", "b"}, "x.txt", root() + "/x.txt"},
        {{"a", "./"}, "only_b.txt", "only_b.txt"},  // no match: the name as given
        {{"a", "b"}, "only_b.txt", root() + "/b/only_b.txt"},
        {{dir / "abs", "a"}, "x.txt", dir / "abs/x.txt"},  // absolute search path as it stands
        {{"a/", "b"}, "x.txt", root() + "/a/x.txt"},         // trailing slash
        {{}, "x.txt", root() + "/x.txt"},                    // no search paths: the root
        {{"a"}, dir / "abs/x.txt", dir / "abs/x.txt"},       // absolute name passes through
        {{"a"}, dir / "abs/missing.txt", dir / "abs/missing.txt"},
    };
    // setSearchPaths replaces the whole list, so no case inherits paths from the one before it.
    for (const Case& c : cases) {
        fu->setSearchPaths(c.paths);
        EXPECT_EQ(fu->fullPathForFilename(c.name), c.expected) << c.name << " over " << c.paths.size() << " paths";
    }

    // addSearchPath appends, so the new path has the lowest priority; only_b.txt is found through
    // it because folder a has no such file.
    fu->setSearchPaths({"a"});
    fu->addSearchPath("b");
    EXPECT_EQ(fu->getSearchPaths(), (std::vector<std::string>{"a", "b"}));
    EXPECT_TRUE(fu->isFileExist("only_b.txt"));
    EXPECT_FALSE(fu->isFileExist("nothing.txt"));
    EXPECT_FALSE(fu->isFileExist("a"));  // a directory is not a file
}

TEST_F(FileUtilsTest, WholeFileReadKeepsBinaryBytesAndTellsEmptyFromMissing) {
    // The length is given explicitly because the data contains NUL bytes; without it the string
    // would end after the fourth byte.
    const std::string bytes("\x89PNG\0\r\n\x1a\0\xff", 10);
    writeFile(root() + "/bin.dat", bytes);
    writeFile(root() + "/empty.dat", "");

    // The starting value 99 matches no expected size, so a call that leaves size alone is noticed.
    unsigned long size = 99;
    std::unique_ptr<unsigned char[]> data(fu->getFileData("bin.dat", &size));
    ASSERT_NE(data, nullptr);
    EXPECT_EQ(std::string(reinterpret_cast<char*>(data.get()), size), bytes);

    // An empty file gives a non-null buffer with size 0, while a missing file gives null with size
    // 0. Callers must test the pointer, not the size, to tell them apart.
    std::unique_ptr<unsigned char[]> empty(fu->getFileData("empty.dat", &size));
    EXPECT_NE(empty, nullptr);
    EXPECT_EQ(size, 0u);

    size = 99;
    EXPECT_EQ(fu->getFileData("missing.dat", &size), nullptr);
    EXPECT_EQ(size, 0u);

    std::string text = "untouched";
    EXPECT_FALSE(fu->getContents("missing.dat", &text));
    // A failed getContents leaves the output string as it was, so a caller may preset a default.
    EXPECT_EQ(text, "untouched");
    EXPECT_EQ(fu->getStringFromFile("bin.dat"), bytes);
}

TEST_F(FileUtilsTest, WritablePathEndsInSlashAndIsCreated) {
    // The missing slash is added and the nested folders are made; the second path already ends in
    // a slash and does not get another.
    fu->setWritablePath(dir / "w/deep/er");
    EXPECT_EQ(fu->getWritablePath(), dir / "w/deep/er/");
    EXPECT_TRUE(fu->isDirectoryExist(dir / "w/deep/er"));
    fu->setWritablePath(dir / "w2/");
    EXPECT_EQ(fu->getWritablePath(), dir / "w2/");
    EXPECT_TRUE(fu->isPopupNotify());
    fu->setPopupNotify(false);
    EXPECT_FALSE(fu->isPopupNotify());
}

TEST_F(FileUtilsTest, DirectoryTreeIsCreatedListedAndRemovedWhole) {
    ASSERT_TRUE(fu->createDirectory(dir / "t/a/b"));
    writeFile(dir / "t/a/b/f1", "1");
    writeFile(dir / "t/a/f2", "22");
    // The listing has bare names, holds folders as well as files, and does not descend: f1 inside
    // b is not shown.
    EXPECT_EQ(fu->listDirectory(dir / "t/a"), (std::vector<std::string>{"b", "f2"}));
    EXPECT_EQ(fu->getFileSize(dir / "t/a/f2"), 2);
    // A missing file reports -1, which keeps it distinct from an empty file of size 0.
    EXPECT_EQ(fu->getFileSize(dir / "t/a/none"), -1);
    EXPECT_TRUE(fu->renameFile(dir / "t/a/f2", dir / "t/f3"));
    EXPECT_TRUE(fu->removeFile(dir / "t/f3"));
    EXPECT_FALSE(fu->removeFile(dir / "t/f3"));
    EXPECT_TRUE(fu->removeDirectory(dir / "t"));
    EXPECT_FALSE(fu->isDirectoryExist(dir / "t"));
}

TEST_F(FileUtilsTest, AtomicWriteReplacesTheWholeFileAndLeavesNoTemporary) {
    const std::string target = dir / "store/data.conf";
    ASSERT_TRUE(fu->createDirectory(dir / "store"));
    // The old contents are longer on purpose: a write over them without truncation would leave
    // their tail behind the new three bytes.
    writeFile(target, "old contents that are longer than the new ones");
    ASSERT_TRUE(FileUtils::writeFileAtomically(target, std::string("new")));
    EXPECT_EQ(mediatest::readFile(target), "new");
    // An exact listing of the folder also catches a temporary file left beside the target.
    EXPECT_EQ(fu->listDirectory(dir / "store"), (std::vector<std::string>{"data.conf"}));

    mediatest::LogCapture logs;
    // The writer does not create missing parent folders; it fails and logs its own name.
    EXPECT_FALSE(FileUtils::writeFileAtomically(dir / "no/such/folder/f", std::string("x")));
    EXPECT_TRUE(logs.contains("writeFileAtomically"));
}

// Sets a file's change time `seconds` into the past (a file left by an earlier run).
void MakeOld(const std::string& path, int seconds) {
    timespec times[2];
    clock_gettime(CLOCK_REALTIME, &times[0]);
    times[0].tv_sec -= seconds;
    // utimensat takes the access time first and the modification time second; both get the same
    // past moment.
    times[1] = times[0];
    utimensat(AT_FDCWD, path.c_str(), times, AT_SYMLINK_NOFOLLOW);
}

TEST_F(FileUtilsTest, StaleTemporaryFilesOfAnEarlierRunAreSweptWhenTheWritableFolderIsSet) {
    const std::string w = dir / "writable/";
    // A file is swept only when its name ends in .tmp plus six letters or digits and it is old.
    // The entries fail one condition at a time: Now123 is fresh, notes.tmp has no suffix, ab-def
    // contains a dash and abcde has five characters.
    struct Entry {
        std::string path;
        bool old;
        bool swept;
    } entries[] = {
        {w + "setting.conf.tmpAb12Cd", true, true},
        {w + "Replay/5/3/0.dat.tmpZZ9x0q", true, true},
        {w + "Replay/5/3/0.dat", true, false},
        {w + "local_data.conf.tmpNow123", false, false},  // a write of this run
        {w + "notes.tmp", true, false},                   // not a name of the writer's
        {w + "data.tmpab-def", true, false},
        {w + "data.tmpabcde", true, false},
        {dir / "outside/x.conf.tmpAAAAAA", true, false},  // reached only through a link
    };
    for (const Entry& e : entries) {
        writeFile(e.path, "bytes");
        if (e.old) MakeOld(e.path, 3600);
    }
    // The link lies inside the writable folder and leads to an old file with a matching name, so a
    // sweep that followed links would delete outside its own folder.
    ASSERT_EQ(symlink((dir / "outside").c_str(), (w + "link").c_str()), 0);

    mediatest::LogCapture logs;
    // Setting the writable path runs the sweep, so the files and their times must be in place
    // before this call.
    fu->setWritablePath(w);
    // A negative size means the file is gone.
    for (const Entry& e : entries) EXPECT_EQ(fu->getFileSize(e.path) < 0, e.swept) << e.path;
    EXPECT_TRUE(logs.contains("removed 2 stale temporary files"));
    EXPECT_EQ(FileUtils::sweepStaleTemporaryFiles(w), 0);
}

TEST_F(FileUtilsTest, NamedPipeInPlaceOfAFileIsNotOpened) {
    const std::string fifo = dir / "assets/pipe.conf";
    ASSERT_TRUE(fu->createDirectory(dir / "assets"));
    ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
    mediatest::LogCapture logs;
    // Both flags start as true, so the checks below pass only if the reads really ran and reported
    // failure.
    bool readOk = true, contentsOk = true;
    std::FILE* opened = nullptr;
    // Opening a pipe for reading normally waits for a writer, and there is none here. The guard
    // runs the read on another thread and returns false if it stays stuck.
    EXPECT_TRUE(ReturnsWithoutBlocking([&]() {
        std::string out;
        readOk = FileUtils::readFile(fifo, &out);
    }, fifo));
    EXPECT_TRUE(ReturnsWithoutBlocking([&]() {
        std::string out;
        contentsOk = fu->getContents("pipe.conf", &out);
    }, fifo));
    EXPECT_TRUE(ReturnsWithoutBlocking([&]() { opened = FileUtils::openRegularFile(fifo); }, fifo));
    EXPECT_FALSE(readOk);
    EXPECT_FALSE(contentsOk);
    EXPECT_EQ(opened, nullptr);
    if (opened) std::fclose(opened);
    EXPECT_TRUE(logs.contains("is not a regular file"));

    writeFile(dir / "assets/plain.conf", "text");
    opened = FileUtils::openRegularFile(dir / "assets/plain.conf");
    ASSERT_NE(opened, nullptr);
    // The zeroed buffer is larger than the file, so the four bytes read are followed by a NUL and
    // can be compared as a C string.
    char text[8] = {0};
    EXPECT_EQ(std::fread(text, 1, sizeof text, opened), 4u);
    EXPECT_STREQ(text, "text");
    std::fclose(opened);
}

// Three threads read x.txt while the main thread keeps replacing and extending the search paths.
// Each list it sets contains a or b, and both folders hold a one-byte file, so a lookup that fails
// or returns other data means a worker saw a half-changed list.
TEST_F(FileUtilsTest, WorkerLookupsStaySoundWhileSearchPathsChange) {
    writeFile(root() + "/a/x.txt", "a");
    writeFile(root() + "/b/x.txt", "b");
    fu->setSearchPaths({"a"});
    std::atomic<bool> stop{false};
    std::atomic<int> bad{0};
    std::vector<std::thread> workers;
    for (int t = 0; t < 3; ++t) {
        workers.emplace_back([&] {
            while (!stop) {
                unsigned long size = 0;
                std::unique_ptr<unsigned char[]> data(FileUtils::getInstance()->getFileData("x.txt", &size));
                // Workers count failures in an atomic, and the main thread checks the total after
                // the join.
                if (!data || size != 1 || (data[0] != 'a' && data[0] != 'b')) ++bad;
            }
        });
    }
    for (int i = 0; i < 2000; ++i) {
        // Even rounds set four paths and odd rounds one, so the list keeps changing length as well
        // as content.
        fu->setSearchPaths(i % 2 ? std::vector<std::string>{"b"} : std::vector<std::string>{"a", "b", "c", "d"});
        fu->addSearchPath("e");
    }
    // The workers hold references to local variables, so they must be stopped and joined before
    // the test returns.
    stop = true;
    for (std::thread& w : workers) w.join();
    EXPECT_EQ(bad, 0);
}

}  // namespace
