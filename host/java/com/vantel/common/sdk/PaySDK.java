package com.vantel.common.sdk;

import com.vantel.common.host.SdkSettings;

/**
 * The stand-in store of the host. The library starts purchases and asks about
 * the store; the results come back through the natives below, on threads of
 * the store's own (see SdkSettings).
 */
public final class PaySDK {
    private PaySDK() {}

    /** Pack id, store product id, pushed-gift id, device UID. */
    public static void startPayment(String packId, String productId, String giftPushId, String deviceUID) {
        SdkSettings.recordCall("startPayment", packId, productId, giftPushId, deviceUID);
        SdkSettings.answerPurchase(packId, productId);
    }

    public static boolean isConnected() {
        return SdkSettings.answer("isConnected", SdkSettings::connected);
    }

    public static boolean isDeviceSupports() {
        return SdkSettings.answer("isDeviceSupports", SdkSettings::deviceSupports);
    }

    public static boolean isServiceAvailable() {
        return SdkSettings.answer("isServiceAvailable", SdkSettings::serviceAvailable);
    }

    public static native void nativeOnPaymentInitSuccess();

    /** The store's purchase data (JSON object text) and its signature. */
    public static native void nativeOnPaymentSuccess(String purchaseData, String signature);

    /** Error data (JSON object text or any text) and the error code. */
    public static native void nativeOnPaymentError(String errorData, String errorCode);
}
