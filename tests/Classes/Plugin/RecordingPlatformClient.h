#pragma once
// A transport for the client's tests: answers from fields the test sets and
// records every call it receives. Each call also notes how many analytics
// events and queued notifications existed when it came, so a test can check
// the order of calls, events and notifications together.

#include <cstddef>
#include <functional>
#include <mutex>
#include <string>
#include <vector>

#include "Plugin/Kivo/VUVIVO.h"
#include "Plugin/MTNotificationQueue.h"
#include "Plugin/SFSExtensionRequest.h"
#include "Plugin/SFSPlatformClient.h"

class RecordingPlatformClient : public SFSPlatformClient {
public:
    struct Call {
        std::string what;
        std::size_t eventsBefore;
        std::size_t queuedBefore;
    };

    // Answers.
    bool networkReachable = true;
    bool connected = false;
    bool user = false;
    std::string ip;
    int port = 0;
    bool reachable = true;
    // Drops the connection when a request is sent.
    bool dropOnSend = false;

    void connect(const std::string& host, int p) override { record("connect " + host + ":" + std::to_string(p)); }
    void disconnect() override { record("disconnect"); }
    bool isConnected() override { return connected; }
    void login(const std::string& userName, const std::string& password, const std::string& zone,
               const engine::ValueMap& params) override {
        record("login " + userName + " " + password + " " + zone + " " + std::to_string(params.size()));
    }
    void logout() override { record("logout"); }
    // Called with each request once recorded, as the network answering it at once.
    std::function<void(const SFSExtensionRequest&)> onSend;

    void send(const SFSExtensionRequest& request) override {
        {
            std::lock_guard<std::mutex> lock(mutex_);
            sent_.push_back(request);
            if (dropOnSend) connected = false;
        }
        if (onSend) onSend(request);
    }
    std::string getIp() override { return ip; }
    int getPort() override { return port; }
    std::string getZone() override { return "zone"; }
    bool isNetworkReachable() override { return networkReachable; }
    bool isNetworkReachableViaWiFi() override { return networkReachable; }
    bool isNetworkReachableViaWWAN() override { return false; }
    bool hasUser() override { return user; }
    bool hasUser(const std::string& userName) override { return user && userName == "lord"; }
    void killConnection() override { record("killConnection"); }
    bool isHostReachable(const std::string& host) override {
        record("isHostReachable " + host);
        return reachable;
    }
    bool isSocketReachable(const std::string& host, int p) override {
        record("isSocketReachable " + host + ":" + std::to_string(p));
        return reachable;
    }
    void reset() override { record("reset"); }

    std::vector<Call> calls() const {
        std::lock_guard<std::mutex> lock(mutex_);
        return calls_;
    }
    std::vector<std::string> callNames() const {
        std::vector<std::string> names;
        for (const Call& c : calls()) names.push_back(c.what);
        return names;
    }
    std::vector<SFSExtensionRequest> sent() const {
        std::lock_guard<std::mutex> lock(mutex_);
        return sent_;
    }
    std::vector<std::string> sentCommands() const {
        std::vector<std::string> commands;
        for (const auto& r : sent()) commands.push_back(r.getCommand());
        return commands;
    }
    // A transport event (the loss, a new connection) as the host posts it,
    // through the worker pump to the GL thread, the connection left as it says.
    void report(const char* event, bool nowConnected) {
        connected = nowConnected;
        user = nowConnected;
        MTNotificationQueue* queue = MTNotificationQueue::getInstance();
        queue->postNotification(event, {{"reason", engine::Value("idle")}});
        queue->postNotifications();
        queue->postNotifications();
        queue->doPostUINotifications();
    }
    void clear() {
        std::lock_guard<std::mutex> lock(mutex_);
        calls_.clear();
        sent_.clear();
    }

private:
    void record(std::string what) {
        const std::size_t events = VUVIVO::getInstance()->getRecentEvents().size();
        const std::size_t queued = MTNotificationQueue::getInstance()->workerQueueSize();
        std::lock_guard<std::mutex> lock(mutex_);
        calls_.push_back(Call{std::move(what), events, queued});
    }

    mutable std::mutex mutex_;
    std::vector<Call> calls_;
    std::vector<SFSExtensionRequest> sent_;
};
