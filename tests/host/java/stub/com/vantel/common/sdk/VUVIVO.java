package com.vantel.common.sdk;

/** A host platform SDK without any of the methods the library calls. */
public final class VUVIVO {
    private VUVIVO() {}
}
