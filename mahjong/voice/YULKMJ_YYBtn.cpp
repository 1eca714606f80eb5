/*
 * Turns one touch on a sprite into a voice message: pressing starts the shared recorder, and the
 * release, the timer or a slide off the button stops it. m_iState links the touch handlers and the
 * timer: whichever stops the recorder first moves the state away from recording, so a later move
 * or release leaves the recorder alone. Uploads are put off to the next frame through
 * AddNextFrameToDo.
 */
#include "mahjong/voice/YULKMJ_YYBtn.h"

#include "engine/NotificationCenter.h"
#include "engine/Sprite.h"
#include "mahjong/voice/DREBMJ_VoiceTalkLayer.h"
#include "mahjong/voice/YULKMJ_VoiceTalkLogic.h"

namespace fourmj_Zuqhimvelo {

namespace {

const float kPressedScale = 0.9f;

void Post(const char* name) { engine::NotificationCenter::instance().postNotification(name); }

}  // namespace

void YULKMJ_YYBtn::onEnter() {
    ZorvGameLayer::onEnter();
    AddPlist("drebmj_voice.plist");
    // onExit keeps the pointer, so this check stops a second onEnter from adding another sprite.
    if (!m_pButton) {
        m_pButton = engine::Sprite::createWithSpriteFrameName("yulkmj_yx_yy.png");
        if (!m_pButton) m_pButton = engine::Sprite::create();
        addChild(m_pButton);
    }
    setTouchMode(engine::TouchMode::OneByOne);
    setTouchEnabled(true);
}

void YULKMJ_YYBtn::onExit() {
    unschedule(engine::scheduleSelector(&YULKMJ_YYBtn::AutoUploadTimer));
    ZorvGameLayer::onExit();
}

bool YULKMJ_YYBtn::Inside(const engine::Touch* touch) const {
    return m_pButton && m_pButton->boundingBox().containsPoint(convertTouchToNodeSpace(touch));
}

bool YULKMJ_YYBtn::touchBegan(engine::Touch* touch, engine::Event*) {
    if (!isVisible() || !Inside(touch)) return false;
    m_pButton->setScale(kPressedScale);
    // A failed start leaves m_iState alone and sets no timer, yet the touch is still claimed, so
    // touchEnded runs and restores the scale.
    if (YULKMJ_VoiceTalkLogic::GetInstance()->StartRecord() == 0) {
        m_iState = STATE_RECORDING;
        Post(DREBMJ_VoiceTalkLayer::kShowRecord);
        scheduleOnce(engine::scheduleSelector(&YULKMJ_YYBtn::AutoUploadTimer), kAutoUploadSeconds);
    }
    return true;
}

void YULKMJ_YYBtn::touchMoved(engine::Touch* touch, engine::Event*) {
    // After a cancel the state fails this check, so sliding back onto the button does not resume
    // the recording.
    if (m_iState != STATE_RECORDING || Inside(touch)) return;
    m_pButton->setScale(1);
    if (YULKMJ_VoiceTalkLogic::GetInstance()->StopRecord() == 0) {
        m_iState = STATE_CANCELLED;
        Post(DREBMJ_VoiceTalkLayer::kShowCancel);
        unschedule(engine::scheduleSelector(&YULKMJ_YYBtn::AutoUploadTimer));
    }
}

void YULKMJ_YYBtn::touchEnded(engine::Touch* touch, engine::Event*) {
    if (m_pButton) m_pButton->setScale(1);
    // Must come before the state goes idle below. If the timer has already sent the message, the
    // state is idle here and no second notification goes out.
    if (m_iState != STATE_IDLE) Post(DREBMJ_VoiceTalkLayer::kRemove);
    if (m_iState == STATE_RECORDING && Inside(touch) && YULKMJ_VoiceTalkLogic::GetInstance()->StopRecord() == 0) {
        m_iState = STATE_IDLE;
        unschedule(engine::scheduleSelector(&YULKMJ_YYBtn::AutoUploadTimer));
        AddNextFrameToDo(&YULKMJ_YYBtn::NextFrameUpload, this);
    }
}

void YULKMJ_YYBtn::touchCancelled(engine::Touch* touch, engine::Event* event) { touchEnded(touch, event); }

void YULKMJ_YYBtn::AutoUploadTimer(float) {
    unschedule(engine::scheduleSelector(&YULKMJ_YYBtn::AutoUploadTimer));
    if (m_pButton) m_pButton->setScale(1);
    Post(DREBMJ_VoiceTalkLayer::kRemove);
    if (YULKMJ_VoiceTalkLogic::GetInstance()->StopRecord() == 0) {
        m_iState = STATE_IDLE;
        AddNextFrameToDo(&YULKMJ_YYBtn::NextFrameUpload, this);
    }
}

void YULKMJ_YYBtn::NextFrameUpload(engine::Ref*) { YULKMJ_VoiceTalkLogic::GetInstance()->UploadRecord(); }

void YULKMJ_YYBtn::OnResume() {
    if (m_pButton) m_pButton->setScale(1);
}

}  // namespace fourmj_Zuqhimvelo
