// The service chooser and the suggestion form by touches: the service page in the device's web
// view (the Android bridge records OpenWebView), the phone box's filter and length rule, and
// the suggestion's plain GET to "suggest_url" with its texts arriving whole.
#include "lobby/BridgeShellEnv.h"

#include "engine/IMEDispatcher.h"
#include "lobby/screens/GameLobbyLayer.h"
#include "lobby/screens/QuamKeFuLayer.h"
#include "lobby/screens/QuamSuggestLayer.h"
#include "lobby/screens/QuamTopBtnLayer.h"
#include "widgets/LobbyTextInput.h"

namespace {

using namespace bridgetest;

// `text` with every %XX turned back into its byte.
std::string PercentDecode(const std::string& text) {
    std::string out;
    for (std::size_t i = 0; i < text.size(); ++i) {
        // The test needs two characters after the sign, so a "%" nearer the end is copied as it
        // stands. In "%20" at i = 0, 0 + 2 < 3 holds and a space comes out; in "%2", 0 + 2 < 2
        // fails. A "+" stays a "+", so a space sent in that form would not compare equal to the
        // typed one.
        if (text[i] == '%' && i + 2 < text.size()) {
            out += static_cast<char>(std::stoi(text.substr(i + 1, 2), nullptr, 16));
            // Steps over both digits, so a decoded "%" is not read again: "%2520" gives the text
            // "%20", not a space.
            i += 2;
        } else {
            out += text[i];
        }
    }
    return out;
}

// The query's parameters in their order, split at "&" and the first "=" (values as sent).
std::vector<std::pair<std::string, std::string>> Params(const std::string& query) {
    std::vector<std::pair<std::string, std::string>> out;
    std::size_t start = 0;
    // The end itself counts as a start, so "a=1&" gives a second, empty pair and an empty query
    // gives one empty pair. A stray "&" therefore changes the number of pairs.
    while (start <= query.size()) {
        std::size_t amp = query.find('&', start);
        const std::string piece = query.substr(start, amp == std::string::npos ? std::string::npos : amp - start);
        const std::size_t eq = piece.find('=');
        // Without "=" the whole piece is the name and the value is empty; later "=" signs stay in
        // the value.
        out.emplace_back(piece.substr(0, eq), eq == std::string::npos ? std::string() : piece.substr(eq + 1));
        if (amp == std::string::npos) break;
        start = amp + 1;
    }
    return out;
}

class ServiceTest : public BridgeShellTest {
protected:
    // Ends on the lobby with no box over it: one that comes up within the half second after the
    // login is confirmed here.
    bool Login() {
        if (!LoginThroughBridge()) return false;
        Step(0.5f);
        if (ShownBox()) ConfirmBox();
        return true;
    }
    // Returns void because the ASSERT macros leave a function without a value. A failed one leaves
    // only this helper, and the calling test goes on.
    void OpenChooser() {
        TapButton(Lobby()->m_pTopBtnLayer.get(), "quam_lob_kefu.png");
        Step(0.3f);
        ASSERT_TRUE(QuamKeFuLayer::IsShown());
    }
    // Starts from the lobby, since the form is reached through the chooser's button.
    void OpenForm() {
        OpenChooser();
        TapButton(QuamKeFuLayer::Existing(), "quam_kf_suggest.png");
        Step(0.3f);
        ASSERT_TRUE(QuamSuggestLayer::IsShown());
        ASSERT_FALSE(QuamKeFuLayer::IsShown()) << "the chooser closes";
    }
    static QuamSuggestLayer* Form() { return QuamSuggestLayer::Existing(); }
    // Taps `input` and types `text` as one piece (an input method's) or, with `keys`, one
    // character at a time (a keyboard's).
    static void Type(LobbyTextInput* input, const std::string& text, bool keys = false) {
        // The tap makes `input` the one that the dispatcher's text goes to. The text is added to
        // what the box already holds; PhoneBoxTakesDigitsOnlyAndElevenOrNone builds its number up
        // that way.
        Tap(input);
        if (keys) {
            // Sends single bytes, so `keys` suits ASCII text only: a Chinese character would
            // arrive in parts.
            for (char c : text) engine::IMEDispatcher::instance().dispatchInsertText(std::string(1, c));
        } else {
            engine::IMEDispatcher::instance().dispatchInsertText(text);
        }
        engine::stepFrames(1);
        // A tap on an empty place of the panel ends the typing (the keyboard goes and with it
        // the buttons' pause).
        engine::tapAtDesignPoint(engine::Vec2(250, 80));
        engine::stepFrames(2);
    }
    static void Clear(LobbyTextInput* input) {
        Tap(input);
        // 250 deletions are more than any text typed in these tests needs; the rest fall on an
        // empty box.
        for (int i = 0; i < 250; ++i) engine::IMEDispatcher::instance().dispatchDeleteBackward();
        engine::stepFrames(1);
        engine::tapAtDesignPoint(engine::Vec2(250, 80));
        engine::stepFrames(2);
    }
};

TEST_F(ServiceTest, ServiceButtonOpensThePageWithTheUsersValuesOrOnlyCloses) {
    ASSERT_TRUE(Login());
    OpenChooser();
    EXPECT_GT(Screenshot("lobby_service"), 10);
    TapButton(QuamKeFuLayer::Existing(), "quam_kf_kf.png");
    Step(0.2f);
    EXPECT_FALSE(QuamKeFuLayer::IsShown());
    const std::string url = web.Url("http_kefu_url") + "?userId=1001&userToken=tok-1001-secret&userType=0&pid=9001";
    // Compares the whole list, so a second call would fail as well as a wrong address, title or
    // last argument.
    EXPECT_EQ(Calls("AndroidApi.OpenWebView"),
              std::vector<std::string>{"AndroidApi.OpenWebView(" + url + "|" + QuamLobbyText::GetText(113) + "|1)"});

    // Ends the stored address at its first byte, which makes it an empty C string. The count below
    // stays at the one call of the first half.
    QuamLogicLayer::m_LobbyInfo.szKefuUrl[0] = 0;
    OpenChooser();
    TapButton(QuamKeFuLayer::Existing(), "quam_kf_kf.png");
    Step(0.2f);
    EXPECT_FALSE(QuamKeFuLayer::IsShown());
    EXPECT_EQ(Calls("AndroidApi.OpenWebView").size(), 1u) << "no address: nothing opens";
}

TEST_F(ServiceTest, PhoneBoxTakesDigitsOnlyAndElevenOrNone) {
    ASSERT_TRUE(Login());
    OpenForm();
    // Six keys of which four are digits: "a" and "b" are dropped one by one and "1380" stays.
    Type(Form()->m_pPhoneInput, "13a8b0", true);
    EXPECT_EQ(Form()->m_pPhoneInput->GetInputString(), "1380") << "letters never reach the phone box";
    // The piece holds a full-width zero and a hyphen beside its two plain zeros. Filtering by
    // character would have left "138000".
    Type(Form()->m_pPhoneInput, "０0-0", false);
    EXPECT_EQ(Form()->m_pPhoneInput->GetInputString(), "1380") << "a piece with any other character is refused whole";
    // Four digits and six more make ten, one short of a full number.
    Type(Form()->m_pPhoneInput, "000000", true);
    ASSERT_EQ(Form()->m_pPhoneInput->GetInputString(), "1380000000");
    // With a suggestion filled in, the length of the number is the only thing left to complain
    // about.
    Type(Form()->m_pSuggestInput, "很好玩");
    EXPECT_GT(Screenshot("lobby_suggest"), 10);
    TapButton(Form(), "quam_kf_commit.png");
    EXPECT_EQ(BoxText(), QuamLobbyText::GetText(23)) << "10 digits";
    ConfirmBox();
    // The "0" makes the eleventh digit and the "5" finds the box full.
    Type(Form()->m_pPhoneInput, "05", true);
    EXPECT_EQ(Form()->m_pPhoneInput->GetInputString(), "13800000000") << "at most 11";
    // The number is complete now, so the box that follows can only be about the missing
    // suggestion.
    Clear(Form()->m_pSuggestInput);
    TapButton(Form(), "quam_kf_commit.png");
    EXPECT_EQ(BoxText(), QuamLobbyText::GetText(50)) << "no suggestion";
    ConfirmBox();
    // Neither of the two refused commits sent a request.
    EXPECT_EQ(web.Count(LOBBY_PLAIN_GET), 0);
}

TEST_F(ServiceTest, SuggestionReachesTheServerWithItsTextsAsOneValueEach) {
    ASSERT_TRUE(Login());
    struct Case {
        const char* name;
        std::string suggestion;
        std::string phone;
    } cases[] = {
        {"signs of a query", "a&b=c?d#e+f %20", "13800000000"},
        {"Chinese and no phone", "建议：增加好友房间！", ""},
    };
    // Both cases run in one session, so the requests add up and each case has to leave the lobby
    // free for the next.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        OpenForm();
        Type(Form()->m_pSuggestInput, c.suggestion);
        if (!c.phone.empty()) Type(Form()->m_pPhoneInput, c.phone, true);
        ASSERT_EQ(Form()->m_pSuggestInput->GetInputString(), c.suggestion);
        ASSERT_EQ(Form()->m_pPhoneInput->GetInputString(), c.phone);
        TapButton(Form(), "quam_kf_commit.png");
        EXPECT_EQ(BoxText(), QuamLobbyText::GetText(5)) << "waiting";
        LobbyWebRequest request;
        // `&c - cases` is the row's index, which needs `c` to be a reference into the array. Row 0
        // waits for more than 0 requests and row 1 for more than 1, so an earlier row's request
        // does not end the wait.
        ASSERT_TRUE(StepUntil([&] { return web.Count(LOBBY_PLAIN_GET) > static_cast<int>(&c - cases); }, 2.0f));
        ASSERT_TRUE(web.WaitRequest(LOBBY_PLAIN_GET, &request));
        EXPECT_EQ(request.strPath, "/suggest");
        const auto params = Params(request.strQuery);
        // The count shows whether the signs were encoded: a bare "&" in "a&b=c" would make a
        // fourth parameter. "phoneNum" is sent without a number too, with an empty value.
        ASSERT_EQ(params.size(), 3u) << request.strQuery;
        EXPECT_EQ(params[0], std::make_pair(std::string("userId"), std::string("1001")));
        EXPECT_EQ(params[1].first, "suggest");
        EXPECT_EQ(PercentDecode(params[1].second), c.suggestion);
        EXPECT_EQ(params[2].first, "phoneNum");
        EXPECT_EQ(PercentDecode(params[2].second), c.phone);
        EXPECT_EQ(BoxText(), QuamLobbyText::GetText(46)) << "thanks, on the lobby";
        Step(0.2f);
        EXPECT_FALSE(QuamSuggestLayer::IsShown());
        // Takes the thanks away before the next case opens the form from the lobby again.
        ConfirmBox();
    }
}

}  // namespace
