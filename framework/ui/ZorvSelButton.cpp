/*
 * Shows one of two complete buttons by switching visibility, so a press is handled by the button
 * itself. The factory stores the looks, onEnter attaches them and shows the one m_iSelected
 * indexes, and SetButtonSelected moves that index. A change made off the stage is only stored and
 * takes effect at the next onEnter.
 */
#include "framework/ui/ZorvSelButton.h"

#include "framework/ui/ZorvButton.h"

ZorvSelButton::ZorvSelButton() : ZorvGameLayer(nullptr) {}

ZorvSelButton::~ZorvSelButton() = default;

ZorvSelButton* ZorvSelButton::selBtnWithSpriteFrame(const char* normal0, const char* pressed0, const char* disabled0,
                                                    const char* normal1, const char* pressed1, const char* disabled1,
                                                    engine::Node* target, engine::MenuSelector sel) {
    ZorvButton* look0 = ZorvButton::buttonWithSpriteFrame(normal0, pressed0, disabled0, target, sel);
    ZorvButton* look1 = ZorvButton::buttonWithSpriteFrame(normal1, pressed1, disabled1, target, sel);
    if (!look0 || !look1) return nullptr;
    ZorvSelButton* toggle = new ZorvSelButton();
    toggle->m_pBtn[0] = look0;
    toggle->m_pBtn[1] = look1;
    toggle->autorelease();
    return toggle;
}

void ZorvSelButton::onEnter() {
    ZorvGameLayer::onEnter();
    for (int i = 0; i < 2; ++i) {
        if (!m_pBtn[i]) continue;
        if (m_pBtn[i]->getParent() != this) addChild(m_pBtn[i]);
        m_pBtn[i]->setVisible(i == m_iSelected);
    }
}

void ZorvSelButton::SetButtonSelected(bool selected) {
    const int value = selected ? 1 : 0;
    if (value != m_iSelected && isRunning() && m_pBtn[0] && m_pBtn[1]) {
        // m_iSelected still holds the old look here, so it is assigned only after the swap: going
        // from 0 to 1 hides look 0 and shows look 1.
        m_pBtn[m_iSelected]->setVisible(false);
        m_pBtn[value]->setVisible(true);
    }
    m_iSelected = value;
}

bool ZorvSelButton::IsButtonObject(const engine::Ref* sender) const {
    // The hidden look counts too, so the answer still holds after the callback has toggled.
    for (const ZorvButton* look : m_pBtn) {
        if (look && look->IsButtonObject(sender)) return true;
    }
    return false;
}

void ZorvSelButton::SetButtonPosition(const engine::Point& pixels) {
    for (ZorvButton* look : m_pBtn) {
        if (look) look->SetBtnPos(pixels);
    }
}
