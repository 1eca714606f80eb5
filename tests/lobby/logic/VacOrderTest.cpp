// The payment server's order answer: the verdict must be a whole number, and empty fields keep
// their places so no text slides into another SDK argument.
#include "lobby/logic/QuamVacOrder.h"

#include <gtest/gtest.h>

#include <string>

namespace {

TEST(VacOrderTest, EmptyFieldsKeepTheirPlacesAndOnlyAWholeZeroIsAnOrder) {
    struct Case {
        const char* name;
        std::string answer;
        bool accepted;
        const char* nonce;
        const char* package;
        const char* timestamp;
        const char* text;  // a refusal's text
    } cases[] = {
        {"eight fields", "0#app#nonce#pkg#partner#prepay#sign#ts#extra", true, "nonce", "pkg", "ts", ""},
        {"an empty nonce stays empty", "0#app##pkg#partner#prepay#sign#ts", true, "", "pkg", "ts", ""},
        {"missing tail fields are empty", "0#app#nonce", true, "nonce", "", "", ""},
        {"blanks around the verdict", " 0 #app#n#p#pa#pr#s#t", true, "n", "p", "t", ""},
        {"refused", "1", false, "", "", "", ""},
        {"refused with a text", "7#sold out", false, "", "", "", "sold out"},
        {"empty answer", "", false, "", "", "", ""},
        {"an error page", "<html>oops</html>#x", false, "", "", "", ""},
        {"a verdict with letters", "0x#app", false, "", "", "", ""},
        {"a verdict beyond an int", "99999999999#app", false, "", "", "", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        VacOrderAnswer order;
        EXPECT_EQ(ReadVacOrderAnswer(c.answer.data(), static_cast<int>(c.answer.size()), &order), c.accepted);
        EXPECT_STREQ(order.szNonceStr, c.nonce);
        EXPECT_STREQ(order.szPackage, c.package);
        EXPECT_STREQ(order.szTimestamp, c.timestamp);
        EXPECT_STREQ(order.szText, c.text);
    }
}

TEST(VacOrderTest, LongFieldsAreCutToTheirSizesAndTerminated) {
    const std::string longText(200, 'x');
    const std::string answer = "0#" + longText + "#" + longText + "#p#pa#" + longText + "#" + longText + "#t";
    VacOrderAnswer order;
    ASSERT_TRUE(ReadVacOrderAnswer(answer.data(), static_cast<int>(answer.size()), &order));
    EXPECT_EQ(std::string(order.szAppID), std::string(31, 'x'));
    EXPECT_EQ(std::string(order.szNonceStr), std::string(39, 'x'));
    EXPECT_EQ(std::string(order.szPrepayID), std::string(59, 'x'));
    EXPECT_EQ(std::string(order.szSign), std::string(59, 'x'));
    EXPECT_STREQ(order.szTimestamp, "t");
}

}  // namespace
