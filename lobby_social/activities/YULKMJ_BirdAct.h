#pragma once
// The activity-award window (singleton; no screen of this system opens it): it makes sure
// the player's activity data is loaded, shows a "get" button or the "received" mark, asks the
// web interface for the award (web message 83, blocking) and offers to share the result.
//
// Award answer (at most 1,024 bytes): i32 result at 0; on success i32 state at 4 (1 awarded
// now, 2 already received), i32 flag at 8, i32 at 12 (not used), i32 number at 16, share text
// at 20 (120 bytes), share link at 140 (80 bytes), award text at 220 (40 bytes), read within
// the bytes received; a success of fewer than 20 bytes counts as a transport failure. On a
// failure i32 code at 4 and the server's text at 8 (the lobby's last web message).
//
// GetInstance makes the window with its own reference (Destory releases it); the pointer is
// cleared when it is destroyed. Engine thread only.
#include "engine/RefPtr.h"
#include "framework/ui/ZorvGameLayer.h"
#include "framework/ui/ZorvTouchElement.h"

namespace engine {
class Node;
}
class ZorvButton;

// What the last successful award answer carried (the 256 bytes after its result).
struct BirdActAward {
    int iState = 0;
    int iFlag = 0;
    int iUnused = 0;
    int iNumber = 0;
    char szShareText[120] = {};
    char szShareUrl[80] = {};
    char szAwardText[40] = {};
};

class YULKMJ_BirdAct : public ZorvGameLayer, public ZorvTouchElement {
public:
    enum { TXMSG_BIRD_ACT_AWARD = 83, AWARD_NOW = 1, AWARD_RECEIVED = 2 };

    static YULKMJ_BirdAct* GetInstance();
    static void Destory();
    ~YULKMJ_BirdAct() override;

    void onEnter() override;
    void onExit() override;

    // Builds the window, after loading the activity data when it is not loaded yet.
    void Show();
    // 0 success, 1 transport failure, else the answer's code.
    int GetAward();
    int CheckActState() { return -1; }
    void OnBtnGet(engine::Ref* sender);
    void OnBtnShare(engine::Ref* sender);
    void OnBtnClose(engine::Ref* sender);
    // The next-frame step of Show that loads the activity data.
    void CallBackLoadActInfo(engine::Ref* sender);
    // Confirm of the load failure's message: closes the window.
    void CallBackCloseWindow(engine::Ref* sender);

    BirdActAward m_stAward;
    engine::RefPtr<engine::Node> m_pContainer;
    engine::RefPtr<ZorvButton> m_pBtnGet;
    engine::RefPtr<engine::Node> m_pReceived;

private:
    YULKMJ_BirdAct();
};
