// The direct response variant: the handler runs on the delivering thread
// before doHandle returns; its error notices still reach the GL thread.
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "Logic/ErrorAnswer.h"
#include "Plugin/ExtensionHandler.h"
#include "ResponseTestSupport.h"

namespace {

using engine::Value;
using engine::ValueMap;

class AsyncResponseHandlerTest : public ResponseFixture {};

// For an expected success, errorStatus is 0 even when the answer carried 200; for an error it is
// the answer's own status. The "0 present" case also expects 0, so there only the call tells the
// two outcomes apart.
struct StatusCase {
    const char* label;
    std::optional<int> status;
    std::string call;
    int errorStatus;
    const char* notification;  // null: none
};

TEST_F(AsyncResponseHandlerTest, HandlerRunsOnTheDeliveringThreadAndNoticesFollowOnTheGlThread) {
    const std::vector<StatusCase> cases = {
        {"absent", std::nullopt, "success", 0, nullptr},
        {"200", 200, "success", 0, nullptr},
        {"300", 300, "error", 300, USER_DATA_ERROR},
        {"400", 400, "error", 400, LOGIC_ERROR_MESSAGE},
        {"500", 500, "error", 500, LOGIC_ERROR_MESSAGE},
        {"0 present", 0, "error", 0, nullptr},
        {"404", 404, "error", 404, nullptr},
    };
    auto handler = std::make_shared<DirectHandler>(journal);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        journal.clear();
        ValueMap params{{"payload", Value(c.label)}, {"timestamp", Value(1000500)}};
        // The key is added only when the case has a status, because an absent status counts as
        // success while a status of 0 that is present counts as an error.
        if (c.status) params["response_status"] = *c.status;

        std::thread::id network;
        // The join comes before the journal and the thread id are read, so both are complete by
        // then and neither is read while the other thread still writes.
        std::thread([&] {
            network = std::this_thread::get_id();
            handler->handle(params);
        }).join();

        // Done on the network thread, with no frame run.
        auto entries = journal.entries();
        ASSERT_EQ(entries.size(), 1u);
        EXPECT_EQ(entries[0].what, c.call);
        EXPECT_EQ(entries[0].status, c.errorStatus);
        EXPECT_EQ(entries[0].params, params);
        EXPECT_EQ(entries[0].thread, network);
        EXPECT_EQ(GameUser::getInstance()->getTimeDiff(), 500);
        EXPECT_EQ(engine::Director::getInstance().getScheduler().queuedFunctionCount(), 0u);

        MTNotificationQueue::getInstance()->doPostUINotifications();
        entries = journal.entries();
        // Posting the queue adds the notice, if the status has one, and then the heartbeat. For
        // 300 the journal reads "error", USER_DATA_ERROR, APP_HEARTBEAT_UPDATED; for 404 the
        // middle entry is missing.
        std::vector<std::string> expected{c.call};
        if (c.notification != nullptr) expected.push_back(c.notification);
        expected.push_back(APP_HEARTBEAT_UPDATED);
        ASSERT_EQ(journal.names(), expected);
        // Index 1 exists here because the fatal name check above has already fixed the number of
        // entries.
        if (c.notification != nullptr) {
            EXPECT_EQ(entries[1].params, params);
            EXPECT_EQ(entries[1].thread, std::this_thread::get_id());
        }
    }
}

TEST_F(AsyncResponseHandlerTest, ErrorNoticeOfASharedMessageSharesItUntilTheGlThreadPostsIt) {
    auto handler = std::make_shared<DirectHandler>(journal);
    ExtensionHandler* registry = ExtensionHandler::getInstance();
    registry->addHandler("t_easync", handler);
    const ValueMap params{{"response_status", Value(400)}, {"payload", Value("a text longer than inline")}};
    auto message = std::make_shared<const Value>(ValueMap{{"cmd", Value("t_easync")}, {"params", Value(params)}});
    // A weak pointer watches the message without keeping it alive. The only strong one moves into
    // the thread's lambda, so after the join whatever still holds the message is on the receiving
    // side.
    std::weak_ptr<const Value> watch = message;
    std::thread([&registry, shared = std::move(message)]() mutable { registry->handleShared(std::move(shared)); })
        .join();
    // The registry is reached through getInstance and outlives this test, so the handler, which
    // writes to this test's journal, is taken out before a fatal assertion can end the test early.
    registry->removeHandler("t_easync");
    // The queued notice holds the message itself, not a copy of its params.
    EXPECT_FALSE(watch.expired());
    EXPECT_EQ(journal.names(), (std::vector<std::string>{"error"}));

    MTNotificationQueue::getInstance()->doPostUINotifications();
    const auto entries = journal.entries();
    ASSERT_EQ(journal.names(), (std::vector<std::string>{"error", LOGIC_ERROR_MESSAGE, APP_HEARTBEAT_UPDATED}));
    // The observers' copy names the answer besides.
    ValueMap expected = params;
    expected[error_answer::kAnswerCodeKey] = Value("t_easync");
    EXPECT_EQ(entries[1].params, expected);
    EXPECT_EQ(entries[1].thread, std::this_thread::get_id());
    // Posting the notice lets go of the last owner, so the message lives no longer than its
    // delivery.
    EXPECT_TRUE(watch.expired());
}

TEST_F(AsyncResponseHandlerTest, DoesNotNeedARunningDirector) {
    // The director is ended before the handler is even made, so the success call cannot depend on
    // a later frame.
    engine::Director::getInstance().end();
    auto handler = std::make_shared<DirectHandler>(journal);
    handler->handle({{"response_status", Value(200)}});
    EXPECT_EQ(journal.names(), (std::vector<std::string>{"success"}));
}

}  // namespace
