#pragma once
// The month-card window, in its least form: the singleton and the operations the lobby's
// pop-up order, back key and month-card button use. Collecting the cards that the login
// answer set aside, and the offer, come with the month card's own work. Engine thread only.
#include "framework/ui/ZorvGameLayer.h"

class QuamMonthVipLayer : public ZorvGameLayer {
public:
    // The singleton, created on first use; it lives for the process.
    static QuamMonthVipLayer* sharedMonthVipLayer();

    // A month-card holder has cards to collect today. Least form: false.
    bool IfShowSignIn();
    // Collects today's month-card room cards; the number collected, below 1 when none.
    // Least form: 0, nothing collected.
    int SignIn();
    // Whether the month-card offer shows now. Least form: false.
    bool IfShowMonthVipLayer();
    // Closes the window (the lobby's back key passes a null sender).
    void OnBtnClose(engine::Ref* sender);

private:
    QuamMonthVipLayer() = default;
};
