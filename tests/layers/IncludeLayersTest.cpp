// The layers of the project as facts of the build: every #include of the library's folders,
// and every module the build files let a module link, must follow the table below (the
// layers of DESIGN.md section 1). A lower module never names an upper one, a game never names
// another game or lobby_social, and rules code and message codecs name nothing but
// themselves and the standard library.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

// Folder -> module (the longest matching folder wins).
const std::map<std::string, std::string> kFolders = {
    {"engine/", "engine"},
    {"platform/", "platform"},
    {"framework/", "framework"},
    {"widgets/", "widgets"},
    {"services/", "services"},
    {"lobby/", "lobby"},
    {"lobby_social/", "lobby_social"},
    {"ddz/", "ddz"},
    {"ddz/rules/", "ddz_rules"},
    {"ddz/msg/", "ddz_msg"},
    {"mahjong/", "mahjong"},
    {"mahjong/tiles/", "mahjong_tiles"},
    {"mahjong/msg/", "mahjong_msg"},
    {"partner/", "partner"},
    {"partner/rules/", "partner_rules"},
    {"partner/msg/", "partner_msg"},
    {"app/", "app"},
    {"host/", "host"},
};

std::set<std::string> Join(std::set<std::string> a, const std::set<std::string>& b) {
    a.insert(b.begin(), b.end());
    return a;
}

// Module -> the other modules it may include and link. A module missing here (rules, codecs)
// may name nothing but itself.
const std::map<std::string, std::set<std::string>>& MayUse() {
    static const std::map<std::string, std::set<std::string>> table = [] {
        const std::set<std::string> framework = {"engine", "platform"};
        const std::set<std::string> widgets = Join(framework, {"framework"});
        const std::set<std::string> services = Join(widgets, {"widgets"});
        const std::set<std::string> lobby = Join(services, {"services"});
        const std::set<std::string> lobbySocial = Join(lobby, {"lobby"});
        const std::set<std::string> ddz = Join(lobbySocial, {"ddz_rules", "ddz_msg"});
        const std::set<std::string> mahjong = Join(lobbySocial, {"mahjong_tiles", "mahjong_msg"});
        const std::set<std::string> partner = Join(lobbySocial, {"partner_rules", "partner_msg"});
        const std::set<std::string> app = Join(Join(Join(ddz, mahjong), partner),
                                               {"lobby_social", "ddz", "mahjong", "partner"});
        return std::map<std::string, std::set<std::string>>{
            {"engine", {}},
            {"platform", {"engine"}},
            {"framework", framework},
            {"widgets", widgets},
            {"services", services},
            {"lobby", lobby},
            {"lobby_social", lobbySocial},
            {"ddz", ddz},
            {"mahjong", mahjong},
            {"partner", partner},
            {"app", app},
            {"host", Join(app, {"app"})},
        };
    }();
    return table;
}

// The module of a path written from the project root, or "" for none of the library's.
std::string ModuleOf(const std::string& path) {
    std::string found, folder;
    for (const auto& entry : kFolders) {
        if (path.compare(0, entry.first.size(), entry.first) == 0 && entry.first.size() > folder.size()) {
            folder = entry.first;
            found = entry.second;
        }
    }
    return found;
}

bool MayUseModule(const std::string& user, const std::string& used) {
    if (user == used) return true;
    auto allowed = MayUse().find(user);
    return allowed != MayUse().end() && allowed->second.count(used) > 0;
}

// Every include of a source below `root` that runs against the table, as
// "<file>:<line>: includes <header>".
std::vector<std::string> WrongWayIncludes(const fs::path& root) {
    static const std::regex include(R"(^\s*#\s*include\s*["<]([^">]+)[">])");
    static const std::set<std::string> sources = {".h", ".hpp", ".cpp", ".c", ".inc"};
    std::vector<std::string> found;
    for (const auto& folder : kFolders) {
        if (folder.first.find('/') != folder.first.size() - 1) continue;  // top-level folders only
        const fs::path top = root / folder.first;
        if (!fs::is_directory(top)) continue;
        for (const auto& entry : fs::recursive_directory_iterator(top)) {
            if (!entry.is_regular_file() || !sources.count(entry.path().extension().string())) continue;
            const std::string file = fs::relative(entry.path(), root).generic_string();
            const std::string user = ModuleOf(file);
            std::ifstream in(entry.path());
            std::string line;
            for (int number = 1; std::getline(in, line); ++number) {
                std::smatch m;
                if (!std::regex_search(line, m, include)) continue;
                const std::string used = ModuleOf(m[1].str());
                if (used.empty() || MayUseModule(user, used)) continue;
                found.push_back(file + ":" + std::to_string(number) + ": includes " + m[1].str());
            }
        }
    }
    return found;
}

// Every module link the build files declare (gc_module(<name> DIR <folder> ... DEPS ...))
// that runs against the table, as "<module> links <module>".
std::vector<std::string> WrongWayLinks(const std::string& cmakeText) {
    std::vector<std::string> found;
    static const std::regex call(R"(gc_module\(([^)]*)\))");
    static const std::set<std::string> keywords = {"DIR", "EXCLUDE", "DEPS", "LIBS"};
    for (std::sregex_iterator it(cmakeText.begin(), cmakeText.end(), call), end; it != end; ++it) {
        std::istringstream words((*it)[1].str());
        std::string word, key, folder;
        std::vector<std::string> deps;
        words >> word;  // the target name
        while (words >> word) {
            if (keywords.count(word)) {
                key = word;
            } else if (key == "DIR") {
                folder = word;
            } else if (key == "DEPS") {
                deps.push_back(word);
            }
        }
        const std::string user = ModuleOf(folder + "/");
        for (const std::string& dep : deps) {
            if (!MayUseModule(user, dep)) found.push_back(user + " links " + dep);
        }
    }
    return found;
}

std::string ReadAll(const fs::path& path) {
    std::ifstream in(path);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

std::string Lines(const std::vector<std::string>& lines) {
    std::string text;
    for (const std::string& line : lines) text += line + "\n";
    return text;
}

TEST(LayerTable, NoModuleIncludesAModuleAboveItOrBeside) {
    const std::vector<std::string> wrong = WrongWayIncludes(GC_SOURCE_DIR);
    EXPECT_TRUE(wrong.empty()) << Lines(wrong);
}

TEST(LayerTable, EveryDeclaredModuleLinkPointsDown) {
    const std::string cmake = ReadAll(fs::path(GC_SOURCE_DIR) / "CMakeLists.txt");
    ASSERT_NE(cmake.find("gc_module(app"), std::string::npos);
    const std::vector<std::string> wrong = WrongWayLinks(cmake);
    EXPECT_TRUE(wrong.empty()) << Lines(wrong);
}

// A scratch tree with one file per case: each wrong-way include is reported, the right-way
// ones are not. The tree is removed afterwards.
TEST(LayerTable, AWrongWayIncludeIsReported) {
    struct Case {
        const char* file;
        const char* include;
        bool wrong;
    };
    const Case cases[] = {
        {"framework/net/Scratch.h", "lobby/logic/QuamLogicLayer.h", true},  // lower names upper
        {"lobby/logic/Scratch.h", "lobby_social/clubs/MJLB_ClubLayer.h", true},
        {"ddz/view/Scratch.cpp", "mahjong/view/DREBMJ_GameView.h", true},   // a game names another
        {"partner/ui/Scratch.cpp", "lobby_social/share/QuamShareLayer.h", true},
        {"ddz/rules/Scratch.h", "engine/Log.h", true},                      // rules name the engine
        {"mahjong/tiles/Scratch.cpp", "mahjong/view/DREBMJ_GameView.h", true},
        {"widgets/Scratch.h", "app/GameScene.h", true},
        {"ddz/cards/Scratch.h", "ddz/rules/CardValue.h", false},
        {"ddz/rules/Scratch2.h", "ddz/rules/CardValue.h", false},
        {"app/Scratch.cpp", "partner/view/SRGameView.h", false},
        {"lobby/logic/Scratch2.h", "services/RollBullLayer.h", false},
        {"host/Scratch.cpp", "app/AppDelegate.h", false},
    };
    const fs::path root = fs::temp_directory_path() / ("gc_layers_" + std::to_string(::getpid()));
    fs::remove_all(root);
    std::set<std::string> expected;
    for (const Case& c : cases) {
        fs::create_directories((root / c.file).parent_path());
        std::ofstream(root / c.file) << "#pragma once\n\n#include <vector>\n#include \"" << c.include << "\"\n";
        if (c.wrong) expected.insert(std::string(c.file) + ":4: includes " + c.include);
    }
    const std::vector<std::string> found = WrongWayIncludes(root);
    fs::remove_all(root);
    EXPECT_EQ(std::set<std::string>(found.begin(), found.end()), expected) << Lines(found);
    EXPECT_EQ(found.size(), expected.size());
}

TEST(LayerTable, AWrongWayModuleLinkIsReported) {
    const std::string cmake =
        "gc_module(framework DIR framework DEPS engine platform LIBS x)\n"
        "gc_module(widgets   DIR widgets   DEPS framework lobby)\n"
        "gc_module(ddz_rules DIR ddz/rules DEPS engine)\n"
        "gc_module(ddz       DIR ddz EXCLUDE ddz/rules DEPS lobby ddz_rules mahjong)\n"
        "gc_module(app       DIR app       DEPS lobby_social ddz mahjong partner)\n";
    const std::vector<std::string> wrong = WrongWayLinks(cmake);
    EXPECT_EQ(wrong, (std::vector<std::string>{"widgets links lobby", "ddz_rules links engine", "ddz links mahjong"}));
}

}  // namespace
