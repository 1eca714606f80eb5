#pragma once
// OtherHandCard: the face-down hand of another seat (screen positions 0, 2 and 3). It draws
// at most two card backs, shows the number of cards on a digit label, and blinks an alert
// frame while the alert is on and the hand holds 1 to 10 cards; the first alert after
// switching it on asks the view for the police-car animation. Positions come from the layout
// (PT). The view (may be null) outlives the row. Engine thread only.
#include "partner/cards/SpriteCardManage.h"

class ZorvLableAscIIEx;

namespace ns_yulkts_Zuqhimvelo {

class SRGameView;

class OtherHandCard : public SpriteCardManage {
public:
    static constexpr int kAlertMaxCards = 10;

    OtherHandCard(int position, SRGameView* view);

    void onEnter() override;
    void onExit() override;
    void ResetAllCardPosition() override;
    // Switches the alert on or off; on also arms the police car once.
    void ShowAlert(bool on);
    // The 0.3 s alert tick.
    void OnAlertTimer(float dt);

    bool IsAlertShown() const;

    // --- fields, in order ---
    int m_iPosition;
    SRGameView* m_pGameView;
    ZorvLableAscIIEx* m_pCardNumLabel = nullptr;  // child while on the stage
    engine::Sprite* m_pAlertSprite = nullptr;     // child while on the stage
    bool m_bShowAlert = false;
    bool m_bPoliceCarArmed = false;
};

}  // namespace ns_yulkts_Zuqhimvelo
