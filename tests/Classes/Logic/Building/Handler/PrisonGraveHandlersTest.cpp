/*
 * Feeds server answers about prisoners and graves to the code that handles them, then checks both
 * what the prison store holds and which notifications went out. The fixture starts each test with
 * prisoners 11 and 12. A test first creates a PostRecorder for the names it cares about, then
 * calls deliver with a command code and an answer, and then compares the store and the recorded
 * posts, including their order. The rename tests add one more step: the request is noted before
 * its answer arrives, because the handler combines the two.
 */
#include <gtest/gtest.h>

#include "../BuildingDataTestSupport.h"
#include "Data/Building/PrisonDataManager.h"
#include "Data/GameUser.h"
#include "Logic/Building/Handler/ModifyCaptureHeroNameHandler.h"
#include "base/Value.h"

namespace {
using engine::Value;
using engine::ValueMap;
using engine::ValueVector;

PrisonDataManager* prison() { return PrisonDataManager::getInstance(); }

Value prisoner(const char* uid, int id) { return Value(ValueMap{{"capture_uid", uid}, {"id", id}, {"hero_name", "H"}}); }

class PrisonGraveHandlersTest : public BuildingDataHandlerFixture {
protected:
    void SetUp() override {
        BuildingDataHandlerFixture::SetUp();
        // The tests below rely on these two ids: 11 is executed or renamed, 12 is released.
        prison()->addPrisonDatas({{"capture_list", ValueVector{prisoner("u1", 11), prisoner("u2", 12)}}});
    }
};

TEST_F(PrisonGraveHandlersTest, APrisonListReplacesThePrisoners) {
    PostRecorder seen({"building_ui_prison_data_updated"});
    const ValueMap answer{{"capture_list", ValueVector{prisoner("u3", 13)}}};
    deliver("egcal", answer);
    // Two prisoners were held and one arrives. A merge would leave three, so a size of 1 shows
    // that the old list was dropped.
    EXPECT_EQ(prison()->getPrisonDatas().size(), 1u);
    ASSERT_EQ(seen.posts.size(), 1u);
    EXPECT_EQ(seen.posts[0].object, answer);
}

TEST_F(PrisonGraveHandlersTest, ExecutionAndReleaseRemoveTheHeroAndReportIt) {
    for (const auto& c : {std::pair<const char*, const char*>{"eec", "building_ui_capture_executed"},
                          std::pair<const char*, const char*>{"erca", "building_ui_capture_released"}}) {
        SCOPED_TRACE(c.first);
        // Both rounds share one fixture state, so each code gets a prisoner of its own: the
        // execution removes 11, and the release then works on 12.
        const int id = std::string(c.first) == "eec" ? 11 : 12;
        PostRecorder seen({c.second, "ui_info_event", "ui_sound_event"});
        const ValueMap answer{{"capture_id", id}};
        deliver(c.first, answer);
        EXPECT_EQ(prison()->getPrisonData(id), nullptr);
        // A fatal check, because the lines after it index posts 0 to 2.
        ASSERT_EQ(seen.names(), (std::vector<std::string>{c.second, "ui_info_event", "ui_sound_event"}));
        EXPECT_EQ(seen.posts[0].object, answer);
        // Posts 1 and 2 are the info and the sound event. Both wrap the first notification: its
        // name goes under "name" and the whole answer under "data".
        for (int i : {1, 2}) {
            EXPECT_EQ(seen.posts[i].object.at("name").asString(), c.second);
            EXPECT_EQ(seen.posts[i].object.at("data").asValueMap(), answer);
        }
    }
}

TEST_F(PrisonGraveHandlersTest, AnExecutionWithoutCaptureIdOrWithAnErrorChangesNothing) {
    PostRecorder seen({"building_ui_capture_executed", "ui_info_event"});
    deliver("eec", {{"other", 11}});
    deliver("eec", {{"capture_id", 11}, {"response_status", 400}});
    // Both answers mention 11, one under a wrong key and one with an error status, so a handler
    // that took either would have removed this prisoner.
    EXPECT_NE(prison()->getPrisonData(11), nullptr);
    EXPECT_TRUE(seen.posts.empty());
}

TEST_F(PrisonGraveHandlersTest, ARenameReportsTheItemOnlyWhenItWasUsed) {
    const struct {
        const char* label;
        bool noted;
        ValueMap answer;
        bool reported;
    } cases[] = {
        {"without the item", false, {{"capture_id", 11}, {"hero_name", "A"}}, false},
        {"with the item", true, {{"capture_id", 11}, {"hero_name", "B"}}, true},
        {"the answer says it used the item", false, {{"capture_id", 11}, {"hero_name", "C"}, {"use_item", true}}, true},
        {"the answer says it did not", true, {{"capture_id", 11}, {"hero_name", "D"}, {"use_item", false}}, false},
    };
    // A use_item in the answer outweighs the note, and without one the note decides. In the last
    // case the note is true and the answer says false, so only the name change is posted.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        ModifyCaptureHeroNameHandler::noteRequest(11, c.noted);
        PostRecorder seen({"building_ui_capture_name_changed", "ui_info_event", "ui_sound_event"});
        deliver("emchn", c.answer);
        // The new name is stored in all four cases; only the item report depends on the note and
        // the answer.
        EXPECT_EQ(prison()->getPrisonData(11)->getHeroName(), c.answer.at("hero_name").asString());
        if (!c.reported) {
            EXPECT_EQ(seen.names(), (std::vector<std::string>{"building_ui_capture_name_changed"}));
            continue;
        }
        ASSERT_EQ(seen.posts.size(), 3u);
        EXPECT_EQ(seen.posts[1].object.at("name").asString(), "ui_use_item_ok");
        EXPECT_EQ(seen.posts[1].object.at("data").asValueMap(), (ValueMap{{"item_id", 1000045}}));
        // The sound event of a used item has null data, whereas the info event before it carries
        // the item id.
        EXPECT_TRUE(seen.posts[2].object.at("data").isNull());
    }
}

TEST_F(PrisonGraveHandlersTest, ARenameNotedBeforeAnAccountResetIsForgotten) {
    ModifyCaptureHeroNameHandler::noteRequest(11, true);
    // Another account logs in: the notes of the last one go with its data.
    GameUser::getInstance()->resetAllData();
    // The reset takes the prisoners along, so 11 is added again for the rename to find.
    prison()->addPrisonDatas({{"capture_list", ValueVector{prisoner("u1", 11)}}});
    PostRecorder seen({"building_ui_capture_name_changed", "ui_info_event", "ui_sound_event"});
    // With no use_item in the answer, only a surviving note could bring the item events.
    deliver("emchn", {{"capture_id", 11}, {"hero_name", "E"}});
    EXPECT_EQ(prison()->getPrisonData(11)->getHeroName(), "E");
    EXPECT_EQ(seen.names(), (std::vector<std::string>{"building_ui_capture_name_changed"}));
}

TEST_F(PrisonGraveHandlersTest, AGraveIsStoredUnderTheUidText) {
    PostRecorder seen({"building_ui_grave_data_updated"});
    // The uid comes as the number 123 but is looked up as the text "123". The answer has no
    // bekill_list, and that lookup gives null instead of an empty list.
    deliver("egci", {{"target_uid", 123}, {"execute_list", ValueVector{Value(ValueMap{{"id", 1}})}}});
    ASSERT_NE(prison()->getKillingHeroList("123"), nullptr);
    EXPECT_EQ(prison()->getKillingHeroList("123")->size(), 1u);
    EXPECT_EQ(prison()->getBekilledHeroList("123"), nullptr);
    EXPECT_EQ(seen.posts.size(), 1u);

    // The keys are judged one by one: the text in execute_list is skipped and the one stored hero
    // stays, while the two bekill_list entries are stored and a second post goes out.
    deliver("egci", {{"target_uid", "123"}, {"execute_list", "not a list"},
                     {"bekill_list", ValueVector{Value(ValueMap{{"id", 2}}), Value(ValueMap{{"id", 3}})}}});
    EXPECT_EQ(prison()->getKillingHeroList("123")->size(), 1u);
    EXPECT_EQ(prison()->getBekilledHeroList("123")->size(), 2u);
    EXPECT_EQ(seen.posts.size(), 2u);

    // A map cannot serve as a uid, so the whole answer is dropped: there is no third post, and the
    // empty execute_list does not clear grave 123.
    deliver("egci", {{"target_uid", ValueMap{{"x", 1}}}, {"execute_list", ValueVector{}}});
    EXPECT_EQ(seen.posts.size(), 2u);
    EXPECT_EQ(prison()->getKillingHeroList("123")->size(), 1u);
}

}  // namespace
