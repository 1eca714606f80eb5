/*
 * Runs the player's own hand: it turns offers into a claim bar, button presses into claim
 * messages, and touches into selecting and playing a tile. Both ShowSpecialBtn forms fill
 * m_SpecialReq, ShowActLayer derives the buttons from it, and CallBackBtnGame reads it again to
 * build the claim. A tap or slide raises a tile; a second tap, or a release above the play line,
 * goes through PlayCard to CallBackSendSendCardReq. m_bCanPlay is cleared when a tile is played, a
 * win claimed or a gang sent from the bar, which blocks further plays. m_bGangChoice makes taps
 * choose a gang tile instead.
 */
#include "mahjong/hand/DREBMJ_SelfHandCard.h"

#include <cmath>
#include <string>

#include "engine/Director.h"
#include "engine/Log.h"
#include "engine/NotificationCenter.h"
#include "engine/Touch.h"
#include "engine/Values.h"
#include "mahjong/hand/MJSpriteInterface.h"
#include "mahjong/hand/MJ_HuFanLayer.h"
#include "mahjong/hand/MJ_SelectChiCard.h"
#include "mahjong/hand/YULKMJ_SpecialActLayer.h"
#include "mahjong/tiles/MJ_JudgeResult.h"
#include "mahjong/view/DREBMJ_GameView.h"
#include "mahjong/view/MJTableMsg.h"
#include "mahjong/view/MJ_GameSound.h"
#include "mahjong/view/YULKMJ_GameData.h"

namespace fourmj_Zuqhimvelo {

namespace {

const char* const kSelectNotice = "select_hand_card";
const int kSoundSelect = 5;
const int kSoundClaimBar = 8;

// Widened tile rectangles: a raised tile also takes the place it left.
engine::Rect Widen(const engine::Rect& r, float left, float below, float wider, float taller) {
    // The last two values are total growth, so they must include the shift of the origin. A
    // rectangle at (100, 60) sized 80 x 120 with (3, 55, 6, 58) becomes (97, 5) sized 86 x 178: 3
    // more left, right and above, 55 more below.
    return engine::Rect(r.origin.x - left, r.origin.y - below, r.size.width + wider, r.size.height + taller);
}

bool HeldByte(const std::vector<int>& bytes, int byte) {
    for (int b : bytes) {
        if (b == byte) return true;
    }
    return false;
}

}  // namespace

DREBMJ_SelfHandCard::DREBMJ_SelfHandCard(DREBMJ_GameView* view) : MJ_SelfHandCardBase(view) {}

// The constructor accepts only a DREBMJ_GameView, which is what the unchecked cast relies on; a
// null view stays null.
DREBMJ_GameView* DREBMJ_SelfHandCard::RegionView() const { return static_cast<DREBMJ_GameView*>(m_pGameView); }

void DREBMJ_SelfHandCard::onEnter() {
    MJ_SelfHandCardBase::onEnter();
    // Starts each stay on the stage without offers, gang choice or touch input from an earlier
    // one.
    CallBackResetSelfHandCardStatus();
}

void DREBMJ_SelfHandCard::CallBackResetSelfHandCardStatus() {
    MJ_SelfHandCardBase::CallBackResetSelfHandCardStatus();
    m_bGangChoice = false;
    m_bSwallowTouch = false;
    EmptyOptions();
    if (m_pSelectChiCard) m_pSelectChiCard->CloseSelectChiCard();
    // The hand takes no touches after a reset until they are switched on again, as
    // CallBackSendSendCardReq does after a play.
    setTouchEnabled(false);
}

void DREBMJ_SelfHandCard::EmptyOptions() { ClearSpecialCardsHuReq(m_SpecialReq); }

// --- requests --------------------------------------------------------------------------------

void DREBMJ_SelfHandCard::SendClaim(int kind, int first, int second, int third, int addGang) {
    MJSpecialCardsReq req;
    // Tile places a claim does not use are passed as -1 by the callers.
    req.cKind = static_cast<signed char>(kind);
    req.iTile[0] = first;
    req.iTile[1] = second;
    req.iTile[2] = third;
    req.cAddGang = static_cast<signed char>(addGang);
    std::string message = BuildTableMsg(req);
    if (message.empty() || !m_pGameView) return;  // logged by the builder
    m_pGameView->SendMsgToMainSocket(&message[0], MJSpecialCardsReq::kMsgId, static_cast<int>(message.size()));
}

void DREBMJ_SelfHandCard::SendGang(int candidate) {
    // The caller answers for the index: it must lie within the offered gangs.
    const int tile = m_SpecialReq.m_iGangCard[candidate];
    // An added gang is marked by the last argument, one on a discard names the tile three times,
    // and other types send the tile once.
    switch (m_SpecialReq.m_iGangType[candidate]) {
        case MJ_GANG_ADDED: SendClaim(MJ_CLAIM_GANG, tile, -1, -1, 1); break;
        case MJ_GANG_ON_DISCARD: SendClaim(MJ_CLAIM_GANG, tile, tile, tile, 0); break;
        default: SendClaim(MJ_CLAIM_GANG, tile, -1, -1, 0); break;
    }
}

// --- claims ----------------------------------------------------------------------------------

void DREBMJ_SelfHandCard::ShowSpecialBtn(const MJSpecialCardsServer& offer, int claimed, int seat, const ResultType& melds) {
    (void)melds;
    // While a bar is open its offers stand, and a new offer is dropped without an answer.
    if (IsClaimBarShown()) return;
    // The option counts must start from zero, since the code below appends to them and sets only
    // what is offered.
    EmptyOptions();
    m_iClaimedCard = claimed;
    m_iClaimSeat = seat;
    std::vector<int> bytes;
    int copies = 0;
    for (const SpriteCard* card : m_vcCards) {
        // Sequences are searched on tile bytes, where the high four bits give the row and
        // neighbouring tiles differ by 1; tile numbers are used elsewhere.
        bytes.push_back(MJ_JudgeResult::MakeCardNumToChar(card->iCard));
        copies += card->iCard == claimed ? 1 : 0;
    }
    // With a claimed number outside the tile range only a win can still be offered.
    const bool tile = claimed >= 0 && claimed < MJ_TILE_KINDS;
    const int d = tile ? MJ_JudgeResult::MakeCardNumToChar(claimed) : 0;
    if (offer.cChi == 1 && tile) {
        std::vector<std::pair<int, int>> pairs;
        if ((d >> 4) == 3) {
            // Winds: any two other winds held make a sequence with it.
            const int tries[9][2] = {{-2, -1}, {-3, -1}, {-3, -2}, {-1, 1}, {-2, 1}, {-1, 2}, {1, 2}, {1, 3}, {2, 3}};
            // The offsets cover each pair of other winds whichever wind was claimed. With d = 0x32
            // and 0x31, 0x33 and 0x34 held, this finds (0x31, 0x33), (0x31, 0x34) and (0x33,
            // 0x34).
            for (const auto& t : tries) {
                if (HeldByte(bytes, d + t[0]) && HeldByte(bytes, d + t[1])) pairs.emplace_back(d + t[0], d + t[1]);
            }
        } else {
            // Suits and the three dragons: neighbours of the same row.
            auto held = [&](int b) { return (b >> 4) == (d >> 4) && HeldByte(bytes, b); };
            // With d = 0x15 and 0x13, 0x14 and 0x16 held, the pairs are (0x13, 0x14) and (0x14,
            // 0x16). The row test in held keeps a sequence from running over into the next row.
            if (held(d - 2) && held(d - 1)) pairs.emplace_back(d - 2, d - 1);
            if (held(d + 1) && held(d - 1)) pairs.emplace_back(d - 1, d + 1);
            if (held(d + 1) && held(d + 2)) pairs.emplace_back(d + 1, d + 2);
        }
        for (const auto& pair : pairs) {
            // Option n occupies entries 2n and 2n + 1 of m_iChiCard, so pairs beyond the limit are
            // left out to stay inside the array.
            if (m_SpecialReq.m_iChiCount >= MJ_MAX_CHI_OPTIONS) break;
            m_SpecialReq.m_iChiCard[2 * m_SpecialReq.m_iChiCount] = MJ_JudgeResult::MakeCharToCardNum(static_cast<char>(pair.first));
            m_SpecialReq.m_iChiCard[2 * m_SpecialReq.m_iChiCount + 1] =
                MJ_JudgeResult::MakeCharToCardNum(static_cast<char>(pair.second));
            ++m_SpecialReq.m_iChiCount;
        }
    }
    // The claimed tile is the third of the set, so two copies must be in the hand.
    if (offer.cPeng == 1 && tile && copies >= 2) {
        m_SpecialReq.m_iPengCount = 1;
        m_SpecialReq.m_iPengCard = claimed;
    }
    if (offer.cGang == 1 && tile) {
        m_SpecialReq.m_iGangCount = 1;
        m_SpecialReq.m_iGangCard[0] = claimed;
        m_SpecialReq.m_iGangType[0] = MJ_GANG_ON_DISCARD;
    }
    if (offer.cHu == 1) m_SpecialReq.m_cHuFlag = 1;
    // Has to run after the options are filled in, because the next test reads the total.
    SumSpecialCardsHuReq(m_SpecialReq);
    if (m_SpecialReq.m_iTotalCount > 0) {
        ShowActLayer();
        return;
    }
    // With nothing to choose on the player's own turn, no pass is sent, as a tile still has to be
    // played. Otherwise the offer is answered with a pass at the end.
    if (IsDiscardDue() && m_bCanPlay) {
        if (GameViewBase::m_GlobalInfo.iNoLoginMode == 1 && m_pGameView) m_pGameView->CallBackResetGameClock(0);
        return;
    }
    SendClaim(MJ_CLAIM_PASS, -1, -1, -1, 0);
}

void DREBMJ_SelfHandCard::ShowSpecialBtn(const SpecialCardsHuReq& offers, const int* seen) {
    (void)seen;
    if (IsClaimBarShown()) return;
    // These offers arrive complete, so they are copied whole and no search through the hand is
    // made.
    m_SpecialReq = offers;
    ShowActLayer();
}

void DREBMJ_SelfHandCard::ShowActLayer() {
    std::vector<int> buttons;
    if (m_SpecialReq.m_iChiCount > 0) buttons.push_back(MJ_BTN_CHI);
    if (m_SpecialReq.m_iPengCount > 0) buttons.push_back(MJ_BTN_PENG);
    if (m_SpecialReq.m_iGangCount > 0) buttons.push_back(MJ_BTN_GANG);
    if (m_SpecialReq.m_cHuFlag == 1) buttons.push_back(MJ_BTN_HU);
    // Passing can be chosen with any offer, so this button is added without a condition, after the
    // others.
    buttons.push_back(MJ_BTN_QI);
    if (!m_pSpecialActLayer) return;
    // The bar may already be a child of the hand, and a node must not be added twice.
    if (!IsClaimBarShown()) addChild(m_pSpecialActLayer, kClaimBarZOrder);
    MJ_GameSound::shareGameSound()->PlayGameSound(kSoundClaimBar);
    m_pSpecialActLayer->ShowActBtn(buttons);
    SetAllCardsUnSelect();
}

void DREBMJ_SelfHandCard::CallBackBtnGame(int button) {
    // Makes the call do nothing without an open bar, which CallBackSendSendCardReq relies on when
    // it calls this before each play.
    if (!IsClaimBarShown()) return;
    m_pSpecialActLayer->removeFromParentAndCleanup(true);
    if (m_pGameView) m_pGameView->CallBackResetGameClock(0);
    switch (button) {
        case MJ_BTN_CHI:
            // A single sequence is claimed at once; with several the selection panel opens and no
            // claim is sent from here.
            if (m_SpecialReq.m_iChiCount == 1) {
                SendClaim(MJ_CLAIM_CHI, m_SpecialReq.m_iChiCard[0], m_SpecialReq.m_iChiCard[1], -1, 0);
            } else if (m_SpecialReq.m_iChiCount > 1 && m_pSelectChiCard) {
                ChiCard options;
                options.iCount = m_SpecialReq.m_iChiCount;
                for (int i = 0; i < 2 * MJ_MAX_CHI_OPTIONS; ++i) options.iCard[i] = m_SpecialReq.m_iChiCard[i];
                m_pSelectChiCard->ShowSelectChiCard(m_iClaimedCard, options);
            }
            break;
        case MJ_BTN_PENG:
            // The tile is named twice, for the two copies that come from the hand.
            if (m_SpecialReq.m_iPengCount > 0) SendClaim(MJ_CLAIM_PENG, m_SpecialReq.m_iPengCard, m_SpecialReq.m_iPengCard, -1, 0);
            break;
        case MJ_BTN_GANG:
            if (m_SpecialReq.m_iGangCount == 1) {
                // Cleared before sending so that no tile can be played while the gang is under
                // way.
                m_bCanPlay = false;
                SendGang(0);
            } else if (m_SpecialReq.m_iGangCount > 1) {
                StartGangChoice();
            }
            break;
        case MJ_BTN_HU:
            m_bCanPlay = false;
            SendClaim(MJ_CLAIM_HU, -1, -1, -1, 0);
            break;
        case MJ_BTN_QI:
            Pass();
            break;
        default:
            break;
    }
}

void DREBMJ_SelfHandCard::Pass() {
    // On the player's own turn a pass only drops the offers and shows the view's arrows, with no
    // message sent. Passing on another player's tile must be answered to the server.
    if (IsDiscardDue() && m_bCanPlay) {
        EmptyOptions();
        if (DREBMJ_GameView* view = RegionView()) view->CallBackShowSendCardTingArrow();
        return;
    }
    EmptyOptions();
    SendClaim(MJ_CLAIM_PASS, -1, -1, -1, 0);
}

void DREBMJ_SelfHandCard::StartGangChoice() {
    m_bGangChoice = true;
    const int count = m_SpecialReq.m_iGangCount < MJ_MAX_GANG_OPTIONS ? m_SpecialReq.m_iGangCount : MJ_MAX_GANG_OPTIONS;
    for (SpriteCard* card : m_vcCards) {
        bool candidate = false;
        for (int i = 0; i < count; ++i) candidate = candidate || m_SpecialReq.m_iGangCard[i] == card->iCard;
        card->bSelected = false;
        // HitUnraised skips disabled tiles, so only tiles that can form an offered gang react to
        // the next tap. That tap raises them, and a second one on a raised tile sends the gang.
        card->bDisabled = !candidate;
    }
    ResetAllCardPosition();
}

void DREBMJ_SelfHandCard::CallBackBtnHu() {
    if (IsClaimBarShown()) {
        CallBackBtnGame(MJ_BTN_HU);
        return;
    }
    // Without a bar the win is claimed directly, with the same lock on playing as the bar's button
    // sets.
    m_bCanPlay = false;
    SendClaim(MJ_CLAIM_HU, -1, -1, -1, 0);
}

void DREBMJ_SelfHandCard::CallBackBtnQi() {
    if (IsClaimBarShown()) {
        CallBackBtnGame(MJ_BTN_QI);
        return;
    }
    Pass();
}

// --- playing ---------------------------------------------------------------------------------

void DREBMJ_SelfHandCard::SetSelectCard() {
    // Makes the rest of the current touch leave the raised tile alone; the next touchesBegan
    // clears the mark.
    if (GetSelectedCard()) m_bKeepSelect = true;
}

void DREBMJ_SelfHandCard::CallBackSendLastCard() {
    if (m_bPlayPending || m_vcCards.empty() || !IsDiscardDue() || !m_bCanPlay) return;
    PlayCard(m_vcCards.back());
}

void DREBMJ_SelfHandCard::PlayCard(SpriteCard* card) {
    m_pSendCard = card;
    m_bPlayPending = true;
    // Called directly, so the tile is sent before PlayCard returns, and `card` may be gone by
    // then.
    OnPlayAniSendCardEnd();
}

void DREBMJ_SelfHandCard::OnPlayAniSendCardEnd() {
    m_bPlayPending = false;
    if (IsDiscardDue() && m_pSendCard) CallBackSendSendCardReq(m_pSendCard);
}

void DREBMJ_SelfHandCard::CallBackSendSendCardReq(SpriteCard* card) {
    if (!card) return;
    // Must run while m_bCanPlay is still set: on the player's turn the pass then sends nothing.
    // Once the flag is cleared, the same call would send a pass claim as well as the tile.
    CallBackBtnGame(MJ_BTN_QI);  // an open claim bar closes as by its pass button
    MJSendCardReq req;
    req.iTile = card->iCard;
    req.cTing = 0;
    std::string message = BuildTableMsg(req);
    if (!message.empty() && m_pGameView) {
        m_pGameView->SendMsgToMainSocket(&message[0], MJSendCardReq::kMsgId, static_cast<int>(message.size()));
    }
    // The position and the tile byte are taken now, while `card` is certain to exist.
    if (card->pBackground) m_ptLastPlay = card->pBackground->getPosition();
    const char tileByte = MJ_JudgeResult::MakeCardNumToChar(card->iCard);
    EmptyOptions();
    setTouchEnabled(true);
    m_pSendCard = nullptr;
    m_bCanPlay = false;
    // The finger may still be down after a play; this keeps its later moves and its release from
    // acting on another tile.
    m_bKeepSelect = true;
    ClearMarks(true);
    ResetAllCardPosition();
    // Last: the view takes the tile out of the hand, which may delete `card`.
    if (m_pGameView) m_pGameView->CallBackLocalSelfSendCards(tileByte);
}

void DREBMJ_SelfHandCard::CallBackSelectedCard(int card) {
    if (m_bPlayPending) return;
    if (!IsDiscardDue() || !m_bCanPlay) return;
    // Listeners receive the tile number, or -1 when no tile is selected any more.
    engine::NotificationCenter::instance().postNotification(kSelectNotice, engine::Integer::create(card));
}

// --- touches ---------------------------------------------------------------------------------

bool DREBMJ_SelfHandCard::TouchesIgnored() const {
    if (YULKMJ_GameData::GetInstance()->m_bFlag) return true;  // the chat window is open
    const DREBMJ_GameView* view = RegionView();
    return view && view->m_bBlockTouch;
}

bool DREBMJ_SelfHandCard::CheckTouchesBeganInHuFanLayer(const engine::TouchList& touches, engine::Event* event) {
    const DREBMJ_GameView* view = RegionView();
    MJ_HuFanLayer* panel = view ? view->m_pHuFanLayer : nullptr;
    // The panel counts only while it is on the stage; a hidden one must not swallow touches.
    return panel && panel->isRunning() && panel->CheckTouchesInView(touches, event);
}

SpriteCard* DREBMJ_SelfHandCard::HitRaised(const engine::Point& point) const {
    for (SpriteCard* card : m_vcCards) {
        if (!card->bSelected || !card->pBackground) continue;
        // The area reaches 55 below the tile, so a tap on the place it rose from still counts as a
        // tap on it.
        if (Widen(card->pBackground->boundingBox(), 3, 55, 6, 58).containsPoint(point)) return card;
    }
    return nullptr;
}

SpriteCard* DREBMJ_SelfHandCard::HitUnraised(const engine::Point& point) const {
    for (SpriteCard* card : m_vcCards) {
        if (card->bSelected || card->bDisabled || !card->pBackground) continue;
        // Neighbouring areas overlap by the 3 added on each side; there the earlier tile in the
        // hand wins.
        if (Widen(card->pBackground->boundingBox(), 3, 20, 6, 23).containsPoint(point)) return card;
    }
    return nullptr;
}

void DREBMJ_SelfHandCard::RaiseOnly(SpriteCard* card) {
    for (SpriteCard* other : m_vcCards) other->bSelected = other == card;
}

void DREBMJ_SelfHandCard::touchesBegan(const engine::TouchList& touches, engine::Event* event) {
    if (touches.empty() || TouchesIgnored()) return;
    if (CheckTouchesBeganInHuFanLayer(touches, event)) {
        // Moves and the release of a touch that began on the panel are ignored too, until
        // touchesEnded clears this.
        m_bSwallowTouch = true;
        return;
    }
    m_bSwallowTouch = false;
    const engine::Point point = convertTouchToNodeSpace(touches.front());
    // touchesMoved measures its slope from this point, not from the previous move.
    m_ptTouchBegin = point;
    if (m_bPlayPending) return;
    m_bKeepSelect = false;
    // Raised tiles are tested first, since a raised tile's area is the larger and may cover part
    // of its neighbours.
    if (SpriteCard* raised = HitRaised(point)) {
        if (m_bGangChoice) {
            m_bGangChoice = false;
            if (IsDiscardDue() && m_bCanPlay) {
                m_bCanPlay = false;
                int candidate = 0;
                // Finds the offered gang for the tapped tile; the first one is sent if none
                // matches.
                for (int i = 0; i < m_SpecialReq.m_iGangCount && i < MJ_MAX_GANG_OPTIONS; ++i) {
                    if (m_SpecialReq.m_iGangCard[i] == raised->iCard) {
                        candidate = i;
                        break;
                    }
                }
                SendGang(candidate);
            }
            ClearMarks(true);
            ResetAllCardPosition();
        } else if (!m_pSendCard && IsDiscardDue() && m_bCanPlay && m_iLayoutState == 1) {
            PlayCard(raised);  // the second tap plays
        }
        return;
    }
    if (SpriteCard* hit = HitUnraised(point)) {
        MJ_GameSound::shareGameSound()->PlayGameSound(kSoundSelect);
        if (m_bGangChoice) {
            // A gang takes all copies of the tile, so they are raised together.
            for (SpriteCard* card : m_vcCards) card->bSelected = card->iCard == hit->iCard;
            ResetAllCardPosition();
        } else {
            RaiseOnly(hit);
            ResetAllCardPosition();
            CallBackSelectedCard(hit->iCard);
        }
        return;
    }
    // A tap beside the tiles takes back the selection and tells the listeners so.
    ClearMarks(false);
    ResetAllCardPosition();
    CallBackSelectedCard(-1);
}

void DREBMJ_SelfHandCard::touchesMoved(const engine::TouchList& touches, engine::Event*) {
    if (touches.empty() || TouchesIgnored() || m_bSwallowTouch || m_bKeepSelect || m_bGangChoice) return;
    const engine::Point point = convertTouchToNodeSpace(touches.front());
    const float dx = point.x - m_ptTouchBegin.x;
    const float dy = point.y - m_ptTouchBegin.y;
    // A mostly sideways move changes the selection instead of lifting. The dx test guards the
    // division: dx 40 and dy 10 give a slope of 0.25 to compare with kSlideSlope. Once a tile is
    // lifted, sliding no longer counts.
    const bool slide = dx != 0 && std::fabs(dy / dx) <= kSlideSlope && !m_bLifting;
    if (slide) {
        if (SpriteCard* hit = HitUnraised(point)) {
            MJ_GameSound::shareGameSound()->PlayGameSound(kSoundSelect);
            RaiseOnly(hit);
            ResetAllCardPosition();
            CallBackSelectedCard(hit->iCard);
            return;
        }
    }
    SpriteCard* raised = GetSelectedCard();
    if (!raised || !raised->pBackground) return;
    const float playLine = GetHandCardBgUpPT(raised);
    if (!m_bLifting) {
        // Below the play line the tile stays in its place; it follows the finger only after the
        // line has been crossed once.
        if (point.y <= playLine) {
            CallBackSelectedCard(raised->iCard);
            ResetAllCardPosition();
            return;
        }
        if (!IsDiscardDue() || !m_bCanPlay || m_pSendCard || m_iLayoutState != 1) return;
        m_bLifting = true;
        // The lifted tile is drawn over the rest of the hand, its face one step above its
        // background so that it stays visible.
        reorderChild(raised->pBackground, kLiftedBgZOrder);
        if (raised->pFace) reorderChild(raised->pFace, kLiftedBgZOrder + 1);
        CallBackSelectedCard(-1);
    }
    engine::Sprite* bg = raised->pBackground;
    // Taken before the background moves, so that the face can keep its place on it.
    const engine::Point faceOffset = raised->pFace ? raised->pFace->getPosition() - bg->getPosition() : engine::Point();
    bg->setPosition(engine::Point(point.x, point.y + (point.y > playLine ? kLiftAbove : kLiftAboveBelow)));
    if (raised->pFace) raised->pFace->setPosition(bg->getPosition() + faceOffset);
}

void DREBMJ_SelfHandCard::touchesEnded(const engine::TouchList& touches, engine::Event*) {
    if (touches.empty() || TouchesIgnored()) return;
    if (m_bSwallowTouch) {
        m_bSwallowTouch = false;
        return;
    }
    // Cleared ahead of the returns below, so that no lift carries over into the next touch.
    m_bLifting = false;
    if (m_bKeepSelect || m_bGangChoice) return;
    if (!IsDiscardDue() || m_pSendCard || !m_bCanPlay || m_iLayoutState != 1) return;
    SpriteCard* raised = GetSelectedCard();
    if (!raised) return;
    const engine::Point point = convertTouchToNodeSpace(touches.front());
    // The position at release decides: a tile lifted over the line and brought back down is not
    // played.
    if (raised->pBackground && point.y > GetHandCardBgUpPT(raised)) {
        PlayCard(raised);
        return;
    }
    // The tile goes back to its place in the hand but stays selected, so a following tap on it can
    // play it.
    ResetAllCardPosition();
    CallBackSelectedCard(raised->iCard);
}

}  // namespace fourmj_Zuqhimvelo
