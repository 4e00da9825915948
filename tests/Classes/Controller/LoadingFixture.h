#pragma once
// The common base of the loading controller tests: the manual clock, a
// scripted HTTP transport, the global settings in a search folder of their
// own, a recording game-server platform, the worker and UI queues drained at
// every frame, and the loading outcomes as they reach the GL thread.

#include <gtest/gtest.h>

#include <initializer_list>
#include <memory>
#include <string>
#include <vector>

#include "../Plugin/RecordingPlatformClient.h"
#include "ControllerTestSupport.h"
#include "Config/ConfigManager.h"
#include "Constants/ConfigConstants.h"
#include "Controller/LoadingController.h"
#include "Data/GlobalData.h"
#include "Plugin/DeviceUtil.h"
#include "Plugin/MTNotificationQueue.h"
#include "Plugin/SFSClient.h"
#include "Plugin/ThreadNotificationCenter.h"
#include "Plugin/ZUBFileUtil.h"
#include "base/RefCounted.h"
#include "base/Value.h"
#include "core/Clock.h"
#include "core/Director.h"
#include "core/NotificationCenter.h"
#include "net/HttpClient.h"
#include "net/ScriptedHttpTransport.h"
#include "platform/FileUtils.h"
#include "TransportStandIn.h"

// Runs the table store's own load when the stage asks for it on the worker
// pump, as the task manager does; a held load waits for the test to let it go.
class TableLoad : public engine::RefCounted {
public:
    TableLoad() {
        ThreadNotificationCenter::getInstance()->addObserver(
            this, thread_notification_selector(&TableLoad::onStarted), UI_LOADING_INIT_STARTED);
    }
    ~TableLoad() override { ThreadNotificationCenter::getInstance()->removeAllObservers(this); }

    void hold() { held_ = true; }
    // The held load, if the stage asked for one, runs now.
    void letGo() {
        held_ = false;
        if (asked_) ConfigManager::getInstance()->loadConfig();
        asked_ = false;
    }
    bool asked() const { return asked_; }

private:
    void onStarted(const engine::Notice&) {
        if (held_) {
            asked_ = true;
            return;
        }
        ConfigManager::getInstance()->loadConfig();
    }

    bool held_ = false;
    bool asked_ = false;
};

class LoadingFixture : public ::testing::Test {
protected:
    // The manual clock and the scripted transport under the HTTP client.
    void useScriptedHttp() {
        engine::Clock::useManualClock(1'700'000'000'000);
        transport = std::make_shared<engine::ScriptedHttpTransport>();
        engine::HttpClient::getInstance()->setTransport(transport);
    }

    // The device uid, the recording platform under the game-server client and
    // the cross-thread queues drained every frame.
    void attachDeviceAndQueues() {
        DeviceUtil::getInstance()->setDeviceUID("uid-1", false);
        transportStandIn_.put(&platform);
        hook = engine::Director::getInstance().addFrameHook([](float) {
            MTNotificationQueue* queue = MTNotificationQueue::getInstance();
            queue->postNotifications();
            queue->doPostUINotifications();
        });
    }

    // Each post of the names: its name in outcomes, its object (empty when none) in payloads.
    void recordOutcomes(std::initializer_list<const char*> names) {
        for (const char* name : names) {
            const std::string n = name;
            engine::NotificationCenter::getInstance().addObserver(
                this,
                [this, n](const engine::Notice& object) {
                    outcomes.push_back(n);
                    payloads.push_back(object.map() != nullptr ? *object.map() : engine::ValueMap());
                },
                n);
        }
    }

    void TearDown() override {
        engine::NotificationCenter::getInstance().removeAllObservers(this);
        controller = nullptr;
        engine::Director::getInstance().removeFrameHook(hook);
        transportStandIn_.end();
        engine::HttpClient::getInstance()->setTransport(nullptr);
        engine::Clock::useSystemClock();
        GlobalData::purge();
    }

    // Runs frames of dt seconds; the cross-thread queues drain every frame.
    void run(int frames, float dt = 1.0f / 30.0f) { runFrames(frames, dt); }

    // Runs frames until the condition holds, at most `bound` frames.
    template <typename Pred>
    bool runUntil(Pred pred, int bound = 600, float dt = 1.0f / 30.0f) {
        return runFramesUntil(pred, bound, dt);
    }

    std::shared_ptr<engine::ScriptedHttpTransport> transport;
    RecordingPlatformClient platform;
    // The process instance, once the test has asked for it.
    LoadingController* controller = nullptr;
    int hook = 0;
    std::vector<std::string> outcomes;
    std::vector<engine::ValueMap> payloads;
    TransportStandIn transportStandIn_;
};
