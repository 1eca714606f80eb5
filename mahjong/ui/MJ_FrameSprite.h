#pragma once
// The mahjong table's pictures by frame name: a sprite of the frame, or an empty sprite (logged
// with `who`) when the frame is missing, so that an effect keeps its timing and a bar its
// layout. Autoreleased. Engine thread only.
#include "engine/Log.h"
#include "engine/Sprite.h"

namespace fourmj_Zuqhimvelo {

inline engine::Sprite* MJ_FrameSprite(const char* frame, const char* who) {
    if (engine::Sprite* sprite = engine::Sprite::createWithSpriteFrameName(frame)) return sprite;
    engine::log("%s: frame[%s] missing", who, frame);
    return engine::Sprite::create();
}

}  // namespace fourmj_Zuqhimvelo
