package com.vantel.common.input;

import com.vantel.common.host.DeviceSettings;

/**
 * The stand-in host's native edit box, on-screen keyboard and clipboard. What
 * they do is kept in DeviceSettings; the events of the box and the keyboard
 * go into the library from the host's event thread, as the real host's do.
 */
public final class InputHelper {
    private InputHelper() {}

    public static void showEditText() {
        DeviceSettings.recordCall("showEditText");
        DeviceSettings.setEditBoxShown(true);
    }

    public static void hideEditText() {
        DeviceSettings.recordCall("hideEditText");
        DeviceSettings.setEditBoxShown(false);
    }

    public static void openEditText() {
        DeviceSettings.recordCall("openEditText");
        DeviceSettings.openEditBox(null, null);
    }

    /** Opens the box holding the text, limited to maxLength characters (0 or less: no limit). */
    public static void openEditText(String text, int maxLength) {
        DeviceSettings.recordCall("openEditText", text, maxLength);
        DeviceSettings.openEditBox(text != null ? text : "", maxLength);
    }

    public static void closeEditText() {
        DeviceSettings.recordCall("closeEditText");
        DeviceSettings.closeEditBox();
    }

    public static void openKeyboard() {
        DeviceSettings.recordCall("openKeyboard");
        DeviceSettings.showKeyboard();
    }

    public static void closeKeyboard() {
        DeviceSettings.recordCall("closeKeyboard");
        DeviceSettings.hideKeyboard();
    }

    public static void copyToClipboard(String text) {
        DeviceSettings.recordCall("copyToClipboard", text);
        DeviceSettings.copyToClipboard(text);
    }

    public static void setMaxLength(int maxLength) {
        DeviceSettings.recordCall("setMaxLength", maxLength);
        DeviceSettings.limitEditBox(maxLength);
    }
}
