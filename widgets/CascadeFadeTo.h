#pragma once
// CascadeFadeTo: a fade to an opacity that also fades the target's children, grandchildren
// and great-grandchildren: on start each of them gets an engine fade of its own with the
// same duration and opacity (a fourth level is left alone). The target itself goes from its
// opacity at the start to the end opacity, the fraction dropped. create() returns an
// autoreleased action. Engine thread only.
#include <cstdint>

#include "engine/Action.h"

class CascadeFadeTo : public engine::ActionInterval {
public:
    static constexpr int kLevels = 3;

    static CascadeFadeTo* create(float duration, uint8_t opacity);
    // A new autoreleased action of the same duration and opacity.
    CascadeFadeTo* clone() const;

    void startWithTarget(engine::Node* target) override;
    void update(float t) override;

    uint8_t m_cToOpacity;
    uint8_t m_cFromOpacity = 255;

private:
    CascadeFadeTo(float duration, uint8_t opacity) : engine::ActionInterval(duration), m_cToOpacity(opacity) {}
    void FadeChildren(engine::Node* node, int level);
};
