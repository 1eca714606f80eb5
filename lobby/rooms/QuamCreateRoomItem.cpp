/*
 * Lays out one game's options as rows of buttons and keeps the chosen rule, round and player
 * indices that the create button sends. ShowContent clears the page, stores the rule set and
 * builds the rows; the Set methods then move the marks and refresh the labels. Button handlers
 * find the pressed option by searching the button arrays and call the same Set methods, so the
 * first display and later presses share one path. Round options have two numberings: the option
 * index, used in the rule set and sent to the owner, and the slot, used only for placing.
 */
#include "lobby/rooms/QuamCreateRoomItem.h"

#include <cstdio>

#include "engine/Log.h"
#include "engine/Sprite.h"
#include "framework/scene/RoomListLayer.h"
#include "framework/ui/GameLogicLayer.h"
#include "framework/ui/GameMsgBox.h"
#include "framework/ui/ZorvButton.h"
#include "framework/ui/ZorvLableText.h"
#include "lobby/logic/QuamLogicLayer.h"
#include "lobby/rooms/QuamCreaFdRoomLayer.h"
#include "lobby/rooms/QuamRoomListLayer.h"
#include "lobby/screens/QuamLobbyText.h"
#include "lobby/screens/QuamLobbyUI.h"
#include "widgets/AsciiImageLabel.h"

namespace {

const float kRowX = -232;
const float kMarkY = 1;
// Distance between neighbouring slots: the marks of slots 0, 1 and 2 stand at x 135, 307 and 479.
const float kSlotGap = 172;
const float kRoundButtonX = 175;
const float kRoundLabelX = 174;
const float kMarkX = 135;
const int kRuleSetRound = 1;   // index of round option 0, player option 0
const int kRuleSetCost = 26;   // index of the cost of round option 0
// Five round counts per player option fill indices 1 to 25, so the costs follow directly at 26 to
// 30; index 0 is the game id.
const int kPlayerStride = 5;

const char kMark[] = "yulkmj_ty_jd.png";
const char kOptionBox[] = "vremmj_cjfj_ju.png";
const char kRoundStrip[] = "vremmj_cjfj_sz.png";
const char kRoundChars[] = "1234567890J";
const char kCapStrip[] = "srddz_cjfj_sz.png";
const char kCapChars[] = "1234567890B";
const char kCostStrip[] = "yulkmj_cjfj_num.png";
// Starts at "0", unlike the two sets above, so kCountExtraWidths would not line up with it; the
// cost label passes no widths.
const char kCostChars[] = "0123456789x";
// The count strips pull the digits together: "1" most, "2" to "0" less, the letter apart.
const int kCountExtraWidths[11] = {-16, -12, -12, -12, -12, -12, -12, -12, -12, -12, 4};

const int kTextNoCards = 16;
const int kTextNoClubCards = 134;
const int kTextFree = 111;
const float kFreeTextSize = 24;
const engine::Color3B kFreeColour(210, 135, 29);
const engine::Point kCreateButtonPos(84, -190);
const engine::Point kNoteMahjong(88, -112);
const engine::Point kNoteOther(88, -106);

// Dou Di Zhu's score caps: rule index 0 is "32B", 1 "16B".
const int kCapHigh = 32;
const int kCapLow = 16;

const int kStateLogType = 1;
const int kStateCreate = 4;

// A sprite of `frame` in `row` anchored at its left middle at x.
engine::Sprite* AddLeftFrame(engine::Node* row, const char* frame, float x) {
    // Null when the picture is missing, so callers that keep the sprite test it before use.
    engine::Sprite* sprite = quamui::AddFrame(row, frame, engine::Point(x, 0));
    if (sprite) {
        sprite->setAnchorPoint(engine::Point(0, 0.5f));
    } else {
        engine::log("QuamCreateRoomItem: no picture [%s]", frame);
    }
    return sprite;
}

// A button of `frame` in `row`, its left edge at x (leftAnchored) or centred on it.
ZorvButton* AddButton(engine::Node* row, const char* frame, float x, bool leftAnchored, engine::Node* target,
                      engine::MenuSelector sel) {
    ZorvButton* button = ZorvButton::create(frame, nullptr, nullptr, nullptr, target, sel);
    if (!button) {
        engine::log("QuamCreateRoomItem: no button picture [%s]", frame);
        return nullptr;
    }
    // The position is the button's centre, so a left edge needs half the width added: a button 80
    // wide with its left edge at 175 is centred at 215.
    const float half = leftAnchored ? button->getContentSize().width / 2 : 0;
    button->setPosition(engine::Point(x + half, 0));
    row->addChild(button);
    return button;
}

// A count label of a strip, anchored at its left middle at x.
AsciiImageLabel* AddStripLabel(engine::Node* row, const char* strip, const char* chars, const int* extraWidths,
                               float x) {
    AsciiImageLabel* label = AsciiImageLabel::CreateLableAscIIEx(strip, chars, extraWidths, 0);
    label->setPosition(engine::Point(x, 0));
    // The z-order of 1 draws the number over the option box it shares the row with.
    row->addChild(label, 1);
    return label;
}

std::string Formatted(const char* format, int value) {
    // An int takes at most 11 characters, so the short suffixes used here fit well within the 32.
    char text[32];
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wformat-nonliteral"
    std::snprintf(text, sizeof text, format, value);  // the program's own formats
#pragma GCC diagnostic pop
    return text;
}

int FindButton(ZorvButton* const (&buttons)[QuamCreateRoomItem::OPTIONS], const engine::Ref* sender) {
    for (int i = 0; i < QuamCreateRoomItem::OPTIONS; ++i) {
        // The button itself decides whether the sender belongs to it. Slots without a button are
        // null and are skipped, and -1 tells the handlers to do nothing.
        if (buttons[i] && buttons[i]->IsButtonObject(sender)) return i;
    }
    return -1;
}

}  // namespace

QuamCreateRoomItem* QuamCreateRoomItem::Create(QuamCreaFdRoomLayer* owner) {
    QuamCreateRoomItem* page = new QuamCreateRoomItem();
    page->autorelease();
    page->m_pOwner = owner;
    return page;
}

QuamCreateRoomItem::QuamCreateRoomItem() : ZorvGameLayer(nullptr) {}

// Only forgets the pointers and does not remove the nodes, so ShowContent removes the children
// first. The chosen indices go back to 0 too, so a choice made for one game does not carry over to
// the next.
void QuamCreateRoomItem::ResetState() {
    m_iRuleIndex = m_iRoundIndex = m_iPlayerIndex = 0;
    for (int i = 0; i < OPTIONS; ++i) {
        m_pRoundBtn[i] = m_pRuleBtn[i] = m_pPlayerBtn[i] = nullptr;
        m_pRoundLabel[i] = nullptr;
    }
    m_pRoundMark = m_pRuleMark = m_pPlayerMark = nullptr;
    m_pCostLabel = nullptr;
    m_pCardIcon = m_pFreeIcon = nullptr;
    m_pFreeText = nullptr;
    m_pCreateBtn = nullptr;
    m_stRule = CreateRoomDef{};
    m_iGameID = 0;
}

int QuamCreateRoomItem::RoundCount(int option, int player) const {
    // Player option 1 with round option 2 reads index 1 + 5 + 2 = 8. The last valid pair, 4 and 4,
    // gives 25, just below the costs. The option needs its own check, since option 5 would
    // otherwise read the next player option's first count.
    const int index = kRuleSetRound + kPlayerStride * player + option;
    return option >= 0 && option < OPTIONS && player >= 0 && index < kRuleSetCost ? m_stRule.iValue[index] : 0;
}

int QuamCreateRoomItem::RoundCost(int option) const {
    return option >= 0 && option < OPTIONS ? m_stRule.iValue[kRuleSetCost + option] : 0;
}

int QuamCreateRoomItem::RoundSlot(int option) const {
    // The button's presence is what marks an option as offered, so this gives -1 until AddRoundRow
    // has run. With only options 0 and 2 offered, option 2 is in slot 1.
    if (option < 0 || option >= OPTIONS || !m_pRoundBtn[option]) return -1;
    int slot = 0;
    for (int i = 0; i < option; ++i) {
        if (m_pRoundBtn[i]) ++slot;
    }
    return slot;
}

engine::Node* QuamCreateRoomItem::AddRow(float y) {
    engine::Node* row = engine::Node::create();
    row->setPosition(engine::Point(kRowX, y));
    addChild(row);
    return row;
}

// `def` must not be this page's own m_stRule, because ResetState clears that before the copy is
// made. The rule set and game id are stored before any row is built, since the round and cost rows
// read them.
void QuamCreateRoomItem::ShowContent(const CreateRoomDef& def) {
    removeAllChildrenWithCleanup(true);
    ResetState();
    m_stRule = def;
    m_iGameID = def.iValue[0];
    if (m_iGameID != GAME_MAHJONG && m_iGameID != GAME_PARTNER && m_iGameID != GAME_DDZ) {
        engine::log("QuamCreateRoomItem::ShowContent: no rule page for game %d", m_iGameID);
        return;
    }
    // Rule 1 is the left-hand button in both games, and the mark is created at x 135, which is its
    // place. The Dou Di Zhu page therefore starts right without a call to SetRuleNum. The partner
    // game has no rule row and always sends 0.
    if (m_iGameID == GAME_MAHJONG || m_iGameID == GAME_DDZ) m_iRuleIndex = 1;
    switch (m_iGameID) {
        case GAME_MAHJONG:
            AddRuleRowMahjong(168);
            AddPlayerRowMahjong(94);
            AddRoundRow(16);
            AddCostRow(-56);
            AddFooter(kNoteMahjong);
            break;
        case GAME_PARTNER:
            AddRoundRow(118);
            AddCostRow(18);
            AddFooter(kNoteOther);
            break;
        // Only Dou Di Zhu gets here, as other ids have returned above.
        default:
            AddCapRowDdz(168);
            AddRoundRow(96);
            AddCostRow(18);
            AddFooter(kNoteOther);
            break;
    }
    // These games have no player row, so the round labels are filled here for player option 0; for
    // mahjong SetPlayerNum does it below.
    if (m_iGameID != GAME_MAHJONG) SetPlayerJuNum(m_iPlayerIndex);
    // The first offered round option is chosen at first (option 0 when it is offered).
    int first = 0;
    while (first < OPTIONS - 1 && !m_pRoundBtn[first]) ++first;
    SetJuNum(m_pRoundBtn[first] ? first : 0);
    if (m_iGameID == GAME_MAHJONG) {
        SetRuleNum(m_iRuleIndex);
        SetPlayerNum(m_iPlayerIndex);
    }
}

void QuamCreateRoomItem::AddRoundRow(float y) {
    engine::Node* row = AddRow(y);
    AddLeftFrame(row, "yulkmj_cjfj_js.png", 0);
    int slot = 0;
    for (int i = 0; i < OPTIONS; ++i) {
        // The offer is settled here with player option 0 and is not looked at again when another
        // player count is chosen; only the label texts change then. `slot` moves on only for
        // offered options, which closes the gaps.
        if (RoundCount(i, 0) <= 0 || RoundCost(i) <= 0) continue;
        m_pRoundBtn[i] = AddButton(row, kOptionBox, kRoundButtonX + kSlotGap * slot, true, this,
                                   engine::menuSelector(&QuamCreateRoomItem::OnBtnJuNum));
        m_pRoundLabel[i] = AddStripLabel(row, kRoundStrip, kRoundChars, kCountExtraWidths, kRoundLabelX + kSlotGap * slot);
        ++slot;
    }
    m_pRoundMark = quamui::AddFrame(row, kMark, engine::Point(kMarkX, kMarkY));
}

void QuamCreateRoomItem::AddRuleRowMahjong(float y) {
    engine::Node* row = AddRow(y);
    AddLeftFrame(row, "yulkmj_cjfj_wf.png", 0);
    const engine::MenuSelector sel = engine::menuSelector(&QuamCreateRoomItem::OnBtnRuleNum);
    // Index 0 stands on the right and index 1 on the left, so the indices run against the order on
    // screen; SetRuleNum's formula depends on this.
    m_pRuleBtn[0] = AddButton(row, "yulkmj_cjfj_bfd.png", 533, false, this, sel);
    m_pRuleBtn[1] = AddButton(row, "yulkmj_cjfj_fd.png", 245, false, this, sel);
    m_pRuleMark = quamui::AddFrame(row, kMark, engine::Point(kMarkX, kMarkY));
}

void QuamCreateRoomItem::AddPlayerRowMahjong(float y) {
    engine::Node* row = AddRow(y);
    AddLeftFrame(row, "yulkmj_cjfj_rs.png", 0);
    // Player option 0 means four players, 1 three and 2 two. The option, not the head count, picks
    // the round counts and is sent on create.
    const int players[3] = {4, 3, 2};
    for (int i = 0; i < 3; ++i) {
        char frame[32];
        std::snprintf(frame, sizeof frame, "vremmj_cjfj_%dr.png", players[i]);
        m_pPlayerBtn[i] = AddButton(row, frame, 168 + kSlotGap * i, true, this,
                                    engine::menuSelector(&QuamCreateRoomItem::OnBtnPlayerNum));
    }
    m_pPlayerMark = quamui::AddFrame(row, kMark, engine::Point(kMarkX, kMarkY));
}

void QuamCreateRoomItem::AddCapRowDdz(float y) {
    engine::Node* row = AddRow(y);
    AddLeftFrame(row, "san_ren_feng_ding.png", 0);
    const engine::MenuSelector sel = engine::menuSelector(&QuamCreateRoomItem::OnBtnRuleNum);
    m_pRuleBtn[0] = AddButton(row, kOptionBox, 346, true, this, sel);
    m_pRuleBtn[1] = AddButton(row, kOptionBox, 175, true, this, sel);
    // The left label belongs to button 1 and the right one to button 0, matching the cap order of
    // the rule index.
    AddStripLabel(row, kCapStrip, kCapChars, kCountExtraWidths, 165)->SetNum(kCapLow, "%dB");
    AddStripLabel(row, kCapStrip, kCapChars, kCountExtraWidths, 340)->SetNum(kCapHigh, "%dB");
    m_pRuleMark = quamui::AddFrame(row, kMark, engine::Point(kMarkX, kMarkY));
}

void QuamCreateRoomItem::AddCostRow(float y) {
    engine::Node* row = AddRow(y);
    AddLeftFrame(row, "yulkmj_cjfj_xh.png", 0);
    m_pCostLabel = AddStripLabel(row, kCostStrip, kCostChars, nullptr, 224);
    m_pCardIcon = AddLeftFrame(row, "quam_lob_room_card2.png", 102);
    m_pFreeIcon = AddLeftFrame(row, "vremmj_cjfj_icon3.png", 102);
    m_pFreeText = quamui::AddLabel(row, QuamLobbyText::GetText(kTextFree), kFreeTextSize / quamui::ContentScale(),
                                   engine::Point(430, 0), kFreeColour, engine::Point(0, 0.5f));
    // Both icons stand at the same x, so exactly one of them may be visible. The state is read
    // once when the row is built; OnBtnCreateRoom asks again.
    const bool free = QuamLogicLayer::IfRoomCardFree(m_iGameID);
    if (m_pCardIcon) m_pCardIcon->setVisible(!free);
    if (m_pFreeIcon) m_pFreeIcon->setVisible(free);
    if (m_pFreeText) m_pFreeText->setVisible(free);
}

void QuamCreateRoomItem::AddFooter(const engine::Point& notePos) {
    // The note and the button hang on the page itself, not on a row, so their positions do not
    // include kRowX.
    quamui::AddFrame(this, "vremmj_cjfj_ps.png", notePos);
    m_pCreateBtn = ZorvButton::create("btn_msg_bg_normal_1.png", nullptr, nullptr, "drebmj_ty_btnqd.png", this,
                                      engine::menuSelector(&QuamCreateRoomItem::OnBtnCreateRoom));
    if (!m_pCreateBtn) {
        engine::log("QuamCreateRoomItem: no create button picture");
        return;
    }
    m_pCreateBtn->setPosition(kCreateButtonPos);
    addChild(m_pCreateBtn);
}

// --- selections ------------------------------------------------------------------------------

void QuamCreateRoomItem::SetJuNum(int j) {
    if (j < 0 || j >= OPTIONS) return;
    m_iRoundIndex = j;
    const int slot = RoundSlot(j);
    if (m_pRoundMark) {
        // The mark goes by slot, not by option: option 2 in slot 1 puts it at 135 + 172 = 307. An
        // option that is not offered hides it.
        m_pRoundMark->setVisible(slot >= 0);
        m_pRoundMark->setPosition(engine::Point(kMarkX + kSlotGap * (slot < 0 ? 0 : slot), kMarkY));
    }
    if (m_pCostLabel) m_pCostLabel->SetNum(RoundCost(j), "x%d");
}

void QuamCreateRoomItem::SetRuleNum(int r) {
    m_iRuleIndex = r;
    if (!m_pRuleMark) return;
    // Rule 0 gives 305 for Dou Di Zhu and 479 for mahjong; rule 1 gives 135 for both. The steps
    // differ because the right-hand buttons stand at different places.
    const float x = m_iGameID == GAME_DDZ ? 305 - 170.0f * r : 479 - 344.0f * r;
    m_pRuleMark->setPosition(engine::Point(x, kMarkY));
}

void QuamCreateRoomItem::SetPlayerNum(int p) {
    m_iPlayerIndex = p;
    if (m_pPlayerMark) m_pPlayerMark->setPosition(engine::Point(kMarkX + kSlotGap * p, kMarkY));
    // The chosen round option and its cost stay as they are, since costs do not depend on the
    // player count; only the counts on the labels change.
    SetPlayerJuNum(p);
}

void QuamCreateRoomItem::SetPlayerJuNum(int p) {
    if (p < 0 || p >= OPTIONS) return;
    for (int i = 0; i < OPTIONS; ++i) {
        // Labels exist only for offered options, so the others are skipped. A count of 8 is shown
        // as "8J".
        if (m_pRoundLabel[i] && RoundCost(i) > 0) m_pRoundLabel[i]->SetString(Formatted("%dJ", RoundCount(i, p)).c_str());
    }
}

void QuamCreateRoomItem::OnBtnJuNum(engine::Ref* sender) {
    const int i = FindButton(m_pRoundBtn, sender);
    if (i >= 0) SetJuNum(i);
}

void QuamCreateRoomItem::OnBtnRuleNum(engine::Ref* sender) {
    const int i = FindButton(m_pRuleBtn, sender);
    if (i >= 0) SetRuleNum(i);
}

void QuamCreateRoomItem::OnBtnPlayerNum(engine::Ref* sender) {
    const int i = FindButton(m_pPlayerBtn, sender);
    if (i >= 0) SetPlayerNum(i);
}

void QuamCreateRoomItem::OnBtnCreateRoom(engine::Ref*) {
    // Checked before the cost, because option 0 may be stored although nothing is offered.
    if (RoundSlot(m_iRoundIndex) < 0) {
        engine::log("QuamCreateRoomItem::OnBtnCreateRoom: game %d offers no round option", m_iGameID);
        return;
    }
    if (!QuamLogicLayer::IfRoomCardFree(m_iGameID)) {
        // A club id of 1 or more means the room is for a club, and the club's cards are counted
        // instead of the player's.
        const bool club = QuamRoomListLayer::m_iCreatClubID >= 1;
        const int balance = club ? QuamLogicLayer::m_ClubInfo.iRoomCardNum : QuamLogicLayer::m_UserInfo.iRoomCardNum;
        // A balance equal to the cost is enough: with a cost of 4, 4 cards pass and 3 bring up the
        // message. Nothing is deducted here.
        if (balance < RoundCost(m_iRoundIndex)) {
            RoomListLayer* rooms = RoomListLayer::shareRoomListLayer(nullptr);
            GameMsgBox::shareMessageBox()->ShowMessage(QuamLobbyText::GetText(club ? kTextNoClubCards : kTextNoCards),
                                                       MSG_BOX_CONFIRM, rooms);
            return;
        }
    }
    GameLogicLayer::shareGameLogicLayer()->RecordGameState(kStateLogType, kStateCreate, 0);
    // Only the round option is sent counting from 1, as the listener expects; the rule and player
    // indices go out counting from 0.
    if (m_pOwner) m_pOwner->CallBackCreateRoom(m_iRoundIndex + 1, m_iGameID, m_iRuleIndex, m_iPlayerIndex);
}
