// The answers about alliance help, caravans and gifts, dispatched under
// their codes: what each one changes in the alliance store and the player's
// marches, what it posts directly and what it queues for the next drain, in
// order; an answer without its key and a refusal change nothing.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "AllianceDispatchFixture.h"
#include "Data/Alliance/AllianceGiftData.h"
#include "Data/Alliance/AllianceHelpData.h"
#include "Data/World/MarchQueue.h"

namespace {

using engine::Value;
using engine::ValueMap;
using engine::ValueVector;

// Sends answers about help, caravans and gifts by their codes and checks the stores, the player's
// marches and the order of the posts. The builders make the answers' maps, answer() dispatches one
// and drains the queued events, and names() lists what was seen. Most tests first store a known
// state, then send an answer with other values, so both a change and its absence can be told.
// Posts pile up until cleared, so they are cleared between steps that are judged apart.
ValueMap helpRequest(int id, const std::string& uid, int help, int helpMax) {
    return {{"id", id}, {"uid", uid}, {"queue_type", 1}, {"queue_id", id * 10}, {"help", help}, {"help_max", helpMax}};
}

// The start is passed as a 64-bit number, since 1699990000000 doesn't fit into 32 bits. There is
// no countdown key, which lets a test check the fallback for a missing one.
ValueMap helpPage(int page, const ValueVector& list, int contribution) {
    return {{"per_page_limit", 10}, {"item_count", 12},          {"page", page},
            {"list", list},         {"contribution", contribution}, {"contribution_max", 300},
            {"contribution_start", Value(1699990000000LL)}};
}

// The "id" and the "gift_id" differ, 2 and 502 for gift 2, so a store that used the wrong one as
// its key would be noticed.
ValueMap gift(int id, int status) {
    return {{"id", id}, {"gift_id", 500 + id}, {"gift_type", 1}, {"expire_time", 1700003600}, {"status", status}};
}

// The gifts start with status 0, so a later 2 or 3 can only come from another answer. An empty
// list of ids gives an empty list, not a missing one.
ValueVector gifts(std::initializer_list<int> ids) {
    ValueVector list;
    for (int id : ids) list.push_back(Value(gift(id, 0)));
    return list;
}

// Returns the keys in the order the store iterates; the tests expect them ascending.
std::vector<int> storedGifts() {
    std::vector<int> ids;
    for (const auto& entry : *AllianceDataManager::getInstance()->getAllianceGiftDatas()) ids.push_back(entry.first);
    return ids;
}

const std::vector<std::string> kWatched{"ui_call_alliance_help_ok",     "ui_get_alliance_help_list_ok",
                                        "ui_do_alliance_help_ok",       "ui_march_queues_updated",
                                        "ui_resource_help_ok",          "ui_get_alliance_gift_list_ok",
                                        "ui_alliance_gift_reward_ok",   "ui_cleanup_alliance_gift_ok"};

class AllianceHelpGiftAnswersTest : public AllianceDispatchFixture {
protected:
    void SetUp() override {
        AllianceDispatchFixture::SetUp();
        watch(kWatched);
    }
    static std::shared_ptr<AllianceHelpPageData> helpList() {
        return AllianceDataManager::getInstance()->getHelpPageData();
    }
    // Writes the levels past any answer, to begin a test with values other than zero.
    static void setGiftLevels(int level, int exp, int max) {
        AllianceDataManager* store = AllianceDataManager::getInstance();
        store->setGiftLevel(level);
        store->setGiftExp(exp);
        store->setGiftExpMax(max);
    }
    // Level, experience and maximum in this order, so that one comparison covers all three.
    static std::vector<int> giftLevels() {
        const AllianceDataManager* store = AllianceDataManager::getInstance();
        return {store->getGiftLevel(), store->getGiftExp(), store->getGiftExpMax()};
    }
};

// The presence of the flag decides, not its value: an answer with flag 0 is posted like any other,
// one without the key is dropped.
TEST_F(AllianceHelpGiftAnswersTest, ACallForHelpPostsTheAnswerOnlyWhenItHoldsAFlag) {
    answer("ecah", {{"queue_id", 4}});
    EXPECT_TRUE(posts.empty());
    const ValueMap accepted{{"flag", 0}, {"queue_id", 4}};
    answer("ecah", accepted);
    ASSERT_EQ(names(), (std::vector<std::string>{"ui_call_alliance_help_ok"}));
    EXPECT_EQ(posts[0].object, accepted);
}

// Both codes fill the same help page. Only helping adds its own success notice and the two events,
// which follow the direct posts.
TEST_F(AllianceHelpGiftAnswersTest, HelpAnswersReadTheWholePageAndHelpingAlsoQueuesItsEvents) {
    struct Case {
        const char* code;
        std::vector<std::string> posted;
    };
    const Case cases[] = {
        {"egahl", {"ui_get_alliance_help_list_ok"}},
        {"edah",
         {"ui_get_alliance_help_list_ok", "ui_do_alliance_help_ok", "info:ui_do_alliance_help_ok",
          "sound:ui_do_alliance_help_ok"}},
    };
    // It rises to 20 for the first answer and 30 for the second, so the second can't pass on what
    // the first one stored.
    int contribution = 10;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.code);
        posts.clear();
        contribution += 10;
        const ValueMap page = helpPage(1, {Value(helpRequest(7, "u2", 2, 5)), Value(helpRequest(8, "u1", 0, 5))},
                                       contribution);
        answer(c.code, page);
        EXPECT_EQ(names(), c.posted);
        for (const SeenAnswerPost& p : posts) {
            // The direct notices begin with "ui_", while the queued events are listed with "info:"
            // or "sound:" in front.
            if (p.name.rfind("ui_", 0) == 0) {
                EXPECT_FALSE(p.hasObject) << p.name;
            } else {
                // Each event carries the success name and the whole answer.
                EXPECT_EQ(p.object.at("data").asValueMap(), page) << p.name;
            }
        }
        EXPECT_EQ(helpList()->getCurrentPage(), 1);
        EXPECT_EQ(helpList()->getTotalCount(), 12);
        EXPECT_EQ(helpList()->getContribution(), contribution);
        EXPECT_EQ(helpList()->getContributionMax(), 300);
        EXPECT_EQ(helpList()->getContributionStart(), 1699990000000LL);
        // A key the answer lacks falls back to 0.
        EXPECT_EQ(helpList()->getContributionCountdown(), 0);
        // The page is looked up by the number the answer carried, 1, and holds both requests in
        // the answer's order.
        ASSERT_EQ(helpList()->getPage(1).size(), 2u);
        EXPECT_EQ(helpList()->getPage(1)[0]->getHelp(), 2);
        EXPECT_TRUE(helpList()->hasHelp());
    }
}

// Does by hand what answer() does in one go, to look at the posts between the frame and the drain.
TEST_F(AllianceHelpGiftAnswersTest, TheInfoAndSoundEventsWaitForTheNextDrainOfTheUiQueue) {
    struct Case {
        const char* code;
        ValueMap answer;
        std::vector<std::string> direct;
    };
    const Case cases[] = {
        {"edah", helpPage(0, {Value(helpRequest(7, "u2", 2, 5))}, 10),
         {"ui_get_alliance_help_list_ok", "ui_do_alliance_help_ok"}},
        {"eagr", {{"gift_item", Value(gift(1, 2))}}, {"ui_alliance_gift_reward_ok"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.code);
        posts.clear();
        // The answer is wrapped with its code as the dispatcher expects it, under "cmd" and
        // "params".
        ExtensionHandler::getInstance()->handle({{"cmd", c.code}, {"params", c.answer}});
        // One frame brings out the direct posts; the events must still be waiting after it.
        step(1.0f / 60);
        EXPECT_EQ(names(), c.direct);
        MTNotificationQueue::getInstance()->doPostUINotifications();
        std::vector<std::string> all = c.direct;
        // The events carry the last direct name. For "edah" that is "ui_do_alliance_help_ok", not
        // the list notice before it.
        all.push_back(std::string("info:") + c.direct.back());
        all.push_back(std::string("sound:") + c.direct.back());
        EXPECT_EQ(names(), all);
    }
}

TEST_F(AllianceHelpGiftAnswersTest, AHelpAnswerWithoutAListChangesNothingAndPostsNothing) {
    // The state to keep: page 0 with one request and a contribution of 40.
    answer("egahl", helpPage(0, {Value(helpRequest(7, "u2", 2, 5))}, 40));
    posts.clear();
    for (const char* code : {"egahl", "edah"}) {
        SCOPED_TRACE(code);
        // Page 3 and contribution 90 differ from the stored 0 and 40, so reading even one key
        // before the list is tested would show.
        ValueMap noList = helpPage(3, {}, 90);
        noList.erase("list");
        answer(code, noList);
        EXPECT_TRUE(posts.empty());
        EXPECT_EQ(helpList()->getCurrentPage(), 0);
        EXPECT_EQ(helpList()->getContribution(), 40);
        EXPECT_EQ(helpList()->getPage(0).size(), 1u);
    }
}

// The notices don't depend on whether the march was kept: that of player u7 is not stored for u1,
// yet both are posted.
TEST_F(AllianceHelpGiftAnswersTest, ACaravanIsStoredAsAMarchWithoutAnyKeyTestedFirst) {
    // An answer that is no march of the player's still posts both notices.
    answer("erh", {{"id", 90}, {"uid", "u7"}});
    EXPECT_EQ(names(), (std::vector<std::string>{"ui_march_queues_updated", "ui_resource_help_ok"}));
    EXPECT_EQ(GameUser::getInstance()->getMarchQueue(90), nullptr);
    posts.clear();
    // This one names the player u1, so it is kept under its id 91.
    const ValueMap caravan{{"id", 91}, {"uid", "u1"}, {"status", 1}, {"march_type", 7}};
    answer("erh", caravan);
    ASSERT_EQ(names(), (std::vector<std::string>{"ui_march_queues_updated", "ui_resource_help_ok"}));
    // The march notice carries the answer; the help notice after it has no object.
    EXPECT_EQ(posts[0].object, caravan);
    EXPECT_FALSE(posts[1].hasObject);
    ASSERT_NE(GameUser::getInstance()->getMarchQueue(91), nullptr);
    EXPECT_EQ(GameUser::getInstance()->getMarchQueue(91)->getStatus(), 1);
}

// A gift list is a full replacement, not a merge: gifts 1 and 2 are gone once the next page brings
// gift 5.
TEST_F(AllianceHelpGiftAnswersTest, EveryGiftListReplacesTheGiftsAndSetsTheLevelsWithZeroForAMissingKey) {
    setGiftLevels(4, 40, 400);
    answer("egagiftl", {{"page", 0},
                        {"list", gifts({1, 2})},
                        {"alliance_gift_level", 3},
                        {"alliance_gift_exp", 20},
                        {"alliance_gift_exp_max", 90}});
    EXPECT_EQ(storedGifts(), (std::vector<int>{1, 2}));
    EXPECT_EQ(giftLevels(), (std::vector<int>{3, 20, 90}));
    // The next page's answer leaves only its own gifts; no level keys give 0.
    answer("egagiftl", {{"page", 1}, {"list", gifts({5})}});
    EXPECT_EQ(storedGifts(), (std::vector<int>{5}));
    EXPECT_EQ(giftLevels(), (std::vector<int>{0, 0, 0}));
    EXPECT_EQ(names(), (std::vector<std::string>{"ui_get_alliance_gift_list_ok", "ui_get_alliance_gift_list_ok"}));
    EXPECT_FALSE(posts[0].hasObject);
    // Without a list nothing.
    posts.clear();
    answer("egagiftl", {{"alliance_gift_level", 9}});
    // A "list" that is no list counts as missing, so the level 9 beside it isn't read either.
    answer("egagiftl", {{"list", "broken"}, {"alliance_gift_level", 9}});
    answer("ecag", {{"list", "broken"}});
    EXPECT_TRUE(posts.empty());
    EXPECT_EQ(storedGifts(), (std::vector<int>{5}));
    EXPECT_EQ(giftLevels(), (std::vector<int>{0, 0, 0}));
}

// A claim updates a gift in place and never adds one, but the levels and the three posts follow
// for an unknown gift as well.
TEST_F(AllianceHelpGiftAnswersTest, AClaimReReadsOnlyAStoredGiftAndAlwaysAnnouncesTheReward) {
    answer("egagiftl", {{"list", gifts({1, 2})}, {"alliance_gift_level", 2}});
    struct Case {
        const char* trace;
        int giftId;
        std::vector<int> after;
    };
    // The ids stay 1 and 2 in both cases: gift 2 is re-read with its new status, gift 8 is not
    // inserted.
    const Case cases[] = {{"stored gift", 2, {1, 2}}, {"unknown gift", 8, {1, 2}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.trace);
        posts.clear();
        const ValueMap claim{{"gift_item", Value(gift(c.giftId, 2))}, {"alliance_gift_level", 3},
                             {"alliance_gift_exp", 5}};
        answer("eagr", claim);
        EXPECT_EQ(storedGifts(), c.after);
        // The claim has no maximum, so that falls to 0 while level and experience become 3 and 5.
        EXPECT_EQ(giftLevels(), (std::vector<int>{3, 5, 0}));
        EXPECT_EQ(AllianceDataManager::getInstance()->getAllianceGiftData(8), nullptr);
        ASSERT_EQ(names(), (std::vector<std::string>{"ui_alliance_gift_reward_ok", "info:ui_alliance_gift_reward_ok",
                                                      "sound:ui_alliance_gift_reward_ok"}));
        EXPECT_EQ(posts[0].object, claim);
        EXPECT_EQ(posts[1].object.at("data").asValueMap(), claim);
        EXPECT_EQ(posts[2].object.at("data").asValueMap(), claim);
    }
    // Only the claimed gift took the status 2; its neighbour still has 0.
    EXPECT_EQ(AllianceDataManager::getInstance()->getAllianceGiftData(2)->getStatus(), 2);
    EXPECT_EQ(AllianceDataManager::getInstance()->getAllianceGiftData(1)->getStatus(), 0);
    // Without "gift_item" nothing at all.
    posts.clear();
    answer("eagr", {{"alliance_gift_level", 7}});
    EXPECT_TRUE(posts.empty());
    EXPECT_EQ(giftLevels(), (std::vector<int>{3, 5, 0}));
}

// The levels are stored first so that the clean-up has something to leave alone.
TEST_F(AllianceHelpGiftAnswersTest, ACleanUpReplacesTheGiftsButNeverTheLevels) {
    answer("egagiftl", {{"list", gifts({1, 2, 3})}, {"alliance_gift_level", 4}, {"alliance_gift_exp", 8},
                        {"alliance_gift_exp_max", 30}});
    posts.clear();
    // The level 1 is in the answer but must not replace the stored 4.
    answer("ecag", {{"list", gifts({3})}, {"alliance_gift_level", 1}});
    EXPECT_EQ(storedGifts(), (std::vector<int>{3}));
    EXPECT_EQ(giftLevels(), (std::vector<int>{4, 8, 30}));
    ASSERT_EQ(names(), (std::vector<std::string>{"ui_cleanup_alliance_gift_ok"}));
    EXPECT_FALSE(posts[0].hasObject);
    posts.clear();
    answer("ecag", {});
    EXPECT_TRUE(posts.empty());
    EXPECT_EQ(storedGifts(), (std::vector<int>{3}));
}

// Each refused answer holds what a success would act on, so an unchanged store proves that the
// status was respected.
TEST_F(AllianceHelpGiftAnswersTest, ARefusalChangesNothingAndPostsItsOwnErrorNotice) {
    struct Case {
        const char* code;
        const char* error;
        ValueMap answer;
    };
    const Case cases[] = {
        {"ecah", "ui_call_alliance_help_error", {{"flag", 1}}},
        {"egahl", "ui_get_alliance_help_list_error", helpPage(2, {Value(helpRequest(9, "u2", 0, 5))}, 99)},
        {"edah", "ui_do_alliance_help_error", helpPage(2, {Value(helpRequest(9, "u2", 0, 5))}, 99)},
        {"erh", "ui_resource_help_error", {{"id", 95}, {"uid", "u1"}}},
        {"egagiftl", "ui_get_alliance_gift_list_error", {{"list", gifts({7})}, {"alliance_gift_level", 9}}},
        {"eagr", "ui_alliance_gift_reward_error", {{"gift_item", Value(gift(1, 3))}, {"alliance_gift_level", 9}}},
        {"ecag", "ui_cleanup_alliance_gift_error", {{"list", gifts({})}}},
    };
    std::vector<std::string> errors{"user_data_error"};
    for (const Case& c : cases) errors.push_back(c.error);
    // The error names aren't in the list watched by SetUp, so they have to be added before the
    // refusals are sent.
    watch(errors);
    // The state that each refusal must leave: gift 1 with status 0, level 2 with zeros for the
    // missing keys, then help page 0 with contribution 40.
    answer("egagiftl", {{"list", gifts({1})}, {"alliance_gift_level", 2}});
    answer("egahl", helpPage(0, {Value(helpRequest(7, "u2", 2, 5))}, 40));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.code);
        posts.clear();
        // The case is constant, so the status goes into a copy.
        ValueMap refused = c.answer;
        refused["response_status"] = 300;
        answer(c.code, refused);
        // Ours first, then the base's notice.
        ASSERT_EQ(names(), (std::vector<std::string>{c.error, "user_data_error"}));
        EXPECT_EQ(posts[0].object.at("response_status").asInt(), 300);
        EXPECT_EQ(storedGifts(), (std::vector<int>{1}));
        // The refused claim names this very gift with status 3, so 0 shows that it wasn't re-read.
        EXPECT_EQ(AllianceDataManager::getInstance()->getAllianceGiftData(1)->getStatus(), 0);
        EXPECT_EQ(giftLevels(), (std::vector<int>{2, 0, 0}));
        EXPECT_EQ(helpList()->getCurrentPage(), 0);
        EXPECT_EQ(helpList()->getContribution(), 40);
        // The refused caravan belongs to the player, so only the refusal keeps march 95 out.
        EXPECT_EQ(GameUser::getInstance()->getMarchQueue(95), nullptr);
    }
}

}  // namespace
