#pragma once
// ZorvImageSprite: a sprite from an image file whose texture use is counted for the layer
// that shows it (ZorvGameLayer::AddTextureNoLoad), so the texture is released when that layer
// leaves the stage. Engine thread only.
#include "engine/Sprite.h"

class ZorvGameLayer;

class ZorvImageSprite : public engine::Sprite {
public:
    // Autoreleased; null when the file cannot be loaded. With a layer, the layer counts the
    // texture (only for a sprite that was made).
    static ZorvImageSprite* spriteWithFile(const char* file, ZorvGameLayer* layer);
};
