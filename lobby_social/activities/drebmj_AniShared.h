#pragma once
// What the animated lobby buttons share: their random numbers, lrand48() / 2^31, uniform in
// [0, 1) and drawn anew for each use, and the clipping node of the button's mask
// ("drebmj_dt_mask.png", alpha threshold 0.1) in which the particles and streaks live.
// Engine thread only.
#include <cstdlib>

#include "engine/ClippingNode.h"
#include "engine/Sprite.h"

inline float drebmj_AniRandom() { return static_cast<float>(static_cast<double>(lrand48()) / 2147483648.0); }

// The mask's clipping node, added to `layer` at z 1 with `tag`.
inline engine::ClippingNode* drebmj_AddMaskClip(engine::Node* layer, int tag) {
    engine::ClippingNode* clip = engine::ClippingNode::create(engine::Sprite::createWithSpriteFrameName("drebmj_dt_mask.png"));
    clip->setAlphaThreshold(0.1f);
    layer->addChild(clip, 1, tag);
    return clip;
}
