// The player search by name: the request the mail logic sends, and its
// answer, which replaces the stored results and ends every wait on it.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../../Plugin/RecordingPlatformClient.h"
#include "../Alliance/AllianceAnswerFixture.h"
#include "Data/Mail/MailDataManager.h"
#include "Logic/Mail/Handler/SearchUserByNickNameHandler.h"
#include "Logic/Mail/MailManager.h"
#include "Plugin/ExtensionHandler.h"
#include "Plugin/SFSClient.h"
#include "TransportStandIn.h"

namespace {

using engine::Value;
using engine::ValueMap;
using engine::ValueVector;

class SearchUserByNickNameTest : public AllianceAnswerFixture {
protected:
    void SetUp() override {
        AllianceAnswerFixture::SetUp();
        recordPosts(this, std::vector<std::string>{SearchUserByNickNameHandler::kOk, SearchUserByNickNameHandler::kError},
                    searchPosts);
        MailDataManager::getInstance()->resetUserSearchResults();
    }
    void TearDown() override {
        MailDataManager::getInstance()->resetUserSearchResults();
        AllianceAnswerFixture::TearDown();
    }
    std::vector<std::string> names() const {
        std::vector<std::string> out;
        for (const auto& post : searchPosts) out.push_back(post.first + (post.second.count("_none") ? "" : "+"));
        return out;
    }
    static std::vector<std::string> heldIds() {
        std::vector<std::string> ids;
        for (const auto& result : MailDataManager::getInstance()->getUserSearchResults()) ids.push_back(result->getUserId());
        return ids;
    }

    RecordedPosts searchPosts;
};

// A list replaces the results and tells the screens; a refusal or an answer
// without a list keeps the results and ends the waits with the error.
TEST_F(SearchUserByNickNameTest, AListReplacesTheResultsAndAnythingElseEndsTheWaitWithTheError) {
    MailDataManager::getInstance()->addUserSearchResults(ValueVector{Value(ValueMap{{"user_id", "lord-0"}})});
    struct Case {
        const char* what;
        ValueMap answer;
        std::vector<std::string> held;
        const char* posted;
    };
    const Case cases[] = {
        {"refusal", {{"response_status", 400}, {"response_c", 7}}, {"lord-0"}, "ui_search_user_by_nickname_error+"},
        {"no list", {{"other", 1}}, {"lord-0"}, "ui_search_user_by_nickname_error+"},
        {"list not a list", {{"list", "lord-9"}}, {"lord-0"}, "ui_search_user_by_nickname_error+"},
        {"list",
         {{"list", ValueVector{Value(ValueMap{{"user_id", "lord-1"}}), Value(7), Value(ValueMap{{"user_id", "lord-2"}})}}},
         {"lord-1", "lord-2"},
         "ui_search_user_by_nickname_ok"},
        {"empty list", {{"list", ValueVector{}}}, {}, "ui_search_user_by_nickname_ok"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        searchPosts.clear();
        answer(*SearchUserByNickNameHandler::getInstance(), c.answer);
        EXPECT_EQ(heldIds(), c.held);
        EXPECT_EQ(names(), (std::vector<std::string>{c.posted}));
    }
}

// The invitation screen's search: "subn" with the nickname and type 1, and its
// answer "esubn" reaches the handler once the mail logic exists.
TEST_F(SearchUserByNickNameTest, TheInvitationSearchSendsSubnAndItsAnswerIsHandled) {
    RecordingPlatformClient transport;
    transport.connected = true;
    transport.user = true;
    TransportStandIn useTransport(&transport);
    MailManager::getInstance()->doSearchUserForInvitation("Kim Li");
    ASSERT_EQ(transport.sent().size(), 1u);
    EXPECT_EQ(transport.sent()[0].getCommand(), "subn");
    EXPECT_EQ(transport.sent()[0].getParams().at("nickname").asString(), "Kim Li");
    EXPECT_EQ(transport.sent()[0].getParams().at("type").asInt(), 1);
    useTransport.end();

    ExtensionHandler::getInstance()->handle(
        {{"cmd", "esubn"}, {"params", ValueMap{{"list", ValueVector{Value(ValueMap{{"user_id", "lord-5"}})}}}}});
    engine::Director::getInstance().step(0.0f);
    EXPECT_EQ(heldIds(), (std::vector<std::string>{"lord-5"}));
    EXPECT_EQ(names(), (std::vector<std::string>{"ui_search_user_by_nickname_ok"}));
}

}  // namespace
