// The bottom bar's badges counted from the player's tips, the alliance
// counters and the mail overview, recounted on each of their notices.

#include "2d/SkeletonNode.h"
#include "Logic/Mail/MailManager.h"
#include "MenuBottomStage.h"

namespace bottom_test {
namespace {

using engine::Value;
using engine::ValueMap;

// Checks the numbers and marks on the bottom bar by changing the data behind them, posting the
// notice that asks for a recount, and reading the widgets back. The tips, the mail counts and the
// alliance id live in shared managers, so a changed value shows nothing until a notice or a server
// answer sets off the counting. badge() turns what a panel shows into one string, which lets a
// table of cases compare numbers and hidden states alike.
class MenuBottomBadgesTest : public BottomStage {
protected:
    // The badge's label, or "<hidden>" when the badge does not show.
    std::string badge(const char* panel) {
        // The checks go from the outside in, panel, visibility, label, so each failure has its own
        // text. "<no number>" means a badge that shows while its label is hidden, which is how
        // gifts alone appear.
        engine::Widget* b = child(panel);
        if (b == nullptr) return "<none>";
        if (!b->isVisible()) return "<hidden>";
        auto* label = dynamic_cast<engine::Text*>(engine::seekWidgetByName(b, "Label_27"));
        return label == nullptr ? "<no label>" : label->isVisible() ? label->getString() : "<no number>";
    }
    engine::Node* mission() { return child("Panel_25")->getChildByTag(MenuBottomWidget::kMissionAnimationTag); }
    static void tips(const ValueMap& values) {
        // The whole map is replaced, so no key from an earlier case survives, and the notice
        // follows because it is what makes the bar count again.
        GameUser::getInstance()->getTips() = values;
        engine::NotificationCenter::getInstance().postNotification("ui_main_ui_updated");
    }
    // The counts are taken as Value, not int, so that cases can pass strings, maps and numbers
    // beyond 32 bits.
    static ValueMap daily(const Value& idle, const Value& complete) {
        return {{"daily_quest", Value(ValueMap{{"idle_nums", idle}, {"complete_nums", complete}})}};
    }
};

TEST_F(MenuBottomBadgesTest, TheTaskBadgeCountsIdleDailyTasksAndTheAnimationShowsWhileTasksAreComplete) {
    struct Case {
        const char* name;
        ValueMap values;
        const char* shown;
        bool animation;
    };
    // The number comes from the idle count and the animation from the complete count being above
    // zero. INT64_MAX is held at 2,147,483,647, the string "0" reads as zero, and a map or a list
    // in place of a count also reads as zero.
    const Case cases[] = {
        {"three idle", daily(Value(3), Value(0)), "3", false},
        {"one complete", daily(Value(3), Value(1)), "3", true},
        {"past 32 bits", daily(Value(INT64_MAX), Value(INT64_MAX)), "2,147,483,647", true},
        {"separated", daily(Value(1234), Value("0")), "1,234", false},
        {"no daily quest", {}, "<hidden>", false},
        {"not a map", {{"daily_quest", Value(5)}}, "<hidden>", false},
        {"counts not plain", daily(Value(ValueMap{}), Value(engine::ValueVector{Value(1)})), "<hidden>", false},
    };
    // All cases run on the same widgets in this order. The last case with a number is "1,234", and
    // the three after it hide the badge, which the check below the loop relies on.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        tips(c.values);
        EXPECT_EQ(badge("Panel_25"), c.shown);
        ASSERT_NE(mission(), nullptr);
        EXPECT_EQ(mission()->isVisible(), c.animation);
        EXPECT_FALSE(child("Panel_25", "Image_54")->isVisible());
    }
    // A count that falls to 0 keeps its last number, unseen.
    EXPECT_EQ(dynamic_cast<engine::Text*>(child("Panel_25", "Label_27"))->getString(), "1,234");
    auto* animation = dynamic_cast<engine::SkeletonNode*>(mission());
    ASSERT_NE(animation, nullptr);
    ASSERT_NE(animation->getAnimator(), nullptr);
    EXPECT_TRUE(animation->getAnimator()->isPlaying());
}

TEST_F(MenuBottomBadgesTest, TheAllianceBadgeCountsWhatWaitsAndMarksGiftsApart) {
    struct Case {
        const char* name;
        bool inAlliance;
        ValueMap values;
        const char* shown;
        bool events;
        bool gifts;
    };
    // The badge adds up all counters except gifts: 1 + 2 + 3 + 4 + 5 + 6 = 21, where the 7 gifts
    // would make 28. Gifts turn on their own mark and, when alone, show the badge without a
    // number. Invitations count only for a player outside an alliance.
    const Case cases[] = {
        {"gifts alone", true, {{"alliance_gift_nums", Value(2)}}, "<no number>", false, true},
        {"help and applicant",
         true,
         {{"alliance_help_times", Value(1)}, {"alliance_applicant_nums", Value(1)}},
         "2",
         true,
         false},
        {"all counters",
         true,
         {{"alliance_help_times", Value(1)},
          {"alliance_war_attack_nums", Value(2)},
          {"alliance_war_defense_nums", Value(3)},
          {"alliance_comment_nums", Value(4)},
          {"alliance_applicant_nums", Value(5)},
          {"alliance_news_nums", Value(6)},
          {"alliance_gift_nums", Value(7)}},
         "21",
         true,
         true},
        {"invitations outside", false, {{"alliance_invite_nums", Value(4)}}, "4", true, false},
        {"invitations inside", true, {{"alliance_invite_nums", Value(4)}}, "<hidden>", false, false},
        {"nothing", true, {}, "<hidden>", false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The alliance is set before tips(), whose notice starts the count, since membership
        // decides whether invitations are included.
        AllianceDataManager::getInstance()->setAllianceId(c.inAlliance ? "a1" : "");
        tips(c.values);
        EXPECT_EQ(badge("Panel_26"), c.shown);
        EXPECT_EQ(child("Panel_26", "Image_26")->isVisible(), c.events);
        EXPECT_EQ(child("Panel_26", "Image_46")->isVisible(), c.gifts);
    }
}

TEST_F(MenuBottomBadgesTest, TheMailBadgeSumsTheSevenMailTypesOnTheOverviewNotice) {
    MailDataManager* mail = MailDataManager::getInstance();
    mail->setMailCount(1, 2);
    mail->setMailCount(7, 5);
    // Type 8 lies outside the types counted and has a large number, so including it would give 107
    // where 7 is expected.
    mail->setMailCount(8, 100);
    // Setting the counts alone changes nothing on the bar; the badge waits for the notice.
    EXPECT_EQ(badge("Panel_27"), "<hidden>");
    engine::NotificationCenter::getInstance().postNotification("ui_get_letter_overview_ok");
    EXPECT_EQ(badge("Panel_27"), "7");
    mail->setMailCount(6, 1);
    engine::NotificationCenter::getInstance().postNotification("ui_get_letter_overview_ok");
    EXPECT_EQ(badge("Panel_27"), "8");
    // The fourth badge never shows.
    EXPECT_EQ(badge("Panel_28"), "<hidden>");
}

TEST_F(MenuBottomBadgesTest, AMailBoxBelowZeroFromTheServerHidesNoneOfTheOthers) {
    ASSERT_NE(MailManager::getInstance(), nullptr);
    deliver("eglo", {{"inbox", Value(-5)}, {"battle_report", Value(5)}, {"system", Value(2)}});
    EXPECT_EQ(MailDataManager::getInstance()->getMailCount(1), 0);
    // The inbox of -5 is stored as 0, so the sum is 0 + 5 + 2 = 7. Added as it came, it would
    // cancel the battle reports and leave 2.
    EXPECT_EQ(badge("Panel_27"), "7");
}

TEST_F(MenuBottomBadgesTest, BadgesSumCountsAtTheTopWithoutWrapping) {
    MailDataManager* mail = MailDataManager::getInstance();
    for (int type = 1; type <= 7; ++type) mail->setMailCount(type, INT32_MAX);
    engine::NotificationCenter::getInstance().postNotification("ui_get_letter_overview_ok");
    // Seven times 2,147,483,647, a sum that needs more than 32 bits although each count fits in
    // them.
    EXPECT_EQ(badge("Panel_27"), "15,032,385,529");

    AllianceDataManager::getInstance()->setAllianceId("a1");
    ValueMap counters;
    for (const char* key : {"alliance_help_times", "alliance_war_attack_nums", "alliance_war_defense_nums",
                            "alliance_comment_nums", "alliance_applicant_nums", "alliance_news_nums"})
        counters[key] = Value(INT64_MAX);
    tips(counters);
    EXPECT_EQ(GameUser::getInstance()->getAllianceWarCount(), INT32_MAX);
    // Six counters are at the top but the sum is five times 2,147,483,647: attack and defense are
    // first joined into one war count, which is itself held at INT32_MAX.
    EXPECT_EQ(badge("Panel_26"), "10,737,418,235");
}

TEST_F(MenuBottomBadgesTest, TheEndOfAChatReloadRecountsTheBadges) {
    // Runs 1.5 s of frames first, so that the bar's delayed chat request is already out when the
    // answer comes.
    step(0.5f, 3);
    // The tips are changed without posting their notice, so the 2 can reach the badge only through
    // the recount that follows the chat answer, even though its list is empty.
    GameUser::getInstance()->getTips() = daily(Value(2), Value(0));
    deliver("egcml", {{"chat_channel", Value(0)}, {"chat_list", Value(engine::ValueVector{})}});
    EXPECT_EQ(badge("Panel_25"), "2");
}

}  // namespace
}  // namespace bottom_test
