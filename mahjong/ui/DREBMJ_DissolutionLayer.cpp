/*
 * Shows a running vote over the table and sends the own answer to the server. The setters store
 * their values first and touch the widgets only if these exist, so they work before, during and
 * after the time on the stage. onEnter builds the widgets from the stored values and onExit
 * forgets the pointers again. Both buttons lead to Answer, which updates the own mark locally as
 * well as sending the request.
 */
#include "mahjong/ui/DREBMJ_DissolutionLayer.h"

#include <cstdio>
#include <cstring>

#include "engine/Layer.h"
#include "engine/SpriteFrameCache.h"
#include "engine/Scale9Sprite.h"
#include "engine/Sprite.h"
#include "framework/ui/BasePT.h"
#include "framework/ui/ZorvButton.h"
#include "framework/ui/ZorvLableText.h"
#include "mahjong/view/DREBMJ_GameView.h"
#include "mahjong/view/MJTableMsg.h"
#include "mahjong/view/MJ_GameText.h"
#include "widgets/QuamComMethod.h"

namespace fourmj_Zuqhimvelo {

namespace {

DREBMJ_DissolutionLayer* g_pDissolutionLayer = nullptr;

const int kTextApplicant = 9;
const int kTextSeconds = 3;
const int kNameWidth = 12;
const float kFontSize = 24;
// Box centres in panel coordinates, indexed by seat: seats 0 and 1 share the upper row, seats 2
// and 3 the lower one.
const engine::Point kBoxAt[DREBMJ_DissolutionLayer::kSeats] = {{219, 337}, {485, 337}, {219, 257}, {485, 257}};
const engine::Point kMarkOffset(100, 0);
// Indexed by the values of m_iState: 0 waiting, 1 agreed, 2 refused.
const char* const kMarkFrames[3] = {"drebmj_jsfj_dd.png", "drebmj_jsfj_ty.png", "drebmj_jsfj_bty.png"};

// The name cut to `width` ("" for none).
std::string CutName(const char* name, int width) {
    char out[64];
    // A null name goes in as an empty text of length 0, since strlen must not see a null pointer.
    QuamComMethod::GetStrWithPointedNum(name ? name : "", name ? static_cast<int>(std::strlen(name)) : 0, width, out,
                                        static_cast<int>(sizeof out));
    return out;
}

// Makes an empty label that the Show functions fill later. The result may be null, so they test it
// before use.
ZorvLableText* Label(engine::Node* parent, const engine::Point& at, const engine::Color3B& colour) {
    ZorvLableText* label = ZorvLableText::lableTextWithString("", kFontSize, "Arial", engine::Size(), engine::TextAlignment::Center);
    if (!label) return nullptr;
    label->setColor(colour);
    label->setPosition(at);
    parent->addChild(label, 3);
    return label;
}

}  // namespace

DREBMJ_DissolutionLayer* ShareDREBMJ_DissolutionLayer() {
    if (!g_pDissolutionLayer) g_pDissolutionLayer = engine::createNode<DREBMJ_DissolutionLayer>();
    return g_pDissolutionLayer;
}

DREBMJ_DissolutionLayer* GetDissolutionLayer() { return g_pDissolutionLayer; }

// Clears the pointer for a layer that was created but did not reach the stage; one that did has
// already cleared it in onExit.
DREBMJ_DissolutionLayer::~DREBMJ_DissolutionLayer() {
    if (g_pDissolutionLayer == this) g_pDissolutionLayer = nullptr;
}

void DREBMJ_DissolutionLayer::onEnter() {
    ZorvGameLayer::onEnter();
    DREBMJ_GameView* view = DREBMJ_GameView::GetInstance();
    // Held until onExit releases it, so the two must stay paired.
    if (view) view->m_bBlockTouch = true;
    AddPlist("drebmj_votes.plist");
    const float w = static_cast<float>(BasePT::g_iWindowWidth);
    const float h = static_cast<float>(BasePT::g_iWindowHeight);
    addChild(engine::LayerColor::create(engine::Color4B(0, 0, 0, 122)), -1);
    engine::Sprite* panel = engine::Sprite::createWithSpriteFrameName("drebmj_dt_bg02.png");
    engine::Node* base = panel;
    // Without the picture a plain 708 x 600 node carries the children. Its centre anchor is set by
    // hand so that the position below means the middle of the window.
    if (!panel) {
        base = engine::Node::create();
        base->setContentSize(engine::Size(708, 600));
        base->setAnchorPoint(engine::Vec2(0.5f, 0.5f));
    }
    base->setPosition(w / 2, h / 2);
    addChild(base);
    for (int half = 0; half < 2; ++half) {
        if (engine::Sprite* side = engine::Sprite::createWithSpriteFrameName("drebmj_dt_bg02_2.png")) {
            // The background is one half picture used twice: the left half ends at x 354 and the
            // mirrored right half starts at 353, so they overlap by one unit and leave no gap in
            // the middle.
            side->setAnchorPoint(engine::Vec2(half == 0 ? 1.0f : 0.0f, 0.5f));
            side->setPosition(half == 0 ? 354 : 353, 300);
            side->setFlipX(half == 1);
            base->addChild(side);
        }
    }
    for (int i = 0; i < 2; ++i) {
        char normal[40], word[40];
        // Button 0 (agree) uses picture btn02 and word 0 at x 205; button 1 (refuse) uses btn03
        // and word 1 at x 505.
        std::snprintf(normal, sizeof normal, "drebmj_ty_btn0%d.png", i + 2);
        std::snprintf(word, sizeof word, "drebmj_jsfj_btn_%d.png", i);
        m_pBtn[i] = ZorvButton::create(normal, nullptr, nullptr, word, this, engine::menuSelector(&DREBMJ_DissolutionLayer::onBtn));
        if (!m_pBtn[i]) continue;
        m_pBtn[i]->SetBtnPos(engine::Point(205 + 300 * static_cast<float>(i), 95));
        // SetShowBtn may have been called before the buttons existed, so its stored value is
        // applied here.
        m_pBtn[i]->setVisible(m_bShowBtn);
        base->addChild(m_pBtn[i], 2);
    }
    if (engine::Sprite* title = engine::Sprite::createWithSpriteFrameName("drebmj_jsfj_title.png")) {
        title->setPosition(354, 514);
        base->addChild(title, 1);
    }
    m_pApplicant = Label(base, engine::Point(354, 410), engine::Color3B(172, 77, 13));
    m_pTime = Label(base, engine::Point(354, 195), engine::Color3B(136, 210, 223));
    for (int seat = 0; seat < kSeats; ++seat) {
        m_ptBox[seat] = kBoxAt[seat];
        if (engine::Scale9Sprite* box = engine::Scale9Sprite::createWithSpriteFrameName("drebmj_jsfj_bg.png")) {
            box->setPreferredSize(engine::Size(250, 72));
            box->setPosition(kBoxAt[seat]);
            base->addChild(box, 1);
        }
        m_pName[seat] = Label(base, kBoxAt[seat] - engine::Point(40, 0), engine::Color3B(0, 166, 201));
        const MJPlayerNode* node = view ? &view->m_PlayerNode[seat] : nullptr;
        // An empty seat, or a missing table view, keeps its box and a blank name but gets no vote
        // mark.
        if (!node || !node->IsSeated()) continue;
        if (m_pName[seat]) m_pName[seat]->SetLableString(CutName(node->szNickName, kNameWidth).c_str());
        m_pMark[seat] = engine::Sprite::createWithSpriteFrameName(kMarkFrames[0]);
        if (m_pMark[seat]) {
            m_pMark[seat]->setPosition(kBoxAt[seat] + kMarkOffset);
            base->addChild(m_pMark[seat], 3);
        }
        // The mark is created with the waiting picture; this swaps in the vote that was stored
        // earlier, if there is one.
        ShowMark(seat);
    }
    ShowApplicant();
    ShowTime();
}

// Stops the countdown and gives touches back to the table before the base class leaves the stage.
// The widget pointers are cleared last, so a setter called afterwards stores its value and skips
// the drawing.
void DREBMJ_DissolutionLayer::onExit() {
    unschedule(engine::scheduleSelector(&DREBMJ_DissolutionLayer::updateTimer));
    if (DREBMJ_GameView* view = DREBMJ_GameView::GetInstance()) view->m_bBlockTouch = false;
    if (g_pDissolutionLayer == this) g_pDissolutionLayer = nullptr;
    ZorvGameLayer::onExit();
    for (ZorvButton*& button : m_pBtn) button = nullptr;
    for (int seat = 0; seat < kSeats; ++seat) {
        m_pName[seat] = nullptr;
        m_pMark[seat] = nullptr;
    }
    m_pApplicant = m_pTime = nullptr;
}

void DREBMJ_DissolutionLayer::ShowMark(int seat) {
    engine::Sprite* mark = m_pMark[seat];
    if (!mark) return;
    const int state = m_iState[seat];
    // A state other than 1 or 2 falls back to the waiting picture. If the frame is not in the
    // cache, the mark keeps the picture it has.
    if (engine::SpriteFrame* frame = engine::SpriteFrameCache::getInstance()->spriteFrameByName(kMarkFrames[state == 1 ? 1 : state == 2 ? 2 : 0])) {
        mark->setSpriteFrame(frame);
    }
}

void DREBMJ_DissolutionLayer::ShowApplicant() {
    if (m_pApplicant) m_pApplicant->SetLableString(m_strApplicant.c_str());
}

void DREBMJ_DissolutionLayer::ShowTime() {
    if (m_pTime) m_pTime->SetLableString(MJ_GameText::Format(MJ_GameText::GetText(kTextSeconds), "d", "", m_iLeftTime).c_str());
}

void DREBMJ_DissolutionLayer::SetWhoApplyNickName(const char* name) {
    // The finished text is stored, not just put in the label, so onEnter can show it when the name
    // arrives first.
    m_strApplicant = MJ_GameText::Format(MJ_GameText::GetText(kTextApplicant), "s", CutName(name, kNameWidth).c_str(), 0);
    ShowApplicant();
}

void DREBMJ_DissolutionLayer::SetUserInfo(int seat, int state) {
    // Because state 0 is refused too, a vote can change between 1 and 2 but cannot return to
    // waiting through this call.
    if (seat < 0 || seat >= kSeats || (state != 1 && state != 2)) return;
    m_iState[seat] = state;
    ShowMark(seat);
}

void DREBMJ_DissolutionLayer::SetLeftTime(int seconds) {
    // Stopping the running timer first makes a new value start with a full second. SetLeftTime(2)
    // shows 2, then 1 and 0 on the next two ticks, and the tick that reaches 0 ends the timer; 0
    // or less shows 0 and starts none.
    unschedule(engine::scheduleSelector(&DREBMJ_DissolutionLayer::updateTimer));
    m_iLeftTime = seconds > 0 ? seconds : 0;
    ShowTime();
    if (m_iLeftTime >= 1) schedule(engine::scheduleSelector(&DREBMJ_DissolutionLayer::updateTimer), 1.0f);
}

void DREBMJ_DissolutionLayer::updateTimer(float) {
    if (m_iLeftTime > 0) --m_iLeftTime;
    ShowTime();
    if (m_iLeftTime <= 0) unschedule(engine::scheduleSelector(&DREBMJ_DissolutionLayer::updateTimer));
}

void DREBMJ_DissolutionLayer::SetShowBtn(bool show) {
    m_bShowBtn = show;
    for (ZorvButton* button : m_pBtn) {
        if (button) button->setVisible(show);
    }
}

// Does nothing without the table view, which supplies both the own seat and the connection. The
// mark and the buttons change at once, without waiting for a reply, and hiding the buttons keeps a
// second press from sending another answer.
void DREBMJ_DissolutionLayer::Answer(int kind) {
    DREBMJ_GameView* view = DREBMJ_GameView::GetInstance();
    if (!view) return;
    const int own = view->GetTableExtraByTablePos(DREBMJ_GameView::kSelfPos);
    // The request and the marks number the answers differently: kind 2 (agree) becomes state 1 and
    // kind 3 (refuse) becomes state 2.
    SetUserInfo(own, kind == 2 ? 1 : 2);
    SetShowBtn(false);
    DissolveRoomReq req;
    req.iKind = kind;
    std::string message = BuildTableMsg(req);
    // The emptiness test comes first because the message is passed as a pointer to its first byte.
    if (!message.empty()) view->SendMsgToMainSocket(&message[0], DissolveRoomReq::kMsgId, static_cast<int>(message.size()));
}

void DREBMJ_DissolutionLayer::OnBtnAgree(engine::Ref*) { Answer(2); }

void DREBMJ_DissolutionLayer::OnBtnRefuse(engine::Ref*) { Answer(3); }

void DREBMJ_DissolutionLayer::onBtn(engine::Ref* sender) {
    // Both buttons share this handler, so the sender tells them apart; the null tests cover a
    // button that could not be created.
    if (m_pBtn[0] && m_pBtn[0]->IsButtonObject(sender)) {
        Answer(2);
    } else if (m_pBtn[1] && m_pBtn[1]->IsButtonObject(sender)) {
        Answer(3);
    }
}

std::string DREBMJ_DissolutionLayer::describe() const {
    char text[256];
    // A long applicant text is cut with the rest of the line at 255 characters.
    std::snprintf(text, sizeof text, "applicant=%s votes=%d,%d,%d,%d seconds=%d buttons=%d", m_strApplicant.c_str(), m_iState[0],
                  m_iState[1], m_iState[2], m_iState[3], m_iLeftTime, m_bShowBtn ? 1 : 0);
    return text;
}

}  // namespace fourmj_Zuqhimvelo
