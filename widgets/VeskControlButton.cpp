/*
 * Keeps titles, colours, labels and backgrounds in maps by state and shows at most one label and
 * one background at a time. The setters fill the maps, and needsLayout turns the entries of the
 * current state into the visible pair and the button's size. A press runs through touchBegan,
 * touchMoved and touchEnded or touchCancelled, tied together by m_bPushed, while touchesMoved
 * selects the button under a sliding finger. Both paths use isTouchInside and DragEvent, and they
 * change the state, which also starts the zoom, before they send the control event.
 */
#include "widgets/VeskControlButton.h"

#include <algorithm>
#include <cmath>

#include "engine/ContentScale.h"
#include "engine/Director.h"
#include "engine/IntervalActions.h"
#include "engine/LabelBMFont.h"
#include "engine/LabelTTF.h"
#include "engine/Log.h"
#include "engine/Scale9Sprite.h"
#include "engine/SpriteFrame.h"
#include "engine/SpriteFrameCache.h"
#include "engine/Touch.h"
#include "engine/TouchDispatcher.h"

using engine::ControlEvent;
using engine::ControlState;

// The literal is too large for a positive 32-bit int, so the cast is explicit and the tag comes
// out negative. Stopping by this tag leaves the node's other actions running.
const int VeskControlButton::kZoomActionTag = static_cast<int>(0xCCCB0001u);
const engine::Color3B VeskControlButton::kDisabledTint(104, 104, 104);

namespace {

const char* const kTitleFont = "Arial";
const float kTitleFontSize = 30;
const unsigned kNormal = static_cast<unsigned>(ControlState::Normal);
const int kMaxGlobalNodes = 11;

unsigned Key(ControlState state) { return static_cast<unsigned>(state); }

// Gives the state's own entry, else the normal one, else map.end(), which callers must test before
// reading. With entries for 1 and 4 only, a lookup for 8 finds the entry of 1.
template <class Map>
auto FindOrNormal(const Map& map, ControlState state) -> decltype(map.end()) {
    auto it = map.find(Key(state));
    return it != map.end() ? it : map.find(kNormal);
}

bool IsOne(float value) { return std::fabs(value - 1.0f) < 0.0001f; }

}  // namespace

VeskControlButton::VeskControlButton(float pressScale, float selectScale)
    : m_fPressScale(pressScale), m_fSelectScale(selectScale) {}

VeskControlButton* VeskControlButton::create(engine::Scale9Sprite* background, float pressScale, float selectScale) {
    if (!background) return nullptr;
    auto* button = new VeskControlButton(pressScale, selectScale);
    engine::LabelTTF* label = engine::LabelTTF::create("", kTitleFont, kTitleFontSize);
    return engine::autoreleaseIfInitialised(button, button->init() && button->InitWithLabelAndBackground(label, background));
}

VeskControlButton* VeskControlButton::createBtn(const char* frame, float pressScale, float selectScale) {
    engine::SpriteFrame* picture = frame ? engine::SpriteFrameCache::getInstance()->spriteFrameByName(frame) : nullptr;
    if (!picture) {
        engine::log("VeskControlButton::createBtn---no frame [%s]", frame ? frame : "");
        return nullptr;
    }
    VeskControlButton* button =
        create(engine::Scale9Sprite::createWithSpriteFrame(picture), pressScale, selectScale);
    if (!button) return nullptr;
    // Set before the grey sprite is added, so that setBackgroundSpriteForState already finds a
    // preferred size and applies it to that sprite too.
    button->setPreferredSize(picture->getOriginalSize());
    engine::Scale9Sprite* grey = engine::Scale9Sprite::createWithSpriteFrame(picture);
    if (grey) {
        grey->setColor(kDisabledTint);
        button->setBackgroundSpriteForState(grey, ControlState::Disabled);
    }
    return button;
}

// Fills the normal entries that the other states fall back on. The setters used here may ask for a
// layout, but needsLayout returns until m_bInitialised is set, so the one layout at the end runs
// with label and background both in place.
bool VeskControlButton::InitWithLabelAndBackground(engine::Node* label, engine::Scale9Sprite* background) {
    if (!label || !background) return false;
    setTouchEnabled(true);
    m_bPushed = false;
    m_bZoomOnTouchDown = true;
    m_bAdjustBackground = true;
    m_sizePreferred = engine::Size();
    ignoreAnchorPointForPosition(false);
    setAnchorPoint(engine::Vec2(0.5f, 0.5f));
    engine::Control::setColor(engine::Color3B::white());
    engine::Control::setOpacity(255);
    setOpacityModifyRGB(true);
    auto* text = dynamic_cast<engine::LabelProtocol*>(label);
    setTitleForState(text ? text->getString() : std::string(), ControlState::Normal);
    setTitleColorForState(label->getColor(), ControlState::Normal);
    setTitleLabelForState(label, ControlState::Normal);
    setBackgroundSpriteForState(background, ControlState::Normal);
    setLabelAnchorPoint(engine::Vec2(0.5f, 0.5f));
    m_bInitialised = true;
    needsLayout();
    return true;
}

// --- scales -------------------------------------------------------------------------------

void VeskControlButton::SetBtnScale(float scale) {
    m_fBaseScale = scale;
    setScale(scale);
    // A touch scale of 1 counts as not set. On a fresh button SetBtnScale(0.8) makes the touch
    // scale 0.8 as well; a later SetBtnScale(0.5) leaves it at 0.8.
    if (IsOne(m_fTouchAreaScale)) m_fTouchAreaScale = scale;
}

// Does not stop an earlier zoom itself, so callers first stop kZoomActionTag; two running zooms
// would both write the node's scale. The target is absolute: with base 0.5 and press scale 1.2 it
// is 0.6, even when the last zoom was cut short.
void VeskControlButton::ZoomTo(float scale) {
    engine::Action* zoom = engine::ScaleTo::create(kZoomTime, scale * m_fBaseScale);
    zoom->setTag(kZoomActionTag);
    runAction(zoom);
}

// Leaves the node's current scale out, so the hit area stays the same while a zoom runs. At
// position (100, 50) with preferred size 80 x 40 and touch scale 1.5 the area is 120 x 60: x from
// 40 to 160, y from 20 to 80. The position is the middle because the anchor is set to the centre.
bool VeskControlButton::isTouchInside(engine::Touch* touch) {
    if (!touch) return false;
    const engine::Vec2 at = getParent() ? getParent()->convertTouchToNodeSpace(touch) : touch->getLocation();
    engine::Size area = m_sizePreferred;
    if (area.width <= 0 || area.height <= 0) area = getContentSize();
    area = area * m_fTouchAreaScale;
    const engine::Vec2& centre = getPosition();
    const engine::Rect rect(centre.x - area.width / 2, centre.y - area.height / 2, area.width, area.height);
    return rect.containsPoint(at);
}

// --- states -------------------------------------------------------------------------------

void VeskControlButton::setHighlighted(bool highlighted) {
    engine::Control::setHighlighted(highlighted);
    stopActionByTag(kZoomActionTag);
    if (m_bZoomOnTouchDown) ZoomTo(highlighted && isEnabled() ? m_fPressScale : 1.0f);
}

void VeskControlButton::setSelected(bool selected) {
    // While the button is pressed the highlight owns the zoom; a selection let through here would
    // stop the press zoom and replace it.
    if (isHighlighted() || !isEnabled()) return;
    engine::Control::setSelected(selected);
    stopActionByTag(kZoomActionTag);
    if (IsOne(m_fSelectScale)) return;
    ZoomTo(selected && !isHighlighted() && isEnabled() ? m_fSelectScale : 1.0f);
}

void VeskControlButton::setEnabled(bool enabled) { engine::Control::setEnabled(enabled); }

void VeskControlButton::needsLayout() {
    if (!m_bInitialised) return;
    // The entries of other states stay children of the button, so the old pair must be hidden
    // before the pointers are overwritten, or it would remain visible next to the new one.
    if (m_pCurrentTitleLabel) m_pCurrentTitleLabel->setVisible(false);
    if (m_pCurrentBackground) m_pCurrentBackground->setVisible(false);
    const ControlState state = getState();
    m_strCurrentTitle = getTitleForState(state);
    m_colorCurrentTitle = getTitleColorForState(state);
    m_pCurrentTitleLabel = getTitleLabelForState(state);
    m_pCurrentBackground = getBackgroundSpriteForState(state);

    engine::Size titleSize;
    if (m_pCurrentTitleLabel) {
        // One label can serve several states through the fallback to normal, so its text and
        // colour are written again on each layout.
        if (auto* text = dynamic_cast<engine::LabelProtocol*>(m_pCurrentTitleLabel)) text->setString(m_strCurrentTitle);
        m_pCurrentTitleLabel->setColor(m_colorCurrentTitle);
        titleSize = m_pCurrentTitleLabel->getContentSize();
    }
    engine::Size backgroundSize;
    if (m_pCurrentBackground) {
        // Adjusting wraps the title: a 100 x 30 title with margins 8 and 2 gives a background of
        // 116 x 34. Otherwise the preferred size counts, and a dimension of zero or less takes the
        // title's.
        if (m_bAdjustBackground) {
            backgroundSize = engine::Size(titleSize.width + 2.0f * static_cast<float>(m_iMarginH),
                                          titleSize.height + 2.0f * static_cast<float>(m_iMarginV));
        } else {
            backgroundSize = m_sizePreferred;
            if (backgroundSize.width <= 0) backgroundSize.width = titleSize.width;
            if (backgroundSize.height <= 0) backgroundSize.height = titleSize.height;
        }
        m_pCurrentBackground->setPreferredSize(backgroundSize);
    }
    const engine::Size size(std::max(titleSize.width, backgroundSize.width),
                            std::max(titleSize.height, backgroundSize.height));
    setContentSize(size);
    const engine::Vec2 centre(size.width / 2, size.height / 2);
    if (m_pCurrentTitleLabel) {
        m_pCurrentTitleLabel->setPosition(centre);
        m_pCurrentTitleLabel->setVisible(true);
    }
    if (m_pCurrentBackground) {
        m_pCurrentBackground->setPosition(centre);
        m_pCurrentBackground->setVisible(true);
    }
}

// --- per-state content ---------------------------------------------------------------------

void VeskControlButton::setTitleForState(const std::string& title, ControlState state) {
    m_mapTitle[Key(state)] = title;
    // Only a change to the state on show needs a layout now; other entries are read when
    // needsLayout next runs in their state.
    if (getState() == state) needsLayout();
}

std::string VeskControlButton::getTitleForState(ControlState state) const {
    auto it = FindOrNormal(m_mapTitle, state);
    return it != m_mapTitle.end() ? it->second : std::string();
}

void VeskControlButton::setTitleColorForState(const engine::Color3B& color, ControlState state) {
    m_mapTitleColor[Key(state)] = color;
    if (getState() == state) needsLayout();
}

engine::Color3B VeskControlButton::getTitleColorForState(ControlState state) const {
    auto it = FindOrNormal(m_mapTitleColor, state);
    return it != m_mapTitleColor.end() ? it->second : engine::Color3B::white();
}

void VeskControlButton::setTitleLabelForState(engine::Node* label, ControlState state) {
    if (!label) return;
    auto it = m_mapTitleLabel.find(Key(state));
    if (it != m_mapTitleLabel.end() && it->second) {
        // This is a plain pointer, so it is cleared before the map gives up its reference to the
        // old label; the next needsLayout would otherwise call setVisible on a node that may be
        // gone.
        if (m_pCurrentTitleLabel == it->second) m_pCurrentTitleLabel = nullptr;
        removeChild(it->second, true);
    }
    m_mapTitleLabel[Key(state)] = label;
    label->setVisible(false);
    label->setAnchorPoint(m_ptLabelAnchor);
    addChild(label, 1);
    if (getState() == state) needsLayout();
}

engine::Node* VeskControlButton::getTitleLabelForState(ControlState state) const {
    auto it = FindOrNormal(m_mapTitleLabel, state);
    return it != m_mapTitleLabel.end() ? it->second.get() : nullptr;
}

void VeskControlButton::setTitleTTFForState(const std::string& fontName, ControlState state) {
    const std::string title = getTitleForState(state);
    // The getter falls back to the normal label, so count() checks that the state owns one;
    // without it a font set for disabled would change the normal title too. A state without its
    // own TTF label gets a new one at size 30.
    if (auto* ttf = dynamic_cast<engine::LabelTTF*>(getTitleLabelForState(state)); ttf && m_mapTitleLabel.count(Key(state))) {
        ttf->setFontName(fontName);
        if (getState() == state) needsLayout();
        return;
    }
    setTitleLabelForState(engine::LabelTTF::create(title, fontName, kTitleFontSize), state);
}

std::string VeskControlButton::getTitleTTFForState(ControlState state) const {
    auto* ttf = dynamic_cast<engine::LabelTTF*>(getTitleLabelForState(state));
    return ttf ? ttf->getFontName() : std::string();
}

void VeskControlButton::setTitleTTFSizeForState(float size, ControlState state) {
    if (auto* ttf = dynamic_cast<engine::LabelTTF*>(getTitleLabelForState(state)); ttf && m_mapTitleLabel.count(Key(state))) {
        ttf->setFontSize(size);
        if (getState() == state) needsLayout();
        return;
    }
    setTitleLabelForState(engine::LabelTTF::create(getTitleForState(state), kTitleFont, size), state);
}

float VeskControlButton::getTitleTTFSizeForState(ControlState state) const {
    auto* ttf = dynamic_cast<engine::LabelTTF*>(getTitleLabelForState(state));
    return ttf ? ttf->getFontSize() : 0;
}

void VeskControlButton::setTitleBMFontForState(const std::string& fntFile, ControlState state) {
    engine::LabelBMFont* label = engine::LabelBMFont::create(getTitleForState(state), fntFile);
    if (!label) return;
    setTitleLabelForState(label, state);
    m_mapBMFontFile[Key(state)] = fntFile;
}

std::string VeskControlButton::getTitleBMFontForState(ControlState state) const {
    // The label's type is checked first, because the recorded file name stays in the map when a
    // TTF label later replaces the bitmap one.
    if (!dynamic_cast<engine::LabelBMFont*>(getTitleLabelForState(state))) return std::string();
    auto it = FindOrNormal(m_mapBMFontFile, state);
    return it != m_mapBMFontFile.end() ? it->second : std::string();
}

void VeskControlButton::setBackgroundSpriteForState(engine::Scale9Sprite* sprite, ControlState state) {
    if (!sprite) return;
    auto it = m_mapBackground.find(Key(state));
    if (it != m_mapBackground.end() && it->second) {
        if (m_pCurrentBackground == it->second) m_pCurrentBackground = nullptr;
        removeChild(it->second, true);
    }
    m_mapBackground[Key(state)] = sprite;
    sprite->setVisible(false);
    sprite->setAnchorPoint(engine::Vec2(0.5f, 0.5f));
    addChild(sprite);
    // Covers backgrounds added after setPreferredSize, which sizes those present when it is
    // called.
    if (m_sizePreferred.width > 0 && m_sizePreferred.height > 0) sprite->setPreferredSize(m_sizePreferred);
    if (getState() == state) needsLayout();
}

engine::Scale9Sprite* VeskControlButton::getBackgroundSpriteForState(ControlState state) const {
    auto it = FindOrNormal(m_mapBackground, state);
    return it != m_mapBackground.end() ? it->second.get() : nullptr;
}

void VeskControlButton::setBackgroundSpriteFrameForState(engine::SpriteFrame* frame, ControlState state) {
    setBackgroundSpriteForState(engine::Scale9Sprite::createWithSpriteFrame(frame), state);
}

void VeskControlButton::setPreferredSize(const engine::Size& size) {
    m_sizePreferred = size;
    // Both dimensions must be positive. A size such as 200 x 0 is not kept: adjusting goes back on
    // and isTouchInside falls back to the content size.
    if (size.width > 0 && size.height > 0) {
        m_bAdjustBackground = false;
        for (auto& entry : m_mapBackground) {
            if (entry.second) entry.second->setPreferredSize(size);
        }
    } else {
        m_bAdjustBackground = true;
        m_sizePreferred = engine::Size();
    }
    needsLayout();
}

void VeskControlButton::setAdjustBackgroundImage(bool adjust) {
    m_bAdjustBackground = adjust;
    needsLayout();
}

void VeskControlButton::setMargins(int marginH, int marginV) {
    m_iMarginH = marginH;
    m_iMarginV = marginV;
    needsLayout();
}

void VeskControlButton::setLabelAnchorPoint(const engine::Vec2& anchor) {
    // Kept for labels added later. No layout is needed, as the label's position stays the centre
    // and the anchor decides which of its points lies there.
    m_ptLabelAnchor = anchor;
    for (auto& entry : m_mapTitleLabel) {
        if (entry.second) entry.second->setAnchorPoint(anchor);
    }
}

void VeskControlButton::setColor(const engine::Color3B& color) {
    engine::Control::setColor(color);
    // Replaces the colour in every state, including the grey that createBtn gives the disabled
    // background.
    for (auto& entry : m_mapBackground) {
        if (entry.second) entry.second->setColor(color);
    }
}

void VeskControlButton::setOpacity(uint8_t opacity) {
    engine::Control::setOpacity(opacity);
    for (auto& entry : m_mapBackground) {
        if (entry.second) entry.second->setOpacity(opacity);
    }
}

// --- touches --------------------------------------------------------------------------------

void VeskControlButton::registerWithTouchDispatcher() {
    engine::Control::registerWithTouchDispatcher();
    // The all-touches move sees the touches the press did not take.
    engine::Director::instance().getTouchDispatcher().addStandardDelegate(this, getTouchPriority());
}

bool VeskControlButton::touchBegan(engine::Touch* touch, engine::Event*) {
    if (!isTouchInside(touch) || !isEnabled() || !hasVisibleParents()) return false;
    // Marks a press that began on this button, until the touch ends or is cancelled. Returning
    // true claims the touch for the later calls.
    m_bPushed = true;
    setHighlighted(true);
    sendActionsForControlEvents(static_cast<engine::ControlEvents>(ControlEvent::TouchDown));
    return true;
}

void VeskControlButton::touchMoved(engine::Touch* touch, engine::Event*) {
    // A button disabled or hidden during a press loses its highlight and sends nothing. m_bPushed
    // stays set, so once it is usable again a move inside reports DragEnter.
    if (!isEnabled() || !m_bPushed || !isVisible()) {
        if (isHighlighted()) setHighlighted(false);
        return;
    }
    const ControlEvent event = DragEvent(isTouchInside(touch), isHighlighted(), &VeskControlButton::setHighlighted);
    sendActionsForControlEvents(static_cast<engine::ControlEvents>(event));
}

void VeskControlButton::touchEnded(engine::Touch* touch, engine::Event*) {
    // Cleared before the checks, so that a button disabled during the press is not left pushed.
    // The event goes out last, when no work on the button follows.
    m_bPushed = false;
    setHighlighted(false);
    if (!isEnabled() || !hasVisibleParents()) return;
    const ControlEvent event = isTouchInside(touch) ? ControlEvent::TouchUpInside : ControlEvent::TouchUpOutside;
    sendActionsForControlEvents(static_cast<engine::ControlEvents>(event));
}

void VeskControlButton::touchCancelled(engine::Touch*, engine::Event*) {
    m_bPushed = false;
    setHighlighted(false);
    // Sent without an enabled check, so the cancel is reported even if the button was disabled
    // after its TouchDown.
    sendActionsForControlEvents(static_cast<engine::ControlEvents>(ControlEvent::TouchCancel));
}

ControlEvent VeskControlButton::DragEvent(bool inside, bool on, void (VeskControlButton::*turn)(bool)) {
    // The flag on holds the look before this move, and so whether the finger was inside last time.
    // Starting highlighted, the moves in, out, out, in give DragInside, DragExit, DragOutside,
    // DragEnter.
    if (inside && on) return ControlEvent::DragInside;
    if (inside) {
        (this->*turn)(true);
        return ControlEvent::DragEnter;
    }
    if (on) {
        (this->*turn)(false);
        return ControlEvent::DragExit;
    }
    return ControlEvent::DragOutside;
}

void VeskControlButton::touchesMoved(const engine::TouchList& touches, engine::Event*) {
    if (touches.empty()) return;
    if (!isTouchEnabled() || !isEnabled() || isHighlighted() || !hasVisibleParents()) {
        if (isSelected()) setSelected(false);
        return;
    }
    engine::Touch* touch = touches[0];
    const engine::Vec2 at = convertTouchToNodeSpace(touch) * engine::contentScaleFactor();
    // Repeated positions are dropped, so an unmoved finger sends no further DragInside or
    // DragOutside. m_bMoveSeen lets the first position through even when it equals the initial
    // m_ptLastMove.
    if (m_bMoveSeen && at == m_ptLastMove) return;
    m_bMoveSeen = true;
    m_ptLastMove = at;
    const ControlEvent event = DragEvent(isTouchInside(touch), isSelected(), &VeskControlButton::setSelected);
    sendActionsForControlEvents(static_cast<engine::ControlEvents>(event));
}

// --- VeskTools ------------------------------------------------------------------------------

engine::Point VeskTools::GetGloblePosition(engine::Node* node) {
    engine::Point sum;
    // Offsets are simply added: a node at (10, 20) in a parent at (100, 200) gives (110, 220).
    // Nodes beyond the limit add nothing.
    for (int i = 0; node && i < kMaxGlobalNodes; ++i, node = node->getParent()) sum += node->getPositionInPixels();
    return sum;
}
