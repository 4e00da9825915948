package com.vantel.common;

import com.vantel.common.host.DeviceSettings;

/**
 * The stand-in host's device facts, answered from DeviceSettings. The device
 * UID is the host's own until the native side hands it one, which it keeps.
 */
public final class DeviceUtil {
    private DeviceUtil() {}

    public static String getDeviceUUID() {
        DeviceSettings.recordCall("getDeviceUUID");
        return DeviceSettings.deviceUID();
    }

    public static void setDeviceUUID(String uid) {
        DeviceSettings.takeDeviceUID(uid);
    }

    public static String getDeviceModel() {
        DeviceSettings.recordCall("getDeviceModel");
        return DeviceSettings.deviceModel();
    }

    /** A JSON object with "os_build", "memory_size", "app_build", "app_version" and what else the host tells. */
    public static String getDeviceInfo() {
        DeviceSettings.recordCall("getDeviceInfo");
        return DeviceSettings.deviceInfo();
    }

    public static void exitGame() {
        DeviceSettings.requestExit();
    }

    public static int getLocalHour() {
        DeviceSettings.recordCall("getLocalHour");
        return DeviceSettings.localHour();
    }
}
