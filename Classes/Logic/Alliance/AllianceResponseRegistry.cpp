#include "Logic/Alliance/AllianceManager.h"

#include "Constants/AllianceListConstants.h"
#include "Logic/Alliance/Handler/AddAllianceBlackListByAllianceHandler.h"
#include "Logic/Alliance/Handler/AddAllianceBlackListByUserHandler.h"
#include "Logic/Alliance/Handler/AddAllianceShopInventoryHandler.h"
#include "Logic/Alliance/Handler/AllianceGiftRewardHandler.h"
#include "Logic/Alliance/Handler/AllianceKickMemberHandler.h"
#include "Logic/Alliance/Handler/AllianceSettingHandler.h"
#include "Logic/Alliance/Handler/AllianceTransferLeadershipHandler.h"
#include "Logic/Alliance/Handler/AllianceTroopsDismissHandler.h"
#include "Logic/Alliance/Handler/AllianceTroopsRecallHandler.h"
#include "Logic/Alliance/Handler/ApplyJoinAllianceHandler.h"
#include "Logic/Alliance/Handler/CallAllianceHelpHandler.h"
#include "Logic/Alliance/Handler/CancelApplyJoinAllianceHandler.h"
#include "Logic/Alliance/Handler/CheckAllianceNameHandler.h"
#include "Logic/Alliance/Handler/CheckAllianceShortNameHandler.h"
#include "Logic/Alliance/Handler/CleanUpAllianceGiftHandler.h"
#include "Logic/Alliance/Handler/CreateAllianceHandler.h"
#include "Logic/Alliance/Handler/DelAllianceInviteHandler.h"
#include "Logic/Alliance/Handler/DismissAllianceHandler.h"
#include "Logic/Alliance/Handler/DoAllianceHelpHandler.h"
#include "Logic/Alliance/Handler/ExpandAllianceTroopMemberLimitHandler.h"
#include "Logic/Alliance/Handler/GetAllianceApplicantListHandler.h"
#include "Logic/Alliance/Handler/GetAllianceBlackListByAllianceHandler.h"
#include "Logic/Alliance/Handler/GetAllianceBlackListByUserHandler.h"
#include "Logic/Alliance/Handler/GetAllianceCommentListHandler.h"
#include "Logic/Alliance/Handler/GetAllianceGiftListHandler.h"
#include "Logic/Alliance/Handler/GetAllianceGuideListHandler.h"
#include "Logic/Alliance/Handler/GetAllianceHelpListHandler.h"
#include "Logic/Alliance/Handler/GetAllianceInfoHandler.h"
#include "Logic/Alliance/Handler/GetAllianceInvitedListHandler.h"
#include "Logic/Alliance/Handler/GetAllianceListHandler.h"
#include "Logic/Alliance/Handler/GetAllianceMemberListHandler.h"
#include "Logic/Alliance/Handler/GetAllianceMemberPointsSummaryHandler.h"
#include "Logic/Alliance/Handler/GetAllianceMessageListHandler.h"
#include "Logic/Alliance/Handler/GetAllianceMyApplicationHandler.h"
#include "Logic/Alliance/Handler/GetAllianceMyInvitationHandler.h"
#include "Logic/Alliance/Handler/GetAllianceNewsHandler.h"
#include "Logic/Alliance/Handler/GetAllianceShopInventoryHandler.h"
#include "Logic/Alliance/Handler/GetAllianceShopPurchaseHistoryHandler.h"
#include "Logic/Alliance/Handler/GetAllianceStatisticsHandler.h"
#include "Logic/Alliance/Handler/GetAllianceWarDetailHandler.h"
#include "Logic/Alliance/Handler/GetAllianceWarListHandler.h"
#include "Logic/Alliance/Handler/GetFavoriteAllianceItemListHandler.h"
#include "Logic/Alliance/Handler/GetInvitedByAllianceHandler.h"
#include "Logic/Alliance/Handler/GetPossibleInvitePlayersListHandler.h"
#include "Logic/Alliance/Handler/GetRecommendAllianceHandler.h"
#include "Logic/Alliance/Handler/GetRecommendAllianceListHandler.h"
#include "Logic/Alliance/Handler/InviteAllianceMemberHandler.h"
#include "Logic/Alliance/Handler/JoinAllianceHandler.h"
#include "Logic/Alliance/Handler/ManageAllianceApplicantHandler.h"
#include "Logic/Alliance/Handler/ManageAllianceGuideHandler.h"
#include "Logic/Alliance/Handler/ModifyAllianceMemberPrivilegeHandler.h"
#include "Logic/Alliance/Handler/OpenEmbassyHandler.h"
#include "Logic/Alliance/Handler/PurchaseAllianceItemHandler.h"
#include "Logic/Alliance/Handler/PushAllianceInfoHandler.h"
#include "Logic/Alliance/Handler/PushAllianceWarHandler.h"
#include "Logic/Alliance/Handler/QuitAllianceHandler.h"
#include "Logic/Alliance/Handler/RefuseAllianceInviteHandler.h"
#include "Logic/Alliance/Handler/RemandTroopsByEmbassyHandler.h"
#include "Logic/Alliance/Handler/RemoveAllianceBlackListByAllianceHandler.h"
#include "Logic/Alliance/Handler/RemoveAllianceBlackListByUserHandler.h"
#include "Logic/Alliance/Handler/ResourceHelpHandler.h"
#include "Logic/Alliance/Handler/SubscribeFavoriteAllianceItemHandler.h"
#include "Logic/Alliance/Handler/SubscribeWarDetailUIHandler.h"
#include "Logic/Alliance/Handler/SubscribeWarListUIHandler.h"
#include "Logic/Alliance/Handler/UnsubscribeFavoriteAllianceItemHandler.h"
#include "Logic/Alliance/Handler/WriteAllianceCommentHandler.h"
#include "Logic/Alliance/Handler/WriteAllianceGuideHandler.h"
#include "Logic/Alliance/Handler/WriteAllianceLetterHandler.h"
#include "Plugin/ExtensionHandler.h"

std::vector<AllianceRegistration> allianceResponseRegistrations() {
    // Each code is "e" and its request's code ("eeatml" answers "eatml");
    // "paw" and "pai" are pushes. The two recommended lists share one
    // handler; "ewal" is taken over by the mail logic's later registration.
    return {
        {"eja", JoinAllianceHandler::getInstance()},
        {"eaja", ApplyJoinAllianceHandler::getInstance()},
        {"eca", CreateAllianceHandler::getInstance()},
        {"ecan", CheckAllianceNameHandler::getInstance()},
        {"ecasn", CheckAllianceShortNameHandler::getInstance()},
        {"egal", GetAllianceListHandler::getInstance()},
        {"ecaja", CancelApplyJoinAllianceHandler::getInstance()},
        {"egai", GetAllianceInfoHandler::getInstance()},
        {"egaal", GetAllianceApplicantListHandler::getInstance()},
        {"egail", GetAllianceInvitedListHandler::getInstance()},
        {"emaa", ManageAllianceApplicantHandler::getInstance()},
        {"egaml", GetAllianceMemberListHandler::getInstance()},
        {"ewag", WriteAllianceGuideHandler::getInstance()},
        {"egamel", GetAllianceMessageListHandler::getInstance()},
        {"egagl", GetAllianceGuideListHandler::getInstance()},
        {"emag", ManageAllianceGuideHandler::getInstance()},
        {"egas", GetAllianceStatisticsHandler::getInstance()},
        {"egawl", GetAllianceWarListHandler::getInstance()},
        {"egawd", GetAllianceWarDetailHandler::getInstance()},
        {"ewal", WriteAllianceLetterHandler::getInstance()},
        {"eatd", AllianceTroopsDismissHandler::getInstance()},
        {"eatr", AllianceTroopsRecallHandler::getInstance()},
        {"eoe", OpenEmbassyHandler::getInstance()},
        {"ertbe", RemandTroopsByEmbassyHandler::getInstance()},
        {"eas", AllianceSettingHandler::getInstance()},
        {"eqa", QuitAllianceHandler::getInstance()},
        {"eeatml", ExpandAllianceTroopMemberLimitHandler::getInstance()},
        {"emamp", ModifyAllianceMemberPrivilegeHandler::getInstance()},
        {"eatl", AllianceTransferLeadershipHandler::getInstance()},
        {"eakm", AllianceKickMemberHandler::getInstance()},
        {"egahl", GetAllianceHelpListHandler::getInstance()},
        {"ecah", CallAllianceHelpHandler::getInstance()},
        {"edah", DoAllianceHelpHandler::getInstance()},
        {"egacl", GetAllianceCommentListHandler::getInstance()},
        {"ewac", WriteAllianceCommentHandler::getInstance()},
        {"erh", ResourceHelpHandler::getInstance()},
        {"egagiftl", GetAllianceGiftListHandler::getInstance()},
        {"eagr", AllianceGiftRewardHandler::getInstance()},
        {"ecag", CleanUpAllianceGiftHandler::getInstance()},
        {"paw", PushAllianceWarHandler::getInstance()},
        {"eswlu", SubscribeWarListUIHandler::getInstance()},
        {"eswdu", SubscribeWarDetailUIHandler::getInstance()},
        {"eiam", InviteAllianceMemberHandler::getInstance()},
        {"erai", RefuseAllianceInviteHandler::getInstance()},
        {"egaabs", GetAllianceMyApplicationHandler::getInstance()},
        {"egalbbi", GetAllianceMyInvitationHandler::getInstance()},
        {"edai", DelAllianceInviteHandler::getInstance()},
        {"ealsi", AddAllianceShopInventoryHandler::getInstance()},
        {"egamps", GetAllianceMemberPointsSummaryHandler::getInstance()},
        {"egasi", GetAllianceShopInventoryHandler::getInstance()},
        {"egasph", GetAllianceShopPurchaseHistoryHandler::getInstance()},
        {"egfail", GetFavoriteAllianceItemListHandler::getInstance()},
        {"epuai", PurchaseAllianceItemHandler::getInstance()},
        {"esfai", SubscribeFavoriteAllianceItemHandler::getInstance()},
        {"eufai", UnsubscribeFavoriteAllianceItemHandler::getInstance()},
        {"pai", PushAllianceInfoHandler::getInstance()},
        {"ead", DismissAllianceHandler::getInstance()},
        {"egablba", GetAllianceBlackListByAllianceHandler::getInstance()},
        {"egablbu", GetAllianceBlackListByUserHandler::getInstance()},
        {"erablba", RemoveAllianceBlackListByAllianceHandler::getInstance()},
        {"erablbu", RemoveAllianceBlackListByUserHandler::getInstance()},
        {"eaablba", AddAllianceBlackListByAllianceHandler::getInstance()},
        {"eaablbu", AddAllianceBlackListByUserHandler::getInstance()},
        {"egra", GetRecommendAllianceHandler::getInstance()},
        {CMD_EGRAL, GetRecommendAllianceListHandler::getInstance()},
        {CMD_EGRALBF, GetRecommendAllianceListHandler::getInstance()},
        {CMD_EGAN, GetAllianceNewsHandler::getInstance()},
        {CMD_EGPIPL, GetPossibleInvitePlayersListHandler::getInstance()},
        {CMD_EGIBA, GetInvitedByAllianceHandler::getInstance()},
    };
}

void registerAllianceResponses(ExtensionHandler& registry) {
    for (AllianceRegistration& registration : allianceResponseRegistrations()) {
        registry.addHandler(registration.first, std::move(registration.second));
    }
}

void removeAllianceResponses(ExtensionHandler& registry) {
    for (const AllianceRegistration& registration : allianceResponseRegistrations()) {
        registry.removeHandler(registration.first);
    }
}
