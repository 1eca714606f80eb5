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

    /**
     * Starts the payment; when an answer "result|info|failReason|code" is scripted for
     * "AndroidThirdApi.WWVac", the payment SDK's answer follows from a host thread through
     * nativeCallBackVacResult (record kind 19), as the SDK answers when the player is done.
     */
    public static void WWVac(String appId, String nonce, String pkg, String partnerId, String prepayId,
                             String sign, String timestamp) {
        String answer = call("WWVac", appId, nonce, pkg, partnerId, prepayId, sign, timestamp);
        if (answer == null) return;
        String[] parts = answer.split("\\|", -1);
        if (parts.length != 4) throw new IllegalArgumentException("WWVac answer needs four parts: " + answer);
        int result = Integer.parseInt(parts[0]);
        int code = Integer.parseInt(parts[3]);
        StandInHost.replyLater("vac-reply", () -> AndroidApi.nativeCallBackVacResult(result, parts[1], parts[2], code));
    }

    public static void WeiXinAuth(String state) { call("WeiXinAuth", state); }

    public static void QQAuth(String text) { call("QQAuth", text); }

    public static String CheckAlixAccount() { return call("CheckAlixAccount"); }
}
