/*
 * Builds push buttons as a menu holding a single sprite item, with a picture for each of the
 * normal, pressed and disabled states. The three factories differ in where pictures come from and
 * how absent ones are replaced, and all finish in Build. Buttons made from image files also raise
 * use counts in the resource manager, which the destructor lowers again. At run time the touch
 * overrides let one button at a time be held, and the mouse check lays an optional hover sprite
 * over the normal picture or takes it off.
 */
#include "framework/ui/ZorvButton.h"

#include "engine/ContentScale.h"
#include "engine/Log.h"
#include "engine/MenuItem.h"
#include "engine/Sprite.h"
#include "engine/TouchDispatcher.h"
#include "framework/store/BoundedCopy.h"
#include "framework/ui/ZorvResourceManage.h"

namespace {

const float kPressedScale = 0.93f;
const engine::Color3B kGrey(104, 104, 104);
const uint8_t kVeilOpacity = 130;

// Null and the empty string both mean that no picture was named.
bool Given(const char* name) { return name && *name; }

// A new sprite of a frame name or of an image file; null for no name or a missing picture.
using SpriteMaker = engine::Sprite* (*)(const char* name);
engine::Sprite* FrameSprite(const char* name) {
    return Given(name) ? engine::Sprite::createWithSpriteFrameName(name) : nullptr;
}
engine::Sprite* FileSprite(const char* name) { return Given(name) ? engine::Sprite::create(name) : nullptr; }

// Half the pixel size, to pair with setPositionInPixels: a node of 200 by 80 pixels gives (100,
// 40).
engine::Vec2 CentreInPixels(const engine::Node* node) {
    const engine::Size px = node->getContentSizeInPixels();
    return engine::Vec2(px.width / 2, px.height / 2);
}

// A sprite of `name` at the centre of `parent`, or null.
engine::Sprite* AddCentred(engine::Node* parent, const char* name, SpriteMaker make) {
    engine::Sprite* sprite = make(name);
    if (!sprite) return nullptr;
    sprite->setPositionInPixels(CentreInPixels(parent));
    parent->addChild(sprite);
    return sprite;
}

// The normal picture shrunk for the pressed state.
engine::Sprite* Shrunk(engine::Sprite* sprite) {
    if (sprite) sprite->setScale(kPressedScale);
    return sprite;
}

const char* FirstGiven(const char* a, const char* b) { return Given(a) ? a : b; }

}  // namespace

ZorvButton::ZorvButton() {
    // A menu's touch set-up without switching touch on: create() does that through init().
    setTouchMode(engine::TouchMode::OneByOne);
    setTouchPriority(engine::TouchDispatcher::kMenuHandlerPriority);
    setSwallowsTouches(true);
    // The item sits at the origin; scaling the button keeps it centred there.
    setAnchorPoint(engine::Vec2(0, 0));
}

ZorvButton::~ZorvButton() {
    if (m_bFromFiles) {
        ZorvResourceManage* resources = ZorvResourceManage::sharedResourceManage();
        for (const char* name : {m_szNormalFile, m_szPressedFile, m_szDisabledFile, m_szAboveImg}) {
            if (Given(name)) resources->RemoveTextureNoLoad(name);
        }
    }
    // Gives back the reference taken in create, which the button holds whether or not the sprite
    // is on the normal picture at this moment.
    if (m_pHoverSprite) m_pHoverSprite->release();
}

// The normal picture must not be null, since its size becomes the button's size; the disabled one
// may be.
ZorvButton* ZorvButton::Build(engine::Node* normal, engine::Node* pressed, engine::Node* disabled,
                              engine::Node* target, engine::MenuSelector sel) {
    engine::MenuItemSprite* item = engine::MenuItemSprite::create(normal, pressed, disabled, target, sel);
    if (!item) return nullptr;
    // The item puts its pictures at its corner; a shrunk pressed picture stays centred.
    if (pressed && pressed->getScale() != 1.0f) {
        pressed->setAnchorPoint(engine::Vec2(0.5f, 0.5f));
        pressed->setPositionInPixels(CentreInPixels(item));
    }
    ZorvButton* button = new ZorvButton();
    button->init();
    button->setContentSize(normal->getContentSize());
    button->addChild(item);
    button->m_pMenuItem = item;
    button->m_pTarget = target;
    // The caller gets an autoreleased button and must add it to a parent or retain it to keep it.
    button->autorelease();
    return button;
}

ZorvButton* ZorvButton::create(const char* normal, const char* pressed, const char* disabled, const char* above,
                               engine::Node* target, engine::MenuSelector sel, const char* hover,
                               const char* pressedAbove, const char* disabledAbove) {
    engine::Sprite* normalPic = FrameSprite(normal);
    if (!normalPic) {
        engine::log("ZorvButton::create---no normal frame [%s]", normal ? normal : "");
        return nullptr;
    }
    AddCentred(normalPic, above, &FrameSprite);
    engine::Sprite* pressedPic = Given(pressed) ? FrameSprite(pressed) : nullptr;
    // The test is on the sprite, not the name, so a pressed frame that was named but not found
    // also falls back to the shrunk normal picture.
    const bool shrink = !pressedPic;
    if (shrink) pressedPic = FrameSprite(normal);
    // Each state gets its own sprite of the above picture, because a node can have only one
    // parent.
    AddCentred(pressedPic, FirstGiven(pressedAbove, above), &FrameSprite);
    engine::Sprite* disabledPic = Given(disabled) ? FrameSprite(disabled) : nullptr;
    const bool veil = !disabledPic;
    if (veil) disabledPic = FrameSprite(normal);
    AddCentred(disabledPic, FirstGiven(disabledAbove, above), &FrameSprite);
    // The scale applies to children too, so the above picture shrinks with its background: 200
    // pixels wide shows as 186.
    if (shrink) Shrunk(pressedPic);
    // Without a disabled picture, a half-transparent grey copy of the normal one (opacity 130 of
    // 255) is laid over it. It is added after the above picture, so it dims that as well. Its
    // anchor at (0, 0) lines it up with the corner of the picture below.
    if (veil) {
        engine::Node* holder = engine::Node::create();
        engine::Sprite* grey = FrameSprite(normal);
        grey->setAnchorPoint(engine::Vec2(0, 0));
        grey->setColor(kGrey);
        grey->setOpacity(kVeilOpacity);
        holder->addChild(grey);
        disabledPic->addChild(holder);
    }
    ZorvButton* button = Build(normalPic, pressedPic, disabledPic, target, sel);
    if (!button) return nullptr;
    CopyBounded(button->m_szAboveImg, kNameSize, above);
    CopyBounded(button->m_szHoverFrame, kNameSize, hover);
    if (Given(hover)) {
        button->m_pHoverSprite = FrameSprite(hover);
        // The hover sprite has no parent until the mouse is over the button, so without this
        // reference the autorelease pool would destroy it.
        if (button->m_pHoverSprite) button->m_pHoverSprite->retain();
    }
    return button;
}

ZorvButton* ZorvButton::buttonWithSpriteFrame(const char* normal, const char* pressed, const char* disabled,
                                              engine::Node* target, engine::MenuSelector sel) {
    engine::Sprite* normalPic = FrameSprite(normal);
    if (!normalPic) {
        engine::log("ZorvButton::buttonWithSpriteFrame---no normal frame [%s]", normal ? normal : "");
        return nullptr;
    }
    engine::Sprite* pressedPic = Given(pressed) ? FrameSprite(pressed) : Shrunk(FrameSprite(normal));
    // Without a disabled name, null goes to the menu item; no grey replacement is made here.
    return Build(normalPic, pressedPic, FrameSprite(disabled), target, sel);
}

ZorvButton* ZorvButton::createWithFile(const char* normal, const char* pressed, const char* disabled,
                                       const char* above, engine::Node* target, engine::MenuSelector sel) {
    engine::Sprite* normalPic = FileSprite(normal);
    if (!normalPic) {
        engine::log("ZorvButton::createWithFile---no normal picture [%s]", normal ? normal : "");
        return nullptr;
    }
    engine::Sprite* pressedPic = Given(pressed) ? FileSprite(pressed) : Shrunk(FileSprite(normal));
    engine::Sprite* disabledPic = Given(disabled) ? FileSprite(disabled) : nullptr;
    // Unlike create, this tints the replacement picture itself instead of covering it with a veil.
    if (!disabledPic) {
        disabledPic = FileSprite(normal);
        disabledPic->setColor(kGrey);
    }
    for (engine::Node* state : {static_cast<engine::Node*>(normalPic), static_cast<engine::Node*>(pressedPic),
                                static_cast<engine::Node*>(disabledPic)}) {
        if (state) AddCentred(state, above, &FileSprite);
    }
    ZorvButton* button = Build(normalPic, pressedPic, disabledPic, target, sel);
    if (!button) return nullptr;
    CopyBounded(button->m_szNormalFile, kNameSize, normal);
    CopyBounded(button->m_szPressedFile, kNameSize, pressed);
    CopyBounded(button->m_szDisabledFile, kNameSize, disabled);
    CopyBounded(button->m_szAboveImg, kNameSize, above);
    // The counts are raised and lowered under the recorded names, so they always balance.
    button->m_bFromFiles = true;
    ZorvResourceManage* resources = ZorvResourceManage::sharedResourceManage();
    for (const char* name : {button->m_szNormalFile, button->m_szPressedFile, button->m_szDisabledFile,
                             button->m_szAboveImg}) {
        if (Given(name)) resources->AddTextureNoLoad(name);
    }
    return button;
}

bool ZorvButton::IsButtonObject(const engine::Ref* sender) const {
    // A menu item passes itself as sender to its callback, so the comparison is with the inner
    // item and not with this button.
    return sender && m_pMenuItem && sender == static_cast<const engine::Ref*>(m_pMenuItem);
}

void ZorvButton::SetButtonEnabled(bool enabled) {
    if (m_pMenuItem) m_pMenuItem->setEnabled(enabled);
}

bool ZorvButton::IsButtonEnabled() const { return m_pMenuItem && m_pMenuItem->isEnabled(); }

// Each out pointer may be null when the caller does not want that picture; without an item the
// others are set to null.
void ZorvButton::GetBtnSpritePointer(engine::Node** normal, engine::Node** selected, engine::Node** disabled) const {
    if (normal) *normal = m_pMenuItem ? m_pMenuItem->getNormalImage() : nullptr;
    if (selected) *selected = m_pMenuItem ? m_pMenuItem->getSelectedImage() : nullptr;
    if (disabled) *disabled = m_pMenuItem ? m_pMenuItem->getDisabledImage() : nullptr;
}

void ZorvButton::SetBtnPos(const engine::Point& pixels) { setPositionInPixels(pixels); }

bool ZorvButton::touchBegan(engine::Touch* touch, engine::Event* event) {
    // Refuses the touch while any listed button is tracking one, so a second finger cannot press
    // another button. Elements that are not buttons fail the cast and are passed over.
    for (ZorvTouchElement* e : m_vcAllTouch) {
        ZorvButton* other = dynamic_cast<ZorvButton*>(e);
        if (other && other->getState() == engine::MenuState::TrackingTouch) {
            engine::log("ZorvButton::touchBegan---button[%p] is held, button[%p] refused", static_cast<void*>(other),
                        static_cast<void*>(this));
            return false;
        }
    }
    return engine::Menu::touchBegan(touch, event);
}

void ZorvButton::setTouchEnabled(bool enabled) {
    // Tracking ends before touch goes off. A button left in the tracking state would make
    // touchBegan refuse every other button.
    if (!enabled && getState() == engine::MenuState::TrackingTouch) {
        engine::log("ZorvButton::setTouchEnabled---button set unselected");
        endTracking();
    }
    engine::Menu::setTouchEnabled(enabled);
}

bool ZorvButton::isPointInContentWordRectPixels(const engine::Point& pixels) const {
    const float scale = engine::contentScaleFactor();
    const engine::Node* parent = getParent();
    // The button's position is its centre, because the item is centred on the origin. A 200 by 80
    // pixel button scaled to 0.5 with its centre at (300, 100) covers x 250 to 350 and y 80 to
    // 120. Only the button's own scale enters the size, not that of its ancestors.
    const engine::Vec2 centre = (parent ? parent->convertToWorldSpace(getPosition()) : getPosition()) * scale;
    const engine::Size size = getContentSizeInPixels();
    const float width = size.width * getScaleX();
    const float height = size.height * getScaleY();
    return engine::Rect(centre.x - width / 2, centre.y - height / 2, width, height).containsPoint(pixels);
}

void ZorvButton::CheckMouseMoveImage(const engine::Point& point) {
    if (!m_pHoverSprite || !m_pMenuItem) return;
    // The point arrives in points and is tested in pixels: with a content scale factor of 2, (150,
    // 50) is tested as (300, 100). A disabled button loses its hover picture even under the mouse.
    if (IsButtonEnabled() && isPointInContentWordRectPixels(point * engine::contentScaleFactor())) {
        ShowHover();
    } else {
        HideHover();
    }
}

void ZorvButton::ShowHover() {
    engine::Node* normal = m_pMenuItem->getNormalImage();
    // Repeated mouse moves over the button stop here once the sprite is shown; adding a node that
    // already has a parent is not allowed.
    if (!normal || m_pHoverSprite->getParent() == normal) return;
    m_pHoverSprite->setPositionInPixels(CentreInPixels(normal));
    normal->addChild(m_pHoverSprite);
    // Built on the first hover only; it stays a child of the hover sprite through later hiding and
    // showing. The maker follows m_bFromFiles because the stored name is either a file or a frame
    // name.
    if (!m_pHoverAbove && Given(m_szAboveImg)) {
        m_pHoverAbove = AddCentred(m_pHoverSprite, m_szAboveImg, m_bFromFiles ? &FileSprite : &FrameSprite);
    }
}

void ZorvButton::HideHover() {
    // The button's own reference keeps the sprite alive after removal, so ShowHover can add it
    // again.
    if (m_pHoverSprite->getParent()) m_pHoverSprite->removeFromParentAndCleanup(true);
}
