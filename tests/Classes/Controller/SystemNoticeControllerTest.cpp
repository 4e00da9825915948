// The pushed system notices queued by due time: immediate notices, countdowns
// with their lead times and cancels, the texts, and the HUD strip's source.

#include "Controller/SystemNoticeController.h"

#include <gtest/gtest.h>

#include <fstream>
#include <limits>
#include <string>
#include <vector>

#include "../Config/OneTable.h"
#include "Config/LanguageConfig.h"
#include "Data/GameUser.h"
#include "View/Menu/Side/SideSources.h"
#include "core/Clock.h"
#include "core/NotificationCenter.h"
#include "platform/FileUtils.h"

namespace {

using engine::Value;
using engine::ValueMap;
using engine::ValueVector;

// A whole number of seconds, so show times counted from here divide evenly by 1000 in listed().
constexpr int64_t kNow = 1'700'000'000'000;
constexpr int kImmediate = 31001;
constexpr int kCountdown = 31100;
constexpr int kNoText = 31002;
constexpr int kTitle = 31205;

// The "num2" of 2 comes back as the notice's play count. The distance holds a countdown's lead
// times in seconds and stays empty for immediate notices.
one_table::Rows::value_type row(int id, int type, const char* content, const char* distance = "") {
    return {{"id", std::to_string(id)},
            {"type_des", std::to_string(type)},
            {"content", content},
            {"num2", "2"},
            {"distance", distance}};
}

class SystemNoticeControllerTest : public ::testing::Test {
protected:
    // The clock is fixed at kNow and the user's time difference is zero, so expected show times
    // are plain offsets from kNow. Tables and texts are loaded before a test pushes anything,
    // because a push without a table record or a text queues nothing.
    void SetUp() override {
        engine::Clock::useManualClock(kNow);
        GameUser::getInstance()->setTimeDiff(0);
        // Type 1 is immediate and type 0 a countdown. The two countdown rows differ in separators
        // and in the order of their lead times, so both spellings of the list are covered.
        ASSERT_TRUE(one_table::loadSystemNotices({row(kImmediate, 1, "N_PLAIN"),
                                                  row(kCountdown, 0, "N_COUNT", "3600,600;60"),
                                                  row(kNoText, 1, "N_MISSING"),
                                                  row(kTitle, 1, "N_TITLE"),
                                                  row(31101, 0, "N_COUNT", "60|3600")}));
        ASSERT_TRUE(one_table::loadKingdomTitles({{{"id", "7"}, {"name", "T_DUKE"}}}));
        const std::string file = engine::FileUtils::getInstance().getWritablePath() + "notices.properties";
        // The stream is a temporary that closes at the end of this statement, so the file is
        // complete when loadPath reads it. N_MISSING is left out of it, which makes kNoText the
        // notice without a text.
        std::ofstream(file) << "N_PLAIN=Kingdom news {0} and {1}\nN_COUNT=Starts in {0}\n"
                               "N_TITLE={0} is now {1}\nT_DUKE=Duke\nN_GAP={0} {2}\n";
        LanguageConfig::getInstance()->loadPath(file);
        notices = SystemNoticeController::getInstance();
    }
    // The manual clock is shared by the whole process, so it is handed back for the tests that
    // follow.
    void TearDown() override { engine::Clock::useSystemClock(); }

    static void push(ValueMap payload) {
        engine::NotificationCenter::getInstance().postNotification("ui_system_notice_updated", &payload);
    }
    // The target travels as text, in milliseconds, as the first parameter. Status 1 announces the
    // countdown and 0 cancels it.
    static ValueMap countdown(int id, int64_t target, int status = 1) {
        return ValueMap{{"notice_id", id},
                        {"notice_status", status},
                        {"notice_params", ValueVector{Value(std::to_string(target))}}};
    }
    // Each notice as "id@seconds from now:text".
    std::vector<std::string> listed() const {
        std::vector<std::string> out;
        for (const auto& n : notices->getSystemNotices()) {
            out.push_back(std::to_string(n->noticeId) + "@" + std::to_string((n->showTime - kNow) / 1000) + ":" +
                          n->getNotice());
        }
        return out;
    }

    SystemNoticeController* notices = nullptr;
};

TEST_F(SystemNoticeControllerTest, ImmediateNoticesAreQueuedEachTimeWithTheirParameters) {
    push({{"notice_id", kImmediate}, {"notice_params", ValueVector{Value("Ann")}}});
    // The same id again is added as a second entry: immediate notices do not replace each other
    // the way countdowns do.
    push({{"notice_id", kImmediate}});
    push({{"notice_id", kNoText}});  // no text for its content
    push({{"notice_id", 99999}});    // no table record
    push({{"notice_params", ValueVector{}}});
    engine::NotificationCenter::getInstance().postNotification("ui_system_notice_updated", nullptr);
    EXPECT_EQ(listed(), (std::vector<std::string>{"31001@0:Kingdom news Ann and {1}",
                                                  "31001@0:Kingdom news {0} and {1}"}));
    EXPECT_EQ(notices->getSystemNotices().front()->playCount, 2);
}

TEST_F(SystemNoticeControllerTest, ACountdownGivesANoticePerLeadTimeAndOnlyOneDueNow) {
    struct Case {
        const char* what;
        int id;
        int64_t targetInS;
        std::vector<std::string> want;
    };
    // A notice is shown at the target minus its lead time. For 1200 s ahead, the lead of 3600 s
    // has already passed and gives one notice now, reading 20:00, while 600 and 60 give 600 s and
    // 1140 s from now. At 30 s ahead all three leads have passed, yet they share a single notice.
    // At 7200 s ahead none has passed, so nothing is due now.
    const Case cases[] = {
        {"twenty minutes ahead", kCountdown, 1200,
         {"31100@0:Starts in 20:00", "31100@600:Starts in 10:00", "31100@1140:Starts in 01:00"}},
        {"thirty minutes, 60 then 3600", 31101, 1800, {"31101@0:Starts in 30:00", "31101@1740:Starts in 01:00"}},
        {"every lead time passed", kCountdown, 30, {"31100@0:Starts in 00:30"}},
        {"two hours ahead", kCountdown, 7200,
         {"31100@3600:Starts in 01:00:00", "31100@6600:Starts in 10:00", "31100@7140:Starts in 01:00"}},
    };
    for (const Case& c : cases) {
        // Needed between the cases because a countdown replaces notices of its own id only: those
        // of 31100 would otherwise still be listed beside 31101.
        notices->removeExpiredSystemNotices(std::numeric_limits<int64_t>::max());  // every notice goes
        push(countdown(c.id, kNow + c.targetInS * 1000));
        EXPECT_EQ(listed(), c.want) << c.what;
    }
}

TEST_F(SystemNoticeControllerTest, ACountdownPushReplacesItsIdAndCancelsWithoutStatusOrFutureTarget) {
    push({{"notice_id", kImmediate}});
    push(countdown(kCountdown, kNow + 1200'000));
    // One immediate notice and the three of the countdown.
    ASSERT_EQ(listed().size(), 4u);
    struct Case {
        const char* what;
        ValueMap payload;
    };
    const Case cancels[] = {
        {"status 0", countdown(kCountdown, kNow + 1200'000, 0)},
        {"target passed", countdown(kCountdown, kNow - 1)},
        {"no parameters", ValueMap{{"notice_id", kCountdown}, {"notice_status", 1}}},
    };
    for (const Case& c : cancels) {
        // Each case first puts the countdown back, so its cancel has something to remove. The
        // immediate notice has another id and must survive.
        push(countdown(kCountdown, kNow + 1200'000));
        push(c.payload);
        EXPECT_EQ(listed(), (std::vector<std::string>{"31001@0:Kingdom news {0} and {1}"})) << c.what;
    }
    push(countdown(kCountdown, kNow + 1200'000));
    // At 30 s ahead this countdown gives one notice, which with the immediate one makes two. Had
    // the first stayed, there would be five.
    push(countdown(kCountdown, kNow + 30'000));
    EXPECT_EQ(listed().size(), 2u) << "the second countdown replaced the first";
}

TEST_F(SystemNoticeControllerTest, ExpiredNoticesGoUpToAndIncludingTheTime) {
    push(countdown(kCountdown, kNow + 1200'000));
    // The notices at 0 and 600 s go, the second because a show time equal to the given time counts
    // as expired. The one at 1140 s stays until its own moment is passed in.
    notices->removeExpiredSystemNotices(kNow + 600'000);
    EXPECT_EQ(listed(), (std::vector<std::string>{"31100@1140:Starts in 01:00"}));
    notices->removeExpiredSystemNotices(kNow + 1140'000);
    EXPECT_TRUE(listed().empty());
}

TEST_F(SystemNoticeControllerTest, PlaceholdersAreFilledInOrderUpToTheFirstMissing) {
    struct Case {
        const char* content;
        ValueVector params;
        const char* want;
    };
    // A parameter that is a text key is translated, so T_DUKE reads "Duke", and other values go in
    // as they are. Filling stops at the first number not found: N_GAP has no {1}, so {2} stays
    // although a third parameter is there. A content without a text is shown as its key.
    const Case cases[] = {
        {"N_PLAIN", {}, "Kingdom news {0} and {1}"},
        {"N_PLAIN", {Value("T_DUKE")}, "Kingdom news Duke and {1}"},
        {"N_PLAIN", {Value(5), Value("x|y")}, "Kingdom news 5 and x|y"},
        {"N_GAP", {Value("a"), Value("b"), Value("c")}, "a {2}"},
        {"NO_SUCH_KEY", {Value("a")}, "NO_SUCH_KEY"},
    };
    for (const Case& c : cases) {
        SystemNotice notice;
        notice.content = c.content;
        notice.params = c.params;
        EXPECT_EQ(notice.getNotice(), c.want) << c.content;
    }
}

TEST_F(SystemNoticeControllerTest, AKingdomTitleKeepsTheNameWholeWhateverItHolds) {
    struct Case {
        ValueVector params;
        const char* want;
    };
    // The second parameter is a title id and may come as a number or as text. Percent signs and
    // bars in the name are plain characters here. With an unknown or absent title neither
    // placeholder is filled, not even the name.
    const Case cases[] = {
        {{Value("Ann"), Value(7)}, "Ann is now Duke"},
        {{Value("A|nn"), Value(7)}, "A|nn is now Duke"},
        {{Value("%s"), Value("7")}, "%s is now Duke"},
        {{Value("Ann"), Value(8)}, "{0} is now {1}"},  // no such title
        {{Value("Ann")}, "{0} is now {1}"},
    };
    for (const Case& c : cases) {
        // Clears the notice of the case before, so that front() below is the one just pushed.
        notices->removeExpiredSystemNotices(std::numeric_limits<int64_t>::max());  // every notice goes
        push({{"notice_id", kTitle}, {"notice_params", c.params}});
        ASSERT_EQ(notices->getSystemNotices().size(), 1u);
        EXPECT_NE(dynamic_cast<KingdomTitleNotice*>(notices->getSystemNotices().front().get()), nullptr);
        EXPECT_EQ(notices->getSystemNotices().front()->getNotice(), c.want);
    }
}

TEST_F(SystemNoticeControllerTest, TheHudStripReadsAndTrimsTheControllersList) {
    push(countdown(kCountdown, kNow + 1200'000));
    const std::vector<side::Notice> strip = side::notices();
    ASSERT_EQ(strip.size(), 3u);
    EXPECT_EQ(strip[0].text, "Starts in 20:00");
    EXPECT_EQ(strip[0].descId, kCountdown);
    EXPECT_EQ(strip[1].showTimeMs, kNow + 600'000);
    EXPECT_EQ(strip[2].times, 2);
    // Trimming through the strip shortens the controller's own list, not a copy: the notices at 0
    // and 600 s go and one is left.
    side::removeDueNotices(kNow + 600'000);
    EXPECT_EQ(notices->getSystemNotices().size(), 1u);
}

}  // namespace
