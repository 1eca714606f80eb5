/*
 * Keeps a row's rectangle centred on its position, so that moving the row also moves the area the
 * list hit-tests, and passes a press on to the owner's callback.
 */
#include "widgets/LobbyNewSlideItem.h"

LobbyNewSlideItem::LobbyNewSlideItem() : ZorvGameLayer(nullptr) {}

void LobbyNewSlideItem::InitSlideItem(ZorvGameLayer* owner, SlideItemPressSelector pressed,
                                      engine::SpriteBatchNode* batch) {
    m_pOwner = owner;
    m_pfnPressed = pressed;
    m_pBatchNode = batch;
}

// Only the rectangle changes: the node stays where it is and SetItemPosInBatchNode is not called.
void LobbyNewSlideItem::SetSize(const engine::Size& size) {
    const engine::Point centre(m_rtItem.getMidX(), m_rtItem.getMidY());
    m_rtItem = engine::Rect(centre.x - size.width / 2, centre.y - size.height / 2, size.width, size.height);
}

void LobbyNewSlideItem::SetSlideItemPos(const engine::Point& p) {
    setPositionInPixels(p);
    m_rtItem.origin = engine::Point(p.x - m_rtItem.size.width / 2, p.y - m_rtItem.size.height / 2);
    // Comes last, so that an override already reads the new rectangle.
    SetItemPosInBatchNode();
}

engine::Point LobbyNewSlideItem::GetSlideItemPos() const { return engine::Point(m_rtItem.getMidX(), m_rtItem.getMidY()); }

void LobbyNewSlideItem::OnPressed() {
    if (m_pOwner && m_pfnPressed) (m_pOwner->*m_pfnPressed)(this, m_iItemTag);
}

void LobbyNewSlideItem::onEnter() {
    ZorvGameLayer::onEnter();
    AddOtherItems();
}

void LobbyNewSlideItem::onExit() {
    ZorvGameLayer::onExit();
    RemoveItemFromBatchNode();
}
