package com.vantel.common;

/** Named notifications into the native library, from any thread. */
public final class Native {
    private Native() {}

    public static native void nativePostNotification(String name);

    /** The arguments are the JSON text of an object. */
    public static native void nativePostNotificationArgs(String name, String args);
}
