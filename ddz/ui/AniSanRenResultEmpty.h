#pragma once
// The invisible effect that holds the hand result in the animation queue: it waits `delay`
// seconds after it starts (none for 0 or less), then hands its copy of the result message to
// the view's OnAniEndShowResult. Queued behind the spring celebration, the result shows only
// after it. Engine thread only.
#include "ddz/ui/kletddz_AniActionBase.h"

namespace ns_ddz_Zuqhimvelo {

class ISanRenTableView;

class AniSanRenResultEmpty : public AniActionSanRenBase {
public:
    static constexpr int kResultSize = 512;

    // Copies at most kResultSize bytes of `result`; `time` is kept. The view is not retained.
    AniSanRenResultEmpty(ISanRenTableView* view, const char* result, int length, unsigned time, float delay);

    void onEnter() override;
    void CallBackAniEnd() override;

    ISanRenTableView* m_pGameView;
    char m_szResult[kResultSize];
    int m_iLength;
    unsigned m_uTime;
    float m_fDelay;
};

}  // namespace ns_ddz_Zuqhimvelo
