#pragma once
// Shared pieces of the building data handler tests: answers delivered through
// the registry as the server sends them, one GL frame and a drain of the UI
// queue, and a record of the notifications seen with their objects.

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "Logic/Building/BuildingDataHandlers.h"
#include "Plugin/ExtensionHandler.h"
#include "Plugin/MTNotificationQueue.h"
#include "base/Value.h"
#include "core/Director.h"
#include "core/NotificationCenter.h"

struct SeenPost {
    std::string name;
    bool hasObject;
    engine::ValueMap object;
};

class PostRecorder {
public:
    explicit PostRecorder(const std::vector<std::string>& names) {
        for (const std::string& name : names) {
            engine::NotificationCenter::getInstance().addObserver(
                this,
                [this, name](const engine::Notice& object) {
                    posts.push_back(
                        {name, !object.empty(), object.map() != nullptr ? *object.map() : engine::ValueMap()});
                },
                name);
        }
    }
    ~PostRecorder() { engine::NotificationCenter::getInstance().removeAllObservers(this); }
    PostRecorder(const PostRecorder&) = delete;
    PostRecorder& operator=(const PostRecorder&) = delete;

    std::vector<std::string> names() const {
        std::vector<std::string> result;
        for (const SeenPost& p : posts) result.push_back(p.name);
        return result;
    }

    std::vector<SeenPost> posts;
};

class BuildingDataHandlerFixture : public ::testing::Test {
protected:
    void SetUp() override { registerBuildingDataHandlers(); }
    void TearDown() override { removeBuildingDataHandlers(); }

    // The answer through the registry, then the GL frame that runs the
    // handler and the drain of the UI queue.
    static void deliver(const std::string& code, const engine::ValueMap& params) {
        ExtensionHandler::getInstance()->handle({{"cmd", engine::Value(code)}, {"params", engine::Value(params)}});
        engine::Director::getInstance().step(0.f);
        MTNotificationQueue::getInstance()->doPostUINotifications();
    }
};
