// The main scene's getters of the mail and settings screens, each bound to its fixed tag.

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
#include "View/Setting/SettingBlacklistLayer.h"
#include "View/Setting/SettingChangeServerLayer.h"
#include "View/Setting/SettingHelpLayer.h"
#include "View/Setting/SettingLanguageLayer.h"
#include "View/Setting/SettingLayer.h"
#include "View/Setting/SettingPushLayer.h"
#include "View/Setting/SettingSocialLayer.h"
#include "View/Setting/SettingSoundLayer.h"
#include "View/Setting/SettingTranslationLayer.h"

// Binds the mail and settings screens to their tags and leaves the work to findOrCreateScreen. The
// first call makes the screen, adds it to the scene and the touch chain under its tag and shows
// it. Later calls give back the same object while it stays in the scene, without a second onShow
// and without making a hidden one visible. Closing by the tag removes it, so the next call makes a
// new screen. A failed creation is logged under the getter's name and gives null, so callers must
// test the result.
SettingLayer* MainScene::getSettingLayer() {
    return findOrCreateScreen<SettingLayer>(screen_tag::kSettingLayer, "getSettingLayer");
}

NewMailLayer* MainScene::getNewMailLayer() {
    return findOrCreateScreen<NewMailLayer>(screen_tag::kNewMailLayer, "getNewMailLayer");
}

NewMailReportLayer* MainScene::getNewMailReportLayer() {
    return findOrCreateScreen<NewMailReportLayer>(screen_tag::kNewMailReportLayer, "getNewMailReportLayer");
}

// Tag 800 has to stay with this class. If a screen of another class held it, the cast in
// findOrCreateScreen would fail on that child and a second screen would be added under the same
// number.
SettingLanguageLayer* MainScene::getSettingLanguageLayer() {
    return findOrCreateScreen<SettingLanguageLayer>(screen_tag::kSettingLanguageLayer, "getSettingLanguageLayer");
}

// The tag is MainScene's own constant, not a number written in the table. closeSettingPushLayer
// closes by the same constant, so the two move together when it changes.
SettingPushLayer* MainScene::getSettingPushLayer() {
    return findOrCreateScreen<SettingPushLayer>(screen_tag::kSettingPushLayer, "getSettingPushLayer");
}

SettingTranslationLayer* MainScene::getSettingTranslationLayer() {
    return findOrCreateScreen<SettingTranslationLayer>(screen_tag::kSettingTranslationLayer,
                                                       "getSettingTranslationLayer");
}

SettingHelpLayer* MainScene::getSettingHelpLayer() {
    return findOrCreateScreen<SettingHelpLayer>(screen_tag::kSettingHelpLayer, "getSettingHelpLayer");
}

SettingSoundLayer* MainScene::getSettingSoundLayer() {
    return findOrCreateScreen<SettingSoundLayer>(screen_tag::kSettingSoundLayer, "getSettingSoundLayer");
}

SettingBlacklistLayer* MainScene::getSettingBlacklistLayer() {
    return findOrCreateScreen<SettingBlacklistLayer>(screen_tag::kSettingBlacklistLayer, "getSettingBlacklistLayer");
}

SettingSocialLayer* MainScene::getSettingSocialLayer() {
    return findOrCreateScreen<SettingSocialLayer>(screen_tag::kSettingSocialLayer, "getSettingSocialLayer");
}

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

// closeMailSystemRewardLayer closes tag 1030 within the call, without the scheduler, so a pointer
// taken here must not be used after that close.
MailSystemRewardLayer* MainScene::getMailSystemRewardLayer() {
    return findOrCreateScreen<MailSystemRewardLayer>(screen_tag::kMailSystemRewardLayer, "getMailSystemRewardLayer");
}

// Asking for the writing screen creates it when it is missing; isMailWriteLayerVisbile is the call
// that only looks.
MailWriteLayer* MainScene::getMailWriteLayer() {
    return findOrCreateScreen<MailWriteLayer>(screen_tag::kMailWriteLayer, "getMailWriteLayer");
}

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

// Made with 1100 as z-order and priority against the writing screen's 1050, so it starts out above
// that screen.
MailWriteAttachmentLayer* MainScene::getMailWriteAttachmentLayer() {
    return findOrCreateScreen<MailWriteAttachmentLayer>(screen_tag::kMailWriteAttachmentLayer,
                                                        "getMailWriteAttachmentLayer");
}

MailReplyOverviewLayer* MainScene::getMailReplyOverviewLayer() {
    return findOrCreateScreen<MailReplyOverviewLayer>(screen_tag::kMailReplyOverviewLayer, "getMailReplyOverviewLayer");
}

// At 1690 this is the highest tag among these getters, so by its starting z-order a new screen
// lies over the others made here, the settings screen at 220 included.
SettingChangeServerLayer* MainScene::getSettingChangeServerLayer() {
    return findOrCreateScreen<SettingChangeServerLayer>(screen_tag::kSettingChangeServerLayer,
                                                        "getSettingChangeServerLayer");
}
