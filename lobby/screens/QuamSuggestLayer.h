#pragma once
// The suggestion form, opened from the service chooser: a suggestion of up to 200 characters
// and, optionally, an 11-digit phone number (the phone box takes digits only), sent as a
// plain GET to "suggest_url" of "server.conf" (active section) with both texts
// percent-encoded, so "&", "=" and any UTF-8 text arrive as one parameter value each. The
// answer is not used; the player is thanked (lobby text 46) and the form closes. A modal
// singleton window on the service panel (AddQuamKeFuPanel). Engine thread only.
#include <string>

#include "lobby/screens/LobbyWindowSingleton.h"

class LobbyTextInput;

class QuamSuggestLayer : public LobbyWindow<QuamSuggestLayer> {
public:
    static constexpr int kSuggestMaxChars = 200;
    static constexpr int kPhoneMaxChars = 11;
    static constexpr int kPhoneLength = 11;

    // The singleton, made on first use (see LobbyWindowSingleton).
    static QuamSuggestLayer* sharedQuamSuggestLayer() { return Share(); }

    void onEnter() override;
    void onExit() override;
    // The phone box refuses every character but the digits; the suggestion takes everything.
    bool CallBackTextInputChar(engine::Ref* input, const char* text, int iLen) override;
    // Checks the texts (phone empty or 11 bytes: else lobby text 23; a suggestion: else 50),
    // then the waiting box (lobby text 5) and the sending on the next frame.
    void OnBtnCommit(engine::Ref* sender);
    void NextFrameSendSuggest(engine::Ref* sender);
    // Hides the window and hands it to the deferred child removal (the back key passes null).
    void OnBtnClose(engine::Ref* sender);

    // `text` percent-encoded as UTF-8 bytes (every byte but letters, digits and "-._~").
    static std::string PercentEncode(const std::string& text);

    LobbyTextInput* m_pSuggestInput = nullptr;  // children while on the stage
    LobbyTextInput* m_pPhoneInput = nullptr;

private:
    friend class LobbyWindowSingleton<QuamSuggestLayer>;
    QuamSuggestLayer() { m_bDisableOtherTouch = true; }
};
