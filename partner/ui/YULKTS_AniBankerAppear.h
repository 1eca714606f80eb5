#pragma once
// YULKTS_AniBankerAppear: the banner that shows who is the banker (or who revealed the called
// card), flying from the window centre to the position's seat panel, in its least form: it
// lasts as long as the banner's flight (0.25 s in, 0.625 s still, then distance / 800 s to
// the seat), shows nothing, and at its end tells the callback CallBackLandLordEnd. The
// pictures, glows and eases come with the animations' own work. Engine thread only.
#include "engine/Types.h"
#include "widgets/kletddz_AniActionBase.h"

namespace ns_yulkts_Zuqhimvelo {

class Kletddz_GameAniCallBack;

class YULKTS_AniBankerAppear : public kletddz_AniActionBase {
public:
    // `callback` (may be null) outlives the animation.
    YULKTS_AniBankerAppear(int position, bool alone, Kletddz_GameAniCallBack* callback);

    void CallBackAniStart() override;
    void CallBackAniEnd() override;
    // Seconds from the start to the end.
    float Duration() const;

    engine::Point m_ptTarget;
    bool m_bAlone;
    int m_iPosition;
    Kletddz_GameAniCallBack* m_pCallBack;
};

}  // namespace ns_yulkts_Zuqhimvelo
