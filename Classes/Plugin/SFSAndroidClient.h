#pragma once
// The game-server transport of the Android host: every operation is one call
// of a static method of the host's Java class "com/vantel/common/Net". The Java
// side holds the connection and answers every query; this side keeps nothing.
// Server messages and connection events come back through the exported
// natives below, on the host's threads.

#include <jni.h>

#include <string>

#include "Plugin/SFSPlatformClient.h"

class SFSAndroidClient : public SFSPlatformClient {
public:
    // The one instance, made on first call and never destroyed. Not locked:
    // its caller is the one-time set-up of the client.
    static SFSAndroidClient* getInstance();

    // Asks the host to connect only when it reports no connection.
    void connect(const std::string& host, int port) override;
    void disconnect() override;
    bool isConnected() override;
    // The parameters travel as JSON object text.
    void login(const std::string& userName, const std::string& password, const std::string& zone,
               const engine::ValueMap& params) override;
    void logout() override;
    // Command and the JSON object text of the parameters ("{}" when none).
    void send(const SFSExtensionRequest& request) override;
    std::string getIp() override;
    int getPort() override;
    std::string getZone() override;
    bool isNetworkReachable() override;
    bool isNetworkReachableViaWiFi() override;
    bool isNetworkReachableViaWWAN() override;
    bool hasUser() override;
    bool hasUser(const std::string& userName) override;
    void killConnection() override;
    bool isHostReachable(const std::string& host) override;
    bool isSocketReachable(const std::string& host, int port) override;
    void reset() override;

    virtual ~SFSAndroidClient() = default;

private:
    SFSAndroidClient() = default;
};

// Host calls: each looks its static method of "com/vantel/common/Net" up on
// every call, from any thread; a missing method is logged and answered with
// the default (nothing, false, 0 or the empty text).
void java_connect(const std::string& host, int port);
void java_disconnect();
bool java_isConnect();
void java_login(const std::string& userName, const std::string& password, const std::string& zone,
                const std::string& params);
void java_logout();
void java_send(const std::string& command, const std::string& params);
std::string java_getIp();
int java_getPort();
std::string java_getZone();
bool java_isNetworkReachable();
bool java_isNetworkReachableViaWiFi();
bool java_isNetworkReachableViaWWAN();
bool java_hasUser();
bool java_hasUser(const std::string& userName);
void java_killConnection();
bool java_isHostReachable(const std::string& host);
bool java_isSocketReachable(const std::string& host, int port);
void java_reset();

// Entries from the host's Java layer, on its threads. Null strings are ignored.
extern "C" {
// A server message as JSON text, dispatched on the calling thread.
JNIEXPORT void JNICALL Java_com_vantel_common_Net_nativeOnResponse(JNIEnv* env, jclass clazz, jstring json);
// A named notification with an empty payload, for the worker queue.
JNIEXPORT void JNICALL Java_com_vantel_common_Native_nativePostNotification(JNIEnv* env, jclass clazz,
                                                                             jstring name);
// A named notification whose payload is the JSON object text; anything but an
// object posts nothing.
JNIEXPORT void JNICALL Java_com_vantel_common_Native_nativePostNotificationArgs(JNIEnv* env, jclass clazz,
                                                                                 jstring name, jstring args);
}
