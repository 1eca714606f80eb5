/*
 * Plays queued notices one at a time on a strip that waits just above the top edge of the window.
 * ShowNotice only queues; update, run each frame, takes the next text when m_bRunning is false and
 * schedules PlayNoticeAni, which moves strip and label together and clears the flag at the end of
 * the run. Leaving the stage drops the queue and both children, and onEnter builds the children
 * again at their resting place.
 */
#include "mahjong/ui/MJ_GameBullUI.h"

#include "engine/ContentScale.h"
#include "engine/Layer.h"
#include "framework/ui/BasePT.h"
#include "framework/ui/ZorvLableText.h"

namespace fourmj_Zuqhimvelo {

int g_iScrollFrame = 40;

void MJ_GameBullUI::onEnter() {
    ZorvGameLayer::onEnter();
    if (!m_pStrip) {
        const float w = static_cast<float>(BasePT::g_iWindowWidth), h = static_cast<float>(BasePT::g_iWindowHeight);
        m_pStrip = engine::LayerColor::create(engine::Color4B(0, 0, 0, 120), w, kStripHeight);
        if (m_pStrip) {
            // A colour layer stands on its bottom-left corner: centred at (w / 2, h + 27).
            m_pStrip->setPosition(engine::Point(0, h));
            m_pStrip->setVisible(false);
            addChild(m_pStrip);
        }
        const float scale = engine::contentScaleFactor() > 0 ? engine::contentScaleFactor() : 1;
        m_pLabel = ZorvLableText::lableTextWithString("", 28 / scale, "Arial", engine::Size(), engine::TextAlignment::Center);
        if (m_pLabel) {
            m_pLabel->setColor(engine::Color3B(190, 255, 15));
            m_pLabel->setPosition(engine::Point(w / 2, h + kStripHeight / 2));
            addChild(m_pLabel, 1);
        }
    }
    scheduleUpdate();
}

void MJ_GameBullUI::onExit() {
    unscheduleUpdate();
    unschedule(engine::scheduleSelector(&MJ_GameBullUI::PlayNoticeAni));
    m_vcNotice.clear();
    m_bRunning = false;
    ZorvGameLayer::onExit();  // drops the strip and the label
    m_pStrip = nullptr;
    m_pLabel = nullptr;
}

// A null text is queued as an empty string and still takes a full run of the strip.
void MJ_GameBullUI::ShowNotice(const char* text) { m_vcNotice.push_back(text ? text : ""); }

void MJ_GameBullUI::update(float) {
    if (m_bRunning || m_vcNotice.empty()) return;
    const std::string text = m_vcNotice.front();
    m_vcNotice.pop_front();
    if (m_pLabel) m_pLabel->SetLableString(text.c_str());
    m_bRunning = true;
    // Both counters must start at zero, because a run cut short by onExit leaves its old values
    // behind.
    m_iStep = 0;
    m_fHold = 0;
    if (m_pStrip) m_pStrip->setVisible(true);
    schedule(engine::scheduleSelector(&MJ_GameBullUI::PlayNoticeAni));
}

void MJ_GameBullUI::MoveBy(float dy) {
    if (m_pStrip) m_pStrip->setPositionY(m_pStrip->getPosition().y + dy);
    if (m_pLabel) m_pLabel->setPositionY(m_pLabel->getPosition().y + dy);
}

// m_iStep drives three phases. With 40 frames each step is 54 / 40 = 1.35: steps 0 to 39 move
// down, step 40 waits until the summed dt reaches 4 s, and steps 41 to 80 move up. The 40 moves
// each way cancel out, so the next notice starts from the same place. The frame count is read
// again on each call, so it has to stay the same during a run for this to hold.
void MJ_GameBullUI::PlayNoticeAni(float dt) {
    const int frames = g_iScrollFrame > 0 ? g_iScrollFrame : 1;
    const float step = kStripHeight / frames;
    if (m_iStep < frames) {
        MoveBy(-step);
        ++m_iStep;
    } else if (m_iStep == frames) {
        m_fHold += dt;
        if (m_fHold >= kHoldSeconds) {
            m_fHold = 0;
            ++m_iStep;
        }
    } else {
        MoveBy(step);
        ++m_iStep;
    }
    if (m_iStep > 2 * frames) {
        m_bRunning = false;
        unschedule(engine::scheduleSelector(&MJ_GameBullUI::PlayNoticeAni));
        if (m_pStrip) m_pStrip->setVisible(false);
    }
}

}  // namespace fourmj_Zuqhimvelo
