#pragma once
// MJ_SelfHandCardBase: the layout layer of the own hand (screen seat 1). It lays out the
// standing tiles and the melds with the tile sprite factory, keeps the turn state (may the
// player discard, is a discard being sent, is a tile lifted) and the claim options currently
// open, and owns the claim bar (YULKMJ_SpecialActLayer, a child only while shown), the chi
// chooser (MJ_SelectChiCard, a permanent child) and an animation queue. The touch rules, the
// claim buttons and the requests are DREBMJ_SelfHandCard's.
//
// Layout. Layout state 0 (before the deal) places tile i on slot i; state 1 right-aligns the
// hand (HandSpan), so the drawn tile of the own turn (3k + 2 tiles) stands on slot 13 and the
// melds take the free slots on the left (meld k on lying-row indices 4k .. 4k + 3). A tile whose
// slot changes gets new sprites; a raised tile stands 40 higher, drawn above the others; a
// tile whose discard keeps a ready hand carries an arrow; disabled tiles are grey, the bao
// tile tinted. A tile whose sprite cannot be made (a hand pushed past 14 tiles, a missing
// frame) is skipped (logged), never touched.
//
// Ownership: the view holds the creation reference and outlives the hand (it drops its
// widgets on exit). Engine thread only.
#include "engine/RefPtr.h"
#include "mahjong/hand/MJ_SpriteCardManage.h"
#include "mahjong/tiles/MJ_JudgeTypes.h"

class AniManage;

namespace fourmj_Zuqhimvelo {

class MJ_GameClock;
class MJ_GameView;
class MJ_SelectChiCard;
class YULKMJ_SpecialActLayer;

class MJ_SelfHandCardBase : public MJ_SpriteCardManage {
public:
    static constexpr int kSelfSeat = 1;
    static constexpr float kRaiseHeight = 40;
    static constexpr int kRaisedBgZOrder = 300;
    static constexpr int kLiftedBgZOrder = 380;
    static constexpr int kClaimBarZOrder = 20;
    static constexpr int kAniZOrder = 400;
    static constexpr int kTingArrowTag = 2;
    static constexpr float kTingArrowAbove = 63;

    explicit MJ_SelfHandCardBase(MJ_GameView* view);
    ~MJ_SelfHandCardBase() override;

    // --- virtual operations, after those of the holder, in slot order ----------------------
    // Layout state 0, no lift, may not play, no selection kept, nothing pending, no claimed
    // tile.
    virtual void CallBackResetSelfHandCardStatus();
    virtual void CallBackSetBtnInfo() {}
    virtual void CallBackBtnGame(int button) { (void)button; }
    virtual void CallBackOtherGameBtn(engine::Ref* object) { (void)object; }
    virtual void CallBackSendSendCardReq(SpriteCard* card) { (void)card; }
    virtual void CallBackAutoSendCard() {}

    void ResetAllCardPosition() override;
    // The holder's switch, then the chi chooser's.
    void SwitchViewModel(int model) override;
    // Makes the claim bar, the chi chooser and the animation queue.
    void onEnter() override;
    // Empties the tiles and drops the three.
    void onExit() override;

    // --- what the view sets ---------------------------------------------------------------
    // 1 once the hand is dealt (after the deal and on reconnect): the hand is right-aligned
    // and takes touches; 0 before the deal.
    void SetLayoutState(int state);
    // The own turn: the player may discard.
    void SetCanPlay(bool canPlay) { m_bCanPlay = canPlay; }
    void SetGameClock(MJ_GameClock* clock) { m_pGameClock = clock; }
    // Ting arrows on every tile whose index is in the list (14 entries, -1 empty).
    void SetSendCanTingCardNum(const int* tiles);
    void SetAllCardsUnSelect();
    // Tile index of the first raised tile, -1 none.
    int GetSelectedCardIndex() const;
    // Whether the hand holds 2 more than a multiple of 3 tiles (a discard is due).
    bool IsDiscardDue() const;
    bool IsClaimBarShown() const;

    // The first raised tile, or null.
    SpriteCard* GetSelectedCard() const;
    // The play line of a tile: the top edge of its background standing unraised on its slot
    // (a lifted tile released above it is played).
    float GetHandCardBgUpPT(const SpriteCard* card) const;

    // --- fields, in order -----------------------------------------------------------------
    engine::RefPtr<YULKMJ_SpecialActLayer> m_pSpecialActLayer;
    MJ_GameView* m_pGameView;  // not owned
    int m_iLayoutState = 0;
    int m_iClaimedCard = -1;  // tile index of the discard on offer
    int m_iClaimSeat = -1;    // screen seat that played it
    SpriteCard* m_pSendCard = nullptr;  // the tile about to be sent (in m_vcCards)
    engine::RefPtr<MJ_SelectChiCard> m_pSelectChiCard;
    bool m_bPlayPending = false;
    engine::RefPtr<AniManage> m_pAniManage;
    bool m_bLifting = false;
    bool m_bCanPlay = false;
    bool m_bKeepSelect = false;
    engine::Point m_ptLastPlay;  // where the last played tile stood
    SpecialCardsHuReq m_SpecialReq;  // the offers open now
    MJ_GameClock* m_pGameClock = nullptr;  // not owned

protected:
    // Places a tile at its slot (raised, lifted or not) with its colour and arrow.
    void PlaceTile(SpriteCard* card);
    // Lowers every tile and clears the grey marks.
    void ClearMarks(bool disabled);
    void LayoutMelds();
};

}  // namespace fourmj_Zuqhimvelo
