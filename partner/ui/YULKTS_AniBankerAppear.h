#pragma once
// YULKTS_AniBankerAppear: the banner that shows who is the banker, who plays alone or who
// revealed the called card: the banker (or alone) picture with its glow grows in at the
// window centre, rests, and flies to the position's seat panel while a second, fading copy
// swells behind it; at its end the callback (the table view) hears CallBackLandLordEnd. A
// queued effect on kletddz_AniActionBase: it ends with its flight. Engine thread only.
#include "engine/Types.h"
#include "widgets/kletddz_AniActionBase.h"

namespace ns_yulkts_Zuqhimvelo {

class Kletddz_GameAniCallBack;

class YULKTS_AniBankerAppear : public kletddz_AniActionBase {
public:
    static constexpr float kGrow = 0.25f;
    static constexpr float kStill = 0.625f;
    static constexpr float kFlySpeed = 800;  // pixels a second

    // `callback` (may be null) outlives the animation.
    YULKTS_AniBankerAppear(int position, bool alone, Kletddz_GameAniCallBack* callback);

    void CallBackAniStart() override;
    void CallBackAniEnd() override;
    // Seconds from the start to the end.
    float Duration() const;
    // The main picture of the banner ("yulkts_youxi_du.png" alone, else the banker's).
    const char* MainPicture() const;

    engine::Point m_ptTarget;
    bool m_bAlone;
    int m_iPosition;
    Kletddz_GameAniCallBack* m_pCallBack;
};

}  // namespace ns_yulkts_Zuqhimvelo
