#pragma once
// The window that opens a replay by its code: a modal panel with the code box (digits only, at
// most 15 characters, lobby text 105 as its placeholder), a confirm and a close button. A
// code of three digits or more within the i32 range shows the waiting box (lobby text 8) and
// opens the replay on the next frame (LobbyReplayData::OpenReplay): the window closes itself
// once a player opened, and stays for another code after a failure, whose box it shows. Any
// other text shows lobby text 106. Added by its openers to the room list at z 106. Engine
// thread only.
#include "lobby/screens/LobbyWindowSingleton.h"

class LobbyTextInput;

class OpenReplayLayer : public LobbyWindow<OpenReplayLayer> {
public:
    static constexpr int kZOrder = 106;
    static constexpr int kMaxCodeChars = 15;

    // The singleton, made on first use (see LobbyWindowSingleton).
    static OpenReplayLayer* shareInstance() { return Share(); }

    void onEnter() override;
    void onExit() override;
    void OnBtnConfirm(engine::Ref* sender);
    // The opening of the code taken by OnBtnConfirm.
    void NextFrameOpenReplay(engine::Ref* sender);

    LobbyTextInput* GetInput() const { return m_pInput; }

    LobbyTextInput* m_pInput = nullptr;  // a child while on the stage
    int m_iReplayCode = 0;

private:
    friend class LobbyWindowSingleton<OpenReplayLayer>;
    OpenReplayLayer() { m_bDisableOtherTouch = true; }
};
