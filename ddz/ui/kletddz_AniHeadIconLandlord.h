#pragma once
// The landlord's hat on a seat with its glow: a small hat that squashes and stretches, a
// glow that pulses twice and three turning sparkles, one cycle of about 3.5 s. With auto-play
// on, a cycle starts again after a random pause between the interval's bounds (1 s to 1 s
// unless set). Not queued: the mark layer of the seat owns it and removes it with the mark.
// Engine thread only.
#include <string>

#include "framework/ui/ZorvGameLayer.h"

namespace ns_ddz_Zuqhimvelo {

class kletddz_AniHeadIconLandlord : public ZorvGameLayer {
public:
    enum { TAG_REPEAT = 100, TAG_GLOW = 10, TAG_SPARKLE = 11 };  // sparkles 11 to 13

    // Autoreleased, auto-play off.
    static kletddz_AniHeadIconLandlord* create();

    // The pause before the next cycle, random between the bounds (seconds, negatives 0).
    void setIntervalTime(float minSeconds, float maxSeconds);
    // No change when equal. On the stage, turning off stops a pending repeat and turning on
    // plays at once unless a repeat is pending.
    void setAutoPlay(bool autoPlay);
    bool isAutoPlay() const { return m_bAutoPlay; }

    // Builds the hat and applies auto-play.
    void onEnter() override;
    void onExit() override;
    // One cycle; callFuncPlayOver ends it.
    void playOnce();
    void callFuncPlayOver();

    std::string describe() const override;

    bool m_bAutoPlay = false;
    float m_fMinInterval = 1;
    float m_fMaxInterval = 1;
    int m_iPlayCount = 0;  // cycles started
    engine::Node* m_pHatNode = nullptr;  // a child while on the stage

private:
    kletddz_AniHeadIconLandlord() : ZorvGameLayer(nullptr) {}
    bool IsRepeatPending() const;
};

}  // namespace ns_ddz_Zuqhimvelo
