package com.vantel.common;

/** A host transport without any of the methods the library calls. */
public final class Net {
    private Net() {}
}
