// The timer threads against what they write into: an engine reset, and the
// process's exit, while a host thread keeps posting. Each case runs in a
// process of its own, so that the singletons are made in the order the case
// gives and every sanitizer report of the run (the exit's too) is seen.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <cstdlib>
#include <memory>
#include <string>
#include <thread>
#include <unistd.h>

#include "Waiting.h"
#include "Constants/SdkConstants.h"
#include "Plugin/AsyncTaskManager.h"
#include "Plugin/Kivo/VUVIVO.h"
#include "Plugin/MTNotificationQueue.h"
#include "core/Engine.h"
#include "net/HttpClient.h"
#include "net/ScriptedHttpTransport.h"

namespace {

using namespace std::chrono_literals;
using ::testing::HasSubstr;
using ::testing::Not;

// A host thread posting one notification for the worker pump 50 times a
// millisecond, as the host's callbacks may, until it is stopped.
class HostPoster {
public:
    HostPoster(std::string name, engine::ValueMap values)
        : thread_([this, name = std::move(name), values = std::move(values)] {
              while (!stop_.load()) {
                  for (int i = 0; i < 50; ++i) MTNotificationQueue::getInstance()->postNotification(name, values);
                  std::this_thread::sleep_for(1ms);
              }
          }) {}
    ~HostPoster() { stop(); }
    void stop() {
        stop_ = true;
        if (thread_.joinable()) thread_.join();
    }
    // The host's threads are not the library's: the process may end with one still posting.
    void leaveRunning() { thread_.detach(); }

private:
    std::atomic<bool> stop_{false};
    std::thread thread_;
};

// Analytics leave through the scripted transport, never the network; the
// engine's reset drops it, so it is put back each time.
void scriptedHttp() { engine::HttpClient::getInstance()->setTransport(std::make_shared<engine::ScriptedHttpTransport>()); }

// Resets the engine 50 times while the pump delivers the host's "game_log"
// to the facade, the facade and the task manager first made in the given order.
void resetWhileTheHostPosts(bool managerFirst) {
    if (managerFirst) AsyncTaskManager::getInstance();
    VUVIVO::getInstance();
    AsyncTaskManager* manager = AsyncTaskManager::getInstance();
    HostPoster host(GAME_LOG, {{"event_name", "from_host"}});
    for (int run = 0; run < 50; ++run) {
        scriptedHttp();
        manager->init();
        VUVIVO* facade = VUVIVO::getInstance();
        if (!waitFor([&] { return !facade->getRecentEvents().empty(); })) std::exit(3);
        engine::Engine::reset();
    }
    host.stop();
    manager->shutdown();
}

TEST(ThreadLifetimeTest, AResetStopsThePumpBeforeItDropsWhatThePumpDeliversTo) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    for (const bool managerFirst : {true, false}) {
        SCOPED_TRACE(managerFirst ? "task manager made first" : "facade made first");
        EXPECT_EXIT(
            {
                resetWhileTheHostPosts(managerFirst);
                std::exit(0);
            },
            ::testing::ExitedWithCode(0), Not(HasSubstr("Sanitizer")));
    }
}

// The manager's bound, with a margin for the rest of the exit.
constexpr auto kExitBound = AsyncTaskManager::kShutdownBound + std::chrono::seconds(2);

// The process ends while a host thread posts 50 a millisecond, what the pump
// carries or table loads the timer starts. The exit ends within its bound; a
// watchdog ends the process otherwise.
TEST(ThreadLifetimeTest, ExitUnderAStreamOfPostsEndsInItsBound) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    for (const char* posted : {GAME_LOG, "ui_loading_init_started"}) {
        SCOPED_TRACE(posted);
        for (int run = 0; run < 10; ++run) {  // 20 exits in all
            EXPECT_EXIT(
                {
                    scriptedHttp();
                    VUVIVO::getInstance();
                    AsyncTaskManager::getInstance();
                    static HostPoster* const host = new HostPoster(posted, {{"event_name", "from_host"}});
                    host->leaveRunning();
                    if (!waitFor([] { return !VUVIVO::getInstance()->getRecentEvents().empty() ||
                                             MTNotificationQueue::getInstance()->uiQueueSize() > 0; })) {
                        std::exit(3);
                    }
                    std::thread([] {
                        std::this_thread::sleep_for(kExitBound);
                        ::_exit(4);
                    }).detach();
                    std::exit(0);
                },
                ::testing::ExitedWithCode(0), Not(HasSubstr("Sanitizer")));
        }
    }
}

}  // namespace
