package com.vantel.common.host;

import com.vantel.common.Native;

import java.util.ArrayDeque;
import java.util.Deque;

/**
 * What the stand-in host's social services (Facebook, the support desk, push
 * notifications) answer and what they were asked. A test or the launcher sets
 * the answers, reads the record of the calls the native side made and of the
 * results the host posted, and can post Facebook login results itself. Results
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
    /** Entries kept per record; the oldest go first. */
    private static final int RECORD_LIMIT = 10000;

    private static volatile int loginAnswer = LOGIN_SUCCESS;
    private static volatile String loginValues = DEFAULT_LOGIN_VALUES;
    private static volatile String errorValues = DEFAULT_ERROR_VALUES;
    private static volatile int loginDelayMs = 0;
    private static volatile String pushToken = "";
    private static final Object deepLinkLock = new Object();
    private static String deepLink = "";
    private static volatile boolean verbose = false;

    private static final Deque<String> calls = new ArrayDeque<>();
    private static final Deque<String> posted = new ArrayDeque<>();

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
    public static void setVerbose(boolean on) { verbose = on; }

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
    public static void recordCall(String method, Object... args) {
        add(calls, format(method, args), "host call ");
    }

    /** The calls so far, one per line, oldest first. */
    public static String calls() { return join(calls); }
    /** The results posted so far ("name" or "name {json}"), one per line, oldest first. */
    public static String posted() { return join(posted); }

    public static void clearRecords() {
        synchronized (calls) { calls.clear(); }
        synchronized (posted) { posted.clear(); }
    }

    /** Waits (bounded) until a recorded call starts with the prefix. */
    public static boolean waitForCall(String prefix, long timeoutMs) throws InterruptedException {
        return waitFor(calls, prefix, timeoutMs);
    }
    /** Waits (bounded) until a posted result starts with the prefix. */
    public static boolean waitForPosted(String prefix, long timeoutMs) throws InterruptedException {
        return waitFor(posted, prefix, timeoutMs);
    }

    private static Thread postLater(int answer, String valuesJson, int delayMs) {
        Thread thread = new Thread(() -> {
            if (delayMs > 0) {
                try {
                    Thread.sleep(delayMs);
                } catch (InterruptedException e) {
                    return;
                }
            }
            post(answer, valuesJson);
        }, "facebook-login");
        thread.setDaemon(true);
        thread.start();
        return thread;
    }

    private static void post(int answer, String valuesJson) {
        try {
            switch (answer) {
                case LOGIN_SUCCESS:
                    add(posted, LOGIN_SUCCESS_NAME + " " + valuesJson, "host posts ");
                    Native.nativePostNotificationArgs(LOGIN_SUCCESS_NAME, valuesJson);
                    break;
                case LOGIN_CANCEL:
                    add(posted, LOGIN_CANCEL_NAME, "host posts ");
                    Native.nativePostNotification(LOGIN_CANCEL_NAME);
                    break;
                case LOGIN_ERROR:
                    add(posted, LOGIN_ERROR_NAME + " " + valuesJson, "host posts ");
                    Native.nativePostNotificationArgs(LOGIN_ERROR_NAME, valuesJson);
                    break;
                default:
                    break;
            }
        } catch (UnsatisfiedLinkError e) {
            System.err.println("host: no native for the Facebook login result: " + e);
        }
    }

    private static String format(String method, Object... args) {
        StringBuilder line = new StringBuilder(method).append('(');
        for (int i = 0; i < args.length; i++) {
            if (i > 0) line.append(',');
            line.append(args[i]);
        }
        return line.append(')').toString();
    }

    private static void add(Deque<String> record, String line, String tracePrefix) {
        synchronized (record) {
            if (record.size() >= RECORD_LIMIT) record.removeFirst();
            record.addLast(line);
            record.notifyAll();
        }
        if (verbose) System.err.println(tracePrefix + line);
    }

    private static String join(Deque<String> record) {
        synchronized (record) { return String.join("\n", record); }
    }

    private static boolean waitFor(Deque<String> record, String prefix, long timeoutMs) throws InterruptedException {
        long deadline = System.nanoTime() + timeoutMs * 1_000_000L;
        synchronized (record) {
            while (true) {
                for (String line : record) {
                    if (line.startsWith(prefix)) return true;
                }
                long left = (deadline - System.nanoTime()) / 1_000_000L;
                if (left <= 0) return false;
                record.wait(left);
            }
        }
    }
}
