/*
 * Wraps node creation and text formatting for the game's screens. The picture helpers replace a
 * missing picture with a logged empty node, so callers can place it and add children without a
 * null check. AddTextLabel is the exception and can return null, which SetCutText accepts. The
 * larger helpers, for the talk bubble and the dialog panel, are composed from the small ones. The
 * text functions check a line's format before using it with values.
 */
#include "ddz/ui/SanRenUiTools.h"

#include <cstdio>

#include "ddz/ui/PT.h"
#include "ddz/ui/SR_GameText.h"
#include "engine/Animate.h"
#include "engine/Animation.h"
#include "engine/Layer.h"
#include "engine/Log.h"
#include "engine/Scale9Sprite.h"
#include "engine/Sprite.h"
#include "engine/SpriteFrameCache.h"
#include "framework/store/BaseGlobal.h"
#include "framework/ui/BasePT.h"
#include "framework/ui/ZorvLableText.h"
#include "lobby/logic/QuamTextFormat.h"

namespace ns_ddz_Zuqhimvelo {

namespace {

const char* const kFont = "Arial";

// Passes a real sprite through untouched. The name may be null and is then logged as empty,
// because "%s" must not receive a null pointer.
engine::Sprite* OrEmpty(engine::Sprite* sprite, const char* kind, const char* name) {
    if (sprite) return sprite;
    engine::log("SanRenUiTools: %s [%s] missing", kind, name ? name : "");
    return engine::Sprite::create();
}

}  // namespace

engine::Sprite* FrameSprite(const char* frame) {
    return OrEmpty(frame ? engine::Sprite::createWithSpriteFrameName(frame) : nullptr, "frame", frame);
}

engine::Sprite* FileSprite(const char* file) {
    return OrEmpty(file ? engine::Sprite::create(file) : nullptr, "picture", file);
}

// With a null parent the sprite is still placed and returned, and the caller must add it somewhere
// to keep it.
engine::Sprite* AddFrameSprite(engine::Node* parent, const char* frame, const engine::Point& at, int zOrder) {
    engine::Sprite* sprite = FrameSprite(frame);
    sprite->setPosition(at);
    if (parent) parent->addChild(sprite, zOrder);
    return sprite;
}

// The position indexes the place table unchecked, so it must be a valid seat position. The inner
// picture is centred in the bubble and moves with it.
engine::Sprite* AddTalkBubble(engine::Node* parent, int pos, int zOrder) {
    engine::Sprite* bubble = AddFrameSprite(parent, "kletddz_yuyin_bg_8.png", PT::g_ptSRGameTalkTip[pos], zOrder);
    const engine::Size size = bubble->getContentSize();
    engine::Sprite* inner = AddFrameSprite(bubble, "kletddz_yuyin_bg_9.png", engine::Point(size.width / 2, size.height / 2));
    // Position 2 gets the mirrored bubble; the flip is set on both pictures so that they still
    // match.
    if (pos == 2) {
        bubble->setFlipX(true);
        inner->setFlipX(true);
    }
    return bubble;
}

engine::Node* Scale9Frame(const char* frame, const engine::Size& size) {
    engine::Node* node = frame ? engine::Scale9Sprite::createWithSpriteFrameName(frame) : nullptr;
    if (!node) {
        engine::log("SanRenUiTools: frame [%s] missing", frame ? frame : "");
        node = engine::Node::create();
        node->setAnchorPoint(engine::Vec2(0.5f, 0.5f));
    }
    node->setContentSize(size);
    return node;
}

// Puts the dimming layer at z 0 and the panel at z 1 as siblings, so the dimming does not cover
// the panel. The parent must not be null. Callers add their content to the returned panel, whose
// coordinates run from (0, 0) to the given size.
engine::Node* AddDialogPanel(engine::Node* parent, const engine::Size& size, const char* title, uint8_t dimOpacity) {
    engine::LayerColor* dim = engine::LayerColor::create(engine::Color4B(0, 0, 0, dimOpacity));
    dim->setScale(2);
    parent->addChild(dim);
    engine::Node* panel = Scale9Frame("kletddz_ty_bg.png", size);
    panel->setPosition(static_cast<float>(BasePT::g_iWindowWidth) / 2, static_cast<float>(BasePT::g_iWindowHeight) / 2);
    parent->addChild(panel, 1);
    const float w = size.width;
    const float h = size.height;
    struct Corner {
        engine::Vec2 anchor;
        engine::Point at;
        bool flipX, flipY;
    };
    // One ornament picture serves all corners: unflipped at the bottom right, mirrored for the
    // others. Each anchor matches its corner, so the ornament lies inside the panel. On a 600 x
    // 400 panel the top left one is at (0, 400), flipped both ways.
    const Corner corners[] = {{engine::Vec2(0, 1), engine::Point(0, h), true, true},
                              {engine::Vec2(1, 1), engine::Point(w, h), false, true},
                              {engine::Vec2(0, 0), engine::Point(0, 0), true, false},
                              {engine::Vec2(1, 0), engine::Point(w, 0), false, false}};
    for (const Corner& corner : corners) {
        engine::Sprite* ornament = AddFrameSprite(panel, "kletddz_ty_bgbjxs.png", corner.at);
        ornament->setAnchorPoint(corner.anchor);
        ornament->setFlipX(corner.flipX);
        ornament->setFlipY(corner.flipY);
    }
    engine::Sprite* titleBar = AddFrameSprite(panel, "kletddz_ty_titlebg.png", engine::Point(w / 2, h - 10));
    const engine::Size titleSize = titleBar->getContentSize();
    AddFrameSprite(titleBar, title, engine::Point(titleSize.width / 2, titleSize.height / 2));
    return panel;
}

// Missing frames are skipped, which shortens the animation: five names with one missing at a delay
// of 0.1 play for 0.4 s, not 0.5.
engine::Animate* FrameAnimate(const std::vector<std::string>& frames, float delay) {
    std::vector<engine::SpriteFrame*> found;
    for (const std::string& name : frames) {
        engine::SpriteFrame* frame = engine::SpriteFrameCache::getInstance()->spriteFrameByName(name);
        if (frame) {
            found.push_back(frame);
        } else {
            engine::log("SanRenUiTools: frame [%s] missing", name.c_str());
        }
    }
    return engine::Animate::create(engine::Animation::createWithSpriteFrames(found, delay));
}

ZorvLableText* AddTextLabel(engine::Node* parent, const char* text, float size, const engine::Color3B& colour,
                            const engine::Vec2& anchor, const engine::Point& at, int zOrder) {
    ZorvLableText* label =
        ZorvLableText::lableTextWithString(text ? text : "", size, kFont, engine::Size(), engine::TextAlignment::Left);
    // Callers that use the result directly must allow for null.
    if (!label) return nullptr;
    label->setColor(colour);
    label->setAnchorPoint(anchor);
    label->setPosition(at);
    if (parent) parent->addChild(label, zOrder);
    return label;
}

// The full text is set first because the cut works on what the label holds.
void SetCutText(ZorvLableText* label, const char* text, float width) {
    if (!label) return;
    label->SetLableString(text ? text : "");
    BaseGlobal::CutTTFWidth(label, width);
}

// The game text itself serves as the printf format, so it is used only if IsIntFormat accepts it
// for one int; a mismatch would be undefined behaviour. Other texts come back unformatted. Results
// longer than 255 characters are cut off.
std::string GameTextInt(int line, int value) {
    const char* text = SR_GameText::GetText(line);
    if (!IsIntFormat(text, 1)) return text;
    char out[256];
    std::snprintf(out, sizeof out, text, value);
    return out;
}

// As GameTextInt, but for two ints, filled in the order first, second; a line accepted for one int
// only is returned as it stands.
std::string GameTextInts(int line, int first, int second) {
    const char* text = SR_GameText::GetText(line);
    if (!IsIntFormat(text, 2)) return text;
    char out[256];
    std::snprintf(out, sizeof out, text, first, second);
    return out;
}

}  // namespace ns_ddz_Zuqhimvelo
