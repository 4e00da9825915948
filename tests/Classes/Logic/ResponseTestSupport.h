#pragma once
// Shared pieces of the response-base tests: a handler of each variant that
// writes its calls into a journal, observers that write the notifications of
// the response base into the same journal, and a fixture with a manual clock,
// the scripted HTTP transport in place of the network and an empty analytics
// record.

#include <gtest/gtest.h>

#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "Constants/AppConstants.h"
#include "Constants/ResponseConstants.h"
#include "Data/GameUser.h"
#include "Logic/AsyncResponseHandler.h"
#include "Logic/ResponseHandler.h"
#include "Plugin/Kivo/VUVIVO.h"
#include "Plugin/MTNotificationQueue.h"
#include "core/Clock.h"
#include "core/Director.h"
#include "core/NotificationCenter.h"
#include "net/HttpClient.h"
#include "net/ScriptedHttpTransport.h"

// One step seen by a test: a handler call or a notification.
struct JournalEntry {
    std::string what;  // "success", "error" or the notification's name
    int status = 0;
    engine::ValueMap params;
    std::thread::id thread;
};

class Journal {
public:
    void add(std::string what, int status, const engine::ValueMap& params) {
        std::lock_guard<std::mutex> lock(mutex_);
        entries_.push_back(JournalEntry{std::move(what), status, params, std::this_thread::get_id()});
    }
    std::vector<JournalEntry> entries() const {
        std::lock_guard<std::mutex> lock(mutex_);
        return entries_;
    }
    std::vector<std::string> names() const {
        std::vector<std::string> result;
        for (const auto& e : entries()) result.push_back(e.what);
        return result;
    }
    void clear() {
        std::lock_guard<std::mutex> lock(mutex_);
        entries_.clear();
    }

private:
    mutable std::mutex mutex_;
    std::vector<JournalEntry> entries_;
};

template <typename Base>
class JournalHandler : public Base {
public:
    explicit JournalHandler(Journal& journal) : journal_(journal) {}
    void handle(const engine::ValueMap& params) override { Base::handle(params); }
    void onSuccess(const engine::ValueMap& params) override { journal_.add("success", 0, params); }
    void onError(int status, const engine::ValueMap& params) override { journal_.add("error", status, params); }
    virtual ~JournalHandler() = default;

private:
    Journal& journal_;
};

using GlThreadHandler = JournalHandler<ResponseHandler>;
using DirectHandler = JournalHandler<AsyncResponseHandler>;

class ResponseFixture : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Clock::useManualClock(1000000);
        http = std::make_shared<engine::ScriptedHttpTransport>();
        engine::HttpClient::getInstance()->setTransport(http);
        VUVIVO::getInstance()->clearRecentEvents();
        GameUser::getInstance()->setServerTime(0);
        GameUser::getInstance()->setTimeDiff(0);
        for (const char* name : {USER_DATA_ERROR, LOGIC_ERROR_MESSAGE, APP_HEARTBEAT_UPDATED}) {
            engine::NotificationCenter::getInstance().addObserver(
                this,
                [this, name](const engine::Notice& object) {
                    journal.add(name, 0, object.map() != nullptr ? *object.map() : engine::ValueMap());
                },
                name);
        }
    }

    void TearDown() override {
        engine::NotificationCenter::getInstance().removeAllObservers(this);
        VUVIVO::getInstance()->clearRecentEvents();
        engine::Clock::useSystemClock();
    }

    // One frame on this (the GL) thread, then the UI queue's deliveries.
    static void runGlFrame() {
        engine::Director::getInstance().step(0.0f);
        MTNotificationQueue::getInstance()->doPostUINotifications();
    }

    static std::vector<VUVIVO::LoggedEvent> eventsNamed(const std::string& name) {
        std::vector<VUVIVO::LoggedEvent> found;
        for (auto& e : VUVIVO::getInstance()->getRecentEvents()) {
            if (e.name == name) found.push_back(e);
        }
        return found;
    }

    Journal journal;
    std::shared_ptr<engine::ScriptedHttpTransport> http;
};
