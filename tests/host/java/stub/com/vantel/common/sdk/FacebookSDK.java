package com.vantel.common.sdk;

/** A host FacebookSDK without any of the methods the library calls. */
public final class FacebookSDK {
    private FacebookSDK() {}
}
