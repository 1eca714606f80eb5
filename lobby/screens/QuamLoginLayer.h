#pragma once
// The login screen, shown by the lobby shell at the end of loading while the player is not
// logged in: one login button (the messaging-app authorisation, or the guest login while the
// server configuration has not been read), the agreement link and the check box that must be
// ticked first. It drives the lobby logic's login steps, each on its own next-frame task
// behind the waiting box, and hands over to the lobby when they are done (the hand-over poll
// waits for the activity answer, at most 2 s). An authorisation that never answers is reset
// after 5 s. Every failure ends in the shared box with the last web text; the screen stays.
//
// The singleton is made on first use and kept for the process (the shell adds and removes
// it). Engine thread only.
#include "engine/RefPtr.h"
#include "framework/platform/OsApiBase.h"
#include "framework/ui/ZorvGameLayer.h"

namespace engine {
class Sprite;
}
class ZorvButton;

class QuamLoginLayer : public ZorvGameLayer, public ICallBackWeXinAuth {
public:
    // The timer of the authorisation reset.
    static constexpr int kAuthResetTimer = 1;
    static constexpr float kAuthResetSeconds = 5.0f;

    static QuamLoginLayer* sharedQuamLoginLayer();
    // Forgets the singleton (tests); the next call makes a new one.
    static void DestroyInstance();

    void onEnter() override;
    void onExit() override;
    void OnTimer(int iTimerID) override;

    // The login button: messaging-app login (a null sender presses it without the waiting
    // box, as the login steps themselves do).
    void OnBtnWeiXinLogin(engine::Ref* sender);
    // The guest button.
    void OnBtnYouKeLogin(engine::Ref* sender);
    // The check box: ticks or unticks.
    void OnSelBtnAgreement(engine::Ref* sender);
    // The agreement page in the web view ("http_agreement" of "server.conf").
    void OnBtnAgreement(engine::Ref* sender);
    // The quit question (lobby text 7); its confirm ends the application.
    void CallBackQuitGame();
    void OnBtnConfirmQuitGame(engine::Ref* sender);

    // The authorisation's answer: a code runs the first login step at once.
    void CallBackWeXinAuthRt(int err, const char* code) override;

    // Next-frame steps.
    void NextFrameWeiXinLogin(engine::Ref* sender);
    void NextFrameYouKeLogin(engine::Ref* sender);
    void NextFrameStartWXAuth(engine::Ref* sender);
    void NextFrameUserLoginFirst(engine::Ref* sender);
    void NextFrameUserLoginSecond(engine::Ref* sender);
    void NextFrameGetRoomInfo(engine::Ref* sender);
    // Every 0.1 s after the login: the lobby after 2 s, or once the activity answer arrived.
    void JudgeShowLobbyTimer(float dt);

    bool IsAgreementTicked() const { return m_bAgreement; }

    bool bStartLogin = false;      // an authorisation is running
    int m_iShowLobbyCount = 0;     // ticks of the hand-over poll
    bool m_bAgreement = false;     // the check box is ticked
    engine::RefPtr<ZorvButton> m_pAgreementBox;
    engine::RefPtr<engine::Sprite> m_pAgreementTick;

private:
    QuamLoginLayer() = default;
    // Steps 1 to 4 of both buttons; false when the check box is not ticked.
    bool BeginLogin(engine::Ref* sender);
    // The server configuration, then the button `press` again without a sender; its text on
    // a failure.
    void ReadServerConfThen(void (QuamLoginLayer::*press)(engine::Ref*));
    void StartShowLobbyPoll();
    void ShowLastHttpText(engine::MenuSelector confirm = nullptr);
    void CloseWaitingBox();
};
