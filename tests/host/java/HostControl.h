#pragma once
// Test access to the stand-in host's settings and records
// (com/vantel/common/host/HostSettings), and to its transport's state.

#include <jni.h>

#include <chrono>
#include <string>

class HostControl {
public:
    HostControl() = delete;

    // Drops any connection quietly and restores the default answers; empties
    // the records.
    static void reset();
    static void setNetworkReachable(bool any, bool viaWiFi, bool viaWWAN);
    static void setSocketReachable(int answer);
    static void setConnectTimeoutMs(int ms);
    // How long the transport tries to come back after losing a logged-in connection (0: not at all).
    static void setReconnectionSeconds(int seconds);
    // The calls the native side made ("method(arg,...)"), one per line.
    static std::string calls();
    // What the host posted or delivered ("name {json}", "message {json}").
    static std::string posted();
    static void clearRecords();
    // Bounded waits on the records, by line prefix.
    static bool waitForPosted(const std::string& prefix, std::chrono::milliseconds timeout);
    // Bounded wait until no reader thread of the host's transport runs.
    static bool waitForNoConnectionThreads(std::chrono::milliseconds timeout);
    // Posts host events / delivers a message as the transport does.
    static void postNotification(const std::string& name);
    static void postNotification(const std::string& name, const std::string& argsJson);
    static void deliverResponse(const std::string& json);

    // A new local reference to a loader that sees only the classes below dir.
    static jobject isolatedLoader(const std::string& dir);
};
