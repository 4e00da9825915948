// The main scene's getters and openers of the alliance screens: home, members, help, gifts, shop and rack, wars,
// comments, management, blacklist, join and news.

#include <string>

#include "View/MainSceneRegistry.h"
#include "View/NewAlliance/Comment/NewAllianceCommentLayer.h"
#include "View/NewAlliance/Comment/NewAllianceCommentWriteLayer.h"
#include "View/NewAlliance/Gift/NewAllianceGiftLayer.h"
#include "View/NewAlliance/Help/NewAllianceHelpLayer.h"
#include "View/NewAlliance/Invitation/NewAllianceInvitationLayer.h"
#include "View/NewAlliance/Join/NewAllianceFlagConfirmLayer.h"
#include "View/NewAlliance/Join/NewAllianceFlagLayer.h"
#include "View/NewAlliance/Join/NewAllianceLanguageLayer.h"
#include "View/NewAlliance/Join/NewAllianceSearchLayer.h"
#include "View/NewAlliance/Join/NewJoinAllianceLayer.h"
#include "View/NewAlliance/Manage/AllianceManageDescLayer.h"
#include "View/NewAlliance/Manage/AllianceManageDismissLayer.h"
#include "View/NewAlliance/Manage/AllianceManageFlagLayer.h"
#include "View/NewAlliance/Manage/AllianceManageInfoLayer.h"
#include "View/NewAlliance/Manage/AllianceManageLanguageLayer.h"
#include "View/NewAlliance/Manage/AllianceManageMemberLayer.h"
#include "View/NewAlliance/Manage/AllianceManageNewsAnnouncementLayer.h"
#include "View/NewAlliance/Manage/AllianceManageProfileLayer.h"
#include "View/NewAlliance/Manage/AllianceManageQuitLayer.h"
#include "View/NewAlliance/Manage/AllianceManageRecruitLayer.h"
#include "View/NewAlliance/Manage/AllianceManageTransferLayer.h"
#include "View/NewAlliance/Manage/Blacklist/AllianceBlacklistLayer.h"
#include "View/NewAlliance/Manage/Blacklist/AllianceBlacklistSearchLayer.h"
#include "View/NewAlliance/Manage/NewAllianceManageLayer.h"
#include "View/NewAlliance/Manage/Rank/NewAllianceRankLayer.h"
#include "View/NewAlliance/Member/NewAllianceCaravanLayer.h"
#include "View/NewAlliance/Member/NewAllianceMemberLayer.h"
#include "View/NewAlliance/NewAllianceLayer.h"
#include "View/NewAlliance/NewAlliancePopupLayer.h"
#include "View/NewAlliance/News/AllianceNewsLayer.h"
#include "View/NewAlliance/Shop/NewAllianceRackLayer.h"
#include "View/NewAlliance/Shop/NewAllianceShopHistoryLayer.h"
#include "View/NewAlliance/Shop/NewAllianceShopLayer.h"
#include "View/NewAlliance/Summary/NewAllianceSummaryLayer.h"
#include "View/NewAlliance/War/NewAllianceWarDetailLayer.h"
#include "View/NewAlliance/War/NewAllianceWarLayer.h"
#include "View/ViewConstants.h"

// Fetches and opens the alliance screens of the main scene. A getter passes a screen type, its tag
// and its own name to findOrCreateScreen and returns the resulting pointer; an opener hands such a
// pointer to openScreen, in some cases with a callback that fills the screen for this opening. The
// getter call is an argument of openScreen, so the screen has been obtained before opening starts.
// The file holds no state of its own: a screen is identified by its tag, and the two closers at
// the end work from the tag alone.
NewAllianceWarLayer* MainScene::getNewAllianceWarLayer() {
    return findOrCreateScreen<NewAllianceWarLayer>(screen_tag::kNewAllianceWarLayer, "getNewAllianceWarLayer");
}

// The type, the tag and the name string all refer to the same screen and have to change together.
// The template argument fixes the pointer type handed back, so a tag borrowed from another screen
// would mix up two layer types under one identity.
NewAllianceWarDetailLayer* MainScene::getNewAllianceWarDetailLayer() {
    return findOrCreateScreen<NewAllianceWarDetailLayer>(screen_tag::kNewAllianceWarDetailLayer,
                                                         "getNewAllianceWarDetailLayer");
}

// This is the general alliance screen. Its tag, kNewAllianceLayer, is a prefix of no other tag's
// meaning: the member, help, gift and other screens have separate tags and are fetched separately.
NewAllianceLayer* MainScene::getNewAllianceLayer() {
    return findOrCreateScreen<NewAllianceLayer>(screen_tag::kNewAllianceLayer, "getNewAllianceLayer");
}

NewAllianceCommentLayer* MainScene::getNewAllianceCommentLayer() {
    return findOrCreateScreen<NewAllianceCommentLayer>(screen_tag::kNewAllianceCommentLayer,
                                                       "getNewAllianceCommentLayer");
}

// Writing a comment is a screen apart from the comment list, with its own tag, so fetching one
// leaves the identity of the other untouched.
NewAllianceCommentWriteLayer* MainScene::getNewAllianceCommentWriteLayer() {
    return findOrCreateScreen<NewAllianceCommentWriteLayer>(screen_tag::kNewAllianceCommentWriteLayer,
                                                            "getNewAllianceCommentWriteLayer");
}

NewAllianceGiftLayer* MainScene::getNewAllianceGiftLayer() {
    return findOrCreateScreen<NewAllianceGiftLayer>(screen_tag::kNewAllianceGiftLayer, "getNewAllianceGiftLayer");
}

NewAllianceHelpLayer* MainScene::getNewAllianceHelpLayer() {
    return findOrCreateScreen<NewAllianceHelpLayer>(screen_tag::kNewAllianceHelpLayer, "getNewAllianceHelpLayer");
}

// Not to be confused with getAllianceManageMemberLayer(), which returns a different type under a
// different tag.
NewAllianceMemberLayer* MainScene::getNewAllianceMemberLayer() {
    return findOrCreateScreen<NewAllianceMemberLayer>(screen_tag::kNewAllianceMemberLayer, "getNewAllianceMemberLayer");
}

NewAllianceCaravanLayer* MainScene::getNewAllianceCaravanLayer() {
    return findOrCreateScreen<NewAllianceCaravanLayer>(screen_tag::kNewAllianceCaravanLayer,
                                                       "getNewAllianceCaravanLayer");
}

NewAllianceSummaryLayer* MainScene::getNewAllianceSummaryLayer() {
    return findOrCreateScreen<NewAllianceSummaryLayer>(screen_tag::kNewAllianceSummaryLayer,
                                                       "getNewAllianceSummaryLayer");
}

// Fetches the management screen itself. The AllianceManage... getters further down fetch separate
// screens by their own tags and don't go through this one.
NewAllianceManageLayer* MainScene::getNewAllianceManageLayer() {
    return findOrCreateScreen<NewAllianceManageLayer>(screen_tag::kNewAllianceManageLayer, "getNewAllianceManageLayer");
}

NewAllianceSearchLayer* MainScene::getNewAllianceSearchLayer() {
    return findOrCreateScreen<NewAllianceSearchLayer>(screen_tag::kNewAllianceSearchLayer, "getNewAllianceSearchLayer");
}

NewJoinAllianceLayer* MainScene::getNewJoinAllianceLayer() {
    return findOrCreateScreen<NewJoinAllianceLayer>(screen_tag::kNewJoinAllianceLayer, "getNewJoinAllianceLayer");
}

// Language choice exists twice: this layer, included from the Join folder, and
// AllianceManageLanguageLayer from the Manage folder. They share neither type nor tag, so a change
// to one has no effect on the other's lookup.
NewAllianceLanguageLayer* MainScene::getNewAllianceLanguageLayer() {
    return findOrCreateScreen<NewAllianceLanguageLayer>(screen_tag::kNewAllianceLanguageLayer,
                                                        "getNewAllianceLanguageLayer");
}

// As with the language screens, this Join layer has a counterpart in getAllianceManageFlagLayer(),
// and there is also a confirm layer with a third tag.
NewAllianceFlagLayer* MainScene::getNewAllianceFlagLayer() {
    return findOrCreateScreen<NewAllianceFlagLayer>(screen_tag::kNewAllianceFlagLayer, "getNewAllianceFlagLayer");
}

NewAllianceShopLayer* MainScene::getNewAllianceShopLayer() {
    return findOrCreateScreen<NewAllianceShopLayer>(screen_tag::kNewAllianceShopLayer, "getNewAllianceShopLayer");
}

NewAllianceRackLayer* MainScene::getNewAllianceRackLayer() {
    return findOrCreateScreen<NewAllianceRackLayer>(screen_tag::kNewAllianceRackLayer, "getNewAllianceRackLayer");
}

NewAllianceShopHistoryLayer* MainScene::getNewAllianceShopHistoryLayer() {
    return findOrCreateScreen<NewAllianceShopHistoryLayer>(screen_tag::kNewAllianceShopHistoryLayer,
                                                           "getNewAllianceShopHistoryLayer");
}

// The lower-case "l" in "layer" is part of the method's name. The string argument repeats that
// spelling, and showNewAllianceInvitationLayer() calls it this way, so a rename has to cover all
// of them.
NewAllianceInvitationLayer* MainScene::getNewAllianceInvitationlayer() {
    return findOrCreateScreen<NewAllianceInvitationLayer>(screen_tag::kNewAllianceInvitationLayer,
                                                          "getNewAllianceInvitationlayer");
}

AllianceManageProfileLayer* MainScene::getAllianceManageProfileLayer() {
    return findOrCreateScreen<AllianceManageProfileLayer>(screen_tag::kAllianceManageProfileLayer,
                                                          "getAllianceManageProfileLayer");
}

// The method name says AllianceManage, but the type and the tag are those of NewAllianceRankLayer.
// Search for kNewAllianceRankLayer, not for a tag built from the method name, when tracing this
// screen.
NewAllianceRankLayer* MainScene::getAllianceManageRankLayer() {
    return findOrCreateScreen<NewAllianceRankLayer>(screen_tag::kNewAllianceRankLayer, "getAllianceManageRankLayer");
}

AllianceBlacklistLayer* MainScene::getAllianceBlacklistLayer() {
    return findOrCreateScreen<AllianceBlacklistLayer>(screen_tag::kAllianceBlacklistLayer, "getAllianceBlacklistLayer");
}

// The search screen has a tag separate from the blacklist's own, so both can be looked up
// independently of each other.
AllianceBlacklistSearchLayer* MainScene::getAllianceBlacklistSearchLayer() {
    return findOrCreateScreen<AllianceBlacklistSearchLayer>(screen_tag::kAllianceBlacklistSearchLayer,
                                                            "getAllianceBlacklistSearchLayer");
}

AllianceManageDescLayer* MainScene::getAllianceManageDescLayer() {
    return findOrCreateScreen<AllianceManageDescLayer>(screen_tag::kAllianceManageDescLayer,
                                                       "getAllianceManageDescLayer");
}

AllianceManageMemberLayer* MainScene::getAllianceManageMemberLayer() {
    return findOrCreateScreen<AllianceManageMemberLayer>(screen_tag::kAllianceManageMemberLayer,
                                                         "getAllianceManageMemberLayer");
}

AllianceManageLanguageLayer* MainScene::getAllianceManageLanguageLayer() {
    return findOrCreateScreen<AllianceManageLanguageLayer>(screen_tag::kAllianceManageLanguageLayer,
                                                           "getAllianceManageLanguageLayer");
}

AllianceManageFlagLayer* MainScene::getAllianceManageFlagLayer() {
    return findOrCreateScreen<AllianceManageFlagLayer>(screen_tag::kAllianceManageFlagLayer,
                                                       "getAllianceManageFlagLayer");
}

AllianceManageInfoLayer* MainScene::getAllianceManageInfoLayer() {
    return findOrCreateScreen<AllianceManageInfoLayer>(screen_tag::kAllianceManageInfoLayer,
                                                       "getAllianceManageInfoLayer");
}

AllianceManageRecruitLayer* MainScene::getAllianceManageRecruitLayer() {
    return findOrCreateScreen<AllianceManageRecruitLayer>(screen_tag::kAllianceManageRecruitLayer,
                                                          "getAllianceManageRecruitLayer");
}

AllianceManageDismissLayer* MainScene::getAllianceManageDismissLayer() {
    return findOrCreateScreen<AllianceManageDismissLayer>(screen_tag::kAllianceManageDismissLayer,
                                                          "getAllianceManageDismissLayer");
}

AllianceManageTransferLayer* MainScene::getAllianceManageTransferLayer() {
    return findOrCreateScreen<AllianceManageTransferLayer>(screen_tag::kAllianceManageTransferLayer,
                                                           "getAllianceManageTransferLayer");
}

AllianceManageQuitLayer* MainScene::getAllianceManageQuitLayer() {
    return findOrCreateScreen<AllianceManageQuitLayer>(screen_tag::kAllianceManageQuitLayer,
                                                       "getAllianceManageQuitLayer");
}

NewAllianceFlagConfirmLayer* MainScene::getNewAllianceFlagConfirmLayer() {
    return findOrCreateScreen<NewAllianceFlagConfirmLayer>(screen_tag::kNewAllianceFlagConfirmLayer,
                                                           "getNewAllianceFlagConfirmLayer");
}

// The one getter here that no opener below uses. Code that wants the popup starts from this
// pointer instead of a show method.
NewAlliancePopupLayer* MainScene::getNewAlliancePopupLayer() {
    return findOrCreateScreen<NewAlliancePopupLayer>(screen_tag::kNewAlliancePopupLayer, "getNewAlliancePopupLayer");
}

// ---- Openers.

void MainScene::showNewAllianceWarLayer() {
    // Each opening asks for the WAR_TAG_ATTACK wars, whichever group the screen showed before. The
    // callback receives a reference, not a pointer, so it has no null case of its own to handle.
    openScreen(getNewAllianceWarLayer(),
               [](NewAllianceWarLayer& screen) { screen.updateWars(WAR_TAG_ATTACK); });
}

// The update runs through the callback instead of a separate call after openScreen, which leaves
// it to openScreen to decide when in the opening the screen is refreshed.
void MainScene::showNewAllianceLayer() {
    openScreen(getNewAllianceLayer(), [](NewAllianceLayer& screen) { screen.updateAllianceInfo(); });
}

// The id is taken by value, so this call has its own copy even if the caller's string goes away
// while the screen opens. The callback captures that copy by reference, which is valid only until
// this function returns; openScreen must therefore run the callback before returning and not store
// it for a later frame.
void MainScene::showNewAllianceCommentLayer(std::string allianceId) {
    openScreen(getNewAllianceCommentLayer(),
               [&allianceId](NewAllianceCommentLayer& screen) { screen.updateComment(allianceId); });
}

// Follows the same lifetime rule as the comment list: the captured allianceId lives only as long
// as this call. An empty id gets no special case and reaches updateWrite unchanged.
void MainScene::showNewAllianceCommentWriteLayer(std::string allianceId) {
    openScreen(getNewAllianceCommentWriteLayer(),
               [&allianceId](NewAllianceCommentWriteLayer& screen) { screen.updateWrite(allianceId); });
}

void MainScene::showNewAllianceGiftLayer() {
    openScreen(getNewAllianceGiftLayer(), [](NewAllianceGiftLayer& screen) { screen.updateGift(); });
}

void MainScene::showNewAllianceHelpLayer() {
    openScreen(getNewAllianceHelpLayer(), [](NewAllianceHelpLayer& screen) { screen.updateHelp(); });
}

// Keyed by a lord id, unlike the neighbouring openers that take an alliance id. Both are plain
// std::string, so the compiler won't catch a caller that passes the wrong kind.
void MainScene::showNewAllianceCaravanLayer(std::string lordId) {
    openScreen(getNewAllianceCaravanLayer(),
               [&lordId](NewAllianceCaravanLayer& screen) { screen.updateLordInfo(lordId); });
}

// The alliance is chosen by the caller, so the same screen can be opened for one id and later for
// another; updateSummary is given the new id each time.
void MainScene::showNewAllianceSummaryLayer(std::string allianceId) {
    openScreen(getNewAllianceSummaryLayer(),
               [&allianceId](NewAllianceSummaryLayer& screen) { screen.updateSummary(allianceId); });
}

// The flag is captured by value, so this callback, unlike those that capture an id by reference,
// would stay valid after the function returns. Both true and false are passed on, so an opening
// with false also overrides a value set by an earlier opening.
void MainScene::showNewJoinAllianceLayer(bool showJoinWindow) {
    openScreen(getNewJoinAllianceLayer(),
               [showJoinWindow](NewJoinAllianceLayer& screen) { screen.setShowJoinAllianceWindow(showJoinWindow); });
}

void MainScene::showNewAllianceShopLayer() {
    openScreen(getNewAllianceShopLayer(), [](NewAllianceShopLayer& screen) { screen.updateShop(); });
}

// Goes through the getter with the lower-case "l", and fills the screen with the applicant list,
// though the type is named for invitations.
void MainScene::showNewAllianceInvitationLayer() {
    openScreen(getNewAllianceInvitationlayer(), [](NewAllianceInvitationLayer& screen) { screen.showApplicantList(); });
}

void MainScene::showAllianceBlacklistLayer() {
    openScreen(getAllianceBlacklistLayer(), [](AllianceBlacklistLayer& screen) { screen.showUserBlacklist(); });
}

void MainScene::showAllianceBlacklistSearchLayer() {
    openScreen(getAllianceBlacklistSearchLayer(), [](AllianceBlacklistSearchLayer& screen) { screen.showUserList(); });
}

// There is no getter for this screen, so the opener calls findOrCreateScreen itself and passes its
// own name as the string. closeAllianceNewsLayer() uses the same tag; changing it in one place
// only would leave the closer aimed at another screen.
void MainScene::showAllianceNewsLayer() {
    openScreen(findOrCreateScreen<AllianceNewsLayer>(screen_tag::kAllianceNewsLayer, "showAllianceNewsLayer"));
}

// Built like the news opener, without a getter, and paired through its tag with
// closeAllianceManageNewsAnnouncementLayer().
void MainScene::showAllianceManageNewsAnnouncementLayer() {
    openScreen(findOrCreateScreen<AllianceManageNewsAnnouncementLayer>(screen_tag::kAllianceManageNewsAnnouncementLayer,
                                                                       "showAllianceManageNewsAnnouncementLayer"));
}

// From here on the openers pass no callback, so they request no refresh of the content. This one
// also takes no argument and so can't say which war is meant; a caller with a particular war in
// mind has to tell the layer through getNewAllianceWarDetailLayer().
void MainScene::showNewAllianceWarDetailLayer() { openScreen(getNewAllianceWarDetailLayer()); }

void MainScene::showNewAllianceMemberLayer() { openScreen(getNewAllianceMemberLayer()); }

void MainScene::showNewAllianceManageLayer() { openScreen(getNewAllianceManageLayer()); }

void MainScene::showNewAllianceSearchLayer() { openScreen(getNewAllianceSearchLayer()); }

void MainScene::showNewAllianceLanguageLayer() { openScreen(getNewAllianceLanguageLayer()); }

void MainScene::showNewAllianceFlagLayer() { openScreen(getNewAllianceFlagLayer()); }

// Differs from showNewAllianceShopLayer(), which calls updateShop() on opening: the rack and the
// shop history are opened without any update call from here.
void MainScene::showNewAllianceRackLayer() { openScreen(getNewAllianceRackLayer()); }

void MainScene::showNewAllianceShopHistoryLayer() { openScreen(getNewAllianceShopHistoryLayer()); }

void MainScene::showAllianceManageProfileLayer() { openScreen(getAllianceManageProfileLayer()); }

// Opens the NewAllianceRankLayer, the type behind the getter of this name.
void MainScene::showAllianceManageRankLayer() { openScreen(getAllianceManageRankLayer()); }

void MainScene::showAllianceManageDescLayer() { openScreen(getAllianceManageDescLayer()); }

void MainScene::showAllianceManageMemberLayer() { openScreen(getAllianceManageMemberLayer()); }

void MainScene::showAllianceManageLanguageLayer() { openScreen(getAllianceManageLanguageLayer()); }

void MainScene::showAllianceManageFlagLayer() { openScreen(getAllianceManageFlagLayer()); }

void MainScene::showAllianceManageInfoLayer() { openScreen(getAllianceManageInfoLayer()); }

void MainScene::showAllianceManageRecruitLayer() { openScreen(getAllianceManageRecruitLayer()); }

void MainScene::showAllianceManageDismissLayer() { openScreen(getAllianceManageDismissLayer()); }

void MainScene::showAllianceManageTransferLayer() { openScreen(getAllianceManageTransferLayer()); }

void MainScene::showAllianceManageQuitLayer() { openScreen(getAllianceManageQuitLayer()); }

void MainScene::showNewAllianceFlagConfirmLayer() { openScreen(getNewAllianceFlagConfirmLayer()); }

// Closes by tag and not through findOrCreateScreen, so a close request doesn't create the screen
// just to remove it. As the name doCloseLayerLater suggests, callers shouldn't count on the layer
// being gone when this returns.
void MainScene::closeAllianceNewsLayer() { doCloseLayerLater(screen_tag::kAllianceNewsLayer); }

// Must name the same tag as showAllianceManageNewsAnnouncementLayer(). The news screen and this
// announcement screen have separate tags, so closing one doesn't request the closing of the other.
void MainScene::closeAllianceManageNewsAnnouncementLayer() {
    doCloseLayerLater(screen_tag::kAllianceManageNewsAnnouncementLayer);
}
