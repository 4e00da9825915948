/*
 * Puts the engine into a fixed state for each test: the clock stands at a set instant, the shared
 * HTTP client answers from a scripted transport, and config_url points at kBase. A test queues
 * replies built by ok() or refused(), steps frames with run() or runUntil(), then reads
 * requestsTo() and postedCount(). Notifications reach posted only for names passed to observe(),
 * so that call has to come before the action under test.
 */
#pragma once
// Shared set-up of the download service's tests: a manual clock, the scripted
// HTTP transport, global settings naming the configuration URL (from which a
// test may have the server's file list arrive, ServerFileList.h), and a record
// of the notifications posted.

#include <gtest/gtest.h>

#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "ControllerTestSupport.h"
#include "Controller/DownloadController.h"
#include "Data/GlobalData.h"
#include "Data/LocalDataManager.h"
#include "Plugin/ZUBFileUtil.h"
#include "base/Value.h"
#include "core/Clock.h"
#include "core/Director.h"
#include "core/NotificationCenter.h"
#include "net/HttpClient.h"
#include "net/ScriptedHttpTransport.h"
#include "platform/FileUtils.h"

class DownloadTestFixture : public ::testing::Test {
protected:
    // Ends with a slash because url() joins names to it directly.
    static constexpr const char* kBase = "http://cfg.test/res/";

    struct Posted {
        std::string name;
        engine::ValueMap payload;
    };

    void SetUp() override {
        engine::Clock::useManualClock(1'700'000'000'000);
        transport = std::make_shared<engine::ScriptedHttpTransport>();
        engine::HttpClient::getInstance()->setTransport(transport);
        writeShippedGlobalData(std::string("<key>config_url</key><string>") + kBase + "</string>");
        for (const char* dir : {"image", "csb", "lang"}) ZUBFileUtil::createDirectory(dir);
    }

    // The notification center, client and clock outlive the fixture. The observers capture this,
    // so they have to be gone before the object is destroyed.
    void TearDown() override {
        engine::NotificationCenter::getInstance().removeAllObservers(this);
        engine::HttpClient::getInstance()->setTransport(nullptr);
        engine::Clock::useSystemClock();
        GlobalData::purge();
    }

    void observe(const std::string& name) {
        engine::NotificationCenter::getInstance().addObserver(
            this,
            [this, name](const engine::Notice& object) {
                // A notice posted without a map is stored with an empty one, so payload alone
                // cannot tell the two apart.
                posted.push_back({name, object.map() != nullptr ? *object.map() : engine::ValueMap()});
            },
            name);
    }

    int postedCount(const std::string& name) const {
        int n = 0;
        for (const Posted& p : posted) n += p.name == name ? 1 : 0;
        return n;
    }

    static engine::HttpTransportReply ok(const std::string& body) {
        engine::HttpTransportReply reply;
        reply.body = body;
        return reply;
    }
    static engine::HttpTransportReply refused() {
        engine::HttpTransportReply reply;
        reply.error = "connection refused";
        return reply;
    }

    static std::string url(const std::string& name) { return std::string(kBase) + name; }

    // Compares whole URLs, so a request with a query string added to the name is not counted.
    std::size_t requestsTo(const std::string& name) const {
        std::size_t n = 0;
        for (const auto& r : transport->requests()) n += r.url == url(name) ? 1 : 0;
        return n;
    }

    void run(int frames, float dt = 1.0f / 30.0f) { runFrames(frames, dt); }

    // The default bound of 300 frames at 1/30 s amounts to 10 s of frame time.
    template <typename Pred>
    bool runUntil(Pred pred, int bound = 300, float dt = 1.0f / 30.0f) {
        return runFramesUntil(pred, bound, dt);
    }

    // A file of the writable directory with its record made now.
    static void store(const std::string& name, const std::string& content) {
        // A failed save returns from store() before the record is made, but the calling test runs
        // on. The record call gets just the name, so the content has to be written first.
        ASSERT_TRUE(ZUBFileUtil::saveFile(name, content));
        LocalDataManager::getInstance()->updateClientMD5(name);
    }

    std::shared_ptr<engine::ScriptedHttpTransport> transport;
    std::vector<Posted> posted;
};
