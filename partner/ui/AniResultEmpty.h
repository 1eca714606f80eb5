#pragma once
// AniResultEmpty: the short pause of the animation queue between a hand-result message and its
// panel. It keeps a copy of the message (at most 512 bytes) and the second it arrived; it runs
// 60 frames (one second), or none when it starts in a later second than the message came (the
// queue held it behind other effects), then hands the copy to the view's OnAniEndShowResult.
// The view outlives the animation. Engine thread only.
#include "framework/ui/AniBase.h"

namespace ns_yulkts_Zuqhimvelo {

class SRGameView;

class AniResultEmpty : public AniBase {
public:
    static constexpr int kMaxMessage = 512;
    static constexpr int kFrames = 60;

    // `now`: the message's arrival, seconds since 1970.
    AniResultEmpty(SRGameView* view, const char* message, int length, int now);

    void onEnter() override;
    bool UpdateFrame(float dt) override;
    void CallBackAniEnd() override;

    SRGameView* m_pGameView;
    char m_szMessage[kMaxMessage] = {};
    int m_iLength = 0;
    int m_iTime;
    int m_iFrame = 0;
};

}  // namespace ns_yulkts_Zuqhimvelo
