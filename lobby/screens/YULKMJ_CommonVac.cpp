/*
 * Takes a purchase through order, payment SDK and booking check, and reports to the layer that
 * started it. StartCommonPay stores the request and the caller's handlers; the order is fetched in
 * the next frame and passed to the device's SDK. CallbackVacRt receives the SDK's answer, and a
 * paid order starts a timer that asks the server until the purchase count changes. m_pVacRt is the
 * record shared by these steps, and its step is set before CallResult hands it out. The layer has
 * to be running before a purchase starts.
 */
#include "lobby/screens/YULKMJ_CommonVac.h"

#include <cstdio>
#include <cstring>
#include <string>

#include "engine/Log.h"
#include "framework/net/ZorvHttpClientParser.h"
#include "framework/net/ZorvWebClient.h"
#include "framework/store/BoundedCopy.h"
#include "framework/store/ConfFile.h"
#include "framework/ui/GameMsgBox.h"
#include "framework/ui/ZorvRemoveChildManage.h"
#include "lobby/logic/QuamLogicLayer.h"
#include "lobby/logic/QuamTextFormat.h"
#include "lobby/logic/QuamVacOrder.h"
#include "lobby/logic/QuamWebMsg.h"

namespace {

// Does not keep the layer alive once a parent has it. The destructor clears it, so GetInstance
// cannot return a destroyed layer.
YULKMJ_CommonVac* g_pCommonVac = nullptr;

const int kTipsTime = 80;
const float kRefreshTick = 1.0f;
const int kRefreshEvery = 5;  // a request when the seconds left modulo 5 are 3
const int kRefreshPhase = 3;
const float kFailShowSeconds = 6;
const int kVacTypeSdk = 1;

// Null when there is no shared object or it is not an OsApiBase, so the callers test the result.
OsApiBase* DeviceBase() { return dynamic_cast<OsApiBase*>(OsApiCommon::shareOsApiCommon(nullptr)); }

// A text of [vac_txt_info] in "YULKMJComVac.conf".
std::string VacText(const char* key) {
    char text[256] = {0};
    GetConfValue(text, key, "YULKMJComVac.conf", "vac_txt_info", "", sizeof text);
    return text;
}

// "http_error_txt" of "base_txt.conf" and the code.
std::string HttpErrorText(int code) {
    char text[192] = {0};
    GetConfValue(text, "http_error_txt", "base_txt.conf", "game coution info", "", sizeof text);
    char out[256];
    // With the text "Network error" and code 28 this gives "Network error 28". A full text of 191
    // characters, the space and the longest number still fit.
    std::snprintf(out, sizeof out, "%s %d", text, code);
    return out;
}

}  // namespace

// Clears the record in place, so a caller that kept it from an earlier purchase sees the change
// too. Setting bHaveGotSdkRt back to false is what lets CallbackVacRt accept the next order's
// answer.
void LobbyComVacRt::ResetVacRt() {
    iVacStep = 0;
    bHaveGotSdkRt = false;
    iMoney = 0;
    iRoomCardNum = 0;
    iTotalInfullNum = 0;
    iReserved = 0;
    std::memset(szLastOrderID, 0, sizeof szLastOrderID);
    std::memset(szRtInfo, 0, sizeof szRtInfo);
}

// --- The singleton -----------------------------------------------------------------------------

YULKMJ_CommonVac::YULKMJ_CommonVac() : ZorvGameLayer(nullptr), m_pVacRt(engine::adoptRef(new LobbyComVacRt())) {}

YULKMJ_CommonVac* YULKMJ_CommonVac::GetInstance() {
    // The reference from new is still held when the layer is returned; it is not auto-released
    // here.
    if (!g_pCommonVac) g_pCommonVac = new YULKMJ_CommonVac();
    return g_pCommonVac;
}

void YULKMJ_CommonVac::Destory() {
    YULKMJ_CommonVac* layer = g_pCommonVac;
    // Cleared before the release, which may run the destructor; a later GetInstance then makes a
    // new layer.
    g_pCommonVac = nullptr;
    // A layer that an opener added belongs to its parent (it was handed to the pool then).
    if (layer && !layer->getParent()) layer->release();
}

YULKMJ_CommonVac::~YULKMJ_CommonVac() {
    // After Destory a parent can still hold the old layer while GetInstance has made another. The
    // comparison keeps the old one's end from clearing the newer one's pointer.
    if (g_pCommonVac == this) g_pCommonVac = nullptr;
}

void YULKMJ_CommonVac::onEnter() {
    engine::log("YULKMJ_CommonVac::onEnter");
    ZorvGameLayer::onEnter();
    if (OsApiBase* device = DeviceBase()) device->SetVacView(this);
}

void YULKMJ_CommonVac::onExit() {
    engine::log("YULKMJ_CommonVac::onExit");
    OsApiBase* device = DeviceBase();
    // Withdrawn only while it is still this layer's: another layer may have registered since, and
    // its entry must survive this exit.
    if (device && device->m_pVacView == this) device->SetVacView(nullptr);
    StopRefreshTimer();
    ZorvGameLayer::onExit();
    ZorvWebClient::AsyncZorvGameLayerDestory(this);
}

void YULKMJ_CommonVac::OnBtnRemoveSelf(engine::Ref*) {
    // Both handlers given to the failure box lead here, so the layer may already be without a
    // parent.
    if (getParent()) ZorvRemoveChildManage::sharedRemoveChildManage()->RemoveChild(this, getParent());
}

ZorvGameLayer* YULKMJ_CommonVac::CallerLayer() const {
    IDownloadListener* layer = m_refLayerCall.Get();
    // The downcast is valid because StartCommonPay builds the reference from a ZorvGameLayer and
    // from nothing else. The callers handle null by dropping the report.
    return layer ? static_cast<ZorvGameLayer*>(layer) : nullptr;
}

// The handler is a member pointer of Ref type, called through the layer's Ref base. It therefore
// has to be a member of the class of the very layer that was passed to StartCommonPay.
void YULKMJ_CommonVac::CallTips(int type, int time, const char* text) {
    ZorvGameLayer* layer = CallerLayer();
    if (!layer || !m_pfnTips) return;
    // adoptRef takes over the count from new, so the record ends with this call unless the handler
    // retains it.
    engine::RefPtr<LobbyComVacTips> tips = engine::adoptRef(new LobbyComVacTips());
    tips->iTipsType = type;
    tips->iTime = time;
    CopyBounded(tips->szTips, static_cast<int>(sizeof tips->szTips), text ? text : "");
    (static_cast<engine::Ref*>(layer)->*m_pfnTips)(tips.get());
}

// The local reference keeps the record alive until the handler returns, even if the handler brings
// this layer to its end.
void YULKMJ_CommonVac::CallResult() {
    ZorvGameLayer* layer = CallerLayer();
    if (!layer || !m_pfnRt) return;
    // The record stays this layer's; a caller that keeps it shares it.
    engine::RefPtr<LobbyComVacRt> rt = m_pVacRt;
    (static_cast<engine::Ref*>(layer)->*m_pfnRt)(rt.get());
}

// --- Starting a purchase ---------------------------------------------------------------------

void YULKMJ_CommonVac::StartCommonPay(LobbyComVacInfo* request, ZorvGameLayer* layer, engine::MenuSelector tips,
                                      engine::MenuSelector result, ICallBackCommonVac* listener) {
    // Nothing is stored before this check, so a refused call leaves the listener and handlers of
    // an earlier purchase as they were. The caller gets no report in this case.
    if (!isRunning()) {
        engine::log("StartCommonPay layer is not run");
        return;
    }
    m_pListener = listener;
    if (!m_pVacInfo) m_pVacInfo = std::make_unique<LobbyComVacInfo>();
    // A null request leaves the record at zero, and its iGameID of 0 then fails the parameter
    // check below.
    std::memset(m_pVacInfo.get(), 0, sizeof(LobbyComVacInfo));
    if (request) *m_pVacInfo = *request;
    LobbyComVacInfo& info = *m_pVacInfo;
    info.iReqFlag = 1;
    // The terminators are forced because the order request prints these arrays with %s, which
    // would read on past an unterminated one.
    info.szVersion[sizeof info.szVersion - 1] = 0;
    info.szMacAddr[sizeof info.szMacAddr - 1] = 0;
    info.szExtra[sizeof info.szExtra - 1] = 0;
    // Keeps the last field of the order request filled, so the parameter list does not end in a
    // bare separator.
    if (!info.szExtra[0]) CopyBounded(info.szExtra, static_cast<int>(sizeof info.szExtra), "empty");
    m_refLayerCall = EngineTargetRef<IDownloadListener>(layer);
    m_pfnTips = tips;
    m_pfnRt = result;

    if (info.iGameID == 0 || !layer || !tips || !result) {
        engine::log("StartCommonPay errorParam:iGameID[%d],pLayerCall[%d],TipsHandler[%d],RtHandler[%d]", info.iGameID,
                    layer ? 1 : 0, tips ? 1 : 0, result ? 1 : 0);
        // The result handler alone is enough to report a bad request, so a call that lacks only
        // the tips handler still gets its answer.
        if (layer && result) {
            m_pVacRt->ResetVacRt();
            m_pVacRt->iVacStep = VAC_STEP_BAD_REQUEST;
            CopyBounded(m_pVacRt->szRtInfo, static_cast<int>(sizeof m_pVacRt->szRtInfo), VacText("chge_txt_0"));
            CallResult();
        }
        return;
    }
    engine::log("StartCommonPay:iGameID[%d],vacType[%d]", info.iGameID, info.iVacType);
    CallTips(VAC_TIPS_WAIT, kTipsTime, VacText("chge_txt_1").c_str());
    // The order request blocks the thread. Waiting one frame lets the tip sent above appear first;
    // a direct call would hold up the screen before it is drawn.
    AddNextFrameToDo(&YULKMJ_CommonVac::NextFrameGetOrderID, nullptr);
}

// --- The order -------------------------------------------------------------------------------

void YULKMJ_CommonVac::NextFrameGetOrderID(engine::Ref*) {
    m_pVacRt->ResetVacRt();
    if (!m_pVacInfo || m_pVacInfo->iVacType != kVacTypeSdk) return;
    const LobbyComVacInfo& info = *m_pVacInfo;
    char url[1024];
    // The server gets nine values in fixed order, parted by bars. Item 5, user 1001, type 1,
    // version 1.2, agent 0, game 7 and address "aa" give "param=5|1001|1|1|1.2|0|7|aa|empty"; the
    // fourth value is the request flag set in StartCommonPay.
    std::snprintf(url, sizeof url, "%s?param=%d|%d|%d|%d|%s|%d|%d|%s|%s", QuamLogicLayer::m_LobbyInfo.szHttpVacUrl,
                  info.iVacID, info.iUserID, info.iVacType, info.iReqFlag, info.szVersion, info.iAgentID, info.iGameID,
                  info.szMacAddr, info.szExtra);
    m_vcOrderAnswer.assign(kOrderAnswerSize, 0);
    int length = 0;
    int rt = ZorvWebClient::shareWebClient()->BlockGetWebsiteContent(url, m_vcOrderAnswer.data(), length, nullptr, 0,
                                                                      kOrderAnswerSize);
    // An answer without a body is an answer (an empty one), not a lost connection.
    if (rt == HTTP_RT_EMPTY) {
        rt = HTTP_RT_OK;
        length = 0;
    }
    // The terminator is written at index length, which therefore has to stay below
    // kOrderAnswerSize. A length that fills the whole buffer is taken as 0, and the answer is then
    // handled as an empty one.
    if (length < 0 || length >= kOrderAnswerSize) length = 0;
    m_vcOrderAnswer[static_cast<std::size_t>(length)] = 0;
    // The order answer carries the payment's secrets: never logged whole.
    engine::log("NextFrameGetOrderID GetCommonChgeOrdersn rt:%d content[%s]", rt,
                MaskSecret(m_vcOrderAnswer.data()).c_str());
    engine::log("NextFrameGetOrderID url[%s]", url);
    // A failed connection goes out as a tip to confirm, not through the result handler; the step
    // stays at 0 from the reset.
    if (rt != HTTP_RT_OK) {
        ZorvGameLayer* layer = CallerLayer();
        if (!layer || !m_pfnTips) return;
        engine::RefPtr<LobbyComVacTips> tips = engine::adoptRef(new LobbyComVacTips());
        tips->iTipsType = VAC_TIPS_CONFIRM;
        tips->iTime = kTipsTime;
        CopyBounded(tips->szTips, static_cast<int>(sizeof tips->szTips), HttpErrorText(rt));
        (static_cast<engine::Ref*>(layer)->*m_pfnTips)(tips.get());
        return;
    }
    HandleOrderAnswer(m_vcOrderAnswer.data(), length);
}

void YULKMJ_CommonVac::HandleOrderAnswer(const char* answer, int length) {
    VacOrderAnswer order;
    // The order is read even after a false return: szText can hold the server's own reason, which
    // goes before the configured text, and bVerdict tells a refusal from an answer that is no
    // order.
    if (!ReadVacOrderAnswer(answer, length, &order)) {
        m_pVacRt->ResetVacRt();
        m_pVacRt->iVacStep = VAC_STEP_REFUSED;
        const std::string text = order.szText[0] ? std::string(order.szText) : VacText("chge_txt_2");
        CopyBounded(m_pVacRt->szRtInfo, static_cast<int>(sizeof m_pVacRt->szRtInfo), text);
        if (!order.bVerdict) engine::log("NextFrameGetOrderID: the answer is not an order (no verdict)");
        CallResult();
        return;
    }
    // Step and order number are stored before WWVac, because an SDK answer arriving during that
    // call sets a step of its own, which must not be overwritten afterwards.
    m_pVacRt->iVacStep = VAC_STEP_SDK_STARTED;
    CopyBounded(m_pVacRt->szLastOrderID, static_cast<int>(sizeof m_pVacRt->szLastOrderID), order.szPrepayID);
    engine::log("cLastOrderID[%s],cAppID[%s],cNoncestr[%s],cPackage[%s],cParanterID[%s],cPresayID[%s],cSign[%s],"
                "cTimestamp[%s]",
                MaskSecret(order.szPrepayID).c_str(), order.szAppID, order.szNonceStr, order.szPackage,
                order.szPartnerID, MaskSecret(order.szPrepayID).c_str(), MaskSecret(order.szSign).c_str(),
                order.szTimestamp);
    // No result is reported at this point; the caller hears again once the SDK has answered.
    if (OsApiBase* device = DeviceBase()) {
        device->WWVac(order.szAppID, order.szNonceStr, order.szPackage, order.szPartnerID, order.szPrepayID,
                      order.szSign, order.szTimestamp);
    }
}

// --- The SDK's answer ---------------------------------------------------------------------------

void YULKMJ_CommonVac::CallbackVacRt(int rt, const char* sdkOrder, const char* failReason, int returnCode) {
    engine::log("LobbyCommonVac:CallbackVacRt[%d],pSDKOrder[%s],pFailReason[%s],iReturnCode[%d],bHaveGotSdkRt[%d]", rt,
                sdkOrder ? MaskSecret(sdkOrder).c_str() : "null", failReason ? failReason : "null", returnCode,
                m_pVacRt->bHaveGotSdkRt ? 1 : 0);
    if (m_pVacRt->bHaveGotSdkRt) return;  // only the first answer of an order counts
    m_pVacRt->bHaveGotSdkRt = true;
    if (rt == 1) {
        m_pVacRt->iVacStep = VAC_STEP_PAID;
        // Paid is not yet booked: the result handler waits until the server shows a changed
        // purchase count.
        VacTimesRefreshUserInfo(kRefreshSeconds);
        return;
    }
    // 0 becomes VAC_STEP_SDK_FAILED and any other value but 1, such as 2 or -1,
    // VAC_STEP_SDK_OTHER. Both are reported at once, with no booking check.
    m_pVacRt->iVacStep = rt == 0 ? VAC_STEP_SDK_FAILED : VAC_STEP_SDK_OTHER;
    if (failReason) CopyBounded(m_pVacRt->szRtInfo, static_cast<int>(sizeof m_pVacRt->szRtInfo), failReason);
    CallResult();
}

// --- The booking check ----------------------------------------------------------------------------

void YULKMJ_CommonVac::VacTimesRefreshUserInfo(int seconds) {
    const std::string text = VacText("chge_txt_3");
    GameMsgBox::shareMessageBox()->ShowMessage(text.c_str(), MSG_BOX_TIP_COUNTDOWN, this, nullptr, nullptr,
                                               static_cast<float>(seconds));
    engine::log("VacTimesRefreshUserInfo txt[%s]times[%d]", text.c_str(), seconds);
    m_iRefreshCount = seconds;
    // Ends a countdown that may still be running, so the new one starts with a single timer and
    // the full count.
    StopRefreshTimer();
    schedule(engine::scheduleSelector(&YULKMJ_CommonVac::RefreshUserInfoTimer), kRefreshTick);
}

void YULKMJ_CommonVac::StopRefreshTimer() {
    unschedule(engine::scheduleSelector(&YULKMJ_CommonVac::RefreshUserInfoTimer));
}

void YULKMJ_CommonVac::RefreshUserInfoTimer(float) {
    // Counted down before the tests: from 30 the first tick sees 29, requests go out at 28, 23,
    // 18, 13, 8 and 3, and 0 ends the wait. The last request thus has three seconds left for its
    // answer. A start at 0 or below ends on the first tick.
    const int left = --m_iRefreshCount;
    if (left % kRefreshEvery == kRefreshPhase) {
        QuamLogicLayer::shareQuamLogicLayer()->AsyncCheckInfull(this);
    } else if (left <= 0) {
        StopRefreshTimer();
        CallBackVacRefreshUserInfo(1, VacText("chge_txt_6").c_str());
    }
}

void YULKMJ_CommonVac::CallBackAsyncHttpRes(char* data, int iLen, char* url, int iMsgType, int iRt) {
    (void)url;
    if (iMsgType != TXMSG_CHECK_INFULL) return;
    engine::log("YULKMJ_CommonVac::CallBackAsyncHttpRes keyValue[%d]content[%s]ErrorCode[%d]", iMsgType,
                data && iLen > 0 ? data : "", iRt);
    // The checks run from the outside in: connection, answer head, server verdict, then the
    // fields. A failure at any of them stops the timer before it is reported, so the countdown
    // cannot report a time-out on top.
    if (iRt != 0) {
        StopRefreshTimer();
        engine::log("LobbyCommonVac get userInfo net error[%d]", iRt);
        CallBackVacRefreshUserInfo(1, HttpErrorText(iRt).c_str());
        return;
    }
    WebAnswerHead head;
    if (!ReadWebAnswerHead(data, iLen, &head)) {
        StopRefreshTimer();
        CallBackVacRefreshUserInfo(1, QuamLogicLayer::m_LobbyInfo.szDefaultNetErrText);
        return;
    }
    if (head.iRt != 0) {
        StopRefreshTimer();
        CallBackVacRefreshUserInfo(1, head.szText);
        return;
    }
    CheckInfullRes res{};
    if (!ReadCheckInfullRes(data, iLen, &res)) {
        // An answer shorter than its fields is no booking.
        engine::log("YULKMJ_CommonVac::CallBackAsyncHttpRes: a booking answer of %d bytes", iLen);
        StopRefreshTimer();
        CallBackVacRefreshUserInfo(1, QuamLogicLayer::m_LobbyInfo.szDefaultNetErrText);
        return;
    }
    const QuamUserInfo& user = QuamLogicLayer::m_UserInfo;
    engine::log("YULKMJ_CommonVac::CallBackAsyncHttpRes TotalInfullNum[%d][%d]", res.iPurchases, user.iTotalInfullNum);
    engine::log("YULKMJ_CommonVac::CallBackAsyncHttpRes [%d][%d]", res.iRoomCards, user.iRoomCardNum);
    // The user record holds the count known before this purchase: with 4 there, an answer of 4
    // leaves the timer running and 5 ends the wait. Any difference counts, not only a rise.
    if (res.iPurchases == user.iTotalInfullNum) return;  // not booked yet: keep asking
    StopRefreshTimer();
    // The new values go into the result record only; m_UserInfo is not changed here.
    m_pVacRt->iMoney = res.iMoney;
    m_pVacRt->iRoomCardNum = res.iRoomCards;
    m_pVacRt->iTotalInfullNum = res.iPurchases;
    CallBackVacRefreshUserInfo(0, "");
}

void YULKMJ_CommonVac::CallBackVacRefreshUserInfo(int failed, const char* text) {
    // On failure the player gets the box and the result handler is not called, so m_pVacRt keeps
    // the step it had.
    if (failed) {
        GameMsgBox::shareMessageBox()->ShowMessage(text ? text : "", MSG_BOX_CONFIRM_COUNTDOWN, this,
                                                   engine::menuSelector(&YULKMJ_CommonVac::OnBtnRemoveSelf),
                                                   engine::menuSelector(&YULKMJ_CommonVac::OnBtnRemoveSelf),
                                                   kFailShowSeconds);
    } else {
        m_pVacRt->iVacStep = VAC_STEP_BOOKED;
        CallResult();
    }
    // Told in both cases, after the box or the result handler, with 1 for failure and 0 for
    // success. The listener is optional, as StartCommonPay stores a null one too.
    if (m_pListener) m_pListener->CallBackCommonVacRt(failed ? 1 : 0, 0);
}
