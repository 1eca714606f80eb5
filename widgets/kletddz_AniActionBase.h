#pragma once
// The base of the card tables' queued effects: an effect (AniBase) that ends itself by running
// CallFuncActionEnd, usually as the last step of an action sequence; the animation queue reads
// the end flag through UpdateFrame. Each card game derives its effects from it. Engine thread
// only.
#include "engine/Types.h"
#include "framework/ui/AniBase.h"

class kletddz_AniActionBase : public AniBase {
public:
    bool UpdateFrame(float dt) override;
    // Marks the effect as finished.
    virtual void CallFuncActionEnd() { m_bAniEnd = true; }

    bool m_bAniEnd = false;

protected:
    // Runs CallFuncActionEnd `seconds` from now (at once for 0 or less).
    void EndAfter(float seconds);
    // Seconds to cover the distance between two points at `speed` units per second.
    static float TravelTime(const engine::Point& from, const engine::Point& to, float speed);
};
