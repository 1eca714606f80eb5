/*
 * Builds the small visual parts of the table's widgets and formats short texts for them. The
 * sprite helpers all go through HasFrame before asking for a sprite by frame name, and
 * AddFrameSprite and AddPanelCorners build on MakeFrameSprite, so they inherit its empty-sprite
 * fallback. The Add helpers set up the node first and attach it last, and a null parent simply
 * leaves it unattached. The text helpers accept null as an empty text.
 */
#include "partner/ui/WidgetParts.h"

#include <cstdio>
#include <cstring>

#include "engine/Scale9Sprite.h"
#include "engine/SpriteFrameCache.h"
#include "framework/ui/ZorvLableText.h"
#include "lobby/logic/QuamTextFormat.h"
#include "widgets/QuamComMethod.h"

namespace ns_yulkts_Zuqhimvelo {

namespace {

// A frame of that name is in the cache (a missing one is logged by the cache).
bool HasFrame(const char* frame) {
    // Null and empty names are turned away before the cache is asked.
    return frame && frame[0] && engine::SpriteFrameCache::getInstance()->spriteFrameByName(frame) != nullptr;
}

}  // namespace

engine::Sprite* MakeFrameSprite(const char* frame) {
    engine::Sprite* sprite = HasFrame(frame) ? engine::Sprite::createWithSpriteFrameName(frame) : nullptr;
    return sprite ? sprite : engine::Sprite::create();
}

engine::Sprite* MakeFrameOrFileSprite(const char* name) {
    engine::Sprite* sprite = HasFrame(name) ? engine::Sprite::createWithSpriteFrameName(name) : nullptr;
    // The sheet wins over a file of the same name; the file is tried when no sprite came from the
    // sheet.
    if (!sprite && name && name[0]) sprite = engine::Sprite::create(name);
    return sprite ? sprite : engine::Sprite::create();
}

engine::Sprite* AddFrameSprite(engine::Node* parent, const char* frame, const engine::Point& at, int zOrder,
                               const engine::Vec2& anchor) {
    engine::Sprite* sprite = MakeFrameSprite(frame);
    sprite->setAnchorPoint(anchor);
    sprite->setPositionInPixels(at);
    // Without a parent nothing holds the sprite beyond its autorelease, so the caller must add or
    // retain it soon.
    if (parent) parent->addChild(sprite, zOrder);
    return sprite;
}

engine::Node* AddNineSlice(engine::Node* parent, const char* frame, const engine::Size& size, const engine::Point& at,
                           int zOrder) {
    engine::Node* panel = HasFrame(frame) ? engine::Scale9Sprite::createWithSpriteFrameName(frame) : nullptr;
    if (!panel) {
        panel = engine::Node::create();
        // Centres the empty node on `at`, so children placed by the panel's size keep their places
        // when the frame is missing.
        panel->setAnchorPoint(engine::Vec2(0.5f, 0.5f));
    }
    panel->setContentSize(size);
    panel->setPositionInPixels(at);
    if (parent) parent->addChild(panel, zOrder);
    return panel;
}

engine::LabelTTF* AddTextLabel(engine::Node* parent, const char* text, float fontSize, const engine::Color3B& colour,
                               const engine::Point& at, const engine::Vec2& anchor, int zOrder) {
    engine::LabelTTF* label =
        ZorvLableText::lableTextWithString(text ? text : "", fontSize, "Arial", engine::Size(), engine::TextAlignment::Left);
    // The fallback label needs a positive size, so zero or a negative one becomes 1.
    if (!label) label = engine::LabelTTF::create(text ? text : "", "Arial", fontSize > 0 ? fontSize : 1);
    label->setColor(colour);
    label->setAnchorPoint(anchor);
    label->setPositionInPixels(at);
    if (parent) parent->addChild(label, zOrder);
    return label;
}

void AddPanelCorners(engine::Node* panel, const char* frame) {
    if (!panel) return;
    // The size is read once, so the panel must have its final size before this call; resizing it
    // later leaves the ornaments behind.
    const engine::Size size = panel->getContentSize();
    struct Corner {
        engine::Vec2 anchor;
        engine::Point at;
        bool flipX, flipY;
    };
    // Each ornament is anchored at its own corner and so lies inside the panel. On a 268 by 118
    // panel the top right one has anchor (1, 1) at (268, 118). The picture is used unflipped at
    // the bottom right.
    const Corner corners[] = {{{0, 1}, {0, size.height}, true, true},
                              {{1, 1}, {size.width, size.height}, false, true},
                              {{0, 0}, {0, 0}, true, false},
                              {{1, 0}, {size.width, 0}, false, false}};
    for (const Corner& corner : corners) {
        engine::Sprite* sprite = AddFrameSprite(panel, frame, corner.at, 1, corner.anchor);
        sprite->setFlipX(corner.flipX);
        sprite->setFlipY(corner.flipY);
    }
}

bool TouchInside(const engine::Node* node, const engine::Touch* touch) {
    if (!node || !touch || !node->isRunning()) return false;
    const engine::Node* parent = node->getParent();
    // The bounding box is in the parent's space, so the touch is converted there and not into the
    // node's own space; a node without a parent is compared with the raw location.
    const engine::Vec2 at = parent ? parent->convertToNodeSpace(touch->getLocation()) : touch->getLocation();
    return node->boundingBox().containsPoint(at);
}

std::string FormatIntText(const char* format, int a) {
    const char* text = format ? format : "";
    // The check must come before snprintf: a text holding %s or a second %d would make it read an
    // argument that was not passed.
    if (!IsIntFormat(text, 1)) return text;
    char out[512];
    // The result is cut to 511 characters.
    std::snprintf(out, sizeof out, text, a);
    return out;
}

std::string FormatIntText(const char* format, int a, int b) {
    const char* text = format ? format : "";
    if (!IsIntFormat(text, 2)) return text;
    char out[512];
    std::snprintf(out, sizeof out, text, a, b);
    return out;
}

std::string CutName(const char* text, int width) {
    char out[128] = {};
    const char* in = text ? text : "";
    // The buffer starts zeroed, so the result is an empty string if nothing is written to it.
    QuamComMethod::GetStrWithPointedNum(in, static_cast<int>(std::strlen(in)), width, out, static_cast<int>(sizeof out));
    return out;
}

}  // namespace ns_yulkts_Zuqhimvelo
