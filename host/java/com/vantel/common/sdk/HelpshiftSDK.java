package com.vantel.common.sdk;

import com.vantel.common.host.SocialSettings;

/**
 * The stand-in host's support desk: it notes each request with the player's
 * name, the device UID and the tags (a JSON array text); nothing opens.
 */
public final class HelpshiftSDK {
    private HelpshiftSDK() {}

    public static void showConversation(String userName, String deviceUID, String tagsJson) {
        SocialSettings.recordCall("showConversation", userName, deviceUID, tagsJson);
    }

    public static void showFAQs(String userName, String deviceUID, String tagsJson) {
        SocialSettings.recordCall("showFAQs", userName, deviceUID, tagsJson);
    }
}
