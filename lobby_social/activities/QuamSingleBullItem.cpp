/*
 * Draws one bulletin row and keeps its title, "new" mark and selection frame in step with the
 * row's state. AddOtherItems builds the children and replays the remembered selection, and the
 * other methods then change those children through references that onExit drops. The row reads its
 * bulletin through a pointer it does not own.
 */
#include "lobby_social/activities/QuamSingleBullItem.h"

#include "engine/ContentScale.h"
#include "engine/LabelTTF.h"
#include "engine/Scale9Sprite.h"
#include "engine/Sprite.h"

namespace {

const engine::Color3B kOddColour(254, 251, 200);
const engine::Color3B kEvenColour(253, 253, 253);
const float kTitleFontSize = 28;

}  // namespace

QuamSingleBullItem::QuamSingleBullItem(QuamSingleBull* bull, bool odd) : m_pBull(bull), m_bOdd(odd) {}

void QuamSingleBullItem::AddOtherItems() {
    const float scale = engine::contentScaleFactor();
    const engine::Size size = GetSize();
    // GetSize is in pixels and child positions in scaled units, with the origin at the row's
    // centre. A height of 88 at scale 2 gives h = 44, which puts the separator at -22.
    const float w = size.width / scale, h = size.height / scale;
    if (engine::Sprite* line = engine::Sprite::createWithSpriteFrameName("drebmj_ty_line.png")) {
        line->setAnchorPoint(engine::Point(0.5f, 0));
        line->setPosition(0, -h / 2);
        addChild(line);
    }
    m_pTitle = engine::LabelTTF::create(m_pBull ? m_pBull->strTitleLeft : std::string(), "Arial", kTitleFontSize / scale);
    m_pTitle->setColor(m_bOdd ? kOddColour : kEvenColour);
    addChild(m_pTitle, 1);
    if (m_pBull && m_pBull->IsNew()) {
        m_pNewFlag = engine::Sprite::createWithSpriteFrameName("quam_new_logo.png");
        if (m_pNewFlag) {
            m_pNewFlag->setPosition(w / 2 - 20, h / 2 - 20);
            addChild(m_pNewFlag, 2);
        }
    }
    // A selection asked for while the row was not running was only remembered, so it is applied
    // again here.
    ShowSelected(m_bSelected);
}

// With the references gone, CallBackItemSelected and RemoveNewFlag do nothing, thanks to their
// null checks.
void QuamSingleBullItem::onExit() {
    LobbyNewSlideItem::onExit();
    m_pTitle = nullptr;
    m_pNewFlag = nullptr;
    m_pSelectedBg = nullptr;
}

void QuamSingleBullItem::CallBackItemSelected(bool selected) {
    if (m_pTitle) m_pTitle->setScaleY(selected ? 0.9f : 1.0f);
}

void QuamSingleBullItem::ShowSelected(bool selected) {
    m_bSelected = selected;
    if (!isRunning()) return;
    // The frame is made at the first selection and afterwards only shown or hidden, so a row that
    // is never selected never creates one.
    if (selected && !m_pSelectedBg) {
        const float scale = engine::contentScaleFactor();
        engine::Scale9Sprite* frame = engine::Scale9Sprite::createWithSpriteFrameName("quam_bull_gap2.png");
        if (frame) {
            frame->setAnchorPoint(engine::Point(0.5f, 0.5f));
            frame->setContentSize(engine::Size(GetSize().width / scale, GetSize().height / scale));
            addChild(frame, -1);
            m_pSelectedBg = frame;
        }
    }
    if (m_pSelectedBg) m_pSelectedBg->setVisible(selected);
}

// Takes away the mark alone; iLastID is unchanged, so a row rebuilt from the same record shows the
// mark again unless iLastID has been raised. A second call has no effect.
void QuamSingleBullItem::RemoveNewFlag() {
    if (m_pNewFlag) m_pNewFlag->removeFromParentAndCleanup(true);
    m_pNewFlag = nullptr;
}
