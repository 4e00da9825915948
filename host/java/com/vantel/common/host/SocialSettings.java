package com.vantel.common.host;

/**
 * What the stand-in host's social services (Facebook, the support desk, push
 * notifications) answer and what they were asked. A test or the launcher sets
 * the answers, reads the record of the calls the native side made, and can
 * post Facebook login results itself (recorded beside the calls). Results
 * go into the library from a thread of their own, as the real host's do. All
 * methods are static and thread-safe.
 */
public final class SocialSettings {
    /** How the host's Facebook login ends. */
    public static final int LOGIN_SUCCESS = 0;
    public static final int LOGIN_CANCEL = 1;
    public static final int LOGIN_ERROR = 2;
    /** The login never ends: nothing is posted. */
    public static final int LOGIN_SILENT = 3;

    public static final String LOGIN_SUCCESS_NAME = "ui_facebook_login_success";
    public static final String LOGIN_CANCEL_NAME = "ui_facebook_login_cancel";
    public static final String LOGIN_ERROR_NAME = "ui_facebook_login_error";

    private static final String DEFAULT_LOGIN_VALUES = "{\"user_id\":\"100000000000001\",\"name\":\"Desktop Player\"}";
    private static final String DEFAULT_ERROR_VALUES = "{\"errorMessage\":\"login failed\"}";

    private static volatile int loginAnswer = LOGIN_SUCCESS;
    private static volatile String loginValues = DEFAULT_LOGIN_VALUES;
    private static volatile String errorValues = DEFAULT_ERROR_VALUES;
    private static volatile int loginDelayMs = 0;
    private static volatile String pushToken = "";
    private static final Object deepLinkLock = new Object();
    private static String deepLink = "";

    private static final HostRecords records = new HostRecords();

    private SocialSettings() {}

    /** Back to the default answers; both records emptied. */
    public static void reset() {
        loginAnswer = LOGIN_SUCCESS;
        loginValues = DEFAULT_LOGIN_VALUES;
        errorValues = DEFAULT_ERROR_VALUES;
        loginDelayMs = 0;
        pushToken = "";
        synchronized (deepLinkLock) { deepLink = ""; }
        clearRecords();
    }

    /**
     * How the next Facebook logins end; the values are the JSON object text
     * posted with a success or an error (null keeps the default).
     */
    public static void setFacebookLoginAnswer(int answer, String valuesJson) {
        loginAnswer = answer;
        if (answer == LOGIN_SUCCESS) loginValues = valuesJson != null ? valuesJson : DEFAULT_LOGIN_VALUES;
        if (answer == LOGIN_ERROR) errorValues = valuesJson != null ? valuesJson : DEFAULT_ERROR_VALUES;
    }
    /** Time the host's login takes before it posts its result. */
    public static void setFacebookLoginDelayMs(int ms) { loginDelayMs = Math.max(0, ms); }

    /** The push token getToken answers ("" for none). */
    public static void setPushToken(String token) { pushToken = token != null ? token : ""; }
    public static String pushToken() { return pushToken; }
    /** The deep link that opened the app, kept until it is read. */
    public static void setDeepLink(String link) {
        synchronized (deepLinkLock) { deepLink = link != null ? link : ""; }
    }
    /** The deep link, which is forgotten at once. */
    public static String takeDeepLink() {
        synchronized (deepLinkLock) {
            String link = deepLink;
            deepLink = "";
            return link;
        }
    }

    /** Prints every call and event to stderr as it happens (the launcher's trace). */
    public static void setVerbose(boolean on) { records.setVerbose(on); }

    /** The host's login ran: its result goes in as set, after the delay. */
    public static void answerFacebookLogin() {
        int answer = loginAnswer;
        if (answer == LOGIN_SILENT) return;
        String values = answer == LOGIN_SUCCESS ? loginValues : answer == LOGIN_ERROR ? errorValues : null;
        postLater(answer, values, loginDelayMs);
    }

    /**
     * Posts a Facebook login result from a thread of its own, as the host's
     * login screen would: success and error with the JSON object text of their
     * values, cancel without any. Returns the thread, already started.
     */
    public static Thread postFacebookLoginResult(int answer, String valuesJson) {
        return postLater(answer, valuesJson, 0);
    }

    /** Notes a call of the host: "method(arg1,arg2)". */
    public static void recordCall(String method, Object... args) { records.calls.addCall(method, args); }

    /** The calls so far, one per line, oldest first. */
    public static String calls() { return records.calls.joined(); }

    public static void clearRecords() { records.clear(); }

    /** Waits (bounded) until a recorded call starts with the prefix. */
    public static boolean waitForCall(String prefix, long timeoutMs) throws InterruptedException {
        return records.calls.waitFor(prefix, timeoutMs);
    }

    private static Thread postLater(int answer, String valuesJson, int delayMs) {
        Thread thread = CallRecord.daemonThread("facebook-login", () -> {
            if (delayMs > 0) {
                try {
                    Thread.sleep(delayMs);
                } catch (InterruptedException e) {
                    return;
                }
            }
            post(answer, valuesJson);
        });
        thread.start();
        return thread;
    }

    private static void post(int answer, String valuesJson) {
        switch (answer) {
            case LOGIN_SUCCESS:
                records.posted.postArgs(LOGIN_SUCCESS_NAME, valuesJson);
                break;
            case LOGIN_CANCEL:
                records.posted.post(LOGIN_CANCEL_NAME);
                break;
            case LOGIN_ERROR:
                records.posted.postArgs(LOGIN_ERROR_NAME, valuesJson);
                break;
            default:
                break;
        }
    }
}
