// The configuration the package ships: every key the framework reads is present and non-empty.
#include "framework/store/ConfFile.h"

#include "StoreTestEnv.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using namespace storetest;

// Reads the real assets folder instead of the fixtures, so removing or blanking one of the listed
// keys in a shipped file fails here. A new key that the framework starts to read needs its own row
// in the table.
TEST_F(StoreTest, ShippedConfigurationHoldsEveryKeyTheFrameworkReads) {
    fu->setResourceRoot(std::string(GC_SOURCE_DIR) + "/assets");
    struct Case {
        const char* file;
        const char* section;
        const char* key;
    };
    // A row with a null section looks its key up without naming a section, as agent_id does; the
    // other rows must match their section name exactly, spaces included.
    const Case cases[] = {
        {"agent.txt", "agent_info", "use_section"},
        {"agent.txt", "agent_info", "game_id"},
        {"agent.txt", "agent_info", "extra_game_id"},
        {"agent.txt", "agent_info", "wx_app_id"},
        {"agent.txt", "agent_info", "bugly_id"},
        {"agent.txt", "agent_info", "package_type"},
        {"agent.txt", "agent_info", "tv_game_type"},
        {"agent.txt", "agent_info", "always_full_screen"},
        {"agent.txt", "agent_info", "d_plus_state"},
        {"agent.txt", nullptr, "agent_id"},
        {"server.conf", "release", "http_url"},
        {"server.conf", "release", "res_update_url"},
        {"server.conf", "release", "http_suggest_url"},
        {"server.conf", "release", "suggest_url"},
        {"server.conf", "release", "http_kefu_url"},
        {"server.conf", "release", "http_proxy_url"},
        {"server.conf", "release", "spread_url"},
        {"server.conf", "release", "invite_url"},
        {"server.conf", "release", "ios_infull_url"},
        {"server.conf", "release", "http_vac_url"},
        {"server.conf", "release", "http_agreement"},
        {"server.conf", "release", "wx_invitation_url"},
        {"base_txt.conf", "game authen error", "authen_error_2"},
        {"base_txt.conf", "game authen error", "authen_error_14"},
        {"base_txt.conf", "game authen error", "authen_error_125"},
        {"base_txt.conf", "game authen error", "authen_error_126"},
        {"base_txt.conf", "game authen error", "authen_error_127"},
        {"base_txt.conf", "game authen error", "authen_error_128"},
        {"base_txt.conf", "game coution info", "game_enter_fore_tip"},
        {"base_txt.conf", "game coution info", "http_error_txt"},
        {"base_txt.conf", "game coution info", "http_error_txt_2"},
        {"base_txt.conf", "game coution info", "http_enter_tip"},
    };
    // The default passed is an empty string, so the test relies on the return code rather than on
    // the text. The message names file and key, because one loop covers the whole table.
    for (const Case& c : cases) {
        char out[256];
        EXPECT_EQ(GetConfValue(out, c.key, c.file, c.section, "", sizeof out), CONF_OK) << c.file << " " << c.key;
    }
    // The value of use_section in agent.txt is itself the name of a section in server.conf, so the
    // two reads must run in this order. With "release" the second read takes http_url from the
    // [release] section.
    char section[32];
    GetConfValue(section, "use_section", "agent.txt", "agent_info", "", sizeof section);
    EXPECT_STREQ(section, "release");
    char url[256];
    GetConfValue(url, "http_url", "server.conf", section, "", sizeof url);
    // A find result of 0 means the address starts with this prefix; the port and path after it are
    // left open.
    EXPECT_EQ(std::string(url).find("http://127.0.0.1:"), 0u);
}

}  // namespace
