// The mail on the whole road: each mail request of the manager the session
// made travels to the scripted game server with its exact parameters, and
// the answer comes back through the Java host, the Android transport and the
// response registry the manager filled at start-up. An answer changes the
// mail data and posts its notice; a refusal (an error status) changes
// nothing. New mails and the box counts also arrive without a request. The
// test thread plays both the worker pump and the GL thread.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "Data/GameUser.h"
#include "Data/Mail/MailDataManager.h"
#include "HostControl.h"
#include "Logic/Mail/MailManager.h"
#include "base/Value.h"

#include "../../Classes/Logic/Mail/MailWire.h"
#include "RoadFixtures.h"
#include "RoadStage.h"

namespace {

using engine::Value;
using engine::ValueMap;
using engine::ValueVector;

MailDataManager& store() { return *MailDataManager::getInstance(); }

std::string rows(const std::shared_ptr<MailListData>& list) {
    if (list == nullptr) return "none";
    std::string out;
    for (const auto& m : list->getMails())
        out += (out.empty() ? "" : " ") + std::to_string(m->getId()) + ":" + std::to_string(m->getMessageSize());
    return out;
}

// What the rows read of the mail data: the inbox with the marks of 10 and 11,
// the thread 40, the system mail 20's attachment, the counts, contacts,
// battle pages and search results.
std::string mailText() {
    std::string counts;
    for (int type = kFirstMailType; type <= kLastMailType; ++type) counts += std::to_string(store().getMailCount(type)) + " ";
    std::string text = "inbox " + rows(store().getMailListData(kMailTypeInbox)) + "; thread " +
                       rows(store().getMailReplyListData(kMailTypeInbox, 40)) + "; counts " + counts;
    for (int id : {10, 11}) {
        const auto m = store().getMailData_(id);
        if (m) text += "; " + std::to_string(id) + " v" + std::to_string(m->getViewed()) + "a" + std::to_string(m->getArchived());
    }
    if (const auto reward = store().getMailData_(20))
        text += "; 20 " + road::sortedText(reward->getAttachment()) + " c" + std::to_string(reward->getAttached());
    const auto& contacts = store().getContactPageData(0)->getPage(0);
    text += "; contacts";
    for (const auto& c : contacts) text += " " + c->getOwnerId() + "/" + std::to_string(c->getKills());
    return text + "; " + mail_wire::pagesText();
}

void seed() { mail_wire::seedStore(false); }

struct Row {
    const char* code;
    std::function<void(MailManager&)> call;
    const char* params;  // as the server received them
    const char* ok;
    const char* error;
    const char* answered;  // the mail data after the answer; null: unchanged
};

const std::vector<Row>& rowsOfRequests() {
    static const char* const fail = "ui_mail_fail";
    static const char* const logic = "logic_error_message";
    static const std::vector<Row> table = {
        {"glbnt", [](MailManager& m) { m.doGetMailByType(kMailTypeInbox, 0); }, "{last_mail_id:0,type:1,}",
         "ui_mail_list_updated", logic,
         "inbox 13:0 10:0 11:0 12:2; thread none; counts 0 0 0 0 0 0 0 ; 10 v0a0; 11 v1a1; 20 {gold:5,} c0; contacts; details 0/0; found 0"},
        {"glg", [](MailManager& m) { m.doGetLetterGroup(kMailTypeInbox, 40, 0); }, "{last_mail_id:0,reply_id:40,type:1,}",
         "ui_mail_list_updated", logic,
         "inbox 10:0 11:0 12:2; thread 41:0 40:0; counts 0 0 0 0 0 0 0 ; 10 v0a0; 11 v1a1; 20 {gold:5,} c0; contacts; details 0/0; found 0"},
        {"glo", [](MailManager& m) { m.doGetLetterOverview(); }, "{}", "ui_get_letter_overview_ok", logic,
         "inbox 10:0 11:0 12:2; thread none; counts 3 2 1 4 0 1 2 ; 10 v0a0; 11 v1a1; 20 {gold:5,} c0; contacts; details 0/0; found 0"},
        {"lr", [](MailManager& m) { m.doReadMail({10, 11}); }, "{ids:[10,11,],}", "ui_mail_update", logic,
         "inbox 10:0 11:0 12:2; thread none; counts 0 0 0 0 0 0 0 ; 10 v1a0; 11 v1a1; 20 {gold:5,} c0; contacts; details 0/0; found 0"},
        {"lra", [](MailManager& m) { m.doReadAllMail(kMailTypeInbox); }, "{type:1,}", "ui_letter_read_all_ok", logic, nullptr},
        // 20 keeps its reward and 99 is not held: only 11 goes out.
        {"ld", [](MailManager& m) { m.doDeleteMail({20, 11, 99}); }, "{ids:[11,],}", "ui_mail_delete", logic,
         "inbox 10:0 12:2; thread none; counts 0 0 0 0 0 0 0 ; 10 v0a0; 20 {gold:5,} c0; contacts; details 0/0; found 0"},
        {"lda", [](MailManager& m) { m.doDeleteAllMail(kMailTypeSystem); }, "{type:4,}", "ui_mail_delete", logic, nullptr},
        {"la", [](MailManager& m) { m.doSaveMail(std::vector<int>{10}); }, "{ids:[10,],}", "ui_mail_update", logic, nullptr},
        {"lu", [](MailManager& m) { m.doCancelSaveMail(std::vector<int>{11}); }, "{ids:[11,],}", "ui_mail_update", logic,
         "inbox 10:0 11:0 12:2; thread none; counts 0 0 0 0 0 0 0 ; 10 v0a0; 11 v1a0; 20 {gold:5,} c0; contacts; details 0/0; found 0"},
        {"lgar", [](MailManager& m) { m.doGetAttachmentReward(20); }, "{letter_id:20,}", "ui_mail_attachment_reward_update",
         logic,
         "inbox 10:0 11:0 12:2; thread none; counts 0 0 0 0 0 0 0 ; 10 v0a0; 11 v1a1; 20 {gold:500,} c1; contacts; details 0/0; found 0"},
        {"lgara", [](MailManager& m) { m.doGetAllAttachmentReward(kMailTypeSystem); }, "{type:4,}",
         "ui_letter_get_attachment_reward_all_ok", logic, nullptr},
        {"gbd", [](MailManager& m) { m.doGetBattleReportDetails(71, 0); }, "{mail_id:71,page:0,}",
         "ui_get_battle_report_detail_list_ok", logic,
         "inbox 10:0 11:0 12:2; thread none; counts 0 0 0 0 0 0 0 ; 10 v0a0; 11 v1a1; 20 {gold:5,} c0; contacts; details 71/2; found 0"},
        {"gcl", [](MailManager& m) { m.doGetContactList(0, 0); }, "{page:0,type:0,}", "ui_get_contact_list_ok", logic,
         "inbox 10:0 11:0 12:2; thread none; counts 0 0 0 0 0 0 0 ; 10 v0a0; 11 v1a1; 20 {gold:5,} c0; contacts lord-3/5000000000 lord-4/0; details 0/0; found 0"},
        {"wl", [](MailManager& m) { m.doWritePersonalMail("Kim", "Hi", "Text", ValueMap{{"favorite", ValueVector{}}}); },
         "{message:Text,params:{favorite:[],},target_nickname:Kim,topic:Hi,}", "ui_mail_write", fail, nullptr},
        {"wlbu", [](MailManager& m) { m.doWritePersonalMail(1, "lord-3", "Hi", "Text"); },
         "{message:Text,server_id:1,topic:Hi,user_id:lord-3,}", "ui_mail_write", fail, nullptr},
        {"lre", [](MailManager& m) { m.doReplyMail("Re", "Text", 40, 12, {}); },
         "{message:Text,original_mail_id:12,params:{},reply_id:40,topic:Re,}", "ui_mail_reply", fail, nullptr},
        {"wal", [](MailManager& m) { m.doAllianceMail("All", "Text", {}); }, "{message:Text,params:{},topic:All,}",
         "ui_mail_alliance", fail, nullptr},
        {"subn", [](MailManager& m) { m.doSearchUserByNickName("Kim"); }, "{nickname:Kim,}", "ui_search_user_by_nickname_ok",
         "ui_search_user_by_nickname_error",
         "inbox 10:0 11:0 12:2; thread none; counts 0 0 0 0 0 0 0 ; 10 v0a0; 11 v1a1; 20 {gold:5,} c0; contacts; details 0/0; found 2"},
    };
    return table;
}

class MailRoadTest : public road::RoadStage {
protected:
    void SetUp() override {
        startAccount("road-mail-1");
        openView("mail-road");
        ASSERT_NE(MailManager::getInstance(), nullptr);
        store().resetAllData();
    }
    void TearDown() override {
        store().resetAllData();
        RoadTest::TearDown();
        GameUser::getInstance()->resetAllData();
    }
    void logInWith(const std::string& name) {
        ASSERT_NO_FATAL_FAILURE(logInOn(road::withJoinZoneAnswer(road::fixture("mail/" + name))));
    }
    // Each row on freshly seeded mail data: its request reaches the server
    // with its parameters, and once its notice (or its refusal's) came, the
    // mail data reads as the row says.
    void runRows(bool refused) {
        for (const Row& row : rowsOfRequests()) {
            SCOPED_TRACE(row.code);
            store().resetAllData();
            seed();
            const std::string before = mailText();
            const size_t sent = received(row.code).size();
            road::GlPosts posts({row.ok, row.error});
            row.call(*MailManager::getInstance());
            const char* awaited = refused ? row.error : row.ok;
            ASSERT_TRUE(pumpUntil([&] { return posts.has(awaited); })) << HostControl::posted();
            ASSERT_EQ(received(row.code).size(), sent + 1);
            EXPECT_EQ(road::sortedText(received(row.code).back()), row.params);
            EXPECT_FALSE(posts.has(refused ? row.ok : row.error)) << HostControl::posted();
            EXPECT_EQ(mailText(), refused || row.answered == nullptr ? before : row.answered);
        }
    }
};

}  // namespace

TEST_F(MailRoadTest, EachAnswerChangesTheMailDataAndPostsItsNotice) {
    ASSERT_NO_FATAL_FAILURE(logInWith("answers.json"));
    runRows(false);
}

TEST_F(MailRoadTest, EachRefusalLeavesTheMailDataAndEndsTheWait) {
    ASSERT_NO_FATAL_FAILURE(logInWith("refusals.json"));
    runRows(true);
}

// Lists that end up empty never reach the server.
TEST_F(MailRoadTest, EmptyListsOfIdsSendNothing) {
    ASSERT_NO_FATAL_FAILURE(logInWith("answers.json"));
    seed();
    MailManager& mail = *MailManager::getInstance();
    mail.doReadMail({});
    mail.doSaveMail(std::vector<int>{});
    mail.doCancelSaveMail(std::vector<int>{});
    mail.doGetAttachmentRewards({});
    mail.doDeleteMail({20, 99});
    // A request sent after them is the first the server sees of these codes.
    road::GlPosts posts({"ui_get_letter_overview_ok"});
    mail.doGetLetterOverview();
    ASSERT_TRUE(pumpUntil([&] { return posts.has("ui_get_letter_overview_ok"); })) << HostControl::posted();
    for (const char* code : {"lr", "la", "lu", "lgara", "ld"}) EXPECT_TRUE(received(code).empty()) << code;
}

// Pushed mails fill their boxes (a reply meeting its thread's entry folds
// into the thread, a mail without a box is not kept) and the server's own
// overview sets the counts the HUD's badge sums.
TEST_F(MailRoadTest, PushedMailsAndAnUnpromptedOverviewReachTheMailData) {
    road::GlPosts posts({"ui_new_mail_pushed", "ui_get_letter_overview_ok"});
    ASSERT_NO_FATAL_FAILURE(logInWith("pushes.json"));
    ASSERT_TRUE(pumpUntil([&] { return posts.has("ui_get_letter_overview_ok"); })) << HostControl::posted();
    EXPECT_EQ(posts.names(), (std::vector<std::string>{"ui_new_mail_pushed", "ui_new_mail_pushed", "ui_new_mail_pushed",
                                                        "ui_new_mail_pushed", "ui_get_letter_overview_ok"}));
    EXPECT_EQ(rows(store().getMailListData(kMailTypeInbox)), "73:2");
    EXPECT_EQ(rows(store().getMailReplyListData(kMailTypeInbox, 70)), "73:0 70:0");
    EXPECT_EQ(rows(store().getMailListData(kMailTypeBattleReport)), "71:0");
    EXPECT_EQ(store().getMailData_(71)->getParam().at("attacker").asValueMap().at("name").asString(), "Kim");
    EXPECT_EQ(store().getMailData_(72), nullptr);
    int badge = 0;
    for (int type = kFirstMailType; type <= kLastMailType; ++type) badge += store().getMailCount(type);
    EXPECT_EQ(badge, 6);
    EXPECT_EQ(store().getMailCount(kMailTypeSystem), 3);
}
