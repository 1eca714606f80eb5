/*
 * Builds the closing score screen of a table, one panel for each seat that has a table position.
 * onEnter takes the players and the best score from the table view and builds the panels with
 * hidden marks; SetData then fills in the totals and rows and reveals the owner and gunner marks.
 * SetData therefore has to follow onEnter, since it skips seats without a panel. The arrays are
 * indexed by seat, while the table position decides only where a panel stands.
 */
#include "mahjong/ui/DREBMJ_LastResult.h"

#include <algorithm>
#include <cstdio>
#include <cstring>

#include "engine/Actions.h"
#include "engine/Layer.h"
#include "engine/Sprite.h"
#include "framework/ui/BasePT.h"
#include "framework/ui/ZorvButton.h"
#include "framework/ui/ZorvLableText.h"
#include "mahjong/ui/MJ_HeadPicture.h"
#include "mahjong/ui/MJ_ResultShare.h"
#include "mahjong/view/DREBMJ_GameView.h"
#include "mahjong/view/MJ_GameText.h"
#include "widgets/AsciiImageLabel.h"
#include "widgets/QuamComMethod.h"

namespace fourmj_Zuqhimvelo {

namespace {

DREBMJ_LastResult* g_pDREBMJ_LastResult = nullptr;

const char* const kDigitMap = "-0123456789";
// One digit picture per row; row 2, the gunner count, has a different one from the others.
const char* const kRowFonts[DREBMJ_LastResult::kRows] = {"drebmj_lastresult_num2.png", "drebmj_lastresult_num2.png",
                                                         "drebmj_lastresult_num1.png", "drebmj_lastresult_num2.png"};
const engine::Size kPanelSize(266, 470);
const int kTextClubRoom = 24;

float Width() { return static_cast<float>(BasePT::g_iWindowWidth); }
float Height() { return static_cast<float>(BasePT::g_iWindowHeight); }

// Returns null when the frame is missing, so callers that change the sprite afterwards have to
// test it. The parent keeps the sprite.
engine::Sprite* AddFrame(engine::Node* parent, const char* frame, const engine::Point& at, int zOrder = 0) {
    engine::Sprite* sprite = engine::Sprite::createWithSpriteFrameName(frame);
    if (!sprite) return nullptr;
    sprite->setPosition(at);
    parent->addChild(sprite, zOrder);
    return sprite;
}

void AddText(engine::Node* parent, const std::string& text, float size, const engine::Color3B& colour, const engine::Point& at) {
    ZorvLableText* label = ZorvLableText::lableTextWithString(text.c_str(), size, "Arial", engine::Size(), engine::TextAlignment::Center);
    if (!label) return;
    label->setColor(colour);
    label->setPosition(at);
    parent->addChild(label, 3);
}

}  // namespace

DREBMJ_LastResult* ShareDREBMJ_LastResult() {
    if (!g_pDREBMJ_LastResult) g_pDREBMJ_LastResult = engine::createNode<DREBMJ_LastResult>();
    return g_pDREBMJ_LastResult;
}

DREBMJ_LastResult* GetLastResult() { return g_pDREBMJ_LastResult; }

DREBMJ_LastResult::~DREBMJ_LastResult() {
    if (g_pDREBMJ_LastResult == this) g_pDREBMJ_LastResult = nullptr;
}

// Gives a panel's horizontal distance from the window's centre. With four players the order from
// left to right is position 1, 2, 3, 0; with three, positions 1 and 2 flank the centre; otherwise
// 1 and 3 do. On a 960 wide window the distances shrink by 0.9: position 2 of four players gets
// -134 * 0.9 = -120.6.
float DREBMJ_LastResult::PanelOffset(int position, int players) {
    const float b = BasePT::g_iWindowWidth == 960 ? 0.9f : 1.0f;
    if (players == 4) {
        const float x[4] = {402, -402, -134, 134};
        return position >= 0 && position < 4 ? x[position] * b : 0;
    }
    if (players == 3) {
        if (position == 1) return -300 * b;
        if (position == 2) return 300 * b;
        return 0;
    }
    if (position == 1) return -160 * b;
    if (position == 3) return 160 * b;
    return 0;
}

void DREBMJ_LastResult::onEnter() {
    ZorvGameLayer::onEnter();
    AddPlist("drebmj_lastresult.plist");
    DREBMJ_GameView* view = DREBMJ_GameView::GetInstance();
    if (view) view->m_bBlockTouch = true;
    if (m_pPanel[0] || m_pPanel[1] || m_pPanel[2] || m_pPanel[3]) return;  // built once
    addChild(engine::LayerColor::create(engine::Color4B(0, 0, 0, 122)), -10);
    auto* base = new ZorvGameLayer();
    addChild(base, -9);
    // The parent holds the layer after addChild, so the reference that came from new is given up
    // here.
    base->release();
    if (engine::Sprite* title = AddFrame(this, "drebmj_lastresult_title.png", engine::Point(Width() / 2, Height()), 1)) {
        // Anchored at its top edge, the title hangs down from the upper border of the window.
        title->setAnchorPoint(engine::Point(0.5f, 1));
    }
    // Panels need the players of the table view, so without it only the backdrop and the title
    // appear.
    if (!view) return;
    // The best score has to be complete before the first BuildPanel call, which compares its
    // player with it.
    m_iBestScore = view->m_PlayerNode[0].iScore;
    for (const MJPlayerNode& node : view->m_PlayerNode) {
        if (node.IsSeated()) m_iBestScore = std::max(m_iBestScore, node.iScore);
    }
    // The same factor as in PanelOffset, so panels and the gaps between them shrink together.
    const float scale = BasePT::g_iWindowWidth == 960 ? 0.9f : 1.0f;
    for (int seat = 0; seat < kSeats; ++seat) {
        const int position = view->GetTablePosByTableNumExtra(seat);
        if (position < 0) continue;
        // The layout follows the table's player limit, not the number of players seated.
        BuildPanel(seat, position, view->m_TableItem.iMaxPlayer, scale);
    }
    m_pBtnShare = ZorvButton::create("drebmj_btn_yellow.png", nullptr, nullptr, "drebmj_btn_yellow_share.png", this,
                                     engine::menuSelector(&DREBMJ_LastResult::onBtnShare));
    if (m_pBtnShare) {
        m_pBtnShare->SetBtnPos(engine::Point(Width() / 2 + 160, 75));
        addChild(m_pBtnShare, 5);
    }
    m_pBtnBack = ZorvButton::create("drebmj_btn_green.png", nullptr, nullptr, "drebmj_btn_green_back.png", this,
                                    engine::menuSelector(&DREBMJ_LastResult::onBtnBack));
    if (m_pBtnBack) {
        m_pBtnBack->SetBtnPos(engine::Point(Width() / 2 - 160, 75));
        addChild(m_pBtnBack, 5);
    }
}

// Needs a live table view, which onEnter has checked, and a final m_iBestScore. It fills the
// widget pointers of this seat; the number labels stay without a value until SetData.
void DREBMJ_LastResult::BuildPanel(int seat, int position, int players, float scale) {
    const MJPlayerNode& player = DREBMJ_GameView::GetInstance()->m_PlayerNode[seat];
    engine::Node* panel = engine::Sprite::createWithSpriteFrameName("drebmj_lastresult_bg.png");
    if (!panel) {
        panel = engine::Node::create();
        panel->setContentSize(kPanelSize);
        panel->setAnchorPoint(engine::Point(0.5f, 0.5f));
    }
    // The scale covers the children too, so their positions below are in unscaled panel units.
    panel->setScale(scale);
    panel->setPosition(engine::Point(Width() / 2 + PanelOffset(position, players), Height() / 2));
    addChild(panel, 1);
    m_pPanel[seat] = panel;
    if (engine::Sprite* frame = AddFrame(panel, "drebmj_lastresult_tx.png", engine::Point(70, 334), 1)) {
        if (engine::Sprite* head = MJ_UserHeadPicture(player.iUserID, 68, 68, this)) {
            head->setPosition(engine::Point(34, 34));
            // Placed behind the frame at -1, so the frame's border covers the edge of the head
            // picture.
            frame->addChild(head, -1);
        }
    }
    char id[24];
    std::snprintf(id, sizeof id, "ID:%d", player.iUserID);
    AddText(panel, id, 18, engine::Color3B(115, 100, 46), engine::Point(170, 320));
    char name[64];
    // strnlen stops at the end of the array, so a nickname that fills it without a terminator is
    // not read past its end.
    QuamComMethod::GetStrWithPointedNum(player.szNickName, static_cast<int>(strnlen(player.szNickName, sizeof player.szNickName)), 10,
                                        name, static_cast<int>(sizeof name));
    AddText(panel, name, 20, engine::Color3B(136, 55, 2), engine::Point(190, 350));
    m_pOwnerMark[seat] = AddFrame(panel, "yulkmj_zcj_fz.png", engine::Point(70, 303), 5);
    // The owner is not known yet; SetData decides which mark to show.
    if (m_pOwnerMark[seat]) m_pOwnerMark[seat]->setVisible(false);
    for (int j = 0; j < kRows; ++j) {
        char caption[40];
        std::snprintf(caption, sizeof caption, "drebmj_lastresult_win%d.png", j);
        // Rows go down in steps of 40: y is 260, 220, 180 and 140, and the number label below uses
        // the same height as its caption.
        AddFrame(panel, caption, engine::Point(80, 260 - 40.0f * j), 1);
        m_pRowLabel[seat][j] = AsciiImageLabel::CreateLableAscIIEx(kRowFonts[j], kDigitMap, nullptr, 1);
        m_pRowLabel[seat][j]->setPosition(engine::Point(227, 260 - 40.0f * j));
        panel->addChild(m_pRowLabel[seat][j], 2);
    }
    AddFrame(panel, "drebmj_lastresult_zcj.png", engine::Point(133, 68), 1);
    int spacing[11];
    // One spacing entry for each of the eleven characters in kDigitMap.
    for (int& s : spacing) s = -2;
    m_pTotalLabel[seat] = AsciiImageLabel::CreateLableAscIIEx("drebmj_lastresult_num0.png", kDigitMap, spacing, 1);
    m_pTotalLabel[seat]->setPosition(engine::Point(133, 36));
    panel->addChild(m_pTotalLabel[seat], 2);
    m_pGunnerMark[seat] = AddFrame(panel, "drebmj_lastresult_ps.png", engine::Point(177, 288), 3);
    if (m_pGunnerMark[seat]) {
        m_pGunnerMark[seat]->setScale(0.9f);
        m_pGunnerMark[seat]->setVisible(false);
    }
    // Ties share the title: with scores 30, 30 and -60 the first two are both big winners. A best
    // score of 0 gives none, so a table where everyone ended level shows no winner.
    m_bBigWinner[seat] = player.iScore == m_iBestScore && m_iBestScore != 0;
    if (m_bBigWinner[seat]) AddBigWinner(panel);
}

// Adds the winner's decorations around one crown point. Each picture is optional, and its
// animation starts only if the picture was found.
void DREBMJ_LastResult::AddBigWinner(engine::Node* panel) {
    const engine::Point crown(133, 399);
    if (engine::Sprite* light = AddFrame(panel, "drebmj_zcj_light.png", crown, -1)) {
        // A turn of 2.5 degrees every 0.1 s is 25 degrees a second, so a full circle takes 14.4 s.
        light->runAction(engine::RepeatForever::create(engine::RotateBy::create(0.1f, 2.5f)));
    }
    if (engine::Sprite* disc = AddFrame(panel, "drebmj_zcj_cd.png", crown, 1)) {
        disc->setScale(1.5f);
        disc->runAction(engine::Sequence::create(engine::ScaleTo::create(0.15f, 1.0f), engine::ScaleTo::create(0.15f, 1.2f, 1.0f),
                                                 engine::ScaleTo::create(0.15f, 1.0f, 1.0f)));
    }
    if (engine::Sprite* word = AddFrame(panel, "drebmj_lastresult_dyj.png", engine::Point(133, 417), 2)) {
        // With the anchor at the lower edge, the word stretches upwards from a fixed base line.
        // Four steps of 0.15 s and a rest of 1.2 s make a loop of 1.8 s; the starting scale of 1.5
        // is seen only in the first one.
        word->setAnchorPoint(engine::Point(0.5f, 0));
        word->setScale(1.5f);
        word->runAction(engine::RepeatForever::create(engine::Sequence::create(
            engine::ScaleTo::create(0.15f, 1.1f, 0.8f), engine::ScaleTo::create(0.15f, 0.9f, 1.1f), engine::ScaleTo::create(0.15f, 1.1f, 0.9f),
            engine::ScaleTo::create(0.15f, 1.0f, 1.0f), engine::DelayTime::create(1.2f))));
    }
    if (engine::Sprite* badge = AddFrame(panel, "drebmj_zcj_dyj.png", crown, 2)) {
        badge->setScale(1.5f);
        badge->runAction(engine::ScaleTo::create(0.15f, 1.0f));
    }
    const engine::Point stars[3] = {{55, 400}, {88, 431}, {190, 433}};
    for (int i = 0; i < 3; ++i) {
        engine::Sprite* star = AddFrame(panel, "drebmj_zcj_star.png", stars[i], 3);
        if (!star) continue;
        // The first star starts visible and fades out while the other two start invisible and fade
        // in, so they twinkle in turn over a 2 s cycle.
        if (i == 0) {
            star->runAction(engine::RepeatForever::create(engine::Sequence::create(engine::FadeOut::create(1.0f), engine::FadeIn::create(1.0f))));
        } else {
            star->setOpacity(0);
            star->runAction(engine::RepeatForever::create(engine::Sequence::create(engine::FadeIn::create(1.0f), engine::FadeOut::create(1.0f))));
        }
    }
}

// Writes the final numbers into the panels. A null array counts as zeros for every seat; arrays
// that are given must hold kSeats values.
void DREBMJ_LastResult::SetData(const int* totals, const int* column1, const int* column2, const int* gunner, const int* column4,
                                int ownerSeat, char freeFlag, int roomValue, int endTime) {
    if (freeFlag == 1) AddFrame(this, "yulkmj_js_mfka.png", engine::Point(Width() / 2 + 160, Height() - 66), 5);
    if (roomValue > 0) AddText(this, MJ_GameText::GetText(kTextClubRoom), 18, engine::Color3B(255, 255, 255), engine::Point(157, 68));
    char when[32];
    QuamComMethod::MakeTime(endTime, when, static_cast<int>(sizeof when));
    AddText(this, when, 18, engine::Color3B(255, 255, 255), engine::Point(157, 45));
    int most = 0;
    for (int seat = 0; seat < kSeats; ++seat) {
        // Only seats with a panel count, so a leftover number at an empty seat cannot set the
        // maximum.
        if (m_pPanel[seat]) most = std::max(most, gunner ? gunner[seat] : 0);
    }
    for (int seat = 0; seat < kSeats; ++seat) {
        const int rows[kRows] = {column1 ? column1[seat] : 0, column2 ? column2[seat] : 0, gunner ? gunner[seat] : 0,
                                 column4 ? column4[seat] : 0};
        const int total = totals ? totals[seat] : 0;
        m_bOwner[seat] = seat == ownerSeat && m_pPanel[seat];
        // The highest gunner count marks its seat, and ties are marked together: counts 2, 0, 2, 1
        // mark seats 0 and 2. Nobody is marked when all counts are 0 or the best score is 0.
        m_bGunner[seat] = m_pPanel[seat] && m_iBestScore != 0 && most > 0 && rows[2] == most;
        // The test comes after the two flags, so seats without a panel still have theirs reset to
        // false.
        if (!m_pPanel[seat]) continue;
        if (m_pTotalLabel[seat]) m_pTotalLabel[seat]->SetNum(total);
        for (int j = 0; j < kRows; ++j) {
            if (m_pRowLabel[seat][j]) m_pRowLabel[seat][j]->SetNum(rows[j]);
        }
        if (m_pOwnerMark[seat]) m_pOwnerMark[seat]->setVisible(m_bOwner[seat]);
        if (m_pGunnerMark[seat]) m_pGunnerMark[seat]->setVisible(m_bGunner[seat]);
        // Keeps the numbers as text for SeatText: total 12 with rows 1, 0, 2, 3 becomes
        // "12|1|0|2|3".
        m_strSeat[seat] = std::to_string(total);
        for (int value : rows) m_strSeat[seat] += "|" + std::to_string(value);
    }
}

std::string DREBMJ_LastResult::SeatText(int seat) const {
    // The panel pointer also guards against old data: after onExit the stored texts and flags
    // remain, but each seat answers with an empty string.
    if (seat < 0 || seat >= kSeats || !m_pPanel[seat]) return "";
    return m_strSeat[seat] + (m_bBigWinner[seat] ? " big-winner" : "") + (m_bGunner[seat] ? " gunner" : "") + (m_bOwner[seat] ? " owner" : "");
}

void DREBMJ_LastResult::onBtnShare(engine::Ref*) {
    MJ_ShareScreenshot(this, 100, kShareKind);
}

void DREBMJ_LastResult::onBtnBack(engine::Ref*) {
    if (DREBMJ_GameView* view = DREBMJ_GameView::GetInstance()) view->QuitGameToLobby(nullptr);
}

void DREBMJ_LastResult::onExit() {
    // Clearing the pointer here lets the next ShareDREBMJ_LastResult call make a fresh screen,
    // even if something still holds this one.
    if (g_pDREBMJ_LastResult == this) g_pDREBMJ_LastResult = nullptr;
    if (DREBMJ_GameView* view = DREBMJ_GameView::GetInstance()) view->m_bBlockTouch = false;
    ZorvGameLayer::onExit();
    // These pointers only observe children, so they are cleared once the base class has left the
    // stage. Null panels also let onEnter build everything again.
    for (int seat = 0; seat < kSeats; ++seat) {
        m_pPanel[seat] = nullptr;
        m_pTotalLabel[seat] = nullptr;
        m_pOwnerMark[seat] = m_pGunnerMark[seat] = nullptr;
        for (auto& label : m_pRowLabel[seat]) label = nullptr;
    }
    m_pBtnShare = m_pBtnBack = nullptr;
}

std::string DREBMJ_LastResult::describe() const {
    std::string text = "best=" + std::to_string(m_iBestScore);
    for (int seat = 0; seat < kSeats; ++seat) {
        // Seats without a panel are left out, so the seat number is written in front of each
        // entry.
        if (m_pPanel[seat]) text += " [" + std::to_string(seat) + ":" + SeatText(seat) + "]";
    }
    return text;
}

}  // namespace fourmj_Zuqhimvelo
