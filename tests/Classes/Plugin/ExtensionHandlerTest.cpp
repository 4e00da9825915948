/*
 * Registers handlers under text codes in the process-wide registry, sends it maps holding "cmd"
 * and "params", and checks what each handler recorded and which log lines came out. Dispatch is
 * synchronous, so a test can look at its handlers as soon as handle() returns. Both the
 * registrations and the memory of codes already logged as unhandled outlive a test. The fixture
 * therefore removes its codes after each one, and a test that expects a "no handler" line needs a
 * code that is not yet remembered. The last test fills that memory and so has to stay last.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "LogCapture.h"
#include "Logic/ResponseHandler.h"
#include "Plugin/ExtensionHandler.h"
#include "Plugin/RapidJSONUtil.h"
#include "core/Clock.h"
#include "core/Engine.h"

namespace {

// Keeps a copy of every params map in order of arrival, so the size of the list is the number of
// dispatches and the contents can be read after the message is gone.
class RecordingHandler : public ResponseHandler {
public:
    virtual ~RecordingHandler() = default;
    void handle(const engine::ValueMap& params) override { received.push_back(params); }
    // The two outcome callbacks leave no trace, so a test sees only what came through handle().
    void onSuccess(const engine::ValueMap&) override {}
    void onError(int, const engine::ValueMap&) override {}

    std::vector<engine::ValueMap> received;
};

class ThrowingHandler : public ResponseHandler {
public:
    explicit ThrowingHandler(int kind) : kind_(kind) {}
    virtual ~ThrowingHandler() = default;
    void handle(const engine::ValueMap&) override {
        // The three kinds take different ways out: std::out_of_range is a std::logic_error,
        // std::runtime_error is a std::exception but no logic error, and the int has no what() to
        // log.
        if (kind_ == 0) throw std::out_of_range("no such key");
        if (kind_ == 1) throw std::runtime_error("bad state");
        throw 42;
    }
    void onSuccess(const engine::ValueMap&) override {}
    void onError(int, const engine::ValueMap&) override {}

private:
    int kind_;
};

// Removes its own registration while it runs.
class SelfRemovingHandler : public ResponseHandler {
public:
    virtual ~SelfRemovingHandler() = default;
    void handle(const engine::ValueMap&) override {
        ExtensionHandler::getInstance()->removeHandler("t_self");
        // Writes to a member after the registry has given up its reference, so this is valid only
        // while the dispatcher holds a reference of its own for the length of the call.
        ++calls;
    }
    void onSuccess(const engine::ValueMap&) override {}
    void onError(int, const engine::ValueMap&) override {}
    int calls = 0;
};

// Records the delivery of each message; a "slow" one takes steady time to handle.
class DeliveryRecordingHandler : public ResponseHandler {
public:
    virtual ~DeliveryRecordingHandler() = default;
    void handle(const engine::ValueMap& params) override {
        // The delivery number is taken inside the handler, as it is set only while a dispatch
        // runs.
        deliveries.push_back(AnswerCodeScope::currentDelivery());
        // The time passes before the handler returns, so a slow message lengthens its own handling
        // and not the pause before the next message.
        engine::Clock::advance(params.count("slow") != 0 ? 500 : 0);
    }
    void onSuccess(const engine::ValueMap&) override {}
    void onError(int, const engine::ValueMap&) override {}
    std::vector<uint64_t> deliveries;
};

// Both arguments are plain values, so a test can also build messages with a numeric code or with
// params that are not a map.
engine::ValueMap message(const engine::Value& cmd, const engine::Value& params) {
    return engine::ValueMap{{"cmd", cmd}, {"params", params}};
}

class ExtensionHandlerTest : public ::testing::Test {
protected:
    void TearDown() override {
        // Codes a test did not register are harmless here, as removing an unknown one does
        // nothing. A test that adds a code outside this list has to remove it itself, as the one
        // using "t_lost" does.
        for (const char* code : {"t_a", "t_b", "42", "t_throw", "t_self"}) registry->removeHandler(code);
    }
    ExtensionHandler* registry = ExtensionHandler::getInstance();
};

TEST_F(ExtensionHandlerTest, DeliversParamsToTheHandlerOfTheCode) {
    auto a = std::make_shared<RecordingHandler>();
    auto b = std::make_shared<RecordingHandler>();
    registry->addHandler("t_a", a);
    registry->addHandler("t_b", b);

    registry->handle(message("t_a", engine::ValueMap{{"x", 1}}));
    registry->handle(message(42, engine::ValueMap()));  // no handler for "42" yet

    // Asserted, not just expected: the next line indexes the first element.
    ASSERT_EQ(a->received.size(), 1u);
    EXPECT_EQ(a->received[0].at("x").asInt(), 1);
    EXPECT_TRUE(b->received.empty());
}

TEST_F(ExtensionHandlerTest, NumericCodeIsUsedInItsTextForm) {
    auto h = std::make_shared<RecordingHandler>();
    registry->addHandler("42", h);
    // The message carries the integer 42 while the registration used the text "42"; the registry
    // has to turn the code into text before it looks it up.
    registry->handle(message(42, engine::ValueMap{{"y", 2}}));
    ASSERT_EQ(h->received.size(), 1u);
}

TEST_F(ExtensionHandlerTest, LastRegistrationOfACodeWins) {
    auto first = std::make_shared<RecordingHandler>();
    auto second = std::make_shared<RecordingHandler>();
    registry->addHandler("t_a", first);
    registry->addHandler("t_a", second);
    // A null handler is not a way to unregister: the second handler stays in place and receives
    // the message below.
    registry->addHandler("t_a", nullptr);  // ignored
    registry->addHandler("", first);       // ignored

    registry->handle(message("t_a", engine::ValueMap()));
    EXPECT_TRUE(first->received.empty());
    EXPECT_EQ(second->received.size(), 1u);
}

TEST_F(ExtensionHandlerTest, RemovedCodeIsNoLongerDispatched) {
    auto h = std::make_shared<RecordingHandler>();
    registry->addHandler("t_a", h);
    // Unknown and empty codes are removed while "t_a" is registered, to show that such calls leave
    // other registrations alone: the first message still arrives, the second, sent after the real
    // removal, does not.
    registry->removeHandler("t_never_registered");
    registry->removeHandler("");
    registry->handle(message("t_a", engine::ValueMap()));
    registry->removeHandler("t_a");
    registry->handle(message("t_a", engine::ValueMap()));
    EXPECT_EQ(h->received.size(), 1u);
}

TEST_F(ExtensionHandlerTest, RegisteredCodesAreListedSortedWhileTheyHaveAHandler) {
    registry->addHandler("t_b", std::make_shared<RecordingHandler>());
    registry->addHandler("t_a", std::make_shared<RecordingHandler>());
    registry->addHandler("t_a", std::make_shared<RecordingHandler>());
    // Counts one code instead of comparing the whole list, which may hold codes registered
    // elsewhere in the process. The count also exposes duplicates: "t_a" is registered twice and
    // must still be listed once.
    auto listed = [&](const std::string& code) {
        const std::vector<std::string> codes = registry->registeredCodes();
        EXPECT_TRUE(std::is_sorted(codes.begin(), codes.end()));
        return std::count(codes.begin(), codes.end(), code);
    };
    EXPECT_EQ(listed("t_a"), 1);
    EXPECT_EQ(listed("t_b"), 1);
    registry->removeHandler("t_b");
    EXPECT_EQ(listed("t_b"), 0);
}

TEST_F(ExtensionHandlerTest, MalformedMessagesAreDroppedSilently) {
    auto h = std::make_shared<RecordingHandler>();
    registry->addHandler("t_a", h);
    LogCapture log;
    // The case with a registered code but no params matters most: absent params drop the message,
    // whereas params of a wrong type are delivered as an empty map.
    const std::vector<engine::ValueMap> cases = {
        engine::ValueMap(),                                    // empty
        engine::ValueMap{{"cmd", "t_a"}},                      // no params
        engine::ValueMap{{"params", engine::ValueMap()}},      // no cmd
        message("", engine::ValueMap()),                       // empty code
    };
    for (const auto& m : cases) registry->handle(m);
    EXPECT_TRUE(h->received.empty());
    // Not even the "no handler" line may appear, as these messages are dropped before a handler is
    // looked up.
    EXPECT_TRUE(log.lines().empty());
}

TEST_F(ExtensionHandlerTest, ACodeWithoutAHandlerIsLoggedOnceAndDropped) {
    auto h = std::make_shared<RecordingHandler>();
    registry->addHandler("t_a", h);
    LogCapture log;
    // The codes are interleaved over three rounds, so "once" has to hold per code and not merely
    // for direct repeats. The handled code arrives three times, while the six unhandled messages
    // give two lines, in order of first appearance.
    for (int i = 0; i < 3; ++i) {
        registry->handle(message("t_newer_push", engine::ValueMap{{"x", i}}));
        registry->handle(message("t_newer_answer", engine::ValueMap()));
        registry->handle(message("t_a", engine::ValueMap()));
    }
    EXPECT_EQ(h->received.size(), 3u);
    EXPECT_EQ(log.lines(), (std::vector<std::string>{"ExtensionHandler no handler for cmd t_newer_push",
                                                     "ExtensionHandler no handler for cmd t_newer_answer"}));
    // A code the client does not handle yet is normal in a session: noted, not an error.
    EXPECT_EQ(log.errorCount(), 0u);

    // A code that lost its handler is reported like any other, once.
    registry->addHandler("t_lost", h);
    // A message that found its handler must not mark the code as reported, or the line expected
    // after the removal would be missing.
    registry->handle(message("t_lost", engine::ValueMap()));
    registry->removeHandler("t_lost");
    log.clear();
    registry->handle(message("t_lost", engine::ValueMap()));
    registry->handle(message("t_lost", engine::ValueMap()));
    EXPECT_EQ(log.lines(), std::vector<std::string>{"ExtensionHandler no handler for cmd t_lost"});
}

TEST_F(ExtensionHandlerTest, AnUnhandledCodeIsLoggedPrintableAndShort) {
    LogCapture log;
    registry->handle(message(std::string("t_\n\x01x", 5), engine::ValueMap()));
    // The code is 102 characters long. The log keeps the first 64, which are "t_" and 62 times
    // "z", and adds "..." to show the cut.
    registry->handle(message("t_" + std::string(100, 'z'), engine::ValueMap()));
    EXPECT_EQ(log.lines(), (std::vector<std::string>{"ExtensionHandler no handler for cmd t_??x",
                                                     "ExtensionHandler no handler for cmd t_" +
                                                         std::string(62, 'z') + "..."}));
}

TEST_F(ExtensionHandlerTest, ACodeHoldingANulReachesNoHandler) {
    auto h = std::make_shared<RecordingHandler>();
    registry->addHandler("t_a", h);
    // Cut at the NUL, the code would pass for "t_a".
    const engine::Value text = RapidJSONUtil::getValueFromJsonString(R"({"cmd":"t_a\u0000x","params":{}})");
    // Checked first, because a failed parse would also leave the handler empty and let the test
    // pass for the wrong reason.
    ASSERT_EQ(text.getType(), engine::Value::Type::MAP);
    LogCapture log;
    registry->handle(text.asValueMap());
    EXPECT_TRUE(h->received.empty());
    // The whole five-character code was looked up and logged, with the NUL shown as "?".
    EXPECT_TRUE(log.contains("ExtensionHandler no handler for cmd t_a?x"));
}

TEST_F(ExtensionHandlerTest, ParamsThatAreNotAMapArriveAsAnEmptyMap) {
    auto h = std::make_shared<RecordingHandler>();
    registry->addHandler("t_a", h);
    // A number and a list stand for params of a wrong type. The handler is still called both
    // times, so the code alone can serve as a signal.
    registry->handle(message("t_a", 5));
    registry->handle(message("t_a", engine::ValueVector{engine::Value(1)}));
    ASSERT_EQ(h->received.size(), 2u);
    EXPECT_TRUE(h->received[0].empty());
    EXPECT_TRUE(h->received[1].empty());
}

TEST_F(ExtensionHandlerTest, ThrowingHandlerIsLoggedAndTheRegistryGoesOn) {
    struct Case {
        int kind;
        std::string line;
    };
    const std::vector<Case> cases = {
        {0, "ExtensionHandler logic error no such key"},
        {1, "ExtensionHandler error bad state"},
        {2, "ExtensionHandler error unknown exception"},
    };
    for (const auto& c : cases) {
        // A capture per case keeps the lines of the earlier cases out of the comparison.
        LogCapture log;
        // Registering under the same code replaces the handler of the case before. The exception
        // must end inside handle(); one that escaped would fail the test here.
        registry->addHandler("t_throw", std::make_shared<ThrowingHandler>(c.kind));
        registry->handle(message("t_throw", engine::ValueMap()));
        EXPECT_EQ(log.lines(), std::vector<std::string>{c.line});
    }
    auto h = std::make_shared<RecordingHandler>();
    registry->addHandler("t_a", h);
    registry->handle(message("t_a", engine::ValueMap()));
    EXPECT_EQ(h->received.size(), 1u);
}

TEST_F(ExtensionHandlerTest, HandlerMayRemoveItselfWhileItRuns) {
    auto h = std::make_shared<SelfRemovingHandler>();
    // Watches the handler's lifetime without prolonging it.
    std::weak_ptr<SelfRemovingHandler> weak = h;
    registry->addHandler("t_self", h);
    h.reset();  // the registry holds the only reference
    registry->handle(message("t_self", engine::ValueMap()));
    // Expired means that the registration is gone and that the reference held during the call was
    // released when the dispatch ended.
    EXPECT_TRUE(weak.expired());
    registry->handle(message("t_self", engine::ValueMap()));  // gone: nothing happens
}

// The messages one thread hands on one straight after another (the lines of
// one read) are one delivery, however long each takes to handle: the next
// begins within the gap of the end of the one before. A later message, or one
// of another thread, is another delivery.
TEST_F(ExtensionHandlerTest, MessagesHandedOnOneStraightAfterAnotherAreOneDelivery) {
    const bool wasManual = engine::Clock::isManual();
    // On the manual clock steady time moves only through advance(), which makes the pauses exact
    // enough to test both sides of the gap.
    engine::Clock::useManualClock(1700000000000);
    auto handler = std::make_shared<DeliveryRecordingHandler>();
    registry->addHandler("t_a", handler);
    const struct {
        const char* label;
        int64_t pause;  // steady time since the message before ended
        bool otherThread;
        bool slow;
        bool sameDelivery;  // as the message before
    } cases[] = {
        {"the first", 0, false, false, false},
        {"straight after", 0, false, false, true},
        {"at the gap", ExtensionHandler::kOneDeliveryGapMs, false, false, true},
        {"past the gap", ExtensionHandler::kOneDeliveryGapMs + 1, false, false, false},
        {"a slow one straight after", 0, false, true, true},
        {"straight after the slow one", 0, false, false, true},
        {"of another thread", 0, true, false, false},
        {"the first thread's again", 0, false, false, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        // The clock moves before the message is sent, so the pause counts from the end of the
        // previous handling. A pause equal to the gap still continues the delivery; one unit more
        // starts another.
        engine::Clock::advance(c.pause);
        const engine::ValueMap params = c.slow ? engine::ValueMap{{"slow", 1}} : engine::ValueMap();
        const std::size_t before = handler->deliveries.size();
        if (c.otherThread) {
            // Joined at once, so the handler's list is never touched by two threads together and
            // needs no lock.
            std::thread([&] { registry->handle(message("t_a", params)); }).join();
        } else {
            registry->handle(message("t_a", params));
        }
        ASSERT_EQ(handler->deliveries.size(), before + 1);
        const uint64_t delivery = handler->deliveries.back();
        // Zero is kept for "no delivery", so a dispatched message must carry another number.
        EXPECT_NE(delivery, 0u);
        if (before > 0) {
            // Compared with the message just before, whichever thread sent it. The last case thus
            // shows that a message of another thread ends the run, even though no time has passed.
            // The first message has no predecessor, so its flag is not read.
            EXPECT_EQ(delivery == handler->deliveries[before - 1], c.sameDelivery);
        }
    }
    // Outside the dispatch a message is of no delivery.
    handler->handle(engine::ValueMap());
    EXPECT_EQ(handler->deliveries.back(), 0u);
    // Puts the system clock back only if this test replaced it.
    if (!wasManual) engine::Clock::useSystemClock();
}

// Last in the file: it fills the process-wide memory of unhandled codes.
TEST_F(ExtensionHandlerTest, UnhandledCodesAreRememberedUpToABound) {
    LogCapture log;
    int sent = 0;
    // The limit of 1000 ends the loop when the closing line never comes; the assertion below then
    // reports it.
    while (!log.contains("ExtensionHandler stops logging codes without a handler") && sent < 1000) {
        registry->handle(message("t_made_up_" + std::to_string(sent++), engine::ValueMap()));
    }
    ASSERT_TRUE(log.contains("ExtensionHandler stops logging codes without a handler"));
    // An upper limit and not an exact number, because codes logged by earlier tests already take
    // up part of the memory.
    EXPECT_LE(sent, 256);
    log.clear();
    // With the memory full, even a code that was never seen before stays unlogged.
    registry->handle(message("t_one_more", engine::ValueMap()));
    EXPECT_TRUE(log.lines().empty());
    // A fresh engine logs them afresh; the handlers stay.
    registry->addHandler("t_a", std::make_shared<RecordingHandler>());
    engine::Engine::reset();
    // The reset's own lines (a game-server client an earlier test made says
    // its connection ended) are not the dispatch's.
    log.clear();
    // One of these codes was logged before the reset and the other was suppressed; both must be
    // logged now, which shows that the list and the stop were cleared together.
    registry->handle(message("t_made_up_0", engine::ValueMap()));
    registry->handle(message("t_one_more", engine::ValueMap()));
    EXPECT_EQ(log.lines(), (std::vector<std::string>{"ExtensionHandler no handler for cmd t_made_up_0",
                                                     "ExtensionHandler no handler for cmd t_one_more"}));
    const std::vector<std::string> codes = registry->registeredCodes();
    EXPECT_NE(std::find(codes.begin(), codes.end(), "t_a"), codes.end());
}

}  // namespace
