#pragma once
// The common base of the road tests: the client over the Android transport
// and the Java host, a scripted game server, the account reset the loading
// controller does before every login, and a recorder of GL-side posts. The
// test thread plays both the worker pump and the GL thread.

#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "Data/GameUser.h"
#include "Data/LocalDataManager.h"
#include "DeviceControl.h"
#include "HostControl.h"
#include "Logic/Account/AccountManager.h"
#include "Plugin/SFSAndroidClient.h"
#include "Plugin/SFSClient.h"
#include "ScriptedGameServer.h"
#include "base/Value.h"
#include "core/NotificationCenter.h"

#include "RoadFixtures.h"

namespace road {

// A value as text with the keys of its maps sorted: numbers of any width
// compare alike.
inline std::string sortedText(const engine::Value& value) {
    switch (value.getType()) {
        case engine::Value::Type::MAP: {
            std::map<std::string, std::string> sorted;
            for (const auto& entry : value.asValueMap()) sorted[entry.first] = sortedText(entry.second);
            std::string out = "{";
            for (const auto& entry : sorted) out += entry.first + ":" + entry.second + ",";
            return out + "}";
        }
        case engine::Value::Type::VECTOR: {
            std::string out = "[";
            for (const engine::Value& element : value.asValueVector()) out += sortedText(element) + ",";
            return out + "]";
        }
        default:
            return value.asString();
    }
}
inline std::string sortedText(const engine::ValueMap& map) { return sortedText(engine::Value(map)); }

// GL-side notifications of the names in the order posted, with their object
// (empty when none).
class GlPosts {
public:
    explicit GlPosts(const std::vector<std::string>& names) {
        for (const std::string& name : names) {
            engine::NotificationCenter::getInstance().addObserver(
                this,
                [this, name](const engine::Notice& object) {
                    posted.emplace_back(name, object.map() != nullptr ? *object.map() : engine::ValueMap());
                },
                name);
        }
    }
    ~GlPosts() { engine::NotificationCenter::getInstance().removeAllObservers(this); }
    GlPosts(const GlPosts&) = delete;
    GlPosts& operator=(const GlPosts&) = delete;

    int count(const std::string& name) const {
        int n = 0;
        for (const auto& p : posted) n += p.first == name ? 1 : 0;
        return n;
    }
    bool has(const std::string& name) const { return count(name) > 0; }
    // The object of the last post of the name; null when none came.
    const engine::ValueMap* last(const std::string& name) const {
        for (auto it = posted.rbegin(); it != posted.rend(); ++it) {
            if (it->first == name) return &it->second;
        }
        return nullptr;
    }
    std::vector<std::string> names() const {
        std::vector<std::string> result;
        for (const auto& p : posted) result.push_back(p.first);
        return result;
    }

    std::vector<std::pair<std::string, engine::ValueMap>> posted;
};

class RoadTest : public ::testing::Test {
protected:
    // Only a bound: a wait ends as soon as its condition holds. The sanitizer
    // builds on a busy machine need the room.
    static constexpr std::chrono::seconds kRoadWait{60};

    void TearDown() override {
        client_->disconnect();
        stopServers();
        EXPECT_TRUE(HostControl::waitForNoConnectionThreads(kRoadWait));
        HostControl::reset();
    }
    // Every scripted server of the test; the game server by default.
    virtual void stopServers() { server_.stop(); }

    // The host emptied and the client over the Android transport.
    void attachClient() {
        HostControl::reset();
        attachTransport();
    }

    // The host and the device of the uid emptied, the client over the Android
    // transport, the stored balance, login and bind records and the user
    // emptied, and the account manager started.
    void startAccount(const std::string& deviceUid) {
        HostControl::reset();
        DeviceControl::reset();
        DeviceControl::setDeviceUID(deviceUid);
        attachTransport();
        LocalDataManager* local = LocalDataManager::getInstance();
        local->clearUserBalanceInfo();
        local->clearSFSLastLoginInfo();
        local->clearUserAllBindInfo();
        GameUser::getInstance()->resetAllData();
        AccountManager::getInstance()->setAccountLoaded(false);
        AccountManager::getInstance()->start();
    }

    static void startServer(host::ScriptedGameServer& server, const std::string& scenarioText) {
        host::Scenario scenario;
        std::string error;
        ASSERT_TRUE(scenario.loadText(scenarioText, error)) << error;
        server.setScenario(scenario);
        ASSERT_TRUE(server.start(0)) << server.lastError();
    }

    // The endpoint of the last login: where the flow connects first when no
    // balance server is known.
    static void rememberEndpoint(const host::ScriptedGameServer& server, const std::string& zone) {
        LocalDataManager* local = LocalDataManager::getInstance();
        local->setSFSLastLoginIp("127.0.0.1");
        local->setSFSLastLoginPort(server.port());
        local->setSFSLastLoginZone(zone);
    }

    // One pass of the worker pump and one GL frame at a time until the
    // condition holds or the bound passes.
    static bool pumpUntil(const std::function<bool()>& condition) {
        return road::pumpUntil(condition, kRoadWait, 0.02f);
    }

    SFSClient* client_ = nullptr;
    host::ScriptedGameServer server_;

private:
    void attachTransport() {
        // The platform's own transport: the process client gives it at init.
        client_ = SFSClient::getInstance();
    }
};

}  // namespace road
