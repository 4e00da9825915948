/*
 * Checks the badge counts and flags that GameUser keeps in its tips map. addTips merges server
 * records into that map, and the getters filter what they return by the player's alliance
 * membership, which they take from AllianceDataManager. A test therefore sets two things, the tips
 * and the membership, and the same map can give different counts as the membership changes. Resets
 * empty the map in place.
 */
#include <gtest/gtest.h>

#include "GameUserFixture.h"

#include <functional>
#include <vector>

#include "Data/Alliance/AllianceDataManager.h"
#include "Data/GameUser.h"

namespace {
class GameUserTipsTest : public GameUserFixture {
protected:
    // Membership lives in a singleton that outlasts the test, so it is set to none here and again
    // in TearDown. The base fixture is set up first and torn down last.
    void SetUp() override {
        GameUserFixture::SetUp();
        join(false);
    }
    void TearDown() override {
        join(false);
        GameUserFixture::TearDown();
    }
    // The player's membership as the alliance store holds it.
    static void join(bool inAlliance) { AllianceDataManager::getInstance()->setAllianceId(inAlliance ? "al1" : ""); }
};
}  // namespace

// Merging is per key: the second record leaves the gift count of 3 in place. A count of 0
// overwrites the 3 but the key itself stays in the map, so the presence of a key does not mean
// there is something to show.
TEST_F(GameUserTipsTest, MergesReplaceTheKeysTheyCarryAndKeepTheOthers) {
    user->addTips({{"alliance_gift_nums", 3}});
    user->addTips({{"alliance_news_nums", 1}});
    join(true);
    EXPECT_EQ(user->getAllianceGiftCount(), 3);
    EXPECT_EQ(user->getAllianceNewsCount(), 1);
    user->addTips({{"alliance_gift_nums", 0}});
    EXPECT_EQ(user->getAllianceGiftCount(), 0);
    EXPECT_EQ(user->getTips().count("alliance_gift_nums"), 1u);
}

// Seven counters read 0 outside an alliance, while invitations read 0 inside one. The war count is
// the sum of attack and defence, 2 + 5 = 7, and news sent as the text "7" is read as a number.
TEST_F(GameUserTipsTest, AllianceBadgesShowInsideAnAllianceAndInvitationsOutside) {
    user->addTips({{"alliance_help_times", 1}, {"alliance_war_attack_nums", 2}, {"alliance_war_defense_nums", 5},
                   {"alliance_gift_nums", 3}, {"alliance_comment_nums", 4}, {"alliance_applicant_nums", 6},
                   {"alliance_news_nums", "7"}, {"alliance_invite_nums", 8}});
    struct Counter {
        const char* name;
        // A callable and not a stored number, because the same counter is read twice, once for
        // each membership.
        std::function<int()> read;
        int inside;
        int outside;
    };
    const std::vector<Counter> counters = {
        {"help", [this] { return user->getAllianceHelpTimes(); }, 1, 0},
        {"attack", [this] { return user->getAllianceWarAttackCount(); }, 2, 0},
        {"defense", [this] { return user->getAllianceWarDefenseCount(); }, 5, 0},
        {"wars", [this] { return user->getAllianceWarCount(); }, 7, 0},
        {"gifts", [this] { return user->getAllianceGiftCount(); }, 3, 0},
        {"comments", [this] { return user->getAllianceCommentsCount(); }, 4, 0},
        {"applicants", [this] { return user->getAllianceApplicantCount(); }, 6, 0},
        {"news", [this] { return user->getAllianceNewsCount(); }, 7, 0},
        {"invitations", [this] { return user->getAllianceInviteCount(); }, 0, 8},
    };
    for (const Counter& counter : counters) {
        SCOPED_TRACE(counter.name);
        join(true);
        EXPECT_EQ(counter.read(), counter.inside);
        join(false);
        EXPECT_EQ(counter.read(), counter.outside);
    }
}

// Each count is held at zero before it is summed: attack -2 and defence 5 give 0 + 5 = 5 wars, not
// 3.
TEST_F(GameUserTipsTest, NegativeBadgeCountsReadAsZero) {
    user->addTips({{"alliance_war_attack_nums", -2}, {"alliance_war_defense_nums", 5}, {"alliance_invite_nums", -8}});
    join(true);
    EXPECT_EQ(user->getAllianceWarAttackCount(), 0);
    EXPECT_EQ(user->getAllianceWarCount(), 5);
    join(false);
    EXPECT_EQ(user->getAllianceInviteCount(), 0);
}

// A reset alliance store counts as being outside: gifts are hidden and invitations show.
TEST_F(GameUserTipsTest, WithoutMembershipDataThePlayerHasNoAlliance) {
    AllianceDataManager::getInstance()->resetAllData();
    user->addTips({{"alliance_gift_nums", 3}, {"alliance_invite_nums", 2}});
    EXPECT_EQ(user->getAllianceGiftCount(), 0);
    EXPECT_EQ(user->getAllianceInviteCount(), 2);
}

// A missing key reads as false, and the number 1 counts as true just as a boolean does.
TEST_F(GameUserTipsTest, FlagsAreFalseUntilSetAndAfterAReset) {
    EXPECT_FALSE(user->hasInjuredSoldiers());
    EXPECT_FALSE(user->hasCapturedGenerals());
    user->addTips({{"has_wounded_soldier", true}, {"has_capture", 1}});
    EXPECT_TRUE(user->hasInjuredSoldiers());
    EXPECT_TRUE(user->hasCapturedGenerals());
    // Held by reference across the reset: the map must be cleared in place, since replacing the
    // object would leave this reference dangling.
    engine::ValueMap& held = user->getTips();
    user->resetAllData();
    EXPECT_FALSE(user->hasInjuredSoldiers());
    EXPECT_FALSE(user->hasCapturedGenerals());
    // A screen's reference to the badges still reads the (now empty) live map.
    EXPECT_EQ(&held, &user->getTips());
    EXPECT_TRUE(held.empty());
}

// Removing a reward that is not there changes nothing and creates no key; otherwise just that one
// key goes and "tower" stays.
TEST_F(GameUserTipsTest, TheJoinAllianceRewardIsRemovedAlone) {
    user->resetJoinAllianceReward();
    EXPECT_TRUE(user->getTips().empty());
    user->addTips({{"join_alliance_reward", engine::ValueMap{{"exp", 10}}}, {"tower", 1}});
    user->resetJoinAllianceReward();
    EXPECT_EQ(user->getTips().count("join_alliance_reward"), 0u);
    EXPECT_EQ(user->getTips().count("tower"), 1u);
}
