// Which request an error notification answers, and the requests a wait
// stands for, as the game-server client sent them.
#include "Logic/ErrorAnswer.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../Plugin/RecordingPlatformClient.h"
#include "Plugin/SFSClient.h"
#include "Plugin/SFSExtensionRequest.h"
#include "base/Value.h"
#include "TransportStandIn.h"

namespace {

using engine::Value;
using engine::ValueMap;

ValueMap answering(const char* code) {
    return {{"response_status", Value(400)}, {error_answer::kAnswerCodeKey, Value(code)}};
}

TEST(ErrorAnswerTest, ANotificationAnswersOnlyTheRequestOfItsAnswer) {
    const ValueMap collection = answering("ettc");
    const ValueMap nameless{{"response_status", Value(400)}};
    struct Case {
        const ValueMap* object;
        const char* request;
        bool answers;
    };
    const Case cases[] = {
        {&collection, "ttc", true},   {&collection, "ctt", false}, {&collection, "ettc", false},
        {&collection, "tt", false},   {&collection, "", false},    {&nameless, "ttc", false},
        {nullptr, "ttc", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.request);
        EXPECT_EQ(error_answer::answers(c.object, c.request), c.answers);
    }
    EXPECT_EQ(error_answer::answerCode(&collection), "ettc");
    EXPECT_EQ(error_answer::answerCode(&nameless), "");
    EXPECT_EQ(error_answer::answerOf("cah"), "ecah");
}

TEST(ErrorAnswerTest, AWaitStandsForTheRequestsItsSendWentOutWith) {
    RecordingPlatformClient transport;
    transport.connected = true;
    transport.user = true;
    TransportStandIn useTransport(&transport);
    SFSClient::getInstance()->disconnect();

    error_answer::AwaitedRequests awaited;
    awaited.send([] {
        SFSClient::getInstance()->send(SFSExtensionRequest("ttc", {}, false));
        SFSClient::getInstance()->send(SFSExtensionRequest("swlu", {}, true));  // queued counts too
    });
    EXPECT_EQ(awaited.commands(), (std::vector<std::string>{"ttc", "swlu"}));
    SFSClient::getInstance()->batchSend(true);
    const ValueMap own = answering("ettc");
    const ValueMap other = answering("ebu");
    EXPECT_TRUE(awaited.endedBy(&own));
    EXPECT_FALSE(awaited.endedBy(&other));

    // Sent outside the wait's send, or dropped without a connection: not awaited.
    SFSClient::getInstance()->send(SFSExtensionRequest("bu", {}, false));
    transport.connected = false;
    awaited.send([] { SFSClient::getInstance()->send(SFSExtensionRequest("st", {}, false)); });
    EXPECT_EQ(awaited.commands(), (std::vector<std::string>{"ttc", "swlu"}));
    awaited.clear();
    EXPECT_FALSE(awaited.endedBy(&own));

    useTransport.end();
}

// Two waits of one command: a refusal that names a value of a request
// answers that one; one that names another value answers neither; one that
// names none answers the one sent first, also once its wait is gone, and
// once that request is answered, the next.
TEST(ErrorAnswerTest, ARefusalAnswersTheRequestItNamesOrTheOneSentFirst) {
    RecordingPlatformClient transport;
    transport.connected = true;
    transport.user = true;
    TransportStandIn useTransport(&transport);
    // A connection of its own: nothing sent before awaits an answer.
    SFSClient::getInstance()->disconnect();
    const auto join = [](const char* alliance) {
        return [alliance] {
            SFSClient::getInstance()->send(SFSExtensionRequest("ja", {{"alliance_id", Value(alliance)}}, false));
        };
    };
    error_answer::AwaitedRequests first;
    error_answer::AwaitedRequests second;
    first.send(join("a1"));
    second.send(join("a2"));
    const auto refusal = [](ValueMap names) {
        names["response_status"] = Value(400);
        return names;
    };
    const ValueMap a1 = refusal({{"alliance_id", Value("a1")}});
    const ValueMap a2 = refusal({{"alliance_id", Value("a2")}});
    const ValueMap a9 = refusal({{"alliance_id", Value("a9")}});
    const ValueMap none = refusal({});
    const struct {
        const char* label;
        const ValueMap* values;
        const char* code;
        bool first, second;
    } cases[] = {
        {"names the first", &a1, "eja", true, false},
        {"names the second", &a2, "eja", false, true},
        {"names another", &a9, "eja", false, false},
        {"names none", &none, "eja", true, false},
        {"another command", &a1, "eaja", false, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        EXPECT_EQ(first.answeredBy(c.code, c.values), c.first);
        EXPECT_EQ(second.answeredBy(c.code, c.values), c.second);
    }
    const uint64_t firstOrder = first.requests().front().order;
    first.clear();
    EXPECT_FALSE(second.answeredBy("eja", &none)) << "the first request awaits its answer, its wait gone";
    SentRequest taken;
    ASSERT_TRUE(error_answer::takeSend("eja", none, taken));
    EXPECT_EQ(taken.order, firstOrder);
    EXPECT_TRUE(second.answeredBy("eja", &none));

    // A list of the answer names the request whose list holds each of its items.
    error_answer::AwaitedRequests collect;
    collect.send([] {
        SFSClient::getInstance()->send(SFSExtensionRequest(
            "lgara", {{"ids", Value(engine::ValueVector{Value(4), Value(5)})}}, false));
    });
    const ValueMap some = refusal({{"ids", Value(engine::ValueVector{Value(5)})}});
    const ValueMap others = refusal({{"ids", Value(engine::ValueVector{Value(5), Value(6)})}});
    EXPECT_TRUE(collect.answeredBy("elgara", &some));
    EXPECT_FALSE(collect.answeredBy("elgara", &others));
    useTransport.end();
}

// A refusal names a request by a value of it: as its text ("1" and 1), or
// as a number whatever its kind (1 and 1.0), a boolean as 1 or 0.
TEST(ErrorAnswerTest, ValuesNameTheRequestAsNumbersWhateverTheirKind) {
    RecordingPlatformClient transport;
    transport.connected = true;
    transport.user = true;
    TransportStandIn useTransport(&transport);
    const struct {
        const char* label;
        Value sent;
        Value named;
        bool names;
    } cases[] = {
        {"1 and 1.0", Value(1), Value(1.0), true},
        {"1.0 and 1", Value(1.0), Value(1), true},
        {"1 and 1.0f", Value(1), Value(1.0f), true},
        {"\"1\" and 1", Value("1"), Value(1), true},
        {"true and 1", Value(true), Value(1), true},
        {"false and 0.0", Value(false), Value(0.0), true},
        {"true and 0", Value(true), Value(0), false},
        {"true and \"1\"", Value(true), Value("1"), false},
        {"2 and 2.5", Value(2), Value(2.5), false},
        {"2^53 and 2^53 + 1", Value(static_cast<int64_t>(1LL << 53)), Value(static_cast<int64_t>((1LL << 53) + 1)),
         false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        SFSClient::getInstance()->disconnect();
        SFSClient::getInstance()->send(SFSExtensionRequest("ui", {{"item_nums", c.sent}}, false));
        SentRequest taken;
        const ValueMap refusal{{"response_status", Value(400)}, {"item_nums", c.named}};
        EXPECT_EQ(error_answer::takeSend("eui", refusal, taken), c.names);
    }
    SFSClient::getInstance()->disconnect();
    useTransport.end();
}

}  // namespace
