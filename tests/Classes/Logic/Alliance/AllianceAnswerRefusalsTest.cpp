// A refused alliance answer changes no alliance data, whatever it carries:
// the handler posts its own error notice for the screen that waits (none for
// the pushes), then the base posts its notice for the status.
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "AllianceAnswerFixture.h"
#include "Data/Alliance/AllianceData.h"
#include "Data/Mail/MailDataManager.h"
#include "Logic/Alliance/Handler/AddAllianceBlackListByAllianceHandler.h"
#include "Logic/Alliance/Handler/AddAllianceBlackListByUserHandler.h"
#include "Logic/Alliance/Handler/AllianceKickMemberHandler.h"
#include "Logic/Alliance/Handler/AllianceSettingHandler.h"
#include "Logic/Alliance/Handler/AllianceTransferLeadershipHandler.h"
#include "Logic/Alliance/Handler/ApplyJoinAllianceHandler.h"
#include "Logic/Alliance/Handler/CancelApplyJoinAllianceHandler.h"
#include "Logic/Alliance/Handler/CheckAllianceNameHandler.h"
#include "Logic/Alliance/Handler/CheckAllianceShortNameHandler.h"
#include "Logic/Alliance/Handler/CreateAllianceHandler.h"
#include "Logic/Alliance/Handler/DelAllianceInviteHandler.h"
#include "Logic/Alliance/Handler/DismissAllianceHandler.h"
#include "Logic/Alliance/Handler/GetAllianceApplicantListHandler.h"
#include "Logic/Alliance/Handler/GetAllianceBlackListByAllianceHandler.h"
#include "Logic/Alliance/Handler/GetAllianceBlackListByUserHandler.h"
#include "Logic/Alliance/Handler/GetAllianceCommentListHandler.h"
#include "Logic/Alliance/Handler/GetAllianceGuideListHandler.h"
#include "Logic/Alliance/Handler/GetAllianceInfoHandler.h"
#include "Logic/Alliance/Handler/GetAllianceInvitedListHandler.h"
#include "Logic/Alliance/Handler/GetAllianceListHandler.h"
#include "Logic/Alliance/Handler/GetAllianceMemberListHandler.h"
#include "Logic/Alliance/Handler/GetAllianceMessageListHandler.h"
#include "Logic/Alliance/Handler/GetAllianceMyApplicationHandler.h"
#include "Logic/Alliance/Handler/GetAllianceMyInvitationHandler.h"
#include "Logic/Alliance/Handler/GetAllianceNewsHandler.h"
#include "Logic/Alliance/Handler/GetInvitedByAllianceHandler.h"
#include "Logic/Alliance/Handler/GetPossibleInvitePlayersListHandler.h"
#include "Logic/Alliance/Handler/GetRecommendAllianceHandler.h"
#include "Logic/Alliance/Handler/GetRecommendAllianceListHandler.h"
#include "Logic/Alliance/Handler/InviteAllianceMemberHandler.h"
#include "Logic/Alliance/Handler/JoinAllianceHandler.h"
#include "Logic/Alliance/Handler/ManageAllianceApplicantHandler.h"
#include "Logic/Alliance/Handler/ManageAllianceGuideHandler.h"
#include "Logic/Alliance/Handler/ModifyAllianceMemberPrivilegeHandler.h"
#include "Logic/Alliance/Handler/PushAllianceInfoHandler.h"
#include "Logic/Alliance/Handler/QuitAllianceHandler.h"
#include "Logic/Alliance/Handler/RefuseAllianceInviteHandler.h"
#include "Logic/Alliance/Handler/RemoveAllianceBlackListByAllianceHandler.h"
#include "Logic/Alliance/Handler/RemoveAllianceBlackListByUserHandler.h"
#include "Logic/Alliance/Handler/WriteAllianceCommentHandler.h"
#include "Logic/Alliance/Handler/WriteAllianceGuideHandler.h"
#include "Logic/Alliance/Handler/WriteAllianceLetterHandler.h"

namespace {

using engine::Value;
using engine::ValueMap;
using engine::ValueVector;
using Names = AllianceAnswerFixture::Names;

// Everything an answer of this area could change, as text.
std::string storeText() {
    // The store is read through its getters each time, so two calls give equal texts only while
    // the values read here stay equal.
    AllianceDataManager* d = AllianceDataManager::getInstance();
    std::string text = "member of " + d->getMemberInfo()->getAllianceId() + " rank " +
                       std::to_string(d->getMemberInfo()->getAlliancePrivilege());
    // With the data of SetUp this part reads "; count 3 leader lord-1".
    text +=
        "; count " + std::to_string(d->getAllianceData()->getMember()) + " leader " + d->getAllianceData()->getLeader();
    // The ordered map sorts the members by id, so the text doesn't depend on the order in which
    // the store iterates. SetUp's three members give "; lord-1 5; lord-2 2; lord-7 4".
    std::map<std::string, int> ranks;
    // The member list of a1 is dereferenced without a test, so a1 needs its members stored before
    // this is called; SetUp sees to that.
    for (const auto& m : *d->getMembers("a1")) ranks[m.first] = m.second->getPrivilege();
    for (const auto& r : ranks) text += "; " + r.first + " " + std::to_string(r.second);
    // From here on only sizes are taken. SetUp stores one application and one news entry, so an
    // added or a dropped record alters the text.
    text += "; applications " + std::to_string(d->getMyApplicants().size());
    text += "; recommended " + std::to_string(d->getRecommendList().size());
    text += "; news " + std::to_string(d->getNews().size());
    // One number for each of the eleven page stores. SetUp puts no page into them itself, so a
    // handler that kept page 0 of a refused answer would raise one of these numbers.
    text += "; pages " + std::to_string(d->getPageData().getPages().size()) + " " +
            std::to_string(d->getSearchPageData().getPages().size()) + " " +
            std::to_string(d->getApplicantPageData().getPages().size()) + " " +
            std::to_string(d->getInvitedPageData().getPages().size()) + " " +
            std::to_string(d->getAllianceMyApplicationPageData().getPages().size()) + " " +
            std::to_string(d->getAllianceMyInvitationPageData().getPages().size()) + " " +
            std::to_string(d->getAllianceBlackListPageData().getPages().size()) + " " +
            std::to_string(d->getUserBlackListPageData().getPages().size()) + " " +
            std::to_string(d->getCommentPageData().getPages().size()) + " " +
            std::to_string(d->getMessagePageData().getPages().size()) + " " +
            std::to_string(d->getAllianceGuidePageData().getPages().size());
    // The player search results live in the mail store, not in the alliance store, so they are
    // read separately.
    text += "; players " + std::to_string(MailDataManager::getInstance()->getUserSearchResults().size());
    return text;
}

// A refused answer carrying every key that a success would act on.
ValueMap refused(int status) {
    // One record serves all the list keys below: it has an id, a player and an alliance, whichever
    // of them a handler reads. None of the three occurs in SetUp's data, so a stored record would
    // be a new one.
    const ValueVector records{ValueMap{{"id", 9}, {"uid", "lord-9"}, {"alliance_id", "a9"}}};
    // The values differ on purpose from what SetUp stores: 99 members against 3, leader lord-2
    // against lord-1, alliance a9 with rank 1 against a1 with rank 4, and rank 5 for lord-2
    // against 2. Were one of them applied, storeText() would change.
    return {{"response_status", status},
            {"alliance_info", ValueMap{{"id", "a1"}, {"member", 99}, {"leader", "lord-2"}}},
            {"alliance_member_info", ValueMap{{"alliance_id", "a9"}, {"privilege", 1}}},
            {"alliance", ValueMap{{"id", "a8"}}},
            {"alliance_id", "a1"},
            {"alliance_member_list", records},
            {"alliance_applicant", records},
            {"alliance_list", ValueVector{ValueMap{{"id", "a7"}}}},
            {"keywords", "iron"},
            {"list", records},
            {"alliance_message_list", records},
            {"alliance_guide_list", records},
            {"news_list", records},
            {"target_id", "lord-2"},
            {"privilege", 5},
            {"flag", true},
            {"legal", true},
            {"page", 0}};
}

// Gives the refusals something to damage: with an empty store, a handler that wrongly removed a
// member or cleared a list would leave no trace in storeText().
class AllianceAnswerRefusalsTest : public AllianceAnswerFixture {
protected:
    // The player the rank-4 member of a1 with two others, one application
    // pending and one news entry.
    void SetUp() override {
        // The base goes first, since it resets the user, sets the player's id and starts the
        // recording of posts.
        AllianceAnswerFixture::SetUp();
        data()->addAlianceData({{"id", "a1"}, {"member", 3}, {"leader", "lord-1"}});
        data()->addMemberInfo({{"alliance_id", "a1"}, {"privilege", 4}});
        // The player's rank is 4 here as well as in the member info above, so a change to either
        // copy shows in the text. The ids are those that the refused answer targets: lord-2 is its
        // "target_id".
        data()->addMembers(
            "a1", ValueVector{ValueMap{{"id", kPlayer}, {"privilege", 4}}, ValueMap{{"id", "lord-1"}, {"privilege", 5}},
                              ValueMap{{"id", "lord-2"}, {"privilege", 2}}});
        data()->addMyApplicants(ValueVector{ValueMap{{"id", 1}, {"uid", kPlayer}, {"alliance_id", "a2"}}});
        data()->addNews({{"news_list", ValueVector{ValueMap{{"id", 1}}}}});
        // Filling the store may not leave posts behind for a test to count as answers.
        posts.clear();
    }
};

// Sends each of the 42 handlers the same loaded answer under three statuses, 126 answers in all,
// on one store that is never refilled. For each it compares the direct posts in order, the store
// as text, the object of the handler's own notice and the queued events.
TEST_F(AllianceAnswerRefusalsTest, ARefusalChangesNothingAndPostsTheHandlersNoticeBeforeTheBases) {
    struct Case {
        std::shared_ptr<ResponseHandler> handler;
        const char* notice;  // "" for none; a "+" ending: with the answer
    };
    // Two notices come without the answer and so have no "+": those for a deleted invitation and
    // for managing the applicants. The two handlers with an empty notice still get the base's
    // post. A handler added here needs its notice among the fixture's watched names too, or the
    // post isn't recorded.
    const std::vector<Case> cases{
        {AddAllianceBlackListByAllianceHandler::getInstance(), "UI_ADD_ALLIANCE_BLACK_LIST_BY_ALLIANCE_ERROR+"},
        {AddAllianceBlackListByUserHandler::getInstance(), "UI_ADD_ALLIANCE_BLACK_LIST_BY_USER_ERROR+"},
        {AllianceKickMemberHandler::getInstance(), "ui_alliance_kick_member_error+"},
        {AllianceSettingHandler::getInstance(), "ui_change_alliance_setting_error+"},
        {AllianceTransferLeadershipHandler::getInstance(), "ui_alliance_transfer_leadership_error+"},
        {ApplyJoinAllianceHandler::getInstance(), "ui_apply_join_alliance_error+"},
        {CancelApplyJoinAllianceHandler::getInstance(), "ui_cancel_apply_join_alliance_error+"},
        {CheckAllianceNameHandler::getInstance(), "ui_check_alliance_name_error+"},
        {CheckAllianceShortNameHandler::getInstance(), "ui_check_alliance_short_name_error+"},
        {CreateAllianceHandler::getInstance(), "ui_alliance_create_error+"},
        {DelAllianceInviteHandler::getInstance(), "ui_delete_alliance_invite_error"},
        {DismissAllianceHandler::getInstance(), "ui_dismiss_alliance_error+"},
        {GetAllianceApplicantListHandler::getInstance(), "ui_get_alliance_applicant_list_error+"},
        {GetAllianceBlackListByAllianceHandler::getInstance(), "UI_GET_ALLIANCE_BLACK_LIST_BY_ALLIANCE_ERROR+"},
        {GetAllianceBlackListByUserHandler::getInstance(), "UI_GET_ALLIANCE_BLACK_LIST_BY_USER_ERROR+"},
        {GetAllianceCommentListHandler::getInstance(), "ui_get_alliance_comment_list_error+"},
        {GetAllianceGuideListHandler::getInstance(), "ui_get_alliance_guide_list_error+"},
        {GetAllianceInfoHandler::getInstance(), "ui_get_alliance_info_error+"},
        {GetAllianceInvitedListHandler::getInstance(), "ui_get_alliance_invited_list_error+"},
        {GetAllianceListHandler::getInstance(), "ui_get_alliance_list_error+"},
        {GetAllianceMemberListHandler::getInstance(), "ui_get_alliance_member_list_error+"},
        {GetAllianceMessageListHandler::getInstance(), "ui_get_alliance_message_list_error+"},
        {GetAllianceMyApplicationHandler::getInstance(), "ui_get_alliance_applicannt_by_self_error+"},
        {GetAllianceMyInvitationHandler::getInstance(), "ui_get_alliance_applicant_by_be_invitation_error+"},
        {GetAllianceNewsHandler::getInstance(), "ui_get_alliance_news_error+"},
        {GetInvitedByAllianceHandler::getInstance(), ""},
        {GetPossibleInvitePlayersListHandler::getInstance(), "ui_possible_invite_players_list_error+"},
        {GetRecommendAllianceHandler::getInstance(), "ui_get_recommend_alliance_error+"},
        {GetRecommendAllianceListHandler::getInstance(), "ui_get_recommend_alliance_list_error+"},
        {InviteAllianceMemberHandler::getInstance(), "ui_invite_alliance_member_error+"},
        {JoinAllianceHandler::getInstance(), "ui_join_alliance_error+"},
        {ManageAllianceApplicantHandler::getInstance(), "ui_manage_alliance_applicant_list_error"},
        {ManageAllianceGuideHandler::getInstance(), "ui_manage_alliance_guide_error+"},
        {ModifyAllianceMemberPrivilegeHandler::getInstance(), "ui_modify_alliance_member_privilege_error+"},
        {PushAllianceInfoHandler::getInstance(), ""},
        {QuitAllianceHandler::getInstance(), "ui_quit_alliance_error+"},
        {RefuseAllianceInviteHandler::getInstance(), "ui_refuse_alliance_invite_error+"},
        {RemoveAllianceBlackListByAllianceHandler::getInstance(), "UI_REMOVE_ALLIANCE_BLACK_LIST_BY_ALLIANCE_ERROR+"},
        {RemoveAllianceBlackListByUserHandler::getInstance(), "UI_REMOVE_ALLIANCE_BLACK_LIST_BY_USER_ERROR+"},
        {WriteAllianceCommentHandler::getInstance(), "ui_write_alliance_comment_error+"},
        {WriteAllianceGuideHandler::getInstance(), "ui_write_alliance_guide_error+"},
        {WriteAllianceLetterHandler::getInstance(), "ui_write_alliance_letter_error+"},
    };
    // Taken once, before the first answer, and not renewed between handlers. A change made by one
    // handler therefore also fails the checks of those after it; the first failing trace is the
    // one to look at.
    const std::string before = storeText();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.notice);
        // Both kinds of base notice are covered: 300 leads to "user_data_error", while 400 and 500
        // lead to "logic_error_message".
        for (int status : {400, 500, 300}) {
            // The record grows with each answer, so it is emptied before the next to compare one
            // answer's posts alone.
            posts.clear();
            const ValueMap answerMap = refused(status);
            // This also steps one frame, so what the handler defers to the GL frame has happened
            // before the checks below.
            answer(*c.handler, answerMap);
            Names expected;
            // An empty entry adds nothing, which leaves the base's notice as the only expected
            // post. For joining with status 300 the list is "ui_join_alliance_error+",
            // "user_data_error+".
            if (*c.notice != '\0') expected.push_back(c.notice);
            expected.push_back(status == 300 ? "user_data_error+" : "logic_error_message+");
            // The vectors are compared in order, so the base's notice coming before the handler's
            // own would fail, as would a second post of either.
            EXPECT_EQ(direct(), expected) << status;
            EXPECT_EQ(storeText(), before) << status;
            const std::string own = c.notice;
            // The empty test has to come first, because back() on an empty string is undefined.
            // Notices without "+" have no object to compare.
            if (!own.empty() && own.back() == '+') {
                // The mark is cut off to get the posted name: "ui_quit_alliance_error+" is looked
                // up as "ui_quit_alliance_error". The object has to equal the whole answer, its
                // status included.
                EXPECT_EQ(objectOf(own.substr(0, own.size() - 1)), answerMap);
            }
            // This comes last because deliveredEvents() clears the recorded posts before it drains
            // the queue. A refusal must queue no info or sound event.
            EXPECT_TRUE(deliveredEvents().empty()) << status;
        }
    }
}

}  // namespace
