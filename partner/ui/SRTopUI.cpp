/*
 * Shows the room number, the hand count, the base point and the called card at the top left of the
 * table. Each setter stores its value and then calls a matching show method, which returns at once
 * while the room word does not exist. Values may therefore be set before the layer is on the
 * stage; onEnter draws those already known. The later sprites and numbers are children of the room
 * word, made when first needed and kept until onExit.
 */
#include "partner/ui/SRTopUI.h"

#include <cstdio>

#include "engine/Sprite.h"
#include "framework/ui/BasePT.h"
#include "framework/ui/ZorvLableAscIIEx.h"
#include "partner/ui/WidgetParts.h"

namespace ns_yulkts_Zuqhimvelo {

namespace {

const char* const kSheet = "kletddz_res_top_ui.plist";
const char* const kFont = "kletddz_nub_fh.png";
// Texts for this font must stay within these characters, which is why the hand count is joined
// with an x.
const char* const kFontMap = "0123456789x";

ZorvLableAscIIEx* AddNumber(engine::Node* parent, const engine::Point& at, int zOrder) {
    ZorvLableAscIIEx* label = ZorvLableAscIIEx::CreateLableAscIIEx(kFont, kFontMap, 0, 0);
    label->setPositionInPixels(at);
    parent->addChild(label, zOrder);
    return label;
}

}  // namespace

void SRTopUI::onEnter() {
    ZorvGameLayer::onEnter();
    AddPlist(kSheet);
    const float h = static_cast<float>(BasePT::g_iWindowHeight);
    m_pFrame = AddFrameSprite(this, "kletddz_kuang_top.png", engine::Point(0, h), 0, engine::Vec2(0, 1));
    m_pFrame->setScaleX(1.35f);
    // Parent of the numbers and words added later, so their positions are relative to it. It also
    // tells the show methods that the layer is ready.
    m_pRoomWord = AddFrameSprite(this, "kletddz_wz_fh.png", engine::Point(22, h - 11), 1, engine::Vec2(0, 1));
    setTouchEnabled(true);
    // Room and hand count carry a flag for having been set; the other two use a negative value for
    // not set.
    if (m_bTableID) ShowTableID();
    if (m_bPlayNum) ShowPlayNum();
    if (m_iBasePoint >= 0) ShowBasePoint();
    if (m_iCallCard >= 0) ShowCallCard();
}

void SRTopUI::onExit() {
    ZorvGameLayer::onExit();  // drops the children
    // The show methods create whatever is null, so clearing the pointers makes the next onEnter
    // build everything anew.
    m_pFrame = m_pRoomWord = m_pPlayWord = m_pBaseWord = m_pCallBg = m_pCallCard = nullptr;
    m_pRoomNum = m_pPlayNum = m_pBaseNum = nullptr;
}

void SRTopUI::SetTableID(int id) {
    m_iTableID = id;
    m_bTableID = true;
    ShowTableID();
}

void SRTopUI::ShowTableID() {
    if (!m_pRoomWord) return;
    if (!m_pRoomNum) m_pRoomNum = AddNumber(m_pRoomWord, engine::Point(55, 12), 2);
    m_pRoomNum->SetNum(m_iTableID);
}

void SRTopUI::SetPlayNum(int count, int remaining) {
    m_iPlayCount = count;
    m_iPlayRemaining = remaining;
    m_bPlayNum = true;
    ShowPlayNum();
}

void SRTopUI::ShowPlayNum() {
    if (!m_pRoomWord) return;
    if (!m_pPlayWord) m_pPlayWord = AddFrameSprite(m_pRoomWord, "kletddz_wz_js.png", engine::Point(170, 12), 1);
    if (!m_pPlayNum) m_pPlayNum = AddNumber(m_pRoomWord, engine::Point(200, 12), 2);
    char text[32];
    // With 8 hands and 5 remaining the text is 3x8.
    std::snprintf(text, sizeof text, "%dx%d", m_iPlayCount - m_iPlayRemaining, m_iPlayCount);
    m_pPlayNum->SetString(text);
}

void SRTopUI::SetBasePoint(int point) {
    // Negative input becomes 0, because a negative stored value would read as not set and be left
    // out by onEnter.
    m_iBasePoint = point < 0 ? 0 : point;
    ShowBasePoint();
}

void SRTopUI::ShowBasePoint() {
    if (!m_pRoomWord) return;
    // The word and its number are made together, so this one test covers both. The frame moves 100
    // pixels to the left at the same time, once per stage visit.
    if (!m_pBaseWord) {
        m_pBaseWord = AddFrameSprite(m_pRoomWord, "kletddz_wz_df.png", engine::Point(130, 12), 2);
        m_pBaseNum = AddNumber(m_pRoomWord, engine::Point(170, 12), 2);
        if (m_pFrame) m_pFrame->setPositionInPixels(engine::Point(-100, static_cast<float>(BasePT::g_iWindowHeight)));
    }
    m_pBaseNum->SetNum(m_iBasePoint);
}

void SRTopUI::SetCallCard(int value) {
    m_iCallCard = value;
    ShowCallCard();
}

void SRTopUI::ShowCallCard() {
    if (!m_pRoomWord) return;
    if (!m_pCallBg) m_pCallBg = AddFrameSprite(m_pRoomWord, "yulkts_youxi_bb.png", engine::Point(280, 12), 1);
    // The card picture is replaced on each call, while its background is made once and stays.
    if (m_pCallCard) m_pRoomWord->removeChild(m_pCallCard, true);
    char frame[32];
    if (m_iCallCard == kCallAlone) {
        std::snprintf(frame, sizeof frame, "yulkds_youxi_pai_db.png");
    } else {
        // The value becomes part of the frame name: 5 asks for baobian_5.png.
        std::snprintf(frame, sizeof frame, "baobian_%d.png", m_iCallCard);
    }
    m_pCallCard = AddFrameSprite(m_pRoomWord, frame, engine::Point(330, 12), 2);
}

void SRTopUI::ResetCallCard() {
    // With -1 stored, the next onEnter draws no card. The background picture stays if it was
    // already shown.
    m_iCallCard = -1;
    if (m_pCallCard && m_pRoomWord) m_pRoomWord->removeChild(m_pCallCard, true);
    // Cleared so that the next ShowCallCard does not try to remove the same sprite again.
    m_pCallCard = nullptr;
}

std::string SRTopUI::describe() const {
    char text[128];
    std::snprintf(text, sizeof text, "room=%d hand=%d/%d base=%d call=%d", m_iTableID, m_iPlayCount - m_iPlayRemaining,
                  m_iPlayCount, m_iBasePoint, m_iCallCard);
    return text;
}

}  // namespace ns_yulkts_Zuqhimvelo
