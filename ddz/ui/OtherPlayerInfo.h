#pragma once
// One seat panel: the name frame with the player's name and score, the round head picture,
// the owner mark and a detail popup (a second head picture, name, ID, IP address, address and
// distance). While a view is attached, a touch that starts on the seat's head area opens the
// popup and one that starts anywhere else closes it (the touch goes on to whatever is
// below); the view's safety checks set the two flags that let ShowPlayerInfo2 open it. The
// panel sits at the layout point of its seat and is hidden until it has a player. Engine
// thread only.
#include <string>

#include "ddz/view/PlayerNodeDef.h"
#include "framework/ui/ZorvGameLayer.h"

class ZorvLableText;

namespace engine {
class Sprite;
}

namespace ns_ddz_Zuqhimvelo {

class SRGameView;
class ThirdUserIcon;

class OtherPlayerInfo : public ZorvGameLayer {
public:
    static constexpr int kSelfPos = 1;

    // `view` may be null (the replay player's panels).
    OtherPlayerInfo(int seatPos, SRGameView* view);

    // Keeps a copy of the record, fills the panel and shows it; a null record is ignored.
    void SetPlayerInfo(const PlayerNodeDef* player);
    // The panel keeps no per-hand marks: nothing changes.
    void ResetPlayerInfo() {}
    // Shows the detail popup when either safety-check flag is set.
    void ShowPlayerInfo2();
    // Shows or hides the detail popup.
    void ShowPopup(bool show);

    // The popup's distance line for a player: no address, not known (-1), metres up to 1000,
    // kilometres with one decimal above.
    static std::string DistanceText(const PlayerNodeDef& player);

    void onEnter() override;
    void onExit() override;
    // Opens the popup on the head area, closes it elsewhere; never claims the touch.
    bool touchBegan(engine::Touch* touch, engine::Event* event) override;
    // The head area in the panel's space.
    engine::Rect HeadTouchRect() const;

    std::string describe() const override;

    int m_iSeatPos;
    SRGameView* m_pGameView;  // not retained
    PlayerNodeDef m_PlayerInfo;
    bool m_bHasPlayer = false;
    bool m_bSameIP = false;     // set by the view's same-IP check
    bool m_bTooClose = false;   // set by the view's distance check
    bool m_bPopupShown = false;
    // Children while on the stage.
    engine::Sprite* m_pNameFrame = nullptr;
    ZorvLableText* m_pNameLabel = nullptr;
    ZorvLableText* m_pScoreLabel = nullptr;
    engine::Node* m_pPopup = nullptr;
    ZorvLableText* m_pPopupName = nullptr;
    ZorvLableText* m_pIDLabel = nullptr;
    ZorvLableText* m_pIPLabel = nullptr;
    ZorvLableText* m_pAddressLabel = nullptr;
    ZorvLableText* m_pDistanceLabel = nullptr;
    engine::Sprite* m_pLocationIcon = nullptr;
    ThirdUserIcon* m_pHeadIcon = nullptr;
    ThirdUserIcon* m_pPopupHeadIcon = nullptr;
    engine::Sprite* m_pOwnerIcon = nullptr;

private:
    void Build();
    void FillInfo();
};

}  // namespace ns_ddz_Zuqhimvelo
