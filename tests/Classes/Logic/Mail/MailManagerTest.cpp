// Every mail request as it goes out: its code and exact parameters, the
// delete filter, the addressing of an answer to a mail, and lists that end
// up empty sending nothing. Also the registrations the manager makes.

#include "Logic/Mail/MailManager.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "../../Plugin/RecordingPlatformClient.h"
#include "Data/GameUser.h"
#include "Data/Mail/MailDataManager.h"
#include "MailWire.h"
#include "Plugin/SFSClient.h"
#include "TransportStandIn.h"

namespace {

using engine::Value;
using engine::ValueMap;
using engine::ValueVector;

// Runs each test against a recording transport put in place of the real one. The mail store and
// the player are shared singletons, so they are reset around the tests: a mail left held by one
// test would change what the delete filter of the next lets through.
class MailRequestsTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The transport reports a connection and a user, the state in which the tests expect
        // requests to go out; both are set before it is put in place.
        transport_.connected = true;
        transport_.user = true;
        transportStandIn_.put(&transport_);
        MailDataManager::getInstance()->resetAllData();
    }
    void TearDown() override {
        transportStandIn_.end();
        MailDataManager::getInstance()->resetAllData();
        // The addressing test sets the player's id and server, which must not reach the tests
        // after it.
        GameUser::getInstance()->resetAllData();
    }
    // "code {params}" of each request sent, in order.
    std::vector<std::string> sent() const {
        // The parameters are written with their keys sorted, so an expected text lists them
        // alphabetically whatever order the map has: type 2 and last_mail_id 0 read "glbnt
        // {last_mail_id:0,type:2}".
        std::vector<std::string> out;
        for (const SFSExtensionRequest& request : transport_.sent())
            out.push_back(request.getCommand() + " " + mail_wire::text(request.getParams()));
        return out;
    }
    void clearSent() { transport_.clear(); }

    RecordingPlatformClient transport_;
    TransportStandIn transportStandIn_;
};

using Sent = std::vector<std::string>;

// Each case compares the whole list of requests sent, so a second request or one extra parameter
// fails it just as a wrong value does. The argument decides the parameter:
// doReadAllMail(kMailTypeSystem) sends type:4, doReadAllMail(40) sends reply_id:40.
TEST_F(MailRequestsTest, EveryRequestSendsItsCodeWithExactlyItsParameters) {
    struct Case {
        const char* what;
        std::function<void(MailManager&)> call;
        Sent expected;
    };
    // The lambdas below capture this map by reference, so it has to live as long as the case
    // table.
    const ValueMap favorites{{"favorite", ValueVector{Value(ValueMap{{"x", 3}, {"y", 4}})}}};
    const Case cases[] = {
        {"a box page", [](MailManager& m) { m.doGetMailByType(kMailTypeBattleReport, 0); },
         {"glbnt {last_mail_id:0,type:2}"}},
        {"a thread page", [](MailManager& m) { m.doGetLetterGroup(kMailTypeInbox, 40, 38); },
         {"glg {last_mail_id:38,reply_id:40,type:1}"}},
        {"the overview", [](MailManager& m) { m.doGetLetterOverview(); }, {"glo {}"}},
        {"read", [](MailManager& m) { m.doReadMail({3, 1, 3}); }, {"lr {ids:[3,1,3]}"}},
        {"read a box", [](MailManager& m) { m.doReadAllMail(kMailTypeSystem); }, {"lra {type:4}"}},
        {"read a thread", [](MailManager& m) { m.doReadAllMail(40); }, {"lra {reply_id:40}"}},
        {"delete a box", [](MailManager& m) { m.doDeleteAllMail(kMailTypeGatherReport); }, {"lda {type:7}"}},
        {"delete a thread", [](MailManager& m) { m.doDeleteAllMail(40); }, {"lda {reply_id:40}"}},
        {"save", [](MailManager& m) { m.doSaveMail(std::vector<int>{5}); }, {"la {ids:[5]}"}},
        {"save a thread", [](MailManager& m) { m.doSaveMail(40); }, {"la {reply_id:40}"}},
        {"unsave", [](MailManager& m) { m.doCancelSaveMail(std::vector<int>{6, 7}); }, {"lu {ids:[6,7]}"}},
        {"unsave a thread", [](MailManager& m) { m.doCancelSaveMail(40); }, {"lu {reply_id:40}"}},
        {"one attachment", [](MailManager& m) { m.doGetAttachmentReward(9); }, {"lgar {letter_id:9}"}},
        {"attachments", [](MailManager& m) { m.doGetAttachmentRewards({9, 8}); }, {"lgara {ids:[9,8]}"}},
        {"a box's attachments", [](MailManager& m) { m.doGetAllAttachmentReward(kMailTypeSystem); }, {"lgara {type:4}"}},
        {"battle details", [](MailManager& m) { m.doGetBattleReportDetails(12, 0); }, {"gbd {mail_id:12,page:0}"}},
        {"contacts", [](MailManager& m) { m.doGetContactList(0, 0); }, {"gcl {page:0,type:0}"}},
        {"contacts by keyword", [](MailManager& m) { m.doGetContactList("Kim", 2); },
         {"gcl {keyword:\"Kim\",page:2,type:3}"}},
        {"a letter by name", [&](MailManager& m) { m.doWritePersonalMail("Kim", "Hi", "Text", favorites); },
         {"wl {message:\"Text\",params:{favorite:[{x:3,y:4}]},target_nickname:\"Kim\",topic:\"Hi\"}"}},
        {"a letter by id", [](MailManager& m) { m.doWritePersonalMail(3, "lord-2", "Hi", "Text"); },
         {"wlbu {message:\"Text\",server_id:3,topic:\"Hi\",user_id:\"lord-2\"}"}},
        {"a reply", [&](MailManager& m) { m.doReplyMail("Re", "Text", 40, 41, favorites); },
         {"lre {message:\"Text\",original_mail_id:41,params:{favorite:[{x:3,y:4}]},reply_id:40,topic:\"Re\"}"}},
        {"an alliance mail", [](MailManager& m) { m.doAllianceMail("All", "Text", {}); },
         {"wal {message:\"Text\",params:{},topic:\"All\"}"}},
        {"a search", [](MailManager& m) { m.doSearchUserByNickName("Kim"); }, {"subn {nickname:\"Kim\"}"}},
        {"a search to invite", [](MailManager& m) { m.doSearchUserForInvitation("Kim"); },
         {"subn {nickname:\"Kim\",type:1}"}},
        {"ids under a code", [](MailManager& m) { m.doSendMailIdProtocal({2}, "lr"); }, {"lr {ids:[2]}"}},
        {"empty lists send nothing",
         [](MailManager& m) {
             m.doReadMail({});
             // The vector is spelled out because a bare {} would choose the overload that takes a
             // number, the one the thread cases call with 40.
             m.doSaveMail(std::vector<int>{});
             m.doCancelSaveMail(std::vector<int>{});
             m.doGetAttachmentRewards({});
             m.doDeleteMail({});
             m.doSendMailIdProtocal({}, "ld");
         },
         {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The transport keeps what it recorded through the whole test, so each case starts from an
        // empty record.
        clearSent();
        c.call(*MailManager::getInstance());
        EXPECT_EQ(sent(), c.expected);
        for (const SFSExtensionRequest& request : transport_.sent()) EXPECT_FALSE(request.getAsync());
    }
}

// Only held mails whose attachment is empty or collected are deleted.
TEST_F(MailRequestsTest, ADeleteCarriesOnlyHeldMailsWithoutAnUncollectedAttachment) {
    // Mail 1 has no attachment, 2 has one not yet collected, 3 has a collected one, and 4 is
    // marked uncollected but has nothing attached, so that its flag alone must not keep it from
    // being deleted.
    MailDataManager::getInstance()->addMailListData(
        kMailTypeSystem,
        ValueVector{Value(ValueMap{{"id", 1}}), Value(ValueMap{{"id", 2}, {"attachment", R"({"gold":5})"}, {"attached", 0}}),
                    Value(ValueMap{{"id", 3}, {"attachment", R"({"gold":5})"}, {"attached", 1}}),
                    Value(ValueMap{{"id", 4}, {"attached", 0}})},
        4);
    // Mail 5 is held only in the page of thread 9, so the filter has to find mails outside the box
    // lists too.
    MailDataManager::getInstance()->addMailListData(kMailTypeInbox, 9, ValueVector{Value(ValueMap{{"id", 5}, {"reply_id", 9}})}, 1);
    struct Case {
        std::vector<int> ids;
        Sent expected;
    };
    // From {4,99,3,2,1,5} the unknown 99 and the uncollected 2 drop out and the rest keep the
    // caller's order: [4,3,1,5]. When nothing is left, as with {99,2}, no request goes out at all.
    const Case cases[] = {
        {{4, 99, 3, 2, 1, 5}, {"ld {ids:[4,3,1,5]}"}},
        {{99, 2}, {}},
        {{2}, {}},
    };
    for (const Case& c : cases) {
        clearSent();
        MailManager::getInstance()->doDeleteMail(c.ids);
        EXPECT_EQ(sent(), c.expected);
    }
}

// The player wrote the mail only when both server and id match.
TEST_F(MailRequestsTest, AnAnswerToAMailGoesToItsRecipientOrItsSender) {
    GameUser::getInstance()->setId("lord-7");
    GameUser::getInstance()->setServerId(3);
    struct Case {
        const char* what;
        ValueMap mail;
        const char* expected;
    };
    // The player is lord-7 on server 3. A mail he owns there is answered to its target, lord-2 on
    // 5, under "From: ". With owner_sid 4 the same id is somebody else, so the answer goes to the
    // owner, lord-7 on 4, under "To: ".
    const Case cases[] = {
        {"written by the player", {{"owner", "lord-7"}, {"owner_sid", 3}, {"target", "lord-2"}, {"target_sid", 5}, {"ownername", "Me"}},
         "wlbu {message:\"Text\",server_id:5,topic:\"From: Me\",user_id:\"lord-2\"}"},
        {"the player's id on another server", {{"owner", "lord-7"}, {"owner_sid", 4}, {"target", "lord-2"}, {"target_sid", 5}, {"ownername", "Twin"}},
         "wlbu {message:\"Text\",server_id:4,topic:\"To: Twin\",user_id:\"lord-7\"}"},
        {"from another player", {{"owner", "lord-9"}, {"owner_sid", 3}, {"target", "lord-7"}, {"target_sid", 3}, {"ownername", "Kim"}},
         "wlbu {message:\"Text\",server_id:3,topic:\"To: Kim\",user_id:\"lord-9\"}"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        clearSent();
        auto mail = std::make_shared<MailData>();
        mail->fromValueMap(c.mail);
        MailManager::getInstance()->doWritePersonalMail(mail, "Text");
        EXPECT_EQ(sent(), (Sent{c.expected}));
    }
    clearSent();
    // A null mail is accepted and sends nothing.
    MailManager::getInstance()->doWritePersonalMail(std::shared_ptr<MailData>(), "Text");
    EXPECT_TRUE(sent().empty());
}

}  // namespace
