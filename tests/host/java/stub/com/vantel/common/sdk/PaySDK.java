package com.vantel.common.sdk;

/** A host store without any of the methods the library calls. */
public final class PaySDK {
    private PaySDK() {}
}
