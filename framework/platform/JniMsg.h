#pragma once
// One result of the host application, as a JNI native packs it for the engine thread: the
// kind first, then the kind's payload. Texts are zero-terminated, filled from the Java
// string's UTF-8 bytes and cut so that the terminator fits; a null Java string gives "".
//
// A record is created zeroed by a native (on a host thread), belongs to the queue from
// PushJniMsg until the pump pops it, and to the pump from then on (OsApiAndroid.h).

enum JniMsgKind {
    JNI_WebViewClose = 1,                // no payload
    JNI_SendShareLogByPlatformType = 2,  // stShareLog
    JNI_SendUserData = 5,                // stUserData: the launch data
    JNI_SetUserNameAndPwd = 6,           // stUserPwd
    JNI_CallBackImageTake = 7,           // stInt
    JNI_KeyboardHeightChanged = 8,       // stTwoInt: last height, new height
    JNI_CallBackIntentMsg = 9,           // stIntent
    JNI_CallBackWebReturnParam = 17,     // stWebParam
    JNI_CallBackKeyDown = 18,            // stTwoInt
    JNI_CallBackVacResult = 19,          // stVac
    JNI_CallBackMMBCheck = 20,           // stInt; dropped by the pump
    JNI_CallBackHttpsRes = 21,           // stHttps
    JNI_ListenInstallGame = 22,          // stInstall
    JNI_ListenKeyboardAction = 23,       // stInt
    JNI_WeiXinAuthResult = 24,           // stWXAuth
    JNI_QQAuthResult = 25,               // stQQAuth
    JNI_CallBackGPS = 32,                // stGPS
};

struct JniIntMsg {
    int iValue;
};

struct JniTwoIntMsg {
    int iFirst;
    int iSecond;
};

struct JniShareLogMsg {
    int iPlatform;
    int iResult;
    char szTag[1024];
};

struct JniUserDataMsg {
    char szInfo[1024];
};

struct JniUserPwdMsg {
    char szUser[32];
    char szPwd[32];
    bool bFlag;
};

struct JniIntentMsg {
    char szUser[32];
    char szPwd[32];
    char szMsg[1024];
};

struct JniWebParamMsg {
    char szParam[128];
};

struct JniVacMsg {
    int iResult;
    char szInfo[1024];
    char szFailReason[1024];
    int iCode;
};

struct JniHttpsMsg {
    int iRespCode;
    int iMsgType;
    char szRes[1024];
};

struct JniInstallMsg {
    char szPackage[64];
    int iA;
    int iB;
};

struct JniWXAuthMsg {
    int iErr;
    char szCode[128];
};

struct JniQQAuthMsg {
    int iResult;
    char szA[128];
    char szB[128];
    char szC[128];
};

struct JniGPSMsg {
    int iErr;
    char szText[1024];
};

struct JniMsg {
    int iKind;
    union {
        JniIntMsg stInt;
        JniTwoIntMsg stTwoInt;
        JniShareLogMsg stShareLog;
        JniUserDataMsg stUserData;
        JniUserPwdMsg stUserPwd;
        JniIntentMsg stIntent;
        JniWebParamMsg stWebParam;
        JniVacMsg stVac;
        JniHttpsMsg stHttps;
        JniInstallMsg stInstall;
        JniWXAuthMsg stWXAuth;
        JniQQAuthMsg stQQAuth;
        JniGPSMsg stGPS;
    };
};
