// The views of the game's own mails: guide, invitation, update, compensation,
// reward, tax, leadership and gift mails.

#include "Data/Mail/View/SystemMails.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>

#include "MailViewFixture.h"

namespace {

using engine::Value;
using engine::ValueMap;

TEST(SystemMailsTest, TheTemplateIdIsMinusOneOnlyForGuideMails) {
    using Reader = std::function<int(const std::shared_ptr<MailData>&)>;
    const struct {
        int subType;
        Reader read;
        // The answer when "mailid" is missing. Guide mails give -1 and the other kinds give 0, so
        // a test for "no template" has to know which view it is asking.
        int absent;
    } cases[] = {
        {2, [](const auto& m) { return GuideMailData::newInstance(m)->getGuideMailId(); }, -1},
        {2, [](const auto& m) { return GuideMailData::newInstance(m)->getMailDescId(); }, -1},
        {19, [](const auto& m) { return SystemEventRewardMail::newInstance(m)->getMailDescId(); }, 0},
        {22, [](const auto& m) { return SystemAllianceEventRankRewardMail::newInstance(m)->getMailDescId(); }, 0},
        {27, [](const auto& m) { return KingdomTaxesMail::newInstance(m)->getMailDescId(); }, 0},
        {28, [](const auto& m) { return KingdomBeTaxesMail::newInstance(m)->getMailDescId(); }, 0},
        {29, [](const auto& m) { return AllianceTransferLeadershipMail::newInstance(m)->getMailDescId(); }, 0},
        {30, [](const auto& m) { return GiftModeMail::newInstance(m)->getMailDescId(); }, 0},
    };
    // Each getter meets the same three records: no key, a number, and a number written as text.
    // The Reader type hides that the views are unrelated classes, so a new kind of mail needs just
    // one more row.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.subType);
        EXPECT_EQ(c.read(wireMail(c.subType, "{}")), c.absent);
        EXPECT_EQ(c.read(wireMail(c.subType, R"({"mailid": 5003})")), 5003);
        // The id may also arrive as text, and the getter still has to hand back the int 5004.
        EXPECT_EQ(c.read(wireMail(c.subType, R"({"mailid": "5004"})")), 5004);
    }
}

TEST(SystemMailsTest, AnInvitationIsAnsweredWithoutStatusOrWithANonZeroOne) {
    const struct {
        const char* params;
        bool dealt;
    } cases[] = {{"{}", true}, {R"({"status": 0})", false}, {R"({"status": 1})", true}, {R"({"status": -1})", true}};
    // A missing "status" counts as answered, so {} gives true. A status that is present leaves the
    // invitation open at 0, and -1 is as much an answer as 1.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.params);
        EXPECT_EQ(InviteAllianceMail::newInstance(wireMail(3, c.params))->isDealWith(), c.dealt);
    }
}

TEST(SystemMailsTest, MarkingAnInvitationChangesTheMailItself) {
    // A new view is built over the same mail at every step below. An answer kept just in the view
    // would be gone by the next line, so these checks hold because the setter writes into the
    // mail's parameters.
    auto mail = wireMail(3, R"({"status": 0, "leader_name": "Ann"})");
    InviteAllianceMail::newInstance(mail)->setDealWith(true);
    EXPECT_TRUE(InviteAllianceMail::newInstance(mail)->isDealWith());
    // True is stored as the number 1 under "status", the same key the view reads back.
    EXPECT_EQ(mail->getParam().at("status").asInt(), 1);
    InviteAllianceMail::newInstance(mail)->setDealWith(false);
    EXPECT_FALSE(InviteAllianceMail::newInstance(mail)->isDealWith());
    // Writing the status must leave the other parameters in place, so the leader's name survives
    // two changes of the answer.
    EXPECT_EQ(InviteAllianceMail::newInstance(mail)->getAllianceLeaderName(), "Ann");
    // Without "status" the mail stays as it is, answered.
    auto bare = wireMail(3, R"({"leader_name": "Bob"})");
    // With no "status" to change, the setter must not add one. A stored 0 would turn an invitation
    // that counts as answered into an open one.
    InviteAllianceMail::newInstance(bare)->setDealWith(false);
    EXPECT_EQ(bare->getParam().count("status"), 0u);
    EXPECT_TRUE(InviteAllianceMail::newInstance(bare)->isDealWith());
}

TEST(SystemMailsTest, AnInvitationNamesItsAllianceFromTheSenderAndTheParameters) {
    // The power of 9000000000 is above the 32-bit limit of 2147483647, so it has to be read as a
    // 64-bit number.
    auto mail = wireMail(3, R"({"leader_name": "Ann", "power": 9000000000, "member": 12, "member_max": 50,
        "language": "en", "banner1": 1, "banner2": 2, "banner3": 3})");
    // The alliance's id and name are set on the mail, not in its parameters, and the view takes
    // them from there.
    mail->setOwnerAllianceId("a9");
    mail->setOwnerAllianceName("Nine");
    const auto invite = InviteAllianceMail::newInstance(mail);
    EXPECT_EQ(invite->getAllianceId(), "a9");
    EXPECT_EQ(invite->getAllianceName(), "Nine");
    EXPECT_EQ(invite->getAlliancePower(), 9000000000LL);
    EXPECT_EQ(invite->getAllianceCurMember(), 12);
    EXPECT_EQ(invite->getAlliacneMaxMember(), 50);
    EXPECT_EQ(invite->getAllianceLanguage(), "en");
    EXPECT_EQ(invite->getFlagShape(), 1);
    EXPECT_EQ(invite->getFlagColor(), 2);
    EXPECT_EQ(invite->getFlagIcon(), 3);
    // With no parameters at all, texts come back empty and numbers come back as 0, so a caller
    // needs no check for missing keys.
    const auto bare = InviteAllianceMail::newInstance(wireMail(3, "{}"));
    EXPECT_EQ(bare->getAllianceLeaderName(), "");
    EXPECT_EQ(bare->getAlliancePower(), 0);
    EXPECT_EQ(bare->getAlliacneMaxMember(), 0);
    EXPECT_EQ(bare->getFlagIcon(), 0);
}

TEST(SystemMailsTest, UpdateAndCompensationMails) {
    // The two addresses differ by the number at the end of the key: 0 is read for Android and 1
    // for iOS.
    const auto update = SystemUpdateMail::newInstance(wireMail(13, R"({"reply": 1, "app_build": 320,
        "upgrade_url_0": "market://a", "upgrade_url_1": "itms://b"})"));
    EXPECT_EQ(update->getReply(), 1);
    EXPECT_EQ(update->getAppBuild(), 320);
    EXPECT_EQ(update->getURLAndroid(), "market://a");
    EXPECT_EQ(update->getURLiOS(), "itms://b");

    // An empty version is looked up again; a found one is kept.
    auto mail = wireMail(14, R"({"app_version": ""})");
    // One view is kept through all the steps here, because the point is what the view itself
    // remembers between two reads.
    SystemCompensateMail compensate;
    compensate.setMailData(mail);
    EXPECT_EQ(compensate.getVersion(), "");
    // The empty text read before was not remembered, so this read goes back to the mail and finds
    // "1.2".
    mail->setParam({{"app_version", Value("1.2")}});
    EXPECT_EQ(compensate.getVersion(), "1.2");
    // The view now holds "1.2" and no longer looks at the mail, so the later "1.3" does not show
    // through it.
    mail->setParam({{"app_version", Value("1.3")}});
    EXPECT_EQ(compensate.getVersion(), "1.2");
}

TEST(SystemMailsTest, RewardMailsReadRankAndContentOfTheRightKind) {
    const struct {
        const char* params;
        // The number of entries at the top level of the content. In the first row "item" and
        // "gold" make 2, and the map inside "item" adds nothing. A list, a number, a text or a
        // missing key gives an empty map.
        size_t content;
    } cases[] = {
        {R"({"reward_content": {"item": {"1": 2}, "gold": 5}})", 2},
        {R"({"reward_content": [1, 2]})", 0},
        {R"({"reward_content": 3})", 0},
        {R"({"reward_content": "x"})", 0},
        {"{}", 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.params);
        EXPECT_EQ(ChallengeEventReward::newInstance(wireMail(25, c.params))->getRewardContent().size(), c.content);
    }
    const auto rank = KingdomEventAllianceRankReward::newInstance(
        wireMail(34, R"({"rank": 3, "is_rank": true, "alliance_gift_id": 77})"));
    EXPECT_EQ(rank->getRank(), 3);
    EXPECT_TRUE(rank->isRank());
    EXPECT_EQ(rank->getAllianceGiftId(), 77);
    // A reward mail without parameters reads as rank 0, not ranked and gift id 0.
    const auto bare = SystemAllianceEventRewardMail::newInstance(wireMail(21, "{}"));
    EXPECT_EQ(bare->getRank(), 0);
    EXPECT_FALSE(bare->isRank());
    EXPECT_EQ(bare->getAllianceGiftId(), 0);
    // The reward content is a copy.
    auto mail = wireMail(19, R"({"reward_content": {"gold": 5}})");
    ValueMap content = SystemEventRewardMail::newInstance(mail)->getRewardContent();
    content.clear();
    EXPECT_EQ(SystemEventRewardMail::newInstance(mail)->getRewardContent().size(), 1u);
}

TEST(SystemMailsTest, TaxAndGiftMails) {
    EXPECT_EQ(KingdomTaxesMail::newInstance(wireMail(27, R"({"taxes": 1200})"))->getTaxes(), 1200);
    EXPECT_EQ(KingdomBeTaxesMail::newInstance(wireMail(28, R"({"taxes": 300})"))->getTaxes(), 300);
    // A tax mail without "taxes" reports 0.
    EXPECT_EQ(KingdomBeTaxesMail::newInstance(wireMail(28, "{}"))->getTaxes(), 0);
    const auto gift = GiftModeMail::newInstance(wireMail(30, R"({"nickname": "Ann", "item_id": 20001})"));
    EXPECT_EQ(gift->getNickname(), "Ann");
    EXPECT_EQ(gift->getItemId(), 20001);
    const auto bare = GiftModeMail::newInstance(wireMail(30, "{}"));
    EXPECT_EQ(bare->getNickname(), "");
    EXPECT_EQ(bare->getItemId(), 0);
}

}  // namespace
