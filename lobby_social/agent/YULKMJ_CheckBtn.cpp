/*
 * Builds a two-state button from two pictures and an optional label, and turns touches on it into
 * toggles reported through a callback. The constructor makes the parts, and onEnter hangs them
 * into the node tree and switches touches on. The choice has no field of its own: the mark's
 * visibility is the state, which the getter, the setter and the touch path share.
 */
#include "lobby_social/agent/YULKMJ_CheckBtn.h"

#include "engine/ContentScale.h"
#include "engine/Log.h"
#include "engine/Touch.h"
#include "framework/ui/ZorvLableText.h"

namespace {

const float kTextFontSize = 26;
const engine::Color3B kTextColour(0, 114, 178);
const float kMarkX = 5;
const float kTextX = 50;

// Gives an empty sprite when the name is null or no picture is found, so the constructor can set
// anchors and positions without a test.
engine::Sprite* FrameSprite(const char* name) {
    engine::Sprite* sprite = name ? engine::Sprite::createWithSpriteFrameName(name) : nullptr;
    if (!sprite) {
        engine::log("YULKMJ_CheckBtn: no picture [%s]", name ? name : "");
        sprite = engine::Sprite::create();
    }
    return sprite;
}

}  // namespace

YULKMJ_CheckBtn* YULKMJ_CheckBtn::Create(const char* frame, const char* mark, const char* text, Callback callback) {
    YULKMJ_CheckBtn* button = new YULKMJ_CheckBtn(frame, mark, text, std::move(callback));
    button->autorelease();
    return button;
}

YULKMJ_CheckBtn::YULKMJ_CheckBtn(const char* frame, const char* mark, const char* text, Callback callback)
    : ZorvGameLayer(nullptr), m_fnCallback(std::move(callback)) {
    m_pFrame = FrameSprite(frame);
    m_pFrame->setAnchorPoint(engine::Vec2(0, 0.5f));
    const float height = m_pFrame->getContentSize().height;
    m_pMark = FrameSprite(mark);
    m_pMark->setAnchorPoint(engine::Vec2(0, 0.5f));
    // In the frame's own coordinates: with a frame 40 high the mark's middle sits at y 19, one
    // below the label's 20.
    m_pMark->setPosition(kMarkX, height / 2 - 1);
    m_pMark->setVisible(false);
    if (text) {
        m_pLabel = ZorvLableText::lableTextWithString(text, kTextFontSize / engine::contentScaleFactor(), "Arial",
                                                      engine::Size(), engine::TextAlignment::Left);
    }
    if (m_pLabel) {
        m_pLabel->setAnchorPoint(engine::Vec2(0, 0.5f));
        m_pLabel->setColor(kTextColour);
        m_pLabel->setPosition(kTextX, height / 2);
    }
    setContentSize(m_pFrame->getContentSize());
    setTouchMode(engine::TouchMode::OneByOne);
}

void YULKMJ_CheckBtn::onEnter() {
    ZorvGameLayer::onEnter();
    // The base drops its children when it leaves the stage; the pictures are its own.
    if (!m_pFrame->getParent()) addChild(m_pFrame);
    // Mark and label hang on the frame, not on the button, so their positions count from the
    // frame's corner. The parent tests keep a part from being added twice.
    if (!m_pMark->getParent()) m_pFrame->addChild(m_pMark);
    if (m_pLabel && !m_pLabel->getParent()) m_pFrame->addChild(m_pLabel);
    setTouchEnabled(true);
}

// Does not run the callback, so a group's callback can set its buttons without calling itself
// again.
void YULKMJ_CheckBtn::SetIfSelected(bool selected) { m_pMark->setVisible(selected); }

bool YULKMJ_CheckBtn::GetIfSelected() const { return m_pMark->isVisible(); }

void YULKMJ_CheckBtn::SetButtonText(const char* text) {
    if (m_pLabel) m_pLabel->SetLableString(text);
}

const char* YULKMJ_CheckBtn::GetButtonText() const { return m_pLabel ? m_pLabel->m_szText : ""; }

void YULKMJ_CheckBtn::SetPointPos(const engine::Point& point) { m_pMark->setPosition(point); }

bool YULKMJ_CheckBtn::Touchable() const {
    if (!isRunning() || !m_fnCallback) return false;
    for (const engine::Node* node = this; node; node = node->getParent()) {
        if (!node->isVisible()) return false;
    }
    return true;
}

bool YULKMJ_CheckBtn::InsideFrame(engine::Touch* touch) const {
    // The frame's box is in this button's coordinates, so the touch is converted to the same
    // space. Anchored at its left middle, a frame 40 high covers y -20 to 20.
    return m_pFrame->boundingBox().containsPoint(convertTouchToNodeSpace(touch));
}

bool YULKMJ_CheckBtn::touchBegan(engine::Touch* touch, engine::Event*) { return Touchable() && InsideFrame(touch); }

void YULKMJ_CheckBtn::touchEnded(engine::Touch* touch, engine::Event*) {
    // Tested again because the button may have been hidden, or the finger moved away, since the
    // touch began.
    if (!Touchable() || !InsideFrame(touch)) return;
    // Toggled before the call, so the callback reads the new state.
    SetIfSelected(!GetIfSelected());
    // The callback may take the button off the stage: it keeps itself until the call is over.
    engine::RefPtr<YULKMJ_CheckBtn> keep(this);
    Callback callback = m_fnCallback;
    callback(this);
}
