// The natives the host calls: notifications into the worker queue and server
// messages into the dispatch, reached through the registered Java natives.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "HostControl.h"
#include "Logic/ResponseHandler.h"
#include "Plugin/ExtensionHandler.h"
#include "Plugin/MTNotificationQueue.h"
#include "Plugin/RapidJSONUtil.h"
#include "Plugin/SFSAndroidClient.h"
#include "WorkerEvents.h"
#include "jni/JniHelper.h"

using engine::JniHelper;

namespace {

class RecordingHandler : public ResponseHandler {
public:
    // Records the parameters itself and calls neither of the two empty overrides below. The fields
    // have no lock, so they can be read directly only because the message is handled on the test's
    // own thread.
    void handle(const engine::ValueMap& params) override {
        json = RapidJSONUtil::getJsonString(params);
        thread = std::this_thread::get_id();
        ++calls;
    }
    void onSuccess(const engine::ValueMap&) override {}
    void onError(int, const engine::ValueMap&) override {}

    std::string json;
    std::thread::id thread;
    int calls = 0;
};

class NativeEntryTest : public ::testing::Test {
protected:
    void SetUp() override {
        HostControl::reset();
        queue_ = MTNotificationQueue::getInstance();
        // The queue is a singleton and the tests below count its size from zero, so an event left
        // by an earlier test must stop this one here.
        ASSERT_EQ(queue_->workerQueueSize(), 0u);
    }
    MTNotificationQueue* queue_ = nullptr;
};

}  // namespace

TEST_F(NativeEntryTest, ArgumentsPostOnlyWhenTheyAreAnObject) {
    struct Case {
        std::string args;
        bool posted;
        std::string payload;
    };
    // Only a JSON object is posted: an array, though valid JSON, is dropped just as broken or
    // empty text is.
    const std::vector<Case> cases = {
        {"{}", true, "{}"},
        {"{\"errorMessage\":\"boom\",\"code\":2}", true, "{\"code\":2,\"errorMessage\":\"boom\"}"},
        {"[1,2]", false, ""},
        {"not json", false, ""},
        {"", false, ""},
    };
    for (const Case& c : cases) {
        WorkerEvents events({"host_event"});
        HostControl::postNotification("host_event", c.args);
        // The size is read before waitFor takes the event out, so a posted case counts 1. The
        // check also catches an event left over from the case before.
        ASSERT_EQ(queue_->workerQueueSize(), c.posted ? 1u : 0u) << c.args;
        if (!c.posted) continue;
        std::string payload;
        ASSERT_TRUE(events.waitFor("host_event", std::chrono::seconds(5), &payload));
        // Compared as parsed maps, so the order of keys does not matter: the second case sends
        // errorMessage first and expects code first.
        EXPECT_EQ(RapidJSONUtil::getValueFromJsonString(payload).asValueMap(),
                  RapidJSONUtil::getValueFromJsonString(c.payload).asValueMap())
            << c.args;
    }
}

TEST_F(NativeEntryTest, NameAloneGivesAnEmptyPayload) {
    WorkerEvents events({"sfs_udp_init"});
    HostControl::postNotification("sfs_udp_init");
    std::string payload;
    ASSERT_TRUE(events.waitFor("sfs_udp_init", std::chrono::seconds(5), &payload));
    EXPECT_EQ(payload, "{}");
}

TEST_F(NativeEntryTest, NullStringsAreIgnored) {
    JNIEnv* env = JniHelper::getEnv();
    jstring name = JniHelper::newString(env, "host_event");
    jstring args = JniHelper::newString(env, "{}");
    // Each string is null in turn. Null arguments post nothing, unlike the call with a name alone,
    // which posts an empty object.
    Java_com_vantel_common_Native_nativePostNotification(env, nullptr, nullptr);
    Java_com_vantel_common_Native_nativePostNotificationArgs(env, nullptr, nullptr, args);
    Java_com_vantel_common_Native_nativePostNotificationArgs(env, nullptr, name, nullptr);
    Java_com_vantel_common_Net_nativeOnResponse(env, nullptr, nullptr);
    EXPECT_EQ(queue_->workerQueueSize(), 0u);
    JniHelper::deleteLocalRef(env, name);
    JniHelper::deleteLocalRef(env, args);
}

TEST_F(NativeEntryTest, NonAsciiNamesAndArgumentsArriveIntact) {
    const std::string name = "\xE5\x90\x8D\xE5\x89\x8D_event";
    WorkerEvents events({name});
    // The literal is split after \x9F because a hex escape takes in every hex digit that follows,
    // and the "e" would become part of it. The last character is four bytes in UTF-8 but a
    // surrogate pair in a Java string, so it tries the conversion both ways beyond the two-byte
    // and three-byte cases.
    HostControl::postNotification(name, "{\"text\":\"Gr\xC3\xBC\xC3\x9F" "e \xF0\x9F\x98\x80\"}");
    std::string payload;
    ASSERT_TRUE(events.waitFor(name, std::chrono::seconds(5), &payload));
    EXPECT_EQ(RapidJSONUtil::getValueFromJsonString(payload).asValueMap().at("text").asString(),
              "Gr\xC3\xBC\xC3\x9F" "e \xF0\x9F\x98\x80");
}

TEST_F(NativeEntryTest, ServerMessageIsDispatchedOnTheDeliveringThread) {
    auto handler = std::make_shared<RecordingHandler>();
    ExtensionHandler::getInstance()->addHandler("etest", handler);
    HostControl::deliverResponse("{\"cmd\":\"etest\",\"params\":{\"v\":\"\xC3\xA9t\xC3\xA9\",\"n\":7}}");
    // The call returns after the handler ran, on this thread.
    EXPECT_EQ(handler->calls, 1);
    EXPECT_EQ(handler->thread, std::this_thread::get_id());
    EXPECT_EQ(RapidJSONUtil::getValueFromJsonString(handler->json).asValueMap(),
              RapidJSONUtil::getValueFromJsonString("{\"n\":7,\"v\":\"\xC3\xA9t\xC3\xA9\"}").asValueMap());

    // An array around a valid message is not unpacked, and text that is not JSON is dropped: the
    // count stays at 1.
    HostControl::deliverResponse("[{\"cmd\":\"etest\",\"params\":{}}]");
    HostControl::deliverResponse("garbage");
    EXPECT_EQ(handler->calls, 1);
    // The handler table belongs to a singleton that outlives the test, so the entry is taken out
    // again.
    ExtensionHandler::getInstance()->removeHandler("etest");
}
