#include "framework/platform/OsApiCommon.h"

#include "engine/FileUtils.h"
#include "framework/store/BoundedCopy.h"
#include "framework/store/ConfFile.h"

OsApiCommon* OsApiCommon::m_pOsApiCommon = nullptr;
int OsApiCommon::m_iAgentID = 0;

OsApiCommon::OsApiCommon() { GetConfValue(&m_iTVGameType, "tv_game_type", "agent.txt", "agent_info", "0"); }

int OsApiCommon::GetAgentIDInner() { return 0; }

const char* OsApiCommon::GetNetStatusName() { return ""; }

const char* OsApiCommon::GetDeviceName() { return ""; }

const char* OsApiCommon::GetOsVersion() { return ""; }

bool OsApiCommon::GetSelfVersion(char* out, int outSize) { return CopyBounded(out, outSize, "1.06"); }

int OsApiCommon::GetNetWorkOperator() { return 0; }

const char* OsApiCommon::GetIMSI() { return "null"; }

bool OsApiCommon::CanSendSMS() { return false; }

int OsApiCommon::SendSMS(const char*, const char*) { return 1; }

int OsApiCommon::GetSMSResult() { return 0; }

void OsApiCommon::SetScreenOrientation(int) {}

int OsApiCommon::GetScreenOrientation() { return 1; }

int OsApiCommon::GetScreenHeight() { return 0; }

int OsApiCommon::GetScreenWidth() { return 0; }

int OsApiCommon::GetKeybordHeight() { return 0; }

int OsApiCommon::GetDevicePower() { return 100; }

int OsApiCommon::GetNetStatusID() { return 2; }

void OsApiCommon::ShowOSMsg(const char*, const char*, const char*, const char*) {}

void OsApiCommon::GameExit() {}

bool OsApiCommon::OooPpp(const char*, const char*, const char*, const char*, const char*) { return false; }

const char* OsApiCommon::GetOsTypeName(bool) { return "android"; }

const char* OsApiCommon::GetMacAddr() { return "win32"; }

const char* OsApiCommon::GetWifiMac() { return "null"; }

const char* OsApiCommon::GetIMEI() { return ""; }

const char* OsApiCommon::GetDeviceToken() { return "null"; }

int OsApiCommon::GetOsTypeID(bool) { return 6; }

float OsApiCommon::GetSystemVersion() { return 1.0f; }

bool OsApiCommon::GetSDResPath(char* out, int outSize) {
    if (!out || outSize <= 0) return false;
    if (CopyBounded(out, outSize, engine::FileUtils::getInstance()->getWritablePath())) return true;
    out[0] = '\0';
    return false;
}

void OsApiCommon::SendTouchPosition(int, int) {}

void OsApiCommon::SetCallBackKeyDown(ICallBackKeyDown*) {}

void OsApiCommon::CallBackKeyDown(int, int) {}

void OsApiCommon::SetCCCHDeleget(IMallLayer* listener) { m_pCCCHDeleget = listener; }

int OsApiCommon::MakeOOPment(int, const char*, const char*) { return 1; }

void OsApiCommon::CallbackCCCHResult(int result, const char* order, const char* info) {
    if (m_pCCCHDeleget) m_pCCCHDeleget->CallbackCCCHResult(result, order, info);
}

void OsApiCommon::CallBackEnterForeground() {}

void OsApiCommon::CallBackEnterBackGround() {}

void OsApiCommon::StartCocosScheduler() {}

int OsApiCommon::ConvertToPointedCode(const char*, const char*, const char*, int, char*, int) { return 0; }

void OsApiCommon::GetAesEncryptStr(const char*, char*, int, const char*) {}

void OsApiCommon::SendHttpsReq(const char*, int) {}

void OsApiCommon::CallBackHttpsRes(int respCode, int msgType, const char* text) {
    if (m_pHttpsResListen) m_pHttpsResListen->CallBackHttpsRes(respCode, msgType, text);
}

void OsApiCommon::GetIPV6(const char*, char*, int) {}

OsApiCommon* OsApiCommon::shareOsApiCommon(OsApiCommon* p) {
    if (p) {
        m_pOsApiCommon = p;
        m_iAgentID = p->GetAgentIDInner();
    }
    return m_pOsApiCommon;
}
