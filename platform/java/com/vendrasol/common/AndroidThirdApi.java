package com.vendrasol.common;

/**
 * Stand-in for the host application's payment and authorisation entry points. Results come
 * back through the natives of AndroidApi.
 */
public final class AndroidThirdApi {
    private AndroidThirdApi() {}

    private static String call(String method, String... args) {
        return StandInHost.call("AndroidThirdApi." + method, args);
    }

    public static void WWVac(String appId, String nonce, String pkg, String partnerId, String prepayId,
                             String sign, String timestamp) {
        call("WWVac", appId, nonce, pkg, partnerId, prepayId, sign, timestamp);
    }

    public static void WeiXinAuth(String state) { call("WeiXinAuth", state); }

    public static void QQAuth(String text) { call("QQAuth", text); }

    public static String CheckAlixAccount() { return call("CheckAlixAccount"); }
}
