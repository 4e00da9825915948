package com.vantel.common.sdk;

import com.vantel.common.host.SdkSettings;

/**
 * The stand-in platform SDK of the host: platform hooks, URL opening, the
 * device's codes, analytics, attribution and Facebook purchase logging. It
 * answers from SdkSettings and records every call; the Facebook account calls
 * go on to FacebookSDK.
 */
public final class VUVIVO {
    private VUVIVO() {}

    public static void initWhenGameStarted() { SdkSettings.recordCall("initWhenGameStarted"); }
    public static void doUpdate() { SdkSettings.recordCall("doUpdate"); }
    public static void openUrl(String url) { SdkSettings.recordCall("openUrl", url); }

    public static void logEvent(String name) { SdkSettings.recordCall("logEvent", name); }
    public static void logEvent(String name, String json) { SdkSettings.recordCall("logEvent", name, json); }
    public static void logTimedEvent(String name) { SdkSettings.recordCall("logTimedEvent", name); }
    public static void logTimedEvent(String name, String json) {
        SdkSettings.recordCall("logTimedEvent", name, json);
    }
    public static void endTimedEvent(String name) { SdkSettings.recordCall("endTimedEvent", name); }

    public static void logAppsFlyerEventWithString(String name, String value) {
        SdkSettings.recordCall("logAppsFlyerEventWithString", name, value);
    }
    public static void logAppsFlyerEventWithJSON(String name, String json) {
        SdkSettings.recordCall("logAppsFlyerEventWithJSON", name, json);
    }
    public static void logFacebookPurchase(String amount, String currency) {
        SdkSettings.recordCall("logFacebookPurchase", amount, currency);
    }

    public static String getCountryCode() {
        return SdkSettings.answer("getCountryCode", SdkSettings::countryCode);
    }
    public static String getLanguageCode() {
        return SdkSettings.answer("getLanguageCode", SdkSettings::languageCode);
    }
    public static String getConversionJSON() {
        return SdkSettings.answer("getConversionJSON", SdkSettings::conversionJSON);
    }
    public static String getAppOpenJSON() {
        return SdkSettings.answer("getAppOpenJSON", SdkSettings::appOpenJSON);
    }

    /** Facebook account calls of the Facebook bridge, handed on to the host's Facebook services. */
    public static void loginFacebook() { FacebookSDK.loginFacebook(); }
    public static void logoutFacebook() { FacebookSDK.logoutFacebook(); }
    public static void inviteFacebookFriends(String first, String second) {
        FacebookSDK.inviteFacebookFriends(first, second);
    }
}
