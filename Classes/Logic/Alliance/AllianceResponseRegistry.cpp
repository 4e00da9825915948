/*
 * Binds the alliance answer and push codes to the handlers that apply them, and keeps that binding
 * in one constant table. A row pairs a code with a function that fetches the handler, so the table
 * itself holds no handler objects. Three functions walk the table from top to bottom: one copies
 * it into a list, one enters it into a registry, one takes its codes out again. As all three read
 * the same rows, a row added or dropped changes them together. The table never changes at run
 * time, so whatever is registered at a given moment is known only to the registry passed in.
 */
#include "Logic/Alliance/AllianceManager.h"

#include <iterator>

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
#include "Logic/ResponseHandler.h"
#include "Plugin/ExtensionHandler.h"

namespace {

// Gives the handler classes one common function signature, so that the address of each
// instantiation fits the same field of a table row. A class that is to be used here needs a static
// getInstance callable without arguments, whose result converts implicitly to a shared pointer to
// ResponseHandler. A raw pointer would not compile, because that shared_ptr constructor is
// explicit.
template <class Handler>
std::shared_ptr<ResponseHandler> instanceOf() {
    // When getInstance returns a shared pointer to the concrete class, the conversion to the base
    // happens in this return and keeps the same ownership count. It needs the full class
    // definition to see the inheritance, so a forward declaration is not enough and a new row
    // needs its handler's header included above.
    return Handler::getInstance();
}

// One table entry: for an answer to the request "ja" the row is "eja" with the address of
// instanceOf<JoinAllianceHandler>. It is a plain aggregate, so the rows are written as brace pairs
// in the order of the fields.
struct Row {
    // Not owned and not copied by the row, so the text has to outlive the table, as string
    // literals do. It must not be null, since a std::string is built from it when the list is
    // made.
    const char* code;
    // The address of a function, not its result: building the table calls no getInstance, and a
    // handler is asked for only when a loop below calls this pointer. Those loops call it without
    // a null test, so each row has to supply one.
    std::shared_ptr<ResponseHandler> (*handler)();
};

// Each code is "e" and its request's code ("eeatml" answers "eatml");
// "paw" and "pai" are pushes. The two recommended lists share one handler;
// "ewal" is taken over by the mail logic's later registration.
const Row kRows[] = {
    {"eja", &instanceOf<JoinAllianceHandler>},
    {"eaja", &instanceOf<ApplyJoinAllianceHandler>},
    {"eca", &instanceOf<CreateAllianceHandler>},
    {"ecan", &instanceOf<CheckAllianceNameHandler>},
    {"ecasn", &instanceOf<CheckAllianceShortNameHandler>},
    {"egal", &instanceOf<GetAllianceListHandler>},
    {"ecaja", &instanceOf<CancelApplyJoinAllianceHandler>},
    {"egai", &instanceOf<GetAllianceInfoHandler>},
    {"egaal", &instanceOf<GetAllianceApplicantListHandler>},
    {"egail", &instanceOf<GetAllianceInvitedListHandler>},
    {"emaa", &instanceOf<ManageAllianceApplicantHandler>},
    {"egaml", &instanceOf<GetAllianceMemberListHandler>},
    {"ewag", &instanceOf<WriteAllianceGuideHandler>},
    {"egamel", &instanceOf<GetAllianceMessageListHandler>},
    {"egagl", &instanceOf<GetAllianceGuideListHandler>},
    {"emag", &instanceOf<ManageAllianceGuideHandler>},
    {"egas", &instanceOf<GetAllianceStatisticsHandler>},
    {"egawl", &instanceOf<GetAllianceWarListHandler>},
    {"egawd", &instanceOf<GetAllianceWarDetailHandler>},
    {"ewal", &instanceOf<WriteAllianceLetterHandler>},
    {"eatd", &instanceOf<AllianceTroopsDismissHandler>},
    {"eatr", &instanceOf<AllianceTroopsRecallHandler>},
    {"eoe", &instanceOf<OpenEmbassyHandler>},
    {"ertbe", &instanceOf<RemandTroopsByEmbassyHandler>},
    {"eas", &instanceOf<AllianceSettingHandler>},
    {"eqa", &instanceOf<QuitAllianceHandler>},
    {"eeatml", &instanceOf<ExpandAllianceTroopMemberLimitHandler>},
    {"emamp", &instanceOf<ModifyAllianceMemberPrivilegeHandler>},
    {"eatl", &instanceOf<AllianceTransferLeadershipHandler>},
    {"eakm", &instanceOf<AllianceKickMemberHandler>},
    {"egahl", &instanceOf<GetAllianceHelpListHandler>},
    {"ecah", &instanceOf<CallAllianceHelpHandler>},
    {"edah", &instanceOf<DoAllianceHelpHandler>},
    {"egacl", &instanceOf<GetAllianceCommentListHandler>},
    {"ewac", &instanceOf<WriteAllianceCommentHandler>},
    {"erh", &instanceOf<ResourceHelpHandler>},
    {"egagiftl", &instanceOf<GetAllianceGiftListHandler>},
    {"eagr", &instanceOf<AllianceGiftRewardHandler>},
    {"ecag", &instanceOf<CleanUpAllianceGiftHandler>},
    {"paw", &instanceOf<PushAllianceWarHandler>},
    {"eswlu", &instanceOf<SubscribeWarListUIHandler>},
    {"eswdu", &instanceOf<SubscribeWarDetailUIHandler>},
    {"eiam", &instanceOf<InviteAllianceMemberHandler>},
    {"erai", &instanceOf<RefuseAllianceInviteHandler>},
    {"egaabs", &instanceOf<GetAllianceMyApplicationHandler>},
    {"egalbbi", &instanceOf<GetAllianceMyInvitationHandler>},
    {"edai", &instanceOf<DelAllianceInviteHandler>},
    {"ealsi", &instanceOf<AddAllianceShopInventoryHandler>},
    {"egamps", &instanceOf<GetAllianceMemberPointsSummaryHandler>},
    {"egasi", &instanceOf<GetAllianceShopInventoryHandler>},
    {"egasph", &instanceOf<GetAllianceShopPurchaseHistoryHandler>},
    {"egfail", &instanceOf<GetFavoriteAllianceItemListHandler>},
    {"epuai", &instanceOf<PurchaseAllianceItemHandler>},
    {"esfai", &instanceOf<SubscribeFavoriteAllianceItemHandler>},
    {"eufai", &instanceOf<UnsubscribeFavoriteAllianceItemHandler>},
    {"pai", &instanceOf<PushAllianceInfoHandler>},
    {"ead", &instanceOf<DismissAllianceHandler>},
    {"egablba", &instanceOf<GetAllianceBlackListByAllianceHandler>},
    {"egablbu", &instanceOf<GetAllianceBlackListByUserHandler>},
    {"erablba", &instanceOf<RemoveAllianceBlackListByAllianceHandler>},
    {"erablbu", &instanceOf<RemoveAllianceBlackListByUserHandler>},
    {"eaablba", &instanceOf<AddAllianceBlackListByAllianceHandler>},
    {"eaablbu", &instanceOf<AddAllianceBlackListByUserHandler>},
    {"egra", &instanceOf<GetRecommendAllianceHandler>},
    {CMD_EGRAL, &instanceOf<GetRecommendAllianceListHandler>},
    {CMD_EGRALBF, &instanceOf<GetRecommendAllianceListHandler>},
    {CMD_EGAN, &instanceOf<GetAllianceNewsHandler>},
    {CMD_EGPIPL, &instanceOf<GetPossibleInvitePlayersListHandler>},
    {CMD_EGIBA, &instanceOf<GetInvitedByAllianceHandler>},
};

}  // namespace

// Builds a new list on each call, by asking for the handlers row by row; it neither reads nor
// changes a registry. The result follows the table, from "eja" at index 0 to CMD_EGIBA at the end.
// The two recommended-list codes remain two separate entries, although both fetch through the same
// function.
std::vector<AllianceRegistration> allianceResponseRegistrations() {
    // The entries hold shared pointers, so a caller that keeps the returned list also keeps its
    // share in the handlers' ownership for as long as the list lives.
    std::vector<AllianceRegistration> registrations;
    // std::size takes the row count from the array type, so it follows the table without a
    // constant to maintain. With the present 69 rows, room for 69 entries is allocated once and
    // the loop never moves entries to a larger block.
    registrations.reserve(std::size(kRows));
    // The pair is built in place: the code is copied into a std::string of its own, and the
    // temporary shared pointer is moved in. A null handler would not be filtered out but stored as
    // it is.
    for (const Row& row : kRows) registrations.emplace_back(row.code, row.handler());
    return registrations;
}

// Walks the table directly instead of going through the list above, so no intermediate vector is
// built; the order is the same because both loops read the same array. The registry is only
// borrowed for the duration of the call.
void registerAllianceResponses(ExtensionHandler& registry) {
    // The handler is fetched at this point, row by row, so registering is also what first calls
    // getInstance on these classes if nothing else has done so before. A code is passed on without
    // checking whether the registry already has it.
    for (const Row& row : kRows) registry.addHandler(row.code, row.handler());
}

// By code alone: at exit the handlers' own instances may be gone already.
void removeAllianceResponses(ExtensionHandler& registry) {
    // Only the code is read here. Calling row.handler() as well would run getInstance during
    // teardown, which the removal has no need of.
    for (const Row& row : kRows) registry.removeHandler(row.code);
}
