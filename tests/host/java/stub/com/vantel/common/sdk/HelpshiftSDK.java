package com.vantel.common.sdk;

/** A host HelpshiftSDK without any of the methods the library calls. */
public final class HelpshiftSDK {
    private HelpshiftSDK() {}
}
