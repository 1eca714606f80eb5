/*
 * Exercises a reader and writer of sectioned "key = value" files: lookup, typed conversion,
 * caching, and where files are found and written. A readable file is parsed once into a shared
 * cache that answers later reads. SetConfValue works on the cached parse, FlushConf writes it to
 * disk and ClearConfInfo drops it, so tests that want to see the disk clear the cache first.
 * Lookups return a code beside the value, and the output is filled with the default when no value
 * is found. The last test has a worker thread read while the main thread changes the same cache.
 */
#include "framework/store/ConfFile.h"

#include "framework/store/ZorvFileTools.h"
#include "StoreTestEnv.h"

#include <gtest/gtest.h>

#include <atomic>
#include <cstring>
#include <string>
#include <thread>

namespace {

using namespace storetest;

class ConfFileTest : public StoreTest {
protected:
    // Writes `text` as a file of its own and returns its absolute name.
    std::string file(const std::string& text) {
        // The counter gives each call a new name, so a parse cached for one text cannot answer for
        // another.
        std::string name = dir / ("f" + std::to_string(++count_) + ".conf");
        writeFile(name, text);
        return name;
    }
    int count_ = 0;
};

TEST_F(ConfFileTest, FileFormatRulesGiveTheRightValueAndCode) {
    struct Case {
        const char* text;
        const char* section;  // null: all sections
        const char* key;
        int code;
        const char* value;  // expected output (the default "DEF" when not found)
    };
    // Empty values are treated differently within and across sections. Inside one section the
    // first of two equal keys decides even when empty, so "k=" before "k=second" reads as missing.
    // Across sections of the same name, or with a null section, the search goes on to the next
    // section that has a value. Rows with broken hex end in CONF_BAD_FILE because the raw
    // "HEXMODE|..." line then counts as an entry before the first section.
    const Case cases[] = {
        {"[s]\n  key = a b  \n", "s", "key", CONF_OK, "a b"},
        {"[s]\nkey=\n", "s", "key", CONF_NO_VALUE, "DEF"},                   // empty value reads as missing
        {"[s]\n\tkey = 1\n", "s", "\tkey", CONF_OK, "1"},                    // tabs are not trimmed
        {"[s]\n\tkey = 1\n", "s", "key", CONF_NO_VALUE, "DEF"},
        {"\xEF\xBB\xBF[info]\nk=v\n", "info", "k", CONF_OK, "v"},            // byte-order mark dropped
        {"[a]x\nk=1\n", "a", "k", CONF_OK, "1"},                             // text after "]" ignored
        {"[ab\nk=1\n", "ab", "k", CONF_OK, "1"},                             // no "]": to the line's end
        {"[s]\r\nk=crlf\r\n", "s", "k", CONF_OK, "crlf"},
        {"[s]\rk=cr\r", "s", "k", CONF_OK, "cr"},
        {"# [s]\n[t]\n#k=comment\nk=v\n", "t", "k", CONF_OK, "v"},
        {"[s]\nk=first\nk=second\n", "s", "k", CONF_OK, "first"},            // first of two equal keys
        {"[s]\nk=\nk=second\n", "s", "k", CONF_NO_VALUE, "DEF"},             // the first one decides
        {"[s]\nno equals sign\n", "s", "no equals sign", CONF_OK, "no equals sign"},
        {"[s]\nk = a=b\n", "s", "k", CONF_OK, "a=b"},                        // split at the first "="
        {"[S]\nk=1\n", "s", "k", CONF_NO_VALUE, "DEF"},                      // names are case-sensitive
        {"[s]\nK=1\n", "s", "k", CONF_NO_VALUE, "DEF"},
        {"k=1\n[s]\nk=2\n", "s", "k", CONF_BAD_FILE, "DEF"},                 // entry before the first section
        {"# only a comment\n", nullptr, "k", CONF_NO_VALUE, "DEF"},
        {"[a]\nk=\n[b]\nk=2\n", nullptr, "k", CONF_OK, "2"},                 // first section with a value
        {"[a]\nk=1\n[b]\nk=2\n", "b", "k", CONF_OK, "2"},
        {"[a]\nk=1\n[a]\nk=2\n", "a", "k", CONF_OK, "1"},
        {"[a]\nk=\n[a]\nk=2\n", "a", "k", CONF_OK, "2"},                     // sections of one name in order
        {"HEXMODE|5B615D0A6B3D31", "a", "k", CONF_OK, "1"},                  // "[a]\nk=1" wrapped
        {"HEXMODE|5b615d0a6b3d31", "a", "k", CONF_OK, "1"},
        {"HEXMODE|5B6", "a", "k", CONF_BAD_FILE, "DEF"},                     // odd digits: the raw text
        {"HEXMODE|5B615D0A6B3D3G", "a", "k", CONF_BAD_FILE, "DEF"},          // bad digit: the raw text
    };
    for (const Case& c : cases) {
        ClearConfInfo(nullptr);
        char out[64];
        // The temporary name from file() lives until the end of this statement, so its pointer
        // stays valid throughout the call.
        int code = GetConfValue(out, c.key, file(c.text).c_str(), c.section, "DEF", sizeof out);
        EXPECT_EQ(code, c.code) << c.text;
        // The returned code is also left in a global, which the next lookup overwrites.
        EXPECT_EQ(g_iConfErrorCode.load(), c.code) << c.text;
        EXPECT_STREQ(out, c.value) << c.text;
    }
}

TEST_F(ConfFileTest, MissingFileKeepsTheDefaultWithCodeOne) {
    // The old content shows that the default really replaces it; a null default gives an empty
    // string.
    char out[16] = "garbage";
    EXPECT_EQ(GetConfValue(out, "k", "no_such.conf", "s", "d", sizeof out), CONF_NO_FILE);
    EXPECT_STREQ(out, "d");
    EXPECT_EQ(GetConfValue(out, "k", "no_such.conf", "s", nullptr, sizeof out), CONF_NO_FILE);
    EXPECT_STREQ(out, "");
    // With nothing cached, a file that appears later can still be found by the next lookup.
    EXPECT_EQ(m_vcConfFileInfoDef.size(), 0u);  // a missing file is not cached
}

TEST_F(ConfFileTest, CommittedFileWithBomAndCrLfReads) {
    char out[32];
    EXPECT_EQ(GetConfValue(out, "name", "bom_crlf.conf", "info", "", sizeof out), CONF_OK);
    EXPECT_STREQ(out, "\xe4\xb8\xad\xe6\x96\x87");
    // The key is asked for with its tab, as tabs belong to the name; the carriage return at the
    // line's end must not reach the value.
    EXPECT_EQ(GetConfValue(out, "\tkey", "bom_crlf.conf", "info", "", sizeof out), CONF_OK);
    EXPECT_STREQ(out, "tab");
}

TEST_F(ConfFileTest, ValueLongerThanTheOutputIsCutAndTerminated) {
    std::string name = file("[s]\nk = 0123456789abcdefghij\n");
    // The array has 12 bytes but the calls are told 8, so the last four act as a guard.
    char out[12];
    std::memset(out, '#', sizeof out);
    // A capacity of 8 leaves 7 characters and the terminator. The code is still CONF_OK, so the
    // caller is not told of the cut.
    EXPECT_EQ(GetConfValue(out, "k", name.c_str(), "s", "", 8), CONF_OK);
    EXPECT_STREQ(out, "0123456");
    EXPECT_EQ(std::string(out + 8, 4), "####");  // nothing written past the capacity

    std::memset(out, '#', sizeof out);
    // A default text is cut by the same rule: 7 characters, the last one a blank.
    GetValueStr(out, "missing", name.c_str(), "s", "a long default text", 8);
    EXPECT_STREQ(out, "a long ");
    EXPECT_EQ(std::string(out + 8, 4), "####");
}

TEST_F(ConfFileTest, TypedFormsConvertTheText) {
    std::string name = file("[s]\ni = 42\nneg = -7xyz\nbig = 99999999999\nf = 2.5\nword = abc\nempty =\n");
    struct Case {
        const char* key;
        const char* def;
        int code;
        int i;
        float f;
    };
    // Conversion takes the leading number and drops the rest: "-7xyz" gives -7, and 2.5 read as an
    // int gives 2. The default steps in only when there is no value, so "abc" gives 0 with CONF_OK
    // and not its default 5.
    const Case cases[] = {
        {"i", "0", CONF_OK, 42, 42.0f},
        {"neg", "0", CONF_OK, -7, -7.0f},
        {"big", "0", CONF_OK, 2147483647, 99999999999.0f},  // clamped, never undefined
        {"f", "0", CONF_OK, 2, 2.5f},
        {"word", "5", CONF_OK, 0, 0.0f},
        {"empty", "5", CONF_NO_VALUE, 5, 5.0f},  // the default text is converted
        {"empty", nullptr, CONF_NO_VALUE, 0, 0.0f},
        {"missing", "", CONF_NO_VALUE, 0, 0.0f},
    };
    for (const Case& c : cases) {
        // No row expects -1, so an output the call left unwritten would show.
        int i = -1;
        float f = -1;
        EXPECT_EQ(GetConfValue(&i, c.key, name.c_str(), "s", c.def), c.code) << c.key;
        EXPECT_EQ(GetConfValue(&f, c.key, name.c_str(), "s", c.def), c.code) << c.key;
        EXPECT_EQ(i, c.i) << c.key;
        EXPECT_FLOAT_EQ(f, c.f) << c.key;
    }
}

TEST_F(ConfFileTest, SetThenFlushOfMissingPackageFileWritesIntoTheWritableFolder) {
    // The file exists nowhere yet; setting a value is enough to start a parse for it, which the
    // flush then writes.
    SetConfValue(5, "k", "f.conf", "s");
    ASSERT_TRUE(FlushConf("f.conf"));
    EXPECT_EQ(readFile(writable() + "f.conf"), "[s]\nk = 5\n");
    EXPECT_FALSE(fu->isDirectoryExist("f.conf")) << "nothing next to the working directory";
    EXPECT_EQ(fu->getFileSize("f.conf"), -1) << "nothing next to the working directory";

    // Without this the cached parse would answer and the file just written would not be tested.
    ClearConfInfo("f.conf");
    int value = 0;
    EXPECT_EQ(GetConfValue(&value, "k", "f.conf", "s", "0"), CONF_OK);
    EXPECT_EQ(value, 5);
}

TEST_F(ConfFileTest, FlushedPackageFileShadowsTheShippedCopy) {
    char out[32];
    ASSERT_EQ(GetConfValue(out, "k", "package.conf", "s", "", sizeof out), CONF_OK);
    EXPECT_STREQ(out, "package");
    SetConfValue("changed", "k", "package.conf", "s");
    // A section that does not exist yet is added after the present ones, while the untouched key
    // "other" is written back unchanged.
    SetConfValue("v", "new", "package.conf", "added");
    ASSERT_TRUE(FlushConf("package.conf"));
    EXPECT_EQ(readFile(writable() + "package.conf"), "[s]\nk = changed\nother = kept\n[added]\nnew = v\n");
    // The flush must leave the shipped file as it was; only the writable folder gets the new text.
    EXPECT_EQ(readFile(storetest::fixtureDir() + "/package.conf").find("changed"), std::string::npos);

    // Forces a fresh search by name, which has to find the writable copy before the shipped one.
    ClearConfInfo("package.conf");
    GetConfValue(out, "k", "package.conf", "s", "", sizeof out);
    EXPECT_STREQ(out, "changed");
}

TEST_F(ConfFileTest, FlushOfAFileThatIsNeitherCachedNorReadableWritesNothing) {
    EXPECT_FALSE(FlushConf("missing.conf"));
    EXPECT_EQ(fu->getFileSize(writable() + "missing.conf"), -1);
    // An entry before the first section makes the file invalid. The flush then has no parse to
    // write, and the content on disk must survive.
    std::string bad = file("k=1\n[s]\n");
    EXPECT_FALSE(FlushConf(bad.c_str()));
    EXPECT_EQ(readFile(bad), "k=1\n[s]\n");
}

TEST_F(ConfFileTest, SettingAnInvalidFileStartsItAfresh) {
    std::string bad = file("k=1\n[s]\n");
    // Unlike a flush alone, setting a value on an invalid file starts an empty parse, so the flush
    // replaces the old lines completely.
    SetConfValue("2", "k", bad.c_str(), "s");
    ASSERT_TRUE(FlushConf(bad.c_str()));
    EXPECT_EQ(readFile(bad), "[s]\nk = 2\n");
}

TEST_F(ConfFileTest, CacheIgnoresTheDiskUntilCleared) {
    std::string name = file("[s]\nk=old\n");
    char out[16];
    GetConfValue(out, "k", name.c_str(), "s", "", sizeof out);
    // Changes the file behind the cache's back; the next read must still give the old value.
    writeFile(name, "[s]\nk=new\n");
    GetConfValue(out, "k", name.c_str(), "s", "", sizeof out);
    EXPECT_STREQ(out, "old");
    ClearConfInfo(name.c_str());
    GetConfValue(out, "k", name.c_str(), "s", "", sizeof out);
    EXPECT_STREQ(out, "new");
}

TEST_F(ConfFileTest, ExternalFileIsReadAndWrittenAtTheExternalPath) {
    const std::string ext = dir / "ext/";
    // Setting the path also creates the folder, which the next line relies on before a file is
    // written there.
    SetExternalResourcePath(ext.c_str());
    ASSERT_TRUE(fu->isDirectoryExist(ext));
    writeFile(ext + "package.conf", "[s]\nk = external\n");
    // Must come before the first read, or the name would lead to the package file and its parse
    // would be cached.
    AddExternalConfFile("package.conf");  // shadows the package file of the same name

    char out[32];
    EXPECT_EQ(GetConfValue(out, "k", "package.conf", "s", "", sizeof out), CONF_OK);
    EXPECT_STREQ(out, "external");
    // The cache is keyed by the resolved path, with the newest parse at the back.
    EXPECT_EQ(m_vcConfFileInfoDef.back()->strFileName, ext + "package.conf");

    SetConfValue("set", "k", "package.conf", "s");
    ASSERT_TRUE(FlushConf("package.conf"));
    EXPECT_EQ(readFile(ext + "package.conf"), "[s]\nk = set\n");
    // A size of -1 means no such file: the flush went to the external path only.
    EXPECT_EQ(fu->getFileSize(writable() + "package.conf"), -1);

    writeFile(ext + "package.conf", "[s]\nk = again\n");
    ClearConfInfo("package.conf");  // the external name is resolved before dropping
    GetConfValue(out, "k", "package.conf", "s", "", sizeof out);
    EXPECT_STREQ(out, "again");
}

TEST_F(ConfFileTest, SetReplacesInPlaceAndAppendsAtTheEnds) {
    std::string name = file("# comment\n[a]\nx = 1\ny = 2\n[b]\nz = 3\n");
    // A known key is replaced where it stands, a new key goes to the end of its section, so "w"
    // follows "y", and a new section goes to the end of the file.
    SetConfValue("10", "x", name.c_str(), "a");
    SetConfValue("4", "w", name.c_str(), "a");
    SetConfValue("5", "v", name.c_str(), "c");
    SetConfValue("30", "z", name.c_str(), nullptr);  // null section: where the key is
    ASSERT_TRUE(FlushConf(name.c_str()));
    // The file is rebuilt from the parse, so the comment line is gone and entries take the form
    // "key = value".
    EXPECT_EQ(readFile(name), "[a]\nx = 10\ny = 2\nw = 4\n[b]\nz = 30\n[c]\nv = 5\n");
}

TEST_F(ConfFileTest, LineReaderOptions) {
    const std::string text = "\xEF\xBB\xBF  a  \r\n\r\n b\n";
    struct Case {
        bool cut, trim;
        std::vector<std::string> lines;
    };
    // The byte-order mark and the blank line are dropped under all three settings, even when line
    // ends are kept. Trimming only affects the blanks around the text.
    const Case cases[] = {
        {true, false, {"  a  ", " b"}},
        {true, true, {"a", "b"}},
        {false, false, {"  a  \r\n", " b\n"}},
    };
    for (const Case& c : cases) {
        ZorvFileTools reader = ZorvFileTools::FromMemory(text.data(), text.size());
        reader.SetLineOptions(c.cut, c.trim);
        std::vector<std::string> lines;
        std::string line;
        while (reader.GetLine(line)) lines.push_back(line);
        EXPECT_EQ(lines, c.lines) << c.cut << c.trim;
    }
    EXPECT_FALSE(ZorvFileTools("no_such_file", false).IsFileOpen());
    EXPECT_TRUE(ZorvFileTools("package.conf", false).IsFileOpen());
}

}  // namespace

namespace {

TEST_F(ConfFileTest, WorkerReadsSurviveTheEngineThreadChangingTheCache) {
    std::string agent = file("[agent_info]\ngame_id = 21\n");
    int value = 0;
    // Checked before the thread starts: a failing ASSERT leaves the test at once, and destroying a
    // thread that was not joined would end the program.
    ASSERT_EQ(GetConfValue(&value, "game_id", agent.c_str(), "agent_info", "0"), CONF_OK);
    std::atomic<bool> started{false}, done{false};
    std::atomic<int> wrong{0};
    std::thread worker([&] {
        started = true;
        while (!done) {
            char out[8];
            if (GetConfValue(out, "game_id", agent.c_str(), "agent_info", "", sizeof out) != CONF_OK ||
                std::strcmp(out, "21") != 0)
                ++wrong;
        }
    });
    while (!started) std::this_thread::yield();
    // The outer loop runs while the worker reads. The names repeat after 100, so up to 100 parses
    // pile up before each clear, and 2000 rounds clear the cache 20 times. After a clear the
    // worker's next read has to parse its file again.
    for (int i = 0; i < 2000; ++i) {
        SetConfValue(i, "k", ("other" + std::to_string(i % 100) + ".conf").c_str(), "s");  // grows the cache
        if (i % 100 == 99) ClearConfInfo(nullptr);  // drops every parse, the worker's file too
    }
    done = true;
    // The worker uses locals by reference, so it must end before the count is read and before they
    // go out of scope.
    worker.join();
    EXPECT_EQ(wrong.load(), 0);
}

}  // namespace
