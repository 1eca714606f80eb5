/*
 * Runs one vote on ending a room, from the request to its outcome. onEnter builds a hidden panel,
 * SetJSReqPlayer fills in the request and shows it, and later votes arrive through SetAgreePos and
 * SetNoAgreePos, which both use SetVote. m_bBtnEnabled is the one gate for sending: a press, the
 * end of the countdown and calls from outside all reach SendVote, which reads it. Sending does not
 * change the own mark; that waits for a SetAgreePos or SetNoAgreePos call. SetJSReqPlayer has to
 * follow onEnter, because entering resets the votes and the seconds.
 */
#include "ddz/ui/SanRenJieSanLayer.h"

#include <cstdint>

#include "ddz/ui/ISanRenTableView.h"
#include "ddz/ui/SR_GameText.h"
#include "ddz/ui/SanRenUiTools.h"
#include "ddz/view/PlayerNodeDef.h"
#include "engine/IntervalActions.h"
#include "engine/Layer.h"
#include "engine/Sprite.h"
#include "framework/ui/BasePT.h"
#include "framework/ui/ZorvButton.h"
#include "framework/ui/ZorvLableText.h"
#include "framework/ui/ZorvRemoveChildManage.h"

namespace ns_ddz_Zuqhimvelo {

namespace {

const int kOwnSeatPos = 1;
// These two go unchanged to SendDissolveRoomReq and are not VoteState values, where agree is 1 and
// refuse is 2.
const int kAgree = 2;
const int kRefuse = 3;

const char* const kSheet = "kletddz_js_res.plist";
const char* const kTitle = "kletddz_js_title.png";
const char* const kInnerFrame = "kletddz_ty_bgs.png";
const char* const kNameBox = "kletddz_js_kk.png";
// Indexed by VoteState, so the pictures must stay in the order pending, agree, refuse.
const char* const kStateFrames[] = {"kletddz_js_pro.png", "kletddz_js_ty.png", "kletddz_js_xx.png"};
const engine::Size kPanelSize(600, 410);
const engine::Size kInnerSize(480, 194);
const engine::Size kNameBoxSize(190, 50);
const engine::Color3B kTextColour(104, 44, 20);
const engine::Color3B kRequesterColour(191, 27, 0);
const uint8_t kDimOpacity = 130;
const float kNameWidth = 130;
const float kRequesterWidth = 160;
const float kRequestY = 336;
const float kPopScale = 0.75f;
const float kPopTime = 0.15f;

// Game text lines.
const int kTextPlayer = 23;
const int kTextCountDown = 28;
const int kTextAsks = 29;

const engine::Vec2 kLeft(0, 0.5f);

// The slot of a position: columns of 206, rows of 60 (positions 0 and 1 share the first).
float SlotY(int pos) { return 265.0f - 60.0f * static_cast<float>(pos / 2); }
// Position 2 falls in column 0 of the second row: x stays at the base and y is 265 - 60 = 205.
// Position 1 with base 100 gives x 306 and y 265.
float SlotX(int pos, float base) { return base + 206.0f * static_cast<float>(pos % 2); }

}  // namespace

SanRenJieSanLayer::SanRenJieSanLayer(ISanRenTableView* view) : ZorvGameLayer(nullptr), m_pGameView(view) {
    m_bDisableOtherTouch = true;
    setTouchMode(engine::TouchMode::OneByOne);
}

void SanRenJieSanLayer::onEnter() {
    ZorvGameLayer::onEnter();
    // The object can enter the stage more than once, so the state of the previous vote is cleared
    // here; the member initialisers run only at construction.
    for (int& vote : m_iVote) vote = VOTE_PENDING;
    m_iRequesterPos = -1;
    m_iSeconds = 0;
    m_bBtnEnabled = true;
    setVisible(false);
    AddPlist(kSheet);

    m_pPanel = AddDialogPanel(this, kPanelSize, kTitle, kDimOpacity);
    const float w = kPanelSize.width;
    const float h = kPanelSize.height;
    engine::Node* inner = Scale9Frame(kInnerFrame, kInnerSize);
    inner->setPosition(w / 2, h / 2 + 18);
    m_pPanel->addChild(inner);

    for (int pos = 0; pos < kSlots; ++pos) {
        const float y = SlotY(pos);
        engine::Node* box = Scale9Frame(kNameBox, kNameBoxSize);
        box->setAnchorPoint(kLeft);
        box->setPosition(SlotX(pos, 100), y);
        m_pPanel->addChild(box);
        // A null view or a position without a player leaves the name blank, but the box and the
        // mark are still built, so SetVote has a sprite to replace at each position.
        const PlayerNodeDef* player = m_pGameView ? m_pGameView->GetPlayerNode(pos) : nullptr;
        ZorvLableText* name = AddTextLabel(m_pPanel, "", 22, kTextColour, kLeft, engine::Point(SlotX(pos, 108), y), 1);
        if (player) SetCutText(name, player->szNickName, kNameWidth);
        m_pState[pos] = AddFrameSprite(m_pPanel, kStateFrames[VOTE_PENDING], engine::Point(SlotX(pos, 230), y), 1);
        m_pState[pos]->setAnchorPoint(kLeft);
    }

    m_pBtnAgree = ZorvButton::create("kletddz_ty_btng.png", nullptr, nullptr, "kletddz_js_yes.png", this,
                                     engine::menuSelector(&SanRenJieSanLayer::OnBtnAgree));
    m_pBtnNoAgree = ZorvButton::create("kletddz_ty_btnc.png", nullptr, nullptr, "kletddz_js_no.png", this,
                                       engine::menuSelector(&SanRenJieSanLayer::OnBtnNoAgree));
    if (m_pBtnAgree) {
        m_pBtnAgree->setPosition(w / 2 - 110, 80);
        m_pPanel->addChild(m_pBtnAgree, 2);
    }
    if (m_pBtnNoAgree) {
        m_pBtnNoAgree->setPosition(w / 2 + 110, 80);
        m_pPanel->addChild(m_pBtnNoAgree, 2);
    }
    setTouchEnabled(true);
}

void SanRenJieSanLayer::onExit() {
    ZorvGameLayer::onExit();  // the children and the timers go
    // SetVote, ShowCountDown and EnableButtons test these for null, so a call that arrives off the
    // stage changes only the stored state and does not reach a removed child.
    m_pPanel = nullptr;
    for (engine::Sprite*& state : m_pState) state = nullptr;
    m_pBtnAgree = m_pBtnNoAgree = nullptr;
    m_pCountDown = nullptr;
}

// Until SetJSReqPlayer shows the dialog, the hidden layer lets touches pass.
bool SanRenJieSanLayer::touchBegan(engine::Touch*, engine::Event*) { return isVisible(); }

// The flag is kept apart from the buttons because SendVote and OnTimer rely on it even when a
// button could not be created.
void SanRenJieSanLayer::EnableButtons(bool enabled) {
    m_bBtnEnabled = enabled;
    if (m_pBtnAgree) m_pBtnAgree->SetButtonEnabled(enabled);
    if (m_pBtnNoAgree) m_pBtnNoAgree->SetButtonEnabled(enabled);
}

void SanRenJieSanLayer::ShowCountDown() {
    if (m_pCountDown) m_pCountDown->SetLableString(GameTextInt(kTextCountDown, m_iSeconds).c_str());
}

void SanRenJieSanLayer::SetJSReqPlayer(int requesterPos, int seconds) {
    m_iRequesterPos = requesterPos;
    if (m_pPanel) {
        ZorvLableText* asker = AddTextLabel(m_pPanel, SR_GameText::GetText(kTextPlayer), 22, kTextColour, kLeft,
                                            engine::Point(80, kRequestY));
        const PlayerNodeDef* player = m_pGameView ? m_pGameView->GetPlayerNode(requesterPos) : nullptr;
        // The sentence is laid out from measured widths: after a first label 50 wide the name
        // starts at x 130. The width of the name is read after SetCutText because the label is
        // created empty.
        float x = 80 + (asker ? asker->getContentSize().width : 0);
        ZorvLableText* name = AddTextLabel(m_pPanel, "", 22, kRequesterColour, kLeft, engine::Point(x, kRequestY));
        if (name && player) SetCutText(name, player->szNickName, kRequesterWidth);
        x += name ? name->getContentSize().width : 0;
        AddTextLabel(m_pPanel, SR_GameText::GetText(kTextAsks), 22, kTextColour, kLeft, engine::Point(x, kRequestY));
    }
    m_iSeconds = seconds;
    // One countdown label serves the whole stay on the stage. SetNoAgreePos blanks it without
    // removing it, so the pointer stays usable.
    if (m_pPanel && !m_pCountDown) {
        m_pCountDown = AddTextLabel(m_pPanel, "", 20, kTextColour, engine::Vec2(0.5f, 0.5f),
                                    engine::Point(kPanelSize.width / 2, 158), 1);
    }
    ShowCountDown();
    SetTimer(TIMER_COUNTDOWN, 1.0f, 0);
    if (requesterPos == kOwnSeatPos) EnableButtons(false);
    SetAgreePos(requesterPos);
    if (m_pPanel) {
        // Shrunk before setVisible, so the dialog first appears at 0.75 and grows to full size.
        m_pPanel->setScale(kPopScale);
        m_pPanel->runAction(engine::ScaleTo::create(kPopTime, 1));
    }
    setVisible(true);
}

void SanRenJieSanLayer::SetVote(int pos, VoteState vote) {
    if (pos < 0 || pos >= kSlots) return;
    // Stored before the sprite is looked at, so describe() reports the vote even when no mark can
    // be swapped.
    m_iVote[pos] = vote;
    engine::Sprite* old = m_pState[pos];
    if (!old || !old->isRunning()) return;
    // The new mark takes its position and anchor from the old one, which may therefore be removed
    // only afterwards.
    engine::Sprite* state = AddFrameSprite(m_pPanel, kStateFrames[vote], old->getPosition(), 1);
    state->setAnchorPoint(old->getAnchorPoint());
    old->removeFromParentAndCleanup(true);
    m_pState[pos] = state;
}

void SanRenJieSanLayer::SetAgreePos(int pos) {
    SetVote(pos, VOTE_AGREE);
    if (pos == kOwnSeatPos) EnableButtons(false);
}

void SanRenJieSanLayer::SetNoAgreePos(int pos) {
    SetVote(pos, VOTE_REFUSE);
    EnableButtons(false);
    // Left running, the countdown would write its text back into the label blanked below.
    KillTimer(TIMER_COUNTDOWN);
    if (m_pCountDown) m_pCountDown->SetLableString("");
    SetTimer(TIMER_CLOSE, kCloseDelay, 1);
}

void SanRenJieSanLayer::SendVote(int kind) {
    // Only a vote still open is sent: after the own vote, the own request or a refusal the
    // buttons are off, and a press that reaches this anyway (the view's refusal when a hand
    // ends) sends nothing.
    if (!m_pGameView || !m_bBtnEnabled) return;
    m_pGameView->SendDissolveRoomReq(kind);
    // The buttons go off without waiting for an answer, so a second press or the end of the
    // countdown finds the flag cleared.
    EnableButtons(false);
}

void SanRenJieSanLayer::OnBtnAgree(engine::Ref*) { SendVote(kAgree); }

void SanRenJieSanLayer::OnBtnNoAgree(engine::Ref*) { SendVote(kRefuse); }

void SanRenJieSanLayer::OnTimer(int id) {
    if (id == TIMER_COUNTDOWN) {
        // With 3 seconds the ticks show 2 and 1, and the third reaches 0 and votes. A start value
        // of 0 becomes -1 on the first tick: the timer stops and no vote goes out, since only
        // exactly 0 counts below.
        if (--m_iSeconds > 0) {
            ShowCountDown();
            return;
        }
        KillTimer(TIMER_COUNTDOWN);
        // An unanswered vote counts as agreement.
        if (m_iSeconds == 0 && m_bBtnEnabled) OnBtnAgree(nullptr);
    } else if (id == TIMER_CLOSE) {
        KillTimer(TIMER_CLOSE);
        // Keep this as the last step, since the layer is handed over for removal here.
        ZorvRemoveChildManage::sharedRemoveChildManage()->RemoveChild(this, getParent());
    }
}

// After an own request the text is "requester=1 votes=010 buttons=0", with one VoteState digit for
// each position.
std::string SanRenJieSanLayer::describe() const {
    return "requester=" + std::to_string(m_iRequesterPos) + " votes=" + std::to_string(m_iVote[0]) +
           std::to_string(m_iVote[1]) + std::to_string(m_iVote[2]) + " buttons=" + (m_bBtnEnabled ? "1" : "0");
}

}  // namespace ns_ddz_Zuqhimvelo
