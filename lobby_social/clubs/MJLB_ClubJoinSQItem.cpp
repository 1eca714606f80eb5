/*
 * Draws one application as a read-only list row: the shared row base supplies the frame, picture
 * and time, and this class adds the stamp and two text blocks. The record is copied and its
 * strings terminated at creation, so the row doesn't depend on the vector it came from. A picture
 * that arrives later is put into the frame kept from AddOtherItems.
 */
#include "lobby_social/clubs/MJLB_ClubJoinSQItem.h"

#include "engine/Sprite.h"
#include "framework/ui/ZorvLableText.h"

namespace {

const engine::Color3B kColour(41, 102, 135);

// Anchored at the top left, so a text that wraps grows downwards from the given point. Returns
// null, with nothing added, when no label could be made.
ZorvLableText* AddBlock(engine::Node* parent, const char* text, float size, float width, const engine::Point& topLeft) {
    ZorvLableText* label = ZorvLableText::lableTextWithString(text, size, "Arial", engine::Size(width, 0), engine::TextAlignment::Left);
    if (!label) return nullptr;
    label->setColor(kColour);
    label->setAnchorPoint(engine::Vec2(0, 1));
    label->setPosition(topLeft);
    parent->addChild(label, 1);
    return label;
}

}  // namespace

MJLB_ClubJoinSQItem* MJLB_ClubJoinSQItem::CreateItem(const TXUserClubApplyInfo& apply) {
    MJLB_ClubJoinSQItem* item = new MJLB_ClubJoinSQItem(apply);
    item->autorelease();
    return item;
}

MJLB_ClubJoinSQItem::MJLB_ClubJoinSQItem(const TXUserClubApplyInfo& apply) : m_stApply(apply) {
    mjlbclub::Terminate(m_stApply.szClubName);
    mjlbclub::Terminate(m_stApply.szDescription);
    mjlbclub::Terminate(m_stApply.szClubImgUrl);
    mjlbclub::Terminate(m_stApply.szTimeText);
    // The size is fixed at construction, so it is known before the row is put in a list.
    SetSize(engine::Size(mjlbclub::kJoinLogItemWidth, mjlbclub::kJoinLogItemHeight));
}

void MJLB_ClubJoinSQItem::AddOtherItems() {
    m_pFrame = mjlbclub::AddJoinLogItemBase(this, m_stApply.szTimeText, m_stApply.iClubID, m_stApply.szClubImgUrl, m_picture,
                                            this);
    if (engine::Sprite* stamp = engine::Sprite::createWithSpriteFrameName("mj_styq_bg_word.png")) {
        stamp->setPosition(291, 3);
        addChild(stamp, 1);
    }
    AddBlock(this, m_stApply.szClubName, 24, 240, engine::Point(-210, 31));
    AddBlock(this, m_stApply.szDescription, 17, 450, engine::Point(-210, 1));
}

void MJLB_ClubJoinSQItem::onExit() {
    // The helper holds this row as its listener and must drop it before the row leaves the stage.
    m_picture.StopListening(this);
    LobbyNewSlideItem::onExit();
}

void MJLB_ClubJoinSQItem::CallBackGetThirdImg(int id, int ok, const char* path) {
    // Only the picture of this row's club is accepted.
    if (id != m_stApply.iClubID) return;
    m_picture.OnDownload(m_pFrame, ok, path, mjlbclub::kJoinLogPictureWidth, this);
}
