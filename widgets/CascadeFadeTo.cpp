/*
 * Only the target's own opacity is stepped in update. The descendants are handed separate engine
 * fades once, at the start, so children added to the tree later are not faded.
 */
#include "widgets/CascadeFadeTo.h"

#include "engine/IntervalActions.h"
#include "engine/Node.h"

CascadeFadeTo* CascadeFadeTo::create(float duration, uint8_t opacity) {
    return engine::autoreleased(new CascadeFadeTo(duration, opacity));
}

CascadeFadeTo* CascadeFadeTo::clone() const { return create(getDuration(), m_cToOpacity); }

void CascadeFadeTo::startWithTarget(engine::Node* target) {
    engine::ActionInterval::startWithTarget(target);
    if (!target) return;
    m_cFromOpacity = target->getOpacity();
    FadeChildren(target, 1);
}

void CascadeFadeTo::FadeChildren(engine::Node* node, int level) {
    // Levels count from 1 for the target's children, so the call with level 4 ends the recursion.
    if (level > kLevels) return;
    // A copy: a fade that removes its node does not disturb the walk.
    const std::vector<engine::Node*> children = node->getChildren();
    for (engine::Node* child : children) {
        child->runAction(engine::FadeTo::create(getDuration(), m_cToOpacity));
        FadeChildren(child, level + 1);
    }
}

void CascadeFadeTo::update(float t) {
    if (!target_) return;
    const float from = m_cFromOpacity;
    // Worked example: from 255 to 0 at t 0.5 gives 127.5, stored as 127.
    float opacity = from + (static_cast<float>(m_cToOpacity) - from) * t;
    // An ease may overshoot 0..1.
    opacity = opacity < 0 ? 0 : (opacity > 255 ? 255 : opacity);
    target_->setOpacity(static_cast<uint8_t>(opacity));
}
