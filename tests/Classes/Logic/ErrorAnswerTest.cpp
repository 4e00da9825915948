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

}  // namespace
