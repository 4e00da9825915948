// The membership answers (help asked and given, the leadership handed over,
// the leave, the search, the join, the name checks and the founding) with a
// value of the wrong kind, an empty object or a missing key, dispatched under
// their codes: each is logged as malformed and dropped whole: none of their
// success notices is posted and the player's membership, the alliance
// records, the help page and the list pages stay as they were. Those a screen
// waits for are refused with their error notice instead. A number sent as
// text still counts.
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "AllianceDispatchFixture.h"
#include "Data/Alliance/AllianceData.h"
#include "Data/Alliance/AllianceHelpData.h"
#include "Data/Alliance/AllianceMember.h"
#include "Data/Alliance/AlliancePageData.h"
#include "base/Log.h"

namespace {

using engine::Value;
using engine::ValueMap;
using engine::ValueVector;

// Only success notices are listed. A refused answer may post its error notice without filling
// `posts`, so an empty `posts` means that no success was announced.
const std::vector<std::string> kWatched{
    "ui_call_alliance_help_ok",       "ui_do_alliance_help_ok",        "ui_get_alliance_help_list_ok",
    "ui_alliance_transfer_leadership_ok", "ui_quit_alliance_ok",      "ui_get_alliance_search_list_ok",
    "ui_first_get_alliance_list_ok",  "ui_get_alliance_list_ok",       "ui_join_alliance_ok",
    "ui_check_alliance_name_ok",      "ui_check_alliance_short_name_ok", "ui_alliance_create_succeeded"};

// Both parameters are a Value and not a string or number, so that a case can put in a text such as
// "five" where a rank belongs.
ValueMap member(const Value& allianceId, const Value& privilege) {
    return {{"id", "u1"}, {"alliance_id", allianceId}, {"privilege", privilege}, {"contribution", 0}};
}
ValueMap alliance(const Value& id) { return {{"id", id}, {"name", "Dawn"}, {"member", 6}}; }

// Seeds a known state, collects the log lines and turns the stores into one line of text, so that
// a test can tell by a single comparison whether an answer changed anything.
class AllianceMembershipMalformedAnswersTest : public AllianceDispatchFixture {
protected:
    // The order counts: the base fixture comes first, then the data is seeded, and only then do
    // the watching and the log capture begin. Nothing from the seeding can therefore appear in
    // `posts` or `lines`.
    void SetUp() override {
        AllianceDispatchFixture::SetUp();
        // What the player holds: rank 4 in a1 led by lord-1, a help page, a list page and a search page.
        AllianceDataManager* store = AllianceDataManager::getInstance();
        store->addMemberInfo({{"id", "u1"}, {"alliance_id", "a1"}, {"privilege", 4}, {"contribution", 120}});
        store->addAlianceData({{"id", "a1"}, {"name", "Iron"}, {"leader", "lord-1"}, {"member", 2}});
        // The help page is filled through its own answer, so it holds what the handler makes of
        // it. The contribution of 120 is the value a rejected help answer with 150 must not
        // replace.
        answer("egahl", {{"page", 0}, {"item_count", 1}, {"per_page_limit", 10}, {"contribution", 120},
                         {"list", ValueVector{Value(ValueMap{{"id", 3}, {"uid", "lord-1"}, {"help", 0}})}}});
        // The same code serves two pages. Without "keywords" the answer fills the list page, with
        // them, as in the next answer, the search page. The ids a5 and a6 tell the two apart.
        answer("egal", {{"page", 0}, {"item_count", 1}, {"per_page_limit", 10},
                        {"alliance_list", ValueVector{Value(alliance("a5"))}}});
        answer("egal", {{"page", 0}, {"item_count", 1}, {"per_page_limit", 10}, {"keywords", "Da"},
                        {"alliance_list", ValueVector{Value(alliance("a6"))}}});
        watch(kWatched);
        posts.clear();
        // The sink that was set before is kept for TearDown. From here on each log line goes into
        // `lines`.
        previousSink_ = engine::Log::setSink([this](engine::LogLevel, const std::string& line) { lines.push_back(line); });
    }
    void TearDown() override {
        // The sink captures `this`, so it has to be taken out before the fixture is destroyed; a
        // later log call would otherwise write to a dead object.
        engine::Log::setSink(previousSink_);
        AllianceDispatchFixture::TearDown();
    }
    // After SetUp the text begins "alliance=a1 rank=4 contribution=120 a1=Iron/lord-1". Comparing
    // text has the advantage that a failed check prints both states and shows which value moved.
    static std::string facts() {
        AllianceDataManager* store = AllianceDataManager::getInstance();
        std::ostringstream out;
        const auto own = store->getMemberInfo();
        out << "alliance=" << own->getAllianceId() << " rank=" << own->getAlliancePrivilege()
            << " contribution=" << own->getContribution();
        if (const auto a1 = store->getAllianceData("a1")) out << " a1=" << a1->getName() << "/" << a1->getLeader();
        // None of these is seeded, so each prints 0. The malformed answers carry a2 and a9 in
        // their valid parts and "~" as wrong text; a 1 would mean that part of an answer had been
        // stored.
        for (const char* other : {"a2", "a9", "~"}) out << " " << other << "=" << (store->getAllianceData(other) != nullptr);
        if (const auto help = store->getHelpPageData()) out << " help=" << help->getContribution();
        // For each page it prints whether its seeded alliance is still cached and the total of the
        // page. An answer that replaced a page or merely reset its total would show.
        out << " list=" << (store->getAllianceData("a5") != nullptr) << "/" << store->getPageData().getTotalCount()
            << " search=" << (store->getAllianceData("a6") != nullptr) << "/"
            << store->getSearchPageData().getTotalCount();
        return out.str();
    }
    // Both texts have to be in the same line. A fragment in some other message does not count.
    bool logged(const std::string& fragment) const {
        for (const std::string& line : lines) {
            if (line.find("malformed answer") != std::string::npos && line.find(fragment) != std::string::npos) {
                return true;
            }
        }
        return false;
    }

    std::vector<std::string> lines;
    engine::LogSink previousSink_;
};

// One answer to send: its code, its content and the words by which the log must name the fault.
struct Malformed {
    const char* label;
    const char* code;
    ValueMap params;
    // A part of the log line.
    const char* logged;
};

TEST_F(AllianceMembershipMalformedAnswersTest, EachMalformedAnswerIsLoggedAndDroppedAndTheStoresStayAsTheyWere) {
    // A valid membership, so that the missing alliance is the only fault of the row. Its rank 1
    // would show in facts() if it were stored, since the player holds 4.
    const ValueMap okMember = member("a1", 1);
    // Most rows pair a broken part with one that would be accepted alone, such as the alliance a2
    // beside a text membership. This shows that the whole answer is checked before anything is
    // stored. The expected words also separate the kinds of fault: a missing key, a record without
    // its id, and a value of the wrong kind.
    const std::vector<Malformed> cases = {
        {"help asked without its flag", "ecah", {{"queue_id", 4}}, "no \"flag\""},
        {"help given without its list", "edah", {{"contribution", 150}}, "no \"list\""},
        {"help given with a text contribution", "edah", {{"list", ValueVector{}}, {"contribution", "~"}},
         "\"contribution\" is no number"},
        {"help given with an object for its list", "edah", {{"list", ValueMap{}}, {"contribution", 150}},
         "\"list\" is not a list"},
        {"leadership without the alliance", "eatl", {{"alliance_member_info", okMember}}, "no \"alliance_info\""},
        {"leadership with an empty alliance", "eatl", {{"alliance_info", ValueMap{}}}, "names no \"id\""},
        {"leadership with a text for the alliance", "eatl", {{"alliance_info", "~"}}, "\"alliance_info\" is not a map"},
        {"leadership with a text rank", "eatl",
         {{"alliance_info", ValueMap{{"id", "a1"}, {"leader", "lord-7"}}}, {"alliance_member_info", member("a1", "~")}},
         "the \"privilege\" of \"alliance_member_info\" is no number"},
        {"leadership with a list for the leader", "eatl",
         {{"alliance_info", ValueMap{{"id", "a1"}, {"leader", ValueVector{Value("lord-7")}}}}},
         "the \"leader\" of \"alliance_info\" is not a plain value"},
        {"leave without its flag", "eqa", {}, "no \"flag\""},
        {"search with a text list", "egal", {{"keywords", "Dawn"}, {"alliance_list", "~"}},
         "\"alliance_list\" is not a list"},
        {"search with a text page", "egal",
         {{"keywords", "Dawn"}, {"page", "~"}, {"alliance_list", ValueVector{Value(alliance("a2"))}}},
         "\"page\" is no number"},
        {"list with an object for its applications", "egal",
         {{"alliance_applicant", ValueMap{}}, {"alliance_list", ValueVector{Value(alliance("a2"))}}},
         "\"alliance_applicant\" is not a list"},
        {"join with an empty membership", "eja", {{"alliance_info", alliance("a2")}, {"alliance_member_info", ValueMap{}}},
         "names no \"alliance_id\""},
        {"join with a text membership", "eja", {{"alliance_info", alliance("a2")}, {"alliance_member_info", "~"}},
         "\"alliance_member_info\" is not a map"},
        {"join with a text member count", "eja",
         {{"alliance_info", ValueMap{{"id", "a2"}, {"member", "~"}}}, {"alliance_member_info", member("a2", 1)}},
         "the \"member\" of \"alliance_info\" is no number"},
        {"join with an object for the alliance's id", "eja",
         {{"alliance_info", ValueMap{{"id", ValueMap{}}}}, {"alliance_member_info", member("a2", 1)}},
         "the \"id\" of \"alliance_info\" is not a plain value"},
        {"name check without its verdict", "ecan", {}, "no \"legal\""},
        {"name check with a text verdict", "ecan", {{"legal", "~"}}, "\"legal\" is not true or false"},
        {"short-name check with an object verdict", "ecasn", {{"legal", ValueMap{}}}, "\"legal\" is not true or false"},
        {"founding with a text rank", "eca", {{"alliance_info", alliance("a9")}, {"alliance_member_info", member("a9", "five")}},
         "the \"privilege\" of \"alliance_member_info\" is no number"},
        {"founding with an empty alliance", "eca", {{"alliance_info", ValueMap{}}, {"alliance_member_info", member("a9", 5)}},
         "names no \"id\""},
    };
    // Taken once for all rows, as none of them may change it. A row that does will also make the
    // rows after it fail, so the first failure is the one to look at.
    const std::string held = facts();
    for (const Malformed& c : cases) {
        SCOPED_TRACE(c.label);
        // Without this the line logged for an earlier row could satisfy the check for this one.
        lines.clear();
        posts.clear();
        answer(c.code, c.params);
        // The streamed text is evaluated only when the check fails, and then `posts` has a first
        // entry to name.
        EXPECT_TRUE(posts.empty()) << posts.front().name;
        EXPECT_EQ(facts(), held);
        // On a failure this prints the last line logged, or says that there was none, so wrong
        // wording can be told from no logging.
        EXPECT_TRUE(logged(c.logged)) << (lines.empty() ? std::string("nothing logged") : lines.back());
    }
}

// The answers a screen waits for (the join, the founding, the lists, the
// leadership handed over, the name checks, the help given): a malformed one
// is refused with the error notice those screens observe, its object the
// answer, and still changes nothing.
TEST_F(AllianceMembershipMalformedAnswersTest, AMalformedAnswerThatAScreenWaitsForPostsItsErrorNotice) {
    struct Case {
        const char* label;
        const char* code;
        ValueMap params;
        const char* notice;
    };
    // The list and the search share one error notice, although their success notices differ. For
    // the name checks a missing verdict and a verdict of the wrong kind end in the same refusal.
    const std::vector<Case> cases = {
        {"join", "eja", {{"alliance_info", "~"}}, "ui_join_alliance_error"},
        {"founding", "eca", {{"alliance_info", alliance("a9")}, {"alliance_member_info", member("a9", "five")}},
         "ui_alliance_create_error"},
        {"list", "egal", {{"page", "~"}, {"alliance_list", ValueVector{Value(alliance("a2"))}}},
         "ui_get_alliance_list_error"},
        {"search", "egal", {{"keywords", "Dawn"}, {"alliance_list", "~"}}, "ui_get_alliance_list_error"},
        {"leadership without the alliance", "eatl", {{"alliance_member_info", member("a1", 1)}},
         "ui_alliance_transfer_leadership_error"},
        {"leadership with a text for the alliance", "eatl", {{"alliance_info", "~"}}, "ui_alliance_transfer_leadership_error"},
        {"name check without its verdict", "ecan", {{"alliance_name", "Dawn"}}, "ui_check_alliance_name_error"},
        {"name check with a text verdict", "ecan", {{"legal", "~"}}, "ui_check_alliance_name_error"},
        {"short-name check without its verdict", "ecasn", {{"alliance_short_name", "DWN"}},
         "ui_check_alliance_short_name_error"},
        {"short-name check with an object verdict", "ecasn", {{"legal", ValueMap{}}}, "ui_check_alliance_short_name_error"},
        {"help given without its list", "edah", {{"contribution", 150}}, "ui_do_alliance_help_error"},
        {"help given with a text contribution", "edah", {{"list", ValueVector{}}, {"contribution", "~"}},
         "ui_do_alliance_help_error"},
    };
    // SetUp watches success notices only, so the error notices have to be asked for here.
    watch({"ui_join_alliance_error", "ui_alliance_create_error", "ui_get_alliance_list_error",
           "ui_alliance_transfer_leadership_error", "ui_check_alliance_name_error", "ui_check_alliance_short_name_error",
           "ui_do_alliance_help_error"});
    const std::string held = facts();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        posts.clear();
        answer(c.code, c.params);
        // Exactly one notice may arrive. The assertion also guards the reads of posts[0] below.
        ASSERT_EQ(names(), std::vector<std::string>{c.notice});
        EXPECT_TRUE(posts[0].hasObject);
        // Compares each entry that was sent, so the screen can find its own request data, such as
        // "alliance_name", in the refusal. Further entries in the object would not fail the check.
        for (const auto& entry : c.params) EXPECT_EQ(posts[0].object.at(entry.first), entry.second) << entry.first;
        EXPECT_EQ(facts(), held);
    }
}

// The counterpart of the tests above: it keeps the checks from becoming so strict that they refuse
// usable answers.
TEST_F(AllianceMembershipMalformedAnswersTest, NumbersSentAsTextAndTrueOrFalseAsTextStillCount) {
    answer("ecan", {{"legal", "true"}});
    // The count, the rank and the join time come as digits in text, and the contribution as an
    // empty Value. None of these may make the join malformed.
    answer("eja", {{"alliance_info", ValueMap{{"id", "a2"}, {"name", "Dawn"}, {"member", "7"}, {"is_open", true}}},
                   {"alliance_member_info", ValueMap{{"id", "u1"},
                                                     {"alliance_id", "a2"},
                                                     {"privilege", "1"},
                                                     {"jointime", "1717300000"},
                                                     {"contribution", Value()}}}});
    EXPECT_EQ(names(), (std::vector<std::string>{"ui_check_alliance_name_ok", "ui_join_alliance_ok"}));
    // With no lines logged the first half is true and back() is not called. The message is built
    // only on a failure, when there is a last line to print.
    EXPECT_TRUE(lines.empty() || lines.back().find("malformed") == std::string::npos) << lines.back();
    AllianceDataManager* store = AllianceDataManager::getInstance();
    // The player moves from a1 to a2, and the text "1" is stored as rank 1 in place of 4.
    EXPECT_EQ(store->getMyAllianceId(), "a2");
    EXPECT_EQ(store->getMyAlliancePrivilege(), 1);
    // Ends the test if a2 was not stored, because the next line reads through the pointer.
    ASSERT_NE(store->getAllianceData("a2"), nullptr);
    EXPECT_EQ(store->getAllianceData("a2")->getName(), "Dawn");
}

}  // namespace
