#pragma once
// The room-card shop: a modal window with up to three offers (price and room cards) read from
// the server configuration's purchase text (szVacText3, "price-cards" pieces joined by ","),
// products 14, 15 and 16 in list order. Pressing an offer starts a purchase through the
// purchase layer (YULKMJ_CommonVac), added to this window while it is not running; the
// purchase's messages and outcome are shown here, and the lobby shell hears of its end. The
// lobby shell adds the window with tag 5000 (its back key removes it). While the window is on
// the stage QuamRoomListLayer::m_iIfIntoChge is 1. Engine thread only.
#include <vector>

#include "engine/Control.h"
#include "framework/ui/ZorvGameLayer.h"
#include "framework/ui/ZorvTouchElement.h"
#include "lobby/screens/YULKMJ_CommonVac.h"

class VeskControlButton;

// One offer of the shop.
struct KLETDDZ_ChgeItemInfo {
    int iPrice;     // shown after "$"
    int iVacID;     // product id
    int iRoomCard;  // room cards bought
    int iIndex;     // position 0-2 in the list
};

class ChgeLayer : public ZorvGameLayer, public ZorvTouchElement, public ICallBackCommonVac {
public:
    static constexpr int kMaxOffers = 3;

    // A new, auto-released shop window.
    static ChgeLayer* create();

    void onEnter() override;
    void onExit() override;

    // The offers of szVacText3: at most three pieces; a piece counts when it holds a "-" with
    // text after it (price before the first "-", room cards after it).
    void SetItemInfo();
    // The button of one offer (its picture, room cards and price).
    VeskControlButton* CreateChgeBtn(const KLETDDZ_ChgeItemInfo& offer);
    // Buys the offer at 1-based `position`: purchases must be enabled (package type 1) and the
    // offer present, else szVacText2 is shown.
    void Chge(int position);

    void OnBtnChge(engine::Ref* sender, engine::ControlEvent event);
    void OnBtnChgeTwo(engine::Ref* sender, engine::ControlEvent event);
    void OnBtnChgeThree(engine::Ref* sender, engine::ControlEvent event);
    // Closes the window through the deferred child removal (the back key passes null).
    void OnBtnClose(engine::Ref* sender);

    // The purchase layer's callbacks (LobbyComVacTips, LobbyComVacRt).
    void CallBackHandleVacTips(engine::Ref* tips);
    void CallBackHandleVacRt(engine::Ref* rt);

    std::vector<KLETDDZ_ChgeItemInfo> m_vcItemInfo;
    bool m_bBusy = false;
    engine::Node* m_pContainer = nullptr;  // a child while on the stage

private:
    ChgeLayer() { m_bDisableOtherTouch = true; }
    void Buy(int position, engine::ControlEvent event);
};
