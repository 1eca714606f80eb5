/*
 * Shows the form, checks its two texts and sends them to the configured web address. OnBtnCommit
 * validates, opens the waiting box and queues NextFrameSendSuggest, which reads the address and
 * both inputs, starts the request and closes the form. Input characters pass through
 * CallBackTextInputChar as they are typed. The input pointers are set in onEnter and cleared in
 * onExit, so the methods that use them test for null first.
 */
#include "lobby/screens/QuamSuggestLayer.h"

#include <cstdio>
#include <string>

#include "engine/Log.h"
#include "engine/Sprite.h"
#include "framework/net/ZorvWebClient.h"
#include "framework/store/ConfFile.h"
#include "framework/ui/GameMsgBox.h"
#include "framework/ui/ZorvButton.h"
#include "lobby/logic/QuamLogicLayer.h"
#include "lobby/screens/GameLobbyLayer.h"
#include "lobby/screens/QuamKeFuLayer.h"
#include "lobby/screens/QuamLobbyText.h"
#include "lobby/screens/QuamLobbyUI.h"
#include "widgets/LobbyTextInput.h"

using namespace quamui;

namespace {

const int kTextWaiting = 5;
const int kTextPrompt = 19;
const int kTextSuggestHolder = 20;
const int kTextPhone = 21;
const int kTextPhoneHolder = 22;
const int kTextBadPhone = 23;
const int kTextThanks = 46;
const int kTextNoSuggestion = 50;
const float kFontSize = 22;
const engine::Color3B kPromptColour(74, 151, 165);
const engine::Color3B kHolderColour(138, 208, 221);
const engine::Color3B kTextColour(0, 70, 100);
// The web client's type of a request whose answer nobody reads.
const int kUnusedAnswerType = -1;

GameMsgBox* Box() { return GameMsgBox::shareMessageBox(); }

// Makes one input box, sets its limit and colours and adds it to `parent`. Null is returned when
// the box cannot be made, and nothing is added then.
LobbyTextInput* AddInput(engine::Node* parent, ZorvGameLayer* owner, const char* placeholder, const engine::Size& size,
                         bool singleLine, int maxChars, const engine::Point& at) {
    LobbyTextInput* input =
        LobbyTextInput::textInputWithDefaultText(placeholder, size, "quam_cursor.png", owner, singleLine,
                                                 engine::TextAlignment::Left, "Arial", kFontSize / ContentScale());
    if (!input) return nullptr;
    input->m_iMaxCharNum = maxChars;
    input->m_sizeDesign = engine::Size(WinWidth(), WinHeight());
    // The colours belong to the inner text field, so they are skipped when the input has none.
    if (engine::TextFieldTTF* field = input->GetTextField()) {
        field->setPlaceHolderColor(kHolderColour);
        field->setColor(kTextColour);
    }
    input->setPosition(at);
    parent->addChild(input);
    return input;
}

}  // namespace

std::string QuamSuggestLayer::PercentEncode(const std::string& text) {
    static const char kHex[] = "0123456789ABCDEF";
    std::string out;
    // The unsigned type matters: bytes from 0x80 up stay positive, so c >> 4 gives a table index
    // from 0 to 15. A signed char could give a negative index.
    for (unsigned char c : text) {
        const bool plain = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' ||
                           c == '.' || c == '_' || c == '~';
        if (plain) {
            out += static_cast<char>(c);
        } else {
            // "&" is byte 0x26 and becomes "%26"; a two-byte character such as C3 A9 becomes
            // "%C3%A9".
            out += '%';
            out += kHex[c >> 4];
            out += kHex[c & 15];
        }
    }
    return out;
}

void QuamSuggestLayer::onEnter() {
    ZorvGameLayer::onEnter();
    engine::Sprite* panel = AddQuamKeFuPanel(this, engine::menuSelector(&QuamSuggestLayer::OnBtnClose));
    if (!panel) return;
    const float cx = panel->getContentSize().width / 2;
    if (ZorvButton* commit = ZorvButton::create("quam_kf_commit.png", nullptr, nullptr, nullptr, this,
                                                engine::menuSelector(&QuamSuggestLayer::OnBtnCommit))) {
        commit->setPosition(engine::Point(cx, 62));
        panel->addChild(commit);
    }
    AddLabel(panel, QuamLobbyText::GetText(kTextPrompt), kFontSize / ContentScale(), engine::Point(cx, 427), kPromptColour);

    AddScale9(panel, "drebmj_gr_di.png", engine::Rect(), engine::Size(602, 228), engine::Point(cx, 291));
    // The input is 20 narrower and 12 lower than the 602 by 228 background and shares its centre,
    // leaving an even margin around the text.
    m_pSuggestInput = AddInput(panel, this, QuamLobbyText::GetText(kTextSuggestHolder), engine::Size(582, 216), false,
                               kSuggestMaxChars, engine::Point(cx, 291));

    AddLabel(panel, QuamLobbyText::GetText(kTextPhone), kFontSize / ContentScale(), engine::Point(277, 143), kPromptColour,
             engine::Point(1, 0.5f));
    AddScale9(panel, "drebmj_gr_di.png", engine::Rect(), engine::Size(262, 34), engine::Point(407, 143));
    m_pPhoneInput = AddInput(panel, this, QuamLobbyText::GetText(kTextPhoneHolder), engine::Size(242, 0), true,
                             kPhoneMaxChars, engine::Point(407, 143));
    if (m_pPhoneInput) m_pPhoneInput->SetKeyboardType(ZorvKeyBoard_Number);
}

void QuamSuggestLayer::onExit() {
    m_pSuggestInput = nullptr;
    m_pPhoneInput = nullptr;
    ZorvGameLayer::onExit();
}

bool QuamSuggestLayer::CallBackTextInputChar(engine::Ref* input, const char* text, int iLen) {
    // True refuses the characters. Input from any box but the phone box is accepted at once.
    if (!m_pPhoneInput || input != m_pPhoneInput) return false;
    for (int i = 0; i < iLen; ++i) {
        // One bad character refuses the whole piece: "12a" is rejected together with its digits. A
        // null text with a positive length is refused too, and a length of 0 is accepted.
        if (!text || text[i] < '0' || text[i] > '9') return true;
    }
    return false;
}

void QuamSuggestLayer::OnBtnCommit(engine::Ref*) {
    const std::string phone = m_pPhoneInput ? m_pPhoneInput->GetInputString() : std::string();
    const std::string suggestion = m_pSuggestInput ? m_pSuggestInput->GetInputString() : std::string();
    // An empty phone passes because the number is optional, while 10 digits bring up the message.
    // The phone is checked before the suggestion, so only one message appears when both are wrong.
    if (!phone.empty() && phone.size() != static_cast<std::size_t>(kPhoneLength)) {
        Box()->ShowMessage(QuamLobbyText::GetText(kTextBadPhone), MSG_BOX_CONFIRM, this);
        return;
    }
    if (suggestion.empty()) {
        Box()->ShowMessage(QuamLobbyText::GetText(kTextNoSuggestion), MSG_BOX_CONFIRM, this);
        return;
    }
    Box()->ShowMessage(QuamLobbyText::GetText(kTextWaiting), MSG_BOX_TIP, this);
    // Sending is left to the next frame so that the waiting box is opened before the configuration
    // is read and the request is started.
    AddNextFrameToDo(&QuamSuggestLayer::NextFrameSendSuggest, nullptr);
}

void QuamSuggestLayer::NextFrameSendSuggest(engine::Ref*) {
    char address[256] = {0};
    GetConfValue(address, "suggest_url", "server.conf", QuamLogicLayer::m_LobbyInfo.szUseSection, "", sizeof address);
    // The form stays open on this path, so the typed text is kept.
    if (!address[0]) {
        engine::log("cSuggetUrl url error");
        // The waiting box would otherwise wait for ever.
        if (Box()->isRunning()) Box()->CloseDialog(0);
        return;
    }
    const std::string suggestion = m_pSuggestInput ? m_pSuggestInput->GetInputString() : std::string();
    const std::string phone = m_pPhoneInput ? m_pPhoneInput->GetInputString() : std::string();
    // User 7 with the suggestion "a&b" and no phone gives "?userId=7&suggest=a%26b&phoneNum=". An
    // empty phone is still sent as an empty parameter.
    std::string url = std::string(address) + "?userId=" + std::to_string(QuamLogicLayer::m_UserInfo.iUserID) +
                      "&suggest=" + PercentEncode(suggestion) + "&phoneNum=" + PercentEncode(phone);
    // The lobby logic object outlives this form, so the request is sent after the form closed.
    ZorvWebClient::shareWebClient()->AsyncGetWebsiteContent(&url[0], QuamLogicLayer::shareQuamLogicLayer(),
                                                            kUnusedAnswerType, nullptr, 0);
    engine::log("suggest=%s", suggestion.c_str());
    // The thanks box is given the lobby and not this form, because the form is closed immediately
    // afterwards.
    if (GameLobbyLayer* lobby = GameLobbyLayer::shareGameLobbyLayer())
        Box()->ShowMessage(QuamLobbyText::GetText(kTextThanks), MSG_BOX_CONFIRM, lobby);
    OnBtnClose(nullptr);
}

void QuamSuggestLayer::OnBtnClose(engine::Ref*) {
    // Removal is deferred, so the window is hidden now to disappear at once.
    setVisible(false);
    CloseLobbyWindow(this);
}
