#pragma once
// The game-server transport as the client sees it: the connection itself is
// held by the host, and every answer about it (connected, logged in, address,
// reachability) is the transport's. No data; implementations are singletons
// that live for the process, so the interface is never deleted through.
// Any thread, as SFSClient calls it; the Android transport keeps nothing on this side.

#include <string>

#include "base/Value.h"

class SFSExtensionRequest;

class SFSPlatformClient {
public:
    virtual void connect(const std::string& host, int port) = 0;
    virtual void disconnect() = 0;
    virtual bool isConnected() = 0;
    virtual void login(const std::string& userName, const std::string& password, const std::string& zone,
                       const engine::ValueMap& params) = 0;
    virtual void logout() = 0;
    virtual void send(const SFSExtensionRequest& request) = 0;
    // Address and port of the current connection, zone of the current login.
    virtual std::string getIp() = 0;
    virtual int getPort() = 0;
    virtual std::string getZone() = 0;
    virtual bool isNetworkReachable() = 0;
    virtual bool isNetworkReachableViaWiFi() = 0;
    virtual bool isNetworkReachableViaWWAN() = 0;
    // A user is logged in / that user is logged in.
    virtual bool hasUser() = 0;
    virtual bool hasUser(const std::string& userName) = 0;
    virtual void killConnection() = 0;
    virtual bool isHostReachable(const std::string& host) = 0;
    virtual bool isSocketReachable(const std::string& host, int port) = 0;
    virtual void reset() = 0;

protected:
    SFSPlatformClient() = default;
    SFSPlatformClient(const SFSPlatformClient&) = default;
    SFSPlatformClient& operator=(const SFSPlatformClient&) = default;
    ~SFSPlatformClient() = default;
};
