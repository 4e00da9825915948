package com.vantel.common;

/** A host device class without any of the methods the library calls. */
public final class DeviceUtil {
    private DeviceUtil() {}
}
