package com.vendrasol.common;

/** Stand-in for the host application's share entry points; outcomes come back as share logs. */
public final class AndroidShare {
    private AndroidShare() {}

    private static String call(String method, String... args) {
        return StandInHost.call("AndroidShare." + method, args);
    }

    public static void GameImgShare(String platform, String path, String text, String thumbWidth,
                                    String thumbHeight, String reserved, String tag) {
        call("GameImgShare", platform, path, text, thumbWidth, thumbHeight, reserved, tag);
    }

    public static void GameShare(String platform, String image, String title, String text, String url,
                                 String appId, String keyUrl, String extra, String kind, String tag) {
        call("GameShare", platform, image, title, text, url, appId, keyUrl, extra, kind, tag);
    }
}
