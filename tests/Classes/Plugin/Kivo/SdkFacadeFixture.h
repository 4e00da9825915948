#pragma once
// Shared set-up of the facade's tests: a fake in the platform's place, the
// facade of this engine life (fresh in each test: the engine's reset between
// tests drops it), the scripted HTTP transport in place of the network, and the
// global settings of the test build. Game events go through the process's
// game-server client, as in the game.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "FakePlatformSDK.h"
#include "PlatformStandIn.h"
#include "Plugin/Kivo/VUVIVO.h"
#include "Plugin/MTNotificationQueue.h"
#include "Plugin/RapidJSONUtil.h"
#include "Plugin/SFSClient.h"
#include "core/NotificationCenter.h"
#include "net/HttpClient.h"
#include "net/ScriptedHttpTransport.h"
#include "platform/FileUtils.h"

class SdkFacadeFixture : public ::testing::Test {
protected:
    static std::string settingsDir(const std::string& mode) {
        return std::string(KC_TEST_FIXTURES) + "/sdk/" + mode + "/";
    }

    void SetUp() override {
        fake = std::make_shared<FakePlatformSDK>();
        fake->countryCodes = {"US"};
        fake->languageCodes = {"en"};
        platformStandIn.put(fake.get());
        sdk = VUVIVO::getInstance();
        http = std::make_shared<engine::ScriptedHttpTransport>();
        engine::HttpClient::getInstance()->setTransport(http);
        engine::FileUtils::getInstance().setSearchPaths({settingsDir("test")});
    }

    void TearDown() override { platformStandIn.end(); }

    // The bodies posted so far, as value maps.
    std::vector<engine::ValueMap> posted() const {
        std::vector<engine::ValueMap> bodies;
        for (const auto& request : http->requests()) {
            bodies.push_back(RapidJSONUtil::getValueFromJsonString(request.body).asValueMap());
        }
        return bodies;
    }

    static std::vector<std::string> valueTexts(const engine::ValueMap& body) {
        std::vector<std::string> texts;
        for (const auto& v : body.at("values").asValueVector()) texts.push_back(v.asString());
        return texts;
    }

    // Runs the worker pump and the GL drain until both queues are empty.
    static void drain() {
        MTNotificationQueue* queue = MTNotificationQueue::getInstance();
        for (int pass = 0; pass < 10 && queue->workerQueueSize() + queue->uiQueueSize() > 0; ++pass) {
            queue->postNotifications();
            queue->doPostUINotifications();
        }
    }

    std::shared_ptr<FakePlatformSDK> fake;
    PlatformStandIn<ZUBPlatformSDK> platformStandIn;
    std::shared_ptr<engine::ScriptedHttpTransport> http;
    VUVIVO* sdk = nullptr;
};

// Value maps of the GL-side notifications of the given names, in order.
class PostedMaps {
public:
    struct Entry {
        std::string name;
        engine::ValueMap values;
    };
    explicit PostedMaps(const std::vector<std::string>& names) {
        for (const std::string& name : names) {
            engine::NotificationCenter::getInstance().addObserver(
                this,
                [this, name](const engine::Notice& object) {
                    entries.push_back(Entry{name, object.map() != nullptr ? *object.map() : engine::ValueMap()});
                },
                name);
        }
    }
    ~PostedMaps() { engine::NotificationCenter::getInstance().removeAllObservers(this); }
    std::vector<Entry> entries;
};
