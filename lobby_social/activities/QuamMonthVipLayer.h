#pragma once
// The month card: the window of the lobby (singleton) and the three decisions of the lobby's
// pop-up chain. A holder (state 2) gets room cards each day: the login answer sets today's
// cards aside (settings store, per user: the count under "day_get_month_card_%d" and the date
// of the login's server time under "day_time_month_card_%d") and takes them off the balance
// shown; SignIn adds exactly those back. A player without a card (state 1) is offered one at
// most once a day and 7 times in all ("left_show_month_get_vip_%d",
// "show_month_get_vip_time_%d"). Leaving the window resumes the pop-up chain with 5.
//
// The singleton is created autoreleased: the caller adds it to the lobby (the pointer is
// cleared when the window is destroyed). Engine thread only.
#include <string>

#include "framework/ui/ZorvGameLayer.h"
#include "framework/ui/ZorvTouchElement.h"

class QuamMonthVipLayer : public ZorvGameLayer, public ZorvTouchElement {
public:
    enum { MONTH_CARD_NONE = 1, MONTH_CARD_HOLDER = 2, OFFER_TIMES = 7 };

    static QuamMonthVipLayer* sharedMonthVipLayer();
    ~QuamMonthVipLayer() override;

    // A holder has the cards the login set aside today waiting.
    static bool IfShowSignIn();
    // A holder collects them: they are added to the room cards, the stored count becomes 0,
    // "notice_room_card_change" is posted; the number collected (below 1: none). 0 for
    // other states.
    static int SignIn();
    // Whether the offer shows now (counts the showing).
    static bool IfShowMonthVipLayer();
    // The cards the login set aside for collection today: the stored count of a holder when
    // the stored date is the date of the login's server time; 0 otherwise. IfShowSignIn and
    // SignIn both go by it.
    static int TodaysMonthCards();

    // The settings-store keys of the user.
    static std::string CardCountKey(int userId);
    static std::string CardDayKey(int userId);
    static std::string OfferLeftKey(int userId);
    static std::string OfferDayKey(int userId);

    void onEnter() override;
    void onExit() override;
    void OnBtnGetMonthVip(engine::Ref* sender);
    // Closes the window (the lobby's back key passes a null sender).
    void OnBtnClose(engine::Ref* sender);

private:
    QuamMonthVipLayer();
};
