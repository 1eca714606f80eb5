#pragma once
// AniBase: the base of a queued table effect (a banner, a bomb, a reward, dice ...). The
// animation queue (AniManage) plays one effect at a time: it adds the effect to its layer,
// calls CallBackAniStart, then UpdateFrame every frame until it returns true, then
// CallBackAniEnd, and deletes the effect. Engine thread only.
#include "framework/ui/ZorvGameLayer.h"

class AniBase : public ZorvGameLayer {
public:
    AniBase() : ZorvGameLayer(nullptr) {}

    // The effect has been added to the queue's layer and starts now: a derived effect builds
    // and starts its sprites and actions here.
    virtual void CallBackAniStart() {}
    // The effect has finished; called before it is removed and deleted.
    virtual void CallBackAniEnd() {}
    // Called every frame while the effect plays, first in the frame after CallBackAniStart;
    // true means finished.
    virtual bool UpdateFrame(float dt) {
        (void)dt;
        return false;
    }

    // Whether this effect holds the table's queued messages while it plays; set by
    // AniManage::ShowAni.
    bool m_bLockMainMsg = false;
};
