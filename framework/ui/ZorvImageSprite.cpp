/*
 * Builds a sprite from an image file and counts its texture for the given layer after loading has
 * succeeded.
 */
#include "framework/ui/ZorvImageSprite.h"

#include "framework/ui/ZorvGameLayer.h"

ZorvImageSprite* ZorvImageSprite::spriteWithFile(const char* file, ZorvGameLayer* layer) {
    if (!file || !*file) return nullptr;
    ZorvImageSprite* sprite = new ZorvImageSprite();
    if (!engine::autoreleaseIfInitialised(sprite, sprite->initWithFile(file))) return nullptr;
    if (layer) layer->AddTextureNoLoad(file);
    return sprite;
}
