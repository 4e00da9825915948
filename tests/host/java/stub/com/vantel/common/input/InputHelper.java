package com.vantel.common.input;

/** A host input class without any of the methods the library calls. */
public final class InputHelper {
    private InputHelper() {}
}
