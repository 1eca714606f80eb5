#pragma once
// The room-card purchase layer, in its least form: the records a purchase is asked with and
// reports through, the purchase layer's singleton and its start, and the lobby listener of
// finished purchases (ICallBackCommonVac). The payment order, the payment SDK and the booking
// check come with the room-card purchase's own work. Engine thread only.
#include "engine/Ref.h"
#include "engine/Selectors.h"
#include "framework/ui/ZorvGameLayer.h"

// A purchase request (136 bytes), zero-filled by the caller.
struct LobbyComVacInfo {
    int iUserID;
    int iGameID;
    int iAgentID;
    int iVacID;    // 14, 15, 16 the shop's offers; 21 the month card
    int iVacType;  // 1: the payment SDK
    int iReqFlag;
    char szVersion[16];
    char szMacAddr[32];
    char szExtra[64];
};
static_assert(sizeof(LobbyComVacInfo) == 136, "the purchase request is 136 bytes");

// What the tips callback is asked to show (an empty text closes the shown message).
class LobbyComVacTips : public engine::Ref {
public:
    int iTipsType = 0;  // 0 waiting, 1 countdown, 3 one button, 4 two buttons
    int iTime = 80;
    char szTips[128] = {};
    ZorvGameLayer* pLayer = nullptr;
    engine::MenuSelector pfnConfirm = nullptr;
    engine::MenuSelector pfnCancel = nullptr;
};

// The outcome the result callback is given.
class LobbyComVacRt : public engine::Ref {
public:
    int iVacStep = 0;
    bool bHaveGotSdkRt = false;
    int iMoney = 0;
    int iRoomCardNum = 0;
    int iTotalInfullNum = 0;
    int iReserved = 0;
    char szLastOrderID[60] = {};
    char szRtInfo[128] = {};
};

// The lobby's listener of finished purchases.
class ICallBackCommonVac {
public:
    virtual ~ICallBackCommonVac() = default;
    // End of a booking check: `failed` 0 when the purchase was booked.
    virtual void CallBackCommonVacRt(int failed, int value) { (void)failed, (void)value; }
    virtual void CallBackCommonVacStartPay() {}
};

class YULKMJ_CommonVac : public ZorvGameLayer {
public:
    // The singleton, made on first use (not auto-released); openers auto-release it when
    // they add it.
    static YULKMJ_CommonVac* GetInstance();
    // Forgets the singleton, releasing it unless an opener's layer holds it.
    static void Destory();
    ~YULKMJ_CommonVac() override;

    // Starts a purchase; the callbacks are member functions of `layer` taking the tips or the
    // result record. Least form: logs the request (and "StartCommonPay layer is not run" when
    // the layer is off the stage) and starts nothing.
    void StartCommonPay(LobbyComVacInfo* request, ZorvGameLayer* layer, engine::MenuSelector tips,
                        engine::MenuSelector result, ICallBackCommonVac* listener);

    int m_iLastVacID = 0;  // the product of the last request

private:
    YULKMJ_CommonVac() = default;
};
