/*
 * Keeps the own hand's sprites in step with its tile list and flags. Methods that change a tile's
 * look set flags and then run ResetAllCardPosition, which works out slots, makes sprites where
 * needed, passes each tile to PlaceTile and finishes with the melds. ClearMarks and
 * CallBackResetSelfHandCardStatus change fields only, so the picture follows at the next layout.
 * The claim bar, chi chooser and animation queue exist from onEnter to onExit.
 */
#include "mahjong/hand/MJ_SelfHandCardBase.h"

#include "framework/ui/AniManage.h"
#include "mahjong/hand/MJSpriteInterface.h"
#include "mahjong/hand/MJ_SelectChiCard.h"
#include "mahjong/hand/YULKMJ_SpecialActLayer.h"

namespace fourmj_Zuqhimvelo {

namespace {

const engine::Color3B kDisabledColor(175, 175, 175);
const engine::Color3B kBaoColor(255, 203, 203);
const engine::Color3B kPlainColor(255, 255, 255);
const char* const kTingArrowFrame = "yulkmj_send_card_hu_arrow.png";

void Colour(engine::Sprite* sprite, const engine::Color3B& colour) {
    if (sprite) sprite->setColor(colour);
}

}  // namespace

MJ_SelfHandCardBase::MJ_SelfHandCardBase(MJ_GameView* view) : MJ_SpriteCardManage(kSelfSeat), m_pGameView(view) {
    ClearSpecialCardsHuReq(m_SpecialReq);
}

// Defined here because the header only forward-declares the classes held by RefPtr, and releasing
// them needs their full types.
MJ_SelfHandCardBase::~MJ_SelfHandCardBase() = default;

void MJ_SelfHandCardBase::onEnter() {
    MJ_SpriteCardManage::onEnter();
    // Made but not added as a child: IsClaimBarShown takes having this hand as parent to mean
    // shown. The null checks keep a repeated entry from making a second set.
    if (!m_pSpecialActLayer) m_pSpecialActLayer = engine::adoptRef(new YULKMJ_SpecialActLayer(this));
    if (!m_pSelectChiCard) {
        m_pSelectChiCard = engine::adoptRef(new MJ_SelectChiCard(m_pGameView));
        addChild(m_pSelectChiCard);
    }
    if (!m_pAniManage) {
        m_pAniManage = engine::adoptRef(new AniManage());
        addChild(m_pAniManage, kAniZOrder);
    }
}

void MJ_SelfHandCardBase::onExit() {
    // Points into m_vcCards, so it is cleared before the base class empties that list.
    m_pSendCard = nullptr;
    MJ_SpriteCardManage::onExit();  // empties the tiles and drops every child
    m_pSpecialActLayer = nullptr;
    m_pSelectChiCard = nullptr;
    m_pAniManage = nullptr;
}

void MJ_SelfHandCardBase::CallBackResetSelfHandCardStatus() {
    m_iLayoutState = 0;
    m_bLifting = m_bCanPlay = m_bKeepSelect = m_bPlayPending = false;
    m_iClaimedCard = -1;
    m_iClaimSeat = -1;
    m_pSendCard = nullptr;
}

void MJ_SelfHandCardBase::SetLayoutState(int state) {
    m_iLayoutState = state;
    // Only state 1 touches the touch setting; going back to 0 leaves it as it was.
    if (state == 1) setTouchEnabled(true);
    ResetAllCardPosition();
}

// Counts standing tiles only, so a hand with one meld is due at 11. A count past 14, such as 17,
// gives false.
bool MJ_SelfHandCardBase::IsDiscardDue() const {
    const int n = GetCount();
    return n == 2 || n == 5 || n == 8 || n == 11 || n == 14;
}

bool MJ_SelfHandCardBase::IsClaimBarShown() const { return m_pSpecialActLayer && m_pSpecialActLayer->getParent() == this; }

SpriteCard* MJ_SelfHandCardBase::GetSelectedCard() const {
    for (SpriteCard* card : m_vcCards) {
        if (card->bSelected) return card;
    }
    return nullptr;
}

int MJ_SelfHandCardBase::GetSelectedCardIndex() const {
    const SpriteCard* card = GetSelectedCard();
    return card ? card->iCard : -1;
}

// Lowers the tiles in every case; the grey marks go only when `disabled` is true.
void MJ_SelfHandCardBase::ClearMarks(bool disabled) {
    for (SpriteCard* card : m_vcCards) {
        card->bSelected = false;
        if (disabled) card->bDisabled = false;
    }
}

void MJ_SelfHandCardBase::SetAllCardsUnSelect() {
    ClearMarks(false);
    ResetAllCardPosition();
}

// Rebuilds the arrows from nothing: a null list clears them all, and every copy of a listed tile
// gets one. A list that is given must have MJ_MAX_TING_CANDIDATES entries.
void MJ_SelfHandCardBase::SetSendCanTingCardNum(const int* tiles) {
    for (SpriteCard* card : m_vcCards) {
        card->bTingArrow = false;
        for (int i = 0; tiles && i < MJ_MAX_TING_CANDIDATES; ++i) {
            if (tiles[i] >= 0 && tiles[i] == card->iCard) card->bTingArrow = true;
        }
    }
    ResetAllCardPosition();
}

float MJ_SelfHandCardBase::GetHandCardBgUpPT(const SpriteCard* card) const {
    const engine::Point at = MJSpriteInterface::GetCardBgPosition(card->iSlot, kSelfSeat, MJ_TILE_STAND);
    const engine::Sprite* bg = card->pBackground;
    if (!bg) return at.y;
    // Measured from the slot, not from the sprite's present position, so the line stays put while
    // the tile is lifted. With slot y 60, anchor 0.5, height 100 and scale 1 it is 60 + 50 = 110.
    return at.y + (1 - bg->getAnchorPoint().y) * bg->getContentSize().height * bg->getScaleY();
}

// Sets position, order, colour and arrow outright from the tile's flags, so calling it again adds
// nothing up, and a lowered tile returns to its stored z orders.
void MJ_SelfHandCardBase::PlaceTile(SpriteCard* card) {
    engine::Sprite* bg = card->pBackground;
    if (!bg) return;  // its sprite could not be made: skipped
    const float up = card->bSelected ? kRaiseHeight : 0;
    const engine::Point bgAt = MJSpriteInterface::GetCardBgPosition(card->iSlot, kSelfSeat, MJ_TILE_STAND);
    bg->setPosition(engine::Point(bgAt.x, bgAt.y + up));
    reorderChild(bg, card->bSelected ? kRaisedBgZOrder : card->iBgZOrder);
    engine::Sprite* face = card->pFace;
    if (face) {
        const engine::Point faceAt = MJSpriteInterface::GetCardNumPosition(card->iSlot, kSelfSeat, MJ_TILE_STAND);
        face->setPosition(engine::Point(faceAt.x, faceAt.y + up));
        reorderChild(face, card->bSelected ? kRaisedBgZOrder + 1 : card->iFaceZOrder);
    }
    // Disabled wins over bao. The plain white is needed to take off a colour set earlier.
    const engine::Color3B& colour = card->bDisabled ? kDisabledColor : card->iCard == m_iBaoCardNum ? kBaoColor : kPlainColor;
    Colour(bg, colour);
    Colour(face, colour);
    engine::Node* arrow = bg->getChildByTag(kTingArrowTag);
    // The arrow is a child of the background: it rises with the tile and goes when the background
    // is replaced, after which this makes a new one.
    if (card->bTingArrow && !arrow) {
        if (engine::Sprite* made = engine::Sprite::createWithSpriteFrameName(kTingArrowFrame)) {
            const engine::Size size = bg->getContentSize();
            made->setPosition(engine::Point(size.width / 2, size.height / 2 + kTingArrowAbove));
            bg->addChild(made, 1, kTingArrowTag);
        }
    } else if (!card->bTingArrow && arrow) {
        bg->removeChild(arrow, true);
    }
}

void MJ_SelfHandCardBase::ResetAllCardPosition() {
    const int n = GetCount();
    const int span = HandSpan(n);
    for (int i = 0; i < n; ++i) {
        SpriteCard* card = m_vcCards[static_cast<std::size_t>(i)];
        // Once dealt, the tiles fill slots span - n to span - 1. With 11 tiles and a span of 14
        // the first stands on slot 3 and the last on 13.
        const int slot = m_iLayoutState == 0 ? i : span + i - n;
        if (slot != card->iSlot || !card->pBackground) {
            card->iSlot = slot;
            DropSprites(*card);
            if (PutSprite(card->pBackground, MJSpriteInterface::CreateCardBg(slot, kSelfSeat, MJ_TILE_STAND),
                          "MJ_SelfHandCardBase::ResetAllCardPosition")) {
                // The factory's z orders are kept because PlaceTile overwrites them while the tile
                // is raised.
                card->iBgZOrder = card->pBackground->getZOrder();
                if (PutSprite(card->pFace, MJSpriteInterface::CreateCardNum(card->iCard + 1, slot, kSelfSeat, MJ_TILE_STAND),
                              "MJ_SelfHandCardBase::ResetAllCardPosition")) {
                    card->iFaceZOrder = card->pFace->getZOrder();
                }
            }
        }
        // Runs for unmoved tiles too, since their selection, colour or arrow may have changed.
        PlaceTile(card);
    }
    LayoutMelds();
}

void MJ_SelfHandCardBase::LayoutMelds() {
    for (std::size_t k = 0; k < m_vcCPG.size(); ++k) {
        CPGSpriteInfo* meld = m_vcCPG[k];
        // The own concealed gang shows its tile face up above the middle back.
        if (meld->iSlot != static_cast<int>(k)) DrawMeld(meld, static_cast<int>(k), true, "MJ_SelfHandCardBase::LayoutMelds");
    }
}

void MJ_SelfHandCardBase::SwitchViewModel(int model) {
    MJ_SpriteCardManage::SwitchViewModel(model);
    // The chooser is null before onEnter and after onExit.
    if (m_pSelectChiCard) m_pSelectChiCard->SwitchViewModel(model);
}

}  // namespace fourmj_Zuqhimvelo
