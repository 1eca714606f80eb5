#pragma once
// The rolling notice of the lobby (singleton): a one-line bar at the top that scrolls the
// server's notices (web message 51, handed over by the lobby logic through Init) from right to
// left, one after another, with a pause between them. The notices stay in a static cache with
// the index of the next one, which survive the layer's removal.
//
// States: idle, or showing from ShowNotice until the scroll's end. At the end the pause timer
// (OnTimeShowBull, repeating every pause seconds) starts the next notice.
//
// The singleton holds its own reference (shareDelete releases it; the pointer is cleared when
// the layer is destroyed), so what Init set survives until the lobby shows the layer. Engine
// thread only.
#include <vector>

#include "engine/RefPtr.h"
#include "engine/Types.h"
#include "framework/ui/ZorvGameLayer.h"
#include "services/RoomTopBullInfo.h"

namespace engine {
class ClippingNode;
class LabelTTF;
class Sprite;
}  // namespace engine

class RollBullLayer : public ZorvGameLayer {
public:
    static constexpr float kWindowWidth = 530;   // the clipping window, pixels
    static constexpr float kWindowHeight = 40;
    static constexpr float kNoticeSpeed = 70;    // pixels per second of ShowNotice(notice)
    static constexpr float kSlowestSpeed = 60;   // a speed below 70 becomes this

    static RollBullLayer* shareInstance();
    static void shareDelete();
    ~RollBullLayer() override;

    // Takes `count` notices and the pause between them in seconds. Nothing when both are below
    // 1; otherwise the pause is kept, the pause timer stopped, the cache replaced by the notices
    // (none for a null array or a count below 1; each cut to 89 bytes at a whole character),
    // and, while the layer runs, the next notice started.
    void Init(RoomTopBullInfo* notices, int count, int pause);
    // Shows one notice in white at speed 70.
    void ShowNotice(RoomTopBullInfo* notice);
    // Shows `text` (nothing without a text, with `repeat` 0, or while a notice shows).
    void ShowNotice(const char* text, const engine::Color3B& colour, int repeat, float speed);
    // Cuts a server text at every "!1@" into notices of at most 89 bytes (empty pieces
    // dropped).
    static void CutBull(const char* text, std::vector<RoomTopBullInfo>& out);
    void GetNewBull();
    void GetBullFromServer() {}

    void onEnter() override;
    void onExit() override;

    void CallBackShowNotice();
    void StartShowTxt();
    void CallBackShowEnd();
    void OnTimeShowBull(float dt);

    static std::vector<RoomTopBullInfo> m_vcNoticeCache;

    // --- fields, in order -------------------------------------------------------------------
    engine::RefPtr<engine::Sprite> m_pBar;
    bool m_bShowing = false;
    engine::Rect m_rtWindow;
    engine::RefPtr<engine::ClippingNode> m_pWindow;
    engine::RefPtr<engine::LabelTTF> m_pLabel;
    RoomTopBullInfo m_stSpare{};
    int m_iRepeat = 0;     // of the running notice
    float m_fSpeed = kNoticeSpeed;
    int m_iPause = 0;      // seconds between notices
    int m_iNextIndex = 0;

private:
    RollBullLayer();
    void ShowParts(bool visible);
};
