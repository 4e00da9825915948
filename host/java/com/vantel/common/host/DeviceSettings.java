package com.vantel.common.host;

import java.time.LocalTime;
import java.util.LinkedHashMap;
import java.util.Map;
import java.util.concurrent.ExecutorService;
import java.util.concurrent.Executors;

/**
 * What the stand-in host's device and text-input services answer and what
 * they were asked. A test or the launcher sets the device facts (UID, model,
 * information JSON, local hour), reads the record of the calls the native side
 * made and of the events the host posted, and drives the native edit box and
 * keyboard as a player would (typing, ending the input). Events go into the
 * library in order from one thread of the host's own, as the real host's do.
 * All methods are static and thread-safe.
 *
 * The device UID is the guest login's credential: the call record and the
 * trace show it as "***", never as itself.
 */
public final class DeviceSettings {
    public static final String KEYBOARD_DID_SHOW = "ui_keyboard_did_show";
    public static final String KEYBOARD_DID_HIDE = "ui_keyboard_did_hide";
    public static final String INPUT_TEXT_UPDATED = "ui_input_text_updated";
    public static final String INPUT_TEXT_DONE = "ui_input_text_done";
    public static final String INPUT_GOT_FOCUS = "ui_input_got_focus";
    public static final String INPUT_LOST_FOCUS = "ui_input_lost_focus";

    /** What a UID looks like in the records. */
    public static final String MASKED_UID = "***";
    /** The local hour is the real one. */
    public static final int REAL_HOUR = -1;

    private static final String DEFAULT_MODEL = "Desktop Host";
    private static final String DEFAULT_INFO =
        "{\"os_build\":28,\"memory_size\":4194304,\"app_build\":\"1.0.5\",\"app_version\":\"1.0.5\"}";
    private static final int DEFAULT_KEYBOARD_HEIGHT = 540;
    private static final int DEFAULT_SCREEN_HEIGHT = 1920;
    private static final int DEFAULT_SCREEN_WIDTH = 1080;

    private static final Object lock = new Object();
    // Device facts.
    private static String deviceUID = "";
    private static String deviceModel = DEFAULT_MODEL;
    private static String deviceInfo = DEFAULT_INFO;
    private static int localHour = REAL_HOUR;
    private static int exitRequests;
    private static Runnable exitAction;
    // The native edit box, keyboard and clipboard.
    private static boolean editBoxOpen;
    private static boolean editBoxShown;
    private static String editBoxText = "";
    private static int maxLength = Integer.MAX_VALUE;
    private static boolean keyboardOpen;
    private static String clipboard = "";
    private static int keyboardHeight = DEFAULT_KEYBOARD_HEIGHT;
    private static int screenHeight = DEFAULT_SCREEN_HEIGHT;
    private static int screenWidth = DEFAULT_SCREEN_WIDTH;
    private static boolean keyboardWithEditBox = true;

    private static final HostRecords records = new HostRecords();

    /** One thread posts every event, so they arrive in the order they happened. */
    private static final ExecutorService events =
        Executors.newSingleThreadExecutor(task -> CallRecord.daemonThread("device-host-events", task));

    private DeviceSettings() {}

    /**
     * Back to the default answers, the edit box closed, both records emptied;
     * events already on their way are delivered first (bounded wait).
     */
    public static void reset() {
        drainEvents(2000);
        synchronized (lock) {
            deviceUID = "";
            deviceModel = DEFAULT_MODEL;
            deviceInfo = DEFAULT_INFO;
            localHour = REAL_HOUR;
            exitRequests = 0;
            exitAction = null;
            editBoxOpen = false;
            editBoxShown = false;
            editBoxText = "";
            maxLength = Integer.MAX_VALUE;
            keyboardOpen = false;
            clipboard = "";
            keyboardHeight = DEFAULT_KEYBOARD_HEIGHT;
            screenHeight = DEFAULT_SCREEN_HEIGHT;
            screenWidth = DEFAULT_SCREEN_WIDTH;
            keyboardWithEditBox = true;
        }
        clearRecords();
    }

    // ---- Device facts ----

    /** The UID getDeviceUUID answers ("" for none). */
    public static void setDeviceUID(String uid) {
        synchronized (lock) { deviceUID = uid != null ? uid : ""; }
    }
    public static String deviceUID() {
        synchronized (lock) { return deviceUID; }
    }
    public static void setDeviceModel(String model) {
        synchronized (lock) { deviceModel = model != null ? model : ""; }
    }
    public static String deviceModel() {
        synchronized (lock) { return deviceModel; }
    }
    /** The text getDeviceInfo answers, as given (it need not be JSON). */
    public static void setDeviceInfo(String json) {
        synchronized (lock) { deviceInfo = json != null ? json : ""; }
    }
    public static String deviceInfo() {
        synchronized (lock) { return deviceInfo; }
    }
    /** The hour getLocalHour answers; REAL_HOUR for the clock's. */
    public static void setLocalHour(int hour) {
        synchronized (lock) { localHour = hour; }
    }
    public static int localHour() {
        synchronized (lock) { return localHour == REAL_HOUR ? LocalTime.now().getHour() : localHour; }
    }
    /** What exitGame runs besides counting (the launcher ends its loop); null for nothing. */
    public static void setExitAction(Runnable action) {
        synchronized (lock) { exitAction = action; }
    }
    public static int exitRequests() {
        synchronized (lock) { return exitRequests; }
    }

    /** The host was handed a UID: it keeps it and answers it from now on. */
    public static void takeDeviceUID(String uid) {
        recordCall("setDeviceUUID", MASKED_UID);
        setDeviceUID(uid);
    }

    /** The native side asked to end the app. */
    public static void requestExit() {
        recordCall("exitGame");
        Runnable action;
        synchronized (lock) {
            exitRequests++;
            action = exitAction;
        }
        if (action != null) action.run();
    }

    // ---- The native edit box and keyboard ----

    /** Size of the keyboard and of the screen reported with "ui_keyboard_did_show", in pixels. */
    public static void setKeyboardSize(int height, int screenHeightPx, int screenWidthPx) {
        synchronized (lock) {
            keyboardHeight = height;
            screenHeight = screenHeightPx;
            screenWidth = screenWidthPx;
        }
    }
    /** Whether opening and closing the edit box also shows and hides the keyboard (default true). */
    public static void setKeyboardWithEditBox(boolean with) {
        synchronized (lock) { keyboardWithEditBox = with; }
    }

    public static boolean isEditBoxOpen() {
        synchronized (lock) { return editBoxOpen; }
    }
    public static boolean isEditBoxShown() {
        synchronized (lock) { return editBoxShown; }
    }
    public static String editBoxText() {
        synchronized (lock) { return editBoxText; }
    }
    /** The edit box's limit in characters; Integer.MAX_VALUE for none. */
    public static int maxLength() {
        synchronized (lock) { return maxLength; }
    }
    public static boolean isKeyboardOpen() {
        synchronized (lock) { return keyboardOpen; }
    }
    public static String clipboard() {
        synchronized (lock) { return clipboard; }
    }

    /**
     * Opens the edit box (with the text and limit when given): focus, then the keyboard.
     * A box opened without a limit has none, also while the last box is still open:
     * the last field's limit is not this one's.
     */
    public static void openEditBox(String text, Integer limit) {
        boolean withKeyboard;
        synchronized (lock) {
            maxLength = limit != null && limit > 0 ? limit : Integer.MAX_VALUE;
            if (text != null) editBoxText = clip(text, maxLength);
            editBoxOpen = true;
            editBoxShown = true;
            withKeyboard = keyboardWithEditBox;
        }
        post(INPUT_GOT_FOCUS, null);
        if (withKeyboard) showKeyboard();
    }

    /** Closes the edit box: focus goes, and the keyboard with it. */
    public static void closeEditBox() {
        boolean wasOpen;
        boolean withKeyboard;
        synchronized (lock) {
            wasOpen = editBoxOpen;
            editBoxOpen = false;
            editBoxShown = false;
            withKeyboard = keyboardWithEditBox;
        }
        if (!wasOpen) return;
        post(INPUT_LOST_FOCUS, null);
        if (withKeyboard) hideKeyboard();
    }

    public static void setEditBoxShown(boolean shown) {
        synchronized (lock) { editBoxShown = shown && editBoxOpen; }
    }

    /** Cuts the edit box's text to the new limit (0 or less: none). */
    public static void limitEditBox(int limit) {
        String text;
        boolean changed;
        synchronized (lock) {
            maxLength = limit > 0 ? limit : Integer.MAX_VALUE;
            text = clip(editBoxText, maxLength);
            changed = !text.equals(editBoxText);
            editBoxText = text;
        }
        if (changed) post(INPUT_TEXT_UPDATED, textArgs(text));
    }

    /** Shows the keyboard; "ui_keyboard_did_show" follows when it was hidden. */
    public static void showKeyboard() {
        Map<String, Object> args = new LinkedHashMap<>();
        synchronized (lock) {
            if (keyboardOpen) return;
            keyboardOpen = true;
            args.put("height", keyboardHeight);
            args.put("screen_height", screenHeight);
            args.put("screen_width", screenWidth);
        }
        post(KEYBOARD_DID_SHOW, Json.write(args));
    }

    /** Hides the keyboard; "ui_keyboard_did_hide" follows when it was shown. */
    public static void hideKeyboard() {
        synchronized (lock) {
            if (!keyboardOpen) return;
            keyboardOpen = false;
        }
        post(KEYBOARD_DID_HIDE, null);
    }

    public static void copyToClipboard(String text) {
        synchronized (lock) { clipboard = text != null ? text : ""; }
    }

    /**
     * The player types into the open edit box: the text replaces the box's
     * (cut to its limit) and "ui_input_text_updated" follows. False when the
     * box is not open.
     */
    public static boolean typeText(String text) {
        String typed;
        synchronized (lock) {
            if (!editBoxOpen) return false;
            typed = clip(text != null ? text : "", maxLength);
            editBoxText = typed;
        }
        post(INPUT_TEXT_UPDATED, textArgs(typed));
        return true;
    }

    /** The player ends the input ("done" key): "ui_input_text_done" with the box's text. */
    public static boolean finishTyping() {
        String text;
        synchronized (lock) {
            if (!editBoxOpen) return false;
            text = editBoxText;
        }
        post(INPUT_TEXT_DONE, textArgs(text));
        return true;
    }

    /** Waits (bounded) until every event posted so far went into the library; false on time-out. */
    public static boolean drainEvents(long timeoutMs) {
        java.util.concurrent.Future<?> done = events.submit(() -> { });
        try {
            done.get(timeoutMs, java.util.concurrent.TimeUnit.MILLISECONDS);
            return true;
        } catch (InterruptedException e) {
            Thread.currentThread().interrupt();
            return false;
        } catch (java.util.concurrent.ExecutionException | java.util.concurrent.TimeoutException e) {
            return false;
        }
    }

    /** Posts any host event as the host does, after those already queued; null args: none. */
    public static void postEvent(String name, String argsJson) { post(name, argsJson); }

    // ---- Records ----

    /** Prints every call and event to stderr as it happens (the launcher's trace). */
    public static void setVerbose(boolean on) { records.setVerbose(on); }

    /** Notes a call of the host: "method(arg1,arg2)". */
    public static void recordCall(String method, Object... args) { records.calls.addCall(method, args); }

    /** The calls so far, one per line, oldest first. */
    public static String calls() { return records.calls.joined(); }
    /** The events posted so far ("name" or "name {json}"), one per line, oldest first. */
    public static String posted() { return records.posted.joined(); }

    public static void clearRecords() { records.clear(); }

    /** Waits (bounded) until a recorded call starts with the prefix. */
    public static boolean waitForCall(String prefix, long timeoutMs) throws InterruptedException {
        return records.calls.waitFor(prefix, timeoutMs);
    }
    /** Waits (bounded) until a posted event starts with the prefix. */
    public static boolean waitForPosted(String prefix, long timeoutMs) throws InterruptedException {
        return records.posted.waitFor(prefix, timeoutMs);
    }

    private static String textArgs(String text) {
        Map<String, Object> args = new LinkedHashMap<>();
        args.put("text", text);
        return Json.write(args);
    }

    /** At most limit code points, never splitting a surrogate pair. */
    private static String clip(String text, int limit) {
        if (text.codePointCount(0, text.length()) <= limit) return text;
        return text.substring(0, text.offsetByCodePoints(0, limit));
    }

    private static void post(String name, String argsJson) {
        events.execute(() -> {
            if (argsJson == null) {
                records.posted.post(name);
            } else {
                records.posted.postArgs(name, argsJson);
            }
        });
    }
}
