/*
 * Shows a running vote on starting early and sends the player's answer to the server. The
 * constructor and the setters only store state, so votes and button visibility can be set before
 * the layer is on the stage; onEnter then draws them. Every mark and name box is located through
 * PlaceOf, which turns a seat into a position among the other seated players, and PlacePoints,
 * which gives the coordinates. The button handlers all send through SendStartMsg.
 */
#include "mahjong/ui/MJ_StartNowLayer.h"

#include <cstring>

#include "engine/Scale9Sprite.h"
#include "engine/Sprite.h"
#include "engine/SpriteFrameCache.h"
#include "framework/ui/ZorvButton.h"
#include "framework/ui/ZorvLableText.h"
#include "mahjong/view/DREBMJ_GameView.h"
#include "mahjong/view/MJTableMsg.h"
#include "mahjong/view/MJ_GameText.h"
#include "widgets/QuamComMethod.h"

namespace fourmj_Zuqhimvelo {

namespace {

const int kTextOwnProposal = 90;
const int kTextOtherProposal = 91;
// CutName applies this limit to the proposer's name in the text line as well as to the names in
// the boxes.
const int kNameWidth = 6;
const float kFontSize = 24;
const engine::Point kMarkOffset(86, 0);
// The order follows the vote state: 0 waiting, 1 agreed, 2 refused.
const char* const kMarkFrames[3] = {"drebmj_jsfj_dd.png", "drebmj_jsfj_ty.png", "drebmj_jsfj_bty.png"};

// The length is taken with strlen, so name must not be null; callers pass a player's name field or
// an empty string.
std::string CutName(const char* name) {
    char out[32];
    QuamComMethod::GetStrWithPointedNum(name, static_cast<int>(std::strlen(name)), kNameWidth, out, static_cast<int>(sizeof out));
    return out;
}

ZorvButton* Button(engine::Node* parent, const char* frame, const char* word, const engine::Point& at, engine::Node* target,
                   engine::MenuSelector selector) {
    ZorvButton* button = ZorvButton::create(frame, nullptr, nullptr, word, target, selector);
    if (!button) return nullptr;
    button->SetBtnPos(at);
    parent->addChild(button, 2);
    return button;
}

}  // namespace

// The proposer gets no place, so the result is one less than the seated count. Any count other
// than 2 or 3 returns 0 and leaves out untouched; onEnter then draws no boxes. The caller's array
// needs room for two points.
int MJ_StartNowLayer::PlacePoints(int seated, engine::Point* out) {
    if (seated == 3) {
        out[0] = engine::Point(-134, -26);
        out[1] = engine::Point(134, -26);
        return 2;
    }
    if (seated == 2) {
        out[0] = engine::Point(0, -26);
        return 1;
    }
    return 0;
}

// Counts the occupied seats before this one, leaving out the proposer. With seats 0, 1 and 3 taken
// and seat 1 proposing, seat 0 gets place 0 and seat 3 gets place 1. The proposer, an empty seat
// and a seat out of range all give -1. The result follows the live table data, so it can change
// when a player sits down or leaves.
int MJ_StartNowLayer::PlaceOf(int seat) const {
    DREBMJ_GameView* view = DREBMJ_GameView::GetInstance();
    if (!view || seat < 0 || seat >= kSeats || seat == m_iProposerSeat) return -1;
    int place = 0;
    for (int s = 0; s < kSeats; ++s) {
        if (s == m_iProposerSeat || !view->m_PlayerNode[s].IsSeated()) continue;
        if (s == seat) return place;
        ++place;
    }
    return -1;
}

// Compares user ids rather than seats; without a view or with a seat out of range the proposal
// counts as someone else's.
bool MJ_StartNowLayer::OwnProposal() const {
    DREBMJ_GameView* view = DREBMJ_GameView::GetInstance();
    return view && m_iProposerSeat >= 0 && m_iProposerSeat < kSeats &&
           view->m_PlayerNode[m_iProposerSeat].iUserID == DREBMJ_GameView::m_GlobalInfo.iUserID;
}

void MJ_StartNowLayer::onEnter() {
    ZorvGameLayer::onEnter();
    AddPlist("drebmj_votes.plist");
    setPosition(640, 360);
    DREBMJ_GameView* view = DREBMJ_GameView::GetInstance();
    if (engine::Scale9Sprite* bg = engine::Scale9Sprite::createWithSpriteFrameName("yulkmj_ls_bg2.png")) {
        bg->setPreferredSize(engine::Size(640, 440));
        bg->setPosition(0, -42);
        addChild(bg, -5);
    }
    if (engine::Sprite* top = engine::Sprite::createWithSpriteFrameName("yulkmj_zb_bg4.png")) {
        top->setPosition(0, 148);
        addChild(top);
    }
    if (engine::Sprite* title = engine::Sprite::createWithSpriteFrameName("yulkmj_zb_ktitle.png")) {
        title->setPosition(0, 148);
        addChild(title, 1);
    }
    const bool own = OwnProposal();
    const char* proposer = view && m_iProposerSeat >= 0 && m_iProposerSeat < kSeats ? view->m_PlayerNode[m_iProposerSeat].szNickName : "";
    // The own text takes only the number of seated players, the other one the name first and then
    // the number; the format letters must match that order.
    m_strProposerLine = own ? MJ_GameText::Format(MJ_GameText::GetText(kTextOwnProposal), "d", "", m_iSeatedNum)
                            : MJ_GameText::Format(MJ_GameText::GetText(kTextOtherProposal), "sd", CutName(proposer).c_str(), m_iSeatedNum);
    if (ZorvLableText* line = ZorvLableText::lableTextWithString(m_strProposerLine.c_str(), kFontSize, "Arial", engine::Size(),
                                                                 engine::TextAlignment::Center)) {
        line->setColor(engine::Color3B(166, 114, 74));
        line->setPosition(0, 72);
        addChild(line, 1);
    }
    // The points and their count have to be set before the loop, because both the loop and
    // ShowMark check places against m_iPlaces.
    m_iPlaces = PlacePoints(m_iSeatedNum, m_ptPlace);
    for (int seat = 0; seat < kSeats && view; ++seat) {
        const int place = PlaceOf(seat);
        // The proposer and empty seats come back as -1, and a place without a point is passed over
        // too.
        if (place < 0 || place >= m_iPlaces) continue;
        const engine::Point at = m_ptPlace[place];
        if (engine::Scale9Sprite* box = engine::Scale9Sprite::createWithSpriteFrameName("yulkmj_zb_bg2.png")) {
            box->setPreferredSize(engine::Size(240, 100));
            box->setPosition(at);
            addChild(box, -1);
        }
        if (ZorvLableText* name = ZorvLableText::lableTextWithString(CutName(view->m_PlayerNode[seat].szNickName).c_str(), kFontSize,
                                                                     "Arial", engine::Size(), engine::TextAlignment::Left)) {
            name->setColor(engine::Color3B(173, 107, 35));
            name->setAnchorPoint(engine::Vec2(0, 0.5f));
            // The box is 240 wide and centred on the point, so the left-aligned name starts 24
            // pixels inside its left edge, while the mark sits 86 to the right of the centre.
            name->setPosition(at + engine::Point(-96, 0));
            addChild(name, 1);
        }
        // Draws the vote already stored for this seat, including one set before the layer entered.
        ShowMark(seat);
    }
    // Only one set of buttons is made; the pointers of the other stay null, which SetBtnVisible
    // allows for.
    if (own) {
        m_pBtnCancel = Button(this, "yulkmj_zb_btnl.png", "yulkmj_zb_btnqx.png", engine::Point(0, -168), this,
                              engine::menuSelector(&MJ_StartNowLayer::OnBtnCancel));
    } else {
        m_pBtnAgree = Button(this, "yulkmj_zb_btnl.png", "yulkmj_zb_btnty.png", engine::Point(-128, -168), this,
                             engine::menuSelector(&MJ_StartNowLayer::OnBtnAgree));
        m_pBtnDisagree = Button(this, "yulkmj_zb_btnc.png", "yulkmj_zb_btnjj.png", engine::Point(128, -168), this,
                                engine::menuSelector(&MJ_StartNowLayer::OnBtnDisagree));
    }
    // Applies the stored flag to the new buttons, since an earlier call had no buttons to act on.
    SetBtnVisible(m_bBtnVisible);
}

void MJ_StartNowLayer::onExit() {
    ZorvGameLayer::onExit();
    for (engine::Sprite*& mark : m_pMark) mark = nullptr;
    // ShowMark and SetBtnVisible test these pointers for null, so after leaving the stage they
    // have no old child to touch. The votes and the visibility flag are kept.
    m_pBtnAgree = m_pBtnDisagree = m_pBtnCancel = nullptr;
}

// Replaces the seat's mark instead of changing its picture. Off the stage it does nothing, as the
// vote is already kept in m_iState. States other than 1 and 2 show the waiting mark.
void MJ_StartNowLayer::ShowMark(int seat) {
    const int place = PlaceOf(seat);
    if (place < 0 || place >= m_iPlaces || !isRunning()) return;
    if (m_pMark[place]) m_pMark[place]->removeFromParentAndCleanup(true);
    const int state = m_iState[seat];
    m_pMark[place] = engine::Sprite::createWithSpriteFrameName(kMarkFrames[state == 1 ? 1 : state == 2 ? 2 : 0]);
    if (!m_pMark[place]) return;
    m_pMark[place]->setPosition(m_ptPlace[place] + kMarkOffset);
    addChild(m_pMark[place], 1);
}

void MJ_StartNowLayer::SetAgreeState(int seat, int state) {
    if (seat < 0 || seat >= kSeats) return;
    m_iState[seat] = state;
    ShowMark(seat);
}

// Affects only the agree and refuse buttons; the proposer's cancel button stays as it is.
void MJ_StartNowLayer::SetBtnVisible(bool show) {
    m_bBtnVisible = show;
    if (m_pBtnAgree) m_pBtnAgree->setVisible(show);
    if (m_pBtnDisagree) m_pBtnDisagree->setVisible(show);
}

void MJ_StartNowLayer::SendStartMsg(int kind) {
    DREBMJ_GameView* view = DREBMJ_GameView::GetInstance();
    if (!view) return;
    MJStartNowReq req;
    req.iKind = kind;
    std::string bytes = BuildTableMsg(req);
    // The check for an empty message comes first because the address of the first byte is passed
    // on. Without a view nothing is sent.
    if (!bytes.empty()) view->SendMsgToMainSocket(&bytes[0], MJStartNowReq::kMsgId, static_cast<int>(bytes.size()));
}

void MJ_StartNowLayer::OnBtnAgree(engine::Ref*) {
    // The buttons go before the answer is sent, so the player cannot press a second time unless
    // SetBtnVisible(true) brings them back.
    SetBtnVisible(false);
    SendStartMsg(2);
}

void MJ_StartNowLayer::OnBtnDisagree(engine::Ref*) {
    SetBtnVisible(false);
    SendStartMsg(3);
}

// Only sends the request; the layer and its button stay as they are.
void MJ_StartNowLayer::OnBtnCancel(engine::Ref*) { SendStartMsg(4); }

std::string MJ_StartNowLayer::describe() const {
    return "proposer=" + std::to_string(m_iProposerSeat) + " seated=" + std::to_string(m_iSeatedNum) + " votes=" +
           std::to_string(m_iState[0]) + "," + std::to_string(m_iState[1]) + "," + std::to_string(m_iState[2]) + "," +
           std::to_string(m_iState[3]) + " buttons=" + (m_bBtnVisible ? "1" : "0");
}

}  // namespace fourmj_Zuqhimvelo
