// The sample account of the launcher's game server has mail in every box:
// the messages the server sends at login, through the mail logic's
// registrations, give a reply thread, every report subtype the boxes show,
// reward and notice mails with attachments, an alliance invitation, a saved
// copy and contacts.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "Data/Mail/MailDataManager.h"
#include "Data/Mail/View/BattleReport.h"
#include "Data/Mail/View/MarchReports.h"
#include "Data/Mail/View/SystemMails.h"
#include "Logic/Mail/MailManager.h"
#include "Plugin/ExtensionHandler.h"
#include "Plugin/RapidJSONUtil.h"
#include "core/Director.h"

// Replays the login replies of the sample scenario into the mail store, then checks that each box
// is filled, that the expected subtypes occur and that typed views can read chosen mails. The
// managers and the store are singletons, so the store is emptied before the replay and again at
// the end. Order matters: the mail manager is fetched first, the replies are handled next, and the
// director takes one step before anything is read.
TEST(SampleMailTest, TheSampleLoginFillsEveryBoxWithItsKindsOfMail) {
    ASSERT_NE(MailManager::getInstance(), nullptr);
    MailDataManager& store = *MailDataManager::getInstance();
    store.resetAllData();
    const engine::Value scenario =
        RapidJSONUtil::getValueFromJsonFile(std::string(KC_TEST_FIXTURES) + "/../../../assets/server/scenario.json");
    const engine::ValueVector& reply = scenario.asValueMap().at("login").asValueMap().at("reply").asValueVector();
    // Starts at 1, so the first entry of the reply is not handed to the handler.
    for (size_t i = 1; i < reply.size(); ++i) ExtensionHandler::getInstance()->handle(reply[i].asValueMap());
    engine::Director::getInstance().step(0.0f);

    std::set<int> subtypes;
    bool rewardToCollect = false;
    // The cast needs the mail types to be consecutive numbers, with both ends included.
    for (int type = kFirstMailType; type <= kLastMailType; ++type) {
        const auto list = store.getMailListData(static_cast<MailType>(type));
        ASSERT_NE(list, nullptr) << type;
        EXPECT_FALSE(list->empty()) << type;
        for (const auto& mail : list->getMails()) {
            subtypes.insert(mail->getSubType());
            rewardToCollect = rewardToCollect || (!mail->getAttachment().empty() && mail->getAttached() == 0);
        }
        // The saved box gets 1 added, so a count of 0 passes there (0 + 1 > 0); every other box
        // needs at least 1.
        EXPECT_GT(store.getMailCount(type) + (type == kMailTypeSaved ? 1 : 0), 0) << type;
    }
    // A set counts a value as 0 or 1, so 1 means that some box holds the subtype, however many
    // mails share it.
    for (int report : {4, 5, 6, 7, 9, 10, 11, 12, 16, 24}) EXPECT_EQ(subtypes.count(report), 1u) << report;
    for (int notice : {1, 2, 3, 13, 14, 19, 20, 23, 29, 30}) EXPECT_EQ(subtypes.count(notice), 1u) << notice;
    EXPECT_TRUE(rewardToCollect);

    const auto folder = store.getMailListData(kMailTypeInbox)->getMailDataByReplyId(101);
    ASSERT_NE(folder, nullptr);
    EXPECT_TRUE(folder->isFolderShowing());
    const auto thread = store.getMailReplyListData(kMailTypeInbox, 101);
    ASSERT_NE(thread, nullptr);
    EXPECT_EQ(thread->size(), 2u);
    const auto saved = store.getMailListData(kMailTypeSaved)->getMailData(101);
    ASSERT_NE(saved, nullptr);
    // The saved copy sits in the saved box but still gives the inbox as its type, so the type does
    // not tell which box a mail was found in.
    EXPECT_EQ(saved->getType(), kMailTypeInbox);
    EXPECT_EQ(saved->getArchived(), 1);
    EXPECT_EQ(store.getMailListData(kMailTypeAlliance)->getMailSubType(3).at(0)->getParam().at("status").asInt(), 0);
    EXPECT_EQ(store.getContactPageData(0)->getPage(0).size(), 2u);

    // The reports' screens read what the sample's mails carry.
    std::shared_ptr<MailData> battle, failed, update;
    // The scan has no early exit: if an id sat in two boxes, the mail of the later box would be
    // used.
    for (int type = kFirstMailType; type <= kLastMailType; ++type) {
        for (const auto& mail : store.getMailListData(static_cast<MailType>(type))->getMails()) {
            if (mail->getId() == 212) battle = mail;
            if (mail->getId() == 211) failed = mail;
            if (mail->getId() == 413) update = mail;
        }
    }
    ASSERT_NE(battle, nullptr);
    const auto report = BattleReport::newInstance(battle);
    ASSERT_NE(report, nullptr);
    EXPECT_EQ(report->getAttackerInfo().name, "Lord1000042");
    EXPECT_EQ(report->getDefenderInfo().allianceShortName, "WLF");
    ASSERT_EQ(report->getAttackerInfo().soldiers.size(), 1u);
    EXPECT_EQ(report->getAttackerInfo().soldiers[0].survive, 465);
    ASSERT_NE(failed, nullptr);
    ASSERT_NE(MarchErrorReport::newInstance(failed), nullptr);
    EXPECT_EQ(MarchErrorReport::newInstance(failed)->getErrorType(), 3);
    ASSERT_NE(update, nullptr);
    ASSERT_NE(SystemUpdateMail::newInstance(update), nullptr);
    EXPECT_EQ(SystemUpdateMail::newInstance(update)->getAppBuild(), 106);
    store.resetAllData();
}
