/*
 * Builds both looks of a club row at once and switches between them by visibility and label
 * colour, so selecting a row creates nothing. The constructor keeps its own copy of the record and
 * AddOtherItems makes the children from it. OnItemSelected may run before or after that, because
 * it tests each child and stores the state. CallBackGetThirdImg replaces the picture when a
 * download answers, and onExit ends the listening.
 */
#include "lobby_social/clubs/MJLB_ClubInfoItem.h"

#include <cstdio>

#include "engine/Sprite.h"
#include "framework/ui/ZorvLableText.h"
#include "widgets/LobbyUserImgName.h"

namespace {

const float kScale = 0.8875f;
const engine::Point kFramePos(-82, 3);
const engine::Point kNamePos(-45, 23);
const engine::Point kIdPos(-45, -12);
const float kFontSize = 20;
const int kNameUnits = 16;
const int kTextIdLine = 30;
// Index 0 is the selected look and 1 the plain one, the same order as in the picture names and the
// child arrays.
const engine::Color3B kNameColour[2] = {engine::Color3B(154, 78, 28), engine::Color3B(19, 95, 123)};
const engine::Color3B kIdColour[2] = {engine::Color3B(179, 121, 37), engine::Color3B(32, 135, 174)};

}  // namespace

MJLB_ClubInfoItem* MJLB_ClubInfoItem::CreateItem(const LeagueInfo& league) {
    MJLB_ClubInfoItem* item = new MJLB_ClubInfoItem(league);
    item->autorelease();
    return item;
}

MJLB_ClubInfoItem::MJLB_ClubInfoItem(const LeagueInfo& league) : m_stLeague(league) {
    // Both fields are read as C strings later; the forced terminator costs at most the last
    // character of a completely filled field.
    mjlbclub::Terminate(m_stLeague.szClubName);
    mjlbclub::Terminate(m_stLeague.szClubImgUrl);
    SetSize(engine::Size(kWidth, kHeight));
}

void MJLB_ClubInfoItem::AddOtherItems() {
    for (int i = 0; i < 2; ++i) {
        char name[64];
        std::snprintf(name, sizeof name, "mjlb_club_my_club_item%d.png", i);
        engine::Sprite* background = engine::Sprite::createWithSpriteFrameName(name);
        // An empty sprite stands in for a missing picture, so the calls below and the size taken
        // from m_pFrame[0] need no null test.
        if (!background) background = engine::Sprite::create();
        background->setScale(kScale);
        addChild(background);
        m_pBackground[i] = background;
        std::snprintf(name, sizeof name, "mjlb_club_my_club_head_frame%d.png", i);
        engine::Sprite* frame = engine::Sprite::createWithSpriteFrameName(name);
        if (!frame) frame = engine::Sprite::create();
        frame->setPosition(kFramePos);
        frame->setScale(kScale);
        addChild(frame, 2);
        m_pFrame[i] = frame;
    }
    m_pName = mjlbclub::AddLabel(this, mjlbclub::CutText(m_stLeague.szClubName, kNameUnits), kFontSize, kNamePos,
                                 kNameColour[1], engine::Point(0, 0.5f));
    m_pIdLine = mjlbclub::AddLabel(this, mjlbclub::ClubTextWithNumber(kTextIdLine, m_stLeague.iClubID), kFontSize, kIdPos,
                                   kIdColour[1], engine::Point(0, 0.5f));
    // The labels are anchored at their left edge, so scaling leaves the start of the text at x =
    // -45.
    for (ZorvLableText* label : {m_pName.get(), m_pIdLine.get()}) {
        if (label) label->setScale(kScale);
    }
    // The picture sits in a node of its own under both frames, so either look shows it.
    engine::Node* holder = engine::Node::create();
    // Size, position and scale follow the frames, so a picture centred in the holder is centred in
    // whichever frame is visible.
    holder->setContentSize(m_pFrame[0]->getContentSize());
    holder->setAnchorPoint(engine::Vec2(0.5f, 0.5f));
    holder->setPosition(kFramePos);
    holder->setScale(kScale);
    addChild(holder, 1);
    m_pPictureHolder = holder;
    m_picture.Show(holder, LobbyUserImgName::GetInstance()->GetClubHeadImgName(m_stLeague.iClubID), m_stLeague.iClubID,
                   m_stLeague.szClubImgUrl, true, kPictureWidth, this, this);
    // Until here both looks are visible and the labels have the plain colours. This applies the
    // stored state, including a selection made before the children existed.
    OnItemSelected(m_bSelected);
}

void MJLB_ClubInfoItem::onExit() {
    m_picture.StopListening(this);
    LobbyNewSlideItem::onExit();
}

void MJLB_ClubInfoItem::OnItemSelected(bool selected) {
    m_bSelected = selected;
    const int look = selected ? 0 : 1;
    for (int i = 0; i < 2; ++i) {
        if (m_pBackground[i]) m_pBackground[i]->setVisible(i == look);
        if (m_pFrame[i]) m_pFrame[i]->setVisible(i == look);
    }
    if (m_pName) m_pName->setColor(kNameColour[look]);
    if (m_pIdLine) m_pIdLine->setColor(kIdColour[look]);
}

void MJLB_ClubInfoItem::CallBackGetThirdImg(int id, int ok, const char* path) {
    // Only the answer for this row's club may change its picture.
    if (id != m_stLeague.iClubID) return;
    m_picture.OnDownload(m_pPictureHolder, ok, path, kPictureWidth, this);
}
