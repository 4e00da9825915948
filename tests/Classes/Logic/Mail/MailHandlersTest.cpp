// Every mail answer and the new-mail push as the game server sends them,
// through the registry the mail logic fills: what each changes in the mail
// data and what it posts, in order (the immediate notice, then the queued
// info and sound events); answers missing what they need, and refusals,
// change nothing.

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "Data/GameUser.h"
#include "Data/Mail/MailDataManager.h"
#include "Logic/Mail/Handler/MailHandlers.h"
#include "Logic/Mail/MailManager.h"
#include "MailWire.h"
#include "Plugin/ExtensionHandler.h"
#include "Plugin/MTNotificationQueue.h"
#include "PostRecorder.h"
#include "core/Director.h"
#include "core/NotificationCenter.h"

namespace {

using engine::Value;
using engine::ValueMap;
using engine::ValueVector;
using Names = std::vector<std::string>;

MailDataManager& store() { return *MailDataManager::getInstance(); }

// A mail that names no thread gets its own id as reply id. The extras are taken by value because
// the map is completed here, and id and time win over extras of the same name.
ValueMap mail(int id, int time, ValueMap extra = {}) {
    extra["id"] = id;
    extra["datatime"] = time;
    if (!extra.count("reply_id")) extra["reply_id"] = id;
    return extra;
}

// "id" or "id:v<viewed>a<archived>" of each mail of a list; "none" for none.
std::string rows(const std::shared_ptr<MailListData>& list, bool marks = false) {
    // Tells a list the store does not hold from one that is held but empty, which gives an empty
    // text.
    if (list == nullptr) return "none";
    std::string out;
    for (const auto& m : list->getMails()) {
        out += (out.empty() ? "" : " ") + std::to_string(m->getId());
        if (marks) out += ":v" + std::to_string(m->getViewed()) + "a" + std::to_string(m->getArchived());
    }
    return out;
}

// The mail data as the cases read it: inbox rows with marks, the thread of
// reply id 40, the counts, contacts, battle pages and search results.
std::string state() {
    std::string counts;
    // One number per mail type without a separator, so a position stands for a type as long as the
    // counts have one digit: "3004002" is 3 for the first type, 4 for the fourth and 2 for the
    // last.
    for (int type = kFirstMailType; type <= kLastMailType; ++type) counts += std::to_string(store().getMailCount(type));
    // The total is the one the server reported, not the number of rows held, which is why it is
    // printed beside them.
    const auto inbox = store().getMailListData(kMailTypeInbox);
    std::string text = "inbox " + rows(inbox, true) + (inbox ? " of " + std::to_string(inbox->getNumTotalMails()) : "") +
                       "; thread " + rows(store().getMailReplyListData(kMailTypeInbox, 40)) + "; system " +
                       rows(store().getMailListData(kMailTypeSystem)) + "; counts " + counts;
    const auto& contacts = store().getContactPages();
    text += "; contacts " + std::to_string(contacts.size());
    return text + "; " + mail_wire::pagesText();
}

void seed() { mail_wire::seedStore(true); }

// The text of state() right after seed(), from which the expected texts are derived. Mail 12
// stands in the inbox and in thread 40 at once. A change to the seeding or to the format of
// state() has to be repeated here.
const char* const kSeeded =
    "inbox 10:v0a0 11:v1a1 12:v0a0 of 3; thread 12 40; system 20; counts 0000000; contacts 0; details 0/0; found 0";

// One server message with the state() it must leave and the posts it must cause, kept apart as
// those made at once and those that wait in the UI queue.
struct Case {
    const char* what;
    const char* code;
    ValueMap params;
    std::string state;
    Names posted;
    Names events;
};

// Feeds server messages through the registry and reads back the store and the posts. The store,
// the registry and the UI queue outlive a test, so SetUp brings them to a known state.
class MailAnswersTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Getting the manager makes sure the mail codes are registered before the one below is put
        // back.
        ASSERT_NE(MailManager::getInstance(), nullptr);
        // The session's order: the alliance logic registers its codes first and
        // the mail logic's "ewal" wins. Alliance tests of this program register
        // theirs again later, so the mail one is put back as the start leaves it.
        ExtensionHandler::getInstance()->addHandler("ewal", MailAllianceHandler::getInstance());
        store().resetAllData();
        GameUser::getInstance()->resetAllData();
        // Events left in the queue by another test would otherwise come out with the first drain
        // here.
        MTNotificationQueue::getInstance()->removeNotifications({"ui_info_event", "ui_sound_event"});
        recordPosts(this, watched(), posts_);
    }
    void TearDown() override {
        // The observers record into a member of this fixture, so they have to go before it does.
        engine::NotificationCenter::getInstance().removeAllObservers(this);
        store().resetAllData();
    }

    // One server message through the registry, then the GL frame that applies it.
    void receive(const std::string& code, const ValueMap& params) {
        ExtensionHandler::getInstance()->handle({{"cmd", code}, {"params", params}});
        // Without the step the message would not have been applied yet, and the checks would read
        // the old store.
        engine::Director::getInstance().step(0.0f);
    }
    // The direct posts, "+" marking an object.
    Names direct() const {
        Names names;
        for (const auto& p : posts_) {
            // Names both the direct and the queued posts go through the same recorder, so the
            // queued kinds are left out by name.
            if (p.first == "ui_info_event" || p.first == "ui_sound_event") continue;
            names.push_back(p.first + (p.second.count("_none") ? "" : "+"));
        }
        return names;
    }
    // The queued events once the UI queue is drained: "info name data" / "sound name data".
    Names delivered() {
        // Drops the direct posts before the queue is drained, so direct() and objectOf() must be
        // read before this call.
        posts_.clear();
        MTNotificationQueue::getInstance()->doPostUINotifications();
        Names events;
        for (const auto& p : posts_) {
            if (p.first != "ui_info_event" && p.first != "ui_sound_event") continue;
            // An event carries the name of the notice it belongs to and its data, which are joined
            // into one line for the comparison.
            events.push_back((p.first == "ui_info_event" ? "info " : "sound ") + p.second.at("name").asString() + " " +
                             mail_wire::text(p.second.at("data")));
        }
        return events;
    }
    // Each case on freshly seeded mail data.
    void run(const std::vector<Case>& cases) {
        for (const Case& c : cases) {
            SCOPED_TRACE(c.what);
            // The reset comes before the seeding, so that nothing from the case before mixes with
            // the seeded mails.
            store().resetAllData();
            seed();
            // Cleared after the seeding, so that the record starts with this message.
            posts_.clear();
            receive(c.code, c.params);
            EXPECT_EQ(state(), c.state);
            // Has to stay ahead of delivered(), which empties the record it reads.
            EXPECT_EQ(direct(), c.posted);
            EXPECT_EQ(delivered(), c.events);
        }
    }
    // Gives the object of the first post of that name, or an empty map if there was none.
    ValueMap objectOf(const std::string& name) const {
        for (const auto& p : posts_)
            if (p.first == name) return p.second;
        return {};
    }

    RecordedPosts posts_;

private:
    // Posts of other names go unnoticed. A notice a handler gains later must be added here, or the
    // cases cannot see it.
    static const Names& watched() {
        static const Names names{"ui_mail_list_updated", "ui_get_letter_overview_ok", "ui_new_mail_pushed",
                                 "ui_mail_update", "ui_letter_read_all_ok", "ui_mail_delete",
                                 "ui_mail_attachment_reward_update", "ui_letter_get_attachment_reward_all_ok",
                                 "ui_mail_write", "ui_mail_reply", "ui_mail_alliance", "ui_mail_fail",
                                 "ui_get_contact_list_ok", "ui_get_contact_search_list_ok",
                                 "ui_get_battle_report_detail_list_ok", "ui_search_user_by_nickname_ok",
                                 "ui_write_alliance_letter_ok", "user_data_error", "logic_error_message",
                                 "ui_info_event", "ui_sound_event"};
        return names;
    }
};

// Replaces the first match only, so the piece must be long enough to hit the right place: "inbox
// 10" rather than "10". A piece that is not found fails the check and gives the seeded text back
// unchanged. EXPECT is used because ASSERT needs a function without a return value.
std::string seededWith(const std::string& from, const std::string& to) {
    std::string text = kSeeded;
    const size_t at = text.find(from);
    EXPECT_NE(at, std::string::npos) << from;
    if (at != std::string::npos) text.replace(at, from.size(), to);
    return text;
}

TEST_F(MailAnswersTest, EachAnswerChangesItsStoreAndPostsItsNotices) {
    // Mail 13 is new, while mail 10 is already held, so the page shows both that a row is added
    // and that a known one is not listed twice.
    const ValueVector page{Value(mail(13, 400)), Value(mail(10, 300, {{"topic", "again"}}))};
    // The notices follow what was found, not what was asked for. Reading 10, 11 and 99 marks 10
    // and notifies; 11 and 99 alone do neither, as one is read already and the other not held. A
    // push without a type is announced but not stored. The reported total changes with a page that
    // brings a count: a push or a delete leaves it at 3. A reply and an alliance mail post notices
    // of their own but queue the events of "ui_mail_write".
    const std::vector<Case> cases = {
        {"a box page", "eglbnt", {{"type", 1}, {"list", page}, {"count", 9}},
         seededWith("10:v0a0 11:v1a1 12:v0a0 of 3", "13:v0a0 10:v0a0 11:v1a1 12:v0a0 of 9"), {"ui_mail_list_updated"}, {}},
        {"a box page without a count", "eglbnt", {{"type", 4}, {"list", ValueVector{Value(mail(21, 95))}}},
         seededWith("system 20", "system 21 20"), {"ui_mail_list_updated"}, {}},
        {"a thread page", "eglg", {{"type", 1}, {"reply_id", 40}, {"list", ValueVector{Value(mail(41, 150, {{"reply_id", 40}}))}}},
         seededWith("thread 12 40", "thread 41 12 40"), {"ui_mail_list_updated"}, {}},
        {"the overview", "eglo", {{"inbox", 3}, {"gather_report", 2}, {"system", "4"}, {"saved", ValueVector{}}},
         seededWith("counts 0000000", "counts 3004002"), {"ui_get_letter_overview_ok"}, {}},
        {"a pushed mail", "pl", {{"letter_item", mail(14, 500, {{"type", 1}, {"subtype", 1}, {"viewed", 0}})}},
         seededWith("inbox 10", "inbox 14:v0a0 10"), {"ui_new_mail_pushed"},
         {"info ui_new_mail_pushed {datatime:500,id:14,reply_id:14,subtype:1,type:1,viewed:0}"}},
        {"a pushed mail without a type", "pl", {{"letter_item", mail(14, 500)}}, kSeeded, {"ui_new_mail_pushed"},
         {"info ui_new_mail_pushed {datatime:500,id:14,reply_id:14}"}},
        {"read", "elr", {{"ids", ValueVector{Value(10), Value(11), Value(99)}}},
         seededWith("10:v0a0", "10:v1a0"), {"ui_mail_update+"}, {}},
        {"read, all already read or not held", "elr", {{"ids", ValueVector{Value(11), Value(99)}}}, kSeeded, {}, {}},
        {"read a folder row: kept, but it counts", "elr", {{"ids", ValueVector{Value(12)}}}, kSeeded, {"ui_mail_update+"}, {}},
        {"read all", "elra", {{"type", 1}}, kSeeded, {"ui_letter_read_all_ok+"}, {}},
        {"delete", "eld", {{"ids", ValueVector{Value(11), Value(12)}}},
         seededWith("inbox 10:v0a0 11:v1a1 12:v0a0 of 3; thread 12 40", "inbox 10:v0a0 of 3; thread 40"),
         {"ui_mail_delete+"},
         {"info ui_mail_delete {ids:[11,12]}", "sound ui_mail_delete {ids:[11,12]}"}},
        {"delete nothing", "eld", {{"ids", ValueVector{}}}, kSeeded, {"ui_mail_delete+"},
         {"info ui_mail_delete {ids:[]}", "sound ui_mail_delete {ids:[]}"}},
        {"delete all", "elda", {}, kSeeded, {"ui_mail_delete"}, {"sound ui_mail_delete null"}},
        {"save", "ela", {{"ids", ValueVector{Value(10)}}}, kSeeded, {"ui_mail_update"}, {}},
        {"unsave", "elu", {{"ids", ValueVector{Value(11), Value(10)}}}, seededWith("11:v1a1", "11:v1a0"), {"ui_mail_update"}, {}},
        {"an attachment", "elgar", {{"letter_id", 20}, {"attachment", ValueMap{{"gold", 5}}}}, kSeeded,
         {"ui_mail_attachment_reward_update"},
         {"info ui_mail_attachment_reward_update {attachment:{gold:5},letter_id:20}",
          "sound ui_mail_attachment_reward_update {attachment:{gold:5},letter_id:20}"}},
        {"an attachment of a mail not held", "elgar", {{"letter_id", 99}}, kSeeded, {}, {}},
        {"all attachments", "elgara", {{"type", 4}}, kSeeded, {"ui_letter_get_attachment_reward_all_ok+"}, {}},
        {"a letter", "ewl", {{"flag", true}}, kSeeded, {"ui_mail_write"},
         {"info ui_mail_write {flag:true}", "sound ui_mail_write {flag:true}"}},
        {"a letter by id", "ewlbu", {}, kSeeded, {"ui_mail_write"}, {"info ui_mail_write {}", "sound ui_mail_write {}"}},
        {"a reply", "elre", {}, kSeeded, {"ui_mail_reply"}, {"info ui_mail_write {}", "sound ui_mail_write {}"}},
        {"an alliance mail reaches the mail logic", "ewal", {}, kSeeded, {"ui_mail_alliance"},
         {"info ui_mail_write {}", "sound ui_mail_write {}"}},
        {"contacts", "egcl", {{"type", 0}, {"list", ValueVector{}}}, seededWith("contacts 0", "contacts 1"),
         {"ui_get_contact_list_ok"}, {}},
        {"contacts found by keyword", "egcl", {{"type", 3}, {"list", ValueVector{}}}, seededWith("contacts 0", "contacts 1"),
         {"ui_get_contact_list_ok", "ui_get_contact_search_list_ok"}, {}},
        {"battle details", "egbd", {{"mail_id", 12}, {"page", 0}, {"detail_list", ValueVector{Value(ValueMap{{"uid", "a"}})}}},
         seededWith("details 0/0", "details 12/1"), {"ui_get_battle_report_detail_list_ok"}, {}},
        {"a player search", "esubn", {{"list", ValueVector{Value(ValueMap{{"user_id", "lord-3"}})}}},
         seededWith("found 0", "found 1"), {"ui_search_user_by_nickname_ok"}, {}},
    };
    run(cases);
}

// Box counts past 32 bits hold at the top instead of wrapping; one below 0 is none.
TEST_F(MailAnswersTest, TheOverviewHoldsCountsWithinZeroAndTheThirtyTwoBitTop) {
    // The values come as integers, a double and a text, so the limit has to hold for each kind.
    // 2^32 is telling: cut to its low 32 bits it would read 0, not the top.
    receive("eglo", {{"inbox", Value(INT64_MAX)}, {"battle_report", Value(UINT64_MAX)}, {"alliance", Value(1e308)},
                     {"system", Value(INT32_MAX)}, {"official", Value(int64_t{1} << 32)}, {"saved", "9223372036854775807"},
                     {"gather_report", Value(INT64_MIN)}});
    // In the order of the mail types from the first on, hence the subtraction when indexing. The
    // last, the gather reports, got INT64_MIN and so reads 0.
    const int expected[] = {INT32_MAX, INT32_MAX, INT32_MAX, INT32_MAX, INT32_MAX, INT32_MAX, 0};
    for (int type = kFirstMailType; type <= kLastMailType; ++type)
        EXPECT_EQ(store().getMailCount(type), expected[type - kFirstMailType]) << type;
    // These boxes stand at the top from the answer before, so a 0 proves that the negative value
    // was taken as none and not skipped.
    receive("eglo", {{"inbox", -5}, {"alliance", -1e308}, {"saved", "-3"}});
    for (int type : {kMailTypeInbox, kMailTypeAlliance, kMailTypeSaved}) EXPECT_EQ(store().getMailCount(type), 0) << type;
}

// Answers lacking what their handler needs, or with it of another kind.
TEST_F(MailAnswersTest, AnswersMissingWhatTheyNeedChangeNothingAndPostNothing) {
    // The expected state is the seeded one throughout, with no direct post and no queued event.
    // Where a list or an item is present it is well formed or of a plainly different kind, so a
    // case fails for the one thing its label names.
    const std::vector<Case> cases = {
        {"a page without a type", "eglbnt", {{"list", ValueVector{Value(mail(13, 1))}}}, kSeeded, {}, {}},
        {"a page whose list is a map", "eglbnt", {{"type", 1}, {"list", ValueMap{{"id", 13}}}}, kSeeded, {}, {}},
        {"a page whose list is a number", "eglbnt", {{"type", 1}, {"list", 5}}, kSeeded, {}, {}},
        {"a thread page without a reply id", "eglg", {{"type", 1}, {"list", ValueVector{Value(mail(41, 1))}}}, kSeeded, {}, {}},
        {"a push without an item", "pl", {{"item", mail(14, 1, {{"type", 1}})}}, kSeeded, {}, {}},
        {"a push whose item is no map", "pl", {{"letter_item", "14"}}, kSeeded, {}, {}},
        {"read without ids", "elr", {}, kSeeded, {}, {}},
        {"read with ids no list", "elr", {{"ids", 10}}, kSeeded, {}, {}},
        {"delete without ids", "eld", {{"ids", "11"}}, kSeeded, {}, {}},
        {"save without ids", "ela", {}, kSeeded, {}, {}},
        {"unsave without ids", "elu", {}, kSeeded, {}, {}},
        {"an attachment without a letter id", "elgar", {{"attachment", ValueMap{}}}, kSeeded, {}, {}},
        {"contacts without a type", "egcl", {{"list", ValueVector{}}}, kSeeded, {}, {}},
    };
    run(cases);
}

// A refusal changes nothing; the writing answers, the alliance mail among
// them, end the compose screen's wait with "ui_mail_fail".
TEST_F(MailAnswersTest, RefusalsChangeNothingAndTheWritingOnesPostTheFailure) {
    // The second value is there to be found again in the object of the failure notice at the end
    // of this test.
    const ValueMap refused{{"response_status", 400}, {"response_c", 7}};
    // Several refusals carry a list or ids that would change the store in a success, which shows
    // that the status is looked at before the data. Status 400 and 500 post "logic_error_message",
    // 300 posts "user_data_error". For the writing answers the failure notice comes ahead of the
    // general one, and the order is part of the comparison.
    const std::vector<Case> cases = {
        {"a page", "eglbnt", {{"response_status", 400}, {"type", 1}, {"list", ValueVector{Value(mail(13, 1))}}}, kSeeded,
         {"logic_error_message+"}, {}},
        {"delete", "eld", {{"response_status", 500}, {"ids", ValueVector{Value(10)}}}, kSeeded, {"logic_error_message+"}, {}},
        {"read", "elr", {{"response_status", 300}, {"ids", ValueVector{Value(10)}}}, kSeeded, {"user_data_error+"}, {}},
        {"an attachment", "elgar", {{"response_status", 400}, {"letter_id", 20}}, kSeeded, {"logic_error_message+"}, {}},
        {"a letter", "ewl", refused, kSeeded, {"ui_mail_fail+", "logic_error_message+"}, {}},
        {"a letter by id", "ewlbu", refused, kSeeded, {"ui_mail_fail+", "logic_error_message+"}, {}},
        {"a reply", "elre", refused, kSeeded, {"ui_mail_fail+", "logic_error_message+"}, {}},
        {"an alliance mail", "ewal", refused, kSeeded, {"ui_mail_fail+", "logic_error_message+"}, {}},
    };
    run(cases);
    // Sent once more because the last case drained the queue and emptied the record with it.
    receive("ewal", refused);
    EXPECT_EQ(objectOf("ui_mail_fail").at("response_c").asInt(), 7);
}

// An attachment answer without "attachment" leaves an empty one, collected.
TEST_F(MailAnswersTest, ACollectedAttachmentTakesTheAnswersMapOrNone) {
    // This test does not go through run(), so it seeds the store itself.
    seed();
    receive("elgar", {{"letter_id", 20}, {"attachment", ValueMap{{"iron", 3}}}});
    // The record is kept across both answers, so the second one is checked on the same mail.
    const auto held = store().getMailData_(20);
    ASSERT_NE(held, nullptr);
    EXPECT_EQ(mail_wire::text(held->getAttachment()), "{iron:3}");
    EXPECT_EQ(held->getAttached(), 1);
    // Put back to uncollected, so that the 1 read at the end must come from the second answer.
    held->setAttached(0);
    receive("elgar", {{"letter_id", 20}});
    // The iron of the first answer must be gone: an answer without a map replaces the attachment
    // and does not keep the old one.
    EXPECT_TRUE(held->getAttachment().empty());
    EXPECT_EQ(held->getAttached(), 1);
}

}  // namespace
