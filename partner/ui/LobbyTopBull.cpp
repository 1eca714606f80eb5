/*
 * Runs a notice ticker as a chain of engine actions. ShowNotice queues a text and Show takes the
 * front one, sliding the bar in first if it is hidden. StartShowTxt then sends label and icon
 * through the clip, and the end of the label's run calls CallBackShowEnd, which schedules Show
 * again or slides the bar out. m_bShowing is the gate between these steps: Show sets it,
 * CallBackShowEnd and onExit clear it.
 */
#include "partner/ui/LobbyTopBull.h"

#include "engine/ClippingNode.h"
#include "engine/ContentScale.h"
#include "engine/InstantActions.h"
#include "engine/IntervalActions.h"
#include "engine/Layer.h"
#include "partner/ui/WidgetParts.h"

namespace ns_yulkts_Zuqhimvelo {

void LobbyTopBull::onEnter() {
    ZorvGameLayer::onEnter();
    AddFrameSprite(this, "notice_bg.png", engine::Point(0, 0), -2);
    engine::LayerColor* stencil = engine::LayerColor::create(engine::Color4B(255, 255, 255, 255), kClipWidth, kClipHeight);
    stencil->setPosition(engine::Vec2(-kClipWidth / 2, -kClipHeight / 2));
    engine::ClippingNode* clip = engine::ClippingNode::create(stencil);
    addChild(clip, 2);
    m_pLabel = AddTextLabel(clip, "", 24 / engine::contentScaleFactor(), engine::Color3B::white(), engine::Point(0, 0));
    m_pLabel->setVisible(false);
    m_pIcon = AddFrameSprite(clip, "notice_laba.png", engine::Point(0, 0), 1);
    m_pIcon->setVisible(false);
    setVisible(false);
}

// Clearing m_bShowing matters when a notice is cut off midway: left set, it would make Show return
// at once after the next entry. The queue is kept.
void LobbyTopBull::onExit() {
    ZorvGameLayer::onExit();
    m_pLabel = nullptr;
    m_pIcon = nullptr;
    m_bShowing = false;
}

void LobbyTopBull::ShowNotice(const char* text) {
    m_vcNotice.push_back(text ? text : "");
    Show();
}

void LobbyTopBull::Show() {
    if (m_vcNotice.empty() || m_bShowing || !isRunning() || !m_pLabel) return;
    m_bShowing = true;
    m_pLabel->setString(m_vcNotice.front());
    m_pLabel->setVisible(false);
    m_vcNotice.pop_front();
    if (isVisible()) {
        StartShowTxt();
        return;
    }
    // The instant jump up by 50 and the slide down by 50 cancel out, so the bar ends where it
    // stood.
    stopAllActions();
    runAction(engine::Sequence::create(
        engine::Hide::create(), engine::MoveBy::create(0, engine::Vec2(0, kSlide)), engine::Show::create(),
        engine::MoveBy::create(kSlideTime, engine::Vec2(0, -kSlide)),
        engine::CallFunc::create(this, engine::callfuncSelector(&LobbyTopBull::StartShowTxt))));
}

void LobbyTopBull::StartShowTxt() {
    if (!m_pLabel || !m_pIcon) return;
    const float w = m_pLabel->getContentSize().width;
    const float i = m_pIcon->getContentSize().width;
    // With w = 200 and i = 40, startX is 420 and endX -420. The label runs from 440 to -420 in 8.6
    // s, the icon from 300 to -420 in 7.2 s, so both move at kSpeed and stay 140 apart.
    const float startX = kClipWidth / 2 + (w + i) / 2;
    const float endX = -kClipWidth / 2 - (w + i) / 2;
    const engine::Vec2 end(endX, 0);
    m_pLabel->stopAllActions();
    m_pLabel->setPosition(engine::Vec2(startX + i / 2, 0));
    m_pLabel->setVisible(true);
    m_pLabel->runAction(engine::Sequence::create(
        engine::MoveTo::create((startX - endX + i / 2) / kSpeed, end),
        engine::CallFunc::create(this, engine::callfuncSelector(&LobbyTopBull::CallBackShowEnd))));
    m_pIcon->stopAllActions();
    m_pIcon->setPosition(engine::Vec2(startX - (w / 2 + 20), 0));
    m_pIcon->setVisible(true);
    m_pIcon->runAction(engine::Sequence::create(engine::MoveTo::create((startX - endX - w / 2 - 20) / kSpeed, end),
                                                engine::Hide::create()));
}

void LobbyTopBull::CallBackShowEnd() {
    m_bShowing = false;
    if (m_pLabel) m_pLabel->setString("");
    if (!m_vcNotice.empty()) {
        runAction(engine::Sequence::create(engine::DelayTime::create(kGapTime),
                                           engine::CallFunc::create(this, engine::callfuncSelector(&LobbyTopBull::Show))));
        return;
    }
    // Once hidden, the bar drops back by kSlide, ready for the next slide in.
    runAction(engine::Sequence::create(engine::MoveBy::create(kSlideTime, engine::Vec2(0, kSlide)), engine::Hide::create(),
                                       engine::MoveBy::create(0, engine::Vec2(0, -kSlide))));
}

std::string LobbyTopBull::ShownText() const { return m_bShowing && m_pLabel ? m_pLabel->getString() : std::string(); }

}  // namespace ns_yulkts_Zuqhimvelo
