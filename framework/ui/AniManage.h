#pragma once
// AniManage: the animation queue of a table view. Effects (AniBase) wait in a first-in
// first-out queue and play one at a time; while one shown with the hold flag plays, the
// table's message hold counter (GameViewBase::m_iLockMainMsgCount) stays raised by one.
//
// Every frame: the playing effect's UpdateFrame(dt) runs; when it reports the end, the
// counter is lowered (hold flag), CallBackAniEnd runs and the effect is removed and deleted.
// Then, with nothing playing, the oldest queued effect is added as a child, started
// (CallBackAniStart) and, with the hold flag, the counter raised. So an effect that ends in
// a frame is followed by the next one in the same frame.
//
// Ownership: the queue owns every effect handed to ShowAni (their creation reference) and
// deletes it when it ends, on Clear and when the layer leaves the stage. An effect whose
// UpdateFrame never reports the end blocks the queue (and, holding, the table's messages)
// until Clear or onExit. Engine thread only.
#include <vector>

#include "framework/ui/ZorvGameLayer.h"

class AniBase;

class AniManage : public ZorvGameLayer {
public:
    AniManage() : ZorvGameLayer(nullptr) {}
    ~AniManage() override;

    // Sets the effect's hold flag and appends it to the queue, which takes the caller's
    // creation reference. The third argument has no effect. Null is ignored.
    void ShowAni(AniBase* ani, bool lockMainMsg, bool unused);
    // Drops the playing effect (removed with clean-up) and every queued one, without
    // CallBackAniEnd and without lowering the hold counter: the table resets its holds itself
    // when it clears the table.
    void Clear();

    void onEnter() override;
    // Leaving the stage drops the playing and the queued effects unplayed (as Clear).
    void onExit() override;
    void update(float dt) override;

    std::vector<AniBase*> m_vcAniQueue;  // waiting, oldest first; owned
    AniBase* m_pNowAni = nullptr;        // playing; owned; null when none

private:
    void EndNowAni();
    void StartNextAni();
};
