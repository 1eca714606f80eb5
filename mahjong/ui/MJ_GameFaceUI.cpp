/*
 * Shows a row of picture buttons, each with its own cool-down drawn as a draining mask. A press
 * locks its button through m_bReady, starts the timed action and reports the button index with
 * m_iSeat to the callback. CallFuncCoolDown unlocks the button when the action ends, and onExit
 * unlocks all of them.
 */
#include "mahjong/ui/MJ_GameFaceUI.h"

#include <cstdint>
#include <cstdio>

#include "engine/Actions.h"
#include "engine/ProgressActions.h"
#include "engine/ProgressTimer.h"
#include "engine/Sprite.h"
#include "framework/ui/ZorvButton.h"

namespace fourmj_Zuqhimvelo {

void MJ_GameFaceUI::onEnter() {
    ZorvGameLayer::onEnter();
    setTouchEnabled(true);
    if (m_pButton[0]) return;
    for (int i = 0; i < kButtons; ++i) {
        char icon[40];
        std::snprintf(icon, sizeof icon, "yulkmj_yx_prop_%d.png", i);
        // The row is laid out around the layer's origin in steps of 80: x is -120, -40, 40 and so
        // on.
        const engine::Point at(80.0f * i - 120, 0);
        m_pButton[i] = ZorvButton::create("yulkmj_yx_txxx_hz1.png", "yulkmj_yx_txxx_hz1.png", nullptr, icon, this,
                                          engine::menuSelector(&MJ_GameFaceUI::OnBtnChatFace));
        if (m_pButton[i]) {
            m_pButton[i]->SetBtnPos(at);
            addChild(m_pButton[i]);
        }
        if (engine::Sprite* mask = engine::Sprite::createWithSpriteFrameName("yulkmj_yx_txxx_hz_zz.png")) {
            m_pMask[i] = engine::ProgressTimer::create(mask);
            if (m_pMask[i]) {
                m_pMask[i]->setType(engine::ProgressTimerType::Bar);
                // Midpoint at the bottom and change along y only: as the percentage falls from 100
                // to 0, the mask shrinks towards the bottom edge.
                m_pMask[i]->setMidpoint(engine::Vec2(0.5f, 0));
                m_pMask[i]->setBarChangeRate(engine::Vec2(0, 1));
                m_pMask[i]->setPercentage(0);
                m_pMask[i]->setPosition(at);
                addChild(m_pMask[i], 1);
            }
        }
    }
}

// The flags are set back by hand because the actions that would do it go with the masks; otherwise
// a button left cooling would come back locked.
void MJ_GameFaceUI::onExit() {
    ZorvGameLayer::onExit();  // drops the buttons and masks with their cool-downs
    for (int i = 0; i < kButtons; ++i) {
        m_bReady[i] = true;
        m_pButton[i] = nullptr;
        m_pMask[i] = nullptr;
    }
}

void MJ_GameFaceUI::OnBtnChatFace(engine::Ref* sender) {
    for (int i = 0; i < kButtons; ++i) {
        if (!m_pButton[i] || !m_pButton[i]->IsButtonObject(sender)) continue;
        if (!m_bReady[i]) return;  // cooling down: nothing is sent
        // Locked before the callback runs, so a second press arriving from inside it is refused.
        m_bReady[i] = false;
        if (engine::ProgressTimer* mask = m_pMask[i]) {
            mask->setPercentage(100);
            // The button index travels inside the data pointer itself, so there is no memory to
            // own or free; CallFuncCoolDown casts it back and checks its range.
            mask->runAction(engine::Sequence::create(
                engine::ProgressFromTo::create(kCoolDownSeconds, 100, 0),
                engine::CallFuncND::create(this, engine::callfuncNDSelector(&MJ_GameFaceUI::CallFuncCoolDown),
                                           reinterpret_cast<void*>(static_cast<intptr_t>(i)))));
        } else {
            // Without a mask picture the layer runs a plain delay of the same length, so the
            // button still unlocks.
            runAction(engine::Sequence::create(
                engine::DelayTime::create(kCoolDownSeconds),
                engine::CallFuncND::create(this, engine::callfuncNDSelector(&MJ_GameFaceUI::CallFuncCoolDown),
                                           reinterpret_cast<void*>(static_cast<intptr_t>(i)))));
        }
        if (m_pCallBack) m_pCallBack->CallOnFaceBtn(i, m_iSeat);
        return;
    }
}

void MJ_GameFaceUI::CallFuncCoolDown(engine::Node*, void* data) {
    const intptr_t index = reinterpret_cast<intptr_t>(data);
    if (index < 0 || index >= kButtons) return;
    m_bReady[index] = true;
}

// One digit per button in index order: a text starting "ready=101" means that button 1 is cooling
// down.
std::string MJ_GameFaceUI::describe() const {
    std::string text = "ready=";
    for (bool ready : m_bReady) text += ready ? '1' : '0';
    return text;
}

}  // namespace fourmj_Zuqhimvelo
