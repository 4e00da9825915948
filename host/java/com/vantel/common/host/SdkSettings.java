package com.vantel.common.host;

import com.vantel.common.sdk.PaySDK;

import java.util.ArrayList;
import java.util.List;
import java.util.function.Supplier;

/**
 * What the stand-in platform SDK (sdk/VUVIVO, sdk/PaySDK) answers and what it
 * was asked. A test or the launcher sets the answers, reads the record of the
 * calls the native side made, and posts store results through the payment
 * natives from threads of their own, as the store does. All methods are
 * static and thread-safe.
 */
public final class SdkSettings {
    /** Answers of startPayment: none, a purchase, a failure. */
    public static final int PURCHASE_NONE = 0;
    public static final int PURCHASE_SUCCESS = 1;
    public static final int PURCHASE_ERROR = 2;

    private static volatile boolean deviceSupports = true;
    private static volatile boolean serviceAvailable = true;
    private static volatile boolean connected = true;
    private static volatile String countryCode = "US";
    private static volatile String languageCode = "en";
    private static volatile String conversionJSON = "{}";
    private static volatile String appOpenJSON = "{}";
    private static volatile int purchaseAnswer = PURCHASE_NONE;
    private static volatile boolean failing = false;

    private static final CallRecord calls = new CallRecord("sdk call ");
    private static final List<Thread> resultThreads = new ArrayList<>();
    private static long orderCounter;

    private SdkSettings() {}

    /** Back to the default answers; the record emptied. */
    public static void reset() {
        deviceSupports = true;
        serviceAvailable = true;
        connected = true;
        countryCode = "US";
        languageCode = "en";
        conversionJSON = "{}";
        appOpenJSON = "{}";
        purchaseAnswer = PURCHASE_NONE;
        failing = false;
        clearRecords();
    }

    public static void setStore(boolean supports, boolean available, boolean isConnected) {
        deviceSupports = supports;
        serviceAvailable = available;
        connected = isConnected;
    }
    public static boolean deviceSupports() { return deviceSupports; }
    public static boolean serviceAvailable() { return serviceAvailable; }
    public static boolean connected() { return connected; }

    /** Null answers are kept as null (the native side reads them as empty). */
    public static void setCodes(String country, String language) {
        countryCode = country;
        languageCode = language;
    }
    public static String countryCode() { return countryCode; }
    public static String languageCode() { return languageCode; }

    public static void setAttribution(String conversion, String appOpen) {
        conversionJSON = conversion;
        appOpenJSON = appOpen;
    }
    public static String conversionJSON() { return conversionJSON; }
    public static String appOpenJSON() { return appOpenJSON; }

    /** How startPayment answers: PURCHASE_NONE (default), _SUCCESS or _ERROR, from a thread of its own. */
    public static void setPurchaseAnswer(int answer) { purchaseAnswer = answer; }
    public static int purchaseAnswer() { return purchaseAnswer; }

    /** When on, every answering method throws after recording its call, as a broken host would. */
    public static void setFailing(boolean on) { failing = on; }
    /** Throws when failing is on. */
    public static void failIfAsked(String method) {
        if (failing) throw new IllegalStateException("host failure in " + method);
    }
    /** An answering method of the SDK: records its call, throws when failing is on, else answers the value. */
    public static <T> T answer(String method, Supplier<T> value) {
        recordCall(method);
        failIfAsked(method);
        return value.get();
    }

    /** Prints every call to stderr as it happens (the launcher's trace). */
    public static void setVerbose(boolean on) { calls.setVerbose(on); }

    /** Notes a call of the platform SDK: "method(arg1,arg2)". */
    public static void recordCall(String method, Object... args) {
        calls.addCall(method, args);
    }

    /** The calls so far, one per line, oldest first. */
    public static String calls() { return calls.joined(); }

    public static void clearRecords() {
        calls.clear();
    }

    /** Waits (bounded) until a recorded call starts with the prefix. */
    public static boolean waitForCall(String prefix, long timeoutMs) throws InterruptedException {
        return calls.waitFor(prefix, timeoutMs);
    }

    /** The store service became ready: nativeOnPaymentInitSuccess from a new thread. */
    public static void postPaymentInitSuccess() {
        startResultThread("sdk-pay-init", PaySDK::nativeOnPaymentInitSuccess);
    }

    /** A purchase went through: nativeOnPaymentSuccess from a new thread. */
    public static void postPaymentSuccess(String purchaseData, String signature) {
        startResultThread("sdk-pay-ok", () -> PaySDK.nativeOnPaymentSuccess(purchaseData, signature));
    }

    /** A purchase failed: nativeOnPaymentError from a new thread. */
    public static void postPaymentError(String errorData, String errorCode) {
        startResultThread("sdk-pay-error", () -> PaySDK.nativeOnPaymentError(errorData, errorCode));
    }

    /** Waits (bounded) until every result thread started so far has ended. */
    public static boolean awaitResults(long timeoutMs) throws InterruptedException {
        long deadline = System.nanoTime() + timeoutMs * 1_000_000L;
        List<Thread> started;
        synchronized (resultThreads) { started = new ArrayList<>(resultThreads); }
        for (Thread thread : started) {
            long left = (deadline - System.nanoTime()) / 1_000_000L;
            if (left <= 0) return false;
            thread.join(left);
            if (thread.isAlive()) return false;
        }
        synchronized (resultThreads) { resultThreads.removeAll(started); }
        return true;
    }

    /** The store's answer to a purchase started with these texts, as the purchase answer setting says. */
    public static void answerPurchase(String packId, String productId) {
        int answer = purchaseAnswer;
        if (answer == PURCHASE_SUCCESS) {
            long order;
            synchronized (resultThreads) { order = ++orderCounter; }
            String data = "{\"orderId\":\"GPA.0000-" + order + "\",\"productId\":" + Json.write(productId)
                + ",\"developerPayload\":" + Json.write(packId) + ",\"purchaseToken\":\"token-" + order + "\"}";
            postPaymentSuccess(data, "signature-" + order);
        } else if (answer == PURCHASE_ERROR) {
            postPaymentError("{\"productId\":" + Json.write(productId) + ",\"message\":\"purchase cancelled\"}", "1");
        }
    }

    private static void startResultThread(String name, Runnable post) {
        Thread thread = CallRecord.daemonThread(name, () -> {
            try {
                post.run();
            } catch (UnsatisfiedLinkError e) {
                System.err.println("sdk: no payment native: " + e);
            }
        });
        synchronized (resultThreads) { resultThreads.add(thread); }
        thread.start();
    }
}
