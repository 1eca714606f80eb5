#pragma once
// YULKMJ_YYBtn: the press-to-talk button of the mahjong table ("yulkmj_yx_yy.png"). Holding
// it records (YULKMJ_VoiceTalkLogic::StartRecord) and shows the recording panel; releasing
// on it stops and uploads the message on the next frame; sliding off it stops and drops the
// recording and shows the cancel panel; 15 s after the start the message goes by itself. The
// panels are the overlay's (DREBMJ_VoiceTalkLayer), told by the notifications
// "show_voice_record_ani", "show_cancle_voice_record" and "remove_voice_record_ani".
//
// State: 0 idle, 1 recording, 2 cancelled. The view adds it at (1228, 210), z 32. Engine
// thread only.
#include "framework/ui/ZorvGameLayer.h"
#include "framework/ui/ZorvTouchElement.h"

namespace engine {
class Sprite;
}

namespace fourmj_Zuqhimvelo {

class YULKMJ_YYBtn : public ZorvGameLayer, public ZorvTouchElement {
public:
    enum { STATE_IDLE = 0, STATE_RECORDING = 1, STATE_CANCELLED = 2 };
    static constexpr float kAutoUploadSeconds = 15.0f;

    void onEnter() override;
    void onExit() override;
    bool touchBegan(engine::Touch* touch, engine::Event* event) override;
    void touchMoved(engine::Touch* touch, engine::Event* event) override;
    void touchEnded(engine::Touch* touch, engine::Event* event) override;
    void touchCancelled(engine::Touch* touch, engine::Event* event) override;

    void AutoUploadTimer(float dt);
    void NextFrameUpload(engine::Ref* sender);
    void OnResume();

    int m_iState = STATE_IDLE;
    engine::Sprite* m_pButton = nullptr;  // child while on the stage

private:
    bool Inside(const engine::Touch* touch) const;
};

}  // namespace fourmj_Zuqhimvelo
