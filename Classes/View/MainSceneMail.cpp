// The main scene's getters and openers of the mail screens: the boxes, the reports, writing and the system mails.

#include "View/Mail/Alliance/MailAllianceInvitationLayer.h"
#include "View/Mail/Inbox/MailAddLordLayer.h"
#include "View/Mail/Inbox/MailDetailLayer.h"
#include "View/Mail/Inbox/MailWriteAttachmentLayer.h"
#include "View/Mail/Inbox/MailWriteLayer.h"
#include "View/Mail/MailOverviewLayer.h"
#include "View/Mail/MailReplyOverviewLayer.h"
#include "View/Mail/NewMailLayer.h"
#include "View/Mail/Report/MailReportResourceGatherLayer.h"
#include "View/Mail/Report/NewMailReportLayer.h"
#include "View/Mail/System/MailSystemRewardLayer.h"
#include "View/Mail/Tutorial/MailTutorialLayer.h"
#include "View/MainSceneRegistry.h"
#include "View/ViewConstants.h"

// Maps each mail screen to its own tag and offers a getter and a plain opener for it. No opener in
// this group passes a setup lambda, so opening and filling are separate steps: a caller gets the
// screen, updates it, and then calls the opener, which reaches the same screen again through the
// tag. showMailLayerFromBottom works in this way, calling updateMail on the getter's result before
// showNewMailLayer.
NewMailLayer* MainScene::getNewMailLayer() {
    return findOrCreateScreen<NewMailLayer>(screen_tag::kNewMailLayer, "getNewMailLayer");
}

NewMailReportLayer* MainScene::getNewMailReportLayer() {
    return findOrCreateScreen<NewMailReportLayer>(screen_tag::kNewMailReportLayer, "getNewMailReportLayer");
}

// The overview and the reply overview are separate classes with separate tags, so content set on
// one does not appear on the other.
MailOverviewLayer* MainScene::getMailOverviewLayer() {
    return findOrCreateScreen<MailOverviewLayer>(screen_tag::kMailOverviewLayer, "getMailOverviewLayer");
}

MailAllianceInvitationLayer* MainScene::getMailAllianceInvitationLayer() {
    return findOrCreateScreen<MailAllianceInvitationLayer>(screen_tag::kMailAllianceInvitationLayer,
                                                           "getMailAllianceInvitationLayer");
}

MailTutorialLayer* MainScene::getMailTutorialLayer() {
    return findOrCreateScreen<MailTutorialLayer>(screen_tag::kMailTutorialLayer, "getMailTutorialLayer");
}

MailSystemRewardLayer* MainScene::getMailSystemRewardLayer() {
    return findOrCreateScreen<MailSystemRewardLayer>(screen_tag::kMailSystemRewardLayer, "getMailSystemRewardLayer");
}

MailWriteLayer* MainScene::getMailWriteLayer() {
    return findOrCreateScreen<MailWriteLayer>(screen_tag::kMailWriteLayer, "getMailWriteLayer");
}

// Gather reports have their own screen and tag, apart from getNewMailReportLayer, so code that
// fills a report has to pick the getter that suits the report's kind.
MailReportResourceGatherLayer* MainScene::getMailReportResourceGatherLayer() {
    return findOrCreateScreen<MailReportResourceGatherLayer>(screen_tag::kMailReportResourceGatherLayer,
                                                             "getMailReportResourceGatherLayer");
}

MailAddLordLayer* MainScene::getMailAddLordLayer() {
    return findOrCreateScreen<MailAddLordLayer>(screen_tag::kMailAddLordLayer, "getMailAddLordLayer");
}

MailDetailLayer* MainScene::getMailDetailLayer() {
    return findOrCreateScreen<MailDetailLayer>(screen_tag::kMailDetailLayer, "getMailDetailLayer");
}

// Kept apart from getMailWriteLayer, so fetching the attachment screen does not replace the letter
// being written.
MailWriteAttachmentLayer* MainScene::getMailWriteAttachmentLayer() {
    return findOrCreateScreen<MailWriteAttachmentLayer>(screen_tag::kMailWriteAttachmentLayer,
                                                        "getMailWriteAttachmentLayer");
}

MailReplyOverviewLayer* MainScene::getMailReplyOverviewLayer() {
    return findOrCreateScreen<MailReplyOverviewLayer>(screen_tag::kMailReplyOverviewLayer, "getMailReplyOverviewLayer");
}

// ---- Openers.

void MainScene::showNewMailLayer() { openScreen(getNewMailLayer()); }

// Opens the attachment screen without telling it which letter it belongs to; this method has no
// parameter for that.
void MainScene::showMailWriteAttachmentLayer() { openScreen(getMailWriteAttachmentLayer()); }

// No mail is named in this call. The mail to show must be given to the screen that
// getMailDetailLayer returns.
void MainScene::showMailDetailLayer() { openScreen(getMailDetailLayer()); }

void MainScene::showMailAddLordLayer() { openScreen(getMailAddLordLayer()); }

void MainScene::showMailSystemRewardLayer() { openScreen(getMailSystemRewardLayer()); }

void MainScene::showMailTutorialLayer() { openScreen(getMailTutorialLayer()); }

void MainScene::showMailAllianceInvitationLayer() { openScreen(getMailAllianceInvitationLayer()); }

// No receiver or draft is passed, so a reply has to be prepared on the getter's screen.
void MainScene::showMailWriteLayer() { openScreen(getMailWriteLayer()); }

void MainScene::showMailOverviewLayer() { openScreen(getMailOverviewLayer()); }

void MainScene::showMailReplyOverviewLayer() { openScreen(getMailReplyOverviewLayer()); }

// The report is not chosen here either. A caller that skips the filling step opens the screen with
// whatever it holds at that time.
void MainScene::showNewMailReportLayer() { openScreen(getNewMailReportLayer()); }

void MainScene::showMailReportResourceGatherLayer() { openScreen(getMailReportResourceGatherLayer()); }
