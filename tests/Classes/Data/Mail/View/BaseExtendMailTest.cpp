// The typed views' common rules: one factory per subtype, the shared mail,
// the parameters read at call time and the parameters that are no object.

#include "Data/Mail/View/BaseExtendMail.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

#include "Data/Mail/View/BattleReport.h"
#include "Data/Mail/View/MarchReports.h"
#include "Data/Mail/View/SystemMails.h"
#include "MailViewFixture.h"

namespace {

using engine::Value;
using engine::ValueMap;

using Factory = std::function<std::shared_ptr<BaseExtendMail>(const std::shared_ptr<MailData>&)>;

// Checks the rules the typed views share: a factory accepts only its own subtype, a view reads the
// shared mail instead of a snapshot, and unusable parameters give defaults. Most tests build a
// mail with wireMail, wrap it in a view and compare its getters. The template turns the static
// newInstance of a view class into one common function type, so that all the classes fit into a
// single table.
template <typename View>
Factory factory() {
    // The view's own pointer type is converted to the base pointer on return, and a null result
    // stays null.
    return [](const std::shared_ptr<MailData>& mail) { return View::newInstance(mail); };
}

TEST(BaseExtendMailTest, EveryFactoryTakesOnlyItsOwnSubtype) {
    const struct {
        int subType;
        Factory make;
    } cases[] = {
        {2, factory<GuideMailData>()},
        {3, factory<InviteAllianceMail>()},
        {4, factory<ResGaterReport>()},
        {5, factory<ResourceHelpReport>()},
        {6, factory<AssistReport>()},
        {7, factory<ScoutReport>()},
        {10, factory<OccupiedCampReport>()},
        {11, factory<MarchErrorReport>()},
        {12, factory<BattleReport>()},
        {13, factory<SystemUpdateMail>()},
        {16, factory<InjuredReport>()},
        {19, factory<SystemEventRewardMail>()},
        {20, factory<SystemEventRankRewardMail>()},
        {21, factory<SystemAllianceEventRewardMail>()},
        {22, factory<SystemAllianceEventRankRewardMail>()},
        {24, factory<AttackMonsterReport>()},
        {25, factory<ChallengeEventReward>()},
        {26, factory<ChallengeEventRankReward>()},
        {27, factory<KingdomTaxesMail>()},
        {28, factory<KingdomBeTaxesMail>()},
        {29, factory<AllianceTransferLeadershipMail>()},
        {30, factory<GiftModeMail>()},
        {31, factory<KingdomEventUserReward>()},
        {32, factory<KingdomEventUserRankReward>()},
        {33, factory<KingdomEventAllianceReward>()},
        {34, factory<KingdomEventAllianceRankReward>()},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.subType);
        EXPECT_EQ(c.make(nullptr), nullptr);
        // The neighbours on both sides are tried: for row 4 these are 3 and 5, which belong to
        // other views in the table.
        EXPECT_EQ(c.make(wireMail(c.subType - 1, "{}")), nullptr);
        EXPECT_EQ(c.make(wireMail(c.subType + 1, "{}")), nullptr);
        const auto mail = wireMail(c.subType, "{}");
        const auto first = c.make(mail);
        ASSERT_NE(first, nullptr);
        EXPECT_NE(c.make(mail), first);
        // The view shares the mail.
        EXPECT_EQ(mail.use_count(), 2);
    }
}

TEST(BaseExtendMailTest, GettersReadTheMailAtCallTimeAndKeepItAlive) {
    auto mail = wireMail(13, R"({"app_build": 7})");
    const auto view = SystemUpdateMail::newInstance(mail);
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->getAppBuild(), 7);
    // The mail is changed behind the view's back, so a view that had kept the 7 would fail here.
    mail->setParam({{"app_build", Value(8)}});
    EXPECT_EQ(view->getAppBuild(), 8);
    // From here on the view is the only owner of the mail.
    mail.reset();
    EXPECT_EQ(view->getAppBuild(), 8);
}

TEST(BaseExtendMailTest, ParametersThatAreNoObjectReadAsEmpty) {
    const struct {
        const char* name;
        Value params;
    } cases[] = {
        {"array", Value("[1, 2]")},
        {"number text", Value("42")},
        {"empty text", Value("")},
        {"broken JSON", Value("{\"app_build\": ")},
        {"a number", Value(5)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const auto view = SystemUpdateMail::newInstance(wireMail(13, c.params));
        ASSERT_NE(view, nullptr);
        EXPECT_EQ(view->getAppBuild(), 0);
        EXPECT_EQ(view->getURLAndroid(), "");
        // With nothing to read, the getter hands back its argument, 9 for 9, where the other
        // getters give 0 or an empty text.
        EXPECT_EQ(view->getBattleLocaleServerId(9), 9);
    }
}

TEST(BaseExtendMailTest, TheBattleServerFallsBackToTheGivenServerAndKeysOfAnotherKindAreConverted) {
    const struct {
        const char* params;
        int server;
    } cases[] = {
        {R"({})", 31},
        {R"({"battle_locale_sid": 12})", 12},
        {R"({"battle_locale_sid": "14"})", 14},
        {R"({"battle_locale_sid": 15.9})", 15},
    };
    // Text is converted, "14" to 14, and a fraction is cut off, not rounded: 15.9 gives 15.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.params);
        auto view = std::make_shared<BeScoutReport>();
        view->setMailData(wireMail(9, c.params));
        EXPECT_EQ(view->getBattleLocaleServerId(31), c.server);
    }
    EXPECT_TRUE(BaseExtendMail::verify(wireMail(9, "{}"), 9));
    EXPECT_FALSE(BaseExtendMail::verify(wireMail(9, "{}"), 8));
    // The subtype asked for is 0, so a missing mail must be refused as such and not be taken for a
    // mail of subtype 0.
    EXPECT_FALSE(BaseExtendMail::verify(nullptr, 0));
}

}  // namespace

namespace {

// A view made by its caller reads its defaults until it is handed a mail.
TEST(BaseExtendMailTest, AViewWithoutAMailReadsItsDefaults) {
    InviteAllianceMail invite;
    EXPECT_EQ(invite.getAllianceId(), "");
    EXPECT_EQ(invite.getAllianceName(), "");
    EXPECT_TRUE(invite.isDealWith());
    // There is no mail to carry the flag, so setting it has no effect and the invitation still
    // reads as dealt with.
    invite.setDealWith(false);
    EXPECT_TRUE(invite.isDealWith());
    BeScoutReport scouted;
    // Defaults belong to the single getter: this head is 1, the level of an absent lord is -1, and
    // the server is the one passed in.
    EXPECT_EQ(scouted.getHead(), 1);
    EXPECT_EQ(scouted.getBattleLocaleServerId(4), 4);
    SystemCompensateMail compensate;
    EXPECT_EQ(compensate.getVersion(), "");
    ScoutReport scout;
    EXPECT_TRUE(scout.getTroop().empty());
    EXPECT_EQ(scout.getLordInfo().level, -1);
}

}  // namespace
