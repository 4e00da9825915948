package com.vantel.common.sdk;

import com.vantel.common.host.SocialSettings;

/**
 * The stand-in host's push-notification service: the push token and the deep
 * link that opened the app, both as SocialSettings holds them. The link is
 * forgotten once read.
 */
public final class NotificationSDK {
    private NotificationSDK() {}

    public static String getAndResetDeepLink() {
        SocialSettings.recordCall("getAndResetDeepLink");
        return SocialSettings.takeDeepLink();
    }

    public static String getToken() {
        SocialSettings.recordCall("getToken");
        return SocialSettings.pushToken();
    }
}
