package com.vantel.common.sdk;

/** A host NotificationSDK without any of the methods the library calls. */
public final class NotificationSDK {
    private NotificationSDK() {}
}
