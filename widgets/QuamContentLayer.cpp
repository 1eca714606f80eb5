/*
 * Builds the label and its clip on entry, then turns a finger's drag into moves of that label.
 * onEnter measures the wrapped text and derives two limits from it; touchesBegan claims a touch
 * that lands inside the panel, touchesMoved shifts the label by clamped steps, and touchesEnded
 * picks the resting place. The handlers share m_bTouch, m_ptLast and the label's y, and return at
 * once when there is no label.
 */
#include "widgets/QuamContentLayer.h"

#include <algorithm>

#include "engine/ClippingNode.h"
#include "engine/IntervalActions.h"
#include "engine/LabelTTF.h"

namespace {

const engine::Color3B kTextColor(36, 101, 138);

}  // namespace

QuamContentLayer::QuamContentLayer(const std::string& text, int lines, const engine::Rect& clip, float fontSize)
    : m_strText(text), m_iLines(lines), m_rtClip(clip), m_fFontSize(fontSize) {}

void QuamContentLayer::onEnter() {
    ZorvGameLayer::onEnter();
    setTouchEnabled(true);
    m_pLabel = engine::LabelTTF::create(m_strText, "Arial", m_fFontSize, engine::Size(m_rtClip.size.width, 0),
                                        engine::TextAlignment::Left);
    if (!m_pLabel) return;
    // With the anchor on the top edge, the label's y is the top of the text; LabelTop, both limits
    // and the resting places count on that.
    m_pLabel->setAnchorPoint(engine::Vec2(0.5f, 1));
    m_pLabel->setPosition(m_rtClip.getMidX(), m_rtClip.getMaxY());
    m_pLabel->setColor(kTextColor);
    engine::LayerColor* stencil =
        engine::LayerColor::create(engine::Color4B(255, 255, 255, 255), m_rtClip.size.width, m_rtClip.size.height);
    stencil->setPosition(m_rtClip.origin);
    engine::ClippingNode* clipper = engine::ClippingNode::create(stencil);
    clipper->addChild(m_pLabel);
    addChild(clipper);

    const float t = m_pLabel->getContentSize().height;
    const float k = m_rtClip.size.height;
    const float q = std::min(t, k) / 4;
    const float s = m_iLines > 0 ? t / static_cast<float>(m_iLines + 1) : t;
    m_fTextHeight = t;
    // For a panel from y 0 to 400 and a text 1000 high, q is 100: the top may come down to 300 and
    // the bottom may rise to 100, while at rest they stand at 400 and -600.
    m_iLowerLimit = static_cast<int>(m_rtClip.origin.y + k - q);
    m_iUpperLimit = k > t ? static_cast<int>(m_rtClip.origin.y + k - s + q) : static_cast<int>(m_rtClip.origin.y + q);
}

float QuamContentLayer::LabelTop() const { return m_pLabel ? m_pLabel->getPositionY() : 0; }

void QuamContentLayer::touchesBegan(const engine::TouchList& touches, engine::Event*) {
    if (touches.empty() || !m_pLabel) return;
    const engine::Point p = convertTouchToNodeSpace(touches[0]);
    m_bTouch = m_rtClip.containsPoint(p);
    if (!m_bTouch) return;
    m_ptLast = p;
    // Stops an ease-back still running, which would otherwise go on setting the position against
    // the finger.
    m_pLabel->stopAllActions();
}

void QuamContentLayer::touchesMoved(const engine::TouchList& touches, engine::Event*) {
    if (touches.empty() || !m_pLabel || !m_bTouch) return;
    const engine::Point p = convertTouchToNodeSpace(touches[0]);
    if (m_rtClip.containsPoint(p)) {
        float dy = p.y - m_ptLast.y;
        const float top = LabelTop();
        // The step is cut to what is left before the limit; the min with 0 keeps a label already
        // past it from jumping back up.
        if (dy < 0 && top + dy < static_cast<float>(m_iLowerLimit)) dy = std::min(0.0f, m_iLowerLimit - top);
        if (dy > 0 && top - m_fTextHeight + dy > static_cast<float>(m_iUpperLimit)) {
            dy = std::max(0.0f, m_iUpperLimit - (top - m_fTextHeight));
        }
        m_pLabel->setPositionY(top + dy);
    }
    // Updated outside the panel too, so a finger that leaves and comes back does not make the text
    // jump by the distance it travelled meanwhile.
    m_ptLast = p;
}

void QuamContentLayer::touchesEnded(const engine::TouchList& touches, engine::Event*) {
    if (touches.empty() || !m_pLabel || !m_bTouch) return;
    m_bTouch = false;
    const float clipTop = m_rtClip.getMaxY();
    const float top = LabelTop();
    float target = top;
    if (m_fTextHeight < m_rtClip.size.height) {
        target = clipTop;
    } else if (clipTop > top) {
        // The top hangs below the panel's top, so the text was dragged down.
        target = clipTop;
    } else if (top - m_fTextHeight > m_rtClip.origin.y) {
        target = m_rtClip.origin.y + m_fTextHeight;
    }
    if (target != top) m_pLabel->runAction(engine::MoveTo::create(kBackTime, engine::Vec2(m_pLabel->getPositionX(), target)));
}
