#pragma once
// The table's notice bar: the game server's broadcasts scroll one after the other through a
// clipped window 650 x 40 wide, from its right edge out to its left at 60 pixels a second.
// A text of three parts joined by "^&*" shows its middle part in red between the other two;
// any other text (one part, or a separator that does not make three parts) shows whole. A
// hidden bar slides 50 down into place in 0.5 s before its first notice; 1 s after a notice
// the next one starts, and with none waiting the bar slides up and hides. Leaving the stage
// ends the notice on its way (the queue keeps the rest). The view builds it when its loading
// ends (z 104). Engine thread only.
#include <deque>
#include <string>
#include <vector>

#include "framework/ui/ZorvGameLayer.h"

class ZorvLableText;

namespace ns_ddz_Zuqhimvelo {

class LobbyTopBull : public ZorvGameLayer {
public:
    static constexpr float kSpeed = 60;       // pixels a second
    static constexpr float kClipWidth = 650;
    static constexpr float kClipHeight = 40;
    static constexpr float kSlide = 50;       // the slide in and out, up from the bar's place
    static constexpr float kSlideTime = 0.5f;
    static constexpr float kNextWait = 1.0f;

    LobbyTopBull();

    void onEnter() override;
    void onExit() override;
    // Queues a notice and shows it when the bar is free; null is ignored.
    void ShowNotice(const char* text);
    // The parts a notice shows: three parts of a text split at "^&*", else the whole text.
    static std::vector<std::string> SplitNotice(const std::string& text);

    // The steps.
    void ShowNext();
    void StartScroll();
    void OnScrollEnd();
    void OnHidden();

    // busy=0|1 queued=N showing="..."
    std::string describe() const override;

    std::deque<std::string> m_vcNotice;  // oldest first
    bool m_bBusy = false;
    bool m_bHiding = false;  // sliding up to hide
    bool m_bGap = false;     // the second between two notices
    std::string m_strShowing;
    float m_fTotalWidth = 0;
    // The bar's place: where it stands when it first enters the stage (it slides 50 above
    // it and back).
    engine::Point m_ptHome;
    bool m_bHomeKnown = false;
    // Children while on the stage.
    ZorvLableText* m_pLabel[3] = {};

private:
    void TryShow();
};

}  // namespace ns_ddz_Zuqhimvelo
