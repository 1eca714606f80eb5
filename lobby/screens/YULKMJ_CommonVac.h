#pragma once
// The room-card purchase layer: an invisible layer that runs one purchase at a time for the
// shop (ChgeLayer) and the month card of the lobby shell.
//
//   StartCommonPay  -> tips "chge_txt_1"; next frame: the payment server's order, a plain
//                      GET of "<http_vac_url>?param=<product>|<user>|<kind>|<1>|<version>|
//                      <agent>|<game>|<mac>|<extra>"
//   order answer    -> "#"-separated texts: field 0 a whole number, 0 accepted; fields 1-7
//                      app id, random text, package text, partner id, prepay id, signature,
//                      timestamp (an empty field keeps its place), handed to the device's
//                      payment SDK (WWVac)
//   SDK answer      -> JNI record kind 19 (CallbackVacRt): 1 paid, 0 failed, other cancelled;
//                      only the first answer of an order counts
//   booking check   -> after payment, web type 49 every 5 s for 60 s (at 2, 7, ... 57 s)
//                      until the number of purchases changes: step 11 with the new money,
//                      room cards and purchases; else a 6 s message that removes this layer
//
// Results go to the caller's layer through two member-function callbacks (tips: show or close
// a message; result: the outcome), the end of every booking check to the lobby listener
// (ICallBackCommonVac). The caller's layer is held weakly: a caller that is gone gets nothing.
// The texts "chge_txt_N" are keys of [vac_txt_info] in "YULKMJComVac.conf". The order answer,
// the prepay id and the signature never reach the log whole. The layer must be on the stage
// for its timer, next-frame task, web answers and the SDK answer. Engine thread only.
#include <memory>
#include <vector>

#include "engine/Ref.h"
#include "engine/RefPtr.h"
#include "engine/Selectors.h"
#include "framework/platform/OsApiBase.h"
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

// The kinds of LobbyComVacTips::iTipsType.
enum LobbyComVacTipsType {
    VAC_TIPS_WAIT = 0,       // a waiting message
    VAC_TIPS_COUNTDOWN = 1,  // a message with a countdown of iTime seconds
    VAC_TIPS_CONFIRM = 3,    // a message with one button (pfnConfirm on pLayer)
    VAC_TIPS_QUESTION = 4,   // a question with two buttons (pfnConfirm, pfnCancel on pLayer)
};

// What the tips callback is asked to show (an empty text closes the shown message).
class LobbyComVacTips : public engine::Ref {
public:
    int iTipsType = VAC_TIPS_WAIT;
    int iTime = 80;
    char szTips[128] = {};
    ZorvGameLayer* pLayer = nullptr;
    engine::MenuSelector pfnConfirm = nullptr;
    engine::MenuSelector pfnCancel = nullptr;
};

// The steps of LobbyComVacRt::iVacStep.
enum LobbyComVacStep {
    VAC_STEP_BAD_REQUEST = 0,  // reported: "chge_txt_0"
    VAC_STEP_SDK_STARTED = 2,  // the order was accepted, the SDK started
    VAC_STEP_REFUSED = 3,      // reported: the order was refused (the server's text, else "chge_txt_2")
    VAC_STEP_SDK_FAILED = 4,   // reported: the SDK answered 0
    VAC_STEP_SDK_OTHER = 5,    // reported: the SDK answered neither 0 nor 1
    VAC_STEP_PAID = 6,         // the SDK answered 1; the booking check runs
    VAC_STEP_BOOKED = 11,      // reported: money, room cards and purchases are filled
};

// The outcome the result callback is given (the purchase layer owns one).
class LobbyComVacRt : public engine::Ref {
public:
    // Sets every field to zero.
    void ResetVacRt();

    int iVacStep = 0;
    bool bHaveGotSdkRt = false;  // the SDK's answer for the current order was taken
    int iMoney = 0;
    int iRoomCardNum = 0;
    int iTotalInfullNum = 0;
    int iReserved = 0;
    char szLastOrderID[60] = {};  // the prepay id of the current order
    char szRtInfo[128] = {};      // text for the player
};

// The lobby's listener of finished purchases.
class ICallBackCommonVac {
public:
    virtual ~ICallBackCommonVac() = default;
    // End of a booking check: `failed` 0 when the purchase was booked; `value` is 0.
    virtual void CallBackCommonVacRt(int failed, int value) { (void)failed, (void)value; }
    virtual void CallBackCommonVacStartPay() {}
};

class YULKMJ_CommonVac : public ZorvGameLayer, public IVacView {
public:
    static constexpr int kOrderAnswerSize = 10240;
    static constexpr int kRefreshSeconds = 60;

    // The singleton, made on first use (not auto-released); openers auto-release it when
    // they add it.
    static YULKMJ_CommonVac* GetInstance();
    // Forgets the singleton, releasing it unless an opener's layer holds it.
    static void Destory();
    ~YULKMJ_CommonVac() override;

    // Starts a purchase (see the header comment); nothing when this layer is not on the
    // stage. The callbacks are member functions of `layer` taking the tips (LobbyComVacTips)
    // or the result (LobbyComVacRt). A request without a game id, or a call without the
    // layer or a callback, reports step 0 with "chge_txt_0" when it can.
    void StartCommonPay(LobbyComVacInfo* request, ZorvGameLayer* layer, engine::MenuSelector tips,
                        engine::MenuSelector result, ICallBackCommonVac* listener);
    // Hands this layer to the deferred child removal.
    void OnBtnRemoveSelf(engine::Ref* sender);

    // The payment SDK's answer (JNI record kind 19).
    void CallbackVacRt(int rt, const char* sdkOrder, const char* failReason, int returnCode) override;
    void MMBAccountCheck(int result) override { (void)result; }
    void CallBackGetOrderID(const char* orderId) override { (void)orderId; }

    // Answers of web type 49.
    void CallBackAsyncHttpRes(char* data, int iLen, char* url, int iMsgType, int iRt) override;
    // The end of the booking check: failure shows `text` for 6 s and then removes this layer;
    // success reports step 11 to the caller. The lobby listener hears of both.
    virtual void CallBackVacRefreshUserInfo(int failed, const char* text);

    // Registers as the device's payment listener; onExit clears it and drops this layer's
    // queued web requests and answers.
    void onEnter() override;
    void onExit() override;

    // The order step (next frame after StartCommonPay) and the booking check's 1 s tick.
    void NextFrameGetOrderID(engine::Ref* sender);
    void RefreshUserInfoTimer(float dt);

    // --- state of the current purchase ----------------------------------------------------
    int m_iRefreshCount = 0;                    // seconds left of the booking check
    ICallBackCommonVac* m_pListener = nullptr;  // not owned
    std::unique_ptr<LobbyComVacInfo> m_pVacInfo;
    engine::RefPtr<LobbyComVacRt> m_pVacRt;
    std::vector<char> m_vcOrderAnswer;

private:
    YULKMJ_CommonVac();

    // The caller's layer while it lives, else null.
    ZorvGameLayer* CallerLayer() const;
    void CallTips(int type, int time, const char* text);
    void CallResult();
    // The booking check of `seconds` (the waiting message, the counter, the timer).
    void VacTimesRefreshUserInfo(int seconds);
    void StopRefreshTimer();
    // The order answer: accepted (fields handed to the SDK) or refused (step 3 reported).
    void HandleOrderAnswer(const char* answer, int length);

    EngineTargetRef<IDownloadListener> m_refLayerCall;  // the caller's layer, weakly
    engine::MenuSelector m_pfnTips = nullptr;
    engine::MenuSelector m_pfnRt = nullptr;
};
