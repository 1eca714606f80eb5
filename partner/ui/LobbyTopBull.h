#pragma once
// LobbyTopBull: a scrolling notice bar of the partner table, which no screen of the game
// creates. Notices queue first in, first out; one at a time scrolls from right to left
// through a 600 x 40 clip centred on the bar's origin at 100 pixels a second, the speaker
// icon 20 pixels ahead of it; the bar slides down into place before the first notice and up
// out of sight after the last, with 1 s between notices. Idle (hidden, nothing showing) or
// showing one notice. Engine thread only.
#include <deque>
#include <string>

#include "framework/ui/ZorvGameLayer.h"

namespace engine {
class LabelTTF;
class Sprite;
}

namespace ns_yulkts_Zuqhimvelo {

class LobbyTopBull : public ZorvGameLayer {
public:
    static constexpr float kClipWidth = 600;
    static constexpr float kClipHeight = 40;
    static constexpr float kSpeed = 100;      // pixels a second
    static constexpr float kSlide = 50;       // the slide in and out
    static constexpr float kSlideTime = 0.5f;
    static constexpr float kGapTime = 1.0f;   // between notices

    LobbyTopBull() : ZorvGameLayer(nullptr) {}

    void onEnter() override;
    void onExit() override;
    // Queues a copy of the text and shows the next notice if none is showing.
    void ShowNotice(const char* text);
    // Nothing with the queue empty, a notice showing or the bar off the stage.
    void Show();
    void StartShowTxt();
    void CallBackShowEnd();

    bool IsShowing() const { return m_bShowing; }
    int Queued() const { return static_cast<int>(m_vcNotice.size()); }
    std::string ShownText() const;

    std::deque<std::string> m_vcNotice;
    bool m_bShowing = false;
    engine::LabelTTF* m_pLabel = nullptr;  // in the clip, while on the stage
    engine::Sprite* m_pIcon = nullptr;     // in the clip, while on the stage
};

}  // namespace ns_yulkts_Zuqhimvelo
