package com.vantel.common.sdk;

import com.vantel.common.host.SocialSettings;

/**
 * The stand-in host's Facebook services. The app events and the like link are
 * what the native side calls here; login, logout and the invitation are what
 * the platform-services class hands on (its loginFacebook, logoutFacebook and
 * inviteFacebookFriends). The login ends as SocialSettings says, with its
 * result posted into the library from a thread of its own.
 */
public final class FacebookSDK {
    private FacebookSDK() {}

    public static void logAchievedLevel(int level) {
        SocialSettings.recordCall("logAchievedLevel", level);
    }

    public static void logCompletedTutorial(String deviceUID) {
        SocialSettings.recordCall("logCompletedTutorial", deviceUID);
    }

    public static void openURL(String fburl, String url) {
        SocialSettings.recordCall("openURL", fburl, url);
    }

    public static void loginFacebook() {
        SocialSettings.recordCall("loginFacebook");
        SocialSettings.answerFacebookLogin();
    }

    public static void logoutFacebook() {
        SocialSettings.recordCall("logoutFacebook");
    }

    public static void inviteFacebookFriends(String first, String second) {
        SocialSettings.recordCall("inviteFacebookFriends", first, second);
    }
}
