package com.vendrasol.common;

import java.nio.charset.Charset;

/**
 * Stand-in for the host application's device entry points and the native callbacks of the
 * library. Loading the class loads the native library: the file named by the system property
 * "vendrasol.gamecore" when it is set, otherwise "gamecore" from the library path, as the
 * host application does at start.
 *
 * Device methods answer what the test scripted through StandInHost (null when nothing was
 * scripted) and record their calls there.
 */
public final class AndroidApi {
    static {
        StandInHost.loadNativeLibrary();
    }

    private AndroidApi() {}

    private static String call(String method, String... args) {
        return StandInHost.call("AndroidApi." + method, args);
    }

    // --- Native callbacks: the host's results, delivered on its own threads -------------------
    public static native void nativeWebViewClose();
    public static native void nativeSendShareLogByPlatformType(int platform, int result, String tag);
    public static native void nativeSendUserData(String info);
    public static native void nativeSendSetUserNameAndPwdReq(String user, String pwd);
    public static native void nativeCallBackImageTake(int value);
    public static native void nativeCallBackKeyboardChanged(int lastHeight, int newHeight);
    public static native void nativeCallBackIntentMsg(String user, String pwd, String msg);
    public static native void nativeCallBackWebViewReturnParam(String param);
    public static native void nativeCallBackKeyDown(int a, int b);
    public static native void nativeCallBackVacResult(int result, String info, String failReason, int code);
    public static native void nativeCallBackMMBCheck(int result);
    public static native void nativeCallBackHttpsRes(int respCode, int msgType, String res);
    public static native void nativeCallBackInstallPackage(String pkg, int a, int b);
    public static native void nativeCallBackImeActionDone(int action);
    public static native void nativeCallBackWXAuthReult(int err, String code);
    public static native void nativeCallBackQQAuthReult(int result, String a, String b, String c);
    public static native void nativeCallBackGPS(int err, String text);

    // --- Texts of the device ---------------------------------------------------------------------
    public static String GetSDResPath() { return call("GetSDResPath"); }
    public static String GetSelfPackageName() { return call("GetSelfPackageName"); }
    public static String GetSelfVersion() { return call("GetSelfVersion"); }
    public static String GetImagePhotoPath() { return call("GetImagePhotoPath"); }
    public static String GetIMSI() { return call("GetIMSI"); }
    public static String GetIMEI() { return call("GetIMEI"); }
    public static String GetICCID() { return call("GetICCID"); }
    public static String GetDevicePower() { return call("GetDevicePower"); }
    public static String GetScreenOrientation() { return call("GetScreenOrientation"); }
    public static String GetKeybordHeight() { return call("GetKeybordHeight"); }
    public static String GetScreenWidth() { return call("GetScreenWidth"); }
    public static String GetScreenHeight() { return call("GetScreenHeight"); }
    public static String GetNetWorkOperator() { return call("GetNetWorkOperator"); }
    public static String GetPhoneNum() { return call("GetPhoneNum"); }
    public static String GetDeviceUserName() { return call("GetDeviceUserName"); }
    public static String CanSendSMS() { return call("CanSendSMS"); }
    public static String GetOsVersion() { return call("GetOsVersion"); }
    public static String GetNetStatusName() { return call("GetNetStatusName"); }
    public static String GetWifiMac() { return call("GetWifiMac"); }
    public static String GetMacAddr() { return call("GetMacAddr"); }
    public static String GetContactInfo() { return call("GetContactInfo"); }
    public static String getMetaInfo(String key) { return call("getMetaInfo", key); }

    // --- Questions with an argument --------------------------------------------------------------
    public static String GetAppVersionCode(String pkg) { return call("GetAppVersionCode", pkg); }
    public static String GetAppVersionRt(String version) { return call("GetAppVersionRt", version); }
    public static String CheckNickNameCorrect(String name) { return call("CheckNickNameCorrect", name); }
    public static String CanOooPpp(String pkg) { return call("CanOooPpp", pkg); }
    public static String DeleteLowVerRes(String path) { return call("DeleteLowVerRes", path); }
    public static String GetAesEncryptStr(String in, String key) { return call("GetAesEncryptStr", in, key); }
    public static String OooPpp(String pkg, String activity, String a, String b, String c) {
        return call("OooPpp", pkg, activity, a, b, c);
    }

    /** Converts the bytes between two character sets, as the host's code-page service does. */
    public static byte[] convertToPointedCode(String from, String to, byte[] in) {
        call("convertToPointedCode", from, to, Integer.toString(in == null ? 0 : in.length));
        String text = new String(in == null ? new byte[0] : in, Charset.forName(from));
        return text.getBytes(Charset.forName(to));
    }

    // --- Requests ----------------------------------------------------------------------------------
    public static void CopyTextToSysClipBoard(String text) { call("CopyTextToSysClipBoard", text); }
    public static void SetInterceptSmsContent(String text) { call("SetInterceptSmsContent", text); }
    public static void DeleteTempApkFile(String path) { call("DeleteTempApkFile", path); }
    public static void SetInputString(String text) { call("SetInputString", text); }
    public static void InstattPpp(String path) { call("InstattPpp", path); }
    public static void OpenBrowser(String url) { call("OpenBrowser", url); }
    public static void GetImageFromCamera(String flag) { call("GetImageFromCamera", flag); }
    public static void GetImageFromLocal(String flag) { call("GetImageFromLocal", flag); }
    public static void SetScreenOrientation(String orientation) { call("SetScreenOrientation", orientation); }
    public static void GameExit(String how) { call("GameExit", how); }
    public static void SendImageToSysPhoto(String path, String name) { call("SendImageToSysPhoto", path, name); }
    public static void SendSMS(String number, String text) { call("SendSMS", number, text); }
    public static void StartListenInstallPackage(String pkg, String a, String b) {
        call("StartListenInstallPackage", pkg, a, b);
    }
    public static void OpenWebView(String url, String a, String b) { call("OpenWebView", url, a, b); }
    public static void OpenWebViewWithSize(String url, String a, String b, String c) {
        call("OpenWebViewWithSize", url, a, b, c);
    }
    public static void ShowOSMsg(String a, String b, String c, String d) { call("ShowOSMsg", a, b, c, d); }

    /**
     * Sends the request; when an answer is scripted for "AndroidApi.SendHttpsReq", replies with
     * response code 200 and that text from a host thread, as the host does when its request ends.
     */
    public static void SendHttpsReq(String url, String msgType) {
        String answer = call("SendHttpsReq", url, msgType);
        if (!StandInHost.hasAnswer("AndroidApi.SendHttpsReq")) return;
        int type = Integer.parseInt(msgType);
        StandInHost.replyLater("https-reply", () -> nativeCallBackHttpsRes(200, type, answer));
    }

    // --- A probe for every arity of the library's string-argument calls -----------------------
    public static void Echo(String a) { call("Echo", a); }
    public static void Echo(String a, String b) { call("Echo", a, b); }
    public static void Echo(String a, String b, String c) { call("Echo", a, b, c); }
    public static void Echo(String a, String b, String c, String d) { call("Echo", a, b, c, d); }
    public static void Echo(String a, String b, String c, String d, String e) { call("Echo", a, b, c, d, e); }
    public static void Echo(String a, String b, String c, String d, String e, String f) {
        call("Echo", a, b, c, d, e, f);
    }
    public static void Echo(String a, String b, String c, String d, String e, String f, String g) {
        call("Echo", a, b, c, d, e, f, g);
    }
    public static void Echo(String a, String b, String c, String d, String e, String f, String g, String h) {
        call("Echo", a, b, c, d, e, f, g, h);
    }
    public static void Echo(String a, String b, String c, String d, String e, String f, String g, String h,
                            String i) {
        call("Echo", a, b, c, d, e, f, g, h, i);
    }
    public static void Echo(String a, String b, String c, String d, String e, String f, String g, String h,
                            String i, String j) {
        call("Echo", a, b, c, d, e, f, g, h, i, j);
    }
}
