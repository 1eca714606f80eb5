#pragma once
// GameTips and RoomTips: two notice widgets of the partner table that no screen of the game
// creates. GameTips is a hidden tip bubble at the layout's tip point with a centred label;
// RoomTips a one-line text strip clipped to 270 x 30 around its origin. Neither shows a text
// yet: SetTipsText and StartShowTxt do nothing. Engine thread only.
#include "framework/ui/ZorvGameLayer.h"

namespace engine {
class LabelTTF;
class Sprite;
}

namespace ns_yulkts_Zuqhimvelo {

class GameTips : public ZorvGameLayer {
public:
    GameTips() : ZorvGameLayer(nullptr) {}

    void onEnter() override;
    void onExit() override;
    void SetTipsText(int, const char*) {}

    engine::Sprite* m_pBubble = nullptr;   // child while on the stage
    engine::LabelTTF* m_pLabel = nullptr;  // child of the bubble
};

class RoomTips : public ZorvGameLayer {
public:
    static constexpr float kClipWidth = 270;
    static constexpr float kClipHeight = 30;
    static constexpr float kSpeed = 60;

    RoomTips() : ZorvGameLayer(nullptr) {}

    void onEnter() override;
    void onExit() override;
    void StartShowTxt() {}

    engine::LabelTTF* m_pLabel = nullptr;  // in the clip, while on the stage
};

}  // namespace ns_yulkts_Zuqhimvelo
