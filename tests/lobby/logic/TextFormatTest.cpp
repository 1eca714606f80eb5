// Texts from replaceable files used as formats: only those holding exactly the conversions a
// call passes, in order, are accepted.
#include "lobby/logic/QuamTextFormat.h"

#include <gtest/gtest.h>

namespace {

TEST(TextFormat, ATextIsAFormatOnlyOfTheConversionsTheCallPasses) {
    struct Case {
        const char* format;
        const char* kinds;
        bool ok;
    };
    const Case cases[] = {
        {"%s shares a replay", "s", true},           // lobby text 107
        {"[%s] replay code: %d", "sd", true},        // lobby text 110
        {"[%s] replay code: %d", "ds", false},       // the order counts
        {"[%s] replay code", "sd", false},           // one missing
        {"%s %s %d", "sd", false},                   // one too many
        {"progress: %d/%d", "dd", true},             // game text 192
        {"%d-%02d-%02d %02d:%02d:%02d", "dddddd", true},  // game text 194
        {"100%% sure %-10.5s", "s", true},
        {"%n", "", false},
        {"%x", "d", false},
        {"%1000d", "d", false},                      // a width beyond three digits
        {"%*d", "d", false},
        {"trailing %", "", false},
        {"plain", "", true},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(IsFormatOf(c.format, c.kinds), c.ok) << c.format << " / " << (c.kinds ? c.kinds : "null");
    }
    EXPECT_FALSE(IsFormatOf(nullptr, "s"));
    EXPECT_TRUE(IsIntFormat("%d of %i", 2));
    EXPECT_FALSE(IsIntFormat("%s", 1));
    EXPECT_FALSE(IsIntFormat("%d", -1));
}

}  // namespace
