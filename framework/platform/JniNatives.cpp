// The JNI natives of com/vendrasol/common/AndroidApi. Each runs on a host thread, packs its
// arguments into a new JniMsg record (texts cut to their fields) and pushes it onto the
// queue; the engine thread's pump delivers it. Records with user names, passwords,
// authorisation codes or the launch data are not logged; payment and HTTPS answer texts are
// logged as a short preview only.
#include <jni.h>

#include <cstring>
#include <new>
#include <string>

#include "engine/Log.h"
#include "framework/platform/JniLogPreview.h"
#include "framework/platform/OsApiAndroid.h"
#include "framework/store/BoundedCopy.h"

namespace {

// A zeroed record of `kind`; null when memory is short (the result is then lost).
JniMsg* NewJniMsg(int kind) {
    JniMsg* msg = new (std::nothrow) JniMsg();
    if (!msg) return nullptr;
    std::memset(msg, 0, sizeof *msg);
    msg->iKind = kind;
    return msg;
}

template <std::size_t N>
void CopyJavaText(JNIEnv* env, jstring text, char (&field)[N]) {
    CopyBounded(field, static_cast<int>(N), jstringTostring(env, text));
}

}  // namespace

#define GC_NATIVE(name) extern "C" JNIEXPORT void JNICALL Java_com_vendrasol_common_AndroidApi_##name

GC_NATIVE(nativeWebViewClose)(JNIEnv*, jclass) {
    engine::log("----nativeWebViewClose()------");
    PushJniMsg(NewJniMsg(JNI_WebViewClose));
}

GC_NATIVE(nativeSendShareLogByPlatformType)(JNIEnv* env, jclass, jint platform, jint result, jstring tag) {
    JniMsg* msg = NewJniMsg(JNI_SendShareLogByPlatformType);
    if (!msg) return;
    msg->stShareLog.iPlatform = platform;
    msg->stShareLog.iResult = result;
    CopyJavaText(env, tag, msg->stShareLog.szTag);
    if (msg->stShareLog.szTag[0] != '\0') {
        engine::log("----nativeSendShareLogByPlatformType------ szTransParam[%s]", msg->stShareLog.szTag);
    }
    PushJniMsg(msg);
}

GC_NATIVE(nativeSendUserData)(JNIEnv* env, jclass, jstring info) {
    JniMsg* msg = NewJniMsg(JNI_SendUserData);
    if (!msg) return;
    CopyJavaText(env, info, msg->stUserData.szInfo);
    PushJniMsg(msg);
}

GC_NATIVE(nativeSendSetUserNameAndPwdReq)(JNIEnv* env, jclass, jstring user, jstring pwd) {
    JniMsg* msg = NewJniMsg(JNI_SetUserNameAndPwd);
    if (!msg) return;
    CopyJavaText(env, user, msg->stUserPwd.szUser);
    CopyJavaText(env, pwd, msg->stUserPwd.szPwd);
    msg->stUserPwd.bFlag = true;
    PushJniMsg(msg);
}

GC_NATIVE(nativeCallBackImageTake)(JNIEnv*, jclass, jint value) {
    JniMsg* msg = NewJniMsg(JNI_CallBackImageTake);
    if (!msg) return;
    msg->stInt.iValue = value;
    PushJniMsg(msg);
}

GC_NATIVE(nativeCallBackKeyboardChanged)(JNIEnv*, jclass, jint lastHeight, jint newHeight) {
    engine::log("CallBackKeyboardChanged:iLastHeight[%d],iNewHeight[%d]", lastHeight, newHeight);
    JniMsg* msg = NewJniMsg(JNI_KeyboardHeightChanged);
    if (!msg) return;
    msg->stTwoInt.iFirst = lastHeight;
    msg->stTwoInt.iSecond = newHeight;
    PushJniMsg(msg);
}

GC_NATIVE(nativeCallBackIntentMsg)(JNIEnv* env, jclass, jstring user, jstring pwd, jstring text) {
    JniMsg* msg = NewJniMsg(JNI_CallBackIntentMsg);
    if (!msg) return;
    CopyJavaText(env, user, msg->stIntent.szUser);
    CopyJavaText(env, pwd, msg->stIntent.szPwd);
    CopyJavaText(env, text, msg->stIntent.szMsg);
    PushJniMsg(msg);
}

GC_NATIVE(nativeCallBackWebViewReturnParam)(JNIEnv* env, jclass, jstring param) {
    JniMsg* msg = NewJniMsg(JNI_CallBackWebReturnParam);
    if (!msg) return;
    CopyJavaText(env, param, msg->stWebParam.szParam);
    engine::log("nativeCallBackWebViewReturnParam:cParam[%s]", msg->stWebParam.szParam);
    PushJniMsg(msg);
}

GC_NATIVE(nativeCallBackKeyDown)(JNIEnv*, jclass, jint a, jint b) {
    JniMsg* msg = NewJniMsg(JNI_CallBackKeyDown);
    if (!msg) return;
    msg->stTwoInt.iFirst = a;
    msg->stTwoInt.iSecond = b;
    PushJniMsg(msg);
}

GC_NATIVE(nativeCallBackVacResult)(JNIEnv* env, jclass, jint result, jstring info, jstring failReason, jint code) {
    JniMsg* msg = NewJniMsg(JNI_CallBackVacResult);
    if (!msg) return;
    msg->stVac.iResult = result;
    CopyJavaText(env, info, msg->stVac.szInfo);
    CopyJavaText(env, failReason, msg->stVac.szFailReason);
    msg->stVac.iCode = code;
    engine::log("nativeCallBackVacResult:iResult[%d],info[%s],failReason[%s]", result,
                JniLogPreview(msg->stVac.szInfo).c_str(), JniLogPreview(msg->stVac.szFailReason).c_str());
    PushJniMsg(msg);
}

GC_NATIVE(nativeCallBackMMBCheck)(JNIEnv*, jclass, jint result) {
    engine::log("nativeCallBackMMBCheck:iResult[%d]", result);
    JniMsg* msg = NewJniMsg(JNI_CallBackMMBCheck);
    if (!msg) return;
    msg->stInt.iValue = result;
    PushJniMsg(msg);
}

GC_NATIVE(nativeCallBackHttpsRes)(JNIEnv* env, jclass, jint respCode, jint msgType, jstring res) {
    JniMsg* msg = NewJniMsg(JNI_CallBackHttpsRes);
    if (!msg) return;
    msg->stHttps.iRespCode = respCode;
    msg->stHttps.iMsgType = msgType;
    CopyJavaText(env, res, msg->stHttps.szRes);
    engine::log("nativeCallBackHttpsRes:iHttpsMsgType[%x],iRespCode[%d],strResMsg[%s]", static_cast<unsigned>(msgType),
                respCode, JniLogPreview(msg->stHttps.szRes).c_str());
    PushJniMsg(msg);
}

GC_NATIVE(nativeCallBackInstallPackage)(JNIEnv* env, jclass, jstring package, jint a, jint b) {
    JniMsg* msg = NewJniMsg(JNI_ListenInstallGame);
    if (!msg) return;
    CopyJavaText(env, package, msg->stInstall.szPackage);
    msg->stInstall.iA = a;
    msg->stInstall.iB = b;
    engine::log("nativeCallBackInstallPackage[%s]", msg->stInstall.szPackage);
    PushJniMsg(msg);
}

GC_NATIVE(nativeCallBackImeActionDone)(JNIEnv*, jclass, jint action) {
    engine::log("nativeCallBackImeActionDone[%d]", action);
    JniMsg* msg = NewJniMsg(JNI_ListenKeyboardAction);
    if (!msg) return;
    msg->stInt.iValue = action;
    PushJniMsg(msg);
}

GC_NATIVE(nativeCallBackWXAuthReult)(JNIEnv* env, jclass, jint err, jstring code) {
    JniMsg* msg = NewJniMsg(JNI_WeiXinAuthResult);
    if (!msg) return;
    msg->stWXAuth.iErr = err;
    CopyJavaText(env, code, msg->stWXAuth.szCode);
    PushJniMsg(msg);
}

GC_NATIVE(nativeCallBackQQAuthReult)(JNIEnv* env, jclass, jint result, jstring a, jstring b, jstring c) {
    JniMsg* msg = NewJniMsg(JNI_QQAuthResult);
    if (!msg) return;
    msg->stQQAuth.iResult = result;
    CopyJavaText(env, a, msg->stQQAuth.szA);
    CopyJavaText(env, b, msg->stQQAuth.szB);
    CopyJavaText(env, c, msg->stQQAuth.szC);
    PushJniMsg(msg);
}

GC_NATIVE(nativeCallBackGPS)(JNIEnv* env, jclass, jint err, jstring text) {
    JniMsg* msg = NewJniMsg(JNI_CallBackGPS);
    if (!msg) return;
    msg->stGPS.iErr = err;
    CopyJavaText(env, text, msg->stGPS.szText);
    engine::log("nativeCallBackGPS[%d][%s]", err, msg->stGPS.szText);
    PushJniMsg(msg);
}
