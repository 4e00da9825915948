// The answers that list alliances and players and carry invitations and
// applications: the alliance list against the keyword search, one alliance,
// the recommendations, members, applicants, the invited players, the
// player's own applications and invitations and the players who may be
// invited.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "AllianceAnswerFixture.h"
#include "Data/Alliance/AllianceData.h"
#include "Data/Mail/MailDataManager.h"
#include "Logic/Alliance/Handler/DelAllianceInviteHandler.h"
#include "Logic/Alliance/Handler/GetAllianceApplicantListHandler.h"
#include "Logic/Alliance/Handler/GetAllianceInfoHandler.h"
#include "Logic/Alliance/Handler/GetAllianceInvitedListHandler.h"
#include "Logic/Alliance/Handler/GetAllianceListHandler.h"
#include "Logic/Alliance/Handler/GetAllianceMemberListHandler.h"
#include "Logic/Alliance/Handler/GetAllianceMyApplicationHandler.h"
#include "Logic/Alliance/Handler/GetAllianceMyInvitationHandler.h"
#include "Logic/Alliance/Handler/GetInvitedByAllianceHandler.h"
#include "Logic/Alliance/Handler/GetPossibleInvitePlayersListHandler.h"
#include "Logic/Alliance/Handler/GetRecommendAllianceHandler.h"
#include "Logic/Alliance/Handler/GetRecommendAllianceListHandler.h"
#include "Logic/Alliance/Handler/InviteAllianceMemberHandler.h"
#include "Logic/Alliance/Handler/ManageAllianceApplicantHandler.h"
#include "Logic/Alliance/Handler/RefuseAllianceInviteHandler.h"

namespace {

using engine::Value;
using engine::ValueMap;
using engine::ValueVector;
using Names = AllianceAnswerFixture::Names;

// Returned by value, so a test can add keys such as "applicant_id" or "letter_id" to its own copy
// without touching another record. For "a4" the name is "Alliance a4", which the record test reads
// back from the store.
ValueMap alliance(const std::string& id) { return {{"id", id}, {"name", "Alliance " + id}, {"member", 3}}; }

// One page of a list answer: the paging keys and the records under the key.
ValueMap page(int number, const char* key, const ValueVector& records) {
    // The limit of 10 and the count of 25 stay the same however many records are passed, so they
    // don't describe the records. The tests rely only on the page number and the records under the
    // key.
    return {{"page", number}, {"per_page_limit", 10}, {"item_count", 25}, {key, records}};
}

// A template, so one helper reads both the list pages and the search pages; it needs only
// getPage(number) yielding pointers with getId(). The ids keep the page's order, so comparing the
// result checks order as well as content.
template <typename PageList>
std::vector<std::string> allianceIds(const PageList& pages, int number) {
    std::vector<std::string> ids;
    for (const auto& record : pages.getPage(number)) ids.push_back(record->getId());
    return ids;
}

class AllianceListAnswersTest : public AllianceAnswerFixture {};

TEST_F(AllianceListAnswersTest, APlainListAnswerFillsTheListPagesAndPostsBothListNoticesInOrder) {
    struct Case {
        const char* name;
        Value keywords;  // none: no "keywords"
    };
    // Empty text, a list and a map must each count as no search at all, just like a missing key.
    // Only text with something in it leads to the search pages, as the next test shows with
    // "iron".
    const std::vector<Case> cases{
        {"no keywords", Value()},
        {"empty text", Value("")},
        {"a list", Value(ValueVector{Value("iron")})},
        {"a map", Value(ValueMap{{"k", "iron"}})},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The handler and the store are shared by the four rounds. Without the reset, pages left
        // by one case could satisfy the checks of the next, and without clearing the posts the
        // second round would see four notices instead of two.
        data()->resetAllData();
        posts.clear();
        ValueMap listed = page(1, "alliance_list", ValueVector{alliance("a1"), alliance("a2")});
        // A null Value marks the first case, and the key is then left out altogether instead of
        // being sent as null.
        if (!c.keywords.isNull()) listed["keywords"] = c.keywords;
        answer(*GetAllianceListHandler::getInstance(), listed);
        // The whole sequence is compared, so a swapped, missing or repeated notice fails here.
        EXPECT_EQ(direct(), (Names{"ui_first_get_alliance_list_ok", "ui_get_alliance_list_ok"}));
        EXPECT_EQ(allianceIds(data()->getPageData(), 1), (std::vector<std::string>{"a1", "a2"}));
        EXPECT_EQ(data()->getPageData().getCurrentPage(), 1);
        EXPECT_TRUE(data()->getSearchPageData().getPages().empty());
    }
}

TEST_F(AllianceListAnswersTest, AKeywordAnswerFillsOnlyTheSearchPages) {
    ValueMap found = page(0, "alliance_list", ValueVector{alliance("a7")});
    found["keywords"] = "iron";
    answer(*GetAllianceListHandler::getInstance(), found);
    // One name only: neither of the two plain list notices may accompany a search answer.
    EXPECT_EQ(direct(), (Names{"ui_get_alliance_search_list_ok"}));
    // Page 0 is an ordinary page number here, and its record must be found under 0, not under 1.
    EXPECT_EQ(allianceIds(data()->getSearchPageData(), 0), (std::vector<std::string>{"a7"}));
    EXPECT_EQ(data()->getSearchPageData().getKeyword(), "iron");
    EXPECT_TRUE(data()->getPageData().getPages().empty());
}

TEST_F(AllianceListAnswersTest, AListAnswerReplacesThePendingApplicationsOnlyWhenItCarriesThem) {
    // The pending applications are looked up by alliance id, so this entry is found under "a2" and
    // not under its own id 1.
    data()->addMyApplicants(ValueVector{ValueMap{{"id", 1}, {"uid", kPlayer}, {"alliance_id", "a2"}}});
    // The empty alliance list doesn't matter for the applications; what counts is that
    // "alliance_applicant" is absent, which means keep what is there.
    answer(*GetAllianceListHandler::getInstance(), page(0, "alliance_list", ValueVector{}));
    EXPECT_EQ(data()->getMyApplicants().count("a2"), 1u);
    ValueMap withApplications = page(0, "alliance_list", ValueVector{});
    withApplications["alliance_applicant"] = ValueVector{ValueMap{{"id", 2}, {"uid", kPlayer}, {"alliance_id", "a3"}}};
    answer(*GetAllianceListHandler::getInstance(), withApplications);
    // A size of 1 proves replacement: merging would leave both "a2" and "a3" and give 2.
    EXPECT_EQ(data()->getMyApplicants().size(), 1u);
    EXPECT_EQ(data()->getMyApplicants().count("a3"), 1u);
}

TEST_F(AllianceListAnswersTest, TheAllianceRecordAnswersPostOnlyWithAnAlliance) {
    struct Case {
        std::shared_ptr<ResponseHandler> handler;
        Names posted;
    };
    const std::vector<Case> cases{
        {GetAllianceInfoHandler::getInstance(), {"ui_get_alliance_info_ok+"}},
        {GetRecommendAllianceHandler::getInstance(), {"ui_get_recommend_alliance+"}},
        {GetInvitedByAllianceHandler::getInstance(), {"ui_get_alliance_invitation+"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.posted.front());
        posts.clear();
        // An answer without "alliance" goes first and must stay silent. The posts aren't cleared
        // before the second answer, so the comparison after it would also reveal a notice wrongly
        // posted by this one.
        answer(*c.handler, {{"other", 1}});
        EXPECT_TRUE(direct().empty());
        const ValueMap found{{"alliance", alliance("a4")}};
        answer(*c.handler, found);
        EXPECT_EQ(direct(), c.posted);
        const std::string& notice = c.posted.front();
        // The plus sign marks a post that carried an object and isn't part of the notice name, so
        // "ui_get_alliance_info_ok+" is looked up as "ui_get_alliance_info_ok". The object must
        // equal the whole answer, not just the alliance inside it.
        if (notice.back() == '+') { EXPECT_EQ(objectOf(notice.substr(0, notice.size() - 1)), found); }
    }
    // Only the record answer stores the alliance.
    ASSERT_NE(data()->getAllianceData("a4"), nullptr);
    EXPECT_EQ(data()->getAllianceData("a4")->getName(), "Alliance a4");
}

TEST_F(AllianceListAnswersTest, TheRecommendedListIsReplacedWholeAndAnnouncedBare) {
    answer(*GetRecommendAllianceListHandler::getInstance(),
           {{"alliance_list", ValueVector{alliance("a1"), alliance("a2")}}});
    // The second list is shorter on purpose. Appending would give three records and overwriting by
    // position would leave "a2" behind; only a full replacement gives a size of 1.
    answer(*GetRecommendAllianceListHandler::getInstance(), {{"alliance_list", ValueVector{alliance("a3")}}});
    // No plus sign on either name: the notice goes out without an object, so a listener has to
    // read the list from the store.
    EXPECT_EQ(direct(), (Names{"ui_get_recommend_alliance_list", "ui_get_recommend_alliance_list"}));
    ASSERT_EQ(data()->getRecommendList().size(), 1u);
    EXPECT_EQ(data()->getRecommendList()[0]->getId(), "a3");
}

TEST_F(AllianceListAnswersTest, AMemberListNeedsBothTheIdAndTheListAndAlwaysPosts) {
    const ValueVector members{ValueMap{{"id", "lord-1"}, {"privilege", 5}},
                              ValueMap{{"id", "lord-2"}, {"privilege", 1}}};
    answer(*GetAllianceMemberListHandler::getInstance(), {{"alliance_id", "a1"}, {"alliance_member_list", members}});
    EXPECT_EQ(data()->getMembers("a1")->size(), 2u);
    // A list without an alliance id has no owner to be stored under, so even this empty one must
    // not clear the members of "a1".
    answer(*GetAllianceMemberListHandler::getInstance(), {{"alliance_member_list", ValueVector{}}});
    // The reverse case: an id without a list must not be taken as an empty list, which would wipe
    // the two members.
    answer(*GetAllianceMemberListHandler::getInstance(), {{"alliance_id", "a1"}});
    EXPECT_EQ(data()->getMembers("a1")->size(), 2u);
    // Each post carries the answer, so a screen can tell whose list it is.
    EXPECT_EQ(direct(), (Names{"ui_get_alliance_member_list_ok+", "ui_get_alliance_member_list_ok+",
                               "ui_get_alliance_member_list_ok+"}));
    EXPECT_EQ(objectOf("ui_get_alliance_member_list_ok").at("alliance_id").asString(), "a1");
}

TEST_F(AllianceListAnswersTest, ApplicantPagesChangeOnlyWithTheApplicantListAndBothAnswersAlwaysPost) {
    const ValueVector applicants{ValueMap{{"id", 11}, {"uid", "lord-3"}}, ValueMap{{"id", 12}, {"uid", "lord-4"}}};
    answer(*GetAllianceApplicantListHandler::getInstance(), page(0, "alliance_applicant", applicants));
    EXPECT_EQ(data()->getApplicantPageData().getPage(0).size(), 2u);
    // Accepting one: the answer carries the page again.
    answer(*ManageAllianceApplicantHandler::getInstance(),
           page(0, "alliance_applicant", ValueVector{ValueMap{{"id", 12}, {"uid", "lord-4"}}}));
    // Down from two to one, so the page carried by the manage answer replaces page 0 instead of
    // adding to it.
    EXPECT_EQ(data()->getApplicantPageData().getPage(0).size(), 1u);
    // Without the list neither answer touches the pages.
    answer(*GetAllianceApplicantListHandler::getInstance(), {{"page", 3}});
    // Both answers name page 3, yet the current page must stay 0: the paging keys are ignored
    // along with the missing list. The invited list behaves differently, as the next test shows.
    answer(*ManageAllianceApplicantHandler::getInstance(), {{"page", 3}});
    EXPECT_EQ(data()->getApplicantPageData().getCurrentPage(), 0);
    EXPECT_EQ(data()->getApplicantPageData().getPage(0).size(), 1u);
    EXPECT_EQ(direct(), (Names{"ui_get_alliance_applicant_list_ok", "ui_manage_alliance_applicant_list_ok",
                               "ui_get_alliance_applicant_list_ok", "ui_manage_alliance_applicant_list_ok"}));
}

TEST_F(AllianceListAnswersTest, TheInvitedApplicationAndInvitationPagesAreReadFromEveryAnswer) {
    answer(
        *GetAllianceInvitedListHandler::getInstance(),
        page(2, "list", ValueVector{ValueMap{{"id", 5}, {"uid", "lord-5"}}, ValueMap{{"id", 6}, {"uid", "lord-6"}}}));
    ValueMap application = alliance("a2");
    // The extra key sits directly in the alliance record, so 31 has to come back from
    // getApplicantId() of the stored application; 41 does the same for getLetterId() below.
    application["applicant_id"] = 31;
    answer(*GetAllianceMyApplicationHandler::getInstance(), page(0, "list", ValueVector{application}));
    ValueMap invitation = alliance("a3");
    invitation["letter_id"] = 41;
    answer(*GetAllianceMyInvitationHandler::getInstance(), page(1, "list", ValueVector{invitation}));
    EXPECT_EQ(direct(), (Names{"ui_get_alliance_invited_list_ok", "ui_get_alliance_applicannt_by_self",
                               "ui_get_alliance_applicant_by_be_invitation"}));
    // The three answers use pages 2, 0 and 1, so an answer read into the wrong store would show up
    // as a missing page here.
    EXPECT_EQ(data()->getInvitedPageData().getPage(2).size(), 2u);
    // The assertion stops the test on an empty page, before the index below would read past its
    // end.
    ASSERT_EQ(data()->getAllianceMyApplicationPageData().getPage(0).size(), 1u);
    EXPECT_EQ(data()->getAllianceMyApplicationPageData().getPage(0)[0]->getApplicantId(), 31);
    ASSERT_EQ(data()->getAllianceMyInvitationPageData().getPage(1).size(), 1u);
    EXPECT_EQ(data()->getAllianceMyInvitationPageData().getPage(1)[0]->getLetterId(), 41);

    // An answer without its list still moves the paging: the current page is dropped.
    posts.clear();
    // Page 2 holds two players at this point. The missing "list" counts as an empty page, so the
    // page is dropped and the notice is still posted.
    answer(*GetAllianceInvitedListHandler::getInstance(), {{"page", 2}});
    EXPECT_FALSE(data()->getInvitedPageData().hasPage(2));
    EXPECT_EQ(direct(), (Names{"ui_get_alliance_invited_list_ok"}));
}

TEST_F(AllianceListAnswersTest, InvitingWithdrawingAndRefusingPostTheirNotices) {
    const ValueMap invited{{"target_uid", "lord-8"}, {"flag", true}};
    answer(*InviteAllianceMemberHandler::getInstance(), invited);
    answer(*DelAllianceInviteHandler::getInstance(), {{"invited_id", 5}});
    answer(*RefuseAllianceInviteHandler::getInstance(), {{"letter_id", 41}});
    EXPECT_EQ(direct(),
              (Names{"ui_invite_alliance_member_ok+", "ui_delete_alliance_invite_ok+", "ui_refuse_alliance_invite"}));
    // The object has to be the complete answer, including "flag", and not only the invited
    // player's id.
    EXPECT_EQ(objectOf("ui_invite_alliance_member_ok"), invited);
}

TEST_F(AllianceListAnswersTest, ThePlayersWhoMayBeInvitedReplaceTheSearchResultsOnlyWithAList) {
    // These players are kept in the mail manager's user search results, not in the alliance data,
    // so the checks go there.
    MailDataManager* mail = MailDataManager::getInstance();
    // The third entry, 7, is not a map and must be skipped without spoiling the rest: two results
    // remain, in the order sent.
    answer(*GetPossibleInvitePlayersListHandler::getInstance(),
           {{"list", ValueVector{ValueMap{{"user_id", "lord-3"}}, ValueMap{{"user_id", "lord-4"}}, Value(7)}}});
    ASSERT_EQ(mail->getUserSearchResults().size(), 2u);
    EXPECT_EQ(mail->getUserSearchResults()[1]->getUserId(), "lord-4");
    answer(*GetPossibleInvitePlayersListHandler::getInstance(), {{"other", 1}});
    // The map with "lord-5" looks like a single player but still must not be read as a list of
    // one.
    EXPECT_EQ(mail->getUserSearchResults().size(), 2u);
    // A "list" of another kind is no list either.
    for (const Value& wrong : {Value(7), Value("lord-5"), Value(ValueMap{{"user_id", "lord-5"}}), Value()}) {
        answer(*GetPossibleInvitePlayersListHandler::getInstance(), {{"list", wrong}});
        EXPECT_EQ(mail->getUserSearchResults().size(), 2u);
    }
    // Six answers were given and only the first held a real list, so there is exactly one notice.
    EXPECT_EQ(direct(), (Names{"ui_possible_invite_players_list_updated"}));
}

}  // namespace
