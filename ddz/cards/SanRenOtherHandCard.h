#pragma once
// SanRenOtherHandCard: an opponent's hand on the three-seat table, drawn as a stack of at most
// two face-down cards with the card count beside it; a warning frame blinks while the warning
// is on and the opponent holds 1 to 3 cards, and the first time it shows the view plays its
// police-car effect. Positions come from the layout globals (PT). Engine thread only.
#include "ddz/cards/ISanRenCardView.h"
#include "ddz/cards/SpriteCardManage.h"

class ZorvLableAscIIEx;

namespace ns_ddz_Zuqhimvelo {

class SanRenOtherHandCard : public SpriteCardManage {
public:
    // `position` is the screen position 0, 2 or 3 (1 is the own seat; other values draw no
    // stack). `view` must outlive the row.
    SanRenOtherHandCard(int position, ISanRenCardView* view);

    void onEnter() override;
    void onExit() override;
    void ResetAllCardPosition() override;

    // Switches the warning on or off; switching it on also arms the effect for the next show.
    void ShowAlert(bool on);
    void HideAllInfo(bool) {}
    // Removes the warning frame and the count label.
    void RemoveImg();
    // Every 0.3 s: shows or hides the warning frame.
    void OnAlertSpriteTimer(float dt);

    // --- fields, in order ---
    int m_iPosition;
    ISanRenCardView* m_pGameView;
    ZorvLableAscIIEx* m_pCardNumLabel = nullptr;
    bool m_bShowAlert = false;
    engine::Sprite* m_pAlertSprite = nullptr;
    bool m_bAlertSound = false;
    const char* m_szStackFrame = nullptr;  // "kletddz_sypai.png" for positions 0, 2 and 3

private:
    bool HasStack() const { return m_iPosition == 0 || m_iPosition == 2 || m_iPosition == 3; }
};

}  // namespace ns_ddz_Zuqhimvelo
