// The answers and pushes about the player's own marches, dispatched by their
// codes as the server sends them: a march started ("em"), completed ("emc"),
// changed by a push ("pmu"), and the subscription's answer ("esma"): what each
// stores in the player state, what it posts at once on the GL thread and in
// which order, and the info and sound events it queues for the next drain.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "Data/GameUser.h"
#include "Data/World/MarchQueue.h"
#include "LogCapture.h"
#include "Logic/World/WorldManager.h"
#include "Plugin/ExtensionHandler.h"
#include "Plugin/MTNotificationQueue.h"
#include "StageFixture.h"
#include "base/Value.h"
#include "core/NotificationCenter.h"

namespace {

using engine::Value;
using engine::ValueMap;

// A post: its name and its object ("-" when none).
using Post = std::pair<std::string, std::string>;

// Writes a map as text so that posts can be compared and printed. The keys are sorted, which makes
// equal maps give equal text, and nested maps are put in braces: an "a" holding {c: 1} beside b =
// 2 becomes "a={c=1;};b=2;". An empty map gives an empty string.
std::string textOf(const ValueMap& map) {
    std::string out;
    std::vector<std::string> keys;
    for (const auto& entry : map) keys.push_back(entry.first);
    std::sort(keys.begin(), keys.end());
    for (const std::string& key : keys) {
        const Value& v = map.at(key);
        out += key + "=" + (v.getType() == Value::Type::MAP ? "{" + textOf(v.asValueMap()) + "}" : v.asString()) + ";";
    }
    return out;
}

// Sends answers about the player's marches through the extension handler and records the watched
// posts as text, in order. Each answer passes through three stages: the dispatch, one frame that
// runs the handler, and the drain of the UI queue. A copy taken between the last two separates
// posts made at once from queued events. The player is "u1", the uid march() uses by default, so a
// march is the player's own unless a test names another uid.
class MarchAnswerHandlersTest : public StageTest {
protected:
    void SetUp() override {
        StageTest::SetUp();
        ASSERT_NE(WorldManager::getInstance(), nullptr);
        // Takes out queued events that an earlier test may have left, since the first drain would
        // otherwise add them to this test's posts.
        MTNotificationQueue::getInstance()->removeNotifications({"ui_info_event", "ui_sound_event"});
        GameUser::getInstance()->resetAllData();
        GameUser::getInstance()->setId("u1");
        for (const char* name : {"ui_march_queues_updated", "ui_march_ok", "ui_alliance_war_members_updated",
                                 "ui_march_error", "user_data_error", "logic_error_message", "ui_info_event",
                                 "ui_sound_event", "ui_march_queue_recall_updated"}) {
            const std::string n = name;
            engine::NotificationCenter::getInstance().addObserver(
                this,
                [this, n](const engine::Notice& object) {
                    // A post without an object is recorded as "-", one with an empty map as an
                    // empty string, so here the two stay distinct.
                    posts.emplace_back(n, object.map() != nullptr ? textOf(*object.map()) : "-");
                },
                name);
        }
    }
    void TearDown() override {
        engine::NotificationCenter::getInstance().removeAllObservers(this);
        GameUser::getInstance()->resetAllData();
    }
    // The message dispatched, the frame that runs its handler, and then the
    // drain of the UI queue.
    void answer(const std::string& code, const ValueMap& params) {
        ExtensionHandler::getInstance()->handle({{"cmd", code}, {"params", params}});
        step(1.0f / 60);
        atOnce = posts;
        MTNotificationQueue::getInstance()->doPostUINotifications();
    }
    static ValueMap march(int id, int type, const char* uid = "u1") {
        return {{"id", id}, {"uid", uid}, {"status", 1}, {"march_type", type}, {"endtime", 5000}};
    }
    // Gives -1 when the player holds no march with this id, so one comparison covers both a
    // missing march and a wrong type.
    static int marchType(int id) {
        std::shared_ptr<MarchQueue> found = GameUser::getInstance()->getMarchQueue(id);
        return found ? found->getMarchType() : -1;
    }

    std::vector<Post> posts;
    // The posts before the drain of the UI queue.
    std::vector<Post> atOnce;
};

// The text of a queued event: the name of the post it belongs to and the answer as nested data.
// Sorting puts the data first, as in "data={...};name=ui_march_ok;".
std::string event(const std::string& name, const ValueMap& data) { return textOf({{"name", name}, {"data", data}}); }

TEST_F(MarchAnswerHandlersTest, AStartedMarchIsStoredThenPostedInOrderAndItsEventsFollowAtTheDrain) {
    const ValueMap started = march(4, 3);
    answer("em", started);
    EXPECT_EQ(marchType(4), 3);
    const std::string object = textOf(started);
    // The two queued events must not be here yet; they appear only in the full list below, the
    // info event before the sound event.
    EXPECT_EQ(atOnce, (std::vector<Post>{{"ui_march_queues_updated", object},
                                         {"ui_march_ok", object},
                                         {"ui_alliance_war_members_updated", "-"}}));
    EXPECT_EQ(posts, (std::vector<Post>{{"ui_march_queues_updated", object},
                                        {"ui_march_ok", object},
                                        {"ui_alliance_war_members_updated", "-"},
                                        {"ui_info_event", event("ui_march_ok", started)},
                                        {"ui_sound_event", event("ui_march_ok", started)}}));
}

TEST_F(MarchAnswerHandlersTest, APushedChangeIsStoredAndPostedWithThePush) {
    GameUser::getInstance()->addMarchQueue(march(4, 3));
    const ValueMap push = march(4, 10);
    answer("pmu", push);
    EXPECT_EQ(marchType(4), 10);
    // The list was read after the drain, so it also shows that a pushed change queues no info or
    // sound event.
    EXPECT_EQ(posts, (std::vector<Post>{{"ui_march_queues_updated", textOf(push)}}));
}

// A row of the refusal table. Only the names and the number of its posts are compared; the objects
// are left empty and are not looked at. The unnamed namespace keeps this type apart from the one
// of the same name in the bookmark tests.
struct RefusalCase {
    const char* code;
    int status;
    std::vector<Post> posts;
};

TEST_F(MarchAnswerHandlersTest, ARefusedMarchOrPushTellsTheMarchSetupAndChangesNoMarch) {
    GameUser::getInstance()->addMarchQueue(march(4, 3));
    // Would turn march 4 from type 3 into type 10 if a handler stored it, which is what the check
    // at the end of each row looks for.
    ValueMap refused = march(4, 10);
    // The status decides the general post: 500 and 400 bring "logic_error_message", 300 brings
    // "user_data_error" and 302 brings none. So "pmu" with 302 leaves only the march error, and
    // "esma" with 302 nothing.
    const std::vector<RefusalCase> cases = {
        {"em", 500, {{"ui_march_error", ""}, {"logic_error_message", ""}}},
        {"em", 300, {{"ui_march_error", ""}, {"user_data_error", ""}}},
        {"pmu", 400, {{"ui_march_error", ""}, {"logic_error_message", ""}}},
        {"pmu", 302, {{"ui_march_error", ""}}},
        // The others leave errors to the base.
        {"emc", 500, {{"logic_error_message", ""}}},
        {"esma", 300, {{"user_data_error", ""}}},
        {"esma", 302, {}},
    };
    for (const RefusalCase& c : cases) {
        SCOPED_TRACE(std::string(c.code) + " " + std::to_string(c.status));
        posts.clear();
        refused["response_status"] = c.status;
        answer(c.code, refused);
        // Stops before the loop when the counts differ, since the loop indexes both lists with the
        // same number.
        ASSERT_EQ(posts.size(), c.posts.size());
        for (std::size_t i = 0; i < posts.size(); ++i) EXPECT_EQ(posts[i].first, c.posts[i].first);
        // The march setup gets the answer itself.
        if (!posts.empty() && posts[0].first == "ui_march_error") {
            // The object is the whole refused answer, with the status set for this row.
            EXPECT_EQ(posts[0].second, textOf(refused));
        }
        EXPECT_EQ(marchType(4), 3);
    }
}

TEST_F(MarchAnswerHandlersTest, ACompletedMarchOfThePlayerIsPostedWithItsEventsAndAnotherOneAsksForAReload) {
    // The player does not hold march 6 beforehand, so a completion also adds a march that was
    // unknown until then.
    const ValueMap completed = march(6, 10);
    answer("emc", completed);
    EXPECT_EQ(marchType(6), 10);
    EXPECT_EQ(posts, (std::vector<Post>{{"ui_march_queues_updated", textOf(completed)},
                                        {"ui_info_event", event("ui_march_queues_updated", completed)},
                                        {"ui_sound_event", event("ui_march_queues_updated", completed)}}));

    // A record of another player's march is not stored: the player holds no
    // such march.
    posts.clear();
    // Differs from the accepted completion by its uid and its id; the reload request comes without
    // an object and no event follows it.
    answer("emc", march(7, 10, "someone-else"));
    EXPECT_EQ(posts, (std::vector<Post>{{"user_data_error", "-"}}));
    EXPECT_EQ(marchType(7), -1);
}

TEST_F(MarchAnswerHandlersTest, ACompletionWithoutIdIsLoggedAndDroppedLeavingMarchZeroAlone) {
    // March 0 is the one that would be hit if a missing id were read as zero: its type would
    // change from 3 to 10.
    GameUser::getInstance()->addMarchQueue(march(0, 3));
    LogCapture log;
    ValueMap noId = march(0, 10);
    noId.erase("id");
    answer("emc", noId);
    EXPECT_TRUE(posts.empty());
    EXPECT_EQ(marchType(0), 3);
    EXPECT_EQ(GameUser::getInstance()->getMarchQueues().size(), 1u);
    // The expected text holds the line number of the log call, so moving that call within
    // MarchCompleteHandler.cpp means changing this text as well.
    EXPECT_TRUE(log.contains("MarchCompleteHandler.cpp function:onSuccess line:15"))
        << testing::PrintToString(log.lines());
    EXPECT_EQ(log.errorCount(), 1u);
}

TEST_F(MarchAnswerHandlersTest, TheSubscriptionsAnswerChangesNothing) {
    GameUser::getInstance()->addMarchQueue(march(4, 3));
    // Names the march the player holds, with another type and a good status, so a handler that
    // stored the answer would show type 10.
    answer("esma", {{"response_status", 200}, {"id", 4}, {"uid", "u1"}, {"march_type", 10}});
    EXPECT_TRUE(posts.empty());
    EXPECT_EQ(marchType(4), 3);
}

}  // namespace
