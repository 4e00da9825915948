#pragma once
// Test access to the stand-in host's device and text-input settings and
// records (com/vantel/common/host/DeviceSettings).

#include <chrono>
#include <string>

class DeviceControl {
public:
    DeviceControl() = delete;

    // Default answers, edit box closed, records emptied.
    static void reset();
    static void setDeviceUID(const std::string& uid);
    static std::string deviceUID();
    static void setDeviceModel(const std::string& model);
    static void setDeviceInfo(const std::string& json);
    static void setLocalHour(int hour);
    static int exitRequests();
    static void setKeyboardSize(int height, int screenHeight, int screenWidth);

    static bool isEditBoxOpen();
    static bool isEditBoxShown();
    static bool isKeyboardOpen();
    static std::string editBoxText();
    static int maxLength();
    static std::string clipboard();
    // The player types into / ends the open edit box; false when it is closed.
    static bool typeText(const std::string& text);
    static bool finishTyping();

    // The calls the native side made ("method(arg,...)"), one per line.
    static std::string calls();
    // The events the host posted ("name" or "name {json}"), one per line.
    static std::string posted();
    static void clearRecords();
    static bool waitForPosted(const std::string& prefix, std::chrono::milliseconds timeout);
};
